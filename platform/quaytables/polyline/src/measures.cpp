/*
 * Overlap of two intervals whose ends may come in either order, and a pyramid's volume.
 */
#include "quaytables/measures.h"

#include <algorithm>

int HaveIntersection(const double a[2], const double b[2], double overlap[2], double fractions[2]) {
    const double lo = std::max(std::min(a[0], a[1]), std::min(b[0], b[1]));
    const double hi = std::min(std::max(a[0], a[1]), std::max(b[0], b[1]));
    if (!(hi > lo)) return 0;
    overlap[0] = lo;
    overlap[1] = hi;
    // Signed, and never zero here because hi > lo: for a = {10, 0} and lo = 2, (2 - 10) / -10 =
    // 0.8.
    const double span = a[1] - a[0];
    fractions[0] = (lo - a[0]) / span;
    fractions[1] = (hi - a[0]) / span;
    return 1;
}

double GetV_Tetrahedron(double baseArea, double height, double* centroidHeight) {
    if (centroidHeight) *centroidHeight = height / 4.0;
    return baseArea * height / 3.0;
}
