// Edges and regions on the sketch canvas: lines and arcs, corner numbers,
// restraint symbols, thick edges, the edited row's mark and the dimension
// chains.
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/numerics/clamp_to_int.h>
#include <calcframe/geo_arrays.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_plane.h>

#include "yxb_sketch_frame.h"
#include "yxbgeom/yxb_bian.h"
#include "yxbgeom/yxb_draw_set.h"
#include "yxbgeom/yxb_points.h"
#include "yxbgeom/yxb_quyu.h"

using yxbsketch::DrawX;
using yxbsketch::DrawY;
using yxbsketch::kDegPerRad;

namespace {

constexpr double kEdgePi = kLdjxPi;

// The point at distance `length` from p in direction `angle` (model units).
CFPoint EdgeTowards(const CFPoint& p, double length, double angle) {
    // The offset moves the point it is given, so it works on a copy and p stays where it is.
    CFPoint q = p;
    OffsetPointPolar(q, 1, static_cast<float>(length), static_cast<float>(angle));
    return q;
}

// Takes model points; the conversion to drawing coordinates happens here, so callers must not
// scale beforehand.
void LineBetween(CBase_SGT* canvas, const CYxbDrawSet& set, const CFPoint& a, const CFPoint& b) {
    canvas->Draw_Line(DrawX(set, a.x), DrawY(set, a.y), DrawX(set, b.x), DrawY(set, b.y));
}

// The whole number of restraint symbols along a length of `count` symbol
// sizes, at least one and at most 10000 (a length of no finite size
// draws one).
int SymbolCount(double count) { return calcframe::ClampToInt(std::floor(count), 1, 10000); }

// Whether piece i of n (0, 2, 4, … drawn) is drawn, the first and last
// pieces left out at restrained corners.
bool DashDrawn(int i, int n, bool startHeld, bool endHeld) {
    // Callers pass an odd n, so without restrained corners the row begins and ends with a drawn
    // piece. With n = 3 and both corners held nothing is drawn.
    if (i % 2 != 0) return false;
    if (i == 0 && startHeld) return false;
    if (i == n - 1 && endHeld) return false;
    return true;
}

}  // namespace

// A null canvas or settings counts as done and returns 1. The edge switch covers only the line
// itself; corner numbers and restraints have their own switches and appear even when it is off.
int CYxbBian::Draw(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set) return 1;
    if (set->m_nEdge == 1) {
        // The highlight needs the link to the region as well as both numbers, so an edge without a
        // region is never highlighted.
        const bool highlighted = set->m_nHighlight == 1 && m_pQuYu && m_pQuYu->m_nNo == set->m_nHighlightRegion &&
                                 m_nNo == set->m_nHighlightEdge;
        canvas->SetCurColor(highlighted ? set->m_strHighlightColor : *set->m_pEdgeColor);
        CFPoint c;
        float as = 0, ae = 0;
        if (m_nArcType != 0 && IsArc() && GetArc(&c, &as, &ae)) {
            // The canvas gets the arc's ends in counter-clockwise order and in degrees, so a
            // clockwise arc passes its end angle first.
            const bool clockwise = m_nArcType == 1 || m_nArcType == 2;
            const float from = static_cast<float>((clockwise ? ae : as) * kDegPerRad);
            const float to = static_cast<float>((clockwise ? as : ae) * kDegPerRad);
            canvas->Draw_Arc(DrawX(*set, c.x), DrawY(*set, c.y), m_fRadius * set->m_fScale, from, to);
        } else {
            LineBetween(canvas, *set, m_ptStart, m_ptEnd);
        }
    }
    if (set->m_nCornerNo == 1) DrawCornerNumber(canvas, *set);
    if (set->m_nRestraint == 1) {
        DrawStartRestraint(canvas, *set);
        if (m_nArcType != 0 && IsArc()) DrawArcRestraint(canvas, *set);
        else DrawLineRestraint(canvas, *set);
    }
    return 1;
}

// The number points into the corner's interior angle, 2s from the corner.
void CYxbBian::DrawCornerNumber(CBase_SGT* canvas, const CYxbDrawSet& set) const {
    const float s = set.m_fSymbol;
    float back = 0;
    // The edge's number is used as its index in the region, so it has to match its place there.
    // Without a previous edge the direction stays 0.
    CYxbBian* prev = m_pQuYu ? m_pQuYu->GetPrevBian(m_nNo) : nullptr;
    if (prev) prev->GetDirection(1.0f, &back);
    float here = 0;
    GetDirection(0.0f, &here);
    // The corner lies between this edge's direction and the previous edge's direction reversed. At
    // the lower left corner of a square these are 0 and π/2, and the number goes out at π/4.
    const double label = NormalizeAngle(BisectAngle(here, static_cast<float>(back + kEdgePi)));
    const CFPoint at = EdgeTowards(m_ptStart, 2 * s, label);
    const float height = 2 * s * set.m_fScale;
    // The label's quadrant decides the layout: at 3π/4 the text runs left and is shifted by its
    // height, at 5π/4 it runs left without the shift.
    const bool left = label >= kEdgePi / 2 && label < 3 * kEdgePi / 2;
    const bool lowered = (label >= kEdgePi / 2 && label < kEdgePi) || label >= 3 * kEdgePi / 2;
    const float x = DrawX(set, at.x), y = DrawY(set, at.y);
    const float run = 2 * s * set.m_fScale;
    canvas->SetCurColor(set.m_strCornerNoColor);
    // A base line pointing left ends the text at the point.
    canvas->Draw_Text_Along_Line_Exact(x, y, left ? x - run : x + run, y, 0.0f, left ? 1 : -1,
                                       calcframe::FormatTyped("%d", m_nNo + 1), height, lowered ? -height : 0.0f);
}

// Only the start corner is drawn, because the end corner is the next edge's start. No colour is
// set here, so the symbol takes the one that is current when Draw gets to it.
void CYxbBian::DrawStartRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const {
    const float s = set.m_fSymbol * set.m_fScale;
    const float x = DrawX(set, m_ptStart.x), y = DrawY(set, m_ptStart.y);
    // A simple support is an open circle; a fixed one is a ring with an inner size of 0, so a
    // solid dot.
    if (m_nStartRestraint == kYxbSimple) canvas->Draw_Circle(x, y, s);
    else if (m_nStartRestraint == kYxbFixed) canvas->Draw_DoNut(x, y, 0.0f, s / 2);
}

// Simple edges get a dashed parallel line and fixed edges a row of short hatches; other restraint
// values draw nothing. Both lie at angle - π/2, the right-hand side of the edge, which is the
// outside of a counter-clockwise region.
void CYxbBian::DrawLineRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const {
    if (m_nEdgeRestraint != kYxbSimple && m_nEdgeRestraint != kYxbFixed) return;
    const double s = set.m_fSymbol;
    const double c = m_fChord;
    const double theta = m_fAngle;
    const bool startHeld = m_nStartRestraint != 0, endHeld = m_nEndRestraint != 0;
    canvas->SetCurColor(set.m_strRestraintColor);
    if (m_nEdgeRestraint == kYxbSimple) {
        // Rounded to an odd number so that a dash stands at both ends. Chord 3 with symbol 1
        // counts 4, which gives 5 pieces of 0.6, and pieces 0, 2 and 4 are drawn.
        const int n = 2 * (SymbolCount(c / s + 1) / 2) + 1;
        const CFPoint base = EdgeTowards(m_ptStart, s, theta - kEdgePi / 2);
        for (int i = 0; i < n; ++i) {
            if (!DashDrawn(i, n, startHeld, endHeld)) continue;
            LineBetween(canvas, set, EdgeTowards(base, c * i / n, theta), EdgeTowards(base, c * (i + 1) / n, theta));
        }
        return;
    }
    // The spacing is the chord divided evenly, so the last hatch falls exactly on the end. Chord 3
    // with symbol 1 gives m = 4 and l = 0.75.
    const int m = SymbolCount(c / s + 1);
    const double l = c / m;
    // Five feet, 0 to 4, are drawn for m = 4 with free corners. A restrained corner drops the two
    // hatches nearest to it to make room for its symbol; with both held only foot 2 remains.
    for (int i = startHeld ? 2 : 0; i <= (endHeld ? m - 2 : m); ++i) {
        const CFPoint foot = EdgeTowards(m_ptStart, i * l, theta);
        LineBetween(canvas, set, foot, EdgeTowards(foot, l, theta - kEdgePi / 2));
    }
}

void CYxbBian::DrawArcRestraint(CBase_SGT* canvas, const CYxbDrawSet& set) const {
    if (m_nEdgeRestraint != kYxbSimple && m_nEdgeRestraint != kYxbFixed) return;
    CFPoint centre;
    float as = 0, ae = 0;
    if (!GetArc(&centre, &as, &ae)) return;
    // The symbols go on the side away from the slab, so inside the circle for these two types and
    // outside it for the others.
    const bool inward = m_nArcType == 1 || m_nArcType == 2;  // the slab lies outside the circle
    const double s = set.m_fSymbol;
    const double R = m_fRadius;
    const double first = inward ? ae : as;
    // Measured counter-clockwise from the first angle, and normalized because the difference is
    // negative when the arc crosses angle 0.
    const double sweep = NormalizeAngle((inward ? as : ae) - first);
    const bool startHeld = m_nStartRestraint != 0, endHeld = m_nEndRestraint != 0;
    canvas->SetCurColor(set.m_strRestraintColor);
    if (m_nEdgeRestraint == kYxbSimple) {
        // The dashes follow a concentric arc one symbol size away from the edge, while their
        // number is taken from the length of the edge itself.
        const double r = inward ? R - s : R + s;
        const int n = 2 * (SymbolCount(sweep * R / s + 1) / 2) + 1;
        for (int i = 0; i < n; ++i) {
            if (!DashDrawn(i, n, startHeld, endHeld)) continue;
            const double a0 = first + sweep * i / n, a1 = first + sweep * (i + 1) / n;
            canvas->Draw_Arc(DrawX(set, centre.x), DrawY(set, centre.y), static_cast<float>(r * set.m_fScale),
                             static_cast<float>(a0 * kDegPerRad), static_cast<float>(a1 * kDegPerRad));
        }
        return;
    }
    const int m = SymbolCount(sweep * R / s + 1);
    for (int i = startHeld ? 2 : 0; i <= (endHeld ? m - 2 : m); ++i) {
        const double a = first + sweep * i / m;
        const CFPoint foot = EdgeTowards(centre, R, a);
        // The hatches are radial: a negative length runs from the edge towards the centre, a
        // positive one away from it.
        LineBetween(canvas, set, foot, EdgeTowards(foot, inward ? -s : s, a));
    }
}

// Draws the edge as one polyline segment of constant width, with an arc expressed by its bulge. It
// uses the plain edge colour without the highlight, and adds the corner number but no restraints.
int CYxbBian::DrawThick(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set) return 1;
    const float width = set->m_fSymbol * set->m_fScale;
    const float xs[2] = {DrawX(*set, m_ptStart.x), DrawX(*set, m_ptEnd.x)};
    const float ys[2] = {DrawY(*set, m_ptStart.y), DrawY(*set, m_ptEnd.y)};
    const float widths[2] = {width, width};
    float bulges[2] = {0.0f, 0.0f};
    CFPoint centre;
    // The bulge divides by the chord, and IsArc accepts a chord of 0, so that case is kept out
    // here.
    if (m_nArcType != 0 && IsArc() && GetArc(&centre, nullptr, nullptr) && m_fChord > 0) {
        CFPoint mid;
        LerpPoint(m_ptStart, m_ptEnd, 0.5f, mid);
        const double e = std::hypot(mid.x - centre.x, mid.y - centre.y);
        const double R = m_fRadius, c = m_fChord;
        // The bulge is the arc's height over half the chord, negative for the clockwise types 1
        // and 2. The height is R + e for the larger arc and R - e for the smaller. Radius 5 and
        // chord 8 give e = 3, so type 3 has 2 * 2 / 8 = 0.5 and type 4 has 8 * 2 / 8 = 2.
        switch (m_nArcType) {
        case 1: bulges[0] = static_cast<float>(-(R + e) * 2 / c); break;
        case 2: bulges[0] = static_cast<float>(-(R - e) * 2 / c); break;
        case 3: bulges[0] = static_cast<float>((R - e) * 2 / c); break;
        default: bulges[0] = static_cast<float>((R + e) * 2 / c); break;
        }
    }
    canvas->SetCurColor(*set->m_pEdgeColor);
    canvas->Draw_Pline(2, xs, ys, bulges, widths, widths);
    if (set->m_nCornerNo == 1) DrawCornerNumber(canvas, *set);
    return 1;
}

int CYxbBian::DrawCornerMark(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set) return 1;
    const float s = set->m_fSymbol;
    const float width = s * set->m_fScale;
    canvas->SetCurColor("1");
    // Two strokes from the start corner, a long one up to the right and a short one up to the
    // left, form a tick.
    for (const auto& [length, angle] : {std::pair<float, double>{4 * s, kEdgePi / 4},
                                        std::pair<float, double>{2 * s, 3 * kEdgePi / 4}}) {
        const CFPoint tip = EdgeTowards(m_ptStart, length, angle);
        const float xs[2] = {DrawX(*set, m_ptStart.x), DrawX(*set, tip.x)};
        const float ys[2] = {DrawY(*set, m_ptStart.y), DrawY(*set, tip.y)};
        const float widths[2] = {width, width};
        canvas->Draw_Pline(2, xs, ys, nullptr, widths, widths);
    }
    return 1;
}

int CYxbQuYu::Draw(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set) return 1;
    for (const CYxbBian& e : m_aBian) e.Draw(canvas, set);
    // The dimensions come after all edges because they are placed around the extent of what the
    // canvas already holds.
    if (set->m_nDim == 1) DrawDimensions(canvas, *set);
    return 1;
}

int CYxbQuYu::DrawThick(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set) return 1;
    for (const CYxbBian& e : m_aBian) e.DrawThick(canvas, set);
    return 1;
}

namespace {

// The first corner whose coordinate is extreme (smallest when `least`).
std::size_t ExtremeCorner(const std::vector<CFPoint>& corners, bool alongX, bool least) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float v = alongX ? corners[i].x : corners[i].y;
        const float b = alongX ? corners[best].x : corners[best].y;
        // A corner has to beat the best one by more than 0.00001, so among equal corners the first
        // in edge order wins.
        if (least ? v < b - 0.00001f : v > b + 0.00001f) best = i;
    }
    return best;
}

// The coordinates of the corners from `from` to `to` (inclusive, cyclic),
// stepping forward or backward, sorted and merged.
std::vector<float> ChainValues(const std::vector<CFPoint>& corners, std::size_t from, std::size_t to, bool forward,
                               bool alongX) {
    std::vector<float> values;
    const std::size_t n = corners.size();
    std::size_t i = from;
    // The walk ends at the target corner; the step limit bounds it to one round of the outline.
    for (std::size_t step = 0; step <= n; ++step) {
        AddOneX2Array(values, alongX ? corners[i].x : corners[i].y);
        if (i == to) break;
        // Adding n - 1 steps back without an unsigned value going below 0: from corner 0 of 4 it
        // gives 3.
        i = forward ? (i + 1) % n : (i + n - 1) % n;
    }
    return values;
}

// Chains of different length are never the same; otherwise each pair is compared with an allowance
// that grows with the coordinate.
bool SameChainValues(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 0.00001f * (std::fabs(a[i]) + 1)) return false;
    return true;
}

}  // namespace

void CYxbQuYu::DrawDimensions(CBase_SGT* canvas, const CYxbDrawSet& set) const {
    if (m_aBian.empty()) return;
    std::vector<CFPoint> corners;
    // The chain is closed, so the start points alone give each corner once. An arc counts only by
    // its ends.
    for (const CYxbBian& e : m_aBian) corners.push_back(e.m_ptStart);
    // a and c are the leftmost and rightmost corners, b and d the lowest and highest.
    const std::size_t a = ExtremeCorner(corners, true, true), c = ExtremeCorner(corners, true, false);
    const std::size_t b = ExtremeCorner(corners, false, true), d = ExtremeCorner(corners, false, false);
    // Edges run counter-clockwise, so going forward from the leftmost corner to the rightmost
    // follows the lower side, and going backward the upper one. For a rectangle of 4 by 3 both
    // give 0 and 4, and the top chain is dropped below.
    std::vector<float> bottom = ChainValues(corners, a, c, true, true);
    std::vector<float> top = ChainValues(corners, a, c, false, true);
    // From the lowest corner to the highest the roles turn: backward follows the left side,
    // forward the right.
    std::vector<float> left = ChainValues(corners, b, d, false, false);
    std::vector<float> right = ChainValues(corners, b, d, true, false);
    bool repeated = false;
    if (bottom.size() != top.size()) {
        repeated = true;
    } else if (SameChainValues(bottom, top)) {
        repeated = true;
        top.clear();
    }
    if (repeated && SameChainValues(left, right)) right.clear();

    // The unit for all dimension sizes: label factor 1, symbol 0.1 and scale 1000 give u = 200,
    // and so a line offset of 300.
    const float u = 2 * set.m_fLabelFactor * set.m_fSymbol * set.m_fScale;
    // This writes into the canvas itself, so the sizes stay in force there after the call. Entry
    // 0, the offset, is set anew for each chain.
    float* size = canvas->DimSize;
    size[1] = 0.3f * u;
    size[2] = 0.3f * u;
    size[3] = 0.5f * u;
    size[4] = 0.15f * u;
    size[5] = set.m_fLabelH * set.m_fLabelFactor * set.m_fScale;
    size[6] = 1.2f * u;
    size[7] = 0.2f * u;

    canvas->SetCurColor(set.m_strDimColor);
    // Taken once before the first dimension is drawn, so that all four chains are placed around
    // the same box and do not push each other outwards.
    const CFRect extent = canvas->GetFRect();
    const float gap = set.m_fSymbol * set.m_fScale;
    // The dimension line lies 1.5u outside its points: below the bottom
    // chain, above the top one, left and right of the side chains.
    auto chain = [&](const std::vector<float>& values, bool vertical, float at, float outward) {
        // The sign gives the side: negative puts the line below or to the left of its points,
        // positive above or to the right.
        size[0] = outward * 1.5f * u;
        // One dimension per pair of neighbouring values. Writing the test as i + 1 < size also
        // covers a cleared chain, where size - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            // Metres become whole millimetres: values 0 and 4 give the text 4000.
            const std::string text = calcframe::FormatTyped("%.f", (values[i + 1] - values[i]) * 1000.0);
            if (vertical)
                canvas->Draw_Dim_Points(at, DrawY(set, values[i]), at, DrawY(set, values[i + 1]), text, 1, 1.0f);
            else
                canvas->Draw_Dim_Points(DrawX(set, values[i]), at, DrawX(set, values[i + 1]), at, text, 0, 1.0f);
        }
    };
    // Bottom and top chains keep one symbol size of distance from the drawing, while the side
    // chains start directly at its edges.
    chain(bottom, false, extent.y1 - gap, -1.0f);
    chain(top, false, extent.y2 + gap, 1.0f);
    chain(left, true, extent.x1, -1.0f);
    chain(right, true, extent.x2, 1.0f);
}
