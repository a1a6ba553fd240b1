#include "calcframe/numerics/matrix_products.h"

#include <algorithm>
#include <vector>

namespace {

// Products are written through a temporary so that the output may alias an
// input; the matrices here are small (at most a few dozen rows).
void CopyOut(const std::vector<double>& result, double* out) {
    std::copy(result.begin(), result.end(), out);
}

// (l x m) * (m x n); A^T with A stored m x l when transposeA is set.
std::vector<double> Product(const double* A, const double* B, int l, int m, int n, bool transposeA) {
    std::vector<double> C(static_cast<std::size_t>(l) * n, 0.0);
    for (int i = 0; i < l; ++i) {
        for (int k = 0; k < m; ++k) {
            const double a = transposeA ? A[k * l + i] : A[i * m + k];
            const double* bRow = B + k * n;
            double* cRow = C.data() + i * n;
            for (int j = 0; j < n; ++j) cRow[j] += a * bRow[j];
        }
    }
    return C;
}

}  // namespace

void mut_matrix(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    CopyOut(Product(A, B, l, m, n, false), C);
}

void mut_matrix_1(double* C, const double* A, const double* B, int l, int m, int n) {
    if (l < 1 || m < 1 || n < 1) return;
    CopyOut(Product(A, B, l, m, n, true), C);
}

void mut_matrix_lr(double* R, const double* A, const double* B, const double* C, int m, int n, int p,
                   int q) {
    if (m < 1 || n < 1 || p < 1 || q < 1) return;
    const std::vector<double> AB = Product(A, B, m, n, p, false);
    CopyOut(Product(AB.data(), C, m, p, q, false), R);
}

void mut_matrix_lr_1(double* R, const double* L, const double* M, const double* N, int n1, int n2,
                     int n3, int n4) {
    if (n1 < 1 || n2 < 1 || n3 < 1 || n4 < 1) return;
    const std::vector<double> LtM = Product(L, M, n1, n2, n3, true);
    CopyOut(Product(LtM.data(), N, n1, n3, n4, false), R);
}
