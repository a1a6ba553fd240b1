// Corbels and berthing members as XML elements and text records. A member
// read without VER / VER2 keeps its corbels' defaults.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "piermodel/pdqw_kcgj.h"
#include "piermodel/read_check.h"

namespace {

// Writes and reads a corbel and a berthing member in two forms, as XML elements and as
// comma-separated text lines. Each load parses into a copy and assigns it back only after the read
// has succeeded, so a refused element or record leaves the object as it was. The member hands its
// four corbels to the corbel's own methods in the order LEAR, REAR, LEARSPC, REARSPC. The XML
// loads return 1 even when the element is missing or refused, while the text loads return 0 for a
// refused record.
constexpr const char* kEarScan = "%g,%g,%g,%g,%d,%g,%g,%g\n";
constexpr const char* kMemberScan = "%d,%d,%d,%g,%g,%d,%g,%g,%d,%g,%d,%d,%d\n";
constexpr const char* kSectScan = "%g,%g,%g,%g,%g,%g,%g,%g,%g\n";

// LEFT is not in the list because an integer field cannot hold NaN or infinity.
bool EarSound(const CPDQWKJEar& e) { return pier::CheckFinite("牛腿", {e.BT, e.HT, e.HB, e.BB, e.T, e.X, e.Y}); }

}  // namespace

int CPDQWKJEar::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("BT", "%g", BT);
    xml->SetAttribute("HT", "%g", HT);
    xml->SetAttribute("HB", "%g", HB);
    xml->SetAttribute("BB", "%g", BB);
    xml->SetAttribute("LEFT", "%d", LEFT);
    xml->SetAttribute("T", "%g", T);
    xml->SetAttribute("X", "%g", X);
    xml->SetAttribute("Y", "%g", Y);
    xml->EndNode();
    return 1;
}

int CPDQWKJEar::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWKJEar read(*this);
    // The pointers follow kEarScan, with the integer LEFT in fifth place, as SaveData writes the
    // attributes. A new field has to enter the format and this list at the same position.
    if (pier::ReadAttributes(xml, name, kEarScan, &read.BT, &read.HT, &read.HB, &read.BB, &read.LEFT, &read.T,
                             &read.X, &read.Y))
        *this = read;
    return 1;
}

int CPDQWKJEar::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%f,%d,%f,%f,%f\n", BT, HT, HB, BB, LEFT, T, X, Y);
    return 1;
}

int CPDQWKJEar::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    CPDQWKJEar read(*this);
    // The tests run left to right, so the numbers are checked only after a line was read and all
    // eight fields were converted. A line with seven fields has already changed part of the copy,
    // which is then dropped.
    if (!fgets_skip_comment(line, kLineBytes, f) ||
        calcframe::vsscanf(line, kEarScan, &read.BT, &read.HT, &read.HB, &read.BB, &read.LEFT, &read.T, &read.X,
                           &read.Y) != 8 ||
        !EarSound(read)) {
        pier::NoteReadFault("牛腿记录不完整");
        return 0;
    }
    *this = read;
    return 1;
}

int CPDQWKCGJ::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("HID", "%d", HID);
    xml->SetAttribute("TYPE", "%d", TYPE);
    xml->SetAttribute("SPC", "%d", SPC);
    xml->SetAttribute("XSPC", "%lf", XSPC);
    xml->SetAttribute("YSPC", "%lf", YSPC);
    xml->SetAttribute("POS", "%d", POS);
    xml->SetAttribute("QBL", "%lf", QBL);
    xml->SetAttribute("LSPC", "%lf", LSPC);
    xml->SetAttribute("SC", "%d", SC);
    xml->SetAttribute("HSPC", "%lf", HSPC);
    xml->SetAttribute("EAR", "%d", EAR);
    xml->SetAttribute("VER", "%d", 1);
    xml->SetAttribute("VER2", "%d", 1);
    // SECT is opened inside the member and closed before the corbels are written, which makes them
    // its siblings under the member element.
    xml->NewChild("SECT");
    xml->SetAttribute("T", "%lf", T);
    xml->SetAttribute("B", "%lf", B);
    xml->SetAttribute("H", "%lf", H);
    xml->SetAttribute("B1", "%lf", B1);
    xml->SetAttribute("B2", "%lf", B2);
    xml->SetAttribute("B4", "%lf", B4);
    xml->SetAttribute("H1", "%lf", H1);
    xml->SetAttribute("H2", "%lf", H2);
    xml->SetAttribute("H3", "%lf", H3);
    xml->EndNode();
    LEAR.SaveData(xml, "LEAR");
    REAR.SaveData(xml, "REAR");
    LEARSPC.SaveData(xml, "LEARSPC");
    REARSPC.SaveData(xml, "REARSPC");
    xml->EndNode();
    return 1;
}

int CPDQWKCGJ::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWKCGJ read(*this);
    int ver = 0, ver2 = 0;
    bool sound = pier::ReadAttributes(xml, name, kMemberScan, &read.HID, &read.TYPE, &read.SPC, &read.XSPC,
                                      &read.YSPC, &read.POS, &read.QBL, &read.LSPC, &read.SC, &read.HSPC, &read.EAR,
                                      &ver, &ver2);
    // The section is read before the earlier result is combined with it, so bad member attributes
    // do not skip SECT, and a failure of either leaves sound false. Without a SECT element the
    // copy keeps the present section sizes.
    if (pier::SeekElement(xml, "SECT"))
        sound = pier::ReadAttributes(xml, "SECT", kSectScan, &read.T, &read.B, &read.H, &read.B1, &read.B2, &read.B4,
                                     &read.H1, &read.H2, &read.H3) &&
                sound;
    // The corbels' return values are not used: a missing or refused corbel keeps its values and
    // does not stop the member from being taken.
    if (ver == 1) {
        read.LEAR.LoadData(xml, "LEAR");
        read.REAR.LoadData(xml, "REAR");
    }
    if (ver2 == 1) {
        read.LEARSPC.LoadData(xml, "LEARSPC");
        read.REARSPC.LoadData(xml, "REARSPC");
    }
    if (sound) *this = read;
    return 1;
}

int CPDQWKCGJ::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%d,%f,%f,%d,%f,%f,%d,%f\n", HID, TYPE, SPC, XSPC, YSPC, POS, QBL, LSPC, SC, HSPC);
    // EAR and the two version marks end the section line here, whereas the XML form keeps them
    // with the member's attributes. The marks announce the four corbel lines below, so marks and
    // lines must change together.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d\n", T, B, H, B1, B2, B4, H1, H2, H3, EAR, 1, 1);
    LEAR.SaveData(f);
    REAR.SaveData(f);
    LEARSPC.SaveData(f);
    REARSPC.SaveData(f);
    return 1;
}

int CPDQWKCGJ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line, sect;
    CPDQWKCGJ read(*this);
    int ver = 0, ver2 = 0;
    // The first line must give all ten fields, but the second needs only ten of its twelve, the
    // nine sizes and EAR. With ten, ver and ver2 stay 0 and no corbel line is read; with eleven
    // and a first mark of 1, only LEAR and REAR are read.
    if (!fgets_skip_comment(line, kLineBytes, f) || !fgets_skip_comment(sect, kLineBytes, f) ||
        calcframe::vsscanf(line, "%d,%d,%d,%g,%g,%d,%g,%g,%d,%g\n", &read.HID, &read.TYPE, &read.SPC, &read.XSPC,
                           &read.YSPC, &read.POS, &read.QBL, &read.LSPC, &read.SC, &read.HSPC) != 10 ||
        calcframe::vsscanf(sect, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%d,%d\n", &read.T, &read.B, &read.H, &read.B1,
                           &read.B2, &read.B4, &read.H1, &read.H2, &read.H3, &read.EAR, &ver, &ver2) < 10 ||
        !pier::CheckFinite("靠船构件记录", {read.XSPC, read.YSPC, read.QBL, read.LSPC, read.HSPC, read.T, read.B,
                                            read.H, read.B1, read.B2, read.B4, read.H1, read.H2, read.H3})) {
        pier::NoteReadFault("靠船构件记录不完整");
        return 0;
    }
    // No further note is made here because the corbel's LoadData has already noted the fault. The
    // member is unchanged, but the file has moved past the lines read so far.
    if (ver == 1 && (!read.LEAR.LoadData(f) || !read.REAR.LoadData(f))) return 0;
    if (ver2 == 1 && (!read.LEARSPC.LoadData(f) || !read.REARSPC.LoadData(f))) return 0;
    *this = read;
    return 1;
}
