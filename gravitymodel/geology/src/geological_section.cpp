/*
 * Answers questions about a soil section and builds an excavation slope through it. Lines[0] is
 * the ground surface and Lines[k] the bottom of layer k, so Lines[k - 1] is that layer's top. The
 * lines share their point index: point i on each belongs to the same borehole, and a step found on
 * the surface is used on the others too. GenFangPoXian finds the layer of the start point through
 * a generated borehole, then lets GetInsection climb one layer at a time up to the surface.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/messages.h>
#include <calcframe/numerics/interpolation.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
constexpr double kAboveTop = 1e-6;  // GetLayerNum (x, y) tolerance above the tops

// Line through (xa, ya), (xb, yb) at x.
double Interpolate(double xa, double ya, double xb, double yb, double x) {
    // Two boreholes at the same position would divide by zero, so the first elevation is used.
    if (xb == xa) return ya;
    return ya + (x - xa) * (yb - ya) / (xb - xa);
}
}  // namespace

void CMTDiCengXian::Draw(CBase_SGT* canvas) const {
    if (!canvas) return;
    for (int i = 0; i + 1 < Points.GetSize(); ++i)
        canvas->Draw_Line(static_cast<float>(Points[i].x), static_cast<float>(Points[i].y),
                          static_cast<float>(Points[i + 1].x), static_cast<float>(Points[i + 1].y));
}

void CMTDiZhiPouMian::Draw(CBase_SGT* canvas) const {
    for (const CMTDiCengXian& line : Lines) line.Draw(canvas);
}

// Fills hole with the layers the section has at x and returns 1 if x lies within the boreholes, 0
// if not. Outside them the hole is still filled, with the values at the nearer end.
int CMTDiZhiPouMian::GenAnyZKData(double x, CMTBZZK& hole) const {
    hole.HoleName.clear();
    hole.Position = x;
    hole.LayerCount = std::clamp(static_cast<int>(Lines.size()) - 1, 0, CMTBZZK::kMaxLayers);
    if (Lines.empty() || Lines[0].Points.IsEmpty()) return 0;
    const CDPtArray& top = Lines[0].Points;
    const double first = top[0].x, last = top[top.GetUpperBound()].x;
    const int inside = x >= first && x <= last ? 1 : 0;
    const double xc = std::clamp(x, std::min(first, last), std::max(first, last));
    // Each layer takes its soil from the line it ends on and its bottom
    // from `bottomAt`.
    auto fill = [&](auto topAt, auto bottomAt) {
        hole.TopElev = topAt(top);
        for (int k = 0; k < hole.LayerCount; ++k) {
            const CMTDiCengXian& line = Lines[static_cast<std::size_t>(k + 1)];
            CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(k)];
            // The soil copy also overwrites BottomElev with that of the borehole Layer points to,
            // so the elevation at x has to be set after it.
            if (line.Layer) layer = *line.Layer;
            if (!line.Points.IsEmpty()) layer.BottomElev = bottomAt(line.Points);
        }
    };
    // One borehole leaves nothing to interpolate; its elevations hold for any x.
    if (top.GetSize() == 1) {
        auto single = [](const CDPtArray& p) { return p[0].y; };
        fill(single, single);
        return inside;
    }
    int seg = -1;
    for (int i = 0; i + 1 < top.GetSize() && seg < 0; ++i)
        if (xc >= top[i].x - kTol && xc <= top[i + 1].x + kTol) seg = i;
    // Happens when no step spans xc, as when positions run from right to left; the elevations in
    // hole then stay as the caller passed them.
    if (seg < 0) return inside;
    auto onSegment = [seg, xc](const CDPtArray& p) {
        // A line with fewer points than the surface needs here continues level from its last
        // point.
        if (p.GetSize() < seg + 2) return p[p.GetUpperBound()].y;
        return static_cast<double>(LinearInsert(static_cast<float>(p[seg].x), static_cast<float>(p[seg].y),
                                                static_cast<float>(p[seg + 1].x), static_cast<float>(p[seg + 1].y),
                                                static_cast<float>(xc), 1));
    };
    fill(onSegment, onSegment);
    return inside;
}

// Lists the layers at elevation y, numbered from 1 and from the top down. With a given hole x is
// not used. A y less than kTol below the bottom of layer 2 can match both 2 and 3, hence a list.
int CMTDiZhiPouMian::GetLayerNum(double x, double y, std::vector<int>& numbers, const CMTBZZK* hole) const {
    numbers.clear();
    // The given borehole is read where it is: the bearing-capacity strips
    // ask for every strip, and a copy (or a default borehole to fill) per
    // call was most of their time.
    std::optional<CMTBZZK> generated;
    if (!hole) {
        generated.emplace();
        GenAnyZKData(x, *generated);
    }
    const CMTBZZK& h = hole ? *hole : *generated;
    for (int k = 0; k < h.UsedLayers(); ++k) {
        const double bottom = h.Layers[static_cast<std::size_t>(k)].BottomElev;
        const double above = h.LayerTop(k);
        // Without this skip, the edge test below would also report a collapsed layer for a point
        // on its bottom.
        if (k > 0 && std::fabs(bottom - above) < kTol) continue;  // a layer of no thickness
        // The first layer holds its top, a lower one its bottom.
        const bool onEdge = k == 0 ? std::fabs(y - above) < kTol : std::fabs(y - bottom) < kTol;
        if (onEdge || (y > bottom && y < above)) numbers.push_back(k + 1);
    }
    return numbers.empty() ? 0 : 1;
}

// Returns the layer number, 0 if no layer matches, or -1 after a message if y is rejected as too
// high or too low. The test on x is strict, so an x exactly at a borehole gives 0.
int CMTDiZhiPouMian::GetLayerNum(double x, double y) const {
    int result = 0;
    if (Lines.size() < 2) return result;
    const CDPtArray& top = Lines[0].Points;
    const CDPtArray& lowest = Lines.back().Points;
    for (int i = 0; i + 1 < top.GetSize(); ++i) {
        if (!(top[i].x < x && x < top[i + 1].x)) continue;
        // Goes from the lowest layer up and lets later matches overwrite, so the uppermost match
        // is returned.
        for (int k = static_cast<int>(Lines.size()) - 1; k >= 1; --k) {
            if (y > top[i].y + kAboveTop || (i < lowest.GetSize() && y < lowest[i].y)) {
                tell_error(100, "取值不合法，求放坡线失败！");
                return -1;
            }
            const CDPtArray& pk = Lines[static_cast<std::size_t>(k)].Points;
            const CDPtArray& pa = Lines[static_cast<std::size_t>(k - 1)].Points;
            if (pk.GetSize() < i + 2 || pa.GetSize() < i + 2) continue;
            const double yk = Interpolate(pk[i].x, pk[i].y, pk[i + 1].x, pk[i + 1].y, x);
            const double ya = Interpolate(pa[i].x, pa[i].y, pa[i + 1].x, pa[i + 1].y, x);
            if (y - yk > 0 && y < ya) result = k;
        }
    }
    return result;
}

// Moves (x, y) from inside or below layer k up to that layer's top, at the layer's slope ratio. k
// must be at least 1, as line k - 1 is read. If nothing is crossed the point stays where it is.
void CMTDiZhiPouMian::GetInsection(int k, float& x, float& y) const {
    if (Lines.empty() || Lines[0].Points.IsEmpty()) {
        tell_error1(100, "坡线与地层层底线没有交点！生成开挖线失败！");
        return;
    }
    const CMTDiCengXian& line = Lines[static_cast<std::size_t>(k)];
    // Run per unit of rise; a line without soil data climbs at 1:1.
    const float m = line.Layer ? static_cast<float>(line.Layer->SlopeRatio) : 1.0f;
    float yTop = static_cast<float>(Lines[0].Points[0].y);
    for (const CDPoint& p : Lines[0].Points) yTop = std::max(yTop, static_cast<float>(p.y));
    // The ray ends at the highest surface elevation, enough to reach any line not above it. From y
    // = -10 to yTop = -5 with m = 1.5 it runs 7.5 sideways.
    const float x2 = x + m * (yTop - y), y2 = yTop;
    const CDPtArray& upper = Lines[static_cast<std::size_t>(k - 1)].Points;
    for (int i = 0; i + 1 < upper.GetSize(); ++i) {
        float xo = 0, yo = 0;
        if (JH_GetInterPoint_LineSection(x, y, x2, y2, static_cast<float>(upper[i].x), static_cast<float>(upper[i].y),
                                         static_cast<float>(upper[i + 1].x), static_cast<float>(upper[i + 1].y), xo,
                                         yo, kTol)) {
            x = xo;
            y = yo;
            return;
        }
    }
    if (upper.IsEmpty()) return;
    // Beyond the boreholes the layer's top continues level.
    const float lx = static_cast<float>(upper[upper.GetUpperBound()].x);
    const float ly = static_cast<float>(upper[upper.GetUpperBound()].y);
    float xo = 0, yo = 0;
    if (_JH_GetInterPoint_Line_Line(x, y, x2, y2, lx, ly, lx + 1.0f, ly, xo, yo, kTol)) {
        x = xo;
        y = yo;
    }
}

// Replaces the steps of line with a slope from its start point to the surface, one step per layer
// crossed. A start in layer 3 gives steps for k = 3, 2 and 1. A start in no layer leaves the line
// without steps.
void CMTDiZhiPouMian::GenFangPoXian(CMTGeoTerrain& line) const {
    std::vector<int> numbers;
    if (!GetLayerNum(line.X0, line.Y0, numbers, nullptr)) {
        line.SegCount = 0;
        return;
    }
    // If several layers match, the uppermost is taken. The cap keeps k a valid index into Lines.
    const int n = std::min(numbers.front(), static_cast<int>(Lines.size()) - 1);
    float x = static_cast<float>(line.X0), y = static_cast<float>(line.Y0);
    line.SegCount = 0;
    for (int k = n; k >= 1; --k) {
        const float xs = x, ys = y;
        GetInsection(k, x, y);
        // Each step is the distance GetInsection moved the point, so the end of one is the start
        // of the next.
        if (!line.AddSection(x - xs, y - ys)) {
            ReportSegmentsDropped(n);
            break;
        }
    }
}

}  // namespace gravitymodel
