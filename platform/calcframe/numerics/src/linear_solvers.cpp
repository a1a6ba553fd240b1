#include "calcframe/numerics/linear_solvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Working room of count entries: on the stack up to kInline (the small
// systems element formulas solve at every element), on the heap beyond.
template <class T, std::size_t kInline>
class SolverRoom {
public:
    explicit SolverRoom(std::size_t count) {
        if (count > kInline) heap_.resize(count);
    }
    T* data() { return heap_.empty() ? inline_ : heap_.data(); }

private:
    T inline_[kInline];
    std::vector<T> heap_;
};
constexpr std::size_t kSolverInlineEntries = 24 * 24;
constexpr std::size_t kSolverInlineRows = 24;

// A copy of count entries from values, row-major as the caller laid them out.
class Matrix : public SolverRoom<double, kSolverInlineEntries> {
public:
    Matrix(const double* values, std::size_t count) : SolverRoom(count) { std::copy_n(values, count, data()); }
};

void SwapRows(double* mat, int cols, int r1, int r2) {
    std::swap_ranges(mat + r1 * cols, mat + (r1 + 1) * cols, mat + r2 * cols);
}

// row `target` -= factor * row `source`; two different rows, so the
// vectorised loop needs no overlap check.
void SubtractRow(double* mat, int cols, int target, int source, double factor) {
    double* __restrict to = mat + target * cols;
    const double* __restrict from = mat + source * cols;
    for (int j = 0; j < cols; ++j) to[j] -= factor * from[j];
}

// Gauss-Jordan on the working copies (swaps gets the (row, column) of each
// pivot); false on a singular matrix. kN, kM > 0
// fix n and m at compile time, so that the row loops have a known length
// (the operations and their order are the same either way).
template <int kN, int kM>
bool GaussJordan(double* __restrict inv, int n, double* __restrict rhs, int m, char* pivoted,
                 std::pair<int, int>* swaps) {
    if constexpr (kN > 0) n = kN;
    if constexpr (kM > 0) m = kM;
    std::fill_n(pivoted, n, false);
    int swapCount = 0;

    for (int step = 0; step < n; ++step) {
        // Full pivoting: the largest entry among rows and columns not yet used.
        int pivotRow = -1, pivotCol = -1;
        double largest = 0.0;
        for (int i = 0; i < n; ++i) {
            if (pivoted[i]) continue;
            for (int j = 0; j < n; ++j) {
                if (pivoted[j]) continue;
                const double magnitude = std::abs(inv[i * n + j]);
                if (magnitude > largest) {
                    largest = magnitude;
                    pivotRow = i;
                    pivotCol = j;
                }
            }
        }
        if (pivotRow < 0) return false;  // only zeros left: singular
        pivoted[pivotCol] = true;
        // Bring the pivot onto the diagonal; the column order is restored at
        // the end.
        if (pivotRow != pivotCol) {
            SwapRows(inv, n, pivotRow, pivotCol);
            SwapRows(rhs, m, pivotRow, pivotCol);
        }
        swaps[swapCount++] = {pivotRow, pivotCol};

        // Invert in place: the pivot column becomes the inverse's column.
        const int c = pivotCol;
        const double pivotInverse = 1.0 / inv[c * n + c];
        inv[c * n + c] = 1.0;
        for (int j = 0; j < n; ++j) inv[c * n + j] *= pivotInverse;
        for (int j = 0; j < m; ++j) rhs[c * m + j] *= pivotInverse;
        for (int i = 0; i < n; ++i) {
            if (i == c) continue;
            const double factor = inv[i * n + c];
            inv[i * n + c] = 0.0;
            SubtractRow(inv, n, i, c, factor);
            SubtractRow(rhs, m, i, c, factor);
        }
    }
    // Row swaps of A are column swaps of its inverse, undone in reverse.
    for (int k = swapCount - 1; k >= 0; --k) {
        const auto [row, column] = swaps[k];
        if (row == column) continue;
        for (int i = 0; i < n; ++i) std::swap(inv[i * n + row], inv[i * n + column]);
    }
    return true;
}

}  // namespace

int gaussj(double* a, int n, double* b, int m) {
    if (n < 1 || m < 0 || !a || (m > 0 && !b)) return 0;
    // Work on copies so that a singular system leaves the caller's arrays as
    // they were.
    Matrix invRoom(a, static_cast<std::size_t>(n) * n);
    Matrix rhsRoom(b, static_cast<std::size_t>(n) * m);
    double* inv = invRoom.data();
    double* rhs = rhsRoom.data();
    SolverRoom<char, kSolverInlineRows> pivotedRoom(static_cast<std::size_t>(n));
    SolverRoom<std::pair<int, int>, kSolverInlineRows> swapRoom(static_cast<std::size_t>(n));
    // The thin plate triangle solves 9 x 9 with nine right-hand sides at
    // every element.
    const bool solved = n == 9 && m == 9
                            ? GaussJordan<9, 9>(inv, n, rhs, m, pivotedRoom.data(), swapRoom.data())
                            : GaussJordan<0, 0>(inv, n, rhs, m, pivotedRoom.data(), swapRoom.data());
    if (!solved) return 0;
    std::copy_n(inv, static_cast<std::size_t>(n) * n, a);
    std::copy_n(rhs, static_cast<std::size_t>(n) * m, b);
    return 1;
}

int GetInverse(const double* A, double* B, int n, int m, double tol) {
    if (n < 1 || m < 1 || !A || !B) return 0;
    Matrix uRoom(A, static_cast<std::size_t>(n) * n);
    Matrix xRoom(B, static_cast<std::size_t>(n) * m);
    double* U = uRoom.data();
    double* X = xRoom.data();

    // Forward elimination with row pivoting.
    for (int k = 0; k < n; ++k) {
        int pivotRow = k;
        for (int i = k + 1; i < n; ++i) {
            if (std::abs(U[i * n + k]) > std::abs(U[pivotRow * n + k])) pivotRow = i;
        }
        const double pivot = U[pivotRow * n + k];
        // A zero pivot is refused whatever the tolerance: it would divide by 0.
        if (std::abs(pivot) < tol || pivot == 0.0) return 0;
        if (pivotRow != k) {
            SwapRows(U, n, pivotRow, k);
            SwapRows(X, m, pivotRow, k);
        }
        for (int i = k + 1; i < n; ++i) {
            const double factor = U[i * n + k] / pivot;
            if (factor == 0.0) continue;
            SubtractRow(U, n, i, k, factor);
            SubtractRow(X, m, i, k, factor);
        }
    }
    // Back substitution, one right-hand side column at a time.
    for (int k = n - 1; k >= 0; --k) {
        for (int j = 0; j < m; ++j) {
            double sum = X[k * m + j];
            for (int i = k + 1; i < n; ++i) sum -= U[k * n + i] * X[i * m + j];
            X[k * m + j] = sum / U[k * n + k];
        }
    }
    std::copy_n(X, static_cast<std::size_t>(n) * m, B);
    return 1;
}
