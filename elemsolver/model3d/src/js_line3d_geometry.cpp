// Geometry of a 3D line: the arc frame, points at a fraction, lengths,
// division counts, angles along it and the on-line test.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/messages.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/run_message_box.h"
#include "space_math3d.h"

using elemsolver::model3d::At;
using elemsolver::model3d::kPi;
using elemsolver::model3d::V3;
namespace m3 = elemsolver::model3d;

namespace {

// The on-line tolerance, taken in single precision.
constexpr double kOnLineTol = static_cast<double>(0.01f);

// Rounding as the division rules take it: add 0.5 and truncate. Quotients
// of damaged input (huge, infinite, not a number) stay inside the int range
// and outside 1..1000, so the count box reports them.
int Rounded(double v) {
    // The check for not a number comes first because clamp would pass it through, and converting
    // it or an out-of-range value to int is undefined. A value of 2.5 gives 3.
    const double r = std::trunc(v + 0.5);
    return std::isnan(r) ? 0 : static_cast<int>(std::clamp(r, -1e9, 1e9));
}

}  // namespace

// Builds axes with x from the centre towards the first point and z normal to the arc's plane. The
// centre must be known, and for lines not defined by it the swept angle as well.
int CJsLine3D::Get3pLamda(double* lamda) {
    V3 first = At(m_pNode[0]), second = At(m_pNode[1]);
    V3 c = m3::FromArray(m_fCenter);
    if (!m_bByCenter) {
        if (std::fabs(m_fArcAngle - kPi) >= 0.01) {
            // Beyond half a turn the cross product from start to end points the other way;
            // swapping the ends keeps the arc counter-clockwise from start to end in the local
            // frame.
            if (m_fArcAngle > kPi + 0.01) std::swap(first, second);
        } else {
            // At half a turn both ends are in line with the centre and span no plane, so the third
            // point replaces the end.
            second = m3::FromArray(m_fThirdPt);
        }
    }
    if (m_nLineType == 3) {
        first.z = second.z = c.z = 0.0;
    }
    const double d = m3::Dist(c, first);
    const V3 u = (1.0 / d) * (first - c);
    // Dividing by the first point's distance is enough here, since only the direction of w affects
    // the normal, which is made a unit vector.
    const V3 w = (1.0 / d) * (second - c);
    const V3 n = m3::Unit(m3::Cross(u, w));
    const V3 e2 = m3::Cross(n, u);
    const double e1v[3] = {u.x, u.y, u.z}, e2v[3] = {e2.x, e2.y, e2.z}, nv[3] = {n.x, n.y, n.z};
    form_vecter_lamda(e1v, e2v, nv, lamda);
    return 1;
}

int CJsLine3D::GetXYZ(double t, double* x, double* y, double* z) {
    const V3 p1 = At(m_pNode[0]), p2 = At(m_pNode[1]);
    if (m_nLineType == 0) {
        *x = p1.x + t * (p2.x - p1.x);
        *y = p1.y + t * (p2.y - p1.y);
        *z = p1.z + t * (p2.z - p1.z);
        return 1;
    }
    double lamda[9];
    Get3pLamda(lamda);
    const V3 c = m3::FromArray(m_fCenter);
    // Taken from the start node so that the radius agrees with the start angle below, whatever
    // m_fR holds.
    const double r = m3::Dist(c, p1);
    const V3 cl = m3::ToLocal(lamda, c), p1l = m3::ToLocal(lamda, p1);
    const double a0 = get_line_angle(cl.x, cl.y, p1l.x, p1l.y);
    double px = 0.0, py = 0.0;
    JH_GetXYOnArc(r, a0, GetLength(), cl.x, cl.y, t, px, py, 1e-5);
    const V3 g = m3::ToGlobal(lamda, {px, py, cl.z});
    *x = g.x;
    *y = g.y;
    *z = g.z;
    return 1;
}

// A positive m_fLength wins over the geometry and must be reset when nodes move. The computed
// value is not stored here.
double CJsLine3D::GetLength() {
    if (m_fLength > 0.0) return m_fLength;
    if (m_nLineType == 2) return 2.0 * kPi * m_fR;
    const CJsNode3D& a = *m_pNode[0];
    const CJsNode3D& b = *m_pNode[1];
    return _GetLength(a.m_fx, a.m_fy, a.m_fz, b.m_fx, b.m_fy, b.m_fz, m_fCenter[0], m_fCenter[1], m_fCenter[2],
                      m_nLineType != 0);
}

// For curves the frame comes from this line's own nodes and centre, so the coordinates passed in
// must lie in the same plane.
double CJsLine3D::_GetLength(double x1, double y1, double z1, double x2, double y2, double z2, double xc,
                             double yc, double zc, int curved) {
    if (!curved) return get_dist(x1, y1, z1, x2, y2, z2);
    double lamda[9];
    Get3pLamda(lamda);
    const V3 c = m3::ToLocal(lamda, {xc, yc, zc});
    const V3 p1 = m3::ToLocal(lamda, {x1, y1, z1});
    const V3 p2 = m3::ToLocal(lamda, {x2, y2, z2});
    return JH_GetLenArc(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(p1.x),
                        static_cast<float>(p1.y), static_cast<float>(p2.x), static_cast<float>(p2.y));
}

int CJsLine3D::GetMeshNum(double length, int oneDivAllowed, int tries) {
    // A count above 1 is final, so repeated calls do not double it again; 0 and 1 are worked out
    // anew.
    if (m_nMeshNum > 1) return m_nMeshNum;
    int n = 0;
    switch (m_nLineType) {
    case 0:
        n = GetLineMeshNum(length, oneDivAllowed);
        break;
    case 3:
        n = GetSpiralMeshNum(length, oneDivAllowed);
        break;
    default:
        n = GetArcMeshNum(length, oneDivAllowed);
        break;
    }
    // Reported, and used all the same.
    if (n < 1 || n > 1000) elemsolver::ShowRunBox("剖分线分段时计算错误");
    // After more than 400 tries, lines marked m_bNoDivide are split as well if longer than 0.5: a
    // straight one goes from 1 to 2.
    if (tries > 400 && length > 0.5 && m_bNoDivide) n *= 2;
    m_nMeshNum = n;
    return n;
}

int CJsLine3D::GetLineMeshNum(double length, int oneDivAllowed) {
    if (m_fDivLen < 0.05) {
        tell_error1(7, "注意：线[id=%d]的剖分长度过短，请检查输入信息", m_nID);
        // Changes the line itself, so later calls see the new division length too.
        m_fDivLen = length;
    }
    if (length <= 0.05) tell_error1(7, "注意：线[id=%d]的长度过短，请检查输入信息", m_nID);
    // The margin sends a line exactly one division long to the quotient below instead of the
    // short-line case.
    const double lp = length + 0.01;
    if (lp < m_fDivLen) return m_bNoDivide || oneDivAllowed ? 1 : 2;
    if (m_bNoDivide) return 1;
    const int n = Rounded(lp / m_fDivLen);
    // Divided lines get an even count: length 3 with division length 1 gives 3, raised to 4.
    return n % 2 ? n + 1 : n;
}

int CJsLine3D::GetArcMeshNum(double length, int oneDivAllowed) {
    const double lp = length + 0.001;
    // One division per 30 degrees, so a half circle gives 6.
    const int k = Rounded(m_fArcAngle / kPi * 6.0);
    int n = 0;
    if (m_bNoDivide)
        n = std::max(k, 2);
    else if (lp < m_fDivLen)
        n = oneDivAllowed ? 1 : 2;
    else {
        n = std::max(Rounded(lp / m_fDivLen), 2);
        // No division may span more than 30 degrees. A half circle of length 3.14 with division
        // length 1.5 first gives 2, then takes k = 6.
        if (m_fArcAngle / n > 0.5235987755982988) n = k;
    }
    if (n > 1 && n % 2) ++n;
    return n;
}

// At least 2 divisions, exactly 2 for m_bNoDivide. The one-division flag is ignored and odd counts
// stay, unlike in the other two rules.
int CJsLine3D::GetSpiralMeshNum(double length, int) {
    int n = m_fDivLen <= 0.05 ? 2 : Rounded((length + 0.001) / m_fDivLen);
    n = std::max(n, 2);
    return m_bNoDivide ? 2 : n;
}

// A straight line gives its plan direction less a quarter turn, whatever t is. For a curve the
// angle is measured about the centre in the arc's local frame, not in global axes.
double CJsLine3D::GetMidAngle(double t) {
    const V3 p1 = At(m_pNode[0]), p2 = At(m_pNode[1]);
    if (m_nLineType == 0)
        return JH_Set2PI(static_cast<float>(get_line_angle(p1.x, p1.y, p2.x, p2.y) - kPi / 2.0));
    double lamda[9];
    Get3pLamda(lamda);
    const V3 c = m3::ToLocal(lamda, m3::FromArray(m_fCenter));
    const V3 a = m3::ToLocal(lamda, p1), b = m3::ToLocal(lamda, p2);
    const double a1 = JH_Set2PI(static_cast<float>(get_line_angle(c.x, c.y, a.x, a.y)));
    double a2 = JH_Set2PI(static_cast<float>(get_line_angle(c.x, c.y, b.x, b.y)));
    // Keeps the sweep positive across zero: from 90 to 0 degrees becomes 90 to 360, and t = 0.5
    // gives 225.
    if (a2 < a1) a2 += 2.0 * kPi;
    return JH_Set2PI(static_cast<float>(a1 + t * JH_Set2PI(static_cast<float>(a2 - a1))));
}

int CJsLine3D::PointInLine(double x, double y, double z) {
    const V3 p1 = At(m_pNode[0]), p2 = At(m_pNode[1]), q{x, y, z};
    if (m_nLineType == 0) return JudgePointOnLine(p1, p2, q, kOnLineTol, m3::Dist(p1, p2), m3::Dist(q, p1));
    const V3 c = m3::FromArray(m_fCenter);
    // The distance test comes first and spares building the frame for points off the radius.
    if (std::fabs(m3::Dist(c, q) - m3::Dist(c, p1)) > kOnLineTol) return 0;
    double lamda[9];
    Get3pLamda(lamda);
    const V3 cl = m3::ToLocal(lamda, c), al = m3::ToLocal(lamda, p1), bl = m3::ToLocal(lamda, p2);
    const V3 ql = m3::ToLocal(lamda, q);
    const double a1 = get_line_angle(cl.x, cl.y, al.x, al.y);
    const double a2 = get_line_angle(cl.x, cl.y, bl.x, bl.y);
    const double aq = get_line_angle(cl.x, cl.y, ql.x, ql.y);
    // The range runs through zero: from 90 to 0 degrees, 200 is inside and 45 is not. Equal end
    // angles accept the whole circle. The tolerance counts as radians here.
    if (a1 >= a2) return aq > a1 - kOnLineTol || aq < a2 + kOnLineTol ? 1 : 0;
    return a1 - kOnLineTol < aq && aq < a2 + kOnLineTol ? 1 : 0;
}
