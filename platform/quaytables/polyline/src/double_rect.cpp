/*
 * Rectangle tests that rely on the constructor putting the corners in order, so that x1 <= x2 and
 * y1 <= y2 hold whichever opposite corners are passed.
 */
#include "quaytables/double_rect.h"

#include <algorithm>

namespace quaytables {

namespace {
// An overlap must exceed this in both x and y, so a shared edge is no intersection.
constexpr double kOverlapTol = 1e-5;
}

CDoubleRect::CDoubleRect(double ax, double ay, double bx, double by)
    : x1(std::min(ax, bx)), y1(std::min(ay, by)), x2(std::max(ax, bx)), y2(std::max(ay, by)) {}

int CDoubleRect::PtInRect(double x, double y, double tol) const {
    return (x >= x1 - tol && x <= x2 + tol && y >= y1 - tol && y <= y2 + tol) ? 1 : 0;
}

int CDoubleRect::IntersectRect(const CDoubleRect& o) const {
    const double dx = std::min(x2, o.x2) - std::max(x1, o.x1);
    const double dy = std::min(y2, o.y2) - std::max(y1, o.y1);
    return (dx > kOverlapTol && dy > kOverlapTol) ? 1 : 0;
}

}  // namespace quaytables
