// Division of lines into finite-element nodes: straight lines, arcs,
// circles and spirals in space (nodes shared through the node tree), and
// the boundary lines of an area member in its own plane (points for the
// triangulator, numbered in list order).

#include <algorithm>
#include <array>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/space3d_helpers.h"

namespace elemsolver::drive3d::dividers {

// Collects division fractions from 0 to 1 along a line, sorts them and turns them into points. Two
// families share the fraction helpers. The space functions compute global coordinates and hand
// them to ShareNodes, which asks MakeSharedNode for the nodes. The member functions work on the
// local points and create separate CFemNode objects owned by the output list. Straight lines
// interpolate between the ends, while arcs and spirals go through JH_GetXYOnArc with a radius, a
// start angle and an arc length, so the start must be settled before any fraction is used. A
// return of 0 means nothing was appended.
constexpr double kTwoPi = 2.0 * M_PI;

// The fixed division points (checked: 0 with the messages for one outside
// the line) and the extra one into the sorted fractions.
int InsertGivenFractions(CJsLine3D* line, std::vector<double>& fractions, bool check) {
    // Fractions up to 0.0001 outside the line still pass the check. On a failure the earlier
    // points are already in the vector, so callers must drop it when 0 comes back. With check off
    // the result is always 1.
    for (std::size_t i = 0; i < line->m_cFixedDivPoint.size(); ++i) {
        const double f = line->m_cFixedDivPoint[i];
        if (check && (f > 1.0001 || f < -0.0001)) {
            tell_error2(7, "注意：线[id=%d]指定剖分点[%d]不在线上(小于0或大于1)", line->m_nID, static_cast<int>(i));
            elemsolver::ShowRunBox("指定剖分点错误!");
            return 0;
        }
        AddOneDouble2SortedArray(fractions, f, 0);
    }
    return 1;
}

// A value of zero stands for "no extra point"; AddDisturbNode clears the field that way before it
// sets a new one on a single line.
void InsertExtraFraction(const CJsLine3D* line, std::vector<double>& fractions) {
    if (line->m_fExtraDivPoint > 1e-5) AddOneDouble2SortedArray(fractions, line->m_fExtraDivPoint, 0);
}

// Multiplies by a row-major 3x3 matrix: global coordinates into the local frame. No origin is
// subtracted, so a plane away from the origin keeps its offset in the local z.
void Apply(const double* lamda, const double* p, double* out) {
    for (int k = 0; k < 3; ++k) out[k] = lamda[3 * k] * p[0] + lamda[3 * k + 1] * p[1] + lamda[3 * k + 2] * p[2];
}

// Multiplies by the transposed matrix, which undoes Apply as long as the rows of lamda are
// orthonormal.
void ApplyTransposed(const double* lamda, const double* p, double* out) {
    for (int k = 0; k < 3; ++k) out[k] = lamda[k] * p[0] + lamda[3 + k] * p[1] + lamda[6 + k] * p[2];
}

}  // namespace elemsolver::drive3d::dividers
using namespace elemsolver::drive3d::dividers;

// Appends to out and leaves what it already holds. The retained flag asks for an extra copy at
// each point besides the shared node.
void CFemEasy3D::ShareNodes(const std::vector<std::array<double, 3>>& at, bool retained,
                            std::vector<CFemNode*>& out) {
    // The points enter the node tree in a random order (a line's points in
    // their own order would grow a chain the tree is never rebalanced
    // out of); the list keeps the line's order.
    const int n = static_cast<int>(at.size());
    std::vector<int> order(at.size());
    if (n > 0) RandomArray(n, order.data());
    std::vector<CFemNode*> nodes(at.size(), nullptr);
    for (const int k : order) {
        const auto& p = at[static_cast<std::size_t>(k)];
        // The result goes into slot k, the point's place along the line, so the random order of
        // creation does not show in the output.
        nodes[static_cast<std::size_t>(k)] = MakeSharedNode(p[0], p[1], p[2]);
        if (retained) AddRetainCopy(p[0], p[1], p[2]);
    }
    // Points that gave no node are skipped, so out may grow by fewer entries than there are
    // points.
    for (CFemNode* node : nodes)
        if (node) out.push_back(node);
}

// Type 0 is straight and type 3 a spiral; the rest are arcs, among them type 2, the full circle.
int CFemEasy3D::AddLineSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out) {
    if (line->m_nLineType == 0) return _AddLineSFemNode3D(line, out);
    if (line->m_nLineType == 3) return _AddSpireSFemNode3D(line, out);
    return _AddArcSFemNode3D(line, out);
}

int CFemEasy3D::_AddLineSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out) {
    if (!line->m_pNode[0] || !line->m_pNode[1]) return 0;
    const double p0[3] = {line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz};
    const double p1[3] = {line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, line->m_pNode[1]->m_fz};
    std::vector<double> fractions{0.0, 1.0};
    const double length = line->GetLength();
    // A short line is only reported here; the division goes on with it.
    if (length <= 0.05) tell_error2(7, "注意：线[id=%d]的长度过短，请检查输入信息", line->m_nID);
    if (!InsertGivenFractions(line, fractions, true)) return 0;
    InsertExtraFraction(line, fractions);
    const int n = line->GetMeshNum(length, m_pFemData->m_bOneDivAllowed, m_nMeshTry);
    // The loop stops before n because 1.0 is already in the list. With n = 4 and a fixed point at
    // 0.3 the line gets 0, 0.25, 0.3, 0.5, 0.75 and 1.
    for (int i = 0; i < n; ++i) AddOneDouble2SortedArray(fractions, static_cast<double>(i) / n, 0);
    std::vector<std::array<double, 3>> at;
    for (const double f : fractions)
        at.push_back({p0[0] + f * (p1[0] - p0[0]), p0[1] + f * (p1[1] - p0[1]), p0[2] + f * (p1[2] - p0[2])});
    ShareNodes(at, line->m_bDoubleNode != 0, out);
    return 1;
}

// Turns the arc into a local frame where it lies at constant z, divides it there counter-clockwise
// from the first point, and turns the points back.
int CFemEasy3D::_AddArcSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out) {
    const double r = line->m_fR;
    if (r <= 0.001) {
        tell_error(0, "定义了长度半径等于0的圆弧，程序终止");
        return 0;
    }
    if (!line->m_pNode[0] || !line->m_pNode[1]) return 0;
    const double tol = m_pFemData->m_fTol;
    const double p0[3] = {line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz};
    const double p1[3] = {line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, line->m_pNode[1]->m_fz};
    const double* c = line->m_fCenter;
    const double* p2 = line->m_fThirdPt;
    double lamda[9];
    bool halfCircle = true;
    // True when the centre is the midpoint of the two ends. The three are then on one straight
    // line and fix no plane.
    for (int k = 0; k < 3; ++k) halfCircle = halfCircle && std::fabs(p0[k] + p1[k] - 2.0 * c[k]) < tol;
    // The order of the three points settles the plane and the side its normal points to. A half
    // circle takes its third point in place of the second end. Below a half turn centre, first and
    // second end serve as they are. Above it the ends are swapped, which turns the normal over, so
    // that the long way from the first end to the second runs counter-clockwise.
    if (halfCircle) elemsolver::Get3pLamda(c[0], c[1], c[2], p0[0], p0[1], p0[2], p2[0], p2[1], p2[2], lamda);
    else if (line->m_fArcAngle < M_PI - tol)
        elemsolver::Get3pLamda(c[0], c[1], c[2], p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], lamda);
    else if (line->m_nLineType == 2)
        elemsolver::Get3pLamda(p0[0], p0[1], p0[2], p2[0], p2[1], p2[2], p1[0], p1[1], p1[2], lamda);
    else elemsolver::Get3pLamda(c[0], c[1], c[2], p1[0], p1[1], p1[2], p0[0], p0[1], p0[2], lamda);
    double l0[3], l1[3], lc[3];
    Apply(lamda, p0, l0);
    Apply(lamda, p1, l1);
    Apply(lamda, c, lc);
    const double a0 = get_line_angle(lc[0], lc[1], l0[0], l0[1]);
    double s = 0.0;
    // A length stored on the line wins over the computed one. Otherwise a circle takes its full
    // circumference and an arc is measured between its local ends.
    if (line->m_fLength > 0.0) s = line->m_fLength;
    else if (line->m_nLineType == 2) s = kTwoPi * r;
    else
        s = JH_GetLenArc(static_cast<float>(lc[0]), static_cast<float>(lc[1]), static_cast<float>(l0[0]),
                         static_cast<float>(l0[1]), static_cast<float>(l1[0]), static_cast<float>(l1[1]));
    const int n = line->GetMeshNum(s, m_pFemData->m_bOneDivAllowed, m_nMeshTry);
    std::vector<double> fractions{0.0, 1.0};
    if (!InsertGivenFractions(line, fractions, true)) return 0;
    InsertExtraFraction(line, fractions);
    for (int i = 0; i <= n; ++i) AddOneDouble2SortedArray(fractions, static_cast<double>(i) / n, 0);
    // An arc left with only its two ends would become its chord, so a middle point is added unless
    // single divisions are allowed: {0, 1} becomes {0, 0.5, 1}. The size test counts on the
    // insertion not storing 0 and 1 twice.
    if (fractions.size() == 2 && !m_pFemData->m_bOneDivAllowed) AddOneDouble2SortedArray(fractions, 0.5, 0);
    std::vector<std::array<double, 3>> at;
    for (const double f : fractions) {
        double x = 0.0, y = 0.0;
        JH_GetXYOnArc(r, a0, s, lc[0], lc[1], f, x, y, 1e-6);
        // The local z of the centre is the height of the arc's plane in this frame; without it the
        // points would come back in a parallel plane.
        const double local[3] = {x, y, lc[2]};
        std::array<double, 3> g;
        ApplyTransposed(lamda, local, g.data());
        at.push_back(g);
    }
    ShareNodes(at, line->m_bDoubleNode != 0, out);
    return 1;
}

// Divides the spiral in plan as an arc around the vertical through its centre, then gives each
// point a height in proportion to the angle it has turned from the start.
int CFemEasy3D::_AddSpireSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out) {
    // The list starts empty; the ends 0 and 1 come from the even division below, which runs up to
    // and including n.
    std::vector<double> fractions;
    InsertGivenFractions(line, fractions, false);
    const double tol = m_pFemData->m_fTol;
    const double r = line->m_fR;
    if (r <= tol || !line->m_pNode[0] || !line->m_pNode[1]) return 0;
    const double* c = line->m_fCenter;
    const double p0[3] = {line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz};
    const double p1[3] = {line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, line->m_pNode[1]->m_fz};
    const double zmin = std::min(p0[2], p1[2]);
    double s = 0.0;
    if (line->m_bByCenter) {
        // With ends opposite each other in plan, centre, lower and upper end are in one line and
        // give no frame, so the third point takes the upper end's place.
        const bool opposite = std::fabs(p0[0] + p1[0] - 2.0 * c[0]) < tol && std::fabs(p0[1] + p1[1] - 2.0 * c[1]) < tol;
        const double* lower = p0[2] < p1[2] ? p0 : p1;
        const double* upper = p0[2] < p1[2] ? p1 : p0;
        const double* second = opposite ? line->m_fThirdPt : upper;
        double lamda[9];
        elemsolver::Get3pLamda(c[0], c[1], zmin, lower[0], lower[1], zmin, second[0], second[1], zmin, lamda);
        // Both ends are brought down to the lower height, so the measured length is that of the
        // plan arc and not of the climbing curve.
        const double cc[3] = {c[0], c[1], zmin}, a[3] = {lower[0], lower[1], zmin}, b[3] = {upper[0], upper[1], zmin};
        double lc[3], la[3], lb[3];
        Apply(lamda, cc, lc);
        Apply(lamda, a, la);
        Apply(lamda, b, lb);
        s = JH_GetLenArc(static_cast<float>(lc[0]), static_cast<float>(lc[1]), static_cast<float>(la[0]),
                         static_cast<float>(la[1]), static_cast<float>(lb[0]), static_cast<float>(lb[1]));
    } else {
        s = line->m_fArcAngle * r;
    }
    // The number of pieces is the arc length over the division length, rounded to the nearest: 10
    // over 3 gives 3. It never falls below 2, and a line marked as undivided gets exactly 2.
    int n = line->m_fDivLen > 0.05 ? static_cast<int>(std::trunc((s + tol) / line->m_fDivLen + 0.5)) : 2;
    n = std::max(n, 2);
    if (line->m_bNoDivide) n = 2;
    for (int i = 0; i <= n; ++i) AddOneDouble2SortedArray(fractions, static_cast<double>(i) / n, 0);
    // The start angle is stored in degrees, while the arc angle used above is in radians.
    const double a0 = line->m_fStartAngle * M_PI / 180.0;
    // The rise starts from the end that stands at the start angle and runs
    // toward the other end: a line marked as falling whose points rise
    // counter-clockwise (or the reverse) still ends on its own points.
    double sx = 0.0, sy = 0.0;
    JH_GetXYOnArc(r, a0, s, c[0], c[1], 0.0, sx, sy, 1e-6);
    const bool startsAtFirst = std::hypot(sx - p0[0], sy - p0[1]) <= std::hypot(sx - p1[0], sy - p1[1]);
    const double zStart = startsAtFirst ? p0[2] : p1[2], zOther = startsAtFirst ? p1[2] : p0[2];
    // The end heights decide the direction; the line's own flag counts only when they agree within
    // the tolerance.
    const bool rising = std::fabs(zOther - zStart) > tol ? zOther > zStart : line->m_bSpiralUp != 0;
    std::vector<std::array<double, 3>> at;
    for (const double f : fractions) {
        double x = 0.0, y = 0.0;
        JH_GetXYOnArc(r, a0, s, c[0], c[1], f, x, y, 1e-6);
        // The arc cosine covers only the upper half turn, so points below the centre are mirrored
        // to reach the full range up to 2π. The clamp keeps rounding from pushing the ratio beyond
        // 1, which would give NaN.
        double theta = std::acos(std::clamp((x - c[0]) / r, -1.0, 1.0));
        if (y - c[1] < 0.0) theta = kTwoPi - theta;
        // A start at angle 0 can come out just under 2π by rounding and would then be lifted by a
        // whole pitch.
        if (a0 < tol && std::fabs(theta - kTwoPi) < tol) theta = 0.0;
        // Points past the zero direction get a full turn added so that the rise goes on. From a
        // start at 270 degrees, a point at 10 degrees counts as 370, which is 100/360 of the
        // pitch.
        if (theta < a0 - tol) theta += kTwoPi;
        const double rise = (theta - a0) * line->m_fPitch / kTwoPi;
        at.push_back({x, y, rising ? zStart + rise : zStart - rise});
    }
    ShareNodes(at, false, out);
    return 1;
}

// Works in the member's local coordinates. In a domain of type 1 arcs are also divided as straight
// lines between their local ends.
int CFemEasy3D::AddLineSFemNode(CJsMianGouJian3D* member, CJsLine3D* line,
                                std::vector<std::unique_ptr<CFemNode>>& out) {
    if (line->m_nLineType == 0 || (member->m_pDomain && member->m_pDomain->m_nDomainType == 1))
        return _AddLineSFemNode(member, line, out);
    return _AddArcSFemNode(member, line, out);
}

int CFemEasy3D::_AddLineSFemNode(CJsMianGouJian3D*, CJsLine3D* line, std::vector<std::unique_ptr<CFemNode>>& out) {
    if (!line->m_pNode[0] || !line->m_pNode[1]) return 0;
    std::vector<double> fractions{0.0, 1.0};
    if (!InsertGivenFractions(line, fractions, true)) return 0;
    InsertExtraFraction(line, fractions);
    const double length = line->GetLength();
    if (length <= 0.05) tell_error2(7, "注意：线[id=%d]的长度过短，请检查输入信息", line->m_nID);
    const int n = line->GetMeshNum(length, m_pFemData->m_bOneDivAllowed, m_nMeshTry);
    if (n > 100) tell_error(6, "线段分段错误");
    for (int i = 0; i < n; ++i) AddOneDouble2SortedArray(fractions, static_cast<double>(i) / n, 0);
    const double* a = line->m_pNode[0]->m_fLocalPt;
    const double* b = line->m_pNode[1]->m_fLocalPt;
    const bool jitter = m_nMeshStatus == -3333 && m_nMeshTry > 100;
    int number = 0;
    for (const double f : fractions) {
        auto point = std::make_unique<CFemNode>(6);
        point->m_x = a[0] + f * (b[0] - a[0]);
        point->m_y = a[1] + f * (b[1] - a[1]);
        // Numbers start at 1 again with each call, whatever out already holds.
        point->m_nNum = ++number;
        if (jitter) {
            int shift[3];
            RandomArray(3, shift);
            // The triangulator gets the shifted point; the mesh keeps the
            // place the neighbours share.
            m_unjittered[point.get()] = {point->m_x, point->m_y};
            point->m_x += shift[0] / 100.0;
            point->m_y += shift[0] / 100.0;
        }
        // Moving the pointer leaves the node at its address, so the key stored in m_unjittered
        // still finds it.
        out.push_back(std::move(point));
    }
    return 1;
}

// Divides counter-clockwise from whichever end suits the arc, then restores the order from the
// line's first point to its second. Domain types 2, 3 and 4 use the unrolled centre, the others
// the plain local one.
int CFemEasy3D::_AddArcSFemNode(CJsMianGouJian3D* member, CJsLine3D* line,
                                std::vector<std::unique_ptr<CFemNode>>& out) {
    if (!line->m_pNode[0] || !line->m_pNode[1] || !member->m_pDomain) return 0;
    const double tol = m_pFemData->m_fTol;
    const int type = member->m_pDomain->m_nDomainType;
    const bool developed = type == 2 || type == 3 || type == 4;
    const double* c = developed ? line->m_fLocalUnrollCenter : line->m_fLocalCenter;
    const double* p0 = line->m_pNode[0]->m_fLocalPt;
    const double* p1 = line->m_pNode[1]->m_fLocalPt;
    const double* p2 = line->m_fLocalThirdPt;
    const double r = get_dist(c[0], c[1], p0[0], p0[1]);
    // This writes to the line itself and stays after the call; the branch below that reads the
    // angle is not entered for type 0.
    if (type == 0) line->m_fUnrollAngle = line->m_fArcAngle;
    const double angle0 = get_line_angle(c[0], c[1], p0[0], p0[1]);
    const double angle1 = get_line_angle(c[0], c[1], p1[0], p1[1]);
    double a0 = angle0;
    // An arc of a plane that turns clockwise in the member's frame (its
    // third point not on the counter-clockwise way from the first point to
    // the second) is divided from its second point and the list turned.
    bool clockwise = false;
    if ((type == 0 || type == 5) && line->m_nLineType == 1) {
        // Two full turns are added before the remainder so that a negative difference still lands
        // between 0 and 2π. From 350 to 20 degrees gives 30; a third point at 5 gives 15,
        // counter-clockwise, while one at 200 gives 210 and marks the arc as clockwise.
        const double toThird = std::fmod(get_line_angle(c[0], c[1], p2[0], p2[1]) - angle0 + 2.0 * kTwoPi, kTwoPi);
        const double toEnd = std::fmod(angle1 - angle0 + 2.0 * kTwoPi, kTwoPi);
        clockwise = toThird > toEnd;
        if (clockwise) a0 = angle1;
    }
    if (type != 0 && type != 5 && type != 1) {
        const double phi = line->m_fUnrollAngle;
        const double d01 = det_tri(c[0], c[1], p0[0], p0[1], p1[0], p1[1]);
        bool fromFirst = true;
        // The sign of the determinant tells on which side of the first point the second lies.
        // Above a half turn its meaning is reversed, and at a half turn it is close to zero, so
        // the third point decides there.
        if (std::fabs(phi - M_PI) < tol) fromFirst = det_tri(c[0], c[1], p0[0], p0[1], p2[0], p2[1]) > 0.0;
        else if (phi < M_PI - tol) fromFirst = d01 > 0.0;
        else fromFirst = !(d01 > 0.0);
        a0 = fromFirst ? angle0 : angle1;
        // Divided from the second point, the points are turned below so
        // that the list runs from the line's first point to its second.
        clockwise = !fromFirst;
    }
    if (r <= tol) return 0;
    double s = 0.0;
    if (line->m_fLength > 0.0) s = line->m_fLength;
    else if (developed) s = line->m_fR * line->m_fArcAngle;
    else if (type == 5) s = kTwoPi * line->m_fR;
    else {
        const double* from = clockwise ? p1 : p0;
        const double* to = clockwise ? p0 : p1;
        s = JH_GetLenArc(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(from[0]),
                         static_cast<float>(from[1]), static_cast<float>(to[0]), static_cast<float>(to[1]));
    }
    std::vector<double> fractions{0.0, 1.0};
    if (!InsertGivenFractions(line, fractions, true)) return 0;
    InsertExtraFraction(line, fractions);
    // Given fractions count from the line's first point, but the division starts at the second, so
    // 0.3 becomes 0.7. This leaves the list descending, and it must be sorted before the next
    // sorted insertions.
    if (clockwise)
        for (double& f : fractions) f = 1.0 - f;
    std::sort(fractions.begin(), fractions.end());
    const int n = line->GetMeshNum(s, m_pFemData->m_bOneDivAllowed, m_nMeshTry);
    if (n > 100) tell_error(6, "线段分段错误");
    for (int i = 0; i <= n; ++i) AddOneDouble2SortedArray(fractions, static_cast<double>(i) / n, 0);
    if (fractions.size() == 2 && !m_pFemData->m_bOneDivAllowed) AddOneDouble2SortedArray(fractions, 0.5, 0);
    // Marks where this line's points begin, so that the reversal and the numbering leave earlier
    // entries of out alone.
    const std::size_t first = out.size();
    for (const double f : fractions) {
        auto point = std::make_unique<CFemNode>(6);
        JH_GetXYOnArc(r, a0, s, c[0], c[1], f, point->m_x, point->m_y, 1e-6);
        out.push_back(std::move(point));
    }
    if (clockwise) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    int number = 0;
    // Numbering follows the reversal, so that number 1 is on the line's first point for either
    // direction.
    for (std::size_t k = first; k < out.size(); ++k) out[k]->m_nNum = ++number;
    return 1;
}

// The three unnamed coordinates are not used, and the straight variant does not get the line
// either.
int CFemEasy3D::GetLineSNode(CJsLine3D* line, double x0, double y0, double z0, double x1, double y1, double z1,
                             double, double, double, int isArc, std::vector<CFemNode*>& out) {
    return isArc ? _GetArcSNode(line, x0, y0, z0, x1, y1, z1, out) : _GetLineSNode(x0, y0, z0, x1, y1, z1, out);
}
