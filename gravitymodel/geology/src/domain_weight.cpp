/*
 * Weighs the soil of a layer domain inside a region, with a dividing line choosing the unit
 * weight: side 0 above it, side 1 below. The general route has GetDomains clip each layer to the
 * region and then to the two half-planes, after which the pieces are measured and summed. The
 * overload for a four-cornered region skips the polygon sets and clips rings in buffers kept per
 * thread, taking the lower side as the whole less the upper. Both routes leave out layers whose
 * bounding boxes lie clear of the region. GetVBySameMat needs no layers and only splits a polygon
 * at a level.
 */
#include "gravitymodel/domain_weight.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <calcframe/geo_measure.h>
#include <calcframe/numerics/interpolation.h>
#include <spacekernel/polygon_set.h>

#include "gravitymodel/polygon_parts.h"
#include "gravitymodel/soil_domain.h"
#include "slice_clip.h"

namespace gravitymodel {

namespace {
constexpr double kHalfPlaneReach = 1000.0;  // half-planes reach this far beyond the line
constexpr double kLevelTol = 0.0001;

void SplitXY(const CDPtArray& pts, std::vector<double>& xs, std::vector<double>& ys) {
    for (const CDPoint& p : pts) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
}

// The half-plane above (up = true) or below the line.
CDPtArray HalfPlane(const CDPtArray& line, bool up) {
    // The outline runs along the line, continued level by 1000 at both ends, and closes 1000 above
    // or below. The line (0, 0)–(10, 2) with up set gives (−1000, 0), (0, 0), (10, 2), (1010, 2),
    // (1010, 1002), (−1000, 1000). The line must hold at least one point.
    const CDPoint first = line[0], last = line[line.GetUpperBound()];
    // A single point or a level pair adds no shape of its own, so the outer corners alone form the
    // outline.
    const bool level = line.GetSize() == 1 || (line.GetSize() == 2 && std::fabs(first.y - last.y) < kLevelTol);
    const double reach = up ? kHalfPlaneReach : -kHalfPlaneReach;
    CDPtArray h;
    h.Add(CDPoint(first.x - kHalfPlaneReach, first.y, 0));
    if (!level) h.Append(line);
    h.Add(CDPoint(last.x + kHalfPlaneReach, last.y, 0));
    h.Add(CDPoint(last.x + kHalfPlaneReach, last.y + reach, 0));
    h.Add(CDPoint(first.x - kHalfPlaneReach, first.y + reach, 0));
    return h;
}

void AppendPieces(const CYqPolygonSet& set, int layer, int side, std::vector<CDPtArray>& parts,
                  std::vector<int>* layerOf, std::vector<int>* sideOf) {
    for (int i = 0; i < set.Get_PolygonCount(); ++i) {
        const int n = set.Get_Polygoni_Vertex_Count(i);
        if (n < 1) continue;
        CDPtArray piece;
        for (int j = 0; j < n; ++j) {
            double x = 0, y = 0;
            set.Get_Polygoni_Vertexj_XY(i, j, x, y);
            piece.Add(CDPoint(x, y, 0));
        }
        // The three lists grow together, so entry k of each speaks of the same piece, provided
        // they start out equally long.
        parts.push_back(piece);
        if (layerOf) layerOf->push_back(layer);
        if (sideOf) sideOf->push_back(side);
    }
}

double UnitWeight(const CDomainTuCeng& layer, int side, int saturated) {
    // The saturated flag matters only below the line.
    if (side == 0) return layer.GamaAbove;
    return saturated ? layer.GamaSat : layer.GamaBelow;
}

struct Measure {
    double area = 0, cx = 0, cy = 0;
};

Measure MeasurePiece(const CDPtArray& piece) {
    std::vector<double> xs, ys;
    SplitXY(piece, xs, ys);
    Measure m;
    if (xs.empty()) return m;
    const int n = static_cast<int>(xs.size());
    // The absolute value drops the ring's direction, so pieces running either way count as
    // positive area.
    m.area = std::fabs(area_poli(n, xs.data(), ys.data()));
    centroid_poli(n, xs.data(), ys.data(), m.cx, m.cy);
    return m;
}

// Bounding boxes: layers well clear of a region are left out before any
// clipping (the clipper would only return nothing for them).
struct LayerBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

LayerBox LayerBoxOf(const CDPtArray& pts) {
    // Needs at least one point, since the box starts from the first.
    LayerBox b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const CDPoint& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

LayerBox LayerBoxOf(const std::vector<double>& xs, const std::vector<double>& ys) {
    LayerBox b{xs[0], ys[0], xs[0], ys[0]};
    for (std::size_t k = 0; k < xs.size(); ++k) {
        b.x0 = std::min(b.x0, xs[k]);
        b.y0 = std::min(b.y0, ys[k]);
        b.x1 = std::max(b.x1, xs[k]);
        b.y1 = std::max(b.y1, ys[k]);
    }
    return b;
}

// Far more than the clipper's grid apart: their intersection is empty (a
// coordinate the clipper refuses gives nothing either way).
bool LayerBoxesApart(const LayerBox& a, const LayerBox& b) {
    // Boxes that touch or lie within 0.001 of each other still go to the clipper.
    constexpr double kClearance = 1e-3;
    return a.x1 + kClearance < b.x0 || b.x1 + kClearance < a.x0 || a.y1 + kClearance < b.y0 ||
           b.y1 + kClearance < a.y0;
}

}  // namespace

// Appends to `parts` without clearing it, layer by layer, and within a layer the pieces above the
// line before those below. With an empty line nothing is split and each piece counts as side 0. A
// layer can yield several pieces or none.
void GetDomains(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                std::vector<CDPtArray>& parts, std::vector<int>* layerOf, std::vector<int>* sideOf) {
    if (region.IsEmpty() || domain.Layers.empty()) return;
    const LayerBox regionBox = LayerBoxOf(region);
    const bool split = !line.IsEmpty();
    // The clipping operands, formed when a first layer comes near the region.
    std::optional<CYqPolygonSet> regionSet, upper, lower;
    for (int i = 0; i < static_cast<int>(domain.Layers.size()); ++i) {
        std::vector<double> xs, ys;
        domain.GetLayerNode(i, xs, ys);
        // Fewer than three nodes enclose no area; the test also keeps the box below from reading
        // an empty list.
        if (xs.size() < 3) continue;
        // A layer clear of the region has no part in it.
        if (LayerBoxesApart(regionBox, LayerBoxOf(xs, ys))) continue;
        // One test serves all three operands, because they are formed together and then reused for
        // the later layers.
        if (!regionSet) {
            regionSet = detail::AsPolygonSet(region);
            upper = split ? detail::AsPolygonSet(HalfPlane(line, true)) : CYqPolygonSet();
            lower = split ? detail::AsPolygonSet(HalfPlane(line, false)) : CYqPolygonSet();
        }
        CYqPolygonSet layer;
        layer.Add_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data(), 0);
        CYqPolygonSet inLayer;
        PolyA_InterSect_PolyB(*regionSet, layer, inLayer);
        if (!split) {
            AppendPieces(inLayer, i, 0, parts, layerOf, sideOf);
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            CYqPolygonSet onSide;
            PolyA_InterSect_PolyB(inLayer, side == 0 ? *upper : *lower, onSide);
            AppendPieces(onSide, i, side, parts, layerOf, sideOf);
        }
    }
}

// `weights` gets one entry per piece, not per layer, and `areas` must have room for two values.
// The centroid is the weighted mean of the pieces' centroids: weights 36 at y = 3 and 18 at y = 0
// give 108 / 54 = 2. It stays untouched when the total is not positive, so the caller should set
// it beforehand.
double GetDomainW(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain, int saturated,
                  CDPoint* centroid, std::vector<double>* weights, double* areas) {
    std::vector<CDPtArray> parts;
    std::vector<int> layerOf, sideOf;
    GetDomains(region, line, domain, parts, &layerOf, &sideOf);
    if (areas) areas[0] = areas[1] = 0.0;
    double total = 0, mx = 0, my = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Measure m = MeasurePiece(parts[k]);
        const int side = sideOf[k];
        if (areas) areas[side] += m.area;
        const double w = m.area * UnitWeight(domain.Layers[static_cast<std::size_t>(layerOf[k])], side, saturated);
        if (weights) weights->push_back(w);
        total += w;
        mx += w * m.cx;
        my += w * m.cy;
    }
    if (centroid && total > 0) {
        centroid->x = mx / total;
        centroid->y = my / total;
    }
    return total;
}

namespace {

using detail::ConvexPiece;
using detail::PlanePoint;
using detail::RingMoments;

// One stretch of the dividing line: the line a→b (a left of b) between two
// abscissae; the half-planes above and below it end there.
struct DividerStrip {
    double x0 = 0, x1 = 0;
    PlanePoint a, b;
};

// The dividing line as its half-planes see it: level across, or level to
// the left of its first point, along it, and level to the right of its
// last. The strip count.
int DividerStrips(const CDPoint line[2], DividerStrip strips[3]) {
    CDPoint first = line[0], last = line[1];
    // The strips need a left of b, because keeping the left of a→b means keeping what is above
    // only when the line runs toward +x.
    if (last.x < first.x) std::swap(first, last);
    const PlanePoint p{first.x, first.y}, q{last.x, last.y};
    const double left = first.x - kHalfPlaneReach, right = last.x + kHalfPlaneReach;
    if (std::fabs(first.y - last.y) < kLevelTol) {
        strips[0] = {left, right, PlanePoint{left, first.y}, PlanePoint{right, last.y}};
        return 1;
    }
    strips[0] = {left, first.x, PlanePoint{left, first.y}, p};
    strips[1] = {first.x, last.x, p, q};
    strips[2] = {last.x, right, q, PlanePoint{right, last.y}};
    return 3;
}

// Buffers of the calling thread: they grow to the largest layer met and
// are reused, so weighing a slice allocates nothing once warm.
struct SliceScratch {
    std::vector<PlanePoint> layer;
    detail::RingClipper inPiece, onSide;
};

SliceScratch& ThreadSliceScratch() {
    // Each thread has its own buffers, and their contents last only until the next weighing on
    // that thread.
    thread_local SliceScratch scratch;
    return scratch;
}

// The moments of the part of `inPiece`'s ring above the divider.
RingMoments AboveDivider(const detail::RingClipper& inPiece, const DividerStrip* strips, int stripCount,
                         const LayerBox& box, detail::RingClipper& onSide) {
    // Adds up the part above the line strip by strip, since the bent line as a whole is no single
    // half-plane. The box must enclose the ring: strips outside it are skipped, and strip borders
    // outside it are not cut.
    RingMoments above;
    for (int s = 0; s < stripCount; ++s) {
        const DividerStrip& strip = strips[s];
        if (strip.x1 <= box.x0 || strip.x0 >= box.x1) continue;
        // The cuts change onSide in place, so each strip has to start again from the full ring.
        onSide.Load(inPiece.Points(), inPiece.Size());
        // The downward line keeps what lies to the right of x0, the upward one in the next step
        // what lies to the left of x1.
        if (strip.x0 > box.x0) onSide.KeepLeftOf(PlanePoint{strip.x0, 0.0}, PlanePoint{strip.x0, -1.0});
        if (strip.x1 < box.x1) onSide.KeepLeftOf(PlanePoint{strip.x1, 0.0}, PlanePoint{strip.x1, 1.0});
        onSide.KeepLeftOf(strip.a, strip.b);
        above += onSide.Moments();
    }
    return above;
}

}  // namespace

// Without `time` each layer counts in full. A total of zero leaves centroidY untouched.
double GetDomainW(const CDPoint region[4], const CDPoint line[2], const CSoilLayerDomain& domain, const double* time,
                  double* centroidY, int saturated) {
    PlanePoint quad[4];
    for (int k = 0; k < 4; ++k) quad[k] = PlanePoint{region[k].x, region[k].y};
    // The pieces when a first layer comes near the region.
    ConvexPiece pieces[2];
    // −1 means not formed yet, which spares the work when no layer comes near; 0 means the region
    // gave no pieces.
    int pieceCount = -1;
    LayerBox quadBox{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const PlanePoint& p : quad)
        quadBox = LayerBox{std::min(quadBox.x0, p.x), std::min(quadBox.y0, p.y), std::max(quadBox.x1, p.x),
                           std::max(quadBox.y1, p.y)};
    DividerStrip strips[3];
    const int stripCount = DividerStrips(line, strips);
    // A region wholly on one side of the line needs no cut by it.
    const double lineLow = std::min(line[0].y, line[1].y), lineHigh = std::max(line[0].y, line[1].y);
    // The line's level continuations stay within its two end heights, so these heights decide for
    // the whole width. With ends at 1 and 2, a region from 2.5 to 4 is wholly above, while one
    // from 1.5 to 4 has to be cut.
    const bool allAbove = quadBox.y0 >= lineHigh, allBelow = quadBox.y1 <= lineLow;

    SliceScratch& scratch = ThreadSliceScratch();
    double total = 0, moment = 0;
    for (const CDomainTuCeng& layer : domain.Layers) {
        // The buffer only grows, so points of an earlier layer may lie beyond n; only the first n
        // belong to this one.
        if (scratch.layer.size() < layer.NodeNos.size()) scratch.layer.resize(layer.NodeNos.size());
        int n = 0;
        LayerBox box{};
        for (int no : layer.NodeNos) {
            const CDMDiCeng_Node* node = domain.GetNodePtr(no);
            // Numbers without a node are passed over, and the outline joins the neighbours
            // directly.
            if (!node) continue;
            const PlanePoint p{node->X, node->Y};
            box = n == 0 ? LayerBox{p.x, p.y, p.x, p.y}
                         : LayerBox{std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                                    std::max(box.y1, p.y)};
            scratch.layer[static_cast<std::size_t>(n++)] = p;
        }
        if (n < 3 || LayerBoxesApart(quadBox, box)) continue;
        if (pieceCount < 0) pieceCount = detail::ConvexPiecesOf(quad, pieces);
        // Without pieces of the region no later layer can add weight either, so the loop ends.
        if (pieceCount == 0) break;

        RingMoments whole, above;
        for (int k = 0; k < pieceCount; ++k) {
            scratch.inPiece.Load(scratch.layer.data(), n);
            scratch.inPiece.KeepInside(pieces[k]);
            if (scratch.inPiece.Size() == 0) continue;
            RingMoments part = scratch.inPiece.Moments(), partAbove;
            if (allAbove)
                partAbove = part;
            else if (!allBelow)
                partAbove = AboveDivider(scratch.inPiece, strips, stripCount, quadBox, scratch.onSide);
            // Pieces are summed with their sign, so one may take away from the other; absolute
            // values may be taken only after this sum.
            const double sign = pieces[k].sign;
            whole += RingMoments{sign * part.area2, sign * part.mx6, sign * part.my6};
            above += RingMoments{sign * partAbove.area2, sign * partAbove.mx6, sign * partAbove.my6};
        }
        // Subtracting saves a second clip and makes the two sides add up to the whole.
        RingMoments below = whole;
        below -= above;
        // Side 0 above the line, 1 below; the ring's turn cancels in the
        // centroid and is dropped from the areas.
        double e = 0, layerMoment = 0;
        for (int side = 0; side < 2; ++side) {
            const RingMoments& m = side == 0 ? above : below;
            // Skips an empty side, which would otherwise divide by zero below.
            if (m.area2 == 0.0) continue;
            const double w = std::fabs(m.area2) / 2 * UnitWeight(layer, side, saturated);
            e += w;
            // area2 is twice the area and my6 six times the moment, so my6 / (3·area2) is the
            // centroid's y. A ring 1 wide from y = 0 to 2 has area2 = 4 and my6 = 12, which gives
            // 1.
            layerMoment += w * m.my6 / (3 * m.area2);
        }
        // Taken before the time factor, so partial loading scales the weight but leaves the height
        // of its centroid.
        const double layerCy = e > 0 ? layerMoment / e : 0.0;
        if (time) {
            const double t = *time, ts = layer.LoadStartDay, te = layer.LoadEndDay;
            // Nothing counts before the start day and everything from the end day on; strictly
            // between them the share grows from 0 to 1, so day 15 of a load from day 10 to day 30
            // gives a quarter. Equal start and end days never reach the interpolation, which would
            // have no interval to work on.
            if (t < ts)
                e = 0;
            else if (t > ts && t < te)
                e *= LinearInsert(static_cast<float>(ts), 0.0f, static_cast<float>(te), 1.0f, static_cast<float>(t), 1);
        }
        total += e;
        moment += e * layerCy;
    }
    if (centroidY && total > 0) *centroidY = moment / total;
    return total;
}

// The same pieces as in the general GetDomainW, but each becomes a gravity record. The totals W,
// V, x and y are set for both sides, while volume, unit weight and centroid go into the fields
// ending in 1 above the line and 2 below it. `pieces` is appended to, in the order GetDomains
// yields them.
CMTGouJianGravity GetDomainW_new(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                                 int saturated, std::vector<CMTGouJianGravity>* pieces) {
    std::vector<CDPtArray> parts;
    std::vector<int> layerOf, sideOf;
    GetDomains(region, line, domain, parts, &layerOf, &sideOf);
    CMTGouJianGravity sum;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Measure m = MeasurePiece(parts[k]);
        const int side = sideOf[k];
        const double gamma = UnitWeight(domain.Layers[static_cast<std::size_t>(layerOf[k])], side, saturated);
        CMTGouJianGravity g;
        g.W = m.area * gamma;
        g.V = m.area;
        g.x = m.cx;
        g.y = m.cy;
        if (side == 0) {
            g.V1 = m.area;
            g.Gama1 = gamma;
            g.c1 = CDPoint(m.cx, m.cy, 0);
        } else {
            g.V2 = m.area;
            g.Gama2 = gamma;
            g.c2 = CDPoint(m.cx, m.cy, 0);
        }
        sum += g;
        if (pieces) pieces->push_back(g);
    }
    return sum;
}

void GetVBySameMat(double level, const CDPtArray& polygon, double& areaAbove, CDPoint& centroidAbove,
                   double& areaBelow, CDPoint& centroidBelow) {
    // Zeroed first, so a failed split reports no area on either side.
    areaAbove = areaBelow = 0.0;
    detail::LevelSplit split;
    if (!detail::SplitAtLevel(polygon, level, split)) return;
    areaAbove = split.upper.area;
    areaBelow = split.lower.area;
    // A side without area leaves its centroid as the caller passed it, so the area has to be
    // checked before the point is used.
    if (areaAbove > 0) centroidAbove = CDPoint(split.upper.cx, split.upper.cy, 0);
    if (areaBelow > 0) centroidBelow = CDPoint(split.lower.cx, split.lower.cy, 0);
}

}  // namespace gravitymodel
