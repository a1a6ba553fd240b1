#pragma once
// Swaps, 3D vector operations and extremes of arrays.

#include "calcframe_export.h"

CALCFRAME_EXPORT void swap_double(double& a, double& b);
CALCFRAME_EXPORT void swap_float(float& a, float& b);
CALCFRAME_EXPORT void swap_int(int& a, int& b);

// c = a x b (right-handed); c may alias a or b.
CALCFRAME_EXPORT void vector_cross_vector(const double* a, const double* b, double* c);
CALCFRAME_EXPORT double vector_dot_vector(const double* a, const double* b);
CALCFRAME_EXPORT double vector_len(const double* v);

// Largest |v[i]|, largest and smallest v[i] of n values; 0 for n < 1.
CALCFRAME_EXPORT float get_dim_absmax(const float* v, int n);
CALCFRAME_EXPORT double get_dim_absmax(const double* v, int n);
CALCFRAME_EXPORT float get_dim_max(const float* v, int n);
CALCFRAME_EXPORT float get_dim_min(const float* v, int n);
