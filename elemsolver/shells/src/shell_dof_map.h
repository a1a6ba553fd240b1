#pragma once
// How a flat shell's six local dofs a node split into its membrane part
// (u, v, θz) and its bending part (w, θx, θy): one table for the stiffness,
// the load vectors and the split of a displacement vector.
#include <algorithm>
#include <cmath>

namespace elemsolver::shells {

// Per local dof of a node: the part it belongs to and its place among that
// part's three dofs of the node.
enum class Part { Membrane, Bending };
struct DofSource {
    Part part;
    int entry;
};
inline constexpr DofSource kDofSource[6] = {{Part::Membrane, 0}, {Part::Membrane, 1}, {Part::Bending, 0},
                                            {Part::Bending, 1},  {Part::Bending, 2},  {Part::Membrane, 2}};

// The shell position of entry e (0..2) of node n in a part.
template <Part P>
constexpr int ShellPosition(int n, int e) {
    for (int k = 0; k < 6; ++k)
        if (kDofSource[k].part == P && kDofSource[k].entry == e) return 6 * n + k;
    return -1;
}

// K (6N x 6N) = 0 with Km and Kb (3N x 3N, either may be null) placed.
template <int N>
void ScatterStiffness(double* K, const double* Km, const double* Kb) {
    constexpr int n = 6 * N, m = 3 * N;
    std::fill(K, K + n * n, 0.0);
    auto place = [&](const double* part, auto position) {
        if (!part) return;
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) K[n * position(i) + position(j)] = part[m * i + j];
    };
    place(Km, [](int i) { return ShellPosition<Part::Membrane>(i / 3, i % 3); });
    place(Kb, [](int i) { return ShellPosition<Part::Bending>(i / 3, i % 3); });
}

// F (6N) = 0 with fm and fb (3N each) placed.
template <int N>
void ScatterVector(double* F, const double* fm, const double* fb) {
    std::fill(F, F + 6 * N, 0.0);
    for (int i = 0; i < 3 * N; ++i) {
        F[ShellPosition<Part::Membrane>(i / 3, i % 3)] = fm[i];
        F[ShellPosition<Part::Bending>(i / 3, i % 3)] = fb[i];
    }
}

// u (6N) split into um and ub (3N each).
template <int N>
void SplitVector(const double* u, double* um, double* ub) {
    for (int i = 0; i < 3 * N; ++i) {
        um[i] = u[ShellPosition<Part::Membrane>(i / 3, i % 3)];
        ub[i] = u[ShellPosition<Part::Bending>(i / 3, i % 3)];
    }
}

// out (8N) from rb (five bending values a node) and rm (three membrane
// values a node).
template <int N>
void JoinResults(double* out, const double* rb, const double* rm) {
    for (int n = 0; n < N; ++n) {
        std::copy(rb + 5 * n, rb + 5 * n + 5, out + 8 * n);
        std::copy(rm + 3 * n, rm + 3 * n + 3, out + 8 * n + 5);
    }
}

// The slopes (∂N/∂x, ∂N/∂y) at (px, py) of the count functions that
// values(px, py, N) gives, polynomials of degree at most six: the central
// six-point difference is exact for them up to rounding.
template <int Count, class Values>
void Slopes(Values&& values, double px, double py, double h, double dx[Count], double dy[Count]) {
    constexpr double kWeights[3] = {45.0 / 60, -9.0 / 60, 1.0 / 60};
    std::fill(dx, dx + Count, 0.0);
    std::fill(dy, dy + Count, 0.0);
    double plus[Count], minus[Count];
    for (int k = 1; k <= 3; ++k) {
        const double w = kWeights[k - 1] / h;
        values(px + k * h, py, plus);
        values(px - k * h, py, minus);
        for (int i = 0; i < Count; ++i) dx[i] += w * (plus[i] - minus[i]);
        values(px, py + k * h, plus);
        values(px, py - k * h, minus);
        for (int i = 0; i < Count; ++i) dy[i] += w * (plus[i] - minus[i]);
    }
}

// The node of the N whose position (x, y) the point (px, py) takes, within
// 1e-9 times size; -1 for none.
template <int N>
int NodeAt(const double* x, const double* y, double px, double py, double size) {
    for (int n = 0; n < N; ++n)
        if (std::hypot(px - x[n], py - y[n]) <= 1e-9 * size) return n;
    return -1;
}

// Adds the loads of the point moments (Mx, My) at (px, py) to a plate
// part's vector fb (w, θx, θy per node): at a node on that node's
// rotations; elsewhere as the work of the thin-limit deflection functions'
// slopes there, θx = ∂w/∂y and θy = -∂w/∂x. The functions' slopes at a node
// need not be that node's rotations, so the node case is taken apart.
template <int N, class Values>
void AddMomentLoads(double* fb, const double* x, const double* y, double px, double py, double size, double Mx,
                    double My, Values&& values) {
    if (Mx == 0.0 && My == 0.0) return;
    const int node = NodeAt<N>(x, y, px, py, size);
    if (node >= 0) {
        fb[3 * node + 1] += Mx;
        fb[3 * node + 2] += My;
        return;
    }
    double dx[3 * N], dy[3 * N];
    Slopes<3 * N>(values, px, py, 0.05 * size, dx, dy);
    for (int i = 0; i < 3 * N; ++i) fb[i] += Mx * dy[i] - My * dx[i];
}

}  // namespace elemsolver::shells
