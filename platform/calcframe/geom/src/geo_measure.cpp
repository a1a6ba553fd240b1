/*
 * Measures plane figures given as raw coordinates: distances, signed areas, centroids, angles, arc
 * lengths and points on arcs, and it also rotates and shifts point arrays in place. Outlines come
 * as parallel x and y arrays whose last vertex joins back to the first without being repeated.
 * Counter-clockwise is the positive sense, so a clockwise outline has a negative area. Angles are
 * in radians, except the smallest and largest triangle angles, which are returned in degrees.
 */
#include "calcframe/geo_measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcframe/geo_crossing.h"
#include "geo_internal.h"

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// Shoelace sum over the edges. The counter-clockwise unit square gives cross products 0, 1, 1, 0,
// so twice the area is 2 and the result 1. With n of zero or less the loop is skipped and the
// result is 0.
template <class T>
T SignedArea(int n, const T* x, const T* y) {
    T twice = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        twice += x[i] * y[j] - x[j] * y[i];
    }
    return twice / 2;
}

// The three corner angles of a triangle, in radians.
void CornerAngles(double x0, double y0, double x1, double y1, double x2, double y2,
                  double angles[3]) {
    // The middle point of each call is the corner being measured; the other two only give
    // directions.
    angles[0] = get_two_line_angle(x2, y2, x0, y0, x1, y1);
    angles[1] = get_two_line_angle(x0, y0, x1, y1, x2, y2);
    angles[2] = get_two_line_angle(x1, y1, x2, y2, x0, y0);
}

}  // namespace

bool eq(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

double get_dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double get_dist(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double JH_GetDist(double x1, double y1, double x2, double y2) { return get_dist(x1, y1, x2, y2); }

double det_tri(double x0, double y0, double x1, double y1, double x2, double y2) {
    return (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
}

double area_tri(double x0, double y0, double x1, double y1, double x2, double y2) {
    return det_tri(x0, y0, x1, y1, x2, y2) / 2.0;
}

double area_poli(int n, const double* x, const double* y) { return SignedArea(n, x, y); }

float area_poli(int n, const float* x, const float* y) { return SignedArea(n, x, y); }

// Weights each edge by its cross product. The sign of the area cancels in the division, so either
// orientation gives the same centre.
void centroid_poli(int n, const double* x, const double* y, double& cx, double& cy) {
    cx = cy = 0.0;
    if (n <= 0) return;
    double twice = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double cross = x[i] * y[j] - x[j] * y[i];
        twice += cross;
        sx += (x[i] + x[j]) * cross;
        sy += (y[i] + y[j]) * cross;
    }
    // Collinear vertices have no area to divide by, so their mean is used instead: (0,0), (1,1),
    // (5,5) gives (2,2).
    if (twice != 0.0) {
        cx = sx / (3.0 * twice);
        cy = sy / (3.0 * twice);
        return;
    }
    for (int i = 0; i < n; ++i) {
        cx += x[i];
        cy += y[i];
    }
    cx /= n;
    cy /= n;
}

int in_domain(int n, const float* xs, const float* ys, float x, float y) {
    constexpr float kOnTol = 1e-5f;
    if (n <= 0) return 0;
    bool inside = false;
    // j trails i by one and starts at the last vertex, which brings in the closing edge.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // Checked before the crossing count, so a point within kOnTol of an edge counts as inside
        // whatever the ray would say.
        if (JH_TestPointIn_LineSection(x, y, xs[j], ys[j], xs[i], ys[i], kOnTol)) return 1;
        // Crossing count of a ray towards +x.
        if ((ys[i] > y) != (ys[j] > y)) {
            // The ends lie on different sides of y, so ys[i] - ys[j] cannot be zero here.
            const float xc = xs[j] + (y - ys[j]) * (xs[i] - xs[j]) / (ys[i] - ys[j]);
            if (x < xc) inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

// atan2 gives negative angles below the x axis, and these are raised by a full turn: direction
// (0,-1) goes from -π/2 to 3π/2.
double get_line_angle(double x1, double y1, double x2, double y2) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    return a < 0.0 ? a + calcframe::detail::kTwoPi<double> : a;
}

double JH_GetAngle(double x1, double y1, double x2, double y2) {
    return get_line_angle(x1, y1, x2, y2);
}

// Unsigned angle at b, from 0 to π. Using atan2 on cross and dot products needs no unit vectors
// and stays accurate near 0 and π, where acos does not.
double get_two_line_angle(double ax, double ay, double bx, double by, double cx, double cy) {
    const double ux = ax - bx, uy = ay - by, vx = cx - bx, vy = cy - by;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

float min_angle_of_tri(float x0, float y0, float x1, float y1, float x2, float y2) {
    double a[3];
    CornerAngles(x0, y0, x1, y1, x2, y2, a);
    return static_cast<float>(std::min({a[0], a[1], a[2]}) * kDegPerRad);
}

float max_angle_of_tri(float x0, float y0, float x1, float y1, float x2, float y2) {
    double a[3];
    CornerAngles(x0, y0, x1, y1, x2, y2, a);
    return static_cast<float>(std::max({a[0], a[1], a[2]}) * kDegPerRad);
}

// Brings an angle into [0, 2π): -0.5 becomes 2π - 0.5, and 7 becomes 7 - 2π.
float JH_Set2PI(float angle) {
    constexpr float kTwoPiF = calcframe::detail::kTwoPi<float>;
    float a = std::fmod(angle, kTwoPiF);
    if (a < 0.0f) a += kTwoPiF;
    // fmod of a tiny negative angle can round up to 2π itself.
    return a >= kTwoPiF ? 0.0f : a;
}

// Counter-clockwise length from the first point to the direction of the second. Only the first
// point sets the radius, and equal directions give 0, not a full circle.
float JH_GetLenArc(float cx, float cy, float x0, float y0, float x1, float y1) {
    const float a0 = std::atan2(y0 - cy, x0 - cx);
    const float a1 = std::atan2(y1 - cy, x1 - cx);
    const float dx = x0 - cx, dy = y0 - cy;
    return std::sqrt(dx * dx + dy * dy) * JH_Set2PI(a1 - a0);
}

// t is the fraction of len travelled from angle a0: with R = 2, len = π and t = 0.5 the turn is
// π/4. A radius within tol yields the centre and 0, which also avoids dividing by it.
int JH_GetXYOnArc(double R, double a0, double len, double cx, double cy, double t, double& x,
                  double& y, double tol) {
    if (R <= tol) {
        x = cx;
        y = cy;
        return 0;
    }
    const double a = a0 + t * len / R;
    x = cx + R * std::cos(a);
    y = cy + R * std::sin(a);
    return 1;
}

void rotate_coordinate(double* x, double* y, int n, double cx, double cy, double a) {
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
        // Both offsets are taken before x[i] is overwritten, since the new y needs the old x.
        const double dx = x[i] - cx, dy = y[i] - cy;
        x[i] = cx + dx * c - dy * s;
        y[i] = cy + dx * s + dy * c;
    }
}

// Subtracts the offset, so (dx, dy) becomes the new origin.
void shift_coordinate(double* x, double* y, int n, double dx, double dy) {
    for (int i = 0; i < n; ++i) {
        x[i] -= dx;
        y[i] -= dy;
    }
}
