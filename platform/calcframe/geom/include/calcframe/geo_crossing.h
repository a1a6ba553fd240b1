#pragma once
// Point-on tests, crossings and perpendicular feet in the plane, and two
// space tests. "Within tol" means a distance not above tol. Float forms
// compute in single precision; arcs run counter-clockwise from a1 to a2.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_types.h"

#include "calcframe_export.h"

// 1 when (px, py) lies within tol of the segment a–b.
CALCFRAME_EXPORT int JH_TestPointIn_LineSection(double px, double py, double ax, double ay, double bx, double by,
                               double tol);
CALCFRAME_EXPORT int JH_TestPointIn_LineSection(float px, float py, float ax, float ay, float bx, float by,
                               double tol);

// 1 when (px, py) lies inside the convex polygon (either orientation) or
// within tol of its outline.
CALCFRAME_EXPORT int JH_TestPointIn_TuPolygon(double px, double py, int n, const double* xs, const double* ys,
                             double tol);
CALCFRAME_EXPORT int JH_TestPointIn_TuPolygon(float px, float py, int n, const float* xs, const float* ys,
                             double tol);

// 1 when the segment p0–p1 meets the convex polygon (inside or within tol).
CALCFRAME_EXPORT int JH_TestCrossRegon_LineSection_TuPolygon(int n, const double* xs, const double* ys, double p0x,
                                            double p0y, double p1x, double p1y, double tol);
CALCFRAME_EXPORT int JH_TestCrossRegon_LineSection_TuPolygon(int n, const float* xs, const float* ys, float p0x,
                                            float p0y, float p1x, float p1y, double tol);

// 1 when the segment p0–p1 meets the arc of radius r about (cx, cy).
CALCFRAME_EXPORT int JH_TestCross_LineSection_Arc(double p0x, double p0y, double p1x, double p1y, double cx,
                                 double cy, double r, double a1, double a2, double tol);

// Segments a0–a1 and b0–b1: 1 and the point when they meet within tol, ends
// included; a collinear overlap gives its end nearest a0. 0 otherwise.
CALCFRAME_EXPORT int JH_GetInterPoint_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                 double b0y, double b1x, double b1y, double& x, double& y,
                                 double tol);
CALCFRAME_EXPORT int JH_GetInterPoint_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                 float b1x, float b1y, float& x, float& y, double tol);
// The same test under the names other callers use.
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                  double b0y, double b1x, double b1y, double& x, double& y,
                                  double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                  float b1x, float b1y, float& x, float& y, double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection_LineSection(double a0x, double a0y, double a1x, double a1y,
                                              double b0x, double b0y, double b1x, double b1y,
                                              double& x, double& y, double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                              float b0y, float b1x, float b1y, float& x, float& y,
                                              double tol);
// 0 no meeting, 1 one point (written), 2 collinear overlap (its end nearest
// a0 written).
CALCFRAME_EXPORT int JH_GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                             float b0y, float b1x, float b1y, float& x, float& y,
                                             double tol);

// Lines through a0, a1 and b0, b1: 1 and the point, 0 when parallel.
CALCFRAME_EXPORT int _JH_GetInterPoint_Line_Line(double a0x, double a0y, double a1x, double a1y, double b0x,
                                double b0y, double b1x, double b1y, double& x, double& y,
                                double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_Line_Line(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                float b1x, float b1y, float& x, float& y, double tol);
// The line through a0, a1 and the segment b0–b1: 1 and the point, else 0.
CALCFRAME_EXPORT int _JH_GetInterPoint_Line_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                       double b0y, double b1x, double b1y, double& x, double& y,
                                       double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_Line_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                       float b0y, float b1x, float b1y, float& x, float& y,
                                       double tol);
// The circle of radius r about (cx, cy) and the segment p0–p1: the number of
// meeting points (0–2), written in order along the segment.
CALCFRAME_EXPORT int _JH_GetInterPoint_Circle_LineSection(double cx, double cy, double r, double p0x, double p0y,
                                         double p1x, double p1y, double* xs, double* ys,
                                         double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_Circle_LineSection(float cx, float cy, float r, float p0x, float p0y,
                                         float p1x, float p1y, float* xs, float* ys, double tol);
// The segment p0–p1 and the arc a1 → a2 of that circle, likewise.
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection_Arc(double p0x, double p0y, double p1x, double p1y, double cx,
                                      double cy, double r, double a1, double a2, double* xs,
                                      double* ys, double tol);
CALCFRAME_EXPORT int _JH_GetInterPoint_LineSection_Arc(float p0x, float p0y, float p1x, float p1y, float cx,
                                      float cy, float r, float a1, float a2, float* xs, float* ys,
                                      double tol);

// Foot of the perpendicular from p onto the line a–b; 1 when it lies on
// the segment within tol.
CALCFRAME_EXPORT int JH_GetCuiZu_PointToLineSection(double px, double py, double ax, double ay, double bx, double by,
                                   double& fx, double& fy, double tol);
CALCFRAME_EXPORT int JH_GetCuiZu_PointToLineSection(float px, float py, float ax, float ay, float bx, float by,
                                   float& fx, float& fy, double tol);
// Radial foot of p on the circle of radius r about c; 1 when its direction
// lies in the arc's angle window (widened by tol along the arc).
CALCFRAME_EXPORT int JH_GetCuiZu_PointToArc(double px, double py, double cx, double cy, double r, double a1,
                           double a2, double& fx, double& fy, double tol);
CALCFRAME_EXPORT int JH_GetCuiZu_PointToArc(float px, float py, float cx, float cy, float r, float a1, float a2,
                           float& fx, float& fy, double tol);

// Shortest distance from p to the segment a–b (two names).
CALCFRAME_EXPORT double get_dist_point_segment_2d(double px, double py, double ax, double ay, double bx, double by);
CALCFRAME_EXPORT double JH_GetMinDist_PointToLineSection(double px, double py, double ax, double ay, double bx,
                                        double by);

// 1 when Q lies within tol of the segment P1–P2 in space. len = |P1P2| and
// dist = |P1Q| may be passed in; −1 computes them.
template <class P>
int JudgePointOnLine(const P& p1, const P& p2, const P& q, double tol, double len = -1.0,
                     double dist = -1.0) {
    const double ux = p2.x - p1.x, uy = p2.y - p1.y, uz = p2.z - p1.z;
    const double wx = q.x - p1.x, wy = q.y - p1.y, wz = q.z - p1.z;
    if (len < 0.0) len = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (dist < 0.0) dist = std::sqrt(wx * wx + wy * wy + wz * wz);
    if (len <= tol) return dist <= tol ? 1 : 0;
    const double along = (ux * wx + uy * wy + uz * wz) / len;
    if (along < -tol || along > len + tol) return 0;
    const double off2 = std::max(0.0, dist * dist - along * along);
    if (along < 0.0 || along > len) {
        // Beyond an end: measure to that end.
        const double ex = along < 0.0 ? 0.0 : len;
        return (along - ex) * (along - ex) + off2 <= tol * tol ? 1 : 0;
    }
    return off2 <= tol * tol ? 1 : 0;
}

// 1 when the segments a0–a1 and b0–b1 in space meet within tol at a point
// farther than tol from all four ends; the point is written to at.
CALCFRAME_EXPORT int get_break_point(const CFPoint& a0, const CFPoint& a1, const CFPoint& b0, const CFPoint& b1,
                    float tol, CFPoint& at);
