/*
 * Grows lists without near duplicates: values in ascending order, points by distance from the
 * first one. Both functions return 1 when they add and 0 when an entry within tol is present.
 */
#include "calcframe/geo_arrays.h"

#include <algorithm>
#include <cmath>

int AddOneX2Array(std::vector<float>& values, float v, int /*mode*/, float tol) {
    // Needs values already ascending; the closest entries are then the two beside this slot, so no
    // others are checked.
    const auto at = std::lower_bound(values.begin(), values.end(), v);
    if (at != values.end() && std::fabs(*at - v) <= tol) return 0;
    if (at != values.begin() && std::fabs(*(at - 1) - v) <= tol) return 0;
    values.insert(at, v);
    return 1;
}

int AddOneCFPoint2Array(std::vector<CFPoint>& points, const CFPoint& p, int /*mode*/, float tol) {
    const bool present = std::any_of(points.begin(), points.end(), [&](const CFPoint& q) {
        return std::fabs(q.x - p.x) <= tol && std::fabs(q.y - p.y) <= tol &&
               std::fabs(q.z - p.z) <= tol;
    });
    if (present) return 0;
    if (points.empty()) {
        points.push_back(p);
        return 1;
    }
    const CFPoint first = points.front();
    const float d = first.Distance(p);
    // Starts past the front so the reference point stays first; equally distant points keep their
    // order of arrival.
    const auto at = std::find_if(points.begin() + 1, points.end(),
                                 [&](const CFPoint& q) { return first.Distance(q) > d; });
    points.insert(at, p);
    return 1;
}
