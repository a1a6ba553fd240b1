// The beam as an XML element and as a text record. Both readers fill a
// scratch copy and take it only when it is sound.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_liang.h"
#include "piermodel/read_check.h"

namespace {
// Limit handed to the line reader for each of the record's two lines.
constexpr int kBeamLineBytes = 300;
}

int CPDQWLiang::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) {
    xml->NewChild(name.c_str());
    // The attributes follow the same order as the format string and pointers in LoadData, so a new
    // field has to be added to both, and to the text record if it belongs there.
    xml->SetAttribute("ZXID", "%d", ZXID);
    xml->SetAttribute("DZXS", "%d", DZXS);
    xml->SetAttribute("IDS", "%d", IDS);
    xml->SetAttribute("DZXE", "%d", DZXE);
    xml->SetAttribute("IDE", "%d", IDE);
    xml->SetAttribute("XS", "%lf", XS);
    xml->SetAttribute("YS", "%lf", YS);
    xml->SetAttribute("XE", "%lf", XE);
    xml->SetAttribute("YE", "%lf", YE);
    xml->SetAttribute("SGFF", "%d", SGFF);
    xml->SetAttribute("LS", "%lf", LS);
    xml->SetAttribute("LE", "%lf", LE);
    xml->SetAttribute("DKS", "%lf", DKS);
    xml->SetAttribute("DKE", "%lf", DKE);
    xml->SetAttribute("OFF", "%lf", OFF);
    xml->SetAttribute("DJS", "%d", DJS);
    xml->SetAttribute("WZ", "%d", WZ);
    xml->SetAttribute("TYPE", "%d", TYPE);
    // The section is nested in the beam's element, so it is written before EndNode closes it.
    sect.SaveData(xml, "SECT");
    xml->EndNode();
    return 1;
}

int CPDQWLiang::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    // The result is 1 on every path, so a caller cannot tell from it whether the element was found
    // or taken.
    if (!pier::SeekElement(xml, name)) return 1;
    // Starting from this beam keeps the values the element does not carry, such as ZS and ZE.
    CPDQWLiang read(*this);
    if (!pier::ReadAttributes(xml, name, "%d,%d,%d,%d,%d,%g,%g,%g,%g,%d,%g,%g,%g,%g,%g,%d,%d,%d\n", &read.ZXID,
                              &read.DZXS, &read.IDS, &read.DZXE, &read.IDE, &read.XS, &read.YS, &read.XE, &read.YE,
                              &read.SGFF, &read.LS, &read.LE, &read.DKS, &read.DKE, &read.OFF, &read.DJS, &read.WZ,
                              &read.TYPE))
        return 1;
    // The section's own result is not examined; IsSound then judges its numbers together with the
    // beam's.
    read.sect.LoadData(xml, "SECT");
    if (!read.IsSound()) {
        pier::NoteReadFault("元素" + name + "的截面尺寸不是有限数值");
        return 1;
    }
    *this = read;
    return 1;
}

int CPDQWLiang::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The first of two lines: 18 values in the order LoadData scans them. The section's values
    // must follow on a line of their own.
    f->Printf("%d,%d,%d,%d,%d,%lf,%lf,%lf,%lf,%d,%lf,%lf,%lf,%lf,%lf,%d,%d,%d\n", ZXID, DZXS, IDS, DZXE, IDE, XS, YS,
              XE, YE, SGFF, LS, LE, DKS, DKE, OFF, DJS, WZ, TYPE);
    sect.SaveData(f);
    return 1;
}

int CPDQWLiang::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line, section;
    // Both lines are taken before either is parsed, so a record with bad values still leaves the
    // file past its second line.
    if (!fgets_skip_comment(line, kBeamLineBytes, f) || !fgets_skip_comment(section, kBeamLineBytes, f)) {
        pier::NoteReadFault("梁记录不完整");
        return 0;
    }
    CPDQWLiang read(*this);
    CPDQWSection_L& s = read.sect;
    // Every value has to convert, 18 on the beam line and 12 on the section line; a short line
    // rejects the whole record and this beam stays unchanged.
    if (calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%g,%g,%g,%g,%d,%g,%g,%g,%g,%g,%d,%d,%d\n", &read.ZXID, &read.DZXS,
                           &read.IDS, &read.DZXE, &read.IDE, &read.XS, &read.YS, &read.XE, &read.YE, &read.SGFF,
                           &read.LS, &read.LE, &read.DKS, &read.DKE, &read.OFF, &read.DJS, &read.WZ,
                           &read.TYPE) != 18 ||
        calcframe::vsscanf(section, "%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &s.TYPE, &s.B, &s.H, &s.B1, &s.Bt,
                           &s.Ht1, &s.Ht2, &s.Bd, &s.Hd1, &s.Hd2, &s.BXJ, &s.HXJ) != 12) {
        pier::NoteReadFault("梁记录不完整");
        return 0;
    }
    // Nothing has been written to this beam yet, so returning here keeps its old state.
    if (!read.IsSound()) {
        pier::NoteReadFault("梁记录的数值不是有限数值");
        return 0;
    }
    *this = read;
    return 1;
}
