#include "calcframe/numerics/linear_solvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// A working copy of a row-major matrix: on the stack up to the size of an
// element matrix (the usual case, called once per element or Gauss point),
// on the heap beyond.
class WorkMatrix {
public:
    WorkMatrix(const double* from, int rows, int cols)
        : cols_(cols), size_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {
        if (size_ > kInline) heap_.resize(size_);
        if (size_ > 0) std::copy_n(from, size_, data());
    }
    WorkMatrix(const WorkMatrix&) = delete;
    WorkMatrix& operator=(const WorkMatrix&) = delete;

    double* data() { return size_ > kInline ? heap_.data() : inline_; }
    double* row(int r) { return data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_); }
    double& at(int r, int c) { return row(r)[c]; }
    void CopyTo(double* out) {
        if (size_ > 0) std::copy_n(data(), size_, out);
    }
    void SwapRows(int r1, int r2) { std::swap_ranges(row(r1), row(r1) + cols_, row(r2)); }
    // row `target` -= factor * row `source` (two different rows), entry by
    // entry.
    void SubtractRow(int target, int source, double factor) {
        double* __restrict out = row(target);
        const double* __restrict in = row(source);
        for (int j = 0; j < cols_; ++j) out[j] -= factor * in[j];
    }

private:
    static constexpr std::size_t kInline = 24 * 24;
    int cols_;
    std::size_t size_;
    double inline_[kInline];
    std::vector<double> heap_;
};

// Flags or index pairs per row: on the stack up to kInline rows.
template <class T>
class RowTable {
public:
    explicit RowTable(int rows, T initial) {
        if (rows > kInline) heap_.assign(static_cast<std::size_t>(rows), initial);
        else std::fill_n(inline_, rows, initial);
        data_ = rows > kInline ? heap_.data() : inline_;
    }
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;
    T& operator[](int i) { return data_[i]; }

private:
    static constexpr int kInline = 24;
    T inline_[kInline];
    std::vector<T> heap_;
    T* data_;
};

}  // namespace

int gaussj(double* a, int n, double* b, int m) {
    if (n < 1 || m < 0 || !a || (m > 0 && !b)) return 0;
    // Work on copies so that a singular system leaves the caller's arrays as
    // they were.
    WorkMatrix inv(a, n, n);
    WorkMatrix rhs(b, n, m);
    RowTable<char> pivoted(n, 0);
    RowTable<std::pair<int, int>> swaps(n, {0, 0});  // (row, column) of each pivot
    int swapCount = 0;

    for (int step = 0; step < n; ++step) {
        // Full pivoting: the largest entry among rows and columns not yet used.
        int pivotRow = -1, pivotCol = -1;
        double largest = 0.0;
        for (int i = 0; i < n; ++i) {
            if (pivoted[i]) continue;
            for (int j = 0; j < n; ++j) {
                if (pivoted[j]) continue;
                const double magnitude = std::abs(inv.at(i, j));
                if (magnitude > largest) {
                    largest = magnitude;
                    pivotRow = i;
                    pivotCol = j;
                }
            }
        }
        if (pivotRow < 0) return 0;  // only zeros left: singular
        pivoted[pivotCol] = 1;
        // Bring the pivot onto the diagonal; the column order is restored at
        // the end.
        if (pivotRow != pivotCol) {
            inv.SwapRows(pivotRow, pivotCol);
            rhs.SwapRows(pivotRow, pivotCol);
        }
        swaps[swapCount++] = {pivotRow, pivotCol};

        // Invert in place: the pivot column becomes the inverse's column.
        const int c = pivotCol;
        const double pivotInverse = 1.0 / inv.at(c, c);
        inv.at(c, c) = 1.0;
        for (int j = 0; j < n; ++j) inv.at(c, j) *= pivotInverse;
        for (int j = 0; j < m; ++j) rhs.at(c, j) *= pivotInverse;
        for (int i = 0; i < n; ++i) {
            if (i == c) continue;
            const double factor = inv.at(i, c);
            inv.at(i, c) = 0.0;
            inv.SubtractRow(i, c, factor);
            rhs.SubtractRow(i, c, factor);
        }
    }
    // Row swaps of A are column swaps of its inverse, undone in reverse.
    for (int s = swapCount - 1; s >= 0; --s) {
        const auto [first, second] = swaps[s];
        if (first == second) continue;
        for (int i = 0; i < n; ++i) std::swap(inv.at(i, first), inv.at(i, second));
    }
    inv.CopyTo(a);
    rhs.CopyTo(b);
    return 1;
}

int GetInverse(const double* A, double* B, int n, int m, double tol) {
    if (n < 1 || m < 1 || !A || !B) return 0;
    WorkMatrix U(A, n, n);
    WorkMatrix X(B, n, m);

    // Forward elimination with row pivoting.
    for (int k = 0; k < n; ++k) {
        int pivotRow = k;
        for (int i = k + 1; i < n; ++i) {
            if (std::abs(U.at(i, k)) > std::abs(U.at(pivotRow, k))) pivotRow = i;
        }
        const double pivot = U.at(pivotRow, k);
        // A zero pivot is refused whatever the tolerance: it would divide by 0.
        if (std::abs(pivot) < tol || pivot == 0.0) return 0;
        if (pivotRow != k) {
            U.SwapRows(pivotRow, k);
            X.SwapRows(pivotRow, k);
        }
        for (int i = k + 1; i < n; ++i) {
            const double factor = U.at(i, k) / pivot;
            if (factor == 0.0) continue;
            U.SubtractRow(i, k, factor);
            X.SubtractRow(i, k, factor);
        }
    }
    // Back substitution, one right-hand side column at a time.
    for (int k = n - 1; k >= 0; --k) {
        for (int j = 0; j < m; ++j) {
            double sum = X.at(k, j);
            for (int i = k + 1; i < n; ++i) sum -= U.at(k, i) * X.at(i, j);
            X.at(k, j) = sum / U.at(k, k);
        }
    }
    X.CopyTo(B);
    return 1;
}
