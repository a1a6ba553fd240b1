// Vectors, matrices and the Newton–Raphson iteration for systems.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sectiondesign/numeric_util.h"

namespace {

// Pivots below it make the matrix singular.
constexpr double kPivotFloor = 0.00001;
constexpr double kJacobianStep = 0.0001;
constexpr double kNewtonStepFloor = 0.00001;
constexpr int kNewtonIterations = 100;

}  // namespace

double vectorLength(int n, double* v) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += v[i] * v[i];
    return std::sqrt(sum);
}

void VectorSub(int n, double* a, double* b) {
    for (int i = 0; i < n; ++i) a[i] -= b[i];
}

void MutyMatrix(int n, double* v, double* M) {
    // v is both input and output, so the product is built apart; writing into v directly would
    // spoil the later rows.
    std::vector<double> product(n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) product[r] += M[c + n * r] * v[c];
    std::copy(product.begin(), product.end(), v);
}

// Works column by column: first the entries above the diagonal, then the candidates on and below
// it, from which the pivot row is chosen.
int HSLUFactorization(double* A, int* perm, int n, double& aux) {
    aux = 0;
    const auto at = [A, n](int r, int c) -> double& { return A[c + n * r]; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            double sum = at(j, i);
            for (int k = 0; k < j; ++k) sum -= at(j, k) * at(k, i);
            at(j, i) = sum;
        }
        int pivot = i;
        // Starting below zero lets even a zero candidate set the pivot row; the floor test then
        // rejects it before any division.
        double largest = -1;
        for (int j = i; j < n; ++j) {
            double sum = at(j, i);
            for (int k = 0; k < i; ++k) sum -= at(j, k) * at(k, i);
            at(j, i) = sum;
            if (std::fabs(sum) > largest) {
                largest = std::fabs(sum);
                pivot = j;
            }
        }
        if (largest < kPivotFloor) return -1;
        perm[i] = pivot;
        // Whole rows are swapped, multipliers already stored on the left included, so the lower
        // factor stays in step with perm.
        if (pivot != i)
            for (int c = 0; c < n; ++c) std::swap(at(pivot, c), at(i, c));
        const double inverse = 1 / at(i, i);
        for (int j = i + 1; j < n; ++j) at(j, i) *= inverse;
    }
    return 0;
}

int HSLUSystem(double* A, int* perm, double* x, int n) {
    const auto at = [A, n](int r, int c) { return A[c + n * r]; };
    for (int i = 0; i < n; ++i) {
        // Replays the row swaps in the order of the factorisation. perm[i] is never less than i,
        // so entries already solved are not moved.
        std::swap(x[perm[i]], x[i]);
        // The lower factor has a unit diagonal, so forward substitution needs no division.
        for (int j = 0; j < i; ++j) x[i] -= at(i, j) * x[j];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j < n; ++j) x[i] -= at(i, j) * x[j];
        x[i] /= at(i, i);
    }
    return 0;
}

int HSInvertMatrix(int n, double* A) {
    if (n <= 0) return -1;
    std::vector<double> inverse;
    std::vector<double> column;
    std::vector<int> perm;
    try {
        // Widened before multiplying, so that n·n is not computed in int.
        const std::size_t size = static_cast<std::size_t>(n);
        inverse.resize(size * size);
        column.resize(size);
        perm.resize(size);
    } catch (const std::bad_alloc&) {
        return -2;
    } catch (const std::length_error&) {
        return -2;
    }
    double aux = 0;
    if (HSLUFactorization(A, perm.data(), n, aux) != 0) return -1;
    // Column j of the inverse solves A·x = e_j. The results are collected apart because every
    // solve still needs the factors held in A.
    for (int j = 0; j < n; ++j) {
        std::fill(column.begin(), column.end(), 0.0);
        column[j] = 1;
        HSLUSystem(A, perm.data(), column.data(), n);
        for (int r = 0; r < n; ++r) inverse[j + static_cast<std::size_t>(n) * r] = column[r];
    }
    std::copy(inverse.begin(), inverse.end(), A);
    return 0;
}

void Jakebi(int n, void (*f)(double* x, double* fx), double* x, double* J) {
    std::vector<double> f0(n);
    std::vector<double> shifted(n);
    f(x, f0.data());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The saved value is put back afterwards, since adding and then subtracting the step
            // could leave a rounding error in the caller's x.
            const double kept = x[i];
            x[i] += kJacobianStep;
            f(x, shifted.data());
            // Row j belongs to f_j and column i to x_i. For f = x² at x = 1 the quotient is
            // (1.00020001 − 1)/0.0001 = 2.0001.
            J[i + n * j] = (shifted[j] - f0[j]) / kJacobianStep;
            x[i] = kept;
        }
    }
}

int LNEquationsSolveRaphson(int n, void (*f)(double* x, double* fx), double* x) {
    for (int iteration = 0; iteration < kNewtonIterations; ++iteration) {
        std::vector<double> residual(n);
        std::vector<double> jacobian(static_cast<std::size_t>(n) * n);
        f(x, residual.data());
        Jakebi(n, f, x, jacobian.data());
        // As the iteration always did: the inversion's result is not tested.
        HSInvertMatrix(n, jacobian.data());
        // residual now holds the Newton step J⁻¹·f(x) and no longer f(x), so the length tested
        // next is that of the step.
        MutyMatrix(n, residual.data(), jacobian.data());
        if (vectorLength(n, residual.data()) < kNewtonStepFloor) return 0;
        VectorSub(n, x, residual.data());
    }
    return -1;
}
