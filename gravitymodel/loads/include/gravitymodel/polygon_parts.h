#pragma once
// A polygon split at a horizontal water level: area (absolute) and
// centroid of the piece above and of the piece below. Shared by the member
// weights and the soil-region weights, as is a polygon's polygon set.

#include <vector>

#include <spacekernel/dpt_array.h>
#include <spacekernel/polygon_set.h>

namespace gravitymodel::detail {

struct PolygonPart {
    int points = 0;  // vertices of the piece
    double area = 0;
    double cx = 0, cy = 0;
};

struct LevelSplit {
    int result = -1;  // 0 wholly above, 1 wholly below, 2 cut
    PolygonPart upper, lower;
};

// Area (absolute) and centroid of a closed polygon; zeros below three points.
PolygonPart Measure(const std::vector<CDPoint>& piece);

// false when the polygon cannot be split (fewer than three points).
bool SplitAtLevel(const CDPtArray& polygon, double level, LevelSplit& out);

// The closed polygon as a polygon set, for the kernel's boolean operations.
CYqPolygonSet AsPolygonSet(const CDPtArray& polygon);

}  // namespace gravitymodel::detail
