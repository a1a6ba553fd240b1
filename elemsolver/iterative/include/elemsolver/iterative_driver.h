#pragma once
// The iterative solution of a sparse system, with matrix and vector dumps
// for MATLAB. Nothing in the finite-element pipeline calls it.

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include "elemsolver_export.h"

namespace elemsolver {

using IterativeMatrix = Eigen::SparseMatrix<double, Eigen::RowMajor>;

// A system matrix; a symmetric one may hold its upper triangle alone.
struct SparseSystem {
    IterativeMatrix matrix;
    bool upperOnly = false;
};

// The relative residual every method is asked to reach.
inline constexpr double kIterativeTolerance = 1e-10;

}  // namespace elemsolver

// Solves A x = b from the start values in x by method 0 Jacobi, 1 SSOR,
// 2 QMR, 3 GMRES, 4 CG, 5 CGN, 6 CGS, 7 BiCG, 8 BiCGSTAB with
// preconditioner 1 Jacobi, 2 SSOR, 3 ILU or none, at most maxIter steps.
// iterations and accuracy (the last relative residual) are those of the
// solution; another method number solves nothing and leaves them as they
// were. seconds is always the time taken. Returns 1, or 0 for an unknown
// method.
ELEMSOLVER_EXPORT int SolveIterative(const elemsolver::SparseSystem& A, Eigen::VectorXd& x, const Eigen::VectorXd& b, int& iterations,
                   double& accuracy, double& seconds, int method, int preconditioner, int maxIter);

// Seconds of a steady clock.
double GetSeconds();

// Every component "%.16e\n" to the standard output.
void PrintVector(const Eigen::VectorXd& v);

// "vector.m" and "matrix.m" in the work path (G_strWorkPath): 1 written,
// 0 when the work path is empty or the file cannot be written.
ELEMSOLVER_EXPORT int WriteVectorM(const Eigen::VectorXd& v);
ELEMSOLVER_EXPORT int WriteMatrixM(const elemsolver::SparseSystem& A, int symmetric);

// 1 when every row's |diagonal| is at least the sum of the magnitudes of
// its other entries (of the whole matrix when it holds one triangle).
ELEMSOLVER_EXPORT int IsDiagDominant(const elemsolver::SparseSystem& A);

// The n x n row-major matrix through the message routine, quietly.
void DumpMatrix(const double* K, int n);
