#pragma once
// The harness's deck-load files: each holds the records themselves, as the
// outside program stores them. loadset.txt is one slab load set,
// combinations.txt one list of combinations, items.txt one record of each
// item kind in the order of DeckItems.

#include <string>

#include <calcframe/text_file.h>

#include "piercalc/deck_load_items.h"
#include "piercalc/machines.h"

namespace deckharness {

struct DeckItems {
    CFuJiaDZL force;
    CJuBuJunZai patch;
    CHeZai_ZDY point;
    CHeZai_ZDY area;
    CXiangJiaoHZ corners;
    CLJPt actionPoint;
    CLunZai wheel;
    CJiXie machine;

    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
};

// One object's record as the whole file: true when read whole (or written).
template <class T>
bool ReadRecordFile(const std::string& path, T& object) {
    auto f = calcframe::TextFile::Open(path, "rt");
    return f && object.LoadData(f.get()) == 1 && f->BytesLeft() == 0;
}

template <class T>
bool WriteRecordFile(const std::string& path, const T& object) {
    auto f = calcframe::TextFile::Open(path, "wt");
    return f && object.SaveData(f.get()) == 1 && f->Close();
}

}  // namespace deckharness
