// The round column.

#include "glport/column3d.h"

#include <cmath>
#include <numbers>

#include "prism.h"

// A full turn with n = 4 gives points at 0, 90, 180 and 270 degrees; the one at 360 would repeat
// the first. A 90 degree sweep with n = 2 gives points at 0, 45 and 90 plus the centre, which
// closes the sector. The negated comparisons also reject NaN.
bool CColumn3D::FormColumn(double r, const double p1[3], const double p2[3], double sweep, int n) {
    const bool full = sweep >= 360.0;
    if (!(r > 0.0) || !(sweep > 0.0) || n < (full ? 3 : 1)) {
        // An empty outline makes FormPrism clear the solid, so no earlier shape survives a refused
        // call.
        glport::FormPrism(*this, {}, p1, p2);
        return false;
    }
    std::vector<glport::SectionPoint> outline;
    const double step = (full ? 360.0 : sweep) / n * std::numbers::pi / 180.0;
    const int points = full ? n : n + 1;
    for (int i = 0; i < points; ++i) outline.emplace_back(r * std::cos(i * step), r * std::sin(i * step));
    if (!full) outline.emplace_back(0.0, 0.0);
    return glport::FormPrism(*this, outline, p1, p2);
}
