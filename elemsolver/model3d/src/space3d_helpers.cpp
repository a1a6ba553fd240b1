/*
 * Geometry helpers for points, lines and local frames, and the value of an area load at a point.
 * The load evaluation builds its frame with Get3pLamda from the first three corners, then
 * interpolates in that plane.
 */
#include "elemsolver/space3d_helpers.h"

#include <algorithm>
#include <cmath>

#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/messages.h"
#include "elemsolver/js_objects3d.h"
#include "space_math3d.h"

using elemsolver::model3d::V3;
namespace m3 = elemsolver::model3d;

namespace elemsolver {

// Writes the foot of the perpendicular to out[0..2] and the distance to out[3]. The foot may lie
// beyond a or b, and the two must differ because Unit divides by the length.
int GetDist_Point_Line(double px, double py, double pz, double ax, double ay, double az, double bx, double by,
                       double bz, double* out) {
    const V3 p{px, py, pz}, a{ax, ay, az}, b{bx, by, bz};
    const V3 d = m3::Unit(b - a);
    const V3 f = a + m3::Dot(d, p - a) * d;
    m3::ToArray(f, out);
    out[3] = m3::Dist(p, f);
    return 1;
}

// The points must not be collinear, or the normal has no length. Their order sets its sign:
// (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
int Get3pLamda(double x0, double y0, double z0, double x1, double y1, double z1, double x2, double y2, double z2,
               double* out) {
    const V3 p0{x0, y0, z0};
    const V3 e1 = m3::Unit(V3{x1, y1, z1} - p0), e2 = m3::Unit(V3{x2, y2, z2} - p0);
    const V3 z = m3::Unit(m3::Cross(e1, e2));
    const V3 y = m3::Cross(z, e1);
    const double r0[3] = {e1.x, e1.y, e1.z}, r1[3] = {y.x, y.y, y.z}, r2[3] = {z.x, z.y, z.z};
    form_vecter_lamda(r0, r1, r2, out);
    return 1;
}

double Get_vector_dot_vector(const double* a, const double* b) {
    const V3 u = m3::FromArray(a), v = m3::FromArray(b);
    if (m3::Norm(u) > 1.001 || m3::Norm(v) > 1.001) tell_error1(100, "%s", "在求角度时采用了未单元化的矢量进行点积");
    return std::clamp(m3::Dot(u, v), -1.0, 1.0);
}

double GetEleLoadonLocalTrap(const CJsMianLoad3D* load, double x, double y, double z, const double* cx,
                             const double* cy, const double* cz, double& out) {
    double lamda[9];
    Get3pLamda(cx[0], cy[0], cz[0], cx[1], cy[1], cz[1], cx[2], cy[2], cz[2], lamda);
    double u[4], v[4];
    for (int i = 0; i < 4; ++i) {
        const V3 l = m3::ToLocal(lamda, {cx[i], cy[i], cz[i]});
        u[i] = l.x;
        v[i] = l.y;
    }
    const double a = std::hypot(u[1] - u[0], v[1] - v[0]) / 2.0;
    const double b = std::hypot(u[2] - u[1], v[2] - v[1]) / 2.0;
    const double uc = (u[0] + u[2]) / 2.0, vc = (v[0] + v[2]) / 2.0;
    const V3 p = m3::ToLocal(lamda, {x, y, z});
    const double xi = (p.x - uc) / a, eta = (p.y - vc) / b;
    const double* q = load->m_fQCoef;
    // Bilinear weights: at the centre xi and eta are 0 and each corner value counts a quarter.
    out = (1 - xi) * (1 - eta) / 4 * q[0] + (1 + xi) * (1 - eta) / 4 * q[1] + (1 + xi) * (1 + eta) / 4 * q[2] +
          (1 - xi) * (1 + eta) / 4 * q[3];
    return out;
}

}  // namespace elemsolver
