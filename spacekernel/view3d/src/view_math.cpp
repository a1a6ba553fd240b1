/*
 * Builds the camera's view and projection matrices, multiplies and inverts them, and carries
 * points between object space and window pixels. The element at row r and column c sits at index 4
 * * c + r. ProjectPoint runs a point through Transform twice, while UnprojectPoint chains
 * MultiplyMatrices, InvertMatrix and Transform to go back. No state is kept between calls: results
 * go into the caller's arrays, and the bool functions return false where a division by zero would
 * follow.
 */
#include "view_math.h"

#include <cmath>
#include <numbers>

namespace view3d {
namespace {

// A zero vector is left as it is, so a missing direction gives zeros rather than NaN.
void Normalize(double v[3]) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len == 0.0) return;
    for (int i = 0; i < 3; ++i) v[i] /= len;
}

void Cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void Identity(double m[16]) {
    // The diagonal elements are 0, 5, 10 and 15, the multiples of 5.
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

// out = m × (v, 1) as a column vector.
void Transform(const double m[16], const double v[4], double out[4]) {
    for (int r = 0; r < 4; ++r)
        out[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
}

}  // namespace

void LookAtMatrix(const double eye[3], const double center[3], const double up[3], double out[16]) {
    double f[3] = {center[0] - eye[0], center[1] - eye[1], center[2] - eye[2]};
    Normalize(f);
    double s[3];
    Cross(f, up, s);
    Normalize(s);
    double u[3];
    // s and f are already perpendicular unit vectors, so u needs no Normalize.
    Cross(s, f, u);
    Identity(out);
    for (int i = 0; i < 3; ++i) {
        // The axes fill the rows, not the columns, which turns world directions into camera ones.
        // f is negated because the camera looks down its own -z.
        out[4 * i + 0] = s[i];
        out[4 * i + 1] = u[i];
        out[4 * i + 2] = -f[i];
    }
    // Minus the eye's dot product with each axis moves the eye to the origin. The third sum has no
    // minus because its row already holds -f.
    out[12] = -(s[0] * eye[0] + s[1] * eye[1] + s[2] * eye[2]);
    out[13] = -(u[0] * eye[0] + u[1] * eye[1] + u[2] * eye[2]);
    out[14] = f[0] * eye[0] + f[1] * eye[1] + f[2] * eye[2];
}

// aspect must not be 0 and zNear must differ from zFar, since both are divided by. A 90 degree
// field gives half = 45 degrees and cot = 1.
void PerspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar, double out[16]) {
    const double half = fovyDegrees / 2.0 * std::numbers::pi / 180.0;
    const double cot = std::cos(half) / std::sin(half);
    const double depth = zFar - zNear;
    Identity(out);
    out[0] = cot / aspect;
    out[5] = cot;
    out[10] = -(zFar + zNear) / depth;
    // Puts -z into the clip w, so dividing by w shrinks distant points. Element 15 must then lose
    // its identity 1, or w would be off by one.
    out[11] = -1.0;
    out[14] = -2.0 * zNear * zFar / depth;
    out[15] = 0.0;
}

void OrthoMatrix(double l, double r, double b, double t, double n, double f, double out[16]) {
    Identity(out);
    // With l = 0 and r = 4 the scale is 0.5 and the shift -1, so x from 0 to 4 lands on -1 to 1.
    out[0] = 2.0 / (r - l);
    out[5] = 2.0 / (t - b);
    out[10] = -2.0 / (f - n);
    out[12] = -(r + l) / (r - l);
    out[13] = -(t + b) / (t - b);
    out[14] = -(f + n) / (f - n);
}

void MultiplyMatrices(const double a[16], const double b[16], double out[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[4 * k + r] * b[4 * c + k];
            out[4 * c + r] = sum;
        }
}

bool InvertMatrix(const double m[16], double out[16]) {
    // Gauss-Jordan with partial pivoting on [m | I].
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Copies m into rows first; out is written only after the elimination succeeds.
            a[r][c] = m[4 * c + r];
            a[r][c + 4] = (r == c) ? 1.0 : 0.0;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // The largest candidate is zero, so the whole rest of the column is zero and no inverse
        // exists.
        if (a[pivot][c] == 0.0) return false;
        for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        const double inv = 1.0 / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Saved first, because the loop below overwrites a[r][c] when k reaches c.
            const double factor = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= factor * a[c][k];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[4 * c + r] = a[r][c + 4];
    return true;
}

bool ProjectPoint(const double obj[3], const double modelview[16], const double projection[16],
                  const int viewport[4], double win[3]) {
    const double in[4] = {obj[0], obj[1], obj[2], 1.0};
    double eye[4], clip[4];
    Transform(modelview, in, eye);
    Transform(projection, eye, clip);
    if (clip[3] == 0.0) return false;
    // Divides by w, then moves -1..1 to 0..1. In a 400 wide viewport starting at 0, an x of 0
    // becomes 0.5 and then pixel 200.
    for (int i = 0; i < 3; ++i) clip[i] = clip[i] / clip[3] * 0.5 + 0.5;
    win[0] = viewport[0] + clip[0] * viewport[2];
    win[1] = viewport[1] + clip[1] * viewport[3];
    win[2] = clip[2];
    return true;
}

bool UnprojectPoint(const double win[3], const double modelview[16], const double projection[16],
                    const int viewport[4], double obj[3]) {
    double both[16], inverse[16];
    MultiplyMatrices(projection, modelview, both);
    if (!InvertMatrix(both, inverse)) return false;
    if (viewport[2] == 0 || viewport[3] == 0) return false;
    // Reverses ProjectPoint's window mapping: pixel 200 of 400 gives 0.5 * 2 - 1 = 0.
    const double ndc[4] = {(win[0] - viewport[0]) / viewport[2] * 2.0 - 1.0,
                           (win[1] - viewport[1]) / viewport[3] * 2.0 - 1.0, win[2] * 2.0 - 1.0, 1.0};
    double out[4];
    Transform(inverse, ndc, out);
    if (out[3] == 0.0) return false;
    // The inverse yields a homogeneous point; dividing by its w gives the real coordinates.
    for (int i = 0; i < 3; ++i) obj[i] = out[i] / out[3];
    return true;
}

}  // namespace view3d
