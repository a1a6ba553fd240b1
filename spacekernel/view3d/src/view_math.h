#pragma once
// The camera's matrix arithmetic on column-major 4 × 4 doubles (OpenGL
// order): the same matrices gluLookAt, gluPerspective and glOrtho build,
// products, inversion and the window mapping of gluProject/gluUnProject.

namespace view3d {

void LookAtMatrix(const double eye[3], const double center[3], const double up[3], double out[16]);
void PerspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar, double out[16]);
void OrthoMatrix(double l, double r, double b, double t, double n, double f, double out[16]);
// out = a × b (column vectors: b applies first); out may alias neither.
void MultiplyMatrices(const double a[16], const double b[16], double out[16]);
// false for a singular matrix (out untouched).
bool InvertMatrix(const double m[16], double out[16]);
bool ProjectPoint(const double obj[3], const double modelview[16], const double projection[16],
                  const int viewport[4], double win[3]);
bool UnprojectPoint(const double win[3], const double modelview[16], const double projection[16],
                    const int viewport[4], double obj[3]);

}  // namespace view3d
