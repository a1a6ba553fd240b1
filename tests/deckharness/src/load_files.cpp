// The item file of the harness.

#include "load_files.h"

namespace deckharness {

// Reads and writes the eight item records one after another in a fixed order, which both methods
// must share. Loading fills a copy and assigns it only when all eight succeed, so a failed read
// leaves the object as it was.
int DeckItems::LoadData(calcframe::TextFile* f) {
    DeckItems read = *this;
    if (read.force.LoadData(f) && read.patch.LoadData(f) && read.point.LoadData(f) && read.area.LoadData(f) &&
        read.corners.LoadData(f) && read.actionPoint.LoadData(f) && read.wheel.LoadData(f) &&
        read.machine.LoadData(f)) {
        *this = read;
        return 1;
    }
    return 0;
}

// A null file gives 0 and writes nothing.
int DeckItems::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    force.SaveData(f);
    patch.SaveData(f);
    point.SaveData(f);
    area.SaveData(f);
    corners.SaveData(f);
    actionPoint.SaveData(f);
    wheel.SaveData(f);
    machine.SaveData(f);
    return 1;
}

}  // namespace deckharness
