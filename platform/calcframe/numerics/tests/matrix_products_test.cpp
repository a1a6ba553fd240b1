#include "calcframe/numerics/matrix_products.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

#include "calcframe/numerics/fixed_products.h"

namespace {

using Matrix = std::vector<double>;

Matrix RandomMatrix(std::mt19937& rng, int rows, int cols) {
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    Matrix m(static_cast<std::size_t>(rows) * cols);
    for (double& v : m) v = value(rng);
    return m;
}

Matrix Transposed(const Matrix& m, int rows, int cols) {
    Matrix t(m.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) t[j * rows + i] = m[i * cols + j];
    return t;
}

// Naive reference: (l x m) * (m x n).
Matrix Multiply(const Matrix& a, const Matrix& b, int l, int m, int n) {
    Matrix c(static_cast<std::size_t>(l) * n, 0.0);
    for (int i = 0; i < l; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < m; ++k) c[i * n + j] += a[i * m + k] * b[k * n + j];
    return c;
}

void ExpectNear(const Matrix& actual, const Matrix& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "entry " << i;
}

struct Shape {
    int a, b, c, d;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.a << 'x' << s.b << 'x' << s.c << 'x' << s.d; }

class NumericsProducts : public ::testing::TestWithParam<Shape> {
protected:
    std::mt19937 rng{20240611};
};

TEST_P(NumericsProducts, MatchNaiveReference) {
    const auto [l, m, n, q] = GetParam();
    const Matrix A = RandomMatrix(rng, l, m);
    const Matrix B = RandomMatrix(rng, m, n);
    const Matrix C = RandomMatrix(rng, n, q);

    Matrix out(static_cast<std::size_t>(l) * n);
    mut_matrix(out.data(), A.data(), B.data(), l, m, n);
    ExpectNear(out, Multiply(A, B, l, m, n));

    // A^T * B with the first factor stored m x l.
    const Matrix At = Transposed(A, l, m);
    mut_matrix_1(out.data(), At.data(), B.data(), l, m, n);
    ExpectNear(out, Multiply(A, B, l, m, n));

    Matrix triple(static_cast<std::size_t>(l) * q);
    mut_matrix_lr(triple.data(), A.data(), B.data(), C.data(), l, m, n, q);
    ExpectNear(triple, Multiply(Multiply(A, B, l, m, n), C, l, n, q));

    // L^T * M * N with L stored m x l.
    std::fill(triple.begin(), triple.end(), 99.0);  // overwritten, not added to
    mut_matrix_lr_1(triple.data(), At.data(), B.data(), C.data(), l, m, n, q);
    ExpectNear(triple, Multiply(Multiply(A, B, l, m, n), C, l, n, q));
}

INSTANTIATE_TEST_SUITE_P(NumericsShapes, NumericsProducts,
                         ::testing::Values(Shape{2, 3, 4, 5}, Shape{9, 9, 9, 9}, Shape{12, 12, 12, 12},
                                           Shape{1, 6, 1, 3}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// The element transformation: T^T * K * T with T of four 3 x 3 blocks.
TEST_F(NumericsProducts, BlockTransformationOfA12By12Matrix) {
    const Matrix lambda = RandomMatrix(rng, 3, 3);
    Matrix T(144, 0.0);
    for (int block = 0; block < 4; ++block)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[(block * 3 + i) * 12 + block * 3 + j] = lambda[i * 3 + j];
    const Matrix K = RandomMatrix(rng, 12, 12);

    Matrix result(144);
    mut_matrix_lr_1(result.data(), T.data(), K.data(), T.data(), 12, 12, 12, 12);
    ExpectNear(result, Multiply(Multiply(Transposed(T, 12, 12), K, 12, 12, 12), T, 12, 12, 12));
}

TEST_F(NumericsProducts, OutputMayAliasAnInput) {
    Matrix A = RandomMatrix(rng, 4, 4);
    const Matrix B = RandomMatrix(rng, 4, 4);
    const Matrix expected = Multiply(A, B, 4, 4, 4);
    mut_matrix(A.data(), A.data(), B.data(), 4, 4, 4);
    ExpectNear(A, expected);
}

// The products skip zero factors; with every entry summed in the order of
// k, as the reference sums it, the results are the same to the last bit.
// Mostly zero factors and one larger than the products' stack room.
TEST(SparseProducts, SkippedZerosLeaveEveryBitOfTheSums) {
    std::mt19937 rng{7};
    std::bernoulli_distribution zero(0.7);
    auto sparse = [&](int rows, int cols) {
        Matrix m = RandomMatrix(rng, rows, cols);
        for (double& v : m)
            if (zero(rng)) v = 0.0;
        return m;
    };
    for (const Shape& s : {Shape{6, 6, 6, 6}, Shape{12, 12, 12, 12}, Shape{25, 30, 27, 26}}) {
        const Matrix A = sparse(s.a, s.b), B = sparse(s.b, s.c), C = sparse(s.c, s.d);
        const Matrix At = Transposed(A, s.a, s.b);
        const Matrix expected = Multiply(Multiply(A, B, s.a, s.b, s.c), C, s.a, s.c, s.d);
        Matrix out(static_cast<std::size_t>(s.a) * s.d);
        mut_matrix_lr_1(out.data(), At.data(), B.data(), C.data(), s.a, s.b, s.c, s.d);
        EXPECT_EQ(out, expected);
        mut_matrix_lr(out.data(), A.data(), B.data(), C.data(), s.a, s.b, s.c, s.d);
        EXPECT_EQ(out, expected);
        Matrix pair(static_cast<std::size_t>(s.a) * s.c);
        mut_matrix(pair.data(), A.data(), B.data(), s.a, s.b, s.c);
        EXPECT_EQ(pair, Multiply(A, B, s.a, s.b, s.c));
        mut_matrix_1(pair.data(), At.data(), B.data(), s.a, s.b, s.c);
        EXPECT_EQ(pair, Multiply(A, B, s.a, s.b, s.c));
    }
}

// The fixed-size products sum in mut_matrix's order, so element kernels
// that move to them keep every bit of their matrices: mostly zero factors,
// some of them -0, in the shapes of the plate kernels.
TEST(FixedSizeProducts, SameBitsAsTheRunTimeProducts) {
    std::mt19937 rng{11};
    std::discrete_distribution<int> kind({5, 1, 4});  // zero, -0, a value
    auto sparse = [&](int rows, int cols) {
        Matrix m = RandomMatrix(rng, rows, cols);
        for (double& v : m) {
            const int k = kind(rng);
            if (k < 2) v = k == 0 ? 0.0 : -0.0;
        }
        return m;
    };
    auto bits = [](const Matrix& m) {
        std::vector<std::uint64_t> out(m.size());
        std::memcpy(out.data(), m.data(), m.size() * sizeof(double));
        return out;
    };
    for (int round = 0; round < 20; ++round) {
        const Matrix A = sparse(3, 10), B = sparse(10, 12), BB = sparse(3, 12), Db = sparse(3, 3);
        Matrix fixed(36), general(36);
        fixedsize::Product<3, 10, 12>(fixed.data(), A.data(), B.data());
        mut_matrix(general.data(), A.data(), B.data(), 3, 10, 12);
        EXPECT_EQ(bits(fixed), bits(general));
        fixedsize::TransposedProduct<12, 3, 3>(fixed.data(), BB.data(), Db.data());
        mut_matrix_1(general.data(), BB.data(), Db.data(), 12, 3, 3);
        EXPECT_EQ(bits(fixed), bits(general));
    }
}

}  // namespace
