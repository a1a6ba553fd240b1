#pragma once
// Swaps, 3D vector operations and extremes of arrays.

void swap_double(double& a, double& b);
void swap_float(float& a, float& b);
void swap_int(int& a, int& b);

// c = a x b (right-handed); c may alias a or b.
void vector_cross_vector(const double* a, const double* b, double* c);
double vector_dot_vector(const double* a, const double* b);
double vector_len(const double* v);

// Largest |v[i]|, largest and smallest v[i] of n values; 0 for n < 1.
float get_dim_absmax(const float* v, int n);
double get_dim_absmax(const double* v, int n);
float get_dim_max(const float* v, int n);
float get_dim_min(const float* v, int n);
