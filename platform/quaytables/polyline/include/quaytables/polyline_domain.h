#pragma once
// Vertical strips between outlines.

#include <limits>

#include "quaytables/point_container.h"
#include "quaytables/polyline_query.h"

// Cuts the area between the outlines into vertical strips at the distinct x
// of the key points that lie within the outlines' x range (x within 0.001
// count as one). Each strip is the quadrilateral (x1, top), (x2, top),
// (x2, bottom), (x1, bottom), top and bottom being the highest and lowest
// crossings of any outline with the strip's two sides; strips without
// height are skipped. regions is emptied first; the last argument has no
// effect. Returns the number of strips.
template <class Outlines, class C, class Regions>
int FormDomain(const Outlines& outlines, const C& keyPoints, Regions& regions, int /*unused*/) {
    using namespace quaytables::detail;
    using Region = PointOf<Regions>;
    using Point = PointOf<Region>;
    regions.clear();
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (int k = 0; k < Count(outlines); ++k)
        for (int i = 0; i < Count(At(outlines, k)); ++i) {
            lo = std::min(lo, At(At(outlines, k), i).x);
            hi = std::max(hi, At(At(outlines, k), i).x);
        }
    std::vector<double> xs;
    for (int i = 0; i < Count(keyPoints); ++i)
        if (At(keyPoints, i).x >= lo && At(keyPoints, i).x <= hi) xs.push_back(At(keyPoints, i).x);
    std::sort(xs.begin(), xs.end());
    std::vector<double> cuts;
    for (double x : xs)
        if (cuts.empty() || x - cuts.back() > 0.001) cuts.push_back(x);

    // Highest and lowest crossing of the outlines at x; false when none.
    const auto band = [&outlines](double x, double& top, double& bottom) {
        bool any = false;
        for (int k = 0; k < Count(outlines); ++k)
            ForEachLevelCrossing(At(outlines, k), x, true, [&](double y) {
                top = any ? std::max(top, y) : y;
                bottom = any ? std::min(bottom, y) : y;
                any = true;
            });
        return any;
    };
    int count = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double x1 = cuts[i], x2 = cuts[i + 1];
        double top1 = 0, bottom1 = 0, top2 = 0, bottom2 = 0;
        if (!band(x1, top1, bottom1) || !band(x2, top2, bottom2)) continue;
        if (top1 - bottom1 <= 0.0 && top2 - bottom2 <= 0.0) continue;
        Region strip;
        for (const auto& [x, y] : {std::pair{x1, top1}, std::pair{x2, top2}, std::pair{x2, bottom2},
                                   std::pair{x1, bottom1}}) {
            Point p{};
            p.x = x;
            p.y = y;
            strip.push_back(p);
        }
        regions.push_back(strip);
        ++count;
    }
    return count;
}
