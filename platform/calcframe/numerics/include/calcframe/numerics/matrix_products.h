#pragma once
// Products of dense row-major matrices of doubles. Each result is computed
// into a temporary first, so an output that aliases an input is harmless.
// Dimensions below 1 leave the output untouched.

#include "calcframe_export.h"

// C (l x n) = A (l x m) * B (m x n).
CALCFRAME_EXPORT void mut_matrix(double* C, const double* A, const double* B, int l, int m, int n);

// C (l x n) = A^T * B, A stored m x l, B m x n.
CALCFRAME_EXPORT void mut_matrix_1(double* C, const double* A, const double* B, int l, int m, int n);

// R (m x q) = A (m x n) * B (n x p) * C (p x q).
CALCFRAME_EXPORT void mut_matrix_lr(double* R, const double* A, const double* B, const double* C, int m, int n, int p,
                   int q);

// R (n1 x n4) = L^T * M * N, L stored n2 x n1, M n2 x n3, N n3 x n4.
CALCFRAME_EXPORT void mut_matrix_lr_1(double* R, const double* L, const double* M, const double* N, int n1, int n2,
                     int n3, int n4);
