// Records of the load base and the drawable load kinds.

#include "gravitymodel/mt_load.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

// Goes through the same kNameBytes limit as LoadName, so a name set in code and one read from a
// record obey one length rule. The limit counts GBK bytes, not characters.
void CMTLoad::SetName(std::string_view name) { Name = winport::CutToGbkBytes(name, kNameBytes); }

int CMTLoad::LoadName(calcframe::TextFile* f) {
    if (!f) return 0;
    return ReadTextLine(f, kRecordLineCap, kNameBytes, Name) ? 1 : 0;
}

int CMTLoad::SaveName(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name goes out on a line of its own, because LoadName reads it back as one whole line.
    f->Printf("%s\n", TextLine(Name));
    return 1;
}

// The base record is just the name line; the drawable kinds below put their numbers on a second
// line after it.
int CMTLoad::Load_Data(calcframe::TextFile* f) { return LoadName(f); }
int CMTLoad::Save_Data(calcframe::TextFile* f) const { return SaveName(f); }

int CMTLoadJiZhong::Load_Data(calcframe::TextFile* f) {
    // The name has to be consumed first, since the file is read in sequence and the numbers stand
    // on the next line. If that second line is missing, the new name stays although 0 is returned.
    if (!LoadName(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &x, &y, &Angle, &Value);
    return 1;
}

int CMTLoadJiZhong::Save_Data(calcframe::TextFile* f) const {
    if (!SaveName(f)) return 0;
    f->Printf("%f,%f,%f,%f\n", x, y, Angle, Value);
    return 1;
}

int CMTLoadFenBu::Load_Data(calcframe::TextFile* f) {
    if (!LoadName(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g\n", &x1, &y1, &x2, &y2, &Angle, &q1, &q2);
    return 1;
}

int CMTLoadFenBu::Save_Data(calcframe::TextFile* f) const {
    if (!SaveName(f)) return 0;
    // The field order here is the record format; it has to match the scan in Load_Data item by
    // item.
    f->Printf("%f,%f,%f,%f,%f,%f,%f\n", x1, y1, x2, y2, Angle, q1, q2);
    return 1;
}

int CMTLoadFenBuShuXiang::Load_Data(calcframe::TextFile* f) {
    if (!LoadName(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &StartX, &Length, &q1, &q2);
    return 1;
}

int CMTLoadFenBuShuXiang::Save_Data(calcframe::TextFile* f) const {
    if (!SaveName(f)) return 0;
    f->Printf("%f,%f,%f,%f\n", StartX, Length, q1, q2);
    return 1;
}

}  // namespace gravitymodel
