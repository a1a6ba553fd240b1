// Key points of the strip division and the trapezoidal loads of fills.

#include <algorithm>
#include <cmath>

#include <quaytables/mt_liner_inter.h>
#include <quaytables/polyline_query.h>

#include "gravitymodel/domain_weight.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/mt_load_kinds.h"
#include "gravitymodel/soil_domain.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

using Points = std::vector<CDPoint>;

Points AsPoints(const CDPtArray& a) { return Points(a.begin(), a.end()); }

// Region i's outline, closed back to its first node.
Points ClosedOutline(const CSoilLayerDomain& domain, int i) {
    std::vector<double> xs, ys;
    domain.GetLayerNode(i, xs, ys);
    Points p;
    for (std::size_t k = 0; k < xs.size(); ++k) p.emplace_back(xs[k], ys[k], 0);
    if (!p.empty()) p.push_back(p.front());
    return p;
}

// The vertical extent of the piece's points on the edge x = at; 0 with
// fewer than two such points or fewer than three points in all.
double HeightAt(const CDPtArray& piece, double at) {
    if (piece.GetSize() < 3) return 0.0;
    int n = 0;
    double lo = 0, hi = 0;
    for (const CDPoint& p : piece) {
        if (std::fabs(p.x - at) > kTol) continue;
        lo = n == 0 ? p.y : std::min(lo, p.y);
        hi = n == 0 ? p.y : std::max(hi, p.y);
        ++n;
    }
    return n < 2 ? 0.0 : hi - lo;
}

struct EdgeSums {
    double q1 = 0, q2 = 0;
    bool any = false;    // a piece with height was weighed
    double lastG = 0;    // its intensity
};

// Adds factor × each piece's weight over the width to the edge intensities,
// spread by the piece's heights at the two edges.
void AddPieces(const CDPtArray& strip, const CDPtArray& groundLine, const CSoilLayerDomain& domain, double factor,
               double x1, double x2, EdgeSums& sums) {
    std::vector<CDPtArray> pieces;
    GetDomains(strip, groundLine, domain, pieces, nullptr, nullptr);
    std::vector<double> weights;
    GetDomainW(strip, groundLine, domain, 0, nullptr, &weights, nullptr);
    for (std::size_t k = 0; k < pieces.size() && k < weights.size(); ++k) {
        const double h1 = HeightAt(pieces[k], x1), h2 = HeightAt(pieces[k], x2);
        const double hm = (h1 + h2) / 2;
        if (hm <= kTol) continue;
        const double g = factor * weights[k] / (x2 - x1);
        sums.q1 += g * h1 / hm;
        sums.q2 += g * h2 / hm;
        sums.any = true;
        sums.lastG = g;
    }
}

// The share of a layer's weight standing at time t: 0 before its start,
// ramping to 1 at its end, 1 after it.
double TimeFactor(double ts, double te, double t) {
    if (std::fabs(ts - te) < kTol) return t < ts ? 0.0 : 1.0;
    const float xs[2] = {static_cast<float>(ts), static_cast<float>(te)};
    const float ys[2] = {0.0f, 1.0f};
    return std::clamp(static_cast<double>(quaytables::MT_liner_inter(xs, ys, 2, static_cast<float>(t), 0)), 0.0, 1.0);
}

}  // namespace

void Get_KeyPt_DivideBar(const CSoilLayerDomain& domain, const CDPtArray& outline,
                         const std::vector<CMTDiCengXian>& layerLines, const CMTGeoTerrain& ground,
                         CDPtArray& keyPoints) {
    CDPtArray groundPts;
    ground.TransToPLine(groundPts);
    const Points groundLine = AsPoints(groundPts), shape = AsPoints(outline);
    std::vector<Points> lines, regions;
    for (const CMTDiCengXian& line : layerLines) lines.push_back(AsPoints(line.Points));
    for (int i = 0; i < static_cast<int>(domain.Layers.size()); ++i) regions.push_back(ClosedOutline(domain, i));

    Points keys = shape;
    for (const Points& line : lines) GetInterPoint_Polyline_Polyline(shape, line, keys, 1, kTol);
    if (!lines.empty()) keys.insert(keys.end(), lines.front().begin(), lines.front().end());
    for (const Points& region : regions) {
        keys.insert(keys.end(), region.begin(), region.end() - (region.empty() ? 0 : 1));
        GetInterPoint_Polyline_Polyline(groundLine, region, keys, 0, kTol);
    }
    if (!lines.empty()) GetInterPoint_Polyline_Polyline(groundLine, lines.front(), keys, 1, kTol);
    for (const Points& line : lines)
        for (const Points& region : regions) GetInterPoint_Polyline_Polyline(line, region, keys, 0, kTol);
    keyPoints.RemoveAll();
    for (const CDPoint& p : keys) keyPoints.Add(p);
}

void GetTiXingLoad(const std::vector<CDPtArray>& strips, const CSoilLayerDomain& fills, const CMTGeoTerrain& ground,
                   std::vector<CMTChenJiangLoad>& loads, const CMTDiZhi* geology, const int* layerIndex,
                   const double* time) {
    loads.clear();
    CSoilLayerDomain fill = fills;
    const bool oneLayer = layerIndex && *layerIndex >= 0 && *layerIndex < static_cast<int>(fills.Layers.size());
    double ts = 0, te = 0;
    if (oneLayer) {
        const CDomainTuCeng& layer = fills.Layers[static_cast<std::size_t>(*layerIndex)];
        fill.Layers = {layer};
        ts = layer.LoadStartDay;
        te = layer.LoadEndDay;
    }
    CDPtArray groundLine;
    ground.TransToPLine(groundLine);
    CSoilLayerDomain natural;
    if (geology) geology->TransToSoilLayerDomain(natural);
    const double factor = time ? TimeFactor(ts, te, *time) : 1.0;

    for (const CDPtArray& strip : strips) {
        if (strip.GetSize() < 4) continue;
        const double x1 = strip[0].x, x2 = strip[1].x;
        // A strip without width carries nothing (and divides by nothing).
        const bool hasWidth = std::fabs(x2 - x1) >= kTol;
        EdgeSums sums;
        if (hasWidth) AddPieces(strip, groundLine, fill, factor, x1, x2, sums);
        if (oneLayer && (!sums.any || sums.lastG < kTol)) continue;
        if (hasWidth && geology) {
            EdgeSums beneath;
            AddPieces(strip, groundLine, natural, 1.0, x1, x2, beneath);
            sums.q1 -= beneath.q1;
            sums.q2 -= beneath.q2;
        }
        CMTChenJiangLoad load;
        load.x = strip[3].x;
        load.y = (strip[3].y + strip[2].y) / 2;
        load.Width = strip[2].x - strip[3].x;
        load.q1 = sums.q1 > 0 ? sums.q1 : 0.0;
        load.q2 = sums.q2 > 0 ? sums.q2 : 0.0;
        if (oneLayer) {
            load.StartDay = ts;
            load.EndDay = te;
        }
        if (std::fabs(load.q1) < kTol || std::fabs(load.q2) < kTol)
            load.Kind = 1;
        else
            load.Kind = std::fabs(load.q1 - load.q2) < kTol ? 0 : 2;
        loads.push_back(load);
    }
}

}  // namespace gravitymodel
