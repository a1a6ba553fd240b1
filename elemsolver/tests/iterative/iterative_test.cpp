// The iterative driver against Eigen's sparse LU, its dumps and the
// diagonal-dominance test.

#include <gtest/gtest.h>

#include <Eigen/SparseLU>
#include <fstream>
#include <sstream>
#include <string>

#include "calcframe/globals.h"
#include "elemsolver/iterative_driver.h"
#include "support/scratch_work.h"

namespace {

using elemsolver::IterativeMatrix;
using elemsolver::SparseSystem;

// A 1D Laplacian with a shifted diagonal (SPD), or with an advection term
// (diagonally dominant, unsymmetric).
IterativeMatrix TestMatrix(int n, bool unsymmetric) {
    // Entries are collected as triplets and loaded in one pass, because setFromTriplets accepts
    // them in whatever order they come. It sums duplicates, so each position is emitted once. The
    // guards on i drop the neighbours outside the matrix: n = 3 gives 3 + 2 + 2 = 7 entries.
    IterativeMatrix A(n, n);
    std::vector<Eigen::Triplet<double>> entries;
    for (int i = 0; i < n; ++i) {
        entries.emplace_back(i, i, 4.0);
        if (i > 0) entries.emplace_back(i, i - 1, unsymmetric ? -1.5 : -1.0);
        if (i + 1 < n) entries.emplace_back(i, i + 1, unsymmetric ? -0.5 : -1.0);
    }
    A.setFromTriplets(entries.begin(), entries.end());
    return A;
}

// SparseLU works on column-major storage, so the matrix is first copied into Eigen's default
// column-major type, whatever order IterativeMatrix has. The result is the reference the iterative
// answers are compared with.
Eigen::VectorXd DirectSolution(const IterativeMatrix& A, const Eigen::VectorXd& b) {
    Eigen::SparseMatrix<double> columns = A;
    Eigen::SparseLU<Eigen::SparseMatrix<double>> lu(columns);
    return lu.solve(b);
}

// Solves 9 methods times 4 preconditioners for the symmetric matrix and 8 times 4 for the
// unsymmetric one, 68 runs in all, against one direct solution per matrix.
TEST(FemIterativeTest, EveryMethodAndPreconditionerReachesTheDirectSolution) {
    const int n = 30;
    const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(n, 1.0, 2.0);
    for (const bool unsymmetric : {false, true}) {
        const SparseSystem system{TestMatrix(n, unsymmetric), false};
        const Eigen::VectorXd expected = DirectSolution(system.matrix, b);
        for (int method = 0; method <= 8; ++method) {
            if (unsymmetric && method == 4) continue;  // CG needs a symmetric matrix
            for (int preconditioner = 0; preconditioner <= 3; ++preconditioner) {
                SCOPED_TRACE(testing::Message() << "unsymmetric " << unsymmetric << " method " << method
                                                << " preconditioner " << preconditioner);
                // A fresh zero vector for each run keeps the previous answer from helping the next
                // one.
                Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
                // Negative start values make the checks on iterations and seconds fail if the
                // driver leaves them unwritten.
                int iterations = -1;
                double accuracy = -1.0, seconds = -1.0;
                // ASSERT leaves the whole test at the first run that fails; the trace above then
                // names the combination.
                ASSERT_EQ(SolveIterative(system, x, b, iterations, accuracy, seconds, method, preconditioner, 2000), 1);
                EXPECT_GE(iterations, 0);  // Eigen does not count a step that converges at once
                EXPECT_LE(accuracy, elemsolver::kIterativeTolerance);
                EXPECT_GE(seconds, 0.0);
                // The error is taken relative to the direct solution, which is nonzero because b
                // is.
                EXPECT_LT((x - expected).norm() / expected.norm(), 1e-8);
            }
        }
    }
}

TEST(FemIterativeTest, UpperTriangleStandsForTheSymmetricMatrix) {
    const IterativeMatrix full = TestMatrix(12, false);
    // The view keeps the diagonal and what lies above it, 12 + 11 = 23 of the 34 entries. The flag
    // says that the lower half is implied; without mirroring, the driver would solve a different,
    // bidiagonal system.
    const SparseSystem upper{IterativeMatrix(full.triangularView<Eigen::Upper>()), true};
    const Eigen::VectorXd b = Eigen::VectorXd::Ones(12);
    Eigen::VectorXd x = Eigen::VectorXd::Zero(12);
    int iterations = 0;
    double accuracy = 0.0, seconds = 0.0;
    ASSERT_EQ(SolveIterative(upper, x, b, iterations, accuracy, seconds, 4, 1, 100), 1);
    EXPECT_LT((x - DirectSolution(full, b)).norm(), 1e-8);
}

// The values 9 and -1 lie just outside the range 0 to 8 that the first test covers. The solution,
// iteration count and accuracy must keep their start values, while the time is still written.
TEST(FemIterativeTest, UnknownMethodsSolveNothingButTakeTheTime) {
    const SparseSystem system{TestMatrix(5, false), false};
    for (const int method : {9, -1}) {
        Eigen::VectorXd x = Eigen::VectorXd::Constant(5, 7.0);
        int iterations = 123;
        double accuracy = 4.5, seconds = -1.0;
        EXPECT_EQ(SolveIterative(system, x, Eigen::VectorXd::Ones(5), iterations, accuracy, seconds, method, 0, 10), 0);
        EXPECT_EQ(iterations, 123);
        EXPECT_EQ(accuracy, 4.5);
        EXPECT_GE(seconds, 0.0);
        EXPECT_EQ(x, Eigen::VectorXd::Constant(5, 7.0));
    }
}

// A file that cannot be opened yields an empty string, not an error, so callers first assert that
// the writer returned 1.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FemIterativeTest, MatlabDumpsGoToTheWorkPath) {
    femtest::ScratchWork work;
    IterativeMatrix A(2, 2);
    A.insert(0, 0) = 2.0;
    A.insert(0, 1) = -1.0;
    A.insert(1, 1) = 0.5;
    // Indices are written from 1. For a matrix stored as its upper triangle the last line rebuilds
    // the full one: the strict upper part plus the transposed lower part with the diagonal, so -1
    // appears at (1,2) and (2,1) while 2 and 0.5 are counted once.
    ASSERT_EQ(WriteMatrixM({A, true}, 1), 1);
    EXPECT_EQ(ReadAll(work.path() + "matrix.m"),
              "% Size = 2 2\n% Nonzeros = 3\nzzz = zeros(3,3);\nzzz = [\n"
              "1 1  2.0000000000000000e+00\n1 2  -1.0000000000000000e+00\n2 2  5.0000000000000000e-01\n];\n"
              "Mat_s = spconvert(zzz);\nMat_s = triu(Mat_s, 1)+tril(Mat_s', 0);\n");
    // The second dump has to replace the first; appended text would still contain the triu line.
    ASSERT_EQ(WriteMatrixM({A, false}, 0), 1);
    EXPECT_EQ(ReadAll(work.path() + "matrix.m").find("triu"), std::string::npos);
    Eigen::VectorXd v(2);
    v << 1.0, -0.25;
    ASSERT_EQ(WriteVectorM(v), 1);
    // Sixteen decimals in exponent form are 17 significant digits, enough to read a double back
    // unchanged.
    EXPECT_EQ(ReadAll(work.path() + "vector.m"), "Vec_s = [\n1.0000000000000000e+00\n-2.5000000000000000e-01\n];\n");
    EXPECT_TRUE(work.CurrentFolderUnchanged());

    // The override holds to the end of the test, and both writers must then return 0 without
    // leaving a file in the current folder.
    calcframe::Scoped<std::string> noPath(G_strWorkPath, "");
    EXPECT_EQ(WriteVectorM(v), 0);
    EXPECT_EQ(WriteMatrixM({A, false}, 0), 0);
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

TEST(FemIterativeTest, DiagonalDominanceNeedsEveryRow) {
    // Values are read row by row. A zero is not inserted, so it is an absent entry of the sparse
    // matrix and not a stored zero.
    auto matrix = [](std::initializer_list<double> values) {
        IterativeMatrix A(2, 2);
        auto it = values.begin();
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j, ++it)
                if (*it != 0.0) A.insert(i, j) = *it;
        return A;
    };
    struct Case {
        IterativeMatrix A;
        bool upperOnly;
        int expected;
    };
    const Case cases[] = {
        {matrix({2, -2, 1, 3}), false, 1},    // equal magnitudes count
        {matrix({3, -1, 4, 1}), false, 0},    // the second row fails, the totals do not
        {matrix({1, 2, 0, 5}), true, 0},      // the mirrored entry counts in row 1
        {matrix({5, 2, 0, 2}), true, 1},
    };
    // In the first case row 0 compares 2 with |-2| and passes on equality. In the last one row 1
    // stores only its diagonal 2, and the 2 mirrored from row 0 equals it, so the answer is 1
    // again.
    for (const Case& c : cases) EXPECT_EQ(IsDiagDominant({c.A, c.upperOnly}), c.expected);
}

}  // namespace
