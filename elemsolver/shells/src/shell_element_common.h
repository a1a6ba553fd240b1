#pragma once
// What the two flat shell elements share: the local frame and coordinates,
// the block transformation, the reference axes of the results, the in-plane
// direction of an area load, the load maxima and the index of a drawing
// kind.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/numerics/vector_helpers.h"
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_element_common.h"

namespace elemsolver::shells {

inline void Normalise(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

// local = λ g.
inline void ToLocal(const double lambda[9], const double g[3], double local[3]) {
    for (int i = 0; i < 3; ++i) local[i] = lambda[3 * i] * g[0] + lambda[3 * i + 1] * g[1] + lambda[3 * i + 2] * g[2];
}

// λ (rows e1, e2, e3) of the element's nodes 0, 1 and `third`, and the
// local coordinates of its N nodes.
template <int N>
void LocalGeometry(const CFemElement& element, int third, double lambda[9], double* xl, double* yl, double* zl) {
    const CFemNode* p1 = element.m_nodes[0];
    const CFemNode* p2 = element.m_nodes[1];
    const CFemNode* p3 = element.m_nodes[static_cast<std::size_t>(third)];
    double e1[3] = {p2->m_x - p1->m_x, p2->m_y - p1->m_y, p2->m_z - p1->m_z};
    const double toThird[3] = {p3->m_x - p1->m_x, p3->m_y - p1->m_y, p3->m_z - p1->m_z};
    double e2[3], e3[3];
    vector_cross_vector(e1, toThird, e3);
    Normalise(e1);
    Normalise(e3);
    vector_cross_vector(e3, e1, e2);
    form_vecter_lamda(e1, e2, e3, lambda);
    for (std::size_t i = 0; i < N; ++i) {
        const CFemNode* node = element.m_nodes[i];
        const double g[3] = {node->m_x, node->m_y, node->m_z};
        double l[3];
        ToLocal(lambda, g, l);
        xl[i] = l[0], yl[i] = l[1], zl[i] = l[2];
    }
}

// T (6N x 6N) = 0 with λ on each of its 2N diagonal blocks.
template <int N>
void BlockTransform(const double lambda[9], double* T) {
    constexpr int n = 6 * N;
    std::fill(T, T + n * n, 0.0);
    for (int b = 0; b < 2 * N; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[n * (3 * b + i) + 3 * b + j] = lambda[3 * i + j];
}

// u = T d for the block transformation: λ on each triple.
template <int N>
void TurnTriples(const double lambda[9], const double* d, double* u) {
    for (int b = 0; b < 2 * N; ++b) ToLocal(lambda, d + 3 * b, u + 3 * b);
}

// cos and sin of the reference axis x' from local x: the result direction
// R projected into the plane when |R|₁ > 0.5, else the edge direction in
// local axes as it comes out.
inline void ReferenceAxis(const double lambda[9], const double R[3], const double edge[3], double& c, double& s) {
    double g[3];
    if (std::fabs(R[0]) + std::fabs(R[1]) + std::fabs(R[2]) > 0.5) {
        ToLocal(lambda, R, g);
        const double length = std::hypot(g[0], g[1]);
        if (length > 0.0) g[0] /= length, g[1] /= length;
    } else {
        ToLocal(lambda, edge, g);
    }
    const double alpha = get_line_angle(0, 0, g[0], g[1]);
    c = std::cos(alpha), s = std::sin(alpha);
}

// Eight values a node turned into the reference axes; negatedShear reports
// the shear forces with the opposite sign.
inline void TurnResults(int nodes, double c, double s, bool negatedShear, const double* r, double* out) {
    auto turnTensor = [c, s](double xx, double yy, double xy, double* o) {
        o[0] = c * c * xx + s * s * yy + 2 * c * s * xy;
        o[1] = s * s * xx + c * c * yy - 2 * c * s * xy;
        o[2] = (c * c - s * s) * xy + c * s * (yy - xx);
    };
    for (int n = 0; n < nodes; ++n) {
        const double* v = r + 8 * n;
        double* o = out + 8 * n;
        turnTensor(v[0], v[1], v[2], o);
        const double qx = c * v[3] + s * v[4], qy = -s * v[3] + c * v[4];
        o[3] = negatedShear ? -qx : qx;
        o[4] = negatedShear ? -qy : qy;
        turnTensor(v[5], v[6], v[7], o + 5);
    }
}

// The direction from local x of the in-plane load (qx, qy) of magnitude qt
// (> 0.001): the arc cosine of its x component, negative below the x axis.
inline double InPlaneAngle(double qx, double qy, double qt) {
    const double d[3] = {qx / qt, qy / qt, 0.0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    const double c1 = std::clamp(vector_dot_vector(d, ex), -1.0, 1.0);
    const double c2 = std::clamp(vector_dot_vector(d, ey), -1.0, 1.0);
    return c2 > 0 ? std::acos(c1) : -std::acos(c1);
}

// 6 -> 2 (Mxy), 9 -> 1, 12 -> 5 (σx), 13 -> 6, 14 -> 7, 19 -> 3 (Qx), 20
// -> 4, else 0 (Mx).
inline int ResultIndex(int kind) {
    switch (kind) {
        case 6: return 2;
        case 9: return 1;
        case 12: return 5;
        case 13: return 6;
        case 14: return 7;
        case 19: return 3;
        case 20: return 4;
        default: return 0;
    }
}

// The single-precision load maxima of a shell: the point loads' six
// components, the area loads' intensities (along the normal or global Z),
// and those with the line loads' twelve values.
struct ShellLoadMaxima {
    double point = 0.0, area = 0.0, spread = 0.0;
};
template <class PointLoad, class AreaLoad, class LineLoad>
ShellLoadMaxima LargestShellLoads(const CFemElement& element) {
    ShellLoadMaxima m;
    for (const auto& load : element.m_loads) {
        if (load->m_nType == PointLoad::kType)
            if (auto* p = dynamic_cast<const PointLoad*>(load.get()))
                for (double v : p->m_fF) plates::KeepLarger(m.point, v);
        if (load->m_nType == AreaLoad::kType)
            if (auto* q = dynamic_cast<const AreaLoad*>(load.get())) {
                plates::KeepLarger(m.area, q->CarriedIntensity());
                plates::KeepLarger(m.spread, q->CarriedIntensity());
            }
        if (load->m_nType == LineLoad::kType)
            if (auto* q = dynamic_cast<const LineLoad*>(load.get()))
                for (int i = 0; i < 6; ++i) {
                    plates::KeepLarger(m.spread, q->m_fStart[i]);
                    plates::KeepLarger(m.spread, q->m_fEnd[i]);
                }
    }
    return m;
}

}  // namespace elemsolver::shells
