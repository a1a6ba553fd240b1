// The square prism.

#include "glport/polygon_pole.h"

#include "prism.h"

// With a = 2 the corners lie at plus and minus 1, counter-clockwise; a side of zero, below zero or
// NaN empties the solid.
bool CPolygonPole::FormCube(double a, const double p1[3], const double p2[3]) {
    const double h = a / 2;
    if (!(a > 0.0)) {
        glport::FormPrism(*this, {}, p1, p2);
        return false;
    }
    return glport::FormPrism(*this, {{-h, -h}, {h, -h}, {h, h}, {-h, h}}, p1, p2);
}
