#pragma once
// Numeric utilities of the section design library: vectors and n×n
// matrices (row-major, element (r, c) at c + n·r), LU factorisation and
// inversion, Newton–Raphson for systems and scalars, bisection, the real
// roots of quadratics and cubics, version comparison, the check-report
// writer and a rectangle. Plain functions without state.

#include <string>
#include <vector>

#include "sectiondesign_export.h"

class CRTF;

// √(Σ v[i]²).
SECTIONDESIGN_EXPORT double vectorLength(int n, double* v);
// a[i] −= b[i].
SECTIONDESIGN_EXPORT void VectorSub(int n, double* a, double* b);
// v becomes M·v.
SECTIONDESIGN_EXPORT void MutyMatrix(int n, double* v, double* M);

// In-place LU factorisation with partial pivoting (unit lower factor below
// the diagonal); perm holds the pivot row of each column. 0, or −1 for a
// pivot below 1e-5 in magnitude. aux is set to 0.
int HSLUFactorization(double* A, int* perm, int n, double& aux);
// Solves with the factors: x is the right side on entry, the solution on
// exit; 0.
int HSLUSystem(double* A, int* perm, double* x, int n);
// Replaces A by its inverse: 0; −1 singular (A partly overwritten); −2
// when the work memory cannot be had.
SECTIONDESIGN_EXPORT int HSInvertMatrix(int n, double* A);

// The Jacobian of f at x by forward differences of 1e-4: J[i + n·j] is
// ∂f_j/∂x_i.
SECTIONDESIGN_EXPORT void Jakebi(int n, void (*f)(double* x, double* fx), double* x, double* J);
// Newton–Raphson for f(x) = 0, at most 100 iterations: 0 when a step
// shorter than 1e-5 is found (that step is not applied), −1 otherwise.
SECTIONDESIGN_EXPORT int LNEquationsSolveRaphson(int n, void (*f)(double* x, double* fx), double* x);

// A root of f between a and b by halving: 0 found, 1 no sign change (x
// unchanged), −1 not within 100 halvings.
SECTIONDESIGN_EXPORT int HEBisectrix(double (*f)(double), double a, double b, double& x);
// Newton's iteration from x with a numeric slope: 0 converged, −1 not
// within 100 iterations.
SECTIONDESIGN_EXPORT int HENumericNewtonRaphson(double (*f)(double), double& x);

// Real roots of a·x² + b·x + c: 0 with two distinct roots (or the linear
// root twice); −1 for no real root, a double root or a degenerate equation.
SECTIONDESIGN_EXPORT int Cal_AX2_BX_C(double a, double b, double c, double& x1, double& x2);
// Roots of a·x³ + b·x² + c·x + d by Cardano (im the imaginary parts): 0, or
// −1 when |a| < 1e-6.
SECTIONDESIGN_EXPORT int Cal_AX3_BX2_CX_D(double a, double b, double c, double d, double& x1, double& x2, double& x3, double& im1,
                     double& im2, double& im3);
// Appends the real roots of the cubic (or of the quadratic when |a| < 1e-6)
// to roots, then sorts roots and drops equal neighbours; the solver's
// result.
SECTIONDESIGN_EXPORT int Fun(double a, double b, double c, double d, std::vector<double>& roots);

// Dotted versions compared field by field, a missing field counting as −1:
// 1, 0 or −1.
SECTIONDESIGN_EXPORT int CompareVersion(const std::string& first, const std::string& second);

// Writes the lines marked "错误：" (red) and "警告：" (orange) with the
// prefix after the marker: 1 clean, 0 warnings, −1 errors, −2 a line with
// both.
SECTIONDESIGN_EXPORT int WriteCheckRes(CRTF& rtf, const std::vector<std::string>& lines, const std::string* prefix);

namespace sectiondesign {

// A rectangle of x-min, y-min, x-max, y-max.
class SECTIONDESIGN_EXPORT CDoubleRect {
public:
    CDoubleRect() = default;
    CDoubleRect(double xMin, double yMin, double xMax, double yMax);

    // 1 when (x, y) lies strictly inside the rectangle grown by tol.
    int PtInRect(double x, double y, double tol) const;
    // 1 when a corner of either rectangle lies in the other (tolerance
    // 1e-5); an overlap in a cross shape counts as none.
    int IntersectRect(const CDoubleRect& other) const;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace sectiondesign
