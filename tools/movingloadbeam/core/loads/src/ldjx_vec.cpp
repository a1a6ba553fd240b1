// Element vectors, Hermite interpolation and locating a position.

#include "movingloadbeam/ldjx_vec.h"

#include <cmath>

namespace {

// Supplies the arithmetic for reading displacements inside beam elements from their end values.
// The vector classes pass each component through one operation, in which a zero divisor or an
// unknown code returns the left operand. Full interpolation and the single deflection share the
// same Hermite weights, so they agree at a point. LocateOnLine gives the element and the distance
// from its start that the interpolation takes as x.
double ApplyOp(double a, double b, int op) {
    switch (op) {
        case kLdjxAdd: return a + b;
        case kLdjxSubtract: return a - b;
        case kLdjxMultiply: return a * b;
        case kLdjxDivide: return b == 0.0 ? a : a / b;
        default: return a;
    }
}

}  // namespace

int CLdjxVec3::Apply(const CLdjxVec3& other, int op) {
    for (int i = 0; i < 3; ++i) m_f[i] = ApplyOp(m_f[i], other.m_f[i], op);
    return 1;
}

int CLdjxVec3::ApplyScalar(double value, int op) {
    for (double& f : m_f) f = ApplyOp(f, value, op);
    return 1;
}

int CLdjxVec6::SetI(const CLdjxVec3* v) {
    if (v)
        for (int k = 0; k < 3; ++k) m_f[k] = v->m_f[k];
    return 1;
}

int CLdjxVec6::SetJ(const CLdjxVec3* v) {
    if (v)
        for (int k = 0; k < 3; ++k) m_f[3 + k] = v->m_f[k];
    return 1;
}

// A null end keeps its old values while the other is still set.
int CLdjxVec6::SetBoth(const CLdjxVec3* vi, const CLdjxVec3* vj) {
    SetI(vi);
    return SetJ(vj);
}

int CLdjxVec6::CopyFrom(const CLdjxVec6* other) {
    if (other && other != this)
        for (int k = 0; k < 6; ++k) m_f[k] = other->m_f[k];
    return 1;
}

int CLdjxVec6::ApplyScalar(double value, int op) {
    for (double& f : m_f) f = ApplyOp(f, value, op);
    return 1;
}

double HermiteDeflection(const double* e, double L, double x) {
    double w[4];
    HermiteDeflectionWeights(L, x, w);
    // The axial values e[0] and e[3] play no part. At x = 2 of L = 4 the weights are 0.5, 0.5, 0.5
    // and −0.5.
    return w[0] * e[1] + w[1] * e[2] + w[2] * e[4] + w[3] * e[5];
}

int InterpBeamDisp(const CLdjxVec6* element, double L, double x, CLdjxVec3* result) {
    if (!element) return 0;
    if (!result) return 1;
    const double* e = element->m_f;
    // Written as a negation so that a NaN length also takes the mean.
    if (!(std::fabs(L) > 0.0)) {
        for (int k = 0; k < 3; ++k) result->m_f[k] = 0.5 * (e[k] + e[3 + k]);
        return 1;
    }
    const double d = x / L;
    const double c = 1.0 - d;
    result->m_f[0] = c * e[0] + d * e[3];
    result->m_f[1] = HermiteDeflection(e, L, x);
    // The derivative of the four deflection weights by x; it gives θi at x = 0 and θj at x = L.
    result->m_f[2] = -6.0 * d * c / L * e[1] + c * (1.0 - 3.0 * d) * e[2] + 6.0 * d * c / L * e[4] +
                     d * (3.0 * d - 2.0) * e[5];
    return 1;
}

int InterpDeflection(const CLdjxVec6* element, double L, double x, double scale, double* result, int side) {
    if (!result) return 1;
    *result = 0.0;
    if (!element) return 0;
    // For a point on a shared node, side −1 leaves only the left element's value and side +1 only
    // the right one's.
    if (side == -1 && std::fabs(x) < 1e-8) return 1;
    if (side == 1 && std::fabs(x - L) < 1e-8) return 1;
    *result = HermiteDeflection(element->m_f, L, x) * scale;
    return 1;
}

int LocateOnLine(std::span<const double> nodes, double x, int* element, double* fromStart, double* toEnd, int side,
                 double tol) {
    int found = 0;
    double before = 0.0;
    double after = 0.0;
    const int n = static_cast<int>(nodes.size());
    if (n > 0) {
        const double span = nodes[n - 1] - nodes[0];
        // The sign lets one comparison serve both node orders. On decreasing nodes the distances
        // come out negative, hence the absolute values in the tolerance tests.
        const double s = span > 0.0 ? 1.0 : -1.0;
        int i = 0;
        while (i < n && !(s * (x - nodes[i]) < 0.0)) ++i;
        // Here i counts the nodes at or before x. For nodes 0, 5, 10 and x = 7 it is 2: element 1,
        // with distances 2 and 3.
        found = i - 1;
        if (i == 0) {
            after = nodes[0] - x;
            before = -span;
        } else {
            before = x - nodes[i - 1];
            after = i == n ? span : nodes[i] - x;
        }
        if (side == -1 && i >= 1 && std::fabs(before) <= tol) {
            if (i == 1) {
                found = -1;
                before = after = 0.0;
            } else {
                // At x = 5 on the same nodes the result moves from element 1 to element 0, with
                // distances 5 and 0.
                found = i - 2;
                before = x - nodes[i - 2];
                after = nodes[i - 1] - x;
            }
        } else if (side == 1 && std::fabs(after) <= tol) {
            // On the end node: the next element, none after the last node.
            found = i;
            // Just short of a node the distance from the start comes out slightly negative,
            // because x still lies before it.
            if (i + 1 < n) {
                before = x - nodes[i];
                after = nodes[i + 1] - x;
            } else {
                before = after = 0.0;
            }
        }
    }
    if (element) *element = found;
    if (fromStart) *fromStart = before;
    if (toEnd) *toEnd = after;
    return 1;
}
