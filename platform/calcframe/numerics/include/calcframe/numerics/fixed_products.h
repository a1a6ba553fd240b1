#pragma once
// Products of row-major matrices whose sizes are known at compile time, for
// element kernels that form small matrices at every integration point. Each
// entry is summed from +0 in the order of k, as mut_matrix sums it, so both
// give the same bits for finite factors (mut_matrix skips zero terms, and
// adding ±0 never changes a sum that starts at +0). The fixed sizes let the
// compiler keep a row in registers and vectorise it. The output must not
// overlap a factor.

namespace fixedsize {

// C (L x N) = A (L x M) * B (M x N).
template <int L, int M, int N>
inline void Product(double* __restrict C, const double* __restrict A, const double* __restrict B) {
    for (int i = 0; i < L; ++i) {
        double row[N] = {};
        for (int k = 0; k < M; ++k) {
            const double a = A[i * M + k];
            for (int j = 0; j < N; ++j) row[j] += a * B[k * N + j];
        }
        for (int j = 0; j < N; ++j) C[i * N + j] = row[j];
    }
}

// C (L x N) = A^T * B, A stored M x L.
template <int L, int M, int N>
inline void TransposedProduct(double* __restrict C, const double* __restrict A, const double* __restrict B) {
    for (int i = 0; i < L; ++i) {
        double row[N] = {};
        for (int k = 0; k < M; ++k) {
            const double a = A[k * L + i];
            for (int j = 0; j < N; ++j) row[j] += a * B[k * N + j];
        }
        for (int j = 0; j < N; ++j) C[i * N + j] = row[j];
    }
}

}  // namespace fixedsize
