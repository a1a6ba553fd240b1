/*
 * Checks the frame builders against hand-set axes, the general properties of a rotation and a
 * second way of computing the same matrix. Member builds a frame, Column reads one axis from it
 * and ExpectProperRotation tests that it is orthonormal and right-handed. Member frames keep their
 * axes in columns, while the vector and Euler frames keep them in rows, so those tests read lambda
 * by rows. Random inputs come from fixed seeds, so a failure can be repeated.
 */
#include "calcframe/numerics/direction_matrices.h"

#include "calcframe/numerics/matrix_products.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace direction_matrices_test {

using Vec = std::array<double, 3>;
using Mat = std::array<double, 9>;

constexpr double kPi = std::numbers::pi;

Vec Column(const Mat& m, int j) { return {m[j], m[3 + j], m[6 + j]}; }

void ExpectVec(const Vec& actual, const Vec& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << "[" << i << "]";
}

double Determinant(const Mat& m) {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

void ExpectProperRotation(const Mat& m, double tol) {
    Mat product;
    mut_matrix_1(product.data(), m.data(), m.data(), 3, 3, 3);  // m^T m
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(product[i], i % 4 == 0 ? 1.0 : 0.0, tol) << i;
    EXPECT_NEAR(Determinant(m), 1.0, tol);
}

// Regroups two points into the pairs form_zhigan_lamda takes: x holds both x values, start first.
Mat Member(const Vec& from, const Vec& to, double beta) {
    const double x[2] = {from[0], to[0]}, y[2] = {from[1], to[1]}, z[2] = {from[2], to[2]};
    Mat lambda;
    form_zhigan_lamda(x, y, z, beta, lambda.data());
    return lambda;
}

struct MemberCase {
    const char* name;
    Vec direction;
    double beta;
    Vec localX, localY, localZ;
};

// The member frame every element and drawing relies on.
TEST(NumericsFrames, MemberAxesTable) {
    // The two Z rows take the vertical branch, where z stays global Y, so reversing the member
    // flips y from +X to -X. The last row turns the first by a quarter: y takes the old z, and z
    // the old y reversed.
    const MemberCase cases[] = {
        {"+X", {1, 0, 0}, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"+Y", {0, 1, 0}, 0, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"+Z", {0, 0, 1}, 0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"-Z", {0, 0, -1}, 0, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {"+X turned", {1, 0, 0}, kPi / 2, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec from{2, -1, 3};
        // The offset start and the length of 5 would show up if the frame depended on position or
        // its x axis were not scaled to unit length.
        const Vec to{2 + 5 * c.direction[0], -1 + 5 * c.direction[1], 3 + 5 * c.direction[2]};
        const Mat lambda = Member(from, to, c.beta);
        ExpectVec(Column(lambda, 0), c.localX, "x");
        ExpectVec(Column(lambda, 1), c.localY, "y");
        ExpectVec(Column(lambda, 2), c.localZ, "z");
    }
}

TEST(NumericsFrames, RandomAndNearlyVerticalMembersGetProperFrames) {
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> coord(-10.0, 10.0), angle(-kPi, kPi);
    // The cosines to Z are about 1 - 2.5e-8 and 1 - 5e-5, so this pair lies on either side of the
    // 1 - 1e-6 limit.
    std::vector<std::pair<Vec, Vec>> members{{{0, 0, 0}, {1e-4, 2e-4, 1}},  // counts as vertical
                                             {{0, 0, 0}, {1e-2, 0, 1}}};
    for (int i = 0; i < 20; ++i)
        members.push_back({{coord(rng), coord(rng), coord(rng)}, {coord(rng), coord(rng), coord(rng)}});

    for (const auto& [from, to] : members) {
        const double beta = angle(rng);
        const Mat lambda = Member(from, to, beta);
        ExpectProperRotation(lambda, 1e-12);
        const double length = std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
        ExpectVec(Column(lambda, 0),
                  {(to[0] - from[0]) / length, (to[1] - from[1]) / length, (to[2] - from[2]) / length}, "x");

        const float xf[2] = {float(from[0]), float(to[0])}, yf[2] = {float(from[1]), float(to[1])},
                    zf[2] = {float(from[2]), float(to[2])};
        float lambdaF[9];
        form_zhigan_lamda(xf, yf, zf, float(beta), lambdaF);
        // The float inputs are rounded, so compare with the frame of those.
        const Mat fromRounded = Member({xf[0], yf[0], zf[0]}, {xf[1], yf[1], zf[1]}, float(beta));
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(lambdaF[k], fromRounded[k], 1e-6) << k;
    }
}

TEST(NumericsFrames, VerticalToleranceOfTheMemberAxis) {
    // Within 1e-6 of global Z in cosine: z stays (nearly) global Y.
    const Vec nearlyVertical = Column(Member({0, 0, 0}, {1e-4, 2e-4, 1}, 0), 2);
    // z is kept perpendicular to x, so the 2e-4 lean towards Y reappears as about -2e-4 in its Z
    // component; hence the allowance of 1e-3.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(nearlyVertical[i], i == 1 ? 1.0 : 0.0, 1e-3);
    // Farther off: z = unit(x cross Z).
    ExpectVec(Column(Member({0, 0, 0}, {1e-2, 0, 1}, 0), 2), {0, -1, 0}, "z");
}

TEST(NumericsFrames, ZeroLengthMemberGivesIdentity) {
    // Without a direction there is nothing to turn, so beta = 0.7 must have no effect and the
    // entries are compared exactly.
    const Mat lambda = Member({1, 2, 3}, {1, 2, 3}, 0.7);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(lambda[k], k % 4 == 0 ? 1.0 : 0.0) << k;
    const float p[2] = {4.0f, 4.0f};
    float lambdaF[9];
    form_zhigan_lamda(p, p, p, 0.3f, lambdaF);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(lambdaF[k], k % 4 == 0 ? 1.0f : 0.0f) << k;
}

TEST(NumericsFrames, VectorFrameTurnsGlobalIntoLocal) {
    const double e1[3] = {0, 1, 0}, e2[3] = {-1, 0, 0}, e3[3] = {0, 0, 1};
    Mat lambda;
    form_vecter_lamda(e1, e2, e3, lambda.data());
    const double globalY[3] = {0, 1, 0};
    double local[3];
    // Row i of lambda times the vector gives its component along that axis; global Y equals e1,
    // hence (1, 0, 0).
    mut_matrix(local, lambda.data(), globalY, 3, 3, 1);
    ExpectVec({local[0], local[1], local[2]}, {1, 0, 0}, "local");
}

Mat RotZ(double a) { return {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1}; }
Mat RotX(double a) { return {1, 0, 0, 0, std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a)}; }

TEST(NumericsFrames, EulerAnglesTurnZThenXThenZ) {
    Mat lambda;
    form_euler_lamda(kPi / 2, 0, 0, lambda.data());
    ExpectVec({lambda[0], lambda[1], lambda[2]}, {0, 1, 0}, "local x");  // global Y
    ExpectVec({lambda[6], lambda[7], lambda[8]}, {0, 0, 1}, "local z");

    std::mt19937 rng(99);
    std::uniform_real_distribution<double> angle(-2 * kPi, 2 * kPi);
    for (int i = 0; i < 10; ++i) {
        const double a1 = angle(rng), a2 = angle(rng), a3 = angle(rng);
        form_euler_lamda(a1, a2, a3, lambda.data());
        ExpectProperRotation(lambda, 1e-12);
        Mat zx, rotation;
        mut_matrix(zx.data(), RotZ(a1).data(), RotX(a2).data(), 3, 3, 3);
        mut_matrix(rotation.data(), zx.data(), RotZ(a3).data(), 3, 3, 3);
        // lambda has the local axes as rows and the rotation has them as columns, so the indices
        // are swapped.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(lambda[r * 3 + c], rotation[c * 3 + r], 1e-12);
    }
}

}  // namespace direction_matrices_test
