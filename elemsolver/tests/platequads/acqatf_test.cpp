// The ACQ-ATF strain matrices: exact tables at the centre of the unit
// square and a 2 x 1 rectangle, rigid and constant-curvature states on
// convex quadrilaterals, and the plate data entering through λ alone.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "elemsolver/plate_qua4_thick.h"
#include "platetri/plate_builders.h"

namespace acqatf_test {

namespace {

// Corners run counterclockwise from the origin. With sides of length 1, the centre slopes of the
// four bilinear shape functions are all ±1/2, which is where the ±0.5 of the bending tables comes
// from.
constexpr double kUnitX[4] = {0, 1, 1, 0}, kUnitY[4] = {0, 0, 1, 1};

// Both matrices are stored row by row, 12 columns wide, with three columns per node in the order
// of the nodal vector. BB has three rows (κx, κy, κxy) and BS has two (γxz, γyz), so BB + 12 and
// BB + 24 start the second and third rows.
struct Rows {
    double BB[36], BS[24];
};

// At (ξ, η) of the quadrilateral; λ = t² / (5 (1 - ν)).
Rows At(const double x[4], const double y[4], double xi, double eta, double t, double nu, double E = 1.0) {
    // form_BBandBS_ACQATF takes no coordinates and no point, so cal_abc and then SetL must have
    // run on the same object. A fresh object for each call keeps one evaluation from feeding the
    // next.
    CPlateQua4thick f;
    f.cal_abc(x, y);
    f.SetL(xi, eta);
    Rows r;
    f.form_BBandBS_ACQATF(r.BB, r.BS, t, E, nu);
    return r;
}

// B is read as 12 doubles per row, so rows must be 3 for BB and 2 for BS, and out needs that many
// entries. out is cleared row by row and must not overlap u.
void Apply(const double* B, int rows, const double u[12], double* out) {
    for (int r = 0; r < rows; ++r) {
        out[r] = 0;
        for (int c = 0; c < 12; ++c) out[r] += B[12 * r + c] * u[c];
    }
}

// The array reference makes the compiler insist on 12 expected values. EXPECT rather than ASSERT
// lets one run report all the wrong columns of a row.
void ExpectRow(const double* got, const double (&want)[12], double tol, const char* what) {
    for (int c = 0; c < 12; ++c) EXPECT_NEAR(got[c], want[c], tol) << what << " column " << c;
}

// Nodal (w, ∂w/∂y, -∂w/∂x) of w(x, y) with its gradient.
void Nodal(const double x[4], const double y[4], const femtest::PlateField& w, double u[12]) {
    femtest::NodalPlateVector(w, x, y, 4, u);
}

// The θy columns hold the centre slopes N,x. For w = x²/2 the nodes at x = 1 have θy = -1, giving
// -0.5 - 0.5 = -1, which is -w,xx. kKy does the same with -N,y on the θx columns. Neither row
// contains λ, so they serve for different thicknesses.
constexpr double kKx[12] = {0, 0, -0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0, -0.5};
constexpr double kKy[12] = {0, 0.5, 0, 0, 0.5, 0, 0, -0.5, 0, 0, -0.5, 0};

}  // namespace

TEST(FemPlateQuadAcqAtf, UnitSquareCentreTables) {
    // λ = 0.01 (t = 0.2, ν = 0.2).
    Rows r = At(kUnitX, kUnitY, 0, 0, 0.2, 0.2);
    // w = xy checks these numbers by hand: w is 1 at node 3, θx is 1 at nodes 2 and 3, θy is -1 at
    // nodes 3 and 4. The row gives -a + 4b = -125/34 + 57/34 = -2, the twist -2 w,xy.
    const double a = 125.0 / 34, b = 57.0 / 136;
    const double kxy[12] = {-a, -b, b, a, b, b, -a, b, -b, a, -b, -b};
    // The entries are δ, δ/3 and δ/2 with δ = 6λ / (1 + 12λ) = 0.06 / 1.12 = 3/56. For the rigid
    // tilt w = x, θy = -1, the w columns give 6/56 and the θy columns -12/112, so the shear
    // cancels.
    const double gxz[12] = {-3.0 / 56, -1.0 / 56, 3.0 / 112, 3.0 / 56, 1.0 / 56, 3.0 / 112,
                            3.0 / 56,  -1.0 / 56, 3.0 / 112, -3.0 / 56, 1.0 / 56, 3.0 / 112};
    const double gyz[12] = {-3.0 / 56, -3.0 / 112, 1.0 / 56, -3.0 / 56, -3.0 / 112, -1.0 / 56,
                            3.0 / 56,  -3.0 / 112, 1.0 / 56, 3.0 / 56,  -3.0 / 112, -1.0 / 56};
    ExpectRow(r.BB, kKx, 1e-12, "kx");
    ExpectRow(r.BB + 12, kKy, 1e-12, "ky");
    ExpectRow(r.BB + 24, kxy, 1e-12, "kxy");
    ExpectRow(r.BS, gxz, 1e-13, "gxz");
    ExpectRow(r.BS + 12, gyz, 1e-13, "gyz");

    // λ = 1 (t = 2, ν = 0.2).
    r = At(kUnitX, kUnitY, 0, 0, 2.0, 0.2);
    // The rotation terms have changed sign against the thinner plate, yet w = xy still gives -p -
    // 4q = -5/37 - 69/37 = -2. Thickness moves weight between deflections and rotations without
    // changing the constant twist.
    const double p = 5.0 / 37, q = 69.0 / 148;
    const double kxy1[12] = {-p, q, -q, p, -q, -q, -p, -q, q, p, q, q};
    // The same pattern as before at λ = 1: δ = 6/13, then δ/3 = 2/13 and δ/2 = 3/13.
    const double s = 6.0 / 13, u = 2.0 / 13, v = 3.0 / 13;
    const double gxz1[12] = {-s, -u, v, s, u, v, s, -u, v, -s, u, v};
    const double gyz1[12] = {-s, -v, u, -s, -v, -u, s, -v, u, s, -v, -u};
    ExpectRow(r.BB, kKx, 1e-12, "kx");
    ExpectRow(r.BB + 24, kxy1, 1e-12, "kxy");
    ExpectRow(r.BS, gxz1, 1e-12, "gxz");
    ExpectRow(r.BS + 12, gyz1, 1e-12, "gyz");

    // λ -> 0: κxy tends to its thin limit, BS falls with λ.
    r = At(kUnitX, kUnitY, 0, 0, 2e-4, 0.2);
    const double kxy0[12] = {-5, -0.75, 0.75, 5, 0.75, 0.75, -5, 0.75, -0.75, 5, -0.75, -0.75};
    ExpectRow(r.BB + 24, kxy0, 1e-5, "kxy thin");  // λ = 1e-8 off by 1.8e-6
    // At λ = 1e-8 the largest entry is δ ≈ 6e-8, just under this bound.
    for (double g : r.BS) EXPECT_LT(std::fabs(g), 1e-7);
    // In proportion to λ: four times λ (twice t) gives four times every entry.
    const Rows twice = At(kUnitX, kUnitY, 0, 0, 4e-4, 0.2);
    int nonzero = 0;
    for (int i = 0; i < 24; ++i) {
        // Guards the division below. The smallest entry expected here is δ/3 ≈ 2e-8, far above the
        // cut-off, so nothing should be skipped.
        if (std::fabs(r.BS[i]) < 1e-12) continue;
        ++nonzero;
        EXPECT_NEAR(twice.BS[i] / r.BS[i], 4.0, 1e-5) << i;
    }
    // Without this count the ratio loop would also pass on a matrix of zeros, because each entry
    // would be skipped.
    EXPECT_EQ(nonzero, 24);
}

TEST(FemPlateQuadAcqAtf, RectangleCentreTables) {
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    const Rows r = At(x, y, 0, 0, 0.2, 0.2);
    // Half the unit square's values, since the x slopes are taken over a length of 2. The height
    // is still 1, so kKy is reused unchanged.
    const double kx[12] = {0, 0, -0.25, 0, 0, 0.25, 0, 0, 0.25, 0, 0, -0.25};
    // For w = xy the nodal values are now w = 2 at node 3, θx = 2 at nodes 2 and 3, and θy = -1 at
    // nodes 3 and 4. That gives -2a + 4b + 2c = -2, the same twist as on the square.
    const double a = 100.0 / 49, b = 177.0 / 784, c = 33.0 / 56;
    const double kxy[12] = {-a, -b, c, a, b, c, -a, b, -c, a, -b, -c};
    // The side lengths enter each shear separately: d and e belong to the length 2, while f and g
    // keep the values of a side of length 1.
    const double d = 3.0 / 412, e = 5.0 / 824;
    const double gxz[12] = {-d, -e, d, d, e, d, d, -e, d, -d, e, d};
    const double f = 3.0 / 56, g = 3.0 / 112, h = 5.0 / 224;
    const double gyz[12] = {-f, -g, h, -f, -g, -h, f, -g, h, f, -g, -h};
    ExpectRow(r.BB, kx, 1e-12, "kx");
    ExpectRow(r.BB + 12, kKy, 1e-12, "ky");
    ExpectRow(r.BB + 24, kxy, 1e-12, "kxy");
    ExpectRow(r.BS, gxz, 1e-13, "gxz");
    ExpectRow(r.BS + 12, gyz, 1e-13, "gyz");
}

TEST(FemPlateQuadAcqAtf, UnitSquareShearAndCubicField) {
    const Rows r = At(kUnitX, kUnitY, 0, 0, 0.2, 0.2);
    double u[12], k[3], g[2];
    // w = x, θ = 0; θy = 1 with w = 0; θx = 1 with w = 0.
    const double shear = 3.0 / 28;
    double wx[12] = {}, thy[12] = {}, thx[12] = {};
    for (int i = 0; i < 4; ++i) wx[3 * i] = kUnitX[i], thy[3 * i + 2] = 1, thx[3 * i + 1] = 1;
    Apply(r.BS, 2, wx, g);
    EXPECT_NEAR(g[0], shear, 1e-13);
    EXPECT_NEAR(g[1], 0.0, 1e-13);
    Apply(r.BS, 2, thy, g);
    EXPECT_NEAR(g[0], shear, 1e-13);
    EXPECT_NEAR(g[1], 0.0, 1e-13);
    Apply(r.BS, 2, thx, g);
    EXPECT_NEAR(g[0], 0.0, 1e-13);
    // The sign is opposite to the θy case because the nodal rotations are θx = ∂w/∂y and θy =
    // -∂w/∂x: a tilt cancels as w,x + θy in one row and as w,y - θx in the other.
    EXPECT_NEAR(g[1], -shear, 1e-13);
    // w = x³/6: BB q = (-1/2, 0, 0), BS q = (-1/112, 0).
    Nodal(kUnitX, kUnitY, [](double x, double, double& w, double& wx, double& wy) {
        w = x * x * x / 6, wx = x * x / 2, wy = 0;
    }, u);
    Apply(r.BB, 3, u, k);
    Apply(r.BS, 2, u, g);
    EXPECT_NEAR(k[0], -0.5, 1e-13);
    EXPECT_NEAR(k[1], 0.0, 1e-13);
    EXPECT_NEAR(k[2], 0.0, 1e-13);
    // Nodes 2 and 3 have w = 1/6 and θy = -1/2. The w columns give 2 · 3/56 · 1/6 = 2/112 and the
    // θy columns 2 · 3/112 · (-1/2) = -3/112, which leaves -1/112.
    EXPECT_NEAR(g[0], -1.0 / 112, 1e-13);
    EXPECT_NEAR(g[1], 0.0, 1e-13);
}

TEST(FemPlateQuadAcqAtf, RigidAndConstantCurvatureOnConvexQuads) {
    std::mt19937 rng(49);
    std::uniform_real_distribution<double> d(-0.3, 0.3);
    for (int n = 0; n < 5; ++n) {
        // Shifts of at most 0.3 on sides of 2 and 1.5 cannot make a corner re-entrant, so each
        // quadrilateral stays convex whatever numbers the generator yields.
        double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1.5, 1.5};
        for (int i = 0; i < 4; ++i) x[i] += d(rng), y[i] += d(rng);
        // The same element numbered clockwise still passes (signed areas).
        const bool reversed = n == 4;
        // Exchanging nodes 2 and 4 keeps the shape and node 1 but reverses the direction of
        // travel.
        if (reversed) std::swap(x[1], x[3]), std::swap(y[1], y[3]);
        // One row per curvature state, holding (-w,xx, -w,yy, -2 w,xy). The TACQ matrix BB is
        // tested with the opposite sign.
        const double expected[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -2}};
        // The exact tables cover the centre alone; the two other points exercise the terms that
        // vary with ξ and η.
        for (const auto& p : {std::pair{0.0, 0.0}, std::pair{-0.6, 0.3}, std::pair{0.8, -0.7}}) {
            const Rows r = At(x, y, p.first, p.second, 0.3, 0.25, 2e5);
            double u[12], k[3], g[2];
            for (const auto& f : femtest::kRigidPlateFields) {
                Nodal(x, y, f, u);
                Apply(r.BB, 3, u, k), Apply(r.BS, 2, u, g);
                for (double v : k) EXPECT_NEAR(v, 0.0, 1e-11) << n;
                for (double v : g) EXPECT_NEAR(v, 0.0, 1e-11) << n;
            }
            for (int s = 0; s < 3; ++s) {
                Nodal(x, y, femtest::kCurvaturePlateFields[s], u);
                Apply(r.BB, 3, u, k), Apply(r.BS, 2, u, g);
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(k[c], expected[s][c], 1e-10) << n << " state " << s;
                for (double v : g) EXPECT_NEAR(v, 0.0, 1e-10) << n << " state " << s;
            }
            // Only λ = t² / (5 (1 - ν)) enters: (0.3, 0.25) and (√0.12, 0).
            const Rows same = At(x, y, p.first, p.second, std::sqrt(0.12), 0.0, 7.0);
            for (int i = 0; i < 36; ++i) EXPECT_NEAR(same.BB[i], r.BB[i], 1e-10 * (1 + std::fabs(r.BB[i])));
            for (int i = 0; i < 24; ++i) EXPECT_NEAR(same.BS[i], r.BS[i], 1e-10 * (1 + std::fabs(r.BS[i])));
        }
    }
}

TEST(FemPlateQuadAcqAtf, CopiesThePointAndNothingElse) {
    CPlateQua4thick f;
    f.cal_abc(kUnitX, kUnitY);
    f.SetL(0.2, -0.4);
    // Taken after the geometry and the point are set, so that a later difference can come only
    // from the ACQ-ATF call.
    const CPlateQua4thick before = f;
    double BB[36], BS[24];
    f.form_BBandBS_ACQATF(BB, BS, 0.2, 1.0, 0.2);
    // The call must leave the element's point coordinates in m_Latf. They are plain copies, hence
    // exact equality rather than a tolerance.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.m_Latf[i], f.m_L[0][i]);
    EXPECT_EQ(f.A, before.A);
    // delta belongs to the TACQ formulation, whose form_N_TACQ fills it. The ACQ-ATF call must not
    // overwrite it on a shared object.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.delta[i], before.delta[i]);
}

}  // namespace acqatf_test
