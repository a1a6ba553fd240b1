// Fender types, fender parameters and fenders: elements and drawings.

#include "piermodel/pdqw_huxian.h"

#include <algorithm>
#include <vector>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>
#include <winport/encoding.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

// Moves fender types, fender parameters and placed fenders to and from XML elements, and draws a
// fender in plan and section. Attributes are read by position, so the order written by a SaveData
// must match the list in its LoadData. The readers return 0 only for a null xml; a missing element
// or refused values give 1 and leave the object as it was. The plan uses the fender's own offset
// and side, while the section takes its rows from the parameters passed in.
constexpr double kBoxSize = 500;     // fender body, mm
constexpr double kPlateLength = 800;  // plan plate, mm
constexpr float kWideLine = 50;

float FenderMm(double v) { return static_cast<float>(v); }

}  // namespace

int CPDQWHuXianStd::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("XH", "%s", XH.c_str());
    xml->SetAttribute("LEN", "%lf", LEN);
    xml->SetAttribute("PF", "%d", PF);
    xml->SetAttribute("BX", "%d", BX);
    // R goes before E, the reverse of their declaration, because the reader lists them in this
    // order.
    xml->SetAttribute("R", "%lf", R);
    xml->SetAttribute("E", "%lf", E);
    xml->EndNode();
    return 1;
}

int CPDQWHuXianStd::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    // Begins with the defaults, not the present values, as the whole object is replaced at the
    // end.
    CPDQWHuXianStd read;
    if (!pier::ReadAttributes(xml, name, "%s,%g,%d,%d,%g,%g\n", &read.XH, &read.LEN, &read.PF, &read.BX, &read.R,
                              &read.E))
        return 1;
    read.XH = winport::CutToGbkBytes(read.XH, kModelBytes);
    *this = read;
    return 1;
}

int CPDQWHuXianPara::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    // NUM is a public field, so it is limited before it indexes the two-row arrays.
    const int rows = std::clamp(NUM, 0, kMaxRows);
    std::string levels;
    DoubleAryToCString(rows, LEVEL.data(), levels);
    xml->NewChild(name.c_str());
    xml->SetAttribute("NUM", "%d", NUM);
    xml->SetAttribute("BZ", "%d", BZ);
    // Two rows at 3.5 and 1.2 are stored as "3.500000,1.200000".
    xml->SetValue("%s", levels.c_str());
    // Written before EndNode so that the types become children of this element.
    for (int i = 0; i < rows; ++i) HXSTD[static_cast<std::size_t>(i)].SaveData(xml, "HXSTD");
    xml->EndNode();
    return 1;
}

int CPDQWHuXianPara::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    // A copy of the present parameters: reading one row keeps the former type and elevation of the
    // second.
    CPDQWHuXianPara read = *this;
    xml->GetAttribute("%d,%d", &read.NUM, &read.BZ);
    // The count bounds both the elevation list and the loop over the types, so it is checked
    // before either.
    if (!pier::CheckCount("元素" + name + "的护舷排数", read.NUM, 1, kMaxRows)) return 1;
    std::string text;
    xml->GetValue(text);
    DoubleAryFromCString(text, read.NUM, read.LEVEL.data());
    if (!pier::CheckFinite("元素" + name + "的护舷标高", {read.LEVEL[0], read.LEVEL[1]})) return 1;
    for (int i = 0; i < read.NUM; ++i) read.HXSTD[static_cast<std::size_t>(i)].LoadData(xml, "HXSTD");
    *this = read;
    return 1;
}

// Member index and side stay this fender's own; a null pointer changes nothing.
void CPDQWHuXian::SetInfo(const CPDQWHuXian* other) {
    if (other) OFF = other->OFF;
}

void CPDQWHuXian::DrawPM(CBase_SGT* canvas, double x, double y) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    // With OFF = 2 and POS = 1 at the origin, the box is centred on (2000, -250) and the plates
    // run from x = 1600 to 2400 at y = 0 and y = -500.
    const double at = x + OFF * 1000, outward = POS == 1 ? -1 : 1;
    canvas->Draw_Rect_C(FenderMm(kBoxSize), FenderMm(kBoxSize), FenderMm(at), FenderMm(y + outward * kBoxSize / 2), 0, kWideLine);
    for (double line : {y, y + outward * kBoxSize})
        canvas->Draw_Pline(FenderMm(at - kPlateLength / 2), FenderMm(line), FenderMm(at + kPlateLength / 2), FenderMm(line), kWideLine, kWideLine);
    canvas->Pop_ENV();
}

void CPDQWHuXian::DrawDM(CBase_SGT* canvas, double x, double y, const CPDQWHuXianPara* para, int side) const {
    if (!canvas || !para) return;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    const double outward = side ? -1 : 1;
    const int rows = std::clamp(para->NUM, 0, CPDQWHuXianPara::kMaxRows);
    for (int i = 0; i < rows; ++i) {
        // An elevation of 3.5 with y = 0 gives 3500; for side 0 the plate then stands at x + 500
        // from 4000 down to 3000.
        const double level = y + para->LEVEL[static_cast<std::size_t>(i)] * 1000;
        canvas->Draw_Rect_C(FenderMm(kBoxSize), FenderMm(kBoxSize), FenderMm(x + outward * kBoxSize / 2), FenderMm(level), 0);
        canvas->Draw_Pline(FenderMm(x + outward * kBoxSize), FenderMm(level + kBoxSize), FenderMm(x + outward * kBoxSize),
                           FenderMm(level - kBoxSize), kWideLine, kWideLine);
    }
    canvas->Pop_ENV();
}

int CPDQWHuXian::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("KCGJ", "%d", KCGJ);
    xml->SetAttribute("OFF", "%lf", OFF);
    xml->SetAttribute("POS", "%d", POS);
    xml->EndNode();
    return 1;
}

int CPDQWHuXian::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    // Read into locals first, so a refused record cannot leave the fender half changed.
    int member = KCGJ, pos = POS;
    double off = OFF;
    if (!pier::ReadAttributes(xml, name, "%d,%g,%d\n", &member, &off, &pos)) return 1;
    KCGJ = member;
    OFF = off;
    POS = pos;
    return 1;
}
