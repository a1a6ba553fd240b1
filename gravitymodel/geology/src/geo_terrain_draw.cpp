/*
 * Draws the terrain line on a canvas, step by step, then its level tail and its name. Vertices
 * come from Get_Xi and Get_Yi, already in world x, and are scaled and shifted to canvas units;
 * text and tick sizes grow with the same scale. GroundStyle 1 selects the ground symbol instead of
 * a plain line.
 */
#include <cmath>

#include <calcframe/base_sgt.h>

#include "gravitymodel/geo_terrain.h"
#include "quaydraw/marks.h"

namespace gravitymodel {

namespace {
constexpr double kSlopeMin = 0.001;  // steps below this draw no slope label
}

void CMTGeoTerrain::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale, int flag, double extension) const {
    if (!canvas) return;
    auto dx = [&](double x) { return static_cast<float>(x0 + scale * x); };
    auto dy = [&](double y) { return static_cast<float>(y0 + scale * y); };
    const float tick = static_cast<float>(0.5 * scale);
    // The ends are passed in order of rising x, so a mirrored line is handed over the same way as
    // a forward one.
    auto groundLine = [&](float xa, float ya, float xb, float yb) {
        if (xa <= xb)
            canvas->Draw_TuMianXian(xa, ya, xb, yb, tick, 1);
        else
            canvas->Draw_TuMianXian(xb, yb, xa, ya, tick, 1);
    };
    for (int i = 0; i < SegCount; ++i) {
        const float xa = dx(Get_Xi(i)), ya = dy(Get_Yi(i));
        const float xb = dx(Get_Xi(i + 1)), yb = dy(Get_Yi(i + 1));
        if (GroundStyle == 1)
            groundLine(xa, ya, xb, yb);
        else
            canvas->Draw_Line(xa, ya, xb, yb, 1.0f);
        // Both parts must exceed kSlopeMin, which also keeps SlopeLabel from dividing by zero.
        if (SlopeLabels == 1 && std::fabs(Dx[i]) > kSlopeMin && std::fabs(Dy[i]) > kSlopeMin) {
            const bool leftFirst = xa <= xb;
            canvas->Draw_Text_Along_Line_Exact(leftFirst ? xa : xb, leftFirst ? ya : yb, leftFirst ? xb : xa,
                                               leftFirst ? yb : ya, 0.5f, 0, SlopeLabel(Dx[i], Dy[i]),
                                               static_cast<float>(0.4 * scale), static_cast<float>(0.05 * scale));
        }
    }
    const float xe = dx(Get_Xi(SegCount)), ye = dy(Get_Yi(SegCount));
    const float xt = xe + static_cast<float>((Forward ? 1 : -1) * scale * extension);
    // The ground style draws its tail regardless of flag.
    if (GroundStyle == 1) {
        groundLine(xe, ye, xt, ye);
    } else if (flag) {
        canvas->Draw_Line(xe, ye, xt, ye, 1.0f);
        if (!Forward && scale != 0) quaydraw::Draw_BiaoGao(canvas, (xe + xt) / 2, ye, ye / scale, scale);
    }
    if (!GeoName.empty())
        canvas->Draw_Text(Forward ? xt : xe, ye, static_cast<float>(scale), 0.0f, GeoName);
}

}  // namespace gravitymodel
