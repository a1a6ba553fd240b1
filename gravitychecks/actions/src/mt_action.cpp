// Actions and calculation items with their records.

#include "gravitychecks/mt_action.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <gravitymodel/record_lines.h>
#include <winport/encoding.h>

#include "record_text.h"

namespace gcactions {

// Reads and writes the text records of an action and of a calculation item, each a name plus a
// line of numbers. An action puts its name line first, an item puts it last, and both writers pass
// the name through NameLine. The loaders collect into locals and assign at the end, so a record
// that breaks off changes nothing.
std::string NameLine(std::string_view name) { return gravitymodel::TextLine(name); }

}  // namespace gcactions

using gcactions::kLineCap;
using gcactions::kNameBytes;
using gcactions::NameLine;

std::unique_ptr<CMTAction> CMTAction::Clone() const { return std::make_unique<CMTAction>(*this); }

int CMTAction::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CMTAction read(*this);
    std::string line;
    if (!gravitymodel::ReadTextLine(f, kLineCap, kNameBytes, read.name)) return 0;
    if (!gravitymodel::ReadRecordLine(f, kLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%g,%g,%g,%g,%g,%d,%d", &read.actionType, &read.participates, &read.dominant,
                       &read.partialFactor, &read.combFactor, &read.seismicCombFactor, &read.quasiPermFactor,
                       &read.frequentFactor, &read.actionTag, &read.loadType);
    // The qualified call assigns the base members alone, since `read` is a plain CMTAction;
    // members of a derived action that uses this loader are untouched.
    CMTAction::operator=(read);
    return 1;
}

int CMTAction::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s\n", NameLine(name));
    f->Printf("%d,%d,%d,%f,%f,%f,%f,%f,%d,%d\n", actionType, participates, dominant, partialFactor, combFactor,
              seismicCombFactor, quasiPermFactor, frequentFactor, actionTag, loadType);
    return 1;
}

int CMTActCombCalItem::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!gravitymodel::ReadRecordLine(f, kLineCap, line)) return 0;
    std::string word;
    int flag = selected;
    int lines = 0;
    calcframe::vsscanf(line, "%s,%d,%d", &word, &flag, &lines);
    std::string itemName;
    // The third field tells whether a name line follows. If it is absent, lines stays 0 and the
    // first field itself is the name, cut to the same byte limit.
    if (lines >= 1) {
        if (!gravitymodel::ReadTextLine(f, kLineCap, kNameBytes, itemName)) return 0;
    } else {
        itemName = winport::CutToGbkBytes(word, kNameBytes);
    }
    name = std::move(itemName);
    selected = flag;
    return 1;
}

int CMTActCombCalItem::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The leading "1" merely fills the first field; the closing 1 announces the name line, which
    // LoadData then takes as the name.
    f->Printf("%s,%d,%d\n", "1", selected, 1);
    f->Printf("%s\n", NameLine(name));
    return 1;
}
