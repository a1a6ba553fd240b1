#include "calcframe/numerics/matrix_products.h"

#include <algorithm>
#include <cstddef>
#include <functional>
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
// C never overlaps A or B (a Scratch, or an output found apart from both):
// the restrict qualifiers spare the vectorised loop its overlap checks.
// kColumns > 0 fixes n at compile time, so that the row loop is unrolled.
template <int kColumns>
void ProductRows(const double* __restrict A, const double* __restrict B, int l, int m, int n, bool transposeA,
                 double* __restrict C) {
    const int columns = kColumns > 0 ? kColumns : n;
    for (int i = 0; i < l; ++i) {
        double* cRow = C + i * columns;
        for (int k = 0; k < m; ++k) {
            const double a = transposeA ? A[k * l + i] : A[i * m + k];
            if (a == 0.0) continue;
            const double* bRow = B + k * columns;
            for (int j = 0; j < columns; ++j) cRow[j] += a * bRow[j];
        }
    }
}

// The widths of the element matrices (twelve and nine freedoms, three
// strains) run with a row loop of known length.
void Product(const double* A, const double* B, int l, int m, int n, bool transposeA, double* C) {
    switch (n) {
        case 12: ProductRows<12>(A, B, l, m, n, transposeA, C); break;
        case 9: ProductRows<9>(A, B, l, m, n, transposeA, C); break;
        case 3: ProductRows<3>(A, B, l, m, n, transposeA, C); break;
        default: ProductRows<0>(A, B, l, m, n, transposeA, C); break;
    }
}

// True when the count entries at out share memory with the inCount
// entries at in (std::less orders pointers of different arrays).
bool Overlap(const double* out, std::size_t count, const double* in, std::size_t inCount) {
    const std::less<const double*> before;
    return before(in, out + count) && before(out, in + inCount);
}

// C (l x n) = A * B or A^T * B (A holding aCount entries): straight into C
// when it is apart from both factors (the usual case, which then spares
// the copy), else through a Scratch.
void ProductInto(double* C, const double* A, std::size_t aCount, const double* B, int l, int m, int n,
                 bool transposeA) {
    const std::size_t count = static_cast<std::size_t>(l) * static_cast<std::size_t>(n);
    if (!Overlap(C, count, A, aCount) && !Overlap(C, count, B, static_cast<std::size_t>(m) * n)) {
        std::fill_n(C, count, 0.0);
        Product(A, B, l, m, n, transposeA, C);
        return;
    }
    Scratch result(l, n);
    Product(A, B, l, m, n, transposeA, result.data());
    result.CopyTo(C);
}

}  // namespace

void mut_matrix(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    ProductInto(C, A, static_cast<std::size_t>(l) * m, B, l, m, n, false);
}

void mut_matrix_1(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    ProductInto(C, A, static_cast<std::size_t>(m) * l, B, l, m, n, true);
}

void mut_matrix_lr(double* R, const double* A, const double* B, const double* C, int m, int n, int p,
                   int q) {
    if (m < 1 || n < 1 || p < 1 || q < 1) return;
    Scratch AB(m, p);
    Product(A, B, m, n, p, false, AB.data());
    // R may alias A or B, whose product is already in AB: only C matters.
    ProductInto(R, AB.data(), static_cast<std::size_t>(m) * p, C, m, p, q, false);
}

void mut_matrix_lr_1(double* R, const double* L, const double* M, const double* N, int n1, int n2,
                     int n3, int n4) {
    if (n1 < 1 || n2 < 1 || n3 < 1 || n4 < 1) return;
    Scratch LtM(n1, n3);
    Product(L, M, n1, n2, n3, true, LtM.data());
    ProductInto(R, LtM.data(), static_cast<std::size_t>(n1) * n3, N, n1, n3, n4, false);
}
