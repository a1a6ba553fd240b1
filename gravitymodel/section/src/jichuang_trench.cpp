// The rubble bed against its trench: bottom line, calculation part, weights
// and the section drawing.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <quaytables/polyline_cut.h>

#include "gravitymodel/jichuang.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr double kLevel = 0.001;

}  // namespace

int CGRQWJiChuang::GetBotLine(const CMTGeoTerrain& front, const CMTGeoTerrain& back, double& xMin, double& xMax,
                              double& yBottom) const {
    CDPtArray outline;
    if (GetGouJianJiaoDian(front, back, outline) == 0) return 0;
    yBottom = GetGCBottom();
    // The span starts from the first outline vertex, which is the structure's back corner at the
    // top of the bed. If no vertex lies within kLevel of the bottom, both limits stay at that x.
    xMin = xMax = outline[0].x;
    for (int i = 0; i < outline.GetSize(); ++i) {
        if (std::fabs(outline[i].y - yBottom) > kLevel) continue;
        xMin = std::min(xMin, outline[i].x);
        xMax = std::max(xMax, outline[i].x);
    }
    return 1;
}

// Keeps the stretch of the outline between the front excavation line's start and the structure's
// back edge. part is cleared first, so a failed cut leaves it empty and returns 0.
int CGRQWJiChuang::GetCalcJiaoDian(const CMTGeoTerrain& front, const CMTGeoTerrain& back, CDPtArray& part) const {
    part.RemoveAll();
    CDPtArray outline;
    GetGouJianJiaoDian(front, back, outline);
    std::vector<CDPoint> poly(outline.begin(), outline.end());
    if (poly.size() <= 2) return 0;
    // The side of smaller x of each vertical cut comes first.
    std::vector<CDPoint> left, right;
    const double xb = StructLeftX + StructWidth;
    const int first = DivideTwo(poly, CDPoint(xb, 0, 0), CDPoint(xb, -20, 0), left, right);
    // The accepted codes differ because different sides are kept: this cut goes on with the part
    // of smaller x, the next one with the part of larger x.
    if (first != 0 && first != 2) return 0;
    std::vector<CDPoint> seaward, kept;
    const int second = DivideTwo(left, CDPoint(front.X0, 0, 0), CDPoint(front.X0, -20, 0), seaward, kept);
    if (second != 1 && second != 2) return 0;
    for (const CDPoint& p : kept) part.Add(p);
    return part.GetSize();
}

// If there is no outline, out keeps what the caller had in it, and the message is the sole sign of
// failure.
void CGRQWJiChuang::GetGouJianW(int saturated, const CMTGeoTerrain& front, const CMTGeoTerrain& back,
                                CMTGouJianGravity& out) const {
    CDPtArray outline;
    if (GetGouJianJiaoDian(front, back, outline) == 0) {
        tell_error(20, "基床数据异常，此基床不存在角点");
        return;
    }
    GetWByPts(outline, saturated, out);
}

void CGRQWJiChuang::GetCalcW(int saturated, const CMTGeoTerrain& front, const CMTGeoTerrain& back,
                             CMTGouJianGravity& out) const {
    CDPtArray part;
    // Fewer than three points enclose no area. out is then left unchanged without a message, so
    // the caller should set it beforehand.
    if (GetCalcJiaoDian(front, back, part) > 2) GetWByPts(part, saturated, out);
}

int CGRQWJiChuang::Draw_DMT(CBase_SGT* canvas, const CMTGeoTerrain& front, const CMTGeoTerrain& back, double x0,
                            double y0, double scale) const {
    if (!canvas) return 1;
    auto line = [&](double ax, double ay, double bx, double by) {
        canvas->Draw_Line(static_cast<float>(x0 + scale * ax), static_cast<float>(y0 + scale * ay),
                          static_cast<float>(x0 + scale * bx), static_cast<float>(y0 + scale * by), 1.0f);
    };
    auto label = [&](double ax, double ay, double bx, double by, double ratio) {
        canvas->Draw_Text_Along_Line_Exact(static_cast<float>(x0 + scale * ax), static_cast<float>(y0 + scale * ay),
                                           static_cast<float>(x0 + scale * bx), static_cast<float>(y0 + scale * by),
                                           0.5f, 0, SlopeText(ratio), static_cast<float>(0.4 * scale),
                                           static_cast<float>(0.05 * scale));
    };
    const double L = StructLeftX, B = StructWidth, top = Top;
    const double t1 = Thickness[0], t2 = TwoLayers ? Thickness[1] : 0.0;
    // 1. The top line, ending at the toes that reach it.
    auto topEnd = [&](const CDPoint& toe, double structure, double shoulder) {
        if (std::fabs(toe.y - top) <= kLevel) return toe.x;
        return toe.y > top - kLevel ? structure : shoulder;
    };
    line(topEnd(FrontToe, L, L - SeaShoulder), top, topEnd(BackToe, L + B, L + B + LandShoulder), top);
    // 2. The bottom line.
    line(GetLXD(), GetGCBottom(), GetRXD(), GetGCBottom());
    // 3.-6. Slopes on each side: layer 1 from the shoulder, cut by the toe.
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? -1.0 : 1.0;
        const CDPoint& toe = side == 0 ? FrontToe : BackToe;
        const double edge = side == 0 ? L - SeaShoulder : L + B + LandShoulder;
        const double face = side == 0 ? L : L + B;
        const auto& ratios = side == 0 ? SeaSlope : LandSlope;
        const double x1 = edge + dir * ratios[0] * t1, y1 = top - t1;
        bool cut = false;
        // The toe's level decides where the slope stops. With top = -8, t1 = 2 and t2 = 1, a toe
        // at -9 ends layer 1 there and sets cut, while a toe at -10.5 lets layer 1 run down to -10
        // and ends layer 2 instead.
        if (toe.y > top - kLevel) {
            line(face, top, toe.x, toe.y);
            cut = true;
        } else if (toe.y > top - t1 - kLevel) {
            line(edge, top, toe.x, toe.y);
            cut = true;
        } else {
            line(edge, top, x1, y1);
        }
        // Multiplying by dir makes outward positive on both sides, so one test serves front and
        // back. A slope gets its label when the toe lies beyond the shoulder.
        if (dir * (toe.x - edge) > kTol) {
            label(edge, top, x1, y1, ratios[0]);
            // Comparing the texts rather than the numbers means that ratios which print alike,
            // such as 1.5 and 1.50001, are labelled once.
            if (TwoLayers && dir * (toe.x - x1) > 0 && SlopeText(ratios[1]) != SlopeText(ratios[0]))
                label(toe.x, toe.y, x1, y1, ratios[1]);
        }
        // When the toe has already ended the slope in layer 1, nothing of layer 2 is left to draw
        // on this side.
        if (TwoLayers && !cut) {
            const double x2 = x1 + dir * ratios[1] * t2, y2 = y1 - t2;
            if (toe.y > top - t1 - t2 - kLevel)
                line(x1, y1, toe.x, toe.y);
            else
                line(x1, y1, x2, y2);
        }
    }
    // 7. The material names.
    const double h = 0.5 * scale;
    auto name = [&](const std::string& text, double y) {
        // h is already in canvas units, so half of it comes off after scaling to centre the text
        // on the layer's middle.
        canvas->Draw_Text(static_cast<float>(x0 + scale * (L + B / 2)), static_cast<float>(y0 + scale * y - h / 2),
                          static_cast<float>(h), 0.0f, text);
    };
    name(Material[0].Name, top - t1 / 2);
    if (TwoLayers) name(Material[1].Name, top - t1 - t2 / 2);
    // 8. The layer boundary from slope to slope, or to the excavation lines.
    if (TwoLayers) {
        const double y = top - t1;
        double xa = L - SeaShoulder - SeaSlope[0] * t1, xb = L + B + LandShoulder + LandSlope[0] * t1;
        // If the boundary lies below the toe, the slope has ended higher up and the bed is bounded
        // by the excavation line there, so the end point is taken from that line.
        if (y < FrontToe.y) xa = front.Get_YsX(y, 0);
        if (y < BackToe.y) xb = back.Get_YsX(y, 1);
        line(xa, y, xb, y);
    }
    return 1;
}

void CGRQWJiChuang::Draw_Calc(CBase_SGT* canvas, const CMTGeoTerrain& front, const CMTGeoTerrain& back, double x0,
                              double y0, double scale) const {
    CDPtArray part;
    if (!canvas || GetCalcJiaoDian(front, back, part) < 2) return;
    for (int i = 0; i < part.GetSize(); ++i) {
        const CDPoint& a = part[i];
        // The modulo joins the last point to the first and closes the shape.
        const CDPoint& b = part[(i + 1) % part.GetSize()];
        canvas->Draw_Line(static_cast<float>(x0 + scale * a.x), static_cast<float>(y0 + scale * a.y),
                          static_cast<float>(x0 + scale * b.x), static_cast<float>(y0 + scale * b.y), 1.0f);
    }
}

}  // namespace gravitymodel
