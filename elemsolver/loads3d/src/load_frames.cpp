// The frames of the 3D load distribution.

#include "elemsolver/load_frames3d.h"

#include <cmath>

#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/numerics/vector_helpers.h"

namespace elemsolver::loads3d {

namespace {
// Builds the axis frame of a line and moves three- and six-value sets between global axes and a
// frame; the Into functions multiply by the matrix, the From functions by its transpose, so for
// perpendicular unit axes they undo each other.
void Normalise(double* v) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0)
        for (int k = 0; k < 3; ++k) v[k] /= len;
}
}  // namespace

void LineFrame(const double* p0, const double* p1, double* E) {
    double e1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    Normalise(e1);
    if (e1[2] > 0.9999999) e1[2] = 1.0;
    if (e1[2] < -0.9999999) e1[2] = -1.0;
    const double Z[3] = {0.0, 0.0, 1.0};
    double e2[3], e3[3];
    vector_cross_vector(Z, e1, e2);
    Normalise(e2);
    vector_cross_vector(e1, e2, e3);
    // For a vertical line Z x e1 is zero and leaves no usable e2, so e3 is set along global Y. Its
    // sign follows e1, which gives lines pointing up and down the same e2.
    if (e1[2] > 0.99999 || e1[2] < -0.99999) {
        e3[0] = 0.0, e3[1] = e1[2] > 0.0 ? 1.0 : -1.0, e3[2] = 0.0;
        vector_cross_vector(e3, e1, e2);
    }
    form_vecter_lamda(e1, e2, e3, E);
}

void IntoRows(const double* rows, const double* v, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = rows[3 * i] * v[0] + rows[3 * i + 1] * v[1] + rows[3 * i + 2] * v[2];
}

void FromRows(const double* rows, const double* v, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = rows[i] * v[0] + rows[3 + i] * v[1] + rows[6 + i] * v[2];
}

void SetIntoRows(const double* rows, const double* v, double* out) {
    IntoRows(rows, v, out);
    IntoRows(rows, v + 3, out + 3);
}

void SetFromRows(const double* rows, const double* v, double* out) {
    FromRows(rows, v, out);
    FromRows(rows, v + 3, out + 3);
}

}  // namespace elemsolver::loads3d
