#pragma once
// Distances, signed areas, angles, arcs and simple transforms in the plane.
// Areas and determinants are signed, counter-clockwise positive; angles are
// in radians unless a name says degrees.

#include "calcframe_export.h"

// |a − b| ≤ tol; a tolerance of 0 asks for exact equality.
CALCFRAME_EXPORT bool eq(double a, double b, double tol);

CALCFRAME_EXPORT double get_dist(double x1, double y1, double x2, double y2);
CALCFRAME_EXPORT double get_dist(double x1, double y1, double z1, double x2, double y2, double z2);
// The same plane distance under its other name.
CALCFRAME_EXPORT double JH_GetDist(double x1, double y1, double x2, double y2);

// Twice the signed area of the triangle; > 0 when counter-clockwise.
CALCFRAME_EXPORT double det_tri(double x0, double y0, double x1, double y1, double x2, double y2);
// det_tri of three points with public x and y.
template <class P>
double JH_GetDet_Tri(const P& p1, const P& p2, const P& p3) {
    return det_tri(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}
// The signed area of the triangle.
CALCFRAME_EXPORT double area_tri(double x0, double y0, double x1, double y1, double x2, double y2);

// Signed area of the polygon of n vertices (shoelace).
CALCFRAME_EXPORT double area_poli(int n, const double* x, const double* y);
CALCFRAME_EXPORT float area_poli(int n, const float* x, const float* y);
// Area centroid; a polygon of zero area gives the mean of its vertices.
CALCFRAME_EXPORT void centroid_poli(int n, const double* x, const double* y, double& cx, double& cy);

// 1 when (x, y) lies inside the polygon or within 1e-5 of its outline; the
// vertices are expected in the order of positive area.
CALCFRAME_EXPORT int in_domain(int n, const float* xs, const float* ys, float x, float y);

// Direction angle of the line from (x1, y1) to (x2, y2) in [0, 2π).
CALCFRAME_EXPORT double get_line_angle(double x1, double y1, double x2, double y2);
CALCFRAME_EXPORT double JH_GetAngle(double x1, double y1, double x2, double y2);
// Angle at b between the lines to a and to c, in [0, π].
CALCFRAME_EXPORT double get_two_line_angle(double ax, double ay, double bx, double by, double cx, double cy);
// Smallest and largest corner angle of a triangle, in degrees.
CALCFRAME_EXPORT float min_angle_of_tri(float x0, float y0, float x1, float y1, float x2, float y2);
CALCFRAME_EXPORT float max_angle_of_tri(float x0, float y0, float x1, float y1, float x2, float y2);
// The angle brought into [0, 2π).
CALCFRAME_EXPORT float JH_Set2PI(float angle);

// Length of the arc about (cx, cy) from (x0, y0) counter-clockwise to the
// direction of (x1, y1): |start − centre| × sweep, the sweep in [0, 2π).
CALCFRAME_EXPORT float JH_GetLenArc(float cx, float cy, float x0, float y0, float x1, float y1);
// The point at the fraction t of an arc of radius R and length len that
// starts at angle a0 about (cx, cy) and runs counter-clockwise. A radius
// not above tol gives the centre and 0; otherwise 1.
CALCFRAME_EXPORT int JH_GetXYOnArc(double R, double a0, double len, double cx, double cy, double t, double& x,
                  double& y, double tol);

// Turns n points counter-clockwise by a radians about (cx, cy).
CALCFRAME_EXPORT void rotate_coordinate(double* x, double* y, int n, double cx, double cy, double a);
// Moves n points by −(dx, dy).
CALCFRAME_EXPORT void shift_coordinate(double* x, double* y, int n, double dx, double dy);

// qA + (qB − qA)·|AP| / |AB| for points with public x, y and z; qA when A
// and B coincide.
template <class P>
double InterPolation(const P& A, const P& B, const P& p, double qA, double qB) {
    const double ab = get_dist(A.x, A.y, A.z, B.x, B.y, B.z);
    if (ab <= 0.0) return qA;
    return qA + (qB - qA) * get_dist(A.x, A.y, A.z, p.x, p.y, p.z) / ab;
}
