/*
 * Runs both solvers on seeded random systems and checks the results by multiplying back, so no
 * stored answers are needed. gaussj replaces its matrix by the inverse and its right sides by the
 * solution, whereas GetInverse leaves the matrix alone and writes only the solution. The
 * parameterised tests therefore keep the original A and B and pass copies. The refusal tests also
 * check that a return of 0 leaves the arrays as they were.
 */
#include "calcframe/numerics/linear_solvers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace linear_solvers_test {

namespace {

using Matrix = std::vector<double>;

Matrix Random(std::mt19937& rng, int rows, int cols) {
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Matrix m(static_cast<std::size_t>(rows) * cols);
    for (double& v : m) v = value(rng);
    return m;
}

// B^T B + n I: symmetric positive definite, as element matrices are.
Matrix RandomSpd(std::mt19937& rng, int n) {
    const Matrix b = Random(rng, n, n);
    Matrix a(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) a[i * n + j] += b[k * n + i] * b[k * n + j];
            // Adding n to the diagonal keeps every eigenvalue at about n or more, so the system is
            // far from singular.
            if (i == j) a[i * n + j] += n;
        }
    return a;
}

Matrix Identity(int n) {
    Matrix m(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) m[i * n + i] = 1.0;
    return m;
}

Matrix Multiply(const Matrix& a, const Matrix& b, int l, int m, int n) {
    Matrix c(static_cast<std::size_t>(l) * n, 0.0);
    for (int i = 0; i < l; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < m; ++k) c[i * n + j] += a[i * m + k] * b[k * n + j];
    return c;
}

void ExpectNear(const Matrix& actual, const Matrix& expected, double tol) {
    // On a size mismatch ASSERT_EQ leaves this helper only, before the loop can read past the
    // shorter vector; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "entry " << i;
}

struct System {
    const char* name;
    int n;
    bool symmetric;
};

void PrintTo(const System& s, std::ostream* os) { *os << s.name; }

class NumericsSolvers : public ::testing::TestWithParam<System> {
protected:
    Matrix MakeMatrix() {
        const System s = GetParam();
        // A general matrix with a zero diagonal entry forces pivoting and shows
        // a transposed inverse, which a symmetric matrix would hide.
        if (s.symmetric) return RandomSpd(rng, s.n);
        Matrix a = Random(rng, s.n, s.n);
        a[0] = 0.0;
        return a;
    }
    // Each test gets a new fixture, so the sequence restarts at 77 and MakeMatrix, called first,
    // gives both tests the same A for the same system.
    std::mt19937 rng{77};
};

TEST_P(NumericsSolvers, GaussjInvertsAndSolves) {
    const int n = GetParam().n;
    const Matrix A = MakeMatrix();
    const Matrix B = Random(rng, n, n);  // n right sides

    Matrix inverse = A;
    Matrix X = B;
    ASSERT_EQ(gaussj(inverse.data(), n, X.data(), n), 1);
    ExpectNear(Multiply(A, inverse, n, n, n), Identity(n), 1e-12);
    ExpectNear(Multiply(A, X, n, n, n), B, 1e-12);

    // Inverse only, without right sides.
    Matrix inverseOnly = A;
    // With m = 0 a null right side is accepted. For n = 9 this call takes the general code path,
    // while the one above takes the path fixed at 9 x 9, so the comparison covers both.
    ASSERT_EQ(gaussj(inverseOnly.data(), n, nullptr, 0), 1);
    ExpectNear(inverseOnly, inverse, 1e-12);
}

TEST_P(NumericsSolvers, GetInverseSolvesAndKeepsA) {
    const int n = GetParam().n;
    const Matrix A = MakeMatrix();
    Matrix work = A;

    Matrix inverse = Identity(n);
    ASSERT_EQ(GetInverse(work.data(), inverse.data(), n, n, 1e-15), 1);
    EXPECT_EQ(work, A);
    ExpectNear(Multiply(A, inverse, n, n, n), Identity(n), 1e-12);

    // Three right sides make X non-square, which would expose n and m being mixed up in the row
    // stride.
    const Matrix B = Random(rng, n, 3);
    Matrix X = B;
    ASSERT_EQ(GetInverse(work.data(), X.data(), n, 3, 1e-15), 1);
    ExpectNear(Multiply(A, X, n, n, 3), B, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(NumericsSystems, NumericsSolvers,
                         // 30: larger than the working copies held on the stack.
                         ::testing::Values(System{"Spd9", 9, true}, System{"Spd13", 13, true},
                                           System{"General6", 6, false}, System{"General30", 30, false}),
                         [](const auto& info) { return info.param.name; });

TEST(NumericsSolversRefuse, SingularMatrixLeavesArraysAsTheyWere) {
    // In the first matrix the rows are multiples of each other, so one elimination leaves zeros
    // and the second pivot is refused; the zero matrix fails at the first.
    for (const Matrix& singular : {Matrix{1, 2, 2, 4}, Matrix{0, 0, 0, 0}}) {
        Matrix a = singular;
        Matrix b{1, 2};
        EXPECT_EQ(gaussj(a.data(), 2, b.data(), 1), 0);
        EXPECT_EQ(a, singular);
        EXPECT_EQ(b, (Matrix{1, 2}));

        Matrix x{1, 2};
        EXPECT_EQ(GetInverse(singular.data(), x.data(), 2, 1, 1e-15), 0);
        EXPECT_EQ(x, (Matrix{1, 2}));
    }
    // Two equal rows of a 3 x 3.
    Matrix a{2, 1, 3, 4, 5, 6, 2, 1, 3};
    // The first pivot is the 6, and after it the two equal rows are still equal, so the refusal
    // comes only at a later step.
    EXPECT_EQ(gaussj(a.data(), 3, nullptr, 0), 0);
}

TEST(NumericsSolversRefuse, GetInverseRefusesPivotBelowTolerance) {
    const Matrix tiny{1, 0, 0, 1e-16};
    Matrix b = Identity(2);
    EXPECT_EQ(GetInverse(tiny.data(), b.data(), 2, 2, 1e-15), 0);
    EXPECT_EQ(b, Identity(2));
    // The refused call left b as the identity, so it serves again; the pivot 1e-16 now passes and
    // gives 1 / 1e-16 = 1e16.
    EXPECT_EQ(GetInverse(tiny.data(), b.data(), 2, 2, 1e-17), 1);
    EXPECT_DOUBLE_EQ(b[3], 1e16);

    // A zero pivot is refused even with no tolerance at all.
    const Matrix zero{0, 0, 0, 0};
    EXPECT_EQ(GetInverse(zero.data(), b.data(), 2, 2, 0.0), 0);
}

TEST(NumericsSolversRefuse, EmptyOrMissingArrays) {
    double a[1] = {2.0};
    EXPECT_EQ(gaussj(a, 0, nullptr, 0), 0);
    EXPECT_EQ(gaussj(a, 1, nullptr, 1), 0);
    EXPECT_EQ(GetInverse(a, nullptr, 1, 1, 1e-15), 0);
    EXPECT_EQ(a[0], 2.0);
}

}  // namespace

}  // namespace linear_solvers_test
