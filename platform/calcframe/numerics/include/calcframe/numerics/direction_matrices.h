#pragma once
// 3 x 3 direction matrices, row-major. One convention everywhere: a matrix
// whose rows are the local axes turns global components into local ones
// (local = lambda * global).

#include "calcframe_export.h"

// lambda with rows e1, e2, e3.
CALCFRAME_EXPORT void form_vecter_lamda(const double* e1, const double* e2, const double* e3, double* lambda);

// Local axes from three Euler angles in radians, z-x-z: the global axes
// turned about Z by a1 (precession), then about the new x by a2 (nutation),
// then about the new z by a3 (spin). lambda holds the local axes as rows,
// that is (Rz(a1) * Rx(a2) * Rz(a3))^T.
CALCFRAME_EXPORT void form_euler_lamda(double a1, double a2, double a3, double* lambda);

// A member from point 0 to point 1 (x[i], y[i], z[i]) turned by beta about
// its axis. lambda's COLUMNS are the member's local x, y, z in global
// components. Local x runs from point 0 to point 1; at beta = 0 local z is
// unit(x cross global Z), or global Y for a vertical member (|x . Z| above
// 1 - 1e-6), and y = z cross x. beta turns the section:
// y' = y cos(beta) + z sin(beta), z' = -y sin(beta) + z cos(beta).
// A zero-length member gives the identity.
CALCFRAME_EXPORT void form_zhigan_lamda(const double* x, const double* y, const double* z, double beta,
                       double* lambda);
CALCFRAME_EXPORT void form_zhigan_lamda(const float* x, const float* y, const float* z, float beta, float* lambda);
