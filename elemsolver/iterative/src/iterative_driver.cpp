/*
 * Solves a sparse linear system by a chosen iterative method and tests a matrix for diagonal
 * dominance. Both tasks first expand a matrix held as its upper triangle, so the code behind them
 * sees complete rows. The solution then goes from the method number to a solver type, for most
 * Krylov methods combined with a preconditioner type, and ends in one shared routine that sets the
 * limits, prepares the solver and iterates. The vector x carries the start values in and the
 * result out.
 */
#include "elemsolver/iterative_driver.h"

#include <Eigen/IterativeLinearSolvers>
#include <unsupported/Eigen/IterativeSolvers>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "calcframe/messages.h"
#include "own_methods.h"

using namespace elemsolver;
using namespace elemsolver::iterative;

namespace {

struct Outcome {
    int iterations = 0;
    double accuracy = 0.0;
};

// Works with any solver that has the interface of Eigen's iterative solvers, including those from
// own_methods.h. compute has to precede the solve because it sets up the preconditioner; Eigen's
// solvers refer to A rather than copy it, so A must outlive them. x is both the start vector and
// the destination.
template <class Solver>
Outcome Run(Solver& solver, const Matrix& A, Vector& x, const Vector& b, int maxIter) {
    solver.setMaxIterations(maxIter);
    solver.setTolerance(kIterativeTolerance);
    solver.compute(A);
    x = solver.solveWithGuess(b, x);
    return {static_cast<int>(solver.iterations()), solver.error()};
}

// The Krylov method with each preconditioner: 1 Jacobi, 2 SSOR, 3 ILU,
// else none.
template <template <class> class Method>
Outcome WithPreconditioner(int preconditioner, const Matrix& A, Vector& x, const Vector& b, int maxIter) {
    switch (preconditioner) {
        case 1: {
            Method<Eigen::DiagonalPreconditioner<double>> solver;
            return Run(solver, A, x, b, maxIter);
        }
        case 2: {
            Method<SsorPreconditioner> solver;
            return Run(solver, A, x, b, maxIter);
        }
        case 3: {
            Method<Eigen::IncompleteLUT<double>> solver;
            return Run(solver, A, x, b, maxIter);
        }
        default: {
            Method<Eigen::IdentityPreconditioner> solver;
            return Run(solver, A, x, b, maxIter);
        }
    }
}

// Lower | Upper tells Eigen to use both stored triangles. With one triangle missing the products
// would be wrong, which is why the matrix passes through FullMatrix first.
template <class P>
using Cg = Eigen::ConjugateGradient<Matrix, Eigen::Lower | Eigen::Upper, P>;
template <class P>
using BiCgStab = Eigen::BiCGSTAB<Matrix, P>;
template <class P>
using Gmres = Eigen::GMRES<Matrix, P>;

// CGN works on A^T A: its Jacobi preconditioner is the diagonal of A^T A.
Outcome LeastSquares(int preconditioner, const Matrix& A, Vector& x, const Vector& b, int maxIter) {
    if (preconditioner == 1) {
        Eigen::LeastSquaresConjugateGradient<Matrix, Eigen::LeastSquareDiagonalPreconditioner<double>> solver;
        return Run(solver, A, x, b, maxIter);
    }
    // SSOR and ILU (2 and 3) have no counterpart here, so those numbers run without a
    // preconditioner.
    Eigen::LeastSquaresConjugateGradient<Matrix, Eigen::IdentityPreconditioner> solver;
    return Run(solver, A, x, b, maxIter);
}

Matrix FullMatrix(const SparseSystem& A) {
    if (!A.upperOnly) return A.matrix;
    // The view mirrors the upper triangle: an entry of 5 at (0, 2) also appears at (2, 0).
    // Anything stored below the diagonal is ignored.
    return Matrix(A.matrix.selfadjointView<Eigen::Upper>());
}

}  // namespace

double GetSeconds() {
    // The clock's zero point is arbitrary, so only the difference of two readings has a meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int SolveIterative(const SparseSystem& A, Eigen::VectorXd& x, const Eigen::VectorXd& b, int& iterations,
                   double& accuracy, double& seconds, int method, int preconditioner, int maxIter) {
    Show_JsInfo("开始求解方程组(迭代法)...");
    const double start = GetSeconds();
    const Matrix full = FullMatrix(A);
    Outcome outcome;
    bool solved = true;
    switch (method) {
        // Methods 0 and 1 have their iteration step built in and ignore the preconditioner
        // argument.
        case 0: {
            Stationary<JacobiStep> solver;
            outcome = Run(solver, full, x, b, maxIter);
            break;
        }
        case 1: {
            Stationary<SsorPreconditioner> solver;
            outcome = Run(solver, full, x, b, maxIter);
            break;
        }
        case 2: outcome = WithPreconditioner<Qmr>(preconditioner, full, x, b, maxIter); break;
        case 3: outcome = WithPreconditioner<Gmres>(preconditioner, full, x, b, maxIter); break;
        case 4: outcome = WithPreconditioner<Cg>(preconditioner, full, x, b, maxIter); break;
        case 5: outcome = LeastSquares(preconditioner, full, x, b, maxIter); break;
        case 6: outcome = WithPreconditioner<Cgs>(preconditioner, full, x, b, maxIter); break;
        case 7: outcome = WithPreconditioner<BiCg>(preconditioner, full, x, b, maxIter); break;
        case 8: outcome = WithPreconditioner<BiCgStab>(preconditioner, full, x, b, maxIter); break;
        default: solved = false;
    }
    // Reaching maxIter still counts as solved. The caller has to compare accuracy with the
    // tolerance to learn whether the method converged.
    if (solved) {
        iterations = outcome.iterations;
        accuracy = outcome.accuracy;
    }
    // The time includes the expansion of the matrix.
    seconds = GetSeconds() - start;
    return solved ? 1 : 0;
}

int IsDiagDominant(const SparseSystem& A) {
    const Matrix full = FullMatrix(A);
    for (Eigen::Index i = 0; i < full.outerSize(); ++i) {
        double diagonal = 0.0, others = 0.0;
        for (Matrix::InnerIterator it(full, i); it; ++it) (it.col() == i ? diagonal : others) += std::fabs(it.value());
        // Equality passes: a row 4, -1, -3 compares 4 with 4. A row without a stored diagonal
        // fails as soon as it has another nonzero entry, while an empty row passes.
        if (diagonal < others) return 0;
    }
    return 1;
}
