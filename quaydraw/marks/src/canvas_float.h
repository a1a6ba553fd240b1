#pragma once
// Marks compute in double and hand the canvas single-precision values;
// lines are drawn with width argument 1 and texts at angle 0.

#include <string>

#include <calcframe/base_sgt.h>

namespace quaydraw::detail {

inline float F(double v) { return static_cast<float>(v); }

inline void Line(CBase_SGT& c, double x1, double y1, double x2, double y2) {
    c.Draw_Line(F(x1), F(y1), F(x2), F(y2), 1.0f);
}

inline void Text(CBase_SGT& c, double x, double y, double h, const std::string& text) {
    c.Draw_Text(F(x), F(y), F(h), 0.0f, text);
}

// "%.3f" of the value, an exact zero as the zero-label symbol + "0.000";
// at most 99 GBK bytes.
std::string ElevationLabel(double value);

}  // namespace quaydraw::detail
