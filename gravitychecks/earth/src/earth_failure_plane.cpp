// Failure-plane angles: level ground, under earthquake, averaged over a
// depth range, and searched through a point of a section's soil regions.

#include <cmath>

#include <calcframe/geo_crossing.h>
#include <gravitymodel/soil_domain.h>
#include <spacekernel/dpt_array.h>

#include "gravitychecks/earth_angles.h"
#include "gravitychecks/earth_layers.h"

using earth::Guard;
using earth::kDegToRad;

// Solves for the tangent of the angle from the vertical, with the ground taken as level whatever
// slope is passed. For φ = 30° alone, t is 0.577 and the root 1.155, so x is atan 0.577 = 30°,
// which is 45° - φ/2.
double CTuYaLiTuCeng::Get_PoLieJiao(double depth, double alpha, int upper, double, int) const {
    const double a = alpha * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = std::tan(f + d + a);
    // Without friction the guard makes p 0.001, which holds 1 / p at 1000 instead of dividing by
    // zero.
    const double p = Guard(std::tan(f));
    double x = std::atan(std::sqrt((t - std::tan(a)) * (t + 1.0 / p)) - t);
    if (x < 0.0) x += earth::kTwoPiFloat;
    return x;
}

// Finds the plane's angle from the horizontal first and turns it to the vertical at the end. For φ
// = 30° alone, root is 1 and v 0.577, so x is 60° and the result 30°, matching Get_PoLieJiao. A
// result below zero is returned as 0.
double CTuYaLiTuCeng::Get_PoLieJiao_DiZhen(double depth, double alpha, int upper, double beta, int) const {
    const double a = alpha * kDegToRad;
    const double b = beta * kDegToRad;
    const double f = Get_Fai(depth, upper) * kDegToRad;
    const double d = Get_Delta(depth, upper) * kDegToRad;
    const double t = Get_DiZhenJiao(depth, upper) * kDegToRad;
    const double w = f + d + a - b;
    const double root = std::sqrt(std::cos(a + d + t) * std::sin(f + d) / Guard(std::sin(f - b - t) * std::cos(a + b)));
    const double v = Guard(root / Guard(std::cos(w)) - std::tan(w));
    double x = b + std::atan(1.0 / v);
    if (x < 0.0) x += earth::kTwoPiFloat;
    const double angle = earth::kHalfPiFloat - x;
    return angle < 0.0 ? 0.0 : angle;
}

// Returns the length-weighted mean, so z2 must lie below z1. With layers of 2 m and 3 m, the range
// 1 to 4 splits into 1 m and 2 m, giving (1·v1 + 2·v2) / 3 when no water table cuts it.
template <class ValueAt>
double CTuYaLiTuCeng::MeanOver(double z1, double z2, ValueAt valueAt) const {
    if (z2 <= 0.00001) return 0.0;
    double sum = 0.0;
    auto addPiece = [&](double from, double to) {
        // Soil values switch at the water table, so a piece across it needs a mid-depth value for
        // each side.
        if (from < waterDepth && waterDepth < to) {
            sum += (waterDepth - from) * valueAt((from + waterDepth) / 2.0);
            sum += (to - waterDepth) * valueAt((waterDepth + to) / 2.0);
        } else {
            sum += (to - from) * valueAt((from + to) / 2.0);
        }
    };
    double start = z1;
    double bottom = 0.0;
    bool reachedEnd = false;
    for (const CStdTuCeng& layer : layers) {
        bottom += layer.thickness;
        if (bottom < start) continue;
        if (bottom > z2) {
            bottom = z2;
            reachedEnd = true;
        }
        addPiece(start, bottom);
        start = bottom;
        if (reachedEnd) break;
    }
    // Where the stack ends above z2, the remainder is one more piece; the depth lookups give it
    // the last layer's values.
    if (!reachedEnd && start < z2) addPiece(start, z2);
    return sum / (z2 - z1);
}

double CTuYaLiTuCeng::Get_PoLieJiao_PinJun(double z1, double z2, double alpha, int seismic, double, int) const {
    return MeanOver(z1, z2, [&](double mid) {
        return seismic ? Get_PoLieJiao_DiZhen(mid, alpha, 1, 0.0, 0) : Get_PoLieJiao(mid, alpha, 1, 0.0, 0);
    });
}

double CTuYaLiTuCeng::Get_Fai_PinJun(double z1, double z2) const {
    return MeanOver(z1, z2, [&](double mid) { return Get_Fai(mid, 1); });
}

namespace {

// The points where the trial segment crosses the regions' edges at or above
// y0, sorted by y, starting with the point itself.
CDPtArray CrossingsAbove(const gravitymodel::CSoilLayerDomain& domain, double x0, double y0, double t) {
    CDPtArray points;
    points.InsertPoint(x0, y0, 0.0);
    // The segment begins 5 m behind the point, so an edge running through the point itself is
    // still crossed; crossings below y0 are then dropped. Since t is measured from the vertical,
    // the sine goes with x.
    const double ax = x0 - 5.0 * std::sin(t), ay = y0 - 5.0 * std::cos(t);
    const double bx = x0 + 1000.0 * std::sin(t), by = y0 + 1000.0 * std::cos(t);
    for (const gravitymodel::CDomainTuCeng& region : domain.Layers) {
        const std::size_t n = region.NodeNos.size();
        for (std::size_t i = 0; i < n; ++i) {
            const gravitymodel::CDMDiCeng_Node* p = domain.GetNodePtr(region.NodeNos[i]);
            const gravitymodel::CDMDiCeng_Node* q = domain.GetNodePtr(region.NodeNos[(i + 1) % n]);
            if (!p || !q) continue;
            double x = 0.0, y = 0.0;
            if (_JH_GetInterPoint_LineSection(p->X, p->Y, q->X, q->Y, ax, ay, bx, by, x, y, 0.00001) && y >= y0)
                points.InsertPoint(x, y, 0.0);
        }
    }
    return points;
}

}  // namespace

// Looks for a trial angle t that agrees with the mean failure angle of the soil it cuts. Steps of
// 1° find the neighbourhood, then steps of 0.01° refine it. If the mean stayed at 28.605°, t = 28°
// would match coarsely, the search would restart from 27°, and t = 28.60° would be accepted. The
// member layers are replaced on the way, even when the result is 0.
double CTuYaLiTuCeng::FromDomainDiCeng(gravitymodel::CSoilLayerDomain& domain, double x0, double y0, double alpha,
                                       int seismic) {
    double step = earth::kExactDegToRad;
    double t = 0.0;
    bool fine = false;
    do {
        t += step;
        const CDPtArray points = CrossingsAbove(domain, x0, y0, t);
        const int n = points.GetSize() - 1;
        // In a do-while loop continue still tests the condition, so angles that cut nothing also
        // count towards the limit.
        if (n < 1) continue;
        std::vector<CStdTuCeng> rebuilt(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The points rise with y while layers go top first, so the order is reversed: with n =
            // 2, layer 0 spans points 1 to 2 and layer 1 spans points 0 to 1.
            const CDPoint& lower = points[n - i - 1];
            const CDPoint& upper = points[n - i];
            CStdTuCeng& layer = rebuilt[static_cast<std::size_t>(i)];
            const int id = domain.GetLayerNum((lower.x + upper.x) / 2.0, (lower.y + upper.y) / 2.0, 0);
            // A piece whose midpoint lies in no region keeps the default layer's soil values and
            // gets only its thickness and bottom level.
            if (id >= 0) {
                gravitymodel::CDomainTuCeng& region = domain.Layers[static_cast<std::size_t>(id)];
                layer.Name = region.Name;
                layer.GamaAbove = region.GamaAbove;
                layer.GamaBelow = region.GamaBelow;
                layer.GamaSat = region.GamaSat;
                layer.CAbove = region.CAbove;
                layer.FaiAbove = region.FaiAbove;
                layer.CBelow = region.CBelow;
                layer.FaiBelow = region.FaiBelow;
                region.DeltaAbove = region.DeltaRatio * region.FaiAbove;
                region.DeltaBelow = region.DeltaRatio * region.FaiBelow;
                layer.DeltaAbove = region.DeltaAbove;
                layer.DeltaBelow = region.DeltaBelow;
            }
            layer.thickness = upper.y - lower.y;
            layer.BottomElev = lower.y;
        }
        layers = std::move(rebuilt);
        const double m = Get_PoLieJiao_PinJun(0.0, GetHAll(), alpha, seismic, 0.0, 0);
        if (!fine && std::fabs(m - t) < step) {
            // Going back one whole coarse step lets the fine pass cover the interval before the
            // first match as well.
            t -= step;
            step = 0.00017453292519943296;
            fine = true;
        } else if (std::fabs(m - t) < step) {
            return m * earth::kRadToDeg;
        }
    } while (t < 1.0471975511965976);
    return 0.0;
}
