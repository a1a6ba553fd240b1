#pragma once
// An axis-parallel rectangle in double precision.

#include "quaytables_export.h"

namespace quaytables {

class QUAYTABLES_EXPORT CDoubleRect {
public:
    double x1 = 0.0;  // left
    double y1 = 0.0;  // bottom
    double x2 = 0.0;  // right
    double y2 = 0.0;  // top

    CDoubleRect() = default;
    // From two opposite corners in any order.
    CDoubleRect(double ax, double ay, double bx, double by);

    // 1 when (x, y) lies in the rectangle grown by tol on every side.
    int PtInRect(double x, double y, double tol = 0.0) const;
    // 1 when the interiors overlap by more than 1e-5 in x and in y; touching
    // rectangles do not intersect.
    int IntersectRect(const CDoubleRect& other) const;
};

}  // namespace quaytables
