/*
 * Builds 3 x 3 row-major matrices of local axes from given vectors, from three angles or from a
 * member's two end points. The first two ways end in form_vecter_lamda and store the axes as rows,
 * so the matrix turns global components into local ones; form_zhigan_lamda stores them as columns,
 * the transpose of that. Mixing the two layouts turns vectors the wrong way without any error.
 */
#include "calcframe/numerics/direction_matrices.h"

#include "calcframe/numerics/vector_helpers.h"

#include <cmath>

namespace {

// A member counts as vertical when its axis is this close to global Z.
constexpr double kVerticalCosine = 1.0 - 1e-6;

// Divides without testing for zero length: the vertical branch takes over before x and Z become
// parallel, so the cross products passed in are at least about 0.0014 long.
void Normalise(double* v) {
    const double length = vector_len(v);
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

}  // namespace

void form_vecter_lamda(const double* e1, const double* e2, const double* e3, double* lambda) {
    const double* rows[3] = {e1, e2, e3};
    double result[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) result[i * 3 + j] = rows[i][j];
    }
    // Written last, so that lambda may overlap e1, e2 or e3.
    for (int k = 0; k < 9; ++k) lambda[k] = result[k];
}

void form_euler_lamda(double a1, double a2, double a3, double* lambda) {
    const double c1 = std::cos(a1), s1 = std::sin(a1);
    const double c2 = std::cos(a2), s2 = std::sin(a2);
    const double c3 = std::cos(a3), s3 = std::sin(a3);
    // Rows of (Rz(a1) Rx(a2) Rz(a3))^T: the local axes in global components.
    const double localX[3] = {c1 * c3 - s1 * c2 * s3, s1 * c3 + c1 * c2 * s3, s2 * s3};
    const double localY[3] = {-c1 * s3 - s1 * c2 * c3, -s1 * s3 + c1 * c2 * c3, s2 * c3};
    const double localZ[3] = {s1 * s2, -c1 * s2, c2};
    form_vecter_lamda(localX, localY, localZ, lambda);
}

void form_zhigan_lamda(const double* x, const double* y, const double* z, double beta,
                       double* lambda) {
    double axisX[3] = {x[1] - x[0], y[1] - y[0], z[1] - z[0]};
    const double length = vector_len(axisX);
    if (length == 0.0) {
        for (int k = 0; k < 9; ++k) lambda[k] = (k % 4 == 0) ? 1.0 : 0.0;
        return;
    }
    for (double& c : axisX) c /= length;

    double axisY[3];
    double axisZ[3];
    if (std::abs(axisX[2]) > kVerticalCosine) {
        // Vertical: z is global Y. y is taken from Y x x and z rebuilt from it
        // so that a nearly vertical member still gets orthonormal axes.
        const double globalY[3] = {0.0, 1.0, 0.0};
        vector_cross_vector(globalY, axisX, axisY);
        Normalise(axisY);
        vector_cross_vector(axisX, axisY, axisZ);
    } else {
        const double globalZ[3] = {0.0, 0.0, 1.0};
        // A member along +X gets z = (0, -1, 0) here and then y = (0, 0, 1).
        vector_cross_vector(axisX, globalZ, axisZ);
        Normalise(axisZ);
        vector_cross_vector(axisZ, axisX, axisY);
    }

    // Turns y and z about x by beta: at pi/2, y becomes the old z and z the old y reversed.
    const double c = std::cos(beta), s = std::sin(beta);
    for (int i = 0; i < 3; ++i) {
        const double turnedY = axisY[i] * c + axisZ[i] * s;
        const double turnedZ = -axisY[i] * s + axisZ[i] * c;
        lambda[i * 3 + 0] = axisX[i];
        lambda[i * 3 + 1] = turnedY;
        lambda[i * 3 + 2] = turnedZ;
    }
}

void form_zhigan_lamda(const float* x, const float* y, const float* z, float beta, float* lambda) {
    const double xd[2] = {x[0], x[1]};
    const double yd[2] = {y[0], y[1]};
    const double zd[2] = {z[0], z[1]};
    double result[9];
    form_zhigan_lamda(xd, yd, zd, beta, result);
    for (int k = 0; k < 9; ++k) lambda[k] = static_cast<float>(result[k]);
}
