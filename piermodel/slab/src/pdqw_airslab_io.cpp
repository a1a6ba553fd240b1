// The hollow-core piece as an XML element and as a text record. Readers
// fill a scratch copy and take it only when it is sound.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_airslab.h"
#include "piermodel/read_check.h"

namespace {

// One hole or fewer has no spacing. The text reader sizes its list with the same rule, which keeps
// the number of spacing lines written and read equal.
int SpacingCount(int num) { return num >= 2 ? num - 1 : 0; }

}  // namespace

// The attributes go out in the order in which LoadData lists its targets; LoadData passes no
// attribute names, so a reordering here must be matched there. B2 is not stored, because loading
// derives it.
int CPDQWAirSlab::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("B1", "%g", B1);
    xml->SetAttribute("DeltaB", "%g", DeltaB);
    xml->SetAttribute("L", "%g", L);
    xml->SetAttribute("H", "%g", H);
    xml->NewChild("MORTICE");
    xml->SetAttribute("Type", "%d", mortice.Type);
    xml->SetAttribute("Set", "%d", mortice.Set);
    xml->SetAttribute("h1", "%g", mortice.h1);
    xml->SetAttribute("h2", "%g", mortice.h2);
    xml->SetAttribute("h3", "%g", mortice.h3);
    xml->SetAttribute("t", "%g", mortice.t);
    xml->SetAttribute("e", "%g", mortice.e);
    xml->EndNode();
    std::string text;
    const double dims[4] = {hole.d, hole.h, hole.cx, hole.cy};
    DoubleAryToCString(4, dims, text);
    xml->NewChild("HOLE");
    xml->SetAttribute("Num", "%d", Num);
    xml->SetAttribute("Type", "%d", hole.shape);
    xml->SetValue("%s", text.c_str());
    xml->EndNode();
    // Num − 1 spacings, however many the list holds.
    std::vector<double> spaces(pos.spaces);
    // A longer list is cut and a shorter one filled with zeros, on a copy, so saving leaves the
    // piece as it is.
    spaces.resize(static_cast<std::size_t>(SpacingCount(Num)), 0.0);
    DoubleAryToCString(spaces, text);
    xml->NewChild("HOLEPOS");
    xml->SetAttribute("SameSpace", "%d", pos.SameSpace);
    xml->SetAttribute("c1", "%g", pos.c1);
    xml->SetAttribute("c2", "%g", pos.c2);
    xml->SetAttribute("d1", "%g", pos.d1);
    xml->SetValue("%s", text.c_str());
    xml->EndNode();
    xml->EndNode();
    return 1;
}

// Gives 0 when there is no reader or the element is not found. A record refused for its hole count
// or a non-finite value still gives 1, with the piece left as it was, so the result does not tell
// whether values were taken.
int CPDQWAirSlab::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml || !pier::SeekElement(xml, name)) return 0;
    // Starting from the current piece means that a child element which is absent keeps its present
    // values.
    CPDQWAirSlab read(*this);
    xml->GetAttribute("%g,%g,%g,%g", &read.B1, &read.DeltaB, &read.L, &read.H);
    CPDQWMortice& m = read.mortice;
    if (pier::SeekElement(xml, "MORTICE"))
        xml->GetAttribute("%d,%d,%g,%g,%g,%g,%g", &m.Type, &m.Set, &m.h1, &m.h2, &m.h3, &m.t, &m.e);
    std::string text;
    if (pier::SeekElement(xml, "HOLE")) {
        xml->GetAttribute("%d,%d", &read.Num, &read.hole.shape);
        xml->GetValue(text);
        double dims[4] = {read.hole.d, read.hole.h, read.hole.cx, read.hole.cy};
        DoubleAryFromCString(text, 4, dims);
        read.hole.d = dims[0], read.hole.h = dims[1], read.hole.cx = dims[2], read.hole.cy = dims[3];
    }
    if (!pier::CheckCount("元素" + name + "的孔洞数", read.Num, 1, kMaxHoles)) return 1;
    if (pier::SeekElement(xml, "HOLEPOS")) {
        CPDQWHolePos& p = read.pos;
        xml->GetAttribute("%d,%g,%g,%g", &p.SameSpace, &p.c1, &p.c2, &p.d1);
        if (read.Num >= 2) {
            xml->GetValue(text);
            // The list must hold Num − 1 entries before its storage is handed to the parser. The
            // count check above has already bounded Num, so the size cannot go negative.
            p.spaces.assign(static_cast<std::size_t>(read.Num - 1), 0.0);
            DoubleAryFromCString(text, read.Num - 1, p.spaces.data());
        }
    }
    if (!read.IsSound()) {
        pier::NoteReadFault("元素" + name + "的数值不是有限数值");
        return 1;
    }
    // DeltaB is in millimetres and the widths in metres: B1 = 1.2 and DeltaB = 20 give B2 = 1.18.
    read.B2 = read.B1 - read.DeltaB / 1000;
    *this = read;
    return 1;
}

// Writes a leading 1 as the presence mark, then four lines of values, then one line per spacing.
// LoadData depends on this order and on the number of values in each line.
int CPDQWAirSlab::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const CPDQWMortice& m = mortice;
    f->Printf("%d\n", 1);
    f->Printf("%f,%f,%f,%f\n", B1, DeltaB, L, H);
    f->Printf("%d,%d,%f,%f,%f,%f,%f\n", m.Type, m.Set, m.h1, m.h2, m.h3, m.t, m.e);
    f->Printf("%d,%d,%f,%f,%f,%f\n", Num, hole.shape, hole.d, hole.h, hole.cx, hole.cy);
    f->Printf("%d,%f,%f,%f\n", pos.SameSpace, pos.c1, pos.c2, pos.d1);
    for (int i = 0; i < SpacingCount(Num); ++i)
        f->Printf("%f\n", static_cast<std::size_t>(i) < pos.spaces.size() ? pos.spaces[static_cast<std::size_t>(i)] : 0.0);
    return 1;
}

// Unlike the XML reader this gives 0 for a refused record. The piece stays unchanged then, but the
// lines already read remain consumed from the stream.
int CPDQWAirSlab::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int present = 0;
    // A missing or non-positive presence mark means there is no record, so it ends here without
    // noting a fault.
    if (!fgets_skip_comment(line, kLineBytes, f) || calcframe::vsscanf(line, "%d\n", &present) != 1 || present <= 0)
        return 0;
    CPDQWAirSlab read(*this);
    CPDQWMortice& m = read.mortice;
    CPDQWHolePos& p = read.pos;
    // The fields scanned from the next line, -1 at the end of the stream.
    const auto next = [&](auto... scan) {
        // The −1 at the end of the stream matches none of the field counts expected below, so a
        // cut-off record is reported as incomplete.
        return fgets_skip_comment(line, kLineBytes, f) ? calcframe::vsscanf(line, scan...) : -1;
    };
    // The || chain reads the three lines in order and stops at the first short one; swapping its
    // terms would scan the wrong lines.
    if (next("%g,%g,%g,%g\n", &read.B1, &read.DeltaB, &read.L, &read.H) != 4 ||
        next("%d,%d,%g,%g,%g,%g,%g\n", &m.Type, &m.Set, &m.h1, &m.h2, &m.h3, &m.t, &m.e) != 7 ||
        next("%d,%d,%g,%g,%g,%g\n", &read.Num, &read.hole.shape, &read.hole.d, &read.hole.h, &read.hole.cx,
             &read.hole.cy) != 6) {
        pier::NoteReadFault("空心板记录不完整");
        return 0;
    }
    // Must come before the spacing list is sized, since Num decides both its length and how many
    // more lines are read: 5 holes take 4 lines.
    if (!pier::CheckCount("空心板记录的孔洞数", read.Num, 1, kMaxHoles)) return 0;
    if (next("%d,%g,%g,%g\n", &p.SameSpace, &p.c1, &p.c2, &p.d1) != 4) {
        pier::NoteReadFault("空心板记录不完整");
        return 0;
    }
    p.spaces.assign(static_cast<std::size_t>(SpacingCount(read.Num)), 0.0);
    for (double& s : p.spaces)
        if (next("%g\n", &s) != 1) {
            pier::NoteReadFault("空心板记录不完整");
            return 0;
        }
    // The last gate before the scratch copy replaces the piece; infinities and NaN can pass a scan
    // that only counts fields.
    if (!read.IsSound()) {
        pier::NoteReadFault("空心板记录的数值不是有限数值");
        return 0;
    }
    read.B2 = read.B1 - read.DeltaB / 1000;
    *this = read;
    return 1;
}
