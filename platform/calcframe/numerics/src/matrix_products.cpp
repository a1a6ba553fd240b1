#include "calcframe/numerics/matrix_products.h"

#include <algorithm>
#include <vector>

namespace {

// Room for a product, zeroed: on the stack up to a 24 x 24 matrix (element
// matrices are no larger), on the heap beyond. Products are computed into
// it first so that the output may alias an input.
class Scratch {
public:
    explicit Scratch(int l, int n) : size_(static_cast<std::size_t>(l) * static_cast<std::size_t>(n)) {
        if (size_ > kInline) heap_.resize(size_);
        std::fill_n(data(), size_, 0.0);
    }
    double* data() { return size_ > kInline ? heap_.data() : inline_; }
    void CopyTo(double* out) { std::copy_n(data(), size_, out); }

private:
    static constexpr std::size_t kInline = 24 * 24;
    std::size_t size_;
    double inline_[kInline];
    std::vector<double> heap_;
};

// C += (l x m) * (m x n); A^T with A stored m x l when transposeA is set.
// A zero factor is skipped: it would add only zeros (the matrices are
// finite), and transformations are mostly zeros. Each entry of C sums its
// products in the order of k, and C's rows are run along contiguously, so
// that the innermost loop is vectorised. (Skipping a zero term never
// changes a sum that starts at +0: the right-hand factor of a triple
// product may be the sparse one and is still taken row by row.)
// C is always a Scratch of its own, never one of the factors: the
// restrict qualifiers spare the vectorised loop its overlap checks.
void Product(const double* __restrict A, const double* __restrict B, int l, int m, int n, bool transposeA,
             double* __restrict C) {
    for (int i = 0; i < l; ++i) {
        double* cRow = C + i * n;
        for (int k = 0; k < m; ++k) {
            const double a = transposeA ? A[k * l + i] : A[i * m + k];
            if (a == 0.0) continue;
            const double* bRow = B + k * n;
            for (int j = 0; j < n; ++j) cRow[j] += a * bRow[j];
        }
    }
}

}  // namespace

void mut_matrix(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    Scratch result(l, n);
    Product(A, B, l, m, n, false, result.data());
    result.CopyTo(C);
}

void mut_matrix_1(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    Scratch result(l, n);
    Product(A, B, l, m, n, true, result.data());
    result.CopyTo(C);
}

void mut_matrix_lr(double* R, const double* A, const double* B, const double* C, int m, int n, int p,
                   int q) {
    if (m < 1 || n < 1 || p < 1 || q < 1) return;
    Scratch AB(m, p), result(m, q);
    Product(A, B, m, n, p, false, AB.data());
    Product(AB.data(), C, m, p, q, false, result.data());
    result.CopyTo(R);
}

void mut_matrix_lr_1(double* R, const double* L, const double* M, const double* N, int n1, int n2,
                     int n3, int n4) {
    if (n1 < 1 || n2 < 1 || n3 < 1 || n4 < 1) return;
    Scratch LtM(n1, n3), result(n1, n4);
    Product(L, M, n1, n2, n3, true, LtM.data());
    Product(LtM.data(), N, n1, n3, n4, false, result.data());
    result.CopyTo(R);
}
