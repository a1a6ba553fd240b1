// The description checks shared by the generators over the core. The
// crossing search enters every segment in the cells of a uniform grid that
// its widened box touches: two segments can only meet within the reach when
// their boxes overlap, so only such pairs go to the caller's test.

#include "tricore/description_checks.h"

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tricore {

namespace {

// About one cell per segment; a segment's box is listed in every cell it
// touches.
class SegmentGrid {
public:
    // The overlap test relies on x0 <= x1 and y0 <= y1, which FindFirstCrossing ensures by taking
    // minimum and maximum.
    struct Box {
        float x0, y0, x1, y1;
    };

    // Only a reference to the boxes is kept, so they must outlive the grid unchanged. With no
    // boxes starts_ stays empty, and later_neighbours must not be called.
    explicit SegmentGrid(const std::vector<Box>& boxes) : boxes_(boxes) {
        if (boxes.empty()) return;
        Box all = boxes[0];
        double extent = 0;
        for (const Box& b : boxes) {
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
            extent += std::max(b.x1 - b.x0, b.y1 - b.y0);
        }
        x0_ = all.x0;
        y0_ = all.y0;
        const double width = std::max(static_cast<double>(all.x1) - all.x0, 0.0);
        const double height = std::max(static_cast<double>(all.y1) - all.y0, 0.0);
        // Cells about as large as an average segment, and not many more
        // cells than segments.
        const double bySize = extent / static_cast<double>(boxes.size());
        // The side of a square cell if the whole area were shared out evenly: 100 boxes over 50 by
        // 50 give 5. The floor of 1e-300 keeps the root above zero when the area is zero.
        const double byCount = std::sqrt(std::max(width * height, 1e-300) / static_cast<double>(boxes.size()));
        cell_ = std::max({bySize, byCount, 1e-30});
        // The cap is applied before the cast, so a huge quotient cannot overflow int; at most 4097
        // columns result.
        columns_ = static_cast<int>(std::min(width / cell_, 4096.0)) + 1;
        rows_ = static_cast<int>(std::min(height / cell_, 4096.0)) + 1;
        // The cell is fitted again so that the capped counts still span the whole extent. With
        // width 10, height 3 and a cell of 3 there are 4 columns and 2 rows, and the cell becomes
        // 2.5.
        cell_ = std::max(width / columns_, height / rows_);
        if (!(cell_ > 0)) cell_ = 1;

        // Counts go in one place further on, so that the running sum turns them into start
        // positions: cells with 2, 0 and 3 entries give 0, 2, 2, 5, and cell c owns starts_[c] up
        // to starts_[c + 1].
        starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
        for_cells(boxes, [&](std::size_t cell, std::size_t) { ++starts_[cell + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        entries_.resize(starts_.back());
        // A copy serves as the moving write positions, since starts_ itself must keep the
        // beginnings.
        std::vector<std::size_t> fill(starts_.begin(), starts_.end() - 1);
        for_cells(boxes, [&](std::size_t cell, std::size_t segment) { entries_[fill[cell]++] = segment; });
    }

    // The segments after `segment` whose boxes overlap its box, in
    // increasing order, into `out` (`seen` marks those already taken).
    void later_neighbours(std::size_t segment, std::vector<std::size_t>& out, std::vector<std::size_t>& seen) const {
        out.clear();
        const Box& b = boxes_[segment];
        const CellRange r = range_of(b);
        for (int row = r.row0; row <= r.row1; ++row) {
            for (int column = r.column0; column <= r.column1; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
                for (std::size_t k = starts_[cell]; k < starts_[cell + 1]; ++k) {
                    const std::size_t other = entries_[k];
                    // The mark is segment + 1, so the initial 0 means not yet taken and one array
                    // serves all queries without being cleared. Asking for the same segment twice
                    // with the same array would find nothing the second time.
                    if (other <= segment || seen[other] == segment + 1) continue;
                    seen[other] = segment + 1;
                    const Box& o = boxes_[other];
                    if (o.x0 <= b.x1 && b.x0 <= o.x1 && o.y0 <= b.y1 && b.y0 <= o.y1) out.push_back(other);
                }
            }
        }
        // Cells yield neighbours in grid order; sorting lets the caller meet the lowest partner
        // first.
        std::sort(out.begin(), out.end());
    }

private:
    struct CellRange {
        int column0, row0, column1, row1;
    };
    // A box edge on the far border would index one past the end, as 10 / 2.5 = 4 with 4 columns
    // does; it is clamped to 3. The mapping never decreases, so overlapping boxes share at least
    // one cell.
    int clamp_index(double value, int count) const {
        return static_cast<int>(std::clamp(std::floor(value / cell_), 0.0, static_cast<double>(count - 1)));
    }
    CellRange range_of(const Box& b) const {
        return {clamp_index(static_cast<double>(b.x0) - x0_, columns_), clamp_index(static_cast<double>(b.y0) - y0_, rows_),
                clamp_index(static_cast<double>(b.x1) - x0_, columns_), clamp_index(static_cast<double>(b.y1) - y0_, rows_)};
    }
    // The counting and the filling pass both go through here; they must visit the same cells, or
    // entries would run over into the next cell's range.
    template <class Visit>
    void for_cells(const std::vector<Box>& boxes, Visit visit) const {
        for (std::size_t segment = 0; segment < boxes.size(); ++segment) {
            const CellRange r = range_of(boxes[segment]);
            for (int row = r.row0; row <= r.row1; ++row) {
                for (int column = r.column0; column <= r.column1; ++column) {
                    visit(static_cast<std::size_t>(row) * columns_ + column, segment);
                }
            }
        }
    }

    const std::vector<Box>& boxes_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> entries_;
};

// Ends are compared by number, so two ends at the same place under different numbers do not count
// as shared.
bool share_an_end(const CrossingSegment& s, const CrossingSegment& t) {
    return t.from == s.from || t.from == s.to || t.to == s.from || t.to == s.to;
}

}  // namespace

// Returns the pair with the lowest first index and, for it, the lowest second, always with first <
// second. The outputs are left untouched when nothing is found.
bool FindFirstCrossing(const std::vector<CrossingSegment>& segments, double reach,
                       const std::function<bool(std::size_t, std::size_t)>& meets, std::size_t& first,
                       std::size_t& second) {
    // Boxes widened by the reach and by a margin for rounding, in single
    // precision as well, far from the origin.
    std::vector<SegmentGrid::Box> boxes;
    boxes.reserve(segments.size());
    for (const CrossingSegment& s : segments) {
        // The margin grows with the coordinates, as the spacing of floats does: at 10000 it is
        // 0.1, while neighbouring floats lie about 0.001 apart.
        const double scale = std::max({std::fabs(s.ax), std::fabs(s.ay), std::fabs(s.bx), std::fabs(s.by), 1.0});
        const double widen = reach + 1e-5 * scale;
        boxes.push_back({static_cast<float>(std::min(s.ax, s.bx) - widen), static_cast<float>(std::min(s.ay, s.by) - widen),
                         static_cast<float>(std::max(s.ax, s.bx) + widen),
                         static_cast<float>(std::max(s.ay, s.by) + widen)});
    }
    const SegmentGrid grid(boxes);
    std::vector<std::size_t> candidates;
    std::vector<std::size_t> seen(segments.size(), 0);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        grid.later_neighbours(i, candidates, seen);
        for (std::size_t j : candidates) {
            if (share_an_end(segments[i], segments[j]) || !meets(i, j)) continue;
            first = i;
            second = j;
            return true;
        }
    }
    return false;
}

// Any intersection reported for the coordinates rounded to float counts, wherever on the edges it
// lies.
bool FirstEdgeCrossing(const std::vector<CrossingSegment>& edges, double tolerance, std::size_t& first,
                       std::size_t& second) {
    auto meets = [&](std::size_t i, std::size_t j) {
        const CrossingSegment& s = edges[i];
        const CrossingSegment& t = edges[j];
        float x = 0, y = 0;
        return JH_GetInterPoint_LineSection(static_cast<float>(s.ax), static_cast<float>(s.ay),
                                            static_cast<float>(s.bx), static_cast<float>(s.by),
                                            static_cast<float>(t.ax), static_cast<float>(t.ay),
                                            static_cast<float>(t.bx), static_cast<float>(t.by), x, y, tolerance) != 0;
    };
    return FindFirstCrossing(edges, tolerance, meets, first, second);
}

bool FirstSegmentCrossing(const std::vector<CrossingSegment>& segments, double tolerance, std::size_t& first,
                          std::size_t& second) {
    auto meets = [&](std::size_t i, std::size_t j) {
        const CrossingSegment& s = segments[i];
        const CrossingSegment& t = segments[j];
        double x = 0, y = 0;
        if (!JH_GetInterPoint_LineSection(s.ax, s.ay, s.bx, s.by, t.ax, t.ay, t.bx, t.by, x, y, tolerance)) return false;
        const double ends[4][2] = {{s.ax, s.ay}, {s.bx, s.by}, {t.ax, t.ay}, {t.bx, t.by}};
        // A meeting point nearer than the tolerance to one of the four ends is no crossing:
        // (0,0)-(2,0) and (1,0)-(1,1) meet at an end of the second and pass, given a positive
        // tolerance.
        return std::none_of(std::begin(ends), std::end(ends),
                            [&](const double* p) { return get_dist(x, y, p[0], p[1]) < tolerance; });
    };
    return FindFirstCrossing(segments, tolerance, meets, first, second);
}

// Each edge keeps the direction in which it first occurs. Polygons 0,1,2 and 2,1,3 give five
// edges, as 2-1 repeats 1-2.
int DistinctEdges(const std::vector<const std::vector<int>*>& polygons, std::vector<int>& from, std::vector<int>& to) {
    from.clear();
    to.clear();
    std::unordered_set<std::uint64_t> kept;
    for (const std::vector<int>* polygon : polygons) {
        const std::size_t n = polygon->size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = (*polygon)[k];
            const int b = (*polygon)[(k + 1) % n];
            const auto low = static_cast<std::uint32_t>(std::min(a, b));
            const auto high = static_cast<std::uint32_t>(std::max(a, b));
            // The smaller number fills the upper 32 bits and the larger the lower, so both
            // directions of an edge share one key and different edges never do.
            if (!kept.insert((static_cast<std::uint64_t>(low) << 32) | high).second) continue;
            from.push_back(a);
            to.push_back(b);
        }
    }
    return static_cast<int>(from.size());
}

// Adds one det_tri term per edge, taken from the origin, with the last corner joined to the first.
// The sign is that of det_tri, and no corners give 0.
double SignedPolygonArea(const std::vector<std::pair<double, double>>& corners) {
    const std::size_t n = corners.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [ax, ay] = corners[i];
        const auto& [bx, by] = corners[(i + 1) % n];
        sum += det_tri(0.0, 0.0, ax, ay, bx, by);
    }
    return 0.5 * sum;
}

// Equality is exact, without a tolerance; the search stops at the first repeat.
bool HasRepeatedPoint(const std::vector<std::pair<double, double>>& points) {
    struct Hash {
        std::size_t operator()(const std::pair<double, double>& xy) const {
            // -0.0 and 0.0 are equal: adding 0.0 hashes them alike.
            const std::size_t hx = std::hash<double>()(xy.first + 0.0);
            const std::size_t hy = std::hash<double>()(xy.second + 0.0);
            // Multiplying one half keeps (a, b) and (b, a) from hashing alike, as a plain
            // exclusive or would make them.
            return hx * 0x9E3779B97F4A7C15ull ^ hy;
        }
    };
    std::unordered_set<std::pair<double, double>, Hash> seen;
    seen.reserve(points.size());
    for (const auto& xy : points) {
        if (!seen.insert(xy).second) return true;
    }
    return false;
}

}  // namespace tricore
