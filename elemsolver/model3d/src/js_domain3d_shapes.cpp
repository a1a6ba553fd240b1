// Recognition of curved domains (cylinder, truncated cone, cone, spiral
// surface, flat annular sector) and the tests whether a straight segment
// lies on such a domain. Every comparison takes the domain's tolerance.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "calcframe/geo_measure.h"
#include "elemsolver/js_objects3d.h"
#include "space_math3d.h"

using elemsolver::model3d::At;
using elemsolver::model3d::kPi;
using elemsolver::model3d::V3;
namespace m3 = elemsolver::model3d;

namespace {

constexpr double kOneDegree = 0.017453292519943295;
// 179 degrees in radians, the mirror of kOneDegree about a right angle.
constexpr double kAlmostHalfTurn = 3.12413936106985;

bool IsCircular(const CJsLine3D* line) { return line->m_nLineType == 1 || line->m_nLineType == 2; }

// Keeps the order of the input, on which callers rely when they take the first or last match. The
// result holds the domain's own line pointers.
std::vector<CJsLine3D*> LinesWhere(const std::vector<CJsLine3D*>& lines, bool (*keep)(const CJsLine3D*)) {
    std::vector<CJsLine3D*> kept;
    for (CJsLine3D* line : lines)
        if (keep(line)) kept.push_back(line);
    return kept;
}

std::vector<CJsLine3D*> Circles(const std::vector<CJsLine3D*>& lines) { return LinesWhere(lines, IsCircular); }
std::vector<CJsLine3D*> Straights(const std::vector<CJsLine3D*>& lines) {
    return LinesWhere(lines, [](const CJsLine3D* l) { return l->m_nLineType == 0; });
}
std::vector<CJsLine3D*> Spirals(const std::vector<CJsLine3D*>& lines) {
    return LinesWhere(lines, [](const CJsLine3D* l) { return l->m_nLineType == 3; });
}

// Unit direction from a line's end to its start, and its length.
V3 EndToStart(const CJsLine3D* line, double& length) {
    const V3 d = At(line->m_pNode[0]) - At(line->m_pNode[1]);
    length = m3::Norm(d);
    return (1.0 / length) * d;
}

// Both ends of the range are accepted because a side may be drawn along the axis or against it.
bool NearZeroOrPi(double a, double tol) { return a < tol || std::fabs(a - kPi) < tol; }
bool InsideWindow(double a) { return a > kOneDegree && a < kAlmostHalfTurn; }
// Maps an angle and its supplement to the same value: 150 degrees becomes 30, and 30 stays 30.
double Fold(double a) { return a > kPi / 2.0 ? kPi - a : a; }

// The generators of a cone or truncated cone make the same angle with the
// axis (folded, so their sense is free) and have the same length.
bool SameGenerators(double a1, double a2, double d1, double d2, double tol) {
    // A generator within one degree of the axis direction is refused, so parallel sides, as on a
    // cylinder, do not pass as a cone.
    if (!InsideWindow(a1) || !InsideWindow(a2)) return false;
    return std::fabs(Fold(a1) - Fold(a2)) < 0.1 * tol && std::fabs(d1 - d2) < 0.1 * tol;
}

// Reads x and y only, so it also serves points already turned into an arc's local frame.
double PlanAngle(V3 from, V3 to) { return get_line_angle(from.x, from.y, to.x, to.y); }

}  // namespace

// Takes two circular and two straight lines, nothing else. Both sides must run parallel to the
// line joining the centres, be equally long and match the distance between the centres.
int CJsDomain3D::IsColumn() {
    const auto circles = Circles(m_cLine);
    const auto straights = Straights(m_cLine);
    if (m_cLine.size() != 4 || circles.size() != 2 || straights.size() != 2) return 0;
    double d1 = 0.0, d2 = 0.0;
    const V3 u1 = EndToStart(straights[0], d1), u2 = EndToStart(straights[1], d2);
    const V3 c0 = m3::FromArray(circles[0]->m_fCenter), c1 = m3::FromArray(circles[1]->m_fCenter);
    const double dc = m3::Dist(c0, c1);
    const V3 uc = (1.0 / dc) * (c0 - c1);
    const double a1 = m3::ClampedAcos(m3::Dot(u1, uc)), a2 = m3::ClampedAcos(m3::Dot(u2, uc));
    // The same m_fTol serves as radians for the angles and as a length for the distances. Centres
    // 3 apart need sides of length 3 parallel to the axis.
    return NearZeroOrPi(a1, m_fTol) && NearZeroOrPi(a2, m_fTol) && std::fabs(d1 - d2) < m_fTol &&
                   std::fabs(d1 - dc) < m_fTol
               ? 1
               : 0;
}

// Same line counts as IsColumn, but the sides must lean: with centres 3 apart and radii 2 and 1,
// each makes about 18.4 degrees with the axis and is 3.16 long. The radii themselves are not read.
int CJsDomain3D::IsYuantai() {
    const auto circles = Circles(m_cLine);
    const auto straights = Straights(m_cLine);
    if (m_cLine.size() != 4 || circles.size() != 2 || straights.size() != 2) return 0;
    double d1 = 0.0, d2 = 0.0;
    const V3 u1 = EndToStart(straights[0], d1), u2 = EndToStart(straights[1], d2);
    const V3 c0 = m3::FromArray(circles[0]->m_fCenter), c1 = m3::FromArray(circles[1]->m_fCenter);
    const V3 uc = m3::Unit(c0 - c1);
    const double a1 = m3::ClampedAcos(m3::Dot(u1, uc)), a2 = m3::ClampedAcos(m3::Dot(u2, uc));
    return SameGenerators(a1, a2, d1, d2, m_fTol) ? 1 : 0;
}

// One circular line and two straight ones. With a single centre available, the axis is drawn from
// the apex to that centre.
int CJsDomain3D::IsCone() {
    const auto circles = Circles(m_cLine);
    const auto straights = Straights(m_cLine);
    if (m_cLine.size() != 3 || circles.size() != 1 || straights.size() != 2) return 0;
    const CJsLine3D* curve = circles[0];
    const int e0 = curve->m_pNode[0]->m_nID, e1 = curve->m_pNode[1]->m_nID;
    V3 apex;
    for (const CJsLine3D* line : straights) {
        const int start = line->m_pNode[0]->m_nID;
        // The apex is the end of a side that is not an end node of the curve. Both sides are
        // expected to meet there; the value from the second one is kept.
        apex = start == e0 || start == e1 ? At(line->m_pNode[1]) : At(line->m_pNode[0]);
    }
    double d1 = 0.0, d2 = 0.0;
    const V3 u1 = EndToStart(straights[0], d1), u2 = EndToStart(straights[1], d2);
    const V3 uc = m3::Unit(m3::FromArray(curve->m_fCenter) - apex);
    const double a1 = m3::ClampedAcos(m3::Dot(u1, uc)), a2 = m3::ClampedAcos(m3::Dot(u2, uc));
    return SameGenerators(a1, a2, d1, d2, m_fTol) ? 1 : 0;
}

// Accepts two spirals joined by two level straight lines of equal length whose rise and turn agree
// with the stored pitch. The last spiral supplies the axis and the pitch.
int CJsDomain3D::IsSpiral() {
    const auto spirals = Spirals(m_cLine);
    const auto straights = Straights(m_cLine);
    if (spirals.size() != 2 || straights.size() != 2) return 0;
    const CJsLine3D* last = spirals.back();
    const V3 axis{last->m_fCenter[0], last->m_fCenter[1], 0.0};
    V3 g[2];
    double d[2];
    for (int k = 0; k < 2; ++k) {
        const V3 a = At(straights[k]->m_pNode[0]), b = At(straights[k]->m_pNode[1]);
        if (std::fabs(a.z - b.z) > 0.1 * m_fTol) return 0;
        d[k] = m3::Dist(a, b);
        // Directed away from the axis.
        const bool aIsTail = m3::Dist(m3::Plan(a), axis) <= m3::Dist(m3::Plan(b), axis);
        // A common outward sense is needed before comparing: with one line reversed, a turn of 60
        // degrees would read as 120.
        g[k] = aIsTail ? m3::Unit(b - a) : m3::Unit(a - b);
    }
    if (std::fabs(d[0] - d[1]) > 0.1 * m_fTol) return 0;
    const double theta = m3::ClampedAcos(m3::Dot(g[0], g[1]));
    // The straight lines have passed the level test, so one node of each is enough to measure the
    // rise.
    const double h = std::fabs(straights[1]->m_pNode[0]->m_fz - straights[0]->m_pNode[0]->m_fz);
    // Scales the rise to a full turn: 0.75 over a quarter turn gives 2 * pi * 0.75 / (pi / 2) =
    // 3.0, which must equal the pitch.
    return std::fabs(2.0 * kPi * h / theta - last->m_fPitch) <= 0.1 * m_fTol ? 1 : 0;
}

// Needs four lines with at least two arcs of type 1; full circles do not count. The first two arcs
// in list order must share a centre within the tolerance.
int CJsDomain3D::IsYuanHuan() {
    if (m_cLine.size() != 4) return 0;
    std::vector<const CJsLine3D*> arcs;
    for (const CJsLine3D* line : m_cLine)
        if (line->m_nLineType == 1 && arcs.size() < 2) arcs.push_back(line);
    if (arcs.size() != 2) return 0;
    return m3::Dist(m3::FromArray(arcs[0]->m_fCenter), m3::FromArray(arcs[1]->m_fCenter)) < m_fTol ? 1 : 0;
}

// The segment must be a full generator: parallel to the axis, reaching from one rim to the other
// and, for arcs, within the angular range of the last circular line.
int CJsDomain3D::LineInColumn(double x1, double y1, double z1, double x2, double y2, double z2) {
    const auto circles = Circles(m_cLine);
    if (circles.size() < 2) return 0;
    CJsLine3D* arc = circles.back();
    const double r = arc->m_fR;
    const V3 c0 = m3::FromArray(circles[0]->m_fCenter), c1 = m3::FromArray(circles[1]->m_fCenter);
    const V3 p1{x1, y1, z1}, p2{x2, y2, z2};
    const V3 u = m3::Unit(p1 - p2), a = m3::Unit(c0 - c1);
    // Allows about 0.26 degrees between segment and axis. Written as a negated comparison, it also
    // rejects a result that is not a number.
    if (!(std::fabs(m3::Dot(u, a)) >= 1.0 - 1e-5)) return 0;
    // For each centre the nearer end must be one radius away, which ties one end to each rim. With
    // radius 2 and centres at heights 0 and 3, an end stopping at height 2 is 2.236 from the upper
    // centre.
    for (const V3& c : {c0, c1})
        if (!(std::fabs(std::min(m3::Dist(c, p1), m3::Dist(c, p2)) - r) <= m_fTol)) return 0;
    // A full circle has no angular limits, so the arc frame is not needed.
    if (arc->m_nLineType == 2) return 1;
    double lamda[9];
    arc->Get3pLamda(lamda);
    const V3 s = m3::ToLocal(lamda, At(arc->m_pNode[0])), e = m3::ToLocal(lamda, At(arc->m_pNode[1]));
    const V3 c = m3::ToLocal(lamda, m3::FromArray(arc->m_fCenter));
    const V3 l1 = m3::ToLocal(lamda, p1), l2 = m3::ToLocal(lamda, p2);
    // The end in the arc's plane; none there means the segment is elsewhere.
    V3 chosen;
    if (std::fabs(l1.z - s.z) < m_fTol)
        chosen = l1;
    else if (std::fabs(l2.z - s.z) < m_fTol)
        chosen = l2;
    else
        return 0;
    double ts = PlanAngle(c, s), te = PlanAngle(c, e);
    if (ts > te) std::swap(ts, te);
    const double tp = PlanAngle(c, chosen);
    return ts - 0.1 * m_fTol < tp && tp < te + 0.1 * m_fTol ? 1 : 0;
}

// Type 3 is handled as a truncated cone whose second radius is 0 and whose second centre is
// m_fUnrollCenter of the last circular line, which must be filled beforehand.
int CJsDomain3D::LineInYuantai(double x1, double y1, double z1, double x2, double y2, double z2) {
    const auto circles = Circles(m_cLine);
    const bool cone = m_nDomainType == 3;
    if (circles.empty() || (!cone && circles.size() < 2)) return 0;
    const V3 c0 = m3::FromArray(circles[0]->m_fCenter);
    const double r0 = circles[0]->m_fR;
    const V3 c1 = cone ? m3::FromArray(circles.back()->m_fUnrollCenter) : m3::FromArray(circles[1]->m_fCenter);
    const double r1 = cone ? 0.0 : circles[1]->m_fR;
    const V3 p1{x1, y1, z1}, p2{x2, y2, z2};
    const double l = m3::Dist(p1, p2), h = m3::Dist(c0, c1);
    // Slant length by Pythagoras: height 3 and radii 2 and 1 require l * l = 9 + 1 = 10. The
    // tolerance applies to the squares, not to the length.
    if (!(std::fabs(l * l - h * h - (r1 - r0) * (r1 - r0)) <= m_fTol)) return 0;
    for (const V3& p : {p1, p2}) {
        // Each end is measured from its nearer centre and may match either radius. At the apex of
        // a cone the distance is 0 and matches r1 = 0.
        const double m = std::min(m3::Dist(p, c0), m3::Dist(p, c1));
        if (!(std::min(std::fabs(m - r0), std::fabs(m - r1)) <= m_fTol)) return 0;
    }
    return 1;
}

// The plan tests reject the segment at once for the spiral in hand, while a failed height test
// moves on to the next one. One spiral whose height range holds both ends is enough.
int CJsDomain3D::LineInSpiral(double x1, double y1, double z1, double x2, double y2, double z2) {
    double zmin = 0.0, zmax = 0.0;
    for (const CJsNode3D* n : m_cNode) {
        zmin = std::min(zmin, n->m_fz);
        zmax = std::max(zmax, n->m_fz);
    }
    if (std::max(z1, z2) < zmin - m_fTol || std::min(z1, z2) > zmax + m_fTol) return 0;
    const auto spirals = Spirals(m_cLine);
    if (spirals.empty()) return 0;
    // Tells which side of the chord is the wrong one in the tests below. With a single spiral it
    // stays false.
    const bool outerFirst = spirals.size() >= 2 && spirals[1]->m_fR < spirals[0]->m_fR;
    const V3 p1{x1, y1, z1}, p2{x2, y2, z2};
    for (const CJsLine3D* s : spirals) {
        const CJsNode3D* n1 = s->m_pNode[0];
        const CJsNode3D* n2 = s->m_pNode[1];
        const V3 c = m3::FromArray(s->m_fCenter);
        const double phi = s->m_fArcAngle;
        bool inOrder = false;
        // Looks for the spiral's start and end as direct neighbours in m_cNode; the step from the
        // last node back to the first is not tried.
        for (std::size_t g = 0; g + 1 < m_cNode.size() && !inOrder; ++g)
            inOrder = m_cNode[g]->m_nID == n1->m_nID && m_cNode[g + 1]->m_nID == n2->m_nID;
        // Both ends must lie in the same direction from the axis in plan, within 0.001.
        if (std::fabs(PlanAngle(c, p1) - PlanAngle(c, p2)) > 0.001) return 0;
        const V3 d = m3::Unit(m3::Plan(p1 - c));
        const V3 e1 = m3::Unit(m3::Plan(At(n1) - c)), e2 = m3::Unit(m3::Plan(At(n2) - c));
        // Between the two ends the angles add up to the sweep, outside they exceed it: for a 90
        // degree sweep, 30 + 60 passes and 120 + 30 fails.
        if (!(m3::ClampedAcos(m3::Dot(d, e1)) + m3::ClampedAcos(m3::Dot(d, e2)) <= phi + 0.1 * m_fTol)) return 0;
        // Swaps the local pointers only, so that the chord follows the boundary order and the
        // signs below keep one meaning.
        if (!inOrder) std::swap(n1, n2);
        const double s1 = det_tri(n1->m_fx, n1->m_fy, n2->m_fx, n2->m_fy, x1, y1);
        const double s2 = det_tri(n1->m_fx, n1->m_fy, n2->m_fx, n2->m_fy, x2, y2);
        // The segment is refused when both ends are strictly on the wrong side; one end on or
        // across the chord is accepted.
        if (!outerFirst && s1 < 0.0 && s2 < 0.0) return 0;
        if (outerFirst && s1 > 0.0 && s2 > 0.0) return 0;
        const double z0 = s->m_fSpiralParam, zTop = std::max(n1->m_fz, n2->m_fz);
        auto within = [&](double z) { return z0 - m_fTol < z && z < zTop + m_fTol; };
        if (within(z1) && within(z2)) return 1;
    }
    return 0;
}

// Copies three doubles from the first line: its centre if it is defined by one, otherwise its
// third point. The domain must have a line.
int CJsDomain3D::Get3stPointofCircle(double* out) {
    const CJsLine3D* first = m_cLine.front();
    const double* p = first->m_bByCenter ? first->m_fCenter : first->m_fThirdPt;
    std::copy(p, p + 3, out);
    return 1;
}
