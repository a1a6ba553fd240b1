#pragma once
// A thin-plate solution by the Ritz method on a tensor basis of Legendre
// polynomials times edge factors, ν = 0, D = 1: the tests' independent check
// of the tables, and the generator's source for the moments at the ends of
// free edges. A simply supported edge contributes the factor (1 ∓ ξ), a
// fixed edge its square, a free edge none (its conditions are natural);
// point-supported corners hold w by Lagrange multipliers.
//
// Where a fixed edge meets a free one the field is not smooth: with θ from
// the fixed edge, w carries r^(λ+1)·F(θ) with λ = 1.3523 (the smallest
// root above 1 of the wedge's characteristic equation at ν = 0), so the
// moments approach their corner value as r^0.35 and polynomials converge
// on it only slowly. Each such corner adds that term, times the edge
// factors of the two edges away from it, to the basis; its integrals are
// taken on cells graded geometrically toward the corners.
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

// A function of (x, y) with its first and second derivatives.
struct Jet {
    double f = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
};

inline Jet operator*(const Jet& a, const Jet& b) {
    return {a.f * b.f,
            a.x * b.f + a.f * b.x,
            a.y * b.f + a.f * b.y,
            a.xx * b.f + 2 * a.x * b.x + a.f * b.xx,
            a.yy * b.f + 2 * a.y * b.y + a.f * b.yy,
            a.xy * b.f + a.x * b.y + a.y * b.x + a.f * b.xy};
}

// The term r^(λ+1)·F(θ) of a corner where a fixed edge (θ = 0) meets a free
// one (θ = π/2), ν = 0: F = A sin((λ+1)θ) + B cos((λ+1)θ) + C sin((λ-1)θ) +
// D cos((λ-1)θ) with F(0) = F'(0) = 0, and at θ = π/2 no moment, F'' +
// (λ+1)·F = 0, and no edge shear, F''' + ((λ+1)² + λ(λ-1))·F' = 0.
class CornerTerm {
public:
    // The corner and the unit directions of its fixed and of its free edge.
    CornerTerm(double x, double y, std::array<double, 2> fixedEdge, std::array<double, 2> freeEdge)
        : x_(x), y_(y), fixed_(fixedEdge), free_(freeEdge), lambda_(Exponent()) {
        // (C, D) in the null space of the free-edge conditions: orthogonal
        // to the moment row.
        const double momentC = FreeEdgeRows(lambda_, 1, 0)[0], momentD = FreeEdgeRows(lambda_, 0, 1)[0];
        const double norm = std::hypot(momentC, momentD);
        c_ = momentD / norm, d_ = -momentC / norm;
        a_ = -(lambda_ - 1) * c_ / (lambda_ + 1), b_ = -d_;
    }

    // λ: the root between 1.2 and 1.5 of the free-edge determinant.
    static double Exponent() {
        const auto det = [](double l) {
            const auto rowC = FreeEdgeRows(l, 1, 0), rowD = FreeEdgeRows(l, 0, 1);
            return rowC[0] * rowD[1] - rowD[0] * rowC[1];
        };
        double lo = 1.2, hi = 1.5;
        const bool negativeBelow = det(lo) < 0;
        for (int it = 0; it < 60; ++it) {
            const double mid = (lo + hi) / 2;
            ((det(mid) < 0) == negativeBelow ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }

    double X() const { return x_; }
    double Y() const { return y_; }

    Jet At(double x, double y) const {
        const double dx = x - x_, dy = y - y_;
        const double u = dx * fixed_[0] + dy * fixed_[1], v = dx * free_[0] + dy * free_[1];
        const double r = std::hypot(u, v);
        if (r == 0.0) return {};  // every derivative up to the second vanishes there
        const double th = std::atan2(v, u), m1 = lambda_ + 1, m2 = lambda_ - 1;
        const double s1 = std::sin(m1 * th), c1 = std::cos(m1 * th), s2 = std::sin(m2 * th), c2 = std::cos(m2 * th);
        const double F = a_ * s1 + b_ * c1 + c_ * s2 + d_ * c2;
        const double Ft = m1 * (a_ * c1 - b_ * s1) + m2 * (c_ * c2 - d_ * s2);
        const double Ftt = -m1 * m1 * (a_ * s1 + b_ * c1) - m2 * m2 * (c_ * s2 + d_ * c2);
        const double p = std::pow(r, lambda_ + 1);
        // Polar derivatives, then those along the two edges (u, v).
        const double w = p * F, wr = m1 * p / r * F, wrr = m1 * lambda_ * p / (r * r) * F;
        const double wt = p * Ft, wtt = p * Ftt, wrt = m1 * p / r * Ft;
        const double cs = std::cos(th), sn = std::sin(th), r2 = r * r;
        const double wu = cs * wr - sn / r * wt, wv = sn * wr + cs / r * wt;
        const double wuu = cs * cs * wrr + sn * sn * (wr / r + wtt / r2) - 2 * sn * cs * (wrt / r - wt / r2);
        const double wvv = sn * sn * wrr + cs * cs * (wr / r + wtt / r2) + 2 * sn * cs * (wrt / r - wt / r2);
        const double wuv = sn * cs * (wrr - wr / r - wtt / r2) + (cs * cs - sn * sn) * (wrt / r - wt / r2);
        const double fx = fixed_[0], fy = fixed_[1], gx = free_[0], gy = free_[1];
        return {w,
                fx * wu + gx * wv,
                fy * wu + gy * wv,
                fx * fx * wuu + 2 * fx * gx * wuv + gx * gx * wvv,
                fy * fy * wuu + 2 * fy * gy * wuv + gy * gy * wvv,
                fx * fy * wuu + (fx * gy + gx * fy) * wuv + gx * gy * wvv};
    }

    // The free-edge moment and shear of the term for the coefficients
    // (C, D), the fixed edge held.
    static std::array<double, 2> FreeEdgeRows(double l, double c, double d) {
        const double m1 = l + 1, m2 = l - 1, th = std::numbers::pi / 2, a = -m2 * c / m1, b = -d;
        const double s1 = std::sin(m1 * th), c1 = std::cos(m1 * th), s2 = std::sin(m2 * th), c2 = std::cos(m2 * th);
        const double f = a * s1 + b * c1 + c * s2 + d * c2;
        const double f1 = m1 * (a * c1 - b * s1) + m2 * (c * c2 - d * s2);
        const double f2 = -m1 * m1 * (a * s1 + b * c1) - m2 * m2 * (c * s2 + d * c2);
        const double f3 = -m1 * m1 * m1 * (a * c1 - b * s1) - m2 * m2 * m2 * (c * c2 - d * s2);
        return {f2 + m1 * f, f3 + (m1 * m1 + l * m2) * f1};
    }

private:
    double x_, y_;
    std::array<double, 2> fixed_, free_;
    double lambda_;
    double a_ = 0, b_ = 0, c_ = 0, d_ = 0;
};

class RitzSolution {
public:
    RitzSolution(const RitzPlate& plate, int degree) : RitzSolution(plate, degree, degree) {}
    // Degrees in x and in y.
    RitzSolution(const RitzPlate& plate, int degreeX, int degreeY)
        : plate_(plate), nx_(degreeX + 1), ny_(degreeY + 1) {
        Solve();
    }

    bool ok() const { return ok_; }
    // Sagging moments (q = 1) at a point.
    double Mx(double x, double y) const { return -At(x, y).xx; }
    double My(double x, double y) const { return -At(x, y).yy; }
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
    static Integrals Integrate(int n, int lo, int hi) {
        std::vector<double> gx, gw;
        GaussLegendre(n + 8, gx, gw);
        Integrals in{std::vector<double>(n * n), std::vector<double>(n * n), std::vector<double>(n * n),
                     std::vector<double>(n), std::vector<double>(n)};
        for (std::size_t g = 0; g < gx.size(); ++g) {
            const Basis1D b = Evaluate(n, lo, hi, gx[g]);
            for (int i = 0; i < n; ++i) {
                in.load[i] += gw[g] * b.f[i];
                in.loadFalling[i] += gw[g] * b.f[i] * (1 - gx[g]) / 2;
                for (int k = 0; k < n; ++k) {
                    in.a0[i * n + k] += gw[g] * b.f[i] * b.f[k];
                    in.a1[i * n + k] += gw[g] * b.d1[i] * b.d1[k];
                    in.a2[i * n + k] += gw[g] * b.d2[i] * b.d2[k];
                }
            }
        }
        return in;
    }

    // The bending energy of the corner terms with every basis function and
    // their load, by Gauss points on the graded cells. The sums over x are
    // taken per polynomial in x first, then spread over the polynomials in y.
    template <typename At>
    void AssembleCornerTerms(int polynomials, At& at, std::vector<double>& rhs) const {
        const auto& e = plate_.edges;
        const double sx = 2 / plate_.lx, sy = 2 / plate_.ly;
        bool low[2] = {false, false}, high[2] = {false, false};  // per axis: a corner at 0, at the length
        for (const Enrichment& en : enrichments_) {
            (en.term.X() == 0 ? low[0] : high[0]) = true;
            (en.term.Y() == 0 ? low[1] : high[1]) = true;
        }
        std::vector<double> xs, wx, ys, wy;
        GradedRule(plate_.lx, low[0], high[0], nx_ / 2 + 8, xs, wx);
        GradedRule(plate_.ly, low[1], high[1], ny_ / 2 + 8, ys, wy);
        std::vector<Basis1D> bx;
        for (double x : xs) bx.push_back(Evaluate(nx_, e[3], e[1], x * sx - 1));
        const int terms = static_cast<int>(enrichments_.size());
        std::vector<Jet> jets(terms);
        std::vector<double> sumXX(terms * nx_), sumYY(terms * nx_), sumXY(terms * nx_);
        for (std::size_t yk = 0; yk < ys.size(); ++yk) {
            std::fill(sumXX.begin(), sumXX.end(), 0.0);
            std::fill(sumYY.begin(), sumYY.end(), 0.0);
            std::fill(sumXY.begin(), sumXY.end(), 0.0);
            const double q = plate_.triangular ? 1 - ys[yk] / plate_.ly : 1.0;
            for (std::size_t xk = 0; xk < xs.size(); ++xk) {
                const double weight = wx[xk] * wy[yk];
                for (int t = 0; t < terms; ++t) jets[t] = EnrichmentAt(enrichments_[t], xs[xk], ys[yk]);
                for (int t = 0; t < terms; ++t) {
                    const Jet& j = jets[t];
                    rhs[polynomials + t] += weight * q * j.f;
                    for (int u = 0; u < terms; ++u)
                        at(polynomials + t, polynomials + u) +=
                            weight * (j.xx * jets[u].xx + j.yy * jets[u].yy + 2 * j.xy * jets[u].xy);
                    const Basis1D& b = bx[xk];
                    double* xx = &sumXX[t * nx_];
                    double* yy = &sumYY[t * nx_];
                    double* xy = &sumXY[t * nx_];
                    for (int i = 0; i < nx_; ++i) {
                        xx[i] += weight * j.xx * b.d2[i];
                        yy[i] += weight * j.yy * b.f[i];
                        xy[i] += weight * j.xy * b.d1[i];
                    }
                }
            }
            const Basis1D by = Evaluate(ny_, e[0], e[2], ys[yk] * sy - 1);
            for (int t = 0; t < terms; ++t)
                for (int i = 0; i < nx_; ++i)
                    for (int j = 0; j < ny_; ++j) {
                        const double v = sx * sx * sumXX[t * nx_ + i] * by.f[j] + sy * sy * sumYY[t * nx_ + i] * by.d2[j] +
                                         2 * sx * sy * sumXY[t * nx_ + i] * by.d1[j];
                        at(i * ny_ + j, polynomials + t) += v;
                        at(polynomials + t, i * ny_ + j) += v;
                    }
        }
    }

    // A corner term with the edge factors of the two edges away from its
    // corner (exponents on x and on y, low and high end).
    struct Enrichment {
        CornerTerm term;
        int loX, hiX, loY, hiY;
    };

    void FindCornerTerms() {
        const auto& e = plate_.edges;
        const double px[4] = {0, plate_.lx, plate_.lx, 0}, py[4] = {0, 0, plate_.ly, plate_.ly};
        for (int k = 0; k < 4; ++k) {
            const int before = (k + 3) % 4, after = k;
            if (!((e[before] == 2 && e[after] == 0) || (e[before] == 0 && e[after] == 2))) continue;
            // Along edge j away from the corner.
            const auto along = [&](int j) {
                return j % 2 == 0 ? std::array<double, 2>{px[k] == 0 ? 1.0 : -1.0, 0.0}
                                  : std::array<double, 2>{0.0, py[k] == 0 ? 1.0 : -1.0};
            };
            const int fixed = e[before] == 2 ? before : after, free = fixed == before ? after : before;
            const bool atX0 = px[k] == 0, atY0 = py[k] == 0;
            enrichments_.push_back({CornerTerm(px[k], py[k], along(fixed), along(free)), atX0 ? 0 : e[3],
                                    atX0 ? e[1] : 0, atY0 ? 0 : e[0], atY0 ? e[2] : 0});
        }
    }

    // The corner term times the edge factors, each factor times the
    // quadratic that makes it constant to second order at the corner (so
    // that near the corner the product differs from the term itself only in
    // r^(λ+4)).
    Jet EnrichmentAt(const Enrichment& en, double x, double y) const {
        const double sx = 2 / plate_.lx, sy = 2 / plate_.ly;
        const auto flattened = [](int lo, int hi, double s, double corner) {
            const Basis1D at = Evaluate(1, lo, hi, corner), here = Evaluate(1, lo, hi, s);
            const double f0 = at.f[0], f1 = at.d1[0], f2 = at.d2[0];
            const double a = -f1 / f0, b = (f1 * f1 / f0 - f2 / 2) / f0, d = s - corner;
            const double q = 1 + a * d + b * d * d, q1 = a + 2 * b * d, q2 = 2 * b;
            return std::array<double, 3>{here.f[0] * q, here.d1[0] * q + here.f[0] * q1,
                                         here.d2[0] * q + 2 * here.d1[0] * q1 + here.f[0] * q2};
        };
        const auto gx = flattened(en.loX, en.hiX, x * sx - 1, en.term.X() * sx - 1);
        const auto gy = flattened(en.loY, en.hiY, y * sy - 1, en.term.Y() * sy - 1);
        const Jet factor{gx[0] * gy[0],          gx[1] * sx * gy[0],          gx[0] * gy[1] * sy,
                         gx[2] * sx * sx * gy[0], gx[0] * gy[2] * sy * sy, gx[1] * sx * gy[1] * sy};
        return factor * en.term.At(x, y);
    }

    // Gauss points and weights on [0, length], on cells graded
    // geometrically toward the ends that hold a corner term.
    static void GradedRule(double length, bool low, bool high, int order, std::vector<double>& x,
                           std::vector<double>& w) {
        constexpr int kLevels = 6;
        constexpr double kRatio = 0.2;
        std::vector<double> cuts{0.0, 1.0};
        if (low && high) cuts.push_back(0.5);
        const double span = low && high ? 0.5 : 1.0;
        for (int k = 1; k <= kLevels; ++k) {
            const double d = span * std::pow(kRatio, k);
            if (low) cuts.push_back(d);
            if (high) cuts.push_back(1 - d);
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<double> gx, gw;
        GaussLegendre(order, gx, gw);
        x.clear(), w.clear();
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c)
            for (int g = 0; g < order; ++g) {
                const double half = (cuts[c + 1] - cuts[c]) / 2;
                x.push_back(length * (cuts[c] + half * (gx[g] + 1)));
                w.push_back(length * half * gw[g]);
            }
    }

    void Solve() {
        const auto& e = plate_.edges;
        const Integrals X = Integrate(nx_, e[3], e[1]), Y = Integrate(ny_, e[0], e[2]);
        const double sx = 2 / plate_.lx, sy = 2 / plate_.ly, area = plate_.lx * plate_.ly / 4;
        FindCornerTerms();
        const int polynomials = nx_ * ny_, terms = static_cast<int>(enrichments_.size()), unknowns = polynomials + terms;
        std::vector<std::array<double, 2>> corners;
        const double cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k)
            if (plate_.cornerPoints[k]) corners.push_back({cx[k] * plate_.lx, cy[k] * plate_.ly});
        const int size = unknowns + static_cast<int>(corners.size());
        std::vector<double> a(static_cast<std::size_t>(size) * size, 0.0), rhs(size, 0.0);
        auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r) * size + c]; };
        const double bendX = area * std::pow(sx, 4), bendY = area * std::pow(sy, 4), twist = area * 2 * sx * sx * sy * sy;
        for (int i = 0; i < nx_; ++i)
            for (int j = 0; j < ny_; ++j) {
                const int r = i * ny_ + j;
                rhs[r] = area * X.load[i] * (plate_.triangular ? Y.loadFalling[j] : Y.load[j]);
                for (int k = 0; k < nx_; ++k)
                    for (int l = 0; l < ny_; ++l)
                        at(r, k * ny_ + l) = bendX * X.a2[i * nx_ + k] * Y.a0[j * ny_ + l] +
                                            bendY * X.a0[i * nx_ + k] * Y.a2[j * ny_ + l] +
                                            twist * X.a1[i * nx_ + k] * Y.a1[j * ny_ + l];
            }
        if (terms > 0) AssembleCornerTerms(polynomials, at, rhs);
        for (std::size_t c = 0; c < corners.size(); ++c) {
            const double x = corners[c][0], y = corners[c][1];
            const Basis1D bx = Evaluate(nx_, e[3], e[1], x * sx - 1), by = Evaluate(ny_, e[0], e[2], y * sy - 1);
            const int row = unknowns + static_cast<int>(c);
            for (int i = 0; i < nx_; ++i)
                for (int j = 0; j < ny_; ++j) at(row, i * ny_ + j) = at(i * ny_ + j, row) = bx.f[i] * by.f[j];
            for (int t = 0; t < terms; ++t)
                at(row, polynomials + t) = at(polynomials + t, row) = EnrichmentAt(enrichments_[t], x, y).f;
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

    // w and its derivatives at a point.
    Jet At(double x, double y) const {
        const auto& e = plate_.edges;
        const double sx = 2 / plate_.lx, sy = 2 / plate_.ly;
        const Basis1D bx = Evaluate(nx_, e[3], e[1], x * sx - 1), by = Evaluate(ny_, e[0], e[2], y * sy - 1);
        Jet sum;
        for (int i = 0; i < nx_; ++i)
            for (int j = 0; j < ny_; ++j) {
                const double c = coefficients_[i * ny_ + j];
                sum.f += c * bx.f[i] * by.f[j];
                sum.x += c * bx.d1[i] * by.f[j] * sx;
                sum.y += c * bx.f[i] * by.d1[j] * sy;
                sum.xx += c * bx.d2[i] * by.f[j] * sx * sx;
                sum.yy += c * bx.f[i] * by.d2[j] * sy * sy;
                sum.xy += c * bx.d1[i] * by.d1[j] * sx * sy;
            }
        for (std::size_t t = 0; t < enrichments_.size(); ++t) {
            const Jet j = EnrichmentAt(enrichments_[t], x, y);
            const double c = coefficients_[nx_ * ny_ + t];
            sum.f += c * j.f, sum.x += c * j.x, sum.y += c * j.y;
            sum.xx += c * j.xx, sum.yy += c * j.yy, sum.xy += c * j.xy;
        }
        return sum;
    }

    RitzPlate plate_;
    int nx_, ny_;
    bool ok_ = false;
    std::vector<Enrichment> enrichments_;
    std::vector<double> coefficients_;
};

// A solution of degree `degree` along the shorter side and in proportion
// along the longer one.
inline RitzSolution ProportionalRitz(const RitzPlate& plate, int degree) {
    const double shorter = std::min(plate.lx, plate.ly);
    return RitzSolution(plate, static_cast<int>(std::lround(degree * plate.lx / shorter)),
                        static_cast<int>(std::lround(degree * plate.ly / shorter)));
}

// Where a table value is read off the plate: the span moment (axis 0 Mx,
// 1 My) at the centre or its largest value; the moment across an edge at
// its middle or its most negative value; the moment along a free edge at
// its middle, its largest value or its end (at x = 0 or y = 0).
enum class RitzWhere { kCentre, kLargest, kEdgeMiddle, kEdgeLargest, kFreeMiddle, kFreeLargest, kFreeEnd };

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
        case RitzWhere::kFreeEnd: return along(0.0);
    }
    return 0.0;
}

}  // namespace crplate
