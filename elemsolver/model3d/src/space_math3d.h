#pragma once
// Small vector arithmetic of the 3D model's geometry.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elemsolver/js_objects3d.h"

namespace elemsolver::model3d {

struct V3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Norm(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Unit(V3 a) { return (1.0 / Norm(a)) * a; }
inline double Dist(V3 a, V3 b) { return Norm(a - b); }
inline V3 Plan(V3 a) { return {a.x, a.y, 0.0}; }
inline V3 FromArray(const double* p) { return {p[0], p[1], p[2]}; }
inline void ToArray(V3 a, double* p) {
    p[0] = a.x;
    p[1] = a.y;
    p[2] = a.z;
}
constexpr double kPi = std::numbers::pi;

inline V3 At(const CJsNode3D* n) { return {n->m_fx, n->m_fy, n->m_fz}; }
inline double ClampedAcos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

// Row k of a row-major 3 x 3 frame.
inline V3 Row(const double* lamda, int k) { return {lamda[3 * k], lamda[3 * k + 1], lamda[3 * k + 2]}; }
// Local coordinates of a point: the three row products.
inline V3 ToLocal(const double* lamda, V3 p) { return {Dot(Row(lamda, 0), p), Dot(Row(lamda, 1), p), Dot(Row(lamda, 2), p)}; }
// Back to global coordinates: the transpose.
inline V3 ToGlobal(const double* lamda, V3 l) {
    return l.x * Row(lamda, 0) + l.y * Row(lamda, 1) + l.z * Row(lamda, 2);
}

}  // namespace elemsolver::model3d
