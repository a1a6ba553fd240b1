#pragma once
// What the hoisting sources share: degrees to radians, and for the
// internal-force and envelope diagrams the value scale, the value labels and
// the placing of the two drawings with their titles.

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

namespace piercalc_hoist {

inline constexpr double kDegree = 0.017453292519943295;

inline constexpr double kValueScale = 0.01;  // kN·m or kN per metre of drawing
inline constexpr float kLabelHeight = 0.3f;

// The value as "%.1f" at its place in a diagram (pile frame, m), off the
// curve: a quarter of its height right of the station, and above the point
// of a value of 0 or more, below that of a negative one.
inline void Label(CBase_SGT& d, double x, double value) {
    constexpr double gap = 0.25 * kLabelHeight;
    const double y = value * kValueScale;
    d.Draw_Text(static_cast<float>(x + gap), static_cast<float>(value < 0 ? y - gap - kLabelHeight : y + gap),
                kLabelHeight, 0, calcframe::FormatTyped("%.1f", value));
}

inline constexpr double kDiagramScale = 1000;  // drawing units per metre of the pile frame

// Places the shear drawing and the moment drawing (pile frame, m) above
// (x0, y0) with their titles, both scaled by 1000: the shear title at y0
// and its drawing 1000 plus its height above; the moment title 5000 above
// that and its drawing likewise above its title. The titles are drawn at
// 1.5 times the values' height, so that they read beside the values.
inline void PlaceDiagrams(CBase_SGT* canvas, double x0, double y0, const CBase_SGT& shear, const char* shearTitle,
                          const CBase_SGT& moment, const char* momentTitle) {
    canvas->Push_ENV();
    canvas->m_fTextH = static_cast<float>(kLabelHeight * kDiagramScale) / canvas->GetBiLiChi();
    const CFRect vr = shear.GetFRect();
    canvas->Draw_TuMing(static_cast<float>(x0 + 500 * (vr.x1 + vr.x2)), static_cast<float>(y0), shearTitle, 1, 1);
    const double shearY = y0 + 1000 + 1000 * (vr.y2 - vr.y1);
    canvas->InsertDxf(&shear, static_cast<float>(x0), static_cast<float>(shearY), 0, 1000, 1000);
    const CFRect mr = moment.GetFRect();
    const double titleY = shearY + 5000;
    canvas->Draw_TuMing(static_cast<float>(x0 + 500 * (mr.x1 + mr.x2)), static_cast<float>(titleY), momentTitle, 1,
                        1);
    const double momentY = titleY + 1000 + 1000 * (mr.y2 - mr.y1);
    canvas->InsertDxf(&moment, static_cast<float>(x0), static_cast<float>(momentY), 0, 1000, 1000);
    canvas->Pop_ENV();
}

}  // namespace piercalc_hoist
