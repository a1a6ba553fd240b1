// Completion of curved lines: centre, radius and swept angle from the end
// points and a third point or a centre (spirals in plan).

#include <cmath>
#include <numbers>

#include "elemsolver/js_objects3d.h"
#include "space_math3d.h"

using elemsolver::model3d::At;
using elemsolver::model3d::kPi;
using elemsolver::model3d::V3;
namespace m3 = elemsolver::model3d;

namespace {

// The smallest distance from the centre to the chord's middle, in single
// precision.
constexpr double kFloor = static_cast<double>(1e-5f);
constexpr double kDiameter = 1e-6;

}  // namespace

int CJsLine3D::GetArcInfoby3P() {
    const bool spiral = m_nLineType == 3;
    V3 p1 = At(m_pNode[0]), p2 = At(m_pNode[1]);
    if (m_bByCenter) {
        V3 c = m3::FromArray(m_fCenter);
        if (spiral) {
            p1 = m3::Plan(p1);
            p2 = m3::Plan(p2);
            c = m3::Plan(c);
        }
        m_fR = (m3::Dist(c, p1) + m3::Dist(c, p2)) / 2.0;
        if (m_fArcAngle <= 0.0) m_fArcAngle = 2.0 * std::asin(std::min(1.0, m3::Dist(p1, p2) / 2.0 / m_fR));
        return 1;
    }
    V3 p3 = m3::FromArray(m_fThirdPt);
    if (spiral) {
        p1 = m3::Plan(p1);
        p2 = m3::Plan(p2);
        p3 = m3::Plan(p3);
    }
    const V3 m13 = 0.5 * (p1 + p3), m32 = 0.5 * (p3 + p2), m12 = 0.5 * (p1 + p2);
    // The plane frame of the three points.
    const V3 u = (1.0 / m3::Dist(p1, p3)) * (p3 - p1);
    V3 v = (1.0 / m3::Dist(p1, p2)) * (p2 - p1);
    const V3 w = m3::Unit(m3::Cross(u, v));
    v = m3::Cross(w, u);
    const double lamda[9] = {u.x, u.y, u.z, v.x, v.y, v.z, w.x, w.y, w.z};
    const V3 l1 = m3::ToLocal(lamda, p1), l3 = m3::ToLocal(lamda, p3), l2 = m3::ToLocal(lamda, p2);
    const V3 l13 = m3::ToLocal(lamda, m13), l32 = m3::ToLocal(lamda, m32), l12 = m3::ToLocal(lamda, m12);
    // The crossing of the perpendicular bisectors of P1P3 and P3P2.
    const double n1 = std::hypot(l3.x - l1.x, l3.y - l1.y), n2 = std::hypot(l2.x - l3.x, l2.y - l3.y);
    const double d1x = (l3.x - l1.x) / n1, d1y = (l3.y - l1.y) / n1;
    const double d2x = (l2.x - l3.x) / n2, d2y = (l2.y - l3.y) / n2;
    const double c1 = d1x * l13.x + d1y * l13.y, c2 = d2x * l32.x + d2y * l32.y;
    const double den = d1x * d2y - d2x * d1y;
    const double cx = (c1 * d2y - c2 * d1y) / den, cy = (d1x * c2 - d2x * c1) / den;
    const double r = std::hypot(cx - l1.x, cy - l1.y);
    const double e = std::max(std::hypot(cx - l12.x, cy - l12.y), kFloor);
    const double qx = cx + r * (cx - l12.x) / e, qy = cy + r * (cy - l12.y) / e;
    const V3 centre = m3::ToGlobal(lamda, {cx, cy, l1.z});
    const V3 q = m3::ToGlobal(lamda, {qx, qy, l1.z});
    const V3 r1 = (1.0 / r) * (p1 - centre), r3 = (1.0 / r) * (p3 - centre);
    const V3 r2 = (1.0 / r) * (p2 - centre), rq = (1.0 / r) * (q - centre);
    const bool d13 = std::fabs(m3::Dist(p1, p3) - 2.0 * r) < kDiameter;
    const bool d32 = std::fabs(m3::Dist(p3, p2) - 2.0 * r) < kDiameter;
    const bool d12 = std::fabs(m3::Dist(p1, p2) - 2.0 * r) < kDiameter;
    double angle = 0.0;
    if (d13)
        angle = kPi + m3::ClampedAcos(m3::Dot(r3, r2));
    else if (d32)
        angle = m3::ClampedAcos(m3::Dot(r1, r3)) + kPi;
    else {
        const V3 t1 = m3::Unit(m3::Cross(r1, r3)), t2 = m3::Unit(m3::Cross(r3, r2));
        const double s = std::fabs(t1.x + t2.x) + std::fabs(t1.y + t2.y) + std::fabs(t1.z + t2.z);
        // The same sense from P1 to P3 and from P3 to P2: P3 lies on the arc
        // taken; otherwise the arc runs through the far side.
        angle = s >= 1.0 ? m3::ClampedAcos(m3::Dot(r1, r3)) + m3::ClampedAcos(m3::Dot(r3, r2))
                         : m3::ClampedAcos(m3::Dot(r1, rq)) + m3::ClampedAcos(m3::Dot(rq, r2));
    }
    if (d12) angle = kPi;
    m_fR = r;
    m_fArcAngle = m_nLineType == 2 ? 6.283185307179586 : angle;
    m3::ToArray(centre, m_fCenter);
    if (spiral) m_fCenter[2] = 0.0;
    return 1;
}
