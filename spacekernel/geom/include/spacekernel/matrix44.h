#pragma once
// CYqMatrix44: a 4 x 4 affine transform acting on row vectors (p' = p * M),
// stored as sixteen doubles with element 4 * r + c in row r, column c: the
// array that glMultMatrixd takes. Every composing call multiplies on the
// right (M = M * A), so the new step happens after the existing ones.

#include "spacekernel_export.h"

class CGeoVector;

class SPACEKERNEL_EXPORT CYqMatrix44 {
public:
    double m[16];

    CYqMatrix44() { Identity(); }

    void Identity();
    void SetData(const double* d);
    // M = M * B; B may be this matrix's own array.
    void Multiply(const double* B);
    void Translate(const CGeoVector& t);
    void Scale(const CGeoVector& s);
    // Turns by angle (radians, right-handed) about the line through c along
    // axis. A zero axis leaves the matrix as it was.
    void Rotate(const CGeoVector& c, const CGeoVector& axis, double angle);

    // p = first three components of (p, 1) * M (no division by the fourth).
    void ApplyMatrixToPoint(CGeoVector& p) const;
    // Transforms the arrow from origin to origin + v: origin is replaced by
    // its image and v by the image of its tip minus the new origin.
    void ApplyMatrixToVector(CGeoVector& origin, CGeoVector& v) const;
};
