// Results of an area member: the plate or plane triangle holding a point,
// internal forces (plates node-averaged; plane triangles their stresses)
// and displacements there, samples along a segment
// (the equally spaced points and where the segment enters and leaves each
// triangle it crosses) and the diagrams along a segment.

#include <calcframe/base_sgt.h>
#include <calcframe/geo_arrays.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elemsolver/area_results.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_members.h"
#include "elemsolver/drawing_millimetres.h"

namespace {

using elemsolver::kMm;

// Both the type and the node count are tested because callers cast the element and read its nodes
// 0 to 2 on the strength of this answer.
bool IsPlateTriangle(const CFemElement& e) {
    return (e.m_nType == CElePlateTri3::kType || e.m_nType == CElePlateTri3thick::kType) && e.m_nodes.size() == 3;
}

// Kept apart from the plates because the two families are cast to different classes and give their
// results through different calls.
bool IsPlaneTriangle(const CFemElement& e) {
    return (e.m_nType == CElePlanTri3::kType || e.m_nType == CElePlanTri3Rot::kType) && e.m_nodes.size() == 3;
}

// The triangles an area member answers for: plates and plane triangles.
bool IsAreaTriangle(const CFemElement& e) { return IsPlateTriangle(e) || IsPlaneTriangle(e); }

// The element must already have passed a triangle test, and both arrays need room for three
// values. Coordinates are narrowed to float because the geometry helpers used here work on floats.
void Corners(const CFemElement& e, float* xs, float* ys) {
    for (int k = 0; k < 3; ++k) {
        xs[k] = static_cast<float>(e.m_nodes[static_cast<std::size_t>(k)]->m_x);
        ys[k] = static_cast<float>(e.m_nodes[static_cast<std::size_t>(k)]->m_y);
    }
}

// The ends of the part of segment a-b inside the triangle, into the list.
void AddPartInside(const CFemElement& e, const CFPoint& a, const CFPoint& b, std::vector<CFPoint>& points) {
    float xs[3], ys[3];
    Corners(e, xs, ys);
    // One point can be found several times, for instance a corner the segment passes through is
    // met on two edges, so all finds go through this single call with the same 0.0001 tolerance.
    auto add = [&](float x, float y) { AddOneCFPoint2Array(points, CFPoint(x, y), 0, 0.0001f); };
    // An end of the segment lying inside the triangle bounds the inner part itself, as no edge is
    // crossed there.
    if (JH_TestPointIn_TuPolygon(a.x, a.y, 3, xs, ys, 1e-5)) add(a.x, a.y);
    if (JH_TestPointIn_TuPolygon(b.x, b.y, 3, xs, ys, 1e-5)) add(b.x, b.y);
    // The modulo closes the outline: k = 2 tests the edge from corner 2 back to corner 0.
    for (int k = 0; k < 3; ++k) {
        float x = 0, y = 0;
        const int meet = JH_GetInterPoint_LineSection_LineSection(a.x, a.y, b.x, b.y, xs[k], ys[k], xs[(k + 1) % 3],
                                                                  ys[(k + 1) % 3], x, y, 1e-5);
        if (meet == 1) add(x, y);
        if (meet == 2) {
            // Along the edge: the overlap's ends are the edge ends on the
            // segment and the segment ends on the edge.
            for (int end = 0; end < 2; ++end) {
                // For k = 2 this gives corners 2 and 0, the two ends of the closing edge.
                const int c = (k + end) % 3;
                if (JH_TestPointIn_LineSection(xs[c], ys[c], a.x, a.y, b.x, b.y, 1e-5)) add(xs[c], ys[c]);
            }
            add(x, y);
        }
    }
}

}  // namespace

namespace elemsolver {

// The result stays within 0 to 2 for any kind, so callers can index a three-value array with it
// unchecked.
int AreaForceComponent(int kind) {
    switch (kind) {
        case 6: return 2;
        case 9: return 1;
        default: return 0;
    }
}

bool PlaneTriangleStresses(CFemElement& element, double x, double y, double* out) {
    // Cleared before the type is known, so an element of another type leaves defined zeros behind
    // the false result.
    out[0] = out[1] = out[2] = 0.0;
    if (element.m_nType == CElePlanTri3::kType) {
        double table[16] = {};
        static_cast<CElePlanTri3&>(element).GetMidNeiLi(table, x, y);
        // The element fills a larger table; its entries 3, 4 and 5 are the three stresses passed
        // on.
        std::copy(table + 3, table + 6, out);
        return true;
    }
    if (element.m_nType == CElePlanTri3Rot::kType) {
        static_cast<CElePlanTri3Rot&>(element).GetMidNeiLi(out, x, y);
        return true;
    }
    return false;
}

}  // namespace elemsolver

// Takes the first triangle in the member's element order that holds the point, so a point on a
// shared edge is answered by whichever neighbour is listed first. The element is null when the
// result is 0. Each call scans the list from the start, which matters when a curve asks for many
// points.
int CJsMianGouJian::GetFemElement(CFemElement*& element, double x, double y) {
    element = nullptr;
    for (CFemElement* e : m_cFemEle) {
        if (!IsAreaTriangle(*e)) continue;
        float xs[3], ys[3];
        Corners(*e, xs, ys);
        if (!JH_TestPointIn_TuPolygon(static_cast<float>(x), static_cast<float>(y), 3, xs, ys, 1e-5)) continue;
        element = e;
        return 1;
    }
    return 0;
}

// A point outside the member's triangles gives three zeros and still returns 1, so the return
// value does not tell it from a point with zero forces.
int CJsMianGouJian::GetMidNeiLi(double* out, double x, double y) {
    out[0] = out[1] = out[2] = 0.0;
    CFemElement* e = nullptr;
    if (!GetFemElement(e, x, y)) return 1;
    // Plane triangles give their own stresses at the point.
    if (elemsolver::PlaneTriangleStresses(*e, x, y, out)) return 1;
    double values[15] = {};
    // The cast holds because GetFemElement returns only plates and plane triangles, and the plane
    // ones have already left above.
    auto& plate = static_cast<CElePlateTriangle&>(*e);
    plate.GetMidNeiLiEven(values, x, y);
    // Of the 15 values the plate may write, the first three are the ones AreaForceComponent
    // selects from.
    std::copy(values, values + 3, out);
    return 1;
}

int CJsMianGouJian::GetMidWeiYi(double* out, double x, double y, int) {
    out[0] = out[1] = out[2] = 0.0;
    CFemElement* e = nullptr;
    if (!GetFemElement(e, x, y)) return 1;
    switch (e->m_nType) {
        case CElePlanTri3::kType: return static_cast<CElePlanTri3&>(*e).GetMidWeiYi(out, x, y);
        case CElePlanTri3Rot::kType: return static_cast<CElePlanTri3Rot&>(*e).GetMidWeiYi(out, x, y);
        // What remains after the two plane types is a plate triangle, by the filter in
        // GetFemElement. A new area type added to that filter needs its own case here.
        default: return static_cast<CElePlateTriangle&>(*e).GetMidWeiYi(out, x, y);
    }
}

namespace {

// The sampled points along a-b: the n + 1 equal steps and the ends of the
// parts inside every crossed triangle; 0 when no triangle is crossed.
int SegmentPoints(const std::vector<CFemElement*>& elements, int n, double x1, double y1, double x2, double y2,
                  std::vector<CFPoint>& points) {
    // The sampled points are floats, so the segment is narrowed once here and the crossing tests
    // and the samples use the same rounded ends.
    const CFPoint a(static_cast<float>(x1), static_cast<float>(y1)), b(static_cast<float>(x2), static_cast<float>(y2));
    std::vector<const CFemElement*> crossed;
    for (const CFemElement* e : elements) {
        if (!IsAreaTriangle(*e)) continue;
        float xs[3], ys[3];
        Corners(*e, xs, ys);
        const float ex1 = std::min({xs[0], xs[1], xs[2]}), ex2 = std::max({xs[0], xs[1], xs[2]});
        const float ey1 = std::min({ys[0], ys[1], ys[2]}), ey2 = std::max({ys[0], ys[1], ys[2]});
        // A cheap rejection by bounding boxes before the exact crossing test. The comparisons are
        // strict, so a triangle whose box merely touches the segment's box still goes on to the
        // exact test.
        if (ex2 < std::min(a.x, b.x) || ex1 > std::max(a.x, b.x) || ey2 < std::min(a.y, b.y) ||
            ey1 > std::max(a.y, b.y))
            continue;
        if (JH_TestCrossRegon_LineSection_TuPolygon(3, xs, ys, a.x, a.y, b.x, b.y, 1e-5)) crossed.push_back(e);
    }
    // Leaves before any point is added, which lets the curve methods return 0 with their output
    // vectors untouched.
    if (crossed.empty()) return 0;
    // Keeps the division below defined: zero or a negative n gives just the two ends.
    n = std::max(n, 1);
    for (int i = 0; i <= n; ++i) {
        // With n = 4 the parameter runs 0, 0.25, 0.5, 0.75, 1.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        AddOneCFPoint2Array(points, CFPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)), 0, 0.0001f);
    }
    // Results can change abruptly at triangle edges, as constant stresses do, and equal steps
    // alone could miss those places.
    for (const CFemElement* e : crossed) AddPartInside(*e, a, b, points);
    return 1;
}

}  // namespace

// Results are appended to both vectors without clearing them, so the caller passes empty ones for
// a single curve. The two stay parallel, one value per position.
int CJsMianGouJian::GetCurveNeiLi(int kind, int n, double x1, double y1, double x2, double y2,
                                  std::vector<float>& pos, std::vector<float>& value) {
    std::vector<CFPoint> points;
    if (!SegmentPoints(m_cFemEle, n, x1, y1, x2, y2, points)) return 0;
    const double length = get_dist(x1, y1, x2, y2);
    const int c = elemsolver::AreaForceComponent(kind);
    for (const CFPoint& p : points) {
        double out[3] = {};
        GetMidNeiLi(out, p.x, p.y);
        // Position as a fraction of the segment: on a segment from (0, 0) to (4, 0) the point (1,
        // 0) gives 0.25. A segment of zero length gives 0 instead of a division by zero.
        pos.push_back(static_cast<float>(length > 0 ? get_dist(x1, y1, p.x, p.y) / length : 0.0));
        value.push_back(static_cast<float>(out[c]));
    }
    return 1;
}

// Uses the same sampling and relative positions as GetCurveNeiLi; the value kept is the first of
// the three displacements.
int CJsMianGouJian::GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, std::vector<float>& pos,
                                  std::vector<float>& value) {
    std::vector<CFPoint> points;
    if (!SegmentPoints(m_cFemEle, n, x1, y1, x2, y2, points)) return 0;
    const double length = get_dist(x1, y1, x2, y2);
    for (const CFPoint& p : points) {
        double out[3] = {};
        GetMidWeiYi(out, p.x, p.y, 0);
        pos.push_back(static_cast<float>(length > 0 ? get_dist(x1, y1, p.x, p.y) / length : 0.0));
        value.push_back(static_cast<float>(out[0]));
    }
    return 1;
}

// Unlike the vector form, this one takes the equal steps alone and gives distances, not fractions.
// Both arrays need n + 1 entries. Points outside the triangles are kept with value 0. A length of
// 6 with n = 3 gives distances 0, 2, 4 and 6.
int CJsMianGouJian::GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, double* distance,
                                  double* value) {
    const auto length = static_cast<double>(static_cast<float>(get_dist(x1, y1, x2, y2)));
    for (int i = 0; i <= n; ++i) {
        const double t = n > 0 ? static_cast<double>(i) / n : 0.0;
        distance[i] = t * length;
        double out[3] = {};
        GetMidWeiYi(out, x1 + t * (x2 - x1), y1 + t * (y2 - y1), 0);
        value[i] = out[0];
    }
    return 1;
}

namespace {

// The diagram of the sampled values along the segment: the segment, then
// the plotted points joined, the end ones to their base points.
void DrawAlong(CBase_SGT& sgt, const double* xs, const double* ys, double scale, const std::vector<float>& pos,
               const std::vector<float>& value) {
    // Drawn before the colour changes, so the segment keeps the caller's current colour and the
    // diagram gets colour 2.
    sgt.Draw_Line(static_cast<float>(xs[0]) * kMm, static_cast<float>(ys[0]) * kMm, static_cast<float>(xs[1]) * kMm,
                  static_cast<float>(ys[1]) * kMm, 1.0f);
    sgt.SetCurColor("2");
    const double a = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
    const double length = get_dist(xs[0], ys[0], xs[1], ys[1]);
    auto base = [&](std::size_t k, double& x, double& y) {
        x = xs[0] + pos[k] * length * std::cos(a);
        y = ys[0] + pos[k] * length * std::sin(a);
    };
    // The offset is a quarter turn anticlockwise from the segment's direction: on a segment along
    // +x, a value of 3 at scale 0.1 is plotted 0.3 towards +y.
    auto plotted = [&](std::size_t k, double& x, double& y) {
        base(k, x, y);
        x += scale * value[k] * std::cos(a + std::numbers::pi / 2);
        y += scale * value[k] * std::sin(a + std::numbers::pi / 2);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        sgt.Draw_Line(static_cast<float>(x1) * kMm, static_cast<float>(y1) * kMm, static_cast<float>(x2) * kMm,
                      static_cast<float>(y2) * kMm, 1.0f);
    };
    // Written as k + 1 < size because size - 1 would wrap to a huge number for an empty list.
    for (std::size_t k = 0; k + 1 < pos.size(); ++k) {
        double px, py, qx, qy;
        plotted(k, px, py);
        plotted(k + 1, qx, qy);
        line(px, py, qx, qy);
    }
    // Also protects the size - 1 in the next loop; an uncrossed segment therefore shows only its
    // base line.
    if (pos.empty()) return;
    for (std::size_t k : {std::size_t{0}, pos.size() - 1}) {
        double bx, by, px, py;
        base(k, bx, by);
        plotted(k, px, py);
        line(bx, by, px, py);
    }
}

}  // namespace

int CJsMianGouJian::DrawWeiYi(double* xs, double* ys, double scale, CBase_SGT* sgt) {
    if (m_bVirtual) return 0;
    std::vector<float> pos, value;
    // The result is not tested: without a crossed triangle the vectors stay empty and DrawAlong
    // copes with that.
    GetCurveWeiYi(10, xs[0], ys[0], xs[1], ys[1], pos, value);
    DrawAlong(*sgt, xs, ys, scale, pos, value);
    return 1;
}

int CJsMianGouJian::DrawNeiLi(int kind, double* xs, double* ys, double scale, CBase_SGT* sgt) {
    std::vector<float> pos, value;
    // Forces are sampled in 50 steps against 10 for displacements, plus the crossings with
    // triangle edges in both cases.
    GetCurveNeiLi(kind, 50, xs[0], ys[0], xs[1], ys[1], pos, value);
    DrawAlong(*sgt, xs, ys, scale, pos, value);
    return 1;
}
