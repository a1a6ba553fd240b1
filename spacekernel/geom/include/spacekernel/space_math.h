#pragma once
// CYqSpaceMath: static 3D (and a few 2D) geometry on the framework's points
// and vectors: planes, intersections of lines, segments, rays, planes and
// triangles, and distances. The tolerance is kEps = 1e-5, absolute, in the
// units of the coordinates. A plane is a point V and a normal n, or n and a
// constant d with n * X + d = 0; normals need not be unit vectors unless an
// operation says so. The "2D" operations take x and y only in their perp
// products but compute squared lengths and the points they write in 3D.
//
// In the ten-double operations the values are P (x, y, z), A (x, y, z),
// B (x, y, z) and a tenth value.

#include "spacekernel_export.h"

class CGeoVertex;
class CGeoVector;

class SPACEKERNEL_EXPORT CYqSpaceMath {
public:
    static constexpr double kEps = 1e-5;

    CYqSpaceMath() = default;
    CYqSpaceMath(const CYqSpaceMath&) = default;
    CYqSpaceMath& operator=(const CYqSpaceMath&) = default;
    virtual ~CYqSpaceMath() = default;

    // Line point + t * dir against the plane (n, d): 2 with out written,
    // 1 when the line lies in the plane, 0 when parallel and apart.
    static int IntersectPlaneAndLine(const CGeoVector& n, const double& d, const CGeoVector& point,
                                     const CGeoVector& dir, CGeoVertex& out);
    // Unit normal of (p2 - p1) x (p3 - p1) and d = -n * p1: 1, or 0 when an
    // edge from p1 is shorter than kEps (outputs untouched) or the normal is
    // (n written, d untouched).
    static int PlaneFromPoints(const CGeoVector& p1, const CGeoVector& p2, const CGeoVector& p3,
                               CGeoVector& n, double& d);
    // As above with the point p1 in place of d.
    static int PlaneFromPoints(const CGeoVector& p1, const CGeoVector& p2, const CGeoVector& p3,
                               CGeoVector& n, CGeoVertex& point);
    // -n * V with n as given.
    static double Get_Plane_D(const CGeoVector& n, const CGeoVertex& V);
    // Side of P: 1 above, -1 below (beyond kEps of signed distance), else 0.
    static int PointToPlane(const CGeoVertex& P, const CGeoVertex& V, const CGeoVector& n);
    // Distance of P from the plane and its foot; a zero normal gives |P - V|
    // with the foot at V.
    static double Get_Dist_Point_To_Plane_3D(const CGeoVertex& P, const CGeoVertex& V,
                                             const CGeoVector& n, CGeoVertex& foot);
    // 1 crossing written (ends included), 2 segment exactly in the plane,
    // 0 otherwise.
    static int Test_Intersect_Seg_And_Plane_3D(const CGeoVertex& S0, const CGeoVertex& S1,
                                               const CGeoVertex& V, const CGeoVector& n,
                                               CGeoVertex& point);
    // 2 common line L0 -> L1 written, 1 planes coincide exactly, 0 parallel.
    static int Test_Insersect_Plane_And_Plane_3D(const CGeoVertex& V1, const CGeoVector& n1,
                                                 const CGeoVertex& V2, const CGeoVector& n2,
                                                 CGeoVertex& L0, CGeoVertex& L1);

    // 1 when P lies on segment AB, ends included, by the framework's edge
    // test; tol is not used.
    static int JH_TestPointIn_LineSection3D(double px, double py, double pz, double ax, double ay,
                                            double az, double bx, double by, double bz, double tol);
    // 1 when P lies in the box of AB enlarged by tol on every side.
    static int JH_TestPointIn_LineSection3D_New(double px, double py, double pz, double ax,
                                                double ay, double az, double bx, double by,
                                                double bz, double tol);
    // Distance of P from line AB; 0 when |AB|^2 < minLen2.
    static double Get_Dist_Point_To_Line3D(double px, double py, double pz, double ax, double ay,
                                           double az, double bx, double by, double bz,
                                           double minLen2);
    // Distance of P from its foot on line AB (|P - A| when A = B).
    static double Get_Dist_Point_To_Line3D_Adv(double px, double py, double pz, double ax,
                                               double ay, double az, double bx, double by,
                                               double bz, double unused);
    // Perpendicular distance when P lies in AB's box enlarged by tol (even
    // with the foot outside the segment), else the nearer end's distance.
    static double Get_Dist_Point_To_LineSection3D(double px, double py, double pz, double ax,
                                                  double ay, double az, double bx, double by,
                                                  double bz, double tol);
    // Distance of P from segment AB.
    static double Get_Dist_Point_To_LineSection3D_Adv(double px, double py, double pz, double ax,
                                                      double ay, double az, double bx, double by,
                                                      double bz, double unused);

    // Distance of the infinite lines P0P1 and Q0Q1.
    static double Get_Dist_Line_To_Line_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                           const CGeoVertex& Q0, const CGeoVertex& Q1);
    // The closest points of segments P0P1 and Q0Q1.
    static void Get_ClosetPt_Seg_To_Seg_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                           const CGeoVertex& Q0, const CGeoVertex& Q1,
                                           CGeoVertex& onP, CGeoVertex& onQ);
    static double Get_Dist_Seg_To_Seg_3D(const CGeoVertex& P0, const CGeoVertex& P1,
                                         const CGeoVertex& Q0, const CGeoVertex& Q1);

    // Ray from R0 through R1 against triangle T0T1T2: -1 degenerate triangle,
    // 0 no hit, 1 hit (edges included), 2 ray in the triangle's plane. The
    // point is written once the ray meets the plane ahead, hit or not.
    static int Test_Intersect_Ray_And_Triangle_3D(const CGeoVertex& R0, const CGeoVertex& R1,
                                                  const CGeoVertex& T0, const CGeoVertex& T1,
                                                  const CGeoVertex& T2, CGeoVertex& point);
    // 0 no contact, 1 triangle in the plane, 2 contact segment a -> b.
    static int Test_Intersect_Tri_And_Plane_3D(const CGeoVertex& T0, const CGeoVertex& T1,
                                               const CGeoVertex& T2, const CGeoVertex& V,
                                               const CGeoVector& n, CGeoVertex& a, CGeoVertex& b);
    // -1 a triangle is degenerate, 0 no contact, 1 coplanar, 2 contact c -> d.
    static int Test_Intersect_Tri_And_Tri_3D(const CGeoVertex& A0, const CGeoVertex& A1,
                                             const CGeoVertex& A2, const CGeoVertex& B0,
                                             const CGeoVertex& B1, const CGeoVertex& B2,
                                             CGeoVertex& c, CGeoVertex& d);

    // 0 none, 1 one point (i0), 2 overlap (i0, i1).
    static int Test_Insertsect_Seg_And_Seg_2D(const CGeoVertex& S0, const CGeoVertex& S1,
                                              const CGeoVertex& Q0, const CGeoVertex& Q1,
                                              CGeoVertex& i0, CGeoVertex& i1);
    // 1 when P lies within the segment's range in x (in y for a segment
    // running along y), ends included.
    static int Is_Point_In_Seg_2D(const CGeoVertex& P, const CGeoVertex& S0, const CGeoVertex& S1);
    // Segment S0S1 against the line through L0, L1: 0 none, 1 one point,
    // 2 the segment lies on the line (point untouched).
    static int Test_Insertsect_Seg_And_Line_2D(const CGeoVertex& S0, const CGeoVertex& S1,
                                               const CGeoVertex& L0, const CGeoVertex& L1,
                                               CGeoVertex& point);
};
