#pragma once
// An independent thin-plate solution for the table checks: the Ritz method
// on a tensor basis of Legendre polynomials times edge factors, ν = 0,
// D = 1. A simply supported edge contributes the factor (1 ∓ ξ), a fixed
// edge its square, a free edge none (its conditions are natural);
// point-supported corners hold w by Lagrange multipliers. Free corners of a
// rectangle carry a smooth field, so the moments converge quickly in the
// polynomial degree away from clamped-free corners.
//
// Edges: 0 is y = 0, 1 is x = lx, 2 is y = ly, 3 is x = 0; corner k lies
// between edges k - 1 and k (corner 0 at the origin). Loads: q = 1, or
// triangular from 1 at edge 0 to 0 at edge 2.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace crplate {

struct RitzPlate {
    double lx = 1.0, ly = 1.0;
    std::array<int, 4> edges{};  // 0 free, 1 simply supported, 2 fixed
    std::array<bool, 4> cornerPoints{};
    bool triangular = false;
};

class RitzSolution {
public:
    RitzSolution(const RitzPlate& plate, int degree) : plate_(plate), n_(degree + 1) { Solve(); }

    bool ok() const { return ok_; }
    // Sagging moments (q = 1) at a point.
    double Mx(double x, double y) const { return -Derivative(x, y, 2, 0); }
    double My(double x, double y) const { return -Derivative(x, y, 0, 2); }
    const RitzPlate& plate() const { return plate_; }

private:
    // Values and first two derivatives (in ξ) of the basis along one axis.
    struct Basis1D {
        std::vector<double> f, d1, d2;
    };

    // f_i(ξ) = (1 + ξ)^lo (1 - ξ)^hi P_i(ξ), i < n.
    static Basis1D Evaluate(int n, int lo, int hi, double s) {
        std::vector<double> p(n), dp(n), ddp(n);
        for (int i = 0; i < n; ++i) {
            if (i == 0) {
                p[0] = 1, dp[0] = 0, ddp[0] = 0;
            } else if (i == 1) {
                p[1] = s, dp[1] = 1, ddp[1] = 0;
            } else {
                const int m = i - 1;
                p[i] = ((2.0 * m + 1) * s * p[m] - m * p[m - 1]) / (m + 1);
                dp[i] = dp[m - 1] + (2.0 * m + 1) * p[m];
                ddp[i] = ddp[m - 1] + (2.0 * m + 1) * dp[m];
            }
        }
        // The edge factor b = (1 + s)^lo (1 - s)^hi and its derivatives.
        const auto power = [](double base, int k, int order) {
            if (order > k) return 0.0;
            const double c = order == 0 ? 1.0 : order == 1 ? k : k * (k - 1.0);
            return c * std::pow(base, k - order);
        };
        const double a0 = power(1 + s, lo, 0), a1 = power(1 + s, lo, 1), a2 = power(1 + s, lo, 2);
        const double c0 = power(1 - s, hi, 0), c1 = -power(1 - s, hi, 1), c2 = power(1 - s, hi, 2);
        const double b = a0 * c0, b1 = a1 * c0 + a0 * c1, b2 = a2 * c0 + 2 * a1 * c1 + a0 * c2;
        Basis1D out{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
        for (int i = 0; i < n; ++i) {
            out.f[i] = b * p[i];
            out.d1[i] = b1 * p[i] + b * dp[i];
            out.d2[i] = b2 * p[i] + 2 * b1 * dp[i] + b * ddp[i];
        }
        return out;
    }

    static void GaussLegendre(int m, std::vector<double>& x, std::vector<double>& w) {
        x.assign(m, 0), w.assign(m, 0);
        for (int k = 0; k < m; ++k) {
            double t = std::cos(std::numbers::pi * (k + 0.75) / (m + 0.5)), dp = 1;
            for (int it = 0; it < 100; ++it) {
                double p0 = 1, p1 = t;
                for (int j = 2; j <= m; ++j) {
                    const double p2 = ((2.0 * j - 1) * t * p1 - (j - 1.0) * p0) / j;
                    p0 = p1, p1 = p2;
                }
                dp = m * (t * p1 - p0) / (t * t - 1);
                const double step = p1 / dp;
                t -= step;
                if (std::fabs(step) < 1e-15) break;
            }
            x[k] = t, w[k] = 2.0 / ((1 - t * t) * dp * dp);
        }
    }

    // The 1D integrals of basis products: order 0, 1 and 2 derivatives,
    // and the load integrals ∫ f_i and ∫ f_i (1 - ξ) / 2.
    struct Integrals {
        std::vector<double> a0, a1, a2, load, loadFalling;
    };
    Integrals Integrate(int lo, int hi) const {
        std::vector<double> gx, gw;
        GaussLegendre(n_ + 8, gx, gw);
        Integrals in{std::vector<double>(n_ * n_), std::vector<double>(n_ * n_), std::vector<double>(n_ * n_),
                     std::vector<double>(n_), std::vector<double>(n_)};
        for (std::size_t g = 0; g < gx.size(); ++g) {
            const Basis1D b = Evaluate(n_, lo, hi, gx[g]);
            for (int i = 0; i < n_; ++i) {
                in.load[i] += gw[g] * b.f[i];
                in.loadFalling[i] += gw[g] * b.f[i] * (1 - gx[g]) / 2;
                for (int k = 0; k < n_; ++k) {
                    in.a0[i * n_ + k] += gw[g] * b.f[i] * b.f[k];
                    in.a1[i * n_ + k] += gw[g] * b.d1[i] * b.d1[k];
                    in.a2[i * n_ + k] += gw[g] * b.d2[i] * b.d2[k];
                }
            }
        }
        return in;
    }

    void Solve() {
        const auto& e = plate_.edges;
        const Integrals X = Integrate(e[3], e[1]), Y = Integrate(e[0], e[2]);
        const double sx = 2 / plate_.lx, sy = 2 / plate_.ly, area = plate_.lx * plate_.ly / 4;
        std::vector<std::array<double, 2>> corners;
        const double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k)
            if (plate_.cornerPoints[k]) corners.push_back({cx[k], cy[k]});
        const int unknowns = n_ * n_, size = unknowns + static_cast<int>(corners.size());
        std::vector<double> a(static_cast<std::size_t>(size) * size, 0.0), rhs(size, 0.0);
        auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r) * size + c]; };
        const double bendX = area * std::pow(sx, 4), bendY = area * std::pow(sy, 4), twist = area * 2 * sx * sx * sy * sy;
        for (int i = 0; i < n_; ++i)
            for (int j = 0; j < n_; ++j) {
                const int r = i * n_ + j;
                rhs[r] = area * X.load[i] * (plate_.triangular ? Y.loadFalling[j] : Y.load[j]);
                for (int k = 0; k < n_; ++k)
                    for (int l = 0; l < n_; ++l)
                        at(r, k * n_ + l) = bendX * X.a2[i * n_ + k] * Y.a0[j * n_ + l] +
                                            bendY * X.a0[i * n_ + k] * Y.a2[j * n_ + l] +
                                            twist * X.a1[i * n_ + k] * Y.a1[j * n_ + l];
            }
        for (std::size_t c = 0; c < corners.size(); ++c) {
            const Basis1D bx = Evaluate(n_, e[3], e[1], corners[c][0]), by = Evaluate(n_, e[0], e[2], corners[c][1]);
            const int row = unknowns + static_cast<int>(c);
            for (int i = 0; i < n_; ++i)
                for (int j = 0; j < n_; ++j) at(row, i * n_ + j) = at(i * n_ + j, row) = bx.f[i] * by.f[j];
        }
        // Gaussian elimination with partial pivoting.
        for (int col = 0; col < size; ++col) {
            int pivot = col;
            for (int r = col + 1; r < size; ++r)
                if (std::fabs(at(r, col)) > std::fabs(at(pivot, col))) pivot = r;
            if (at(pivot, col) == 0.0) return;
            if (pivot != col) {
                for (int c = 0; c < size; ++c) std::swap(at(col, c), at(pivot, c));
                std::swap(rhs[col], rhs[pivot]);
            }
            const double* pivotRow = &at(col, 0);
            for (int r = col + 1; r < size; ++r) {
                double* row = &at(r, 0);
                const double f = row[col] / pivotRow[col];
                if (f == 0.0) continue;
                for (int c = col; c < size; ++c) row[c] -= f * pivotRow[c];
                rhs[r] -= f * rhs[col];
            }
        }
        coefficients_.assign(size, 0.0);
        for (int r = size - 1; r >= 0; --r) {
            double s = rhs[r];
            for (int c = r + 1; c < size; ++c) s -= at(r, c) * coefficients_[c];
            coefficients_[r] = s / at(r, r);
        }
        coefficients_.resize(unknowns);
        ok_ = true;
    }

    // ∂^(dx+dy) w / ∂x^dx ∂y^dy.
    double Derivative(double x, double y, int dx, int dy) const {
        const auto& e = plate_.edges;
        const double s = 2 * x / plate_.lx - 1, t = 2 * y / plate_.ly - 1;
        const Basis1D bx = Evaluate(n_, e[3], e[1], s), by = Evaluate(n_, e[0], e[2], t);
        const std::vector<double>& fx = dx == 0 ? bx.f : dx == 1 ? bx.d1 : bx.d2;
        const std::vector<double>& fy = dy == 0 ? by.f : dy == 1 ? by.d1 : by.d2;
        double sum = 0;
        for (int i = 0; i < n_; ++i)
            for (int j = 0; j < n_; ++j) sum += coefficients_[i * n_ + j] * fx[i] * fy[j];
        return sum * std::pow(2 / plate_.lx, dx) * std::pow(2 / plate_.ly, dy);
    }

    RitzPlate plate_;
    int n_;
    bool ok_ = false;
    std::vector<double> coefficients_;
};

// Where a table value is read off the plate: the span moment (axis 0 Mx,
// 1 My) at the centre or its largest value; the moment across an edge at
// its middle or its most negative value; the moment along a free edge at
// its middle or its largest value.
enum class RitzWhere { kCentre, kLargest, kEdgeMiddle, kEdgeLargest, kFreeMiddle, kFreeLargest };

struct RitzReading {
    RitzWhere where;
    int axis;  // span moments: 0 Mx, 1 My; otherwise the edge
};

inline double RitzRead(const RitzSolution& s, const RitzReading& r) {
    const double lx = s.plate().lx, ly = s.plate().ly;
    const int e = r.axis;
    const bool alongX = e == 0 || e == 2;
    // Point at t ∈ [0, 1] along edge e.
    const auto across = [&](double t) {
        return alongX ? s.My(t * lx, e == 0 ? 0 : ly) : s.Mx(e == 1 ? lx : 0, t * ly);
    };
    const auto along = [&](double t) {
        return alongX ? s.Mx(t * lx, e == 0 ? 0 : ly) : s.My(e == 1 ? lx : 0, t * ly);
    };
    // The extreme of f on [0, 1] by a scan and two finer scans around its best.
    const auto extreme1 = [](const auto& f, double sign) {
        double best = 0, value = sign * f(0.0), lo = 0, hi = 1;
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k <= 40; ++k) {
                const double t = lo + (hi - lo) * k / 40;
                if (sign * f(t) > value) value = sign * f(t), best = t;
            }
            const double step = (hi - lo) / 40;
            lo = std::max(0.0, best - step), hi = std::min(1.0, best + step);
        }
        return sign * value;
    };
    const auto span = [&](double x, double y) { return r.axis == 0 ? s.Mx(x, y) : s.My(x, y); };
    switch (r.where) {
        case RitzWhere::kCentre: return span(lx / 2, ly / 2);
        case RitzWhere::kLargest: {
            double bx = 0.5, by = 0.5, best = span(lx / 2, ly / 2), half = 0.5;
            for (int round = 0; round < 4; ++round) {
                const double cx = bx, cy = by;
                for (int i = -10; i <= 10; ++i)
                    for (int j = -10; j <= 10; ++j) {
                        const double u = std::clamp(cx + half * i / 10, 0.0, 1.0), v = std::clamp(cy + half * j / 10, 0.0, 1.0);
                        const double m = span(u * lx, v * ly);
                        if (m > best) best = m, bx = u, by = v;
                    }
                half /= 8;
            }
            return best;
        }
        case RitzWhere::kEdgeMiddle: return across(0.5);
        case RitzWhere::kEdgeLargest: return extreme1(across, -1.0);
        case RitzWhere::kFreeMiddle: return along(0.5);
        case RitzWhere::kFreeLargest: return extreme1(along, 1.0);
    }
    return 0.0;
}

}  // namespace crplate
