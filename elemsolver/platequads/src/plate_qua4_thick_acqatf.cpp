// The ACQ-ATF strain matrices of the plate quadrilateral: thirteen
// analytical trial functions in the quadrilateral area coordinates, tied to
// the nodal values by thirteen node and edge conditions.
#include <algorithm>
#include <cmath>

#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/quad_natural.h"

namespace {

// Gives the bending and shear rows at the point held in row 0 of m_L by solving for the weights of
// a set of trial polynomials. TrialField evaluates a trial and its derivatives;
// form_BBandBS_ACQATF turns these into the conditions H with their nodal right side G, inverts H,
// and sums the trial strains with the weights C. This constant is both the number of functions and
// the number of conditions, 1 + 4 + 8, which keeps H square. The geometry members must be filled
// by cal_abc beforehand.
constexpr int kTrials = 13;

// A polynomial in L1..L4: at most four terms c L1^e1 L2^e2 L3^e3 L4^e4.
struct Term {
    double c;
    int e[4];
};
struct Poly {
    int count;
    Term terms[4];
};

// F0 .. F12.
constexpr Poly kTrial[kTrials] = {
    {1, {{1, {0, 0, 0, 0}}}},
    {2, {{1, {0, 0, 1, 0}}, {-1, {1, 0, 0, 0}}}},
    {2, {{1, {0, 0, 0, 1}}, {-1, {0, 1, 0, 0}}}},
    {4, {{1, {1, 1, 0, 0}}, {-1, {1, 0, 0, 1}}, {-1, {0, 1, 1, 0}}, {1, {0, 0, 1, 1}}}},
    {1, {{1, {1, 0, 1, 0}}}},
    {1, {{1, {0, 1, 0, 1}}}},
    {2, {{1, {1, 0, 2, 0}}, {-1, {2, 0, 1, 0}}}},
    {2, {{1, {1, 0, 1, 1}}, {-1, {1, 1, 1, 0}}}},
    {2, {{1, {0, 1, 1, 1}}, {-1, {1, 1, 0, 1}}}},
    {2, {{1, {0, 1, 0, 2}}, {-1, {0, 2, 0, 1}}}},
    {1, {{1, {2, 1, 1, 0}}}},
    {1, {{1, {0, 2, 1, 1}}}},
    {2, {{1, {2, 0, 2, 0}}, {-1, {0, 2, 0, 2}}}},
};

// ∂^(d1+..+d4) p / ∂L1^d1 .. ∂L4^d4 at L.
double Derivative(const Poly& p, const int d[4], const double L[4]) {
    // Each differentiation brings the exponent down as a factor and lowers it: for L3² and one
    // derivative the two loops give 2 and then a single L3. An order above the exponent makes the
    // term zero. L1..L4 count as independent variables here.
    double sum = 0.0;
    for (int t = 0; t < p.count; ++t) {
        double v = p.terms[t].c;
        for (int i = 0; i < 4 && v != 0.0; ++i) {
            const int e = p.terms[t].e[i];
            if (d[i] > e) {
                v = 0.0;
                break;
            }
            for (int k = 0; k < d[i]; ++k) v *= e - k;
            for (int k = 0; k < e - d[i]; ++k) v *= L[i];
        }
        sum += v;
    }
    return sum;
}

// What one trial function gives at a point.
struct TrialValues {
    // The four parts fit together for any F: ∇w - ψ equals γ, and κ is formed from the gradient of
    // ψ. A weighted sum of trials keeps both relations.
    double w;           // F - λ ∇²F
    double psi[2];      // ∇F
    double kappa[3];    // F,xx  F,yy  2 F,xy
    double gamma[2];    // -λ ∇(∇²F)
};

class TrialField {
public:
    // Keeps the pointers to b and c rather than copies, so the arrays must outlive the object.
    TrialField(const double b[4], const double c[4], double A, double lambda)
        : b_(b), c_(c), A_(A), lambda_(lambda) {}

    TrialValues At(const Poly& p, const double L[4]) const {
        TrialValues v{};
        double first[4], second[4][4];
        for (int i = 0; i < 4; ++i) {
            // d counts the derivative order in each coordinate. Entry j is raised and lowered
            // again in the inner loop, and i = j gives order 2.
            int d[4] = {};
            ++d[i];
            first[i] = Derivative(p, d, L);
            for (int j = 0; j < 4; ++j) {
                ++d[j];
                second[i][j] = Derivative(p, d, L);
                --d[j];
            }
        }
        // By the chain rule ∂/∂x is the sum of b_i / (2 A) ∂/∂Li, so every order of
        // differentiation brings one more factor h into the divisor.
        const double h = 2 * A_, h2 = h * h, h3 = h2 * h;
        double fxx = 0, fyy = 0, fxy = 0, lapX = 0, lapY = 0;
        for (int i = 0; i < 4; ++i) {
            v.psi[0] += first[i] * b_[i] / h;
            v.psi[1] += first[i] * c_[i] / h;
            for (int j = 0; j < 4; ++j) {
                fxx += second[i][j] * b_[i] * b_[j] / h2;
                fyy += second[i][j] * c_[i] * c_[j] / h2;
                fxy += second[i][j] * b_[i] * c_[j] / h2;
                int d[4] = {};
                ++d[i], ++d[j];
                for (int k = 0; k < 4; ++k) {
                    ++d[k];
                    // The bracket contracts the first two indices into the Laplacian; the third
                    // index then gives its slope in x through b_k and in y through c_k.
                    const double third = Derivative(p, d, L) * (b_[i] * b_[j] + c_[i] * c_[j]) / h3;
                    lapX += third * b_[k];
                    lapY += third * c_[k];
                    --d[k];
                }
            }
        }
        v.w = Derivative(p, kNone, L) - lambda_ * (fxx + fyy);
        v.kappa[0] = fxx, v.kappa[1] = fyy, v.kappa[2] = 2 * fxy;
        v.gamma[0] = -lambda_ * lapX, v.gamma[1] = -lambda_ * lapY;
        return v;
    }

private:
    static constexpr int kNone[4] = {0, 0, 0, 0};
    const double* b_;
    const double* c_;
    double A_, lambda_;
};

}  // namespace

void CPlateQua4thick::form_BBandBS_ACQATF(double BB[36], double BS[24], double t, double E, double nu) {
    const double Db = E * t * t * t / (12 * (1 - nu * nu));
    // Db / Cs reduces to λ = t² / (5 (1 - ν)), or 0.2 for t = 1 and ν = 0. E cancels, yet both E
    // and t must be nonzero for the quotient to exist.
    const double Cs = 5 * Db * (1 - nu) / (t * t);
    const TrialField field(b, c, A, Db / Cs);
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    const double nodeL[4][4] = {{g2, g4, 0, 0}, {0, g3, g1, 0}, {0, 0, g4, g2}, {g3, 0, 0, g1}};
    // Area coordinates are linear in position, so blending the two corner rows gives the exact
    // point at fraction s of the edge.
    auto along = [&nodeL](int e, double s, double L[4]) {
        for (int i = 0; i < 4; ++i) L[i] = (1 - s) * nodeL[EdgeStart(e)][i] + s * nodeL[EdgeEnd(e)][i];
    };

    // H has a row per condition and a column per trial, G a column per nodal value in the order w,
    // ψx, ψy. Inside this function G hides the member of the same name.
    double H[kTrials * kTrials], G[kTrials * 12] = {};
    // Row 0: the alternating sum of the node deflections.
    for (int j = 0; j < kTrials; ++j) {
        double sum = 0;
        for (int n = 0; n < 4; ++n) sum += (n % 2 ? -1 : 1) * field.At(kTrial[j], nodeL[n]).w;
        H[j] = sum;
    }
    for (int n = 0; n < 4; ++n) G[3 * n] = n % 2 ? -1 : 1;
    // Rows 1..4: the mean deflection of edges 0..3 (three-point rule, exact
    // for the quartic deflections) against the cubic Hermite mean.
    const double r = std::sqrt(0.6);
    // The rule is scaled to s in 0..1: its weights sum to 1, so the result is a mean with no edge
    // length in it.
    const double sMean[3] = {(1 - r) / 2, 0.5, (1 + r) / 2}, wMean[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    for (int e = 0; e < 4; ++e) {
        double* h = H + kTrials * (1 + e);
        for (int j = 0; j < kTrials; ++j) {
            h[j] = 0;
            for (int k = 0; k < 3; ++k) {
                double L[4];
                along(e, sMean[k], L);
                h[j] += wMean[k] * field.At(kTrial[j], L).w;
            }
        }
        double* gRow = G + 12 * (1 + e);
        const int a = EdgeStart(e), z = EdgeEnd(e);
        // The Hermite mean is half the sum of the end deflections plus 1/12 of the start slope
        // less the end slope, the slope along the edge being c ψx - b ψy.
        gRow[3 * a] += 0.5, gRow[3 * z] += 0.5;
        gRow[3 * a + 1] += c[e] / 12, gRow[3 * z + 1] -= c[e] / 12;
        gRow[3 * a + 2] -= b[e] / 12, gRow[3 * z + 2] += b[e] / 12;
    }
    // Rows 5..12: the normal rotation at the two Gauss points of edges
    // 1-2, 2-3, 3-4, 4-1 against its linear interpolation.
    const double sGauss[2] = {(3 - std::sqrt(3.0)) / 6, (3 + std::sqrt(3.0)) / 6};
    const int edgeOrder[4] = {3, 0, 1, 2};
    for (int p = 0; p < 4; ++p) {
        const int e = edgeOrder[p], a = EdgeStart(e), z = EdgeEnd(e);
        // Unit vector across the edge, pointing outward when the corners run counterclockwise.
        const double nx = -b[e] / l[e], ny = -c[e] / l[e];
        for (int k = 0; k < 2; ++k) {
            // Edge 3, which joins nodes 1 and 2, fills rows 5 and 6. H and G use the same row
            // index, so this order does not alter the solution beyond rounding.
            const int row = 5 + 2 * p + k;
            double L[4];
            along(e, sGauss[k], L);
            for (int j = 0; j < kTrials; ++j) {
                const TrialValues v = field.At(kTrial[j], L);
                H[kTrials * row + j] = nx * v.psi[0] + ny * v.psi[1];
            }
            double* gRow = G + 12 * row;
            const double s = sGauss[k];
            gRow[3 * a + 1] = (1 - s) * nx, gRow[3 * a + 2] = (1 - s) * ny;
            gRow[3 * z + 1] = s * nx, gRow[3 * z + 2] = s * ny;
        }
    }

    double unused[kTrials] = {};
    // Called for the inverse it leaves in H; the zero right side is a dummy.
    gaussj(H, kTrials, unused, 1);
    double C[kTrials * 12];
    mut_matrix(C, H, G, kTrials, kTrials, 12);

    // The conditions above worked on local L arrays, so row 0 of m_L still holds the caller's
    // point.
    std::copy(m_L[0], m_L[0] + 4, m_Latf);
    double M[36] = {}, S[24] = {};
    for (int j = 0; j < kTrials; ++j) {
        const TrialValues v = field.At(kTrial[j], m_Latf);
        for (int col = 0; col < 12; ++col) {
            const double weight = C[12 * j + col];
            for (int row = 0; row < 3; ++row) M[12 * row + col] += v.kappa[row] * weight;
            for (int row = 0; row < 2; ++row) S[12 * row + col] += v.gamma[row] * weight;
        }
    }
    // Output order (w, θx, θy) with ψx = -θy, ψy = θx; BB has the opposite
    // overall sign.
    std::fill(BS, BS + 24, 0.0);
    for (int n = 0; n < 4; ++n) {
        for (int row = 0; row < 3; ++row) {
            const double* m = M + 12 * row + 3 * n;
            double* out = BB + 12 * row + 3 * n;
            // The θx column takes the ψy column and θy takes the negated ψx column; the overall
            // minus then gives -m[2] and +m[1].
            out[0] = -m[0], out[1] = -m[2], out[2] = m[1];
        }
        for (int row = 0; row < 2; ++row) {
            const double* s = S + 12 * row + 3 * n;
            double* out = BS + 12 * row + 3 * n;
            out[0] = s[0], out[1] = s[2], out[2] = -s[1];
        }
    }
}
