// The tapered round column.

#include <cmath>
#include <numbers>

#include "glport/column3d.h"
#include "prism.h"

// Both outlines use the same angles, so point i at p1 joins point i at p2: with r1 = 2 and r2 = 1,
// (2, 0) runs to (1, 0). Both radii must be positive, so a cone with a sharp tip is refused and
// the solid emptied.
bool CColumn3D::FormTaper(double r1, double r2, const double p1[3], const double p2[3], double sweep, int n) {
    const bool full = sweep >= 360.0;
    if (!(r1 > 0.0) || !(r2 > 0.0) || !(sweep > 0.0) || n < (full ? 3 : 1)) {
        glport::FormPrism(*this, {}, p1, p2);
        return false;
    }
    std::vector<glport::SectionPoint> start, end;
    const double step = (full ? 360.0 : sweep) / n * std::numbers::pi / 180.0;
    const int points = full ? n : n + 1;
    for (int i = 0; i < points; ++i) {
        start.emplace_back(r1 * std::cos(i * step), r1 * std::sin(i * step));
        end.emplace_back(r2 * std::cos(i * step), r2 * std::sin(i * step));
    }
    // The centre goes into both outlines, as FormPrism requires them to be equally long.
    if (!full) {
        start.emplace_back(0.0, 0.0);
        end.emplace_back(0.0, 0.0);
    }
    return glport::FormPrism(*this, start, end, p1, p2);
}
