// The TACQ plate quadrilateral's formulation: exact values on the unit
// square, rigid and constant-curvature states on random convex
// quadrilaterals, signs, loads and the thin limit.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <functional>
#include <random>

#include "elemsolver/plate_qua4_thick.h"
#include "platetri/plate_builders.h"

namespace tacq_formulation_test {

namespace {

constexpr double kUnitX[4] = {0, 1, 1, 0}, kUnitY[4] = {0, 0, 1, 1};

using Field = femtest::PlateField;

// Nodal (w, θx, θy) of the four nodes.
void Nodal(const Field& f, const double x[4], const double y[4], double u[12]) {
    femtest::NodalPlateVector(f, x, y, 4, u);
}

// References keep the array types, so the range loops below still know the number of fields. The
// curvature fields come in the order x²/2, y²/2, xy, which the rows of kCurvatureBB follow.
const auto& kRigid = femtest::kRigidPlateFields;
const auto& kCurvature = femtest::kCurvaturePlateFields;
// BB q of the curvature states: (w,xx, w,yy, 2 w,xy).
constexpr double kCurvatureBB[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 2}};

// Seeded convex quadrilaterals: the corners of a 2 x 1.5 rectangle moved
// by up to 0.3 each way, counterclockwise.
struct Quad {
    double x[4], y[4];
};
std::vector<Quad> RandomQuads(int count) {
    // The seed is fixed, so a shorter list is the beginning of a longer one: RandomQuads(1)[0] is
    // also the first quadrilateral of RandomQuads(6).
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> d(-0.3, 0.3);
    std::vector<Quad> quads;
    const double cx[4] = {0, 2, 2, 0}, cy[4] = {0, 0, 1.5, 1.5};
    for (int k = 0; k < count; ++k) {
        Quad q;
        // The terms in k shift each quadrilateral further from the origin, by (3.5, -2.0) for the
        // sixth. A formula that wrongly depended on absolute position would fail there.
        for (int i = 0; i < 4; ++i) q.x[i] = cx[i] + d(rng) + 0.7 * k, q.y[i] = cy[i] + d(rng) - 0.4 * k;
        quads.push_back(q);
    }
    return quads;
}

// Also serves the 12 x 12 matrices, with rows = 12. out must hold that many values and must not
// overlap u.
void Apply(const double* B, int rows, const double u[12], double* out) {
    for (int r = 0; r < rows; ++r) {
        out[r] = 0;
        for (int c = 0; c < 12; ++c) out[r] += B[12 * r + c] * u[c];
    }
}

// Sample points (ξ, η) inside the element.
constexpr double kPoints[4][2] = {{0, 0}, {-0.7, 0.2}, {0.5, -0.9}, {0.9, 0.8}};

}  // namespace

TEST(FemPlateQuadTacq, UnitSquareGeometryAndEdgeParameters) {
    CPlateQua4thick f;
    double N[12];
    f.cal_abc(kUnitX, kUnitY);
    EXPECT_DOUBLE_EQ(f.A, 1.0);
    for (int e = 0; e < 4; ++e) EXPECT_DOUBLE_EQ(f.g[e], 0.5);
    EXPECT_DOUBLE_EQ(f.G, 1.0 / 16);
    f.SetL(0, 0);
    // Called for its side effect: it fills delta from the thickness and ν. The shape functions
    // themselves are not looked at here.
    f.form_N_TACQ(N, kUnitX, kUnitY, 0.2, 0.2);
    // δ = (0.04) / (0.8 · 5/6 + 0.08) = 3/56.
    for (int e = 0; e < 4; ++e) EXPECT_NEAR(f.delta[e], 3.0 / 56, 1e-15);
}

TEST(FemPlateQuadTacq, UnitSquareParameterMatrix) {
    CPlateQua4thick f;
    f.cal_abc(kUnitX, kUnitY);
    f.SetL(0, 0);
    double N[12], M[96];
    f.form_N_TACQ(N, kUnitX, kUnitY, 0.2, 0.2);  // sets δ = 3/56
    f.form_M_TACQ(M);
    double expected[96] = {};
    // Takes row and column counted from 1 and turns them into an index from 0: at(1, 2) is
    // expected[1], at(2, 1) is expected[12].
    auto at = [&expected](int row, int col, double v) { expected[12 * (row - 1) + col - 1] = v; };
    at(1, 2, 4), at(1, 5, -4), at(2, 8, -4), at(2, 11, 4), at(3, 3, 4), at(3, 12, -4), at(4, 6, 4), at(4, 9, -4);
    // At δ = 3/56, a = 4 (1 - 2δ) = 25/7 and h is half of it. In row 5 the deflections of w = x
    // give 2a, which -4h cancels when the second column of each node is 1. In row 7 the third
    // column does this for w = y.
    const double a = 25.0 / 7, h = 25.0 / 14, t = 2.0 / 3;
    const double row5[12] = {-a, -h, -t, a, -h, t, a, -h, -t, -a, -h, t};
    const double row7[12] = {-a, -t, -h, -a, t, -h, a, -t, -h, a, t, -h};
    // Rows 6 and 8 are never set and so are expected to be zero.
    for (int c = 0; c < 12; ++c) at(5, c + 1, row5[c]), at(7, c + 1, row7[c]);
    for (int n = 0; n < 96; ++n) EXPECT_NEAR(M[n], expected[n], 1e-12) << "row " << n / 12 + 1 << " col " << n % 12 + 1;
}

TEST(FemPlateQuadTacq, UnitSquareShapeFunctions) {
    CPlateQua4thick f;
    f.cal_abc(kUnitX, kUnitY);
    double N[12];
    f.SetL(0, 0);
    f.form_N_TACQ(N, kUnitX, kUnitY, 0.2, 0.2);
    const double s = 1.0 / 16;
    // w = x²/2 shows the signs. Nodes 2 and 3 have w = 1/2 and θy = -1, so the deflections give 2
    // · 0.25 · 0.5 = 0.25 and the rotations -2/16. The sum 0.125 is the exact value of x²/2 at x =
    // 0.5.
    const double centre[12] = {0.25, s, -s, 0.25, s, s, 0.25, -s, s, 0.25, -s, -s};
    for (int n = 0; n < 12; ++n) EXPECT_NEAR(N[n], centre[n], 1e-14) << n;
    // Node 1 itself, where interpolation must return that node's deflection and ignore all the
    // rotations.
    f.SetL(-1, -1);
    f.form_N_TACQ(N, kUnitX, kUnitY, 0.2, 0.2);
    for (int n = 0; n < 12; ++n) EXPECT_NEAR(N[n], n == 0 ? 1.0 : 0.0, 1e-14) << n;
}

TEST(FemPlateQuadTacq, UnitSquareShearOfRigidLikeStates) {
    // BS q = -2δ = -3/28 for w = x with rotations 0, and for θy = 1, w = 0.
    CPlateQua4thick f;
    f.cal_abc(kUnitX, kUnitY);
    double wx[12] = {}, thy[12] = {};
    for (int i = 0; i < 4; ++i) wx[3 * i] = kUnitX[i], thy[3 * i + 2] = 1;
    // The shear of these two states is the same at each sample point, not just at the centre.
    for (const auto& p : kPoints) {
        f.SetL(p[0], p[1]);
        double BS[24], g[2];
        f.form_BS_TACQ(BS, 0.2, 1.0, 0.2);
        for (const double* u : {wx, thy}) {
            Apply(BS, 2, u, g);
            EXPECT_NEAR(g[0], -3.0 / 28, 1e-13);
            EXPECT_NEAR(g[1], 0.0, 1e-13);
        }
    }
}

TEST(FemPlateQuadTacq, RigidAndConstantCurvatureStatesOnConvexQuads) {
    constexpr double E = 3e4, nu = 0.2, t = 0.25;
    // Moments and nodal forces scale with D, so the tolerances below are multiples of it. The
    // strain checks use plain numbers.
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    for (const Quad& q : RandomQuads(6)) {
        CPlateQua4thick f;
        double K[144];
        f.stiff_plate_local_TACQ(K, q.x, q.y, t, E, nu);
        for (const Field& field : kRigid) {
            double u[12], Ku[12], S[20];
            Nodal(field, q.x, q.y, u);
            Apply(K, 12, u, Ku);
            for (double v : Ku) EXPECT_NEAR(v, 0.0, 1e-9 * D);
            f.stress_plate_TACQ(S, q.x, q.y, u, t, E, nu);
            for (double v : S) EXPECT_NEAR(v, 0.0, 1e-10 * D);
            for (const auto& p : kPoints) {
                // form_BB_TACQ and form_BS_TACQ read the geometry and the point from the object.
                // cal_abc and SetL therefore come first, and SetL again for each new point.
                f.cal_abc(q.x, q.y);
                f.SetL(p[0], p[1]);
                double BB[36], BS[24], k[3], g[2];
                f.form_BB_TACQ(BB, t, E, nu);
                f.form_BS_TACQ(BS, t, E, nu);
                Apply(BB, 3, u, k), Apply(BS, 2, u, g);
                for (double v : k) EXPECT_NEAR(v, 0.0, 1e-11);
                for (double v : g) EXPECT_NEAR(v, 0.0, 1e-11);
            }
        }
        for (int s = 0; s < 3; ++s) {
            double u[12], S[20], SG[20];
            Nodal(kCurvature[s], q.x, q.y, u);
            for (const auto& p : kPoints) {
                f.cal_abc(q.x, q.y);
                f.SetL(p[0], p[1]);
                double BB[36], BS[24], k[3], g[2];
                f.form_BB_TACQ(BB, t, E, nu);
                f.form_BS_TACQ(BS, t, E, nu);
                Apply(BB, 3, u, k), Apply(BS, 2, u, g);
                for (int r = 0; r < 3; ++r) EXPECT_NEAR(k[r], kCurvatureBB[s][r], 1e-10) << s;
                for (double v : g) EXPECT_NEAR(v, 0.0, 1e-10);
            }
            // Moments Db κ at every node, no shear; the Gauss-point
            // extrapolation keeps them (weights sum to 1).
            const double Db[3][3] = {{D, nu * D, 0}, {nu * D, D, 0}, {0, 0, D * (1 - nu) / 2}};
            f.stress_plate_TACQ(S, q.x, q.y, u, t, E, nu);
            f.stress_plate_TACQ_gauss(SG, q.x, q.y, u, t, E, nu);
            for (int n = 0; n < 4; ++n)
                for (int r = 0; r < 5; ++r) {
                    // Stays zero for the last two values of a node, the shears. For w = x²/2 the
                    // moments are D and νD; for w = xy the twisting moment is 2 · D (1 - ν) / 2 =
                    // D (1 - ν).
                    double m = 0;
                    if (r < 3)
                        for (int c = 0; c < 3; ++c) m += Db[r][c] * kCurvatureBB[s][c];
                    EXPECT_NEAR(S[5 * n + r], m, 1e-9 * D) << s << " node " << n << " value " << r;
                    // The values extrapolated from the Gauss points are held to a tolerance 10,000
                    // times wider than the direct nodal ones.
                    EXPECT_NEAR(SG[5 * n + r], m, 1e-5 * D) << s << " node " << n << " value " << r;
                }
        }
    }
}

TEST(FemPlateQuadTacq, StiffnessSymmetricWithThreeRigidModes) {
    for (const Quad& q : RandomQuads(4)) {
        double K[144];
        CPlateQua4thick().stiff_plate_local_TACQ(K, q.x, q.y, 0.2, 1.0, 0.3);
        Eigen::Map<const Eigen::Matrix<double, 12, 12, Eigen::RowMajor>> k(K);
        // Checked before the eigenvalues, because the self-adjoint solver reads one triangle of
        // the matrix and would not notice a difference in the other.
        EXPECT_LT((k - k.transpose()).norm(), 1e-12 * k.norm());
        const Eigen::VectorXd ev = Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(k).eigenvalues();
        const double largest = ev.maxCoeff();
        // The solver returns the eigenvalues in increasing order, so the first three are the rigid
        // motions: one translation and two tilts.
        for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(ev[i]), 1e-10 * largest);
        // The fourth must be clearly above zero. Otherwise the element would have a further
        // deformation that costs no energy, and a mesh could become singular.
        EXPECT_GT(ev[3], 1e-6 * largest);
    }
    // With t = 0 (a new element's default) the stiffness is zero.
    double K[144];
    CPlateQua4thick().stiff_plate_local_TACQ(K, kUnitX, kUnitY, 0.0, 3e4, 0.2);
    for (double v : K) EXPECT_EQ(v, 0.0);
}

TEST(FemPlateQuadTacq, MomentSignsFollowTheCurvature) {
    // w = x²/2 gives Mx = +D, My = νD; w = xy gives Mxy = +D (1 - ν).
    constexpr double E = 1e4, nu = 0.3, t = 0.1;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    double u[12], S[20];
    Nodal(kCurvature[0], kUnitX, kUnitY, u);
    // A temporary object is enough here: stress_plate_TACQ receives the coordinates itself and
    // needs no earlier cal_abc.
    CPlateQua4thick().stress_plate_TACQ(S, kUnitX, kUnitY, u, t, E, nu);
    EXPECT_NEAR(S[0], D, 1e-12 * D);
    EXPECT_NEAR(S[1], nu * D, 1e-12 * D);
    Nodal(kCurvature[2], kUnitX, kUnitY, u);
    CPlateQua4thick().stress_plate_TACQ(S, kUnitX, kUnitY, u, t, E, nu);
    EXPECT_NEAR(S[2], D * (1 - nu), 1e-12 * D);
}

TEST(FemPlateQuadTacq, AreaLoadTotalsIndependentOfThickness) {
    for (const Quad& q : RandomQuads(4)) {
        CPlateQua4thick f;
        double F[12];
        f.eload_plate_Q_TACQ(F, q.x, q.y, -3.0);
        // Read after the load call, which takes the coordinates and leaves the area in f; no
        // cal_abc has run on this object before.
        const double area = f.A;
        // Indices 0, 3, 6 and 9 are the deflection entries. Their sum must be the whole load,
        // however it is shared among distorted corners.
        EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], -3.0 * area, 1e-12);
    }
}

TEST(FemPlateQuadTacq, PointAndLineLoads) {
    const Quad q = RandomQuads(1)[0];
    // A point load at a node lands on that node's w only.
    for (int n = 0; n < 4; ++n) {
        double F[12];
        CPlateQua4thick().eload_plate_P_TACQ(F, q.x, q.y, 7.0, q.x[n], q.y[n]);
        for (int k = 0; k < 12; ++k) EXPECT_NEAR(F[k], k == 3 * n ? 7.0 : 0.0, 1e-12) << n << " " << k;
    }
    // Edge (0,0)-(1,0) of the unit square at q = 2: (1, 0, -1/6, 1, 0, 1/6, 0...).
    const double load[2] = {2, 2}, lx[2] = {0, 1}, ly[2] = {0, 0};
    double F[12];
    CPlateQua4thick().eload_plate_L_TACQ(F, kUnitX, kUnitY, load, lx, ly);
    // The load totals 2, so each end takes 1. The moments are qL²/12 = 2/12 = 1/6 with opposite
    // signs, as for a beam fixed at both ends, and the two nodes off the edge get nothing.
    const double expected[12] = {1, 0, -1.0 / 6, 1, 0, 1.0 / 6, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(F[k], expected[k], 1e-13) << k;
    // Shorter than 1e-6: nothing.
    const double px[2] = {0.5, 0.5 + 5e-7}, py[2] = {0.5, 0.5};
    // F still holds the edge load from above, so the zeros below show that the call clears the
    // vector even when it has nothing to add.
    CPlateQua4thick().eload_plate_L_TACQ(F, kUnitX, kUnitY, load, px, py);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

TEST(FemPlateQuadTacq, ShearOfAFixedStateFallsAsThicknessSquared) {
    const Quad q = RandomQuads(1)[0];
    double u[12];
    // An arbitrary state that is neither rigid nor of constant curvature, so its shear is not zero
    // and can be followed as the plate gets thinner.
    for (int k = 0; k < 12; ++k) u[k] = std::sin(1.0 + 2.0 * k);
    double previous = 0;
    for (double t : {1e-2, 1e-3, 1e-4}) {
        CPlateQua4thick f;
        f.cal_abc(q.x, q.y);
        f.SetL(0.3, -0.2);
        double BS[24], g[2];
        f.form_BS_TACQ(BS, t, 1.0, 0.3);
        Apply(BS, 2, u, g);
        const double size = std::hypot(g[0], g[1]);
        // The first thickness has nothing to be compared with. After that, each step divides t by
        // 10 and must divide the shear by about 100.
        if (previous > 0) {
            EXPECT_NEAR(size / previous, 1e-2, 1e-4);
        }
        previous = size;
    }
}

TEST(FemPlateQuadTacq, JacobianAndHybridField) {
    // A 2 x 1 rectangle: ξ,x = 1, η,y = 2, det J = 1/2.
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    CPlateQua4thick f;
    double J[4], det;
    f.Form_Jacobi(0.3, -0.4, x, y, J, det);
    // A quarter of the area, 2 / 4, because the reference square measures 2 x 2.
    EXPECT_DOUBLE_EQ(det, 0.5);
    const double inverse[4] = {1, 0, 0, 2};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(J[k], inverse[k]);
    double PM[36], PT[24];
    f.form_PM_Q(PM, 0.3, -0.4);
    // The second row of PM, for My. Its coefficients start at the fifth column, and the fourth of
    // them multiplies ξη.
    EXPECT_DOUBLE_EQ(PM[12 + 4 + 3], 0.3 * -0.4);
    f.form_PT_Q(PT, 0.3, -0.4, x, y);
    // Qx = ∂Mx/∂x + ∂Mxy/∂y: β2 ξ,x = 1, β4 (ξ,x η) = -0.4, β11 η,y = 2.
    EXPECT_DOUBLE_EQ(PT[1], 1.0);
    EXPECT_DOUBLE_EQ(PT[3], -0.4);
    EXPECT_DOUBLE_EQ(PT[10], 2.0);
    // The hybrid field reproduces constant moments: α q of w = x²/2 gives
    // β1 = 1 · D, the other moment coefficients of Mx zero.
    constexpr double E = 1e4, nu = 0.25, t = 0.1;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    double alpha[144], u[12], beta[12];
    Nodal(kCurvature[0], x, y, u);
    // Maps the 12 nodal values to 12 moment coefficients β. The order is four each for Mx, My and
    // Mxy, with the constant term first, so beta[0] and beta[4] are the constant parts of Mx and
    // My.
    f.form_alphaM_Q(alpha, x, y, t, E, nu);
    Apply(alpha, 12, u, beta);
    EXPECT_NEAR(beta[0], D, 1e-9 * D);
    EXPECT_NEAR(beta[4], nu * D, 1e-9 * D);
    // Besides the varying terms of Mx and My this includes index 8, the constant part of Mxy,
    // which w = x²/2 does not excite.
    for (int k : {1, 2, 3, 5, 6, 7, 8}) EXPECT_NEAR(beta[k], 0.0, 1e-9 * D) << k;
}

}  // namespace tacq_formulation_test
