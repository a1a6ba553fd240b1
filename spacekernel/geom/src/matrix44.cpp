/*
 * Builds and applies 4x4 transforms stored row by row for row vectors, with the translation in
 * elements 12 to 14. Translate, Scale and Rotate each build a small matrix and multiply it on the
 * right, so steps act on a point in the order they were called. They set only the elements that
 * differ from the identity and rely on a new matrix starting as one.
 */
#include "spacekernel/matrix44.h"

#include <calcframe/geo_types.h>

#include <algorithm>
#include <cmath>

namespace {

void MultiplyInto(const double* a, const double* b, double* out) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[4 * r + k] * b[4 * k + c];
            out[4 * r + c] = sum;
        }
}

// (x, y, z, 1) * M, first three components.
void TransformPoint(const double* M, double& x, double& y, double& z) {
    const double px = x, py = y, pz = z;
    x = px * M[0] + py * M[4] + pz * M[8] + M[12];
    y = px * M[1] + py * M[5] + pz * M[9] + M[13];
    z = px * M[2] + py * M[6] + pz * M[10] + M[14];
}

}  // namespace

void CYqMatrix44::Identity() {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void CYqMatrix44::SetData(const double* d) { std::copy(d, d + 16, m); }

void CYqMatrix44::Multiply(const double* B) {
    // The product needs its own buffer, because each element of m is read for several results.
    double product[16];
    MultiplyInto(m, B, product);
    SetData(product);
}

void CYqMatrix44::Translate(const CGeoVector& t) {
    CYqMatrix44 T;
    T.m[12] = t.x;
    T.m[13] = t.y;
    T.m[14] = t.z;
    Multiply(T.m);
}

void CYqMatrix44::Scale(const CGeoVector& s) {
    CYqMatrix44 S;
    S.m[0] = s.x;
    S.m[5] = s.y;
    S.m[10] = s.z;
    Multiply(S.m);
}

void CYqMatrix44::Rotate(const CGeoVector& c, const CGeoVector& axis, double angle) {
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // No direction, no turn: T(-c) * T(+c) is the identity.
    if (length == 0.0) return;
    Translate(CGeoVector(-c.x, -c.y, -c.z));

    // Unit quaternion from the half angle, expanded into a matrix. For 90 degrees about z, w and
    // qz are both about 0.7071, so m[1] = 1 and m[4] = -1, and (1, 0, 0) turns to (0, 1, 0).
    const double w = std::cos(angle / 2.0);
    const double s = std::sin(angle / 2.0);
    const double ux = axis.x / length, uy = axis.y / length, uz = axis.z / length;
    const double qx = s * ux, qy = s * uy, qz = s * uz;
    CYqMatrix44 R;
    R.m[0] = 1.0 - 2.0 * (qy * qy + qz * qz);
    R.m[1] = 2.0 * (qx * qy + qz * w);
    R.m[2] = 2.0 * (qx * qz - qy * w);
    R.m[4] = 2.0 * (qx * qy - qz * w);
    R.m[5] = 1.0 - 2.0 * (qx * qx + qz * qz);
    R.m[6] = 2.0 * (qy * qz + qx * w);
    R.m[8] = 2.0 * (qx * qz + qy * w);
    R.m[9] = 2.0 * (qy * qz - qx * w);
    R.m[10] = 1.0 - 2.0 * (qx * qx + qy * qy);
    Multiply(R.m);

    Translate(c);
}

void CYqMatrix44::ApplyMatrixToPoint(CGeoVector& p) const { TransformPoint(m, p.x, p.y, p.z); }

void CYqMatrix44::ApplyMatrixToVector(CGeoVector& origin, CGeoVector& v) const {
    // The tip is taken before origin is overwritten with its transformed position. Subtracting the
    // two transformed points cancels the translation, leaving only the turn and scale in v.
    CGeoVector tip(origin.x + v.x, origin.y + v.y, origin.z + v.z);
    ApplyMatrixToPoint(origin);
    ApplyMatrixToPoint(tip);
    v = CGeoVector(tip.x - origin.x, tip.y - origin.y, tip.z - origin.z);
}
