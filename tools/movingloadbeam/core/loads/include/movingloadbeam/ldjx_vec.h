#pragma once
// The numeric kernel of influence-line evaluation: three- and six-component
// element vectors, Hermite interpolation inside a beam element from its end
// values, and locating a position on an array of node coordinates. Nothing
// here allocates.

#include <cmath>
#include <span>

// Operation codes of the vector arithmetic.
inline constexpr int kLdjxAdd = 0;
inline constexpr int kLdjxSubtract = 1;
inline constexpr int kLdjxMultiply = 2;
inline constexpr int kLdjxDivide = 3;

// Axial, transverse and rotational component (Ux, Uy, Rz, or N, V, M).
class CLdjxVec3 {
public:
    CLdjxVec3() = default;
    CLdjxVec3(double a, double b, double c) : m_f{a, b, c} {}

    // Element-wise with another vector; division skips a zero divisor.
    int Apply(const CLdjxVec3& other, int op);
    // The same value on every component; division by zero changes nothing.
    int ApplyScalar(double value, int op);
    double Get(int i) const { return m_f[i]; }
    double* GetAddr(int i) { return &m_f[i]; }

    double m_f[3] = {};
};

// End values of a two-node beam element: node i's three, then node j's.
class CLdjxVec6 {
public:
    // A null source leaves the part as it is.
    int SetI(const CLdjxVec3* v);
    int SetJ(const CLdjxVec3* v);
    int SetBoth(const CLdjxVec3* vi, const CLdjxVec3* vj);
    // Copies another vector (nothing for itself or null).
    int CopyFrom(const CLdjxVec6* other);
    int ApplyScalar(double value, int op);
    double* GetAddr() { return m_f; }
    const double* GetAddr() const { return m_f; }

    double m_f[6] = {};
};

// (u, v, θ) at x of an element of length L from (ui, vi, θi, uj, vj, θj):
// linear axial displacement, cubic Hermite deflection and its slope; the
// mean of the ends when L is not above 0. 0 for a null element vector.
int InterpBeamDisp(const CLdjxVec6* element, double L, double x, CLdjxVec3* result);

// The deflection's weights on (vi, θi, vj, θj) at x of an element of
// length L (0.5, 0, 0.5, 0 when L is not above 0; inline, so that loops
// over many points vectorise), and the deflection from the six end values e.
inline void HermiteDeflectionWeights(double L, double x, double w[4]) {
    const bool degenerate = !(std::fabs(L) > 0.0);
    const double d = x / L;
    const double c = 1.0 - d;
    w[0] = degenerate ? 0.5 : c * c * (1.0 + 2.0 * d);
    w[1] = degenerate ? 0.0 : L * d * c * c;
    w[2] = degenerate ? 0.5 : d * d * (3.0 - 2.0 * d);
    w[3] = degenerate ? 0.0 : L * d * d * (d - 1.0);
}
double HermiteDeflection(const double* e, double L, double x);

// v(x) × scale into result (set to 0 first; null result: 1 at once). Side
// −1 excludes the start (|x| < 1e-8 gives 0), side +1 the end
// (|x − L| < 1e-8 gives 0). 0 (and result 0) for a null element vector.
int InterpDeflection(const CLdjxVec6* element, double L, double x, double scale, double* result, int side);

// The element (index of its start node) of an increasing or decreasing
// node array that holds x, with x's distance from the element's start and
// to its end; −1 before the first node, the node count − 1 at or beyond the
// last. Side −1 puts x on the element to the left when it lies within tol
// of the start node, side +1 on the element to the right when it lies
// within tol of the end node. Outputs may be null. Returns 1.
int LocateOnLine(std::span<const double> nodes, double x, int* element, double* fromStart, double* toEnd, int side,
                 double tol);
