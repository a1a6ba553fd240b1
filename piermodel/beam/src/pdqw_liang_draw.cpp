// The beam's plan and transverse-section drawings.

#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_measure.h>

#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_zhuangmao.h"

namespace {

constexpr int kAlongXColour = 3;
constexpr int kAlongYColour = 6;

// The colour is set between Push_ENV and Pop_ENV so that the caller's setting is not disturbed.
void DrawPlanRect(CBase_SGT* canvas, const CPDQWLiang& beam, double x1, double y1, double x2, double y2) {
    canvas->Push_ENV();
    const double top = beam.GetB_Top();
    const auto cx = static_cast<float>((x1 + x2) / 2), cy = static_cast<float>((y1 + y2) / 2);
    if (beam.WZ >= 1 && beam.WZ <= 3) {
        canvas->SetCurColor(kAlongXColour);
        // The length comes from the rectangle and its absolute value is taken, so ends in reverse
        // order still draw; the width comes from the section.
        canvas->Draw_Rect_C(static_cast<float>(std::fabs(x2 - x1)), static_cast<float>(top), cx, cy, 0);
    } else {
        canvas->SetCurColor(kAlongYColour);
        canvas->Draw_Rect_C(static_cast<float>(top), static_cast<float>(std::fabs(y2 - y1)), cx, cy, 0);
    }
    canvas->Pop_ENV();
}

}  // namespace

void CPDQWLiang::DrawPM(CBase_SGT* canvas, double x, double y, const CPDQWZhuangMao* capStart,
                        const CPDQWZhuangMao* capEnd) {
    if (!canvas) return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetLRectPM(capStart, capEnd, x1, y1, x2, y2);
    // The offset is added after GetLRectPM, so it is in millimetres like the rectangle.
    DrawPlanRect(canvas, *this, x1 + x, y1 + y, x2 + x, y2 + y);
}

void CPDQWLiang::DrawPMXHL(CBase_SGT* canvas, double, double, const CPDQWLiang* beamStart,
                           const CPDQWLiang* beamEnd) {
    if (!canvas) return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetLRectPM_XHL(beamStart, beamEnd, x1, y1, x2, y2);
    DrawPlanRect(canvas, *this, x1, y1, x2, y2);
}

void CPDQWLiang::DrawDM(CBase_SGT* canvas, double y, double z, const CPDQWZhuangMao* capStart,
                        const CPDQWZhuangMao* capEnd, int keepStart, int keepEnd) {
    // Only a beam with WZ 0 appears in the transverse section; the others draw nothing.
    if (!canvas || WZ != 0) return;
    double d = y + 1000 * YS, c = y + 1000 * YE;
    // A nonzero keepStart or keepEnd leaves that end at its axis point instead of trimming it to
    // the cap's face. With YS 0, YOFF 0, B 1 and LS 0.2 the trimmed start is 500 - 200 = 300 mm.
    if (SGFF == 0 && capStart && capStart->BV == 0 && !keepStart)
        d += 1000 * capStart->YOFF + 500 * capStart->B - 1000 * LS;
    if (SGFF == 0 && capEnd && capEnd->BV == 0 && !keepEnd) c += 1000 * capEnd->YOFF - 500 * capEnd->B + 1000 * LE;
    // Bottoms; an end without a cap takes the other's, the origin without either.
    double bottomStart = z, bottomEnd = z;
    // The bottom is built up from the cap's level, its height and the pad thickness, in metres
    // turned into millimetres. ZS and ZE are not used here.
    if (capStart) bottomStart = z + 1000 * (capStart->H + capStart->LEVEL + DKS);
    if (capEnd) bottomEnd = z + 1000 * (DKE + capEnd->LEVEL + capEnd->H);
    if (capStart && !capEnd) bottomEnd = bottomStart;
    if (capEnd && !capStart) bottomStart = bottomEnd;
    const double h = sect.H;
    // The slope is taken between mid-heights because the rectangle is placed by its centre.
    const double midStart = bottomStart + h / 2, midEnd = bottomEnd + h / 2;
    // The canvas takes this converted angle, while the layer below divides by the same constant to
    // get back what sin and cos need.
    const double angle = get_line_angle(d, midStart, c, midEnd) * CPDQWLiang::kSlopeDegreesPerRadian;
    const double cx = (d + c) / 2, cy = (midStart + midEnd) / 2;
    canvas->Draw_Rect_C(static_cast<float>(c - d), static_cast<float>(h), static_cast<float>(cx),
                        static_cast<float>(cy), static_cast<float>(angle));
    if (sect.HXJ > 0) {
        // The layer sits on the beam's top face, turned with it.
        const double up = h / 2 + sect.HXJ / 2, a = angle / CPDQWLiang::kSlopeDegreesPerRadian;
        // Moves the centre at right angles to the slope by half of both heights. With H 1000 and
        // HXJ 200 that is 600, straight up when the beam is level and partly towards -y when it
        // rises to the right.
        canvas->Draw_Rect_C(static_cast<float>(c - d), static_cast<float>(sect.HXJ),
                            static_cast<float>(cx - up * std::sin(a)), static_cast<float>(cy + up * std::cos(a)),
                            static_cast<float>(angle));
    }
}
