// The wave-pressure diagram.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <winport/format.h>

#include "gravitymodel/bl_one_res_data.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
constexpr float kLabelHeight = 0.2f;
constexpr float kLabelWidthFactor = 0.85f;

float F(double v) { return static_cast<float>(v); }
}  // namespace

// Pressure p at elevation z puts its tip at (x - p * scale, y + z), so positive pressures reach
// left of the axis and negative ones right. With scale 0.05, p = 20 ends 1 unit left of x. Returns
// 0 and draws nothing for a null canvas or fewer than two points.
int CBLOneResData::Draw_BoLangLi(double x, double y, CBase_SGT* canvas, int normalise, double scale) const {
    if (!canvas) return 0;
    const int m = PointCount();
    if (m < 2) return 0;
    CBase_SGT& c = *canvas;
    if (normalise > 0) {
        // Starting from 1.0 keeps the division defined for an all-zero profile and never enlarges
        // small pressures: a largest magnitude of 40 divides scale by 40, one of 0.5 leaves it
        // unchanged.
        double largest = 1.0;
        for (int i = 0; i < m; ++i) largest = std::max(largest, std::fabs(Pressures[i]));
        scale /= largest;
    }
    // The outline joins the tips; each segment is drawn from the previous
    // tip itself, since an ordinate moves the canvas's current point.
    double tipX = x, tipY = y;
    for (int i = 0; i < m; ++i) {
        const double p = Pressures[i];
        const double prevX = tipX, prevY = tipY;
        tipX = x - p * scale;
        tipY = y + Elevations[i];
        if (p != 0.0) c.Draw_Line(F(tipX), F(tipY), F(x), F(tipY), 1.0f);
        const std::string label = winport::Format("%.2f", p);
        // The label goes on the side of the axis away from the ordinate, so a negative value's
        // text is shifted left by its own width.
        const double w =
            p >= 0 ? 0.0 : c.GetTextWidth(label, kLabelHeight, kLabelWidthFactor, c.GetCurStyle().c_str());
        c.Draw_Text(F(x - w), F(tipY - 0.1), kLabelHeight, 0.0f, label);
        if (i > 0) c.Draw_Line(F(prevX), F(prevY), F(tipX), F(tipY), 1.0f);
    }
    if (std::fabs(tipX - x) > kTol) c.Draw_Line(F(tipX), F(tipY), F(x), F(tipY), 1.0f);
    if (normalise > 0) c.Draw_Line(F(x), F(y + Elevations[0]), F(x), F(y + Elevations[m - 1]), 1.0f);
    return 1;
}

int CBLOneResData::Draw_BoLangLi(CBase_SGT* canvas, float x, float y, float wallTop, float wallBottom, float level,
                                 float scale) const {
    if (!canvas) return 0;
    CBase_SGT& c = *canvas;
    // Every path from here has to reach the matching Pop_ENV.
    c.Push_ENV();
    // The wall in colour 0, the water line in the colour the canvas came with.
    const std::string colour = c.GetCurColorName();
    c.SetCurColor(0);
    c.Draw_Line(x, y + wallTop, x, y + wallBottom, 1.0f);
    c.SetCurColor(colour);
    c.Draw_Line(x - 1.5f, y + level, x, y + level, 1.0f);
    c.SetBiLiChi(0.1f);
    c.m_fTextH = 0.2f;
    c.Draw_BiaoGao(x - 1.2f, y + level, level);
    c.SetCurColor(3);
    // Passing 0 for normalise leaves scale untouched, which the dimension below relies on to meet
    // the second tip.
    Draw_BoLangLi(x, y, canvas, 0, scale);
    if (PointCount() >= 2) {
        const float sizes[6] = {0.9f, 0.3f, 0.3f, 0.01f, 0.2f, 3.0f};
        std::copy(std::begin(sizes), std::end(sizes), c.DimSize);
        const float xd = F(x - static_cast<double>(scale) * Pressures[1]);
        // Heights are dimensioned in millimetres.
        c.Draw_Dim_Points(xd, F(y + Elevations[0]), xd, F(y + Elevations[1]), 1, 1000.0f);
    }
    c.Pop_ENV();
    return 1;
}

}  // namespace gravitymodel
