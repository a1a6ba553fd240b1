/*
 * Works on raw pointers: the vector functions read three components of each vector and the extreme
 * functions n values, with no check on the array's length.
 */
#include "calcframe/numerics/vector_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

void swap_double(double& a, double& b) { std::swap(a, b); }
void swap_float(float& a, float& b) { std::swap(a, b); }
void swap_int(int& a, int& b) { std::swap(a, b); }

void vector_cross_vector(const double* a, const double* b, double* c) {
    // All three components are computed before c is written, because c may be a or b.
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}

double vector_dot_vector(const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double vector_len(const double* v) { return std::sqrt(vector_dot_vector(v, v)); }

namespace {

template <typename T>
T AbsMax(const T* v, int n) {
    // Starting from 0 covers n < 1 without a separate test.
    T largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(v[i]));
    return largest;
}

}  // namespace

float get_dim_absmax(const float* v, int n) { return AbsMax(v, n); }
double get_dim_absmax(const double* v, int n) { return AbsMax(v, n); }

// max_element returns the end pointer for an empty range, which must not be dereferenced.
float get_dim_max(const float* v, int n) { return n < 1 ? 0.0f : *std::max_element(v, v + n); }
float get_dim_min(const float* v, int n) { return n < 1 ? 0.0f : *std::min_element(v, v + n); }
