// Formula classes of the plate triangles and the constant-strain triangle:
// rigid modes, constant curvature, load sums and the two sign conventions.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <functional>
#include <numeric>

#include "elemsolver/plan_tri3.h"
#include "elemsolver/plate_tri3.h"
#include "elemsolver/plate_tri3_thick.h"

namespace formulation_test {

namespace {

// A scalene triangle with no edge along an axis, so that mixed-up x and y terms do not cancel. Its
// corners run anticlockwise and its area is 0.705.
const double kX[3] = {0.1, 1.3, 0.4};
const double kY[3] = {-0.2, 0.3, 1.1};
constexpr double kE = 3.0e4, kMu = 0.3;

// Nodal (w, θx, θy) of a field w with slopes wx, wy: θx = wy, θy = -wx.
using Field = std::function<void(double x, double y, double& w, double& wx, double& wy)>;
// Samples the field at the three corners. For w = x²/2 the second corner (1.3, 0.3) gives w =
// 0.845 and wx = 1.3, so u[3] to u[5] become 0.845, 0 and -1.3.
void Nodal(const Field& f, double u[9]) {
    for (int i = 0; i < 3; ++i) {
        double w, wx, wy;
        f(kX[i], kY[i], w, wx, wy);
        u[3 * i] = w, u[3 * i + 1] = wy, u[3 * i + 2] = -wx;
    }
}

// Which element a table row exercises.
enum class Kind { Thin, Thick };

void Stiffness(Kind kind, double t, double K[81]) {
    if (kind == Kind::Thin) {
        CPlateTri3 f;
        f.stiff_plate_local_TGC_9(K, kX, kY, t, kE, kMu);
    } else {
        CPlateTri3thick f;
        f.stiff_plate_local_TCGC_T9(K, kX, kY, t, kE, kMu);
    }
}

// (Mx, My, Mxy) at the three vertices.
void VertexMoments(Kind kind, double t, const double u[9], double M[9]) {
    if (kind == Kind::Thin) {
        CPlateTri3 f;
        f.stress_plate_TGC_9(M, kX, kY, u, t, kE, kMu);
        return;
    }
    CPlateTri3thick f;
    double out[15];
    f.stress_plate_TCGC_T9(out, kX, kY, u, t, kE, kMu);
    // The thick kernel returns five values per corner. Only the first three are moments, so out[5]
    // to out[7] go to M[3] to M[5] and the shears are dropped.
    for (int n = 0; n < 3; ++n)
        for (int c = 0; c < 3; ++c) M[3 * n + c] = out[5 * n + c];
}

// Counts the modes that cost no energy. The threshold is relative to the largest eigenvalue,
// because the stiffness shrinks with the thickness and a fixed one would fail for thin plates. The
// solver reads one triangle of the matrix only, so an unsymmetric matrix goes unnoticed here and
// needs Symmetry() as well.
int ZeroEigenvalues(const double K[81]) {
    Eigen::Matrix<double, 9, 9, Eigen::RowMajor> m = Eigen::Map<const Eigen::Matrix<double, 9, 9, Eigen::RowMajor>>(K);
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 9, 9>> solver(m);
    const double largest = solver.eigenvalues().cwiseAbs().maxCoeff();
    int zeros = 0;
    for (int i = 0; i < 9; ++i) zeros += std::fabs(solver.eigenvalues()[i]) < 1e-9 * largest;
    return zeros;
}

// Returns the largest difference between mirrored entries as a fraction of the largest entry, so
// one tolerance serves any thickness.
double Symmetry(const double K[81]) {
    double worst = 0.0, largest = 0.0;
    for (int i = 0; i < 81; ++i) largest = std::max(largest, std::fabs(K[i]));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) worst = std::max(worst, std::fabs(K[9 * i + j] - K[9 * j + i]));
    return worst / largest;
}

}  // namespace

TEST(FemPlateTriCst, StiffnessAndLoads) {
    CPlanTri3 f;
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    double K[36];
    f.stiff_plan_tri(K, x, y, 1.0, 1.0, 0.0);
    // B = rows (-1,0,1,0,0,0), (0,-1,0,0,0,1), (-1,-1,0,1,1,0); D = diag(1,1,1/2);
    // K00 = A (1 + 1/2) = 0.5 * 1.5.
    EXPECT_NEAR(K[0], 0.75, 1e-14);
    // Moving the whole triangle along x or along y must cause no force, so the x columns and the y
    // columns of each row sum to zero separately.
    for (int r = 0; r < 6; ++r) {
        EXPECT_NEAR(K[6 * r] + K[6 * r + 2] + K[6 * r + 4], 0.0, 1e-14);
        EXPECT_NEAR(K[6 * r + 1] + K[6 * r + 3] + K[6 * r + 5], 0.0, 1e-14);
    }
    // The same triangle listed clockwise. Its signed area is -0.5 and the kernel keeps that sign,
    // so the stiffness comes out negated; callers have to order the corners anticlockwise to get a
    // positive one.
    const double xc[3] = {0, 0, 1}, yc[3] = {0, 1, 0};
    double Kc[36];
    f.stiff_plan_tri(Kc, xc, yc, 1.0, 1.0, 0.0);
    EXPECT_NEAR(Kc[0], -0.75, 1e-14);

    double F[6];
    f.eload_plan_tri_mian(F, x, y, 6.0, 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[2 * i], 1.0, 1e-14);  // 6 * 0.5 / 3
    // The last argument is the load's direction, in radians from the x axis. At π/2 on the second
    // corner the load goes wholly into that corner's y entry, F[3].
    f.eload_plan_tri_dian(F, x, y, 3.0, 1.0, 0.0, M_PI / 2);
    EXPECT_NEAR(F[3], 3.0, 1e-14);
    EXPECT_NEAR(F[1] + F[5], 0.0, 1e-14);
    f.eload_plan_tri_dian(F, x, y, 3.0, 1.0 / 3, 1.0 / 3, 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[2 * i], 1.0, 1e-14);
    const double xs[2] = {0, 1}, ys[2] = {0, 0};
    f.eload_plan_tri_xian(F, x, y, 2.0, 2.0, xs, ys, 0.0);
    EXPECT_NEAR(F[0], 1.0, 1e-12);  // q L / 2
    EXPECT_NEAR(F[2], 1.0, 1e-12);
    // The load rises from 0 to 6 over a length of 1, a total of 3 acting two thirds along, so the
    // far corner takes twice the share of the near one.
    f.eload_plan_tri_xian(F, x, y, 0.0, 6.0, xs, ys, 0.0);
    EXPECT_NEAR(F[0], 1.0, 1e-12);  // q L / 6
    EXPECT_NEAR(F[2], 2.0, 1e-12);  // q L / 3
    // Both ends coincide, so the loaded length is zero, and the result must be exact zeros rather
    // than the NaN of a division by that length.
    const double same[2] = {0.5, 0.5};
    f.eload_plan_tri_xian(F, x, y, 1.0, 1.0, same, ys, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

class FemPlateTriFormulation : public ::testing::TestWithParam<Kind> {};

TEST_P(FemPlateTriFormulation, RigidModesAndConstantCurvature) {
    const Kind kind = GetParam();
    // The second thickness is tiny against the edges, where a shear-deformable element could lock.
    // The tolerances scale with t³ like the bending stiffness, so both runs are equally strict.
    for (double t : {0.2, 0.001}) {
        double K[81], M[9], Ku[9], u[9];
        Stiffness(kind, t, K);
        // A lift and two tilts, which together span the rigid motions of a plate. None may cause
        // nodal forces or moments.
        const Field rigid[3] = {
            [](double, double, double& w, double& wx, double& wy) { w = 1, wx = 0, wy = 0; },
            [](double x, double, double& w, double& wx, double& wy) { w = x, wx = 1, wy = 0; },
            [](double, double y, double& w, double& wx, double& wy) { w = 2 * y, wx = 0, wy = 2; },
        };
        for (const Field& f : rigid) {
            Nodal(f, u);
            for (int i = 0; i < 9; ++i) Ku[i] = std::inner_product(K + 9 * i, K + 9 * i + 9, u, 0.0);
            for (double v : Ku) EXPECT_NEAR(v, 0.0, 1e-9 * kE * t * t * t);
            VertexMoments(kind, t, u, M);
            for (double v : M) EXPECT_NEAR(v, 0.0, 1e-9 * kE * t * t * t);
        }
        EXPECT_LT(Symmetry(K), 1e-12);
        // Fewer than three zero modes would mean that a rigid motion is resisted; more would mean
        // a deformation that costs no energy.
        EXPECT_EQ(ZeroEigenvalues(K), 3);

        // w = x²/2: thin M = D κ with κ = -w,xx; thick M = Db w,xx.
        const double D = kE * t * t * t / (12 * (1 - kMu * kMu));
        const double sign = kind == Kind::Thin ? -1.0 : 1.0;
        Nodal([](double x, double, double& w, double& wx, double& wy) { w = x * x / 2, wx = x, wy = 0; }, u);
        VertexMoments(kind, t, u, M);
        for (int n = 0; n < 3; ++n) {
            EXPECT_NEAR(M[3 * n], sign * D, 1e-9 * D);
            EXPECT_NEAR(M[3 * n + 1], sign * kMu * D, 1e-9 * D);
            EXPECT_NEAR(M[3 * n + 2], 0.0, 1e-9 * D);
        }
        Nodal([](double x, double y, double& w, double& wx, double& wy) { w = x * y, wx = y, wy = x; }, u);
        VertexMoments(kind, t, u, M);
        for (int n = 0; n < 3; ++n) {
            EXPECT_NEAR(M[3 * n], 0.0, 1e-9 * D);
            // The field w = xy is pure twist: the shear curvature 2 w,xy = 2 times D (1 - ν) / 2
            // gives D (1 - ν), about 15.38 for t = 0.2.
            EXPECT_NEAR(M[3 * n + 2], sign * D * (1 - kMu), 1e-9 * D);
        }
    }
}

TEST_P(FemPlateTriFormulation, LoadSums) {
    const double A = 0.5 * ((kX[1] - kX[0]) * (kY[2] - kY[0]) - (kX[2] - kX[0]) * (kY[1] - kY[0]));
    const double xs[2] = {0.4, 0.6}, ys[2] = {0.2, 0.5};
    const double q[2] = {3.0, 5.0};
    const double len = std::hypot(0.2, 0.3);
    double area[9], point[9], line[9], zero[9];
    // The ends are about 1.4e-7 apart, not equal, so this checks that the kernels treat a nearly
    // zero length as no load at all.
    const double same[2] = {0.5, 0.5 + 1e-7};
    if (GetParam() == Kind::Thin) {
        CPlateTri3 f;
        f.eload_plate_Q_TGC_9(area, kX, kY, 2.0);
        f.eload_plate_P_TGC_9(point, kX, kY, 7.0, 0.5, 0.3);
        f.eload_plate_L_TGC_9(line, kX, kY, q, xs, ys);
        f.eload_plate_L_TGC_9(zero, kX, kY, q, same, same);
    } else {
        CPlateTri3thick f;
        f.eload_plate_Q_TCGC_T9(area, kX, kY, 2.0);
        f.eload_plate_P_TCGC_T9(point, kX, kY, 7.0, 0.5, 0.3, 1.0, 1.0);
        f.eload_plate_L_TCGC_T9(line, kX, kY, q, xs, ys);
        f.eload_plate_L_TCGC_T9(zero, kX, kY, q, same, same);
    }
    // Entries 0, 3 and 6 are the deflection forces, whose sum must equal the applied load however
    // it is shared out: 2 × 0.705 = 1.41 here. The moment entries play no part in that balance.
    EXPECT_NEAR(area[0] + area[3] + area[6], 2.0 * A, 1e-12);
    EXPECT_NEAR(point[0] + point[3] + point[6], 7.0, 1e-12);
    // The intensity runs linearly from 3 to 5, so its mean is 4, over a length of about 0.361.
    EXPECT_NEAR(line[0] + line[3] + line[6], 4.0 * len, 1e-12);
    for (double v : zero) EXPECT_EQ(v, 0.0);  // no NaN from the length
}

INSTANTIATE_TEST_SUITE_P(FemPlateTriBoth, FemPlateTriFormulation, ::testing::Values(Kind::Thin, Kind::Thick));

TEST(FemPlateTriThin, InterpolationAndCondensation) {
    CPlateTri3 f;
    // The formula object carries state between calls: the corner geometry comes first, then the
    // matrices built on it, then the area coordinates L1 to L3 that form_N reads.
    f.cal_bcfa(kX, kY);
    f.form_CG_TGC_9();
    f.L1 = 1, f.L2 = 0, f.L3 = 0;
    double N[9];
    f.form_N_TGC_9(N);
    // The deflection functions have to sum to one, otherwise a uniform lift of the plate would not
    // be reproduced.
    EXPECT_NEAR(N[0] + N[3] + N[6], 1.0, 1e-12);

    // The slope form of G times slopes equals G times rotations.
    double G[81], Gold[81], u[9], slopes[9];
    f.form_G_TGC_9(G);
    f.form_G_TGC_9_OLD(Gold);
    for (int i = 0; i < 3; ++i) {
        u[3 * i] = 0.3 * i + 0.1, u[3 * i + 1] = 0.7 - i, u[3 * i + 2] = 0.2 * i * i - 0.4;
        // Turns (w, θx, θy) into (w, wx, wy) by wx = -θy and wy = θx. For i = 1, u holds 0.4,
        // -0.3, -0.2 and slopes gets 0.4, 0.2, -0.3.
        slopes[3 * i] = u[3 * i], slopes[3 * i + 1] = -u[3 * i + 2], slopes[3 * i + 2] = u[3 * i + 1];
    }
    for (int r = 0; r < 9; ++r)
        EXPECT_NEAR(std::inner_product(G + 9 * r, G + 9 * r + 9, u, 0.0),
                    std::inner_product(Gold + 9 * r, Gold + 9 * r + 9, slopes, 0.0), 1e-12);

    double K[81];
    // The second stiffness routine has to meet the same conditions of symmetry and three rigid
    // modes as the one in the shared test.
    f.stiff_plate_local_TGC_9_1(K, kX, kY, 0.2, kE, kMu);
    EXPECT_LT(Symmetry(K), 1e-12);
    EXPECT_EQ(ZeroEigenvalues(K), 3);
}

TEST(FemPlateTriThick, ShearAndThinLimit) {
    CPlateTri3thick f;
    double u[9], out[15];
    for (int i = 0; i < 9; ++i) u[i] = std::sin(1.0 + i);
    f.stress_plate_TCGC_T9(out, kX, kY, u, 0.3, kE, kMu);
    // Arbitrary displacements give nonzero shears in slots 3 and 4, which must be the same at the
    // three corners.
    for (int n = 1; n < 3; ++n) {
        EXPECT_NEAR(out[5 * n + 3], out[3], 1e-9 * std::fabs(out[3]));
        EXPECT_NEAR(out[5 * n + 4], out[4], 1e-9 * std::fabs(out[4]));
    }
    // Constant curvature leaves no shear strain at any thickness.
    Nodal([](double x, double, double& w, double& wx, double& wy) { w = x * x / 2, wx = x, wy = 0; }, u);
    f.cal_bcfa(kX, kY);
    // An interior point away from the centroid, with coordinates summing to one. It must be set
    // before the matrices are formed.
    f.L1 = 0.2, f.L2 = 0.5, f.L3 = 0.3;
    double BS[18], BB[27];
    f.form_BS_TCGC_T9(BS, 0.5, kE, kMu);
    for (int r = 0; r < 2; ++r) EXPECT_NEAR(std::inner_product(BS + 9 * r, BS + 9 * r + 9, u, 0.0), 0.0, 1e-12);
    f.form_BB_TCGC_T9(BB, 0.5, kE, kMu);
    // The first row of the bending matrix yields w,xx itself, which is +1 for w = x²/2, in line
    // with the thick triangle's positive moment sign.
    EXPECT_NEAR(std::inner_product(BB, BB + 9, u, 0.0), 1.0, 1e-12);
    // As h/l -> 0 the shear matrix vanishes.
    f.form_BS_TCGC_T9(BS, 1e-6, kE, kMu);
    for (double v : BS) EXPECT_LT(std::fabs(v), 1e-10);

    // A point load on node 2 with the rotation factors 0.
    double F[9];
    f.eload_plate_P_TCGC_T9(F, kX, kY, 4.0, kX[1], kY[1], 0.0, 0.0);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(F[i], i == 3 ? 4.0 : 0.0, 1e-12);
}

}  // namespace formulation_test
