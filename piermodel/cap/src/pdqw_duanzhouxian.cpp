// The short-axis point.

#include "piermodel/pdqw_duanzhouxian.h"

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>

#include "piermodel/read_check.h"

// Stores a short-axis point as an XML element, reads it back and draws it as a tick in plan. A
// load works on a copy, so a missing or refused element changes nothing and still returns 1. Both
// XML methods need a non-null xml.
int CPDQWDuanZhouXian::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    xml->NewChild(name.c_str());
    xml->SetAttribute("TYPE", "%d", TYPE);
    xml->SetAttribute("IDZ", "%d", IDZ);
    xml->SetAttribute("IDH", "%d", IDH);
    xml->SetAttribute("DIST", "%lf", DIST);
    xml->EndNode();
    return 1;
}

int CPDQWDuanZhouXian::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWDuanZhouXian read(*this);
    if (pier::ReadAttributes(xml, name, "%d,%d,%d,%g\n", &read.TYPE, &read.IDZ, &read.IDH, &read.DIST)) *this = read;
    return 1;
}

void CPDQWDuanZhouXian::DrawPM(CBase_SGT* canvas, double x, double y) const {
    if (!canvas) return;
    const double d = 1000 * DIST;
    // With TYPE 0 and DIST 2.0 the tick stands upright at x + 2000; any other TYPE gives a level
    // tick at y + 2000.
    if (TYPE == 0)
        canvas->Draw_Line(static_cast<float>(x + d), static_cast<float>(y - 500), static_cast<float>(x + d),
                          static_cast<float>(y + 500), 1.0f);
    else
        canvas->Draw_Line(static_cast<float>(x - 500), static_cast<float>(y + d), static_cast<float>(x + 500),
                          static_cast<float>(y + d), 1.0f);
}
