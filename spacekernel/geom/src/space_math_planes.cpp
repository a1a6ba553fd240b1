// Planes: construction, sides, distances and intersections with lines,
// segments and other planes.
#include "spacekernel/space_math.h"

#include "vector_ops.h"

#include <cmath>

using namespace spacekernel;

int CYqSpaceMath::IntersectPlaneAndLine(const CGeoVector& n, const double& d,
                                        const CGeoVector& point, const CGeoVector& dir,
                                        CGeoVertex& out) {
    const double b = n * dir;
    // Putting point + t * dir into the plane equation gives t = a / b. For n = (0, 0, 1), d = -5,
    // a start at z = 1 and dir = (0, 0, 2), a is 4, b is 2 and t = 2, which reaches z = 5.
    const double a = -(n * point + d);
    // Neither n nor dir is normalized, so both tolerances scale with the normal's length and the
    // parallel test also with that of dir.
    if (std::fabs(b) < kEps) return std::fabs(a) < kEps ? 1 : 0;
    const double t = a / b;
    out = CGeoVertex(point.x + dir.x * t, point.y + dir.y * t, point.z + dir.z * t);
    return 2;
}

namespace {

// The unit normal of the plane through three points; false when an edge
// from p1 or the normal is shorter than the tolerance (n written only then).
bool UnitNormal(const CGeoVector& p1, const CGeoVector& p2, const CGeoVector& p3,
                CGeoVector& n) {
    const CGeoVector e1(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    const CGeoVector e2(p3.x - p1.x, p3.y - p1.y, p3.z - p1.z);
    if (e1.Length() < CYqSpaceMath::kEps || e2.Length() < CYqSpaceMath::kEps) return false;
    n = e1 ^ e2;
    n.Normalize();
    // Meant for collinear points, which pass the edge test but have a zero cross product. By now n
    // has been overwritten, while the callers have not yet set d or point.
    return n.Length() >= CYqSpaceMath::kEps;
}

}  // namespace

int CYqSpaceMath::PlaneFromPoints(const CGeoVector& p1, const CGeoVector& p2,
                                  const CGeoVector& p3, CGeoVector& n, double& d) {
    if (!UnitNormal(p1, p2, p3, n)) return 0;
    d = -(n * p1);
    return 1;
}

int CYqSpaceMath::PlaneFromPoints(const CGeoVector& p1, const CGeoVector& p2,
                                  const CGeoVector& p3, CGeoVector& n, CGeoVertex& point) {
    if (!UnitNormal(p1, p2, p3, n)) return 0;
    point = Vtx(p1);
    return 1;
}

double CYqSpaceMath::Get_Plane_D(const CGeoVector& n, const CGeoVertex& V) { return -(n * Vec(V)); }

int CYqSpaceMath::PointToPlane(const CGeoVertex& P, const CGeoVertex& V, const CGeoVector& n) {
    // A normalized copy makes the tolerance below a real distance, whatever the length of n.
    CGeoVector unit = n;
    unit.Normalize();
    const double s = unit * Vec(P, V);
    if (s > kEps) return 1;
    if (s < -kEps) return -1;
    return 0;
}

double CYqSpaceMath::Get_Dist_Point_To_Plane_3D(const CGeoVertex& P, const CGeoVertex& V,
                                                const CGeoVector& n, CGeoVertex& foot) {
    const double nn = n * n;
    if (nn == 0.0) {
        foot = V;
        return P.Distance(V);
    }
    // Dividing by nn allows for a normal of any length. With n = (0, 0, 2), V at the origin and P
    // = (1, 1, 3), t is -6 / 4 = -1.5 and the foot is (1, 1, 0).
    const double t = -(n * Vec(P, V)) / nn;
    foot = P + Vtx(n) * t;
    return foot.Distance(P);
}

int CYqSpaceMath::Test_Intersect_Seg_And_Plane_3D(const CGeoVertex& S0, const CGeoVertex& S1,
                                                  const CGeoVertex& V, const CGeoVector& n,
                                                  CGeoVertex& point) {
    const CGeoVertex u = S1 - S0;
    const double D = n * Vec(u);
    const double N = -(n * Vec(S0, V));
    // A parallel segment counts as lying in the plane only when N is exactly 0; the tolerance
    // applies to the direction alone.
    if (std::fabs(D) < kEps) return N == 0.0 ? 2 : 0;
    // For a segment from z = 1 to z = -3 and the plane z = 0 with n = (0, 0, 1), N is -1 and D is
    // -4, so the crossing is at s = 0.25.
    const double s = N / D;
    if (s < 0.0 || s > 1.0) return 0;
    point = S0 + u * s;
    return 1;
}

int CYqSpaceMath::Test_Insersect_Plane_And_Plane_3D(const CGeoVertex& V1, const CGeoVector& n1,
                                                    const CGeoVertex& V2, const CGeoVector& n2,
                                                    CGeoVertex& L0, CGeoVertex& L1) {
    const CGeoVector u = n1 ^ n2;
    const double ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    if (ax + ay + az < kEps) return (n1 * Vec(V2, V1)) == 0.0 ? 1 : 0;

    const double d1 = Get_Plane_D(n1, V1);
    const double d2 = Get_Plane_D(n2, V2);
    CGeoVertex P;
    // One point of the line is found by setting the coordinate of a largest component of u to zero
    // and solving both plane equations for the other two. That component is the divisor, so it
    // cannot be zero here. For the planes z = 2 and x = 3 with normals (0, 0, 1) and (1, 0, 0), u
    // is (0, 1, 0) and P is (3, 0, 2).
    if (ax > ay && ax > az) {
        P.Set(0.0, (d2 * n1.z - d1 * n2.z) / u.x, (d1 * n2.y - d2 * n1.y) / u.x);
    } else if (ax <= ay && ay > az) {
        P.Set((d1 * n2.z - d2 * n1.z) / u.y, 0.0, (d2 * n1.x - d1 * n2.x) / u.y);
    } else {
        P.Set((d2 * n1.y - d1 * n2.y) / u.z, (d1 * n2.x - d2 * n1.x) / u.z, 0.0);
    }
    L0 = P;
    // L1 only marks the direction: its distance from L0 is the length of u, which shrinks as the
    // planes near parallel.
    L1 = P + Vtx(u);
    return 2;
}
