// Cook's tapered panel, (0, 0), (48, 44), (48, 60), (0, 44), clamped on the
// edge x = 0, a total vertical shear of 1 spread evenly over the edge x = 48,
// plane stress with E = 1, nu = 1/3, t = 1, meshed n x n by each membrane
// formula class.
//
// Reference: 23.96 (Cook 1974) is the vertical displacement of the middle
// of the loaded edge, (48, 52). Independent nine-node meshes (own code,
// outside this project) give there 23.949, 23.961, 23.965 at 16, 32, 64
// divisions; at the upper corner (48, 60) the same meshes converge to
// 25.19 instead, which is why a corner reading sits 4 to 5 % above 23.96.

#include <gtest/gtest.h>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <functional>
#include <vector>

#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_qua8_dc.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plan_tri6_dc.h"

namespace cook_membrane_test {

namespace {

constexpr double kReference = 23.96;
constexpr double kE = 1.0;
constexpr double kNu = 1.0 / 3.0;

// Grid of m x m nodes over the panel, node (i, j) at s = i/(m-1) along x and
// t = j/(m-1) from the lower to the upper edge.
struct Grid {
    int m;
    std::vector<double> x, y;
    explicit Grid(int m_) : m(m_), x(m_ * m_), y(m_ * m_) {
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                const double s = double(i) / (m - 1), t = double(j) / (m - 1);
                const double lower = 44.0 * s, upper = 44.0 + 16.0 * s;
                x[Id(i, j)] = 48.0 * s;
                y[Id(i, j)] = lower + (upper - lower) * t;
            }
    }
    int Id(int i, int j) const { return j * m + i; }
};

using ElementStiffness = std::function<void(std::vector<double>& K, const double* x,
                                            const double* y)>;

// Assembles the elements (node lists into the grid) with dofs per node, the
// left edge clamped, freedoms without stiffness (nodes no element uses) held,
// edge loads given per node on x = 48; returns the vertical displacement at
// the middle of that edge, (48, 52).
double Solve(const Grid& grid, int dofs, const std::vector<std::vector<int>>& elements,
             const ElementStiffness& stiffness, const std::vector<double>& rightEdgeLoads) {
    const int count = grid.m * grid.m * dofs;
    std::vector<Eigen::Triplet<double>> entries;
    std::vector<double> diagonal(count, 0.0);
    std::vector<double> K, x, y;
    for (const auto& nodes : elements) {
        x.clear();
        y.clear();
        for (int n : nodes) {
            x.push_back(grid.x[n]);
            y.push_back(grid.y[n]);
        }
        const int size = static_cast<int>(nodes.size()) * dofs;
        K.assign(size * size, 0.0);
        stiffness(K, x.data(), y.data());
        for (int a = 0; a < size; ++a) {
            diagonal[nodes[a / dofs] * dofs + a % dofs] += K[a * size + a];
            for (int b = 0; b < size; ++b)
                entries.emplace_back(nodes[a / dofs] * dofs + a % dofs,
                                     nodes[b / dofs] * dofs + b % dofs, K[a * size + b]);
        }
    }
    Eigen::VectorXd F = Eigen::VectorXd::Zero(count);
    for (int j = 0; j < grid.m; ++j) F[grid.Id(grid.m - 1, j) * dofs + 1] = rightEdgeLoads[j];
    for (int k = 0; k < count; ++k) {
        const bool clamped = k / dofs % grid.m == 0;
        if (clamped || diagonal[k] == 0.0) entries.emplace_back(k, k, 1e12);
    }
    Eigen::SparseMatrix<double> A(count, count);
    A.setFromTriplets(entries.begin(), entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(A);
    EXPECT_EQ(solver.info(), Eigen::Success);
    const Eigen::VectorXd u = solver.solve(F);
    return u[grid.Id(grid.m - 1, (grid.m - 1) / 2) * dofs + 1];
}

// Nodal shares of a unit total load over the right edge of m nodes: linear
// edges (step 1) take L/2 per end, quadratic ones (step 2) 1/6, 2/3, 1/6.
std::vector<double> EdgeLoads(int m, int step) {
    std::vector<double> f(m, 0.0);
    const int segments = (m - 1) / step;
    const double share = 1.0 / segments;
    for (int e = 0; e < segments; ++e) {
        const int j = e * step;
        if (step == 1) {
            f[j] += share / 2;
            f[j + 1] += share / 2;
        } else {
            f[j] += share / 6;
            f[j + 1] += share * 2 / 3;
            f[j + 2] += share / 6;
        }
    }
    return f;
}

// Corner nodes of quadrilateral (i, j) of an n x n grid on grid nodes of the
// given step, counterclockwise from the lower left.
std::vector<int> Corners(const Grid& g, int i, int j, int step) {
    const int i0 = i * step, j0 = j * step;
    return {g.Id(i0, j0), g.Id(i0 + step, j0), g.Id(i0 + step, j0 + step), g.Id(i0, j0 + step)};
}

double DrillingTriangle(int n) {
    const Grid g(n + 1);
    std::vector<std::vector<int>> elements;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const auto c = Corners(g, i, j, 1);
            elements.push_back({c[0], c[1], c[2]});
            elements.push_back({c[0], c[2], c[3]});
        }
    return Solve(g, 3, elements,
                 [](std::vector<double>& K, const double* x, const double* y) {
                     CPlanTri3Rot().stiff_plan_trirot(K.data(), x, y, 1.0, kE, kNu);
                 },
                 EdgeLoads(n + 1, 1));
}

double DrillingQuad(int n, bool areaCoordinates) {
    const Grid g(n + 1);
    std::vector<std::vector<int>> elements;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) elements.push_back(Corners(g, i, j, 1));
    return Solve(g, 3, elements,
                 [areaCoordinates](std::vector<double>& K, const double* x, const double* y) {
                     if (areaCoordinates)
                         CPlanQua4RotArea().stiff_plan_quarot_area(K.data(), x, y, kNu, kE, 1.0);
                     else
                         CPlanQua4Rot().Get_Stiff(K.data(), x, y, kE, kNu, 1.0);
                 },
                 EdgeLoads(n + 1, 1));
}

double SixNodeTriangle(int n) {
    const Grid g(2 * n + 1);
    std::vector<std::vector<int>> elements;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = 2 * i, b = 2 * j;
            const auto id = [&](int di, int dj) { return g.Id(a + di, b + dj); };
            // Corners, then the midpoints of sides 1-2, 2-3, 3-1.
            elements.push_back({id(0, 0), id(2, 0), id(2, 2), id(1, 0), id(2, 1), id(1, 1)});
            elements.push_back({id(0, 0), id(2, 2), id(0, 2), id(1, 1), id(1, 2), id(0, 1)});
        }
    return Solve(g, 2, elements,
                 [](std::vector<double>& K, const double* x, const double* y) {
                     CPlanTri6DC().stiff_plan_tri(K.data(), x, y, 1.0, kE, kNu);
                 },
                 EdgeLoads(2 * n + 1, 2));
}

double EightNodeQuad(int n) {
    const Grid g(2 * n + 1);
    std::vector<std::vector<int>> elements;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = 2 * i, b = 2 * j;
            const auto id = [&](int di, int dj) { return g.Id(a + di, b + dj); };
            // Corners, side midpoints 1-2, 2-3, 3-4, 4-1, and the unused centre.
            elements.push_back({id(0, 0), id(2, 0), id(2, 2), id(0, 2), id(1, 0), id(2, 1),
                                id(1, 2), id(0, 1), id(1, 1)});
        }
    return Solve(g, 2, elements,
                 [](std::vector<double>& K, const double* x, const double* y) {
                     static constexpr int kEight[5] = {1, 1, 1, 1, 0};
                     CPlanQua8DC().Get_Stiff(K.data(), x, y, kE, kNu, 1.0, 1, kEight);
                 },
                 EdgeLoads(2 * n + 1, 2));
}

struct CookCase {
    const char* name;
    double (*tip)(int n);
};

TEST(PlanCookMembraneTest, EveryClassConvergesToTheReference) {
    const CookCase cases[] = {
        {"drilling triangle", DrillingTriangle},
        {"drilling quadrilateral", [](int n) { return DrillingQuad(n, false); }},
        {"area-coordinate quadrilateral", [](int n) { return DrillingQuad(n, true); }},
        {"six-node triangle", SixNodeTriangle},
        {"eight-node quadrilateral", EightNodeQuad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double coarse = std::abs(c.tip(8) - kReference) / kReference;
        const double fine = std::abs(c.tip(16) - kReference) / kReference;
        EXPECT_LT(fine, 0.03);
        EXPECT_LT(fine, coarse / 2);
    }
}

}  // namespace

}  // namespace cook_membrane_test
