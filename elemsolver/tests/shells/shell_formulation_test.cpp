// The flat shell formulas: the scatter of the membrane and plate parts,
// the stiffness kinds, loads (point moments among them) and result kinds.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <array>
#include <cmath>
#include <numbers>

#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/plate_tri3_thick.h"
#include "elemsolver/shell_qua4_thick.h"
#include "elemsolver/shell_tri3_thick.h"

namespace shell_formulation_test {

namespace {

// Both outlines run counter-clockwise and lie in a plane of constant z, so the x and y values
// double as local coordinates for the separate membrane and plate routines. The triangle's area is
// 0.615.
constexpr double kE = 2.1e5, kNu = 0.25, kT = 0.12;
const double kTx[3] = {0.1, 1.3, 0.4}, kTy[3] = {-0.2, 0.1, 0.9}, kTz[3] = {2, 2, 2};
const double kQx[4] = {0.0, 1.2, 1.1, -0.1}, kQy[4] = {0.0, 0.1, 0.9, 1.0}, kQz[4] = {-1, -1, -1, -1};

// Shell position of membrane entry i (u, v, θz per node) and bending entry
// i (w, θx, θy per node).
int Membrane(int i) {
    // The six entries of a node are u, v, w, θx, θy, θz, so the membrane owns offsets 0, 1 and 5.
    // Entry 5 is θz of the second node: 6 * 1 + 5 = 11.
    const int at[3] = {0, 1, 5};
    return 6 * (i / 3) + at[i % 3];
}
// The bending entries are contiguous from offset 2. Entry 5 is θy of the second node: 6 + 2 + 2 =
// 10.
int Bending(int i) { return 6 * (i / 3) + 2 + i % 3; }
bool IsMembrane(int shell) { const int k = shell % 6; return k == 0 || k == 1 || k == 5; }

// Builds the expected matrix from the two part stiffnesses for each kind: 0 is the membrane alone,
// 1 the plate alone, 2 both, and 7 stands for an unknown kind, which must give a zero matrix.
TEST(FemShellFormulation, TriangleStiffnessKindsScatterTheTwoParts) {
    double Km[81], Kb[81];
    // The order of thickness, modulus and Poisson's ratio differs between these routines: the
    // parts take t, E, ν here, the shell E, ν, t, and the quadrilateral membrane ν, E, t. All are
    // doubles, so a swap would compile silently.
    CPlanTri3Rot().stiff_plan_trirot(Km, kTx, kTy, kT, kE, kNu);
    CPlateTri3thick().stiff_plate_local_TCGC_T9(Kb, kTx, kTy, kT, kE, kNu);
    for (int kind : {0, 1, 2, 7}) {
        double K[324];
        CShellTri3Thick().Get_Stiff_Shell(K, kTx, kTy, kTz, kE, kNu, kT, kind);
        double expected[324] = {};
        if (kind == 0 || kind == 2)
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 9; ++j) expected[18 * Membrane(i) + Membrane(j)] = Km[9 * i + j];
        if (kind == 1 || kind == 2)
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 9; ++j) expected[18 * Bending(i) + Bending(j)] = Kb[9 * i + j];
        // The comparison is exact, so the shell has to place the parts' numbers unchanged. K
        // starts uninitialised, which means the zero coupling entries must be written by the call
        // as well.
        for (int i = 0; i < 324; ++i) ASSERT_EQ(K[i], expected[i]) << kind << " " << i;
    }
    // A single shell triangle: six rigid modes and the membrane triangle's
    // equal-drilling mode.
    double K[324];
    CShellTri3Thick().Get_Stiff_Shell(K, kTx, kTy, kTz, kE, kNu, kT, 2);
    Eigen::Map<Eigen::Matrix<double, 18, 18, Eigen::RowMajor>> M(K);
    // The solver reads one triangle of the matrix only; averaging with the transpose lets both
    // halves count.
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 18, 18>> solver((M + M.transpose()) / 2);
    const double largest = solver.eigenvalues().cwiseAbs().maxCoeff();
    int zeros = 0;
    // Zero is judged against the largest eigenvalue, because rounding leaves the rigid modes at
    // small nonzero values that grow with the stiffness.
    for (int i = 0; i < 18; ++i) zeros += std::fabs(solver.eigenvalues()[i]) < 1e-9 * largest;
    EXPECT_EQ(zeros, 7);
}

TEST(FemShellFormulation, QuadrilateralStiffnessScattersTheTwoParts) {
    double Km[144], Kb[144], K[576];
    CPlanQua4RotArea().stiff_plan_quarot_area(Km, kQx, kQy, kNu, kE, kT);
    CPlateQua4thick().stiff_plate_local_TACQ(Kb, kQx, kQy, kT, kE, kNu);
    CShellQua4Thick().Get_Stiff_Shell(K, kQx, kQy, kQz, kE, kNu, kT);
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) {
            // Pairs that mix a membrane and a bending entry keep this zero: a flat element does
            // not couple the two parts.
            double expected = 0.0;
            if (IsMembrane(i) && IsMembrane(j)) {
                // The inverse of the scatter: shell entry 11 has node 1 and offset 5, which
                // becomes 2, so a = 3 * 1 + 2 = 5.
                const int a = 3 * (i / 6) + (i % 6 == 5 ? 2 : i % 6), b = 3 * (j / 6) + (j % 6 == 5 ? 2 : j % 6);
                expected = Km[12 * a + b];
            }
            // Offsets 2 to 4 drop to 0 to 2 within the node, so shell entry 10 is plate entry 3 *
            // 1 + 4 - 2 = 5.
            if (!IsMembrane(i) && !IsMembrane(j)) expected = Kb[12 * (3 * (i / 6) + i % 6 - 2) + 3 * (j / 6) + j % 6 - 2];
            ASSERT_EQ(K[24 * i + j], expected) << i << " " << j;
        }
}

// Σ of the bending part's z forces, its moments about local x and y (from
// the forces' positions and the rotation entries), and the membrane
// part's forces and moment about z, of a load vector of n nodes.
struct Resultant {
    double fx = 0, fy = 0, fz = 0, mx = 0, my = 0, mz = 0;
};
// Sums r × F over the nodes and adds the nodal moments. A force fz = 2 at (3, 1) alone gives mx =
// 2 and my = -6, hence the minus sign in my.
Resultant ResultantOf(const double* F, int n, const double* x, const double* y) {
    Resultant r;
    for (int i = 0; i < n; ++i) {
        const double* f = F + 6 * i;
        r.fx += f[0], r.fy += f[1], r.fz += f[2];
        r.mx += y[i] * f[2] + f[3];
        r.my += -x[i] * f[2] + f[4];
        r.mz += x[i] * f[1] - y[i] * f[0] + f[5];
    }
    return r;
}

// A moment inside an element may spread over forces and rotation entries of several nodes, so
// there only the totals are fixed; at a node the single entries are known too.
TEST(FemShellFormulation, PointMomentsAreWorkEquivalent) {
    // At a node: exactly that node's rotation entries; inside: no net force
    // and the applied net moment, on both shells.
    const double P[6] = {0, 0, 0, 3, -2, 1.5};
    // Sized for the quadrilateral's 24 entries; the triangle uses the first 18.
    double F[24];
    CShellTri3Thick tri;
    tri.eload_dian(F, kTx, kTy, kTz, P, kTx[1], kTy[1], 2);
    for (int i = 0; i < 18; ++i) {
        // The load sits on the second node, whose rotation entries θx and θy are 6 + 3 = 9 and 10.
        const double expected = i == 9 ? 3.0 : i == 10 ? -2.0 : 0.0;
        if (i % 6 == 5 || i % 6 < 2) continue;  // the membrane part: Mz as the membrane triangle gives it
        EXPECT_NEAR(F[i], expected, 1e-9) << i;
    }
    for (const auto& point : {std::array{0.6, 0.3}, std::array{0.45, 0.1}}) {
        tri.eload_dian(F, kTx, kTy, kTz, P, point[0], point[1], 2);
        const Resultant r = ResultantOf(F, 3, kTx, kTy);
        EXPECT_NEAR(r.fx, 0, 1e-9);
        EXPECT_NEAR(r.fy, 0, 1e-9);
        EXPECT_NEAR(r.fz, 0, 1e-9);
        EXPECT_NEAR(r.mx, 3, 1e-9);
        EXPECT_NEAR(r.my, -2, 1e-9);
        EXPECT_NEAR(r.mz, 1.5, 1e-9);
    }
    CShellQua4Thick quad;
    // The third node starts at entry 12, so its moments land in 15, 16 and 17. Here θz is checked
    // as well, so the whole vector is compared.
    quad.eload_dian(F, kQx, kQy, kQz, P, kQx[2], kQy[2], -1);
    for (int i = 0; i < 24; ++i) {
        const double expected = i == 15 ? 3.0 : i == 16 ? -2.0 : i == 17 ? 1.5 : 0.0;
        EXPECT_NEAR(F[i], expected, 1e-9) << i;
    }
    for (const auto& point : {std::array{0.6, 0.5}, std::array{0.2, 0.8}}) {
        quad.eload_dian(F, kQx, kQy, kQz, P, point[0], point[1], -1);
        const Resultant r = ResultantOf(F, 4, kQx, kQy);
        EXPECT_NEAR(r.fz, 0, 1e-9);
        EXPECT_NEAR(r.mx, 3, 1e-9);
        EXPECT_NEAR(r.my, -2, 1e-9);
        EXPECT_NEAR(r.mz, 1.5, 1e-9);
    }
}

TEST(FemShellFormulation, LoadsPlaceTheTwoParts) {
    // The point force: in-plane by the membrane triangle, Pz by the plate.
    const double P[6] = {3, 4, -7, 0, 0, 0};
    double F[18], fm[9], fb[9];
    CShellTri3Thick().eload_dian(F, kTx, kTy, kTz, P, 0.5, 0.3, 0);
    // The membrane routine wants magnitude and angle: (3, 4) becomes 5 at atan2(4, 3).
    CPlanTri3Rot().eload_plan_trirot_dian(fm, kTx, kTy, 5, 0.5, 0.3, std::atan2(4.0, 3.0), 0);
    CPlateTri3thick().eload_plate_P_TCGC_T9(fb, kTx, kTy, -7, 0.5, 0.3, 0, 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(F[Membrane(i)], fm[i], 1e-12);
        EXPECT_NEAR(F[Bending(i)], fb[i], 1e-12);
    }
    // The line load takes its in-plane direction from the start for the
    // whole segment, with both magnitudes; the moments do not enter.
    const double qA[6] = {0, 2, -1, 9, 9, 9}, qB[6] = {6, 0, -3, 9, 9, 9}, xs[2] = {0.1, 1.3}, ys[2] = {-0.2, 0.1};
    CShellTri3Thick().eload_line(F, kTx, kTy, kTz, 0, qA, qB, xs, ys);
    const double qz[2] = {-1, -3};
    CPlanTri3Rot().eload_plan_trirot_xian(fm, kTx, kTy, 2, 6, xs, ys, std::numbers::pi / 2);
    CPlateTri3thick().eload_plate_L_TCGC_T9(fb, kTx, kTy, qz, xs, ys);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(F[Membrane(i)], fm[i], 1e-12);
        EXPECT_NEAR(F[Bending(i)], fb[i], 1e-12);
    }
    // Area loads on the quadrilateral.
    double G[24], gm[12], gb[12];
    // The last two arguments reach the membrane routine in swapped order, 1.5 before 0.3, while -2
    // goes to the plate.
    CShellQua4Thick().eload_mian(G, kQx, kQy, kQz, 0, -2, 0.3, 1.5);
    CPlanQua4RotArea().eload_plan_quarot_area_mian(gm, kQx, kQy, 1.5, 0.3);
    CPlateQua4thick().eload_plate_Q_TACQ(gb, kQx, kQy, -2);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(G[6 * (i / 3) + (i % 3 == 2 ? 5 : i % 3)], gm[i], 1e-12);
        EXPECT_NEAR(G[6 * (i / 3) + 2 + i % 3], gb[i], 1e-12);
    }
}

TEST(FemShellFormulation, ResultKindsAndZ) {
    double u[24];
    // Arbitrary values, nonzero in each entry, so that neither part's results vanish by chance.
    // The triangle reads the first 18.
    for (int i = 0; i < 24; ++i) u[i] = 1e-3 * std::sin(0.7 + 1.3 * i);
    const double z9[4] = {5, 5, 5, 5};
    double both[32], membrane[32], bending[32], other[32], moved[32];
    CShellQua4Thick quad;
    // The kinds are numbered differently from the stiffness: 0 is both parts, 1 the membrane, 2
    // the plate, and other numbers give zeros.
    quad.stress_shell(both, kQx, kQy, kQz, u, kT, kE, kNu, 0);
    quad.stress_shell(membrane, kQx, kQy, kQz, u, kT, kE, kNu, 1);
    quad.stress_shell(bending, kQx, kQy, kQz, u, kT, kE, kNu, 2);
    quad.stress_shell(other, kQx, kQy, kQz, u, kT, kE, kNu, 3);
    quad.stress_shell(moved, kQx, kQy, z9, u, kT, kE, kNu, 0);
    for (int n = 0; n < 4; ++n)
        for (int k = 0; k < 8; ++k) {
            const int i = 8 * n + k;
            // Each node has eight results, the plate's five first and then the membrane's three. A
            // kind that leaves a part out must write zeros there, since the arrays start
            // uninitialised.
            EXPECT_EQ(membrane[i], k < 5 ? 0.0 : both[i]);
            EXPECT_EQ(bending[i], k < 5 ? both[i] : 0.0);
            EXPECT_EQ(other[i], 0.0);
            EXPECT_EQ(moved[i], both[i]);
        }
    double tboth[24], tmembrane[24], tbending[24], tother[24];
    CShellTri3Thick tri;
    tri.stress_shell(tboth, kTx, kTy, kTz, u, kT, kE, kNu, 0);
    tri.stress_shell(tmembrane, kTx, kTy, kTz, u, kT, kE, kNu, 1);
    // Passing the other z values here also shows that the triangle's bending results do not depend
    // on the height of the plane.
    tri.stress_shell(tbending, kTx, kTy, z9, u, kT, kE, kNu, 2);
    tri.stress_shell(tother, kTx, kTy, kTz, u, kT, kE, kNu, -1);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(tmembrane[i], i % 8 < 5 ? 0.0 : tboth[i]);
        EXPECT_EQ(tbending[i], i % 8 < 5 ? tboth[i] : 0.0);
        EXPECT_EQ(tother[i], 0.0);
    }
    // The plate part as the plate triangle gives it.
    double ub[9], rb[15];
    for (int i = 0; i < 9; ++i) ub[i] = u[Bending(i)];
    CPlateTri3thick().stress_plate_TCGC_T9(rb, kTx, kTy, ub, kT, kE, kNu);
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(tboth[8 * n + k], rb[5 * n + k]);
    // The edge-midpoint and Gauss variants carry both parts.
    double hammer[24], gauss[32];
    tri.stress_Shell_hammer(hammer, kTx, kTy, kTz, u, kT, kE, kNu);
    quad.stress_shell_gauss(gauss, kQx, kQy, kQz, u, kT, kE, kNu);
    double um[12], qb[12], rm[4][3], rg[20];
    // Splits the 24 displacements into the two parts' own numbering, the membrane's 12 and the
    // plate's 12, in one pass.
    for (int i = 0; i < 12; ++i) um[i] = u[6 * (i / 3) + (i % 3 == 2 ? 5 : i % 3)], qb[i] = u[6 * (i / 3) + 2 + i % 3];
    CPlanQua4RotArea().stress_PlanQua4Rotarea_gauss(rm, kQx, kQy, um, kT, kE, kNu);
    CPlateQua4thick().stress_plate_TACQ_gauss(rg, kQx, kQy, qb, kT, kE, kNu);
    // The same layout of five and three holds per Gauss point; the membrane routine returns a 4 x
    // 3 array while the plate's is flat.
    for (int n = 0; n < 4; ++n) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(gauss[8 * n + k], rg[5 * n + k]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(gauss[8 * n + 5 + k], rm[n][k]);
    }
    double tm[9], rbh[15], rmh[9];
    for (int i = 0; i < 9; ++i) tm[i] = u[Membrane(i)];
    CPlateTri3thick().stress_plate_TCGC_T9_hammer(rbh, kTx, kTy, ub, kT, kE, kNu);
    CPlanTri3Rot().stress_plan_tri3_rot_hammer(rmh, kTx, kTy, tm, kT, kE, kNu);
    for (int n = 0; n < 3; ++n) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(hammer[8 * n + k], rbh[5 * n + k]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(hammer[8 * n + 5 + k], rmh[3 * n + k]);
    }
}

}  // namespace

}  // namespace shell_formulation_test
