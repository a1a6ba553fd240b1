// The thin plate quadrilateral's formulation: rigid modes, constant
// curvature on parallelograms, symmetry and the area load.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <functional>
#include <numeric>

#include "elemsolver/plate_qua4.h"
#include "platetri/plate_builders.h"

namespace thin_quad_test {

namespace {

constexpr double kE = 2.0e4, kMu = 0.25, kT = 0.2;

using Field = femtest::PlateField;

// Nodal (w, θx, θy) of the four nodes.
void Nodal(const Field& f, const double x[4], const double y[4], double u[12]) {
    femtest::NodalPlateVector(f, x, y, 4, u);
}

// A parallelogram and a general convex quadrilateral, counterclockwise.
const double kParX[4] = {0.0, 2.0, 2.6, 0.6}, kParY[4] = {0.0, 0.3, 1.8, 1.5};
const double kQuadX[4] = {0.1, 2.1, 2.4, -0.2}, kQuadY[4] = {-0.1, 0.2, 1.9, 1.4};

}  // namespace

TEST(FemPlateQuadThin, RigidModesSymmetryAndRank) {
    for (const auto* shape : {&kParX, &kQuadX}) {
        const double* x = *shape;
        const double* y = shape == &kParX ? kParY : kQuadY;
        CPlateQua4 f;
        double K[144], u[12];
        f.Get_Stiff(K, x, y, kE, kMu, kT);
        double largest = 0.0;
        for (double v : K) largest = std::max(largest, std::fabs(v));
        for (const Field& r : femtest::kRigidPlateFields) {
            Nodal(r, x, y, u);
            for (int i = 0; i < 12; ++i)
                EXPECT_NEAR(std::inner_product(K + 12 * i, K + 12 * i + 12, u, 0.0), 0.0, 1e-10 * largest);
        }
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[12 * i + j], K[12 * j + i], 1e-12 * largest);
        Eigen::Matrix<double, 12, 12> m = Eigen::Map<Eigen::Matrix<double, 12, 12, Eigen::RowMajor>>(K);
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 12, 12>> solver(m);
        int zeros = 0;
        for (int i = 0; i < 12; ++i) zeros += std::fabs(solver.eigenvalues()[i]) < 1e-9 * largest;
        EXPECT_EQ(zeros, 3);

        // The area load's deflection entries sum to q A (shoelace area).
        double p[12];
        f.eload_mian(p, x, y, 3.0);
        double A = 0.0;
        for (int i = 0; i < 4; ++i) A += 0.5 * (x[i] * y[(i + 1) % 4] - x[(i + 1) % 4] * y[i]);
        EXPECT_NEAR(p[0] + p[3] + p[6] + p[9], 3.0 * A, 1e-12);
    }
}

TEST(FemPlateQuadThin, ConstantCurvatureOnAParallelogram) {
    // Get_DB sums D B over the four points: 4 D κ for a constant κ.
    CPlateQua4 f;
    double DB[36], u[12];
    f.Get_DB(DB, kParX, kParY, kE, kMu, kT);
    const double D = kE * kT * kT * kT / (12 * (1 - kMu * kMu)), D33 = kE * kT * kT * kT / (24 * (1 + kMu));
    struct Case {
        Field field;
        double kappa[3];
    } cases[] = {
        {[](double x, double, double& w, double& wx, double& wy) { w = x * x / 2, wx = x, wy = 0; }, {-1, 0, 0}},
        {[](double, double y, double& w, double& wx, double& wy) { w = y * y / 2, wx = 0, wy = y; }, {0, -1, 0}},
        {[](double x, double y, double& w, double& wx, double& wy) { w = x * y, wx = y, wy = x; }, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        Nodal(c.field, kParX, kParY, u);
        const double M[3] = {D * (c.kappa[0] + kMu * c.kappa[1]), D * (kMu * c.kappa[0] + c.kappa[1]),
                             D33 * c.kappa[2]};
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(std::inner_product(DB + 12 * r, DB + 12 * r + 12, u, 0.0), 4 * M[r], 1e-9 * D) << r;
    }
    // w = x y gives Mxy = +D (1 - μ): D33 * 2 = E t³ / (12 (1 + μ)) = D (1 - μ).
    EXPECT_NEAR(2 * D33, D * (1 - kMu), 1e-12 * D);
}

}  // namespace thin_quad_test
