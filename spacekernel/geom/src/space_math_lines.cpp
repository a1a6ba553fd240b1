// Points against lines and segments, and lines and segments against each
// other.
#include "spacekernel/space_math.h"

#include "vector_ops.h"

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>

using namespace spacekernel;

int CYqSpaceMath::JH_TestPointIn_LineSection3D(double px, double py, double pz, double ax,
                                               double ay, double az, double bx, double by,
                                               double bz, double /*tol*/) {
    CGeoEdge2D edge(CGeoVertex(ax, ay, az), CGeoVertex(bx, by, bz));
    edge.SetEndZ(az, bz);
    return edge.IsVertexOn_InCludeNode(CGeoVertex(px, py, pz));
}

int CYqSpaceMath::JH_TestPointIn_LineSection3D_New(double px, double py, double pz, double ax,
                                                   double ay, double az, double bx, double by,
                                                   double bz, double tol) {
    // This is a box test, not a line test: for A = (0, 0, 0) and B = (10, 10, 0) the corner (10,
    // 0, 0) passes although it is about 7.07 from the line.
    auto within = [tol](double p, double a, double b) {
        return std::min(a, b) - tol <= p && p <= std::max(a, b) + tol;
    };
    return within(px, ax, bx) && within(py, ay, by) && within(pz, az, bz);
}

double CYqSpaceMath::Get_Dist_Point_To_Line3D(double px, double py, double pz, double ax,
                                              double ay, double az, double bx, double by,
                                              double bz, double minLen2) {
    const CGeoVertex AP(px - ax, py - ay, pz - az);
    const CGeoVertex AB(bx - ax, by - ay, bz - az);
    const double ab2 = Dot(AB, AB);
    if (ab2 < minLen2) return 0.0;
    // Pythagoras: the squared length of AP less that of its projection on AB is the squared
    // distance from the line.
    const CGeoVertex proj = AB * (Dot(AP, AB) / ab2);
    // Rounding can make the difference slightly negative for a point on the line.
    return std::sqrt(std::max(0.0, Dot(AP, AP) - Dot(proj, proj)));
}

double CYqSpaceMath::Get_Dist_Point_To_Line3D_Adv(double px, double py, double pz, double ax,
                                                  double ay, double az, double bx, double by,
                                                  double bz, double /*unused*/) {
    const CGeoVertex P(px, py, pz), A(ax, ay, az);
    const CGeoVertex AB(bx - ax, by - ay, bz - az);
    const double ab2 = Dot(AB, AB);
    if (ab2 == 0.0) return P.Distance(A);  // no direction: the line is the point A
    // The parameter is not clamped, so the foot may lie beyond A or B.
    const CGeoVertex foot = A + AB * (Dot(P - A, AB) / ab2);
    return foot.Distance(P);
}

double CYqSpaceMath::Get_Dist_Point_To_LineSection3D(double px, double py, double pz, double ax,
                                                     double ay, double az, double bx, double by,
                                                     double bz, double tol) {
    if (JH_TestPointIn_LineSection3D_New(px, py, pz, ax, ay, az, bx, by, bz, tol))
        return Get_Dist_Point_To_Line3D(px, py, pz, ax, ay, az, bx, by, bz, tol);
    return std::min(get_dist(px, py, pz, ax, ay, az), get_dist(px, py, pz, bx, by, bz));
}

double CYqSpaceMath::Get_Dist_Point_To_LineSection3D_Adv(double px, double py, double pz,
                                                         double ax, double ay, double az,
                                                         double bx, double by, double bz,
                                                         double /*unused*/) {
    const CGeoVertex P(px, py, pz), A(ax, ay, az), B(bx, by, bz);
    const CGeoVertex AB = B - A;
    const double v = Dot(P - A, AB);
    // Also catches A = B, where v is 0, so the division below never sees a zero length.
    if (v <= 0.0) return P.Distance(A);
    const double ab2 = Dot(AB, AB);
    // The foot is at or past B. Beyond this test v / ab2 lies between 0 and 1: for A at the
    // origin, B = (4, 0, 0) and P = (1, 3, 0) it is 4 / 16, the foot is (1, 0, 0) and the distance
    // 3.
    if (ab2 <= v) return P.Distance(B);
    return (A + AB * (v / ab2)).Distance(P);
}

double CYqSpaceMath::Get_Dist_Line_To_Line_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                              const CGeoVertex& Q0, const CGeoVertex& Q1) {
    const CGeoVertex u = P1 - P0, v = Q1 - Q0, w = P0 - Q0;
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    // D is the squared length of u x v, so it is near zero for parallel lines and for a line
    // without extent.
    const double D = a * c - b * b;
    double s = 0.0, t = 0.0;
    if (c < kEps) {
        // Q0 = Q1: the distance of that point from the line P0P1.
        s = a < kEps ? 0.0 : -d / a;
    } else if (D < kEps) {
        // Parallel lines are equally far apart everywhere, so s stays 0 and only t is solved.
        // Either quotient gives it; the larger divisor is used.
        t = b > c ? d / b : e / c;
    } else {
        // Both partial derivatives of |w + s * u - t * v|^2 set to zero. With u = (1, 0, 0), v =
        // (0, 1, 0) and w = (-2, 3, -5), s = 2 and t = 3, leaving (0, 0, -5) and a distance of 5.
        s = (b * e - c * d) / D;
        t = (a * e - b * d) / D;
    }
    const CGeoVertex between = w + u * s - v * t;
    return std::sqrt(Dot(between, between));
}

namespace {

// Parameters s on P0P1 and t on Q0Q1 of the closest points of two segments.
void ClosestParameters(const CGeoVertex& u, const CGeoVertex& v, const CGeoVertex& w, double& s,
                       double& t) {
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double D = a * c - b * b;
    // Each parameter is held as numerator and denominator, so it can be compared with 0 and 1 and
    // moved to an end before any division.
    double sN, sD, tN, tD;
    if (D < CYqSpaceMath::kEps) {  // parallel
        // Parallel segments have no single best s, so the search starts from P0 and lets the
        // limits on t correct it.
        sN = 0.0;
        sD = 1.0;
        tN = e;
        tD = c;
    } else {
        sD = tD = D;
        sN = b * e - c * d;
        tN = a * e - b * d;
        // The unclamped s falls before P0, so s becomes 0 and t is solved again for that end as e
        // / c. Past P1, s is 1 and t becomes (e + b) / c.
        if (sN < 0.0) {
            sN = 0.0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // Once t is fixed at an end of Q0Q1, the best s is r / a, limited to 0 to 1. Setting sN to sD
    // yields 1 whichever denominator is current.
    auto clampS = [&](double r) {
        if (r < 0.0) {
            sN = 0.0;
        } else if (r > a) {
            sN = sD;
        } else {
            sN = r;
            sD = a;
        }
    };
    // With u = (1, 0, 0), v = (0, 4, 0) and w = (-3, -1, 0), s is first clamped to 1 and tN is -4.
    // So t becomes 0 and r = 3 exceeds a = 1, which keeps s = 1: the ends P1 and Q0 are closest.
    if (tN < 0.0) {
        tN = 0.0;
        clampS(-d);
    } else if (tN > tD) {
        tN = tD;
        clampS(b - d);
    }
    // The zero test also covers a segment without extent, whose numerator and denominator are both
    // 0.
    s = std::fabs(sN) < CYqSpaceMath::kEps ? 0.0 : sN / sD;
    t = std::fabs(tN) < CYqSpaceMath::kEps ? 0.0 : tN / tD;
}

}  // namespace

void CYqSpaceMath::Get_ClosetPt_Seg_To_Seg_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                              const CGeoVertex& Q0, const CGeoVertex& Q1,
                                              CGeoVertex& onP, CGeoVertex& onQ) {
    const CGeoVertex u = P1 - P0, v = Q1 - Q0;
    double s = 0.0, t = 0.0;
    ClosestParameters(u, v, P0 - Q0, s, t);
    // onP is written before Q0 is read below, so the two must not be the same object.
    onP = P0 + u * s;
    onQ = Q0 + v * t;
}

double CYqSpaceMath::Get_Dist_Seg_To_Seg_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                            const CGeoVertex& Q0, const CGeoVertex& Q1) {
    const CGeoVertex u = P1 - P0, v = Q1 - Q0, w = P0 - Q0;
    double s = 0.0, t = 0.0;
    ClosestParameters(u, v, w, s, t);
    // Uses the same w that was passed to the solver; s and t are only valid for that difference P0
    // - Q0.
    const CGeoVertex between = w + u * s - v * t;
    return std::sqrt(Dot(between, between));
}
