/*
 * Checks the 4 x 4 matrix and the placement builders on top of it. Points are row vectors, so each
 * Translate, Rotate, Scale or Multiply acts after what the matrix already holds. Rotation is
 * compared with an independent formula and with properties that must hold for any axis and angle.
 * Other tests compare exactly where a call must change nothing, and within a tolerance where
 * rounding enters.
 */
#include "spacekernel/matrix44.h"

#include "placement_matrix.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectPoint(const CGeoVector& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// Takes p by value because ApplyMatrixToPoint changes its argument; the caller's point stays as it
// was.
CGeoVector Mapped(const CYqMatrix44& M, CGeoVector p) {
    M.ApplyMatrixToPoint(p);
    return p;
}

TEST(Matrix44, RotationBlockIsRodriguesAndFixesTheAxisLine) {
    // The fixed seed repeats the same sequence of engine values on each run, so a failing trial
    // can be reproduced.
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> coord(-10, 10), angle(-2 * kPi, 2 * kPi);
    for (int trial = 0; trial < 50; ++trial) {
        const CGeoVector c{coord(gen), coord(gen), coord(gen)};
        const CGeoVector axis{coord(gen), coord(gen), coord(gen)};
        const double theta = angle(gen);
        CYqMatrix44 M;
        M.Rotate(c, axis, theta);

        // The random axis is not of unit length. Rotate gets it as it is, while the expected
        // matrix needs the unit vector k.
        const double len = std::sqrt(axis * axis);
        const double k[3] = {axis.x / len, axis.y / len, axis.z / len};
        const double cs = std::cos(theta), sn = std::sin(theta);
        // Rodrigues for column vectors: R = cos I + sin [k]x + (1 - cos) k k^T.
        const double cross[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) {
                // For a quarter turn about z, R[1][0] = 1 belongs at m[1], so the row vector (1,
                // 0, 0) goes to (0, 1, 0).
                const double R = (r == col ? cs : 0.0) + sn * cross[r][col] + (1 - cs) * k[r] * k[col];
                // Row vectors take the transpose.
                EXPECT_NEAR(M.m[4 * col + r], R, 1e-12);
            }
        // Orthonormal rows, determinant 1.
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s) {
                double dot = 0;
                for (int i = 0; i < 3; ++i) dot += M.m[4 * r + i] * M.m[4 * s + i];
                EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-12);
            }
        const double* m = M.m;
        // Orthonormal rows alone would also admit a reflection; the determinant of +1 rules that
        // out.
        const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                           m[2] * (m[4] * m[9] - m[5] * m[8]);
        EXPECT_NEAR(det, 1.0, 1e-12);
        EXPECT_EQ(m[3], 0.0);
        EXPECT_EQ(m[7], 0.0);
        EXPECT_EQ(m[11], 0.0);
        EXPECT_EQ(m[15], 1.0);

        // Points on the axis must not move, on either side of c. Their coordinates can reach 40,
        // so the tolerance is wider than for the matrix entries.
        for (double t : {-2.0, 0.0, 0.5, 3.0}) {
            const CGeoVector onAxis(c.x + t * axis.x, c.y + t * axis.y, c.z + t * axis.z);
            ExpectPoint(Mapped(M, onAxis), onAxis.x, onAxis.y, onAxis.z, 1e-9);
        }
    }
}

TEST(Matrix44, ComposingStepsHappenInCallOrder) {
    const CGeoVector a(1, 2, 3);
    CYqMatrix44 M;
    M.Translate(a);
    M.Rotate(CGeoVector(0, 0, 0), CGeoVector(0, 0, 1), kPi / 2);
    // The origin moves to (1, 2, 3) and then turns to (-2, 1, 3). In the opposite order it would
    // end at (1, 2, 3).
    ExpectPoint(Mapped(M, CGeoVector(0, 0, 0)), -a.y, a.x, a.z);

    CYqMatrix44 S;
    S.Translate(CGeoVector(1, 0, 0));
    S.Scale(CGeoVector(2, 1, 1));
    // Moved to x = 1 and then doubled to 2; scaling first would give 1.
    ExpectPoint(Mapped(S, CGeoVector(0, 0, 0)), 2, 0, 0);

    CYqMatrix44 scale;
    scale.Scale(CGeoVector(2, 3, 4));
    ExpectPoint(Mapped(scale, CGeoVector(1, 1, 1)), 2, 3, 4);

    // A longer axis is the same axis; the line through (1, 1, 0) stays put.
    CYqMatrix44 r1, r2;
    r1.Rotate(CGeoVector(1, 1, 0), CGeoVector(0, 0, 1), 0.7);
    r2.Rotate(CGeoVector(1, 1, 0), CGeoVector(0, 0, 2), 0.7);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(r1.m[i], r2.m[i], 1e-15);
    ExpectPoint(Mapped(r1, CGeoVector(1, 1, 5)), 1, 1, 5);
}

TEST(Matrix44, ApplyToVectorMovesTheArrowAndMultiplyMayAlias) {
    CYqMatrix44 M;
    M.Translate(CGeoVector(1, 2, 3));
    CGeoVector origin(0, 0, 0), v(1, 0, 0);
    // The first argument is mapped as a point and the second as a direction, so the translation
    // moves the origin but not the arrow.
    M.ApplyMatrixToVector(origin, v);
    ExpectPoint(origin, 1, 2, 3);
    ExpectPoint(v, 1, 0, 0);

    M.Rotate(CGeoVector(0, 0, 0), CGeoVector(0, 0, 1), kPi / 2);
    CGeoVector o2(0, 0, 0), v2(1, 0, 0);
    M.ApplyMatrixToVector(o2, v2);
    ExpectPoint(o2, -2, 1, 3);
    ExpectPoint(v2, 0, 1, 0);

    // M * M through its own array doubles the translation.
    CYqMatrix44 T;
    T.Translate(CGeoVector(1, 2, 3));
    // The argument is the matrix's own storage. A product written in place while still reading
    // from it would mix old and new entries.
    T.Multiply(T.m);
    ExpectPoint(Mapped(T, CGeoVector(0, 0, 0)), 2, 4, 6);
    const CYqMatrix44 identity;
    const CYqMatrix44 before = T;
    T.Multiply(identity.m);
    // Products with 0 and 1 are exact, so the identity must leave the entries equal without a
    // tolerance.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(T.m[i], before.m[i]);
}

TEST(Matrix44, ZeroAxisLeavesTheMatrixUnchanged) {
    CYqMatrix44 M;
    M.Translate(CGeoVector(1, 2, 3));
    const CYqMatrix44 before = M;
    // A zero axis has no direction and scaling it to unit length would divide by zero, so the call
    // must leave the matrix as it was.
    M.Rotate(CGeoVector(4, 5, 6), CGeoVector(0, 0, 0), 1.0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(M.m[i], before.m[i]) << i;
}

TEST(Matrix44, PlacementAndInversePlacementCancel) {
    CYqMatrix44 zero;
    BuildPlacementMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0, zero);
    const CYqMatrix44 identity;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(zero.m[i], identity.m[i]);

    std::mt19937 gen(7);
    std::uniform_real_distribution<double> coord(-50, 50), angle(-kPi, kPi);
    for (int trial = 0; trial < 50; ++trial) {
        const double p[3] = {coord(gen), coord(gen), coord(gen)};
        const double a[3] = {angle(gen), angle(gen), angle(gen)};
        const double q[3] = {coord(gen), coord(gen), coord(gen)};
        CYqMatrix44 M, N;
        BuildPlacementMatrix(p[0], p[1], p[2], a[0], a[1], a[2], q[0], q[1], q[2], M);
        // The inverse builder receives every offset and angle negated. Multiplying it onto the
        // placement must then undo each step and leave the identity.
        BuildInversePlacementMatrix(-p[0], -p[1], -p[2], -a[0], -a[1], -a[2], -q[0], -q[1], -q[2], N);
        M.Multiply(N.m);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(M.m[i], identity.m[i], 1e-12) << i;
    }

    // Moved by q, turned about z by a quarter turn, moved by p.
    CYqMatrix44 P;
    BuildPlacementMatrix(10, 0, 0, 0, 0, kPi / 2, 1, 0, 0, P);
    // The origin goes to (1, 0, 0), turns to (0, 1, 0) and moves to (10, 1, 0).
    ExpectPoint(Mapped(P, CGeoVector(0, 0, 0)), 10, 1, 0);
}

}  // namespace
