// Sections as XML elements and as text lines.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_section.h"

namespace {
// Limit handed to the line reader; the default section's line takes about 120 characters.
constexpr int kSectionLineBytes = 300;
}

void CPDQWSection::SaveAttribute(CYqXMLLoadAndSave* xml) {
    xml->SetAttribute("TYPE", "%d", TYPE);
    xml->SetAttribute("B", "%lf", B);
    xml->SetAttribute("H", "%lf", H);
    xml->SetAttribute("B1", "%lf", B1);
    xml->SetAttribute("Bt", "%lf", Bt);
    xml->SetAttribute("Ht1", "%lf", Ht1);
    xml->SetAttribute("Ht2", "%lf", Ht2);
    xml->SetAttribute("Bd", "%lf", Bd);
    xml->SetAttribute("Hd1", "%lf", Hd1);
    xml->SetAttribute("Hd2", "%lf", Hd2);
    xml->SetAttribute("BXJ", "%.lf", BXJ);
    xml->SetAttribute("HXJ", "%.lf", HXJ);
}

void CPDQWSection::LoadAttribute(CYqXMLLoadAndSave* xml) {
    // Conversions and pointers pair by position: TYPE first, then the eleven lengths. A new field
    // has to go into this list, SaveAttribute and both text-line methods.
    xml->GetAttribute("%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g", &TYPE, &B, &H, &B1, &Bt, &Ht1, &Ht2, &Bd, &Hd1, &Hd2,
                      &BXJ, &HXJ);
}

void CPDQWSection_Z::SaveAttribute(CYqXMLLoadAndSave* xml) {
    // A pile element carries three attributes; the other nine fields are not stored, and loading
    // leaves them as they were.
    xml->SetAttribute("TYPE", "%d", TYPE);
    xml->SetAttribute("B", "%lf", B);
    xml->SetAttribute("H", "%lf", H);
}

void CPDQWSection_Z::LoadAttribute(CYqXMLLoadAndSave* xml) { xml->GetAttribute("%d,%lf,%lf", &TYPE, &B, &H); }

int CPDQWSection::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) {
    xml->NewChild(name.c_str());
    // Virtual, so a pile section writes its short form here. The attributes have to be set while
    // the new child is still open.
    SaveAttribute(xml);
    xml->EndNode();
    return 1;
}

int CPDQWSection::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    // The result is 1 whether or not an element was found, so the caller cannot tell the two
    // apart.
    if (xml->ReadNext(name.c_str())) LoadAttribute(xml);
    return 1;
}

int CPDQWSection::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // B and H keep three decimals, the other lengths six.
    f->Printf("%d,%.3f,%.3f,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", TYPE, B, H, B1, Bt, Ht1, Ht2, Bd, Hd1, Hd2, BXJ,
              HXJ);
    return 1;
}

int CPDQWSection::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // Without a line the fields stay unchanged and the result is still 1.
    if (fgets_skip_comment(line, kSectionLineBytes, f))
        calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g", &TYPE, &B, &H, &B1, &Bt, &Ht1, &Ht2, &Bd, &Hd1,
                           &Hd2, &BXJ, &HXJ);
    return 1;
}
