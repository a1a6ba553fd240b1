// The T-beam's defaults, its own lines of the data file, the check of its
// own input, its T-section and its drawing.

#include "teegirder/txl_data.h"

#include <cstdint>

#include <calcframe/field_scan.h>
#include <prestresskit/section_pen.h>
#include <toolframe/tool_values.h>
#include <winport/format.h>

namespace {

// The rows' drawing puts four drawing units to the millimetre: the outline,
// drawn in millimetres, is inserted at that scale so that the tendons lie
// inside it.
constexpr float kRowUnitsPerMm = 4.0f;
constexpr float kRowSketchScale = 100.0f;

std::string Whole(int v) { return winport::Format("%d", v); }

}  // namespace

CTXLData::CTXLData() : CPrestressToolData("后张法预应力T形梁设计") {
    nSectionType = 1;
    nTensionMethod = 1;
    dTendonLength = 11.95;
    fSpan = 11.95f;
    fMg = 800;
    fVg = 500;
    fMq = 300;
    fVq = 100;
    fGammaG = 1.2f;
    fGammaQ = 1.4f;
    fPsiQ = 0.6f;
    fPsiF = 0.7f;
    fSigconCoefC = 0.6f;
    nPTPerBundle = 5;
    nPCPerBundle = 5;
    fPTDuctDia = 48.0f;
    fPCDuctDia = 48.0f;
    fPTDia = 30.0f;
    fPCDia = 30.0f;
    nSTDia = 12;
    nSCDia = 12;
    nRowCount[0] = 2;
    nRowCount[1] = 0;
    nRowCount[2] = 0;
    nRowCount[3] = 0;
    nStirrupGrade = 1;
    nStirrupSpacing = 200;
    nStirrupLegs = 2;
    nStirrupSpare = 6;
    nStirrupDia = 8;
    fDeflCoef = 5.0f / 48.0f;
    fLiftFactor = 1.5f;
    fUnitWeight = 25.0f;
    rows.front().fPTRadius = 0;
    rows.front().fPTAngle = 0;
    bCheckShear = 1;
    bCheckConstruction = 0;
    WalkBarRows();
}

void CTXLData::WriteOwnLines(calcframe::TextFile& file) const {
    file.Printf("%d,%d,%d,%d,%d\n", b, h, bf, hf, dh);
    file.Printf("%d\n", loadCase);
    file.Printf("%f,%d\n", a, c);
}

int CTXLData::ReadOwnLines(calcframe::TextFile& file) {
    std::string line;
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d,%d", &b, &h, &bf, &hf, &dh) != 5) return RefuseLine(file);
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d", &loadCase) != 1) return RefuseLine(file);
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%f,%d", &a, &c) != 2) return RefuseLine(file);
    return 1;
}

const char* CTXLData::FirstInvalidOwnField() const {
    // The table's limit of every size.
    constexpr int kLargestSize = 100000;
    const auto outside = [](int v, int low) { return v < low || v > kLargestSize; };
    if (outside(b, 1)) return "截面宽度b";
    if (outside(h, 1)) return "截面高度h";
    if (outside(bf, b)) return "上翼缘宽度bf'";
    if (outside(hf, 0)) return "上翼缘高度hf'";
    if (outside(dh, 0)) return "上翼缘高度dh'";
    if (static_cast<std::int64_t>(hf) + dh >= h) return "截面高度h";
    if (nTensionMethod != 1) return "张拉方式";
    if (!toolframe::IsToolValue(a)) return "a";
    return nullptr;
}

void CTXLData::FormTSection() {
    nSectionType = 1;
    dB = b;
    dH = h;
    dTensionFlangeB = b;
    dTensionFlangeH = 0;
    dCompFlangeB = bf;
    dCompFlangeH = hf + dh * 0.5;
}

void CTXLData::DrawSection(CBase_SGT* canvas) {
    // The check forms the section too.
    if (!canvas || FirstInvalidField()) return;
    canvas->Push_ENV();
    canvas->SetBiLiChi(kRowSketchScale);
    const float fb = static_cast<float>(b), fh = static_cast<float>(h), fbf = static_cast<float>(bf);
    const float fhf = static_cast<float>(hf), fdh = static_cast<float>(dh);
    prestresskit::DrawWithPen(
        *canvas,
        [&](CPenSGT& pen) {
            // The web's axis at x = 0, where the rows' drawing centres them.
            const float s = -fb / 2, right = (fbf + fb) / 2 + s, left = -(fbf - fb) / 2 + s;
            const float xs[] = {s, fb + s, fb + s, right, right, left, left, s, s};
            const float ys[] = {0, 0, fh - fhf - fdh, fh - fhf, fh, fh, fh - fhf, fh - fhf - fdh, 0};
            pen.Draw_PLine(prestresskit::kOutlineKind, 9, xs, ys, nullptr, 1);
            prestresskit::SizeLine(pen, s, 0, fb + s, 0, 0, -160, Whole(b).c_str());
            prestresskit::SizeLine(pen, left, 0, left, fh, left - 160, fh / 2, Whole(h).c_str());
            prestresskit::SizeLine(pen, left, fh, right, fh, 0, fh + 160, Whole(bf).c_str());
            prestresskit::SizeLine(pen, right, fh - fhf, right, fh, right + 80, fh - fhf / 2, Whole(hf).c_str());
            // Beside hf', not in line with it: the two short sizes' texts
            // would run into each other.
            prestresskit::SizeLine(pen, right, fh - fhf - fdh, right, fh - fhf, right + 240, fh - fhf - fdh / 2,
                                   Whole(dh).c_str());
        },
        kRowUnitsPerMm);
    tendoncalc::MemberSketchState state;
    Draw_YYL(canvas, state);
    Draw_Comman(canvas, state);
    canvas->Pop_ENV();
}
