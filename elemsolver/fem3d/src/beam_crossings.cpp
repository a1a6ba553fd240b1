// Crossing beams through a box grid: each segment's box (grown by the
// tolerance) is entered in the cells it covers; only segments that share a
// cell are tested.

#include "elemsolver/beam_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "calcframe/geo_crossing.h"

namespace elemsolver {

namespace {

struct SegmentBox {
    float lo[3], hi[3];
};

SegmentBox SegmentBoxOf(const BeamSegment& s, float tol) {
    const float a[3] = {s.a.x, s.a.y, s.a.z}, b[3] = {s.b.x, s.b.y, s.b.z};
    SegmentBox box{};
    for (int k = 0; k < 3; ++k) {
        box.lo[k] = std::min(a[k], b[k]) - tol;
        box.hi[k] = std::max(a[k], b[k]) + tol;
    }
    return box;
}

// An index below 2^20 fits in 20 bits, and the packed cell key in FindBeamCrossings depends on
// that.
constexpr std::int64_t kCellsPerAxis = 1 << 20;  // cells an axis may hold

struct CellGrid {
    float origin[3];
    double cell;
    // The clamp is done on the double before the cast, because converting a double too large for
    // the integer type is undefined. Coordinates outside the grid land in its first or last cell.
    std::int64_t Index(float v, int axis) const {
        const double i = std::floor((double(v) - origin[axis]) / cell);
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::clamp(i, 0.0, double(kCellsPerAxis - 1))), 0,
                                        kCellsPerAxis - 1);
    }
    // Counted in double: one box may cover up to 2^60 cells, and MakeCellGrid adds such counts
    // over all the boxes.
    double Cells(const SegmentBox& box) const {
        double product = 1.0;
        for (int k = 0; k < 3; ++k) product *= double(Index(box.hi[k], k) - Index(box.lo[k], k) + 1);
        return product;
    }
};

// A cell size that keeps the cell entries near a few per segment.
CellGrid MakeCellGrid(const std::vector<SegmentBox>& boxes, float tol) {
    CellGrid grid{};
    double extent = 0.0, mean = 0.0;
    for (int k = 0; k < 3; ++k) {
        float lo = boxes[0].lo[k], hi = boxes[0].hi[k];
        for (const SegmentBox& b : boxes) lo = std::min(lo, b.lo[k]), hi = std::max(hi, b.hi[k]);
        grid.origin[k] = lo;
        extent = std::max(extent, double(hi) - lo);
    }
    for (const SegmentBox& b : boxes) {
        double longest = 0.0;
        for (int k = 0; k < 3; ++k) longest = std::max(longest, double(b.hi[k]) - b.lo[k]);
        mean += longest;
    }
    mean /= double(boxes.size());
    // The cell starts at the mean longest box side. The extent term keeps the indices within
    // kCellsPerAxis, and 1e-30 prevents a division by zero when all boxes shrink to one point.
    grid.cell = std::max({mean, 2.0 * double(tol), extent / double(kCellsPerAxis - 1), 1e-30});
    const double budget = 32.0 * double(boxes.size()) + 64.0;
    // Doubling the cell ends at the latest when each box lies in a single cell, since the entries
    // then equal the number of boxes. For 100 boxes the budget is 3264 entries.
    for (;;) {
        double entries = 0.0;
        for (const SegmentBox& b : boxes) entries += grid.Cells(b);
        if (entries <= budget) break;
        grid.cell *= 2.0;
    }
    return grid;
}

}  // namespace

std::vector<BeamCrossing> FindBeamCrossings(const std::vector<BeamSegment>& beams, float tol) {
    std::vector<BeamCrossing> found;
    // Besides having nothing to pair, an empty list must stop here because MakeCellGrid reads
    // boxes[0].
    if (beams.size() < 2) return found;
    std::vector<SegmentBox> boxes;
    boxes.reserve(beams.size());
    for (const BeamSegment& s : beams) boxes.push_back(SegmentBoxOf(s, tol));
    const CellGrid grid = MakeCellGrid(boxes, tol);

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const SegmentBox& b = boxes[i];
        std::int64_t lo[3], hi[3];
        for (int k = 0; k < 3; ++k) lo[k] = grid.Index(b.lo[k], k), hi[k] = grid.Index(b.hi[k], k);
        for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
            for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
                for (std::int64_t z = lo[2]; z <= hi[2]; ++z)
                    cells[std::uint64_t(x) << 40 | std::uint64_t(y) << 20 | std::uint64_t(z)].push_back(
                        static_cast<std::uint32_t>(i));
    }
    // Members were entered in rising index order, so the smaller index is in the upper half of the
    // pair: segments 2 and 5 give 2 << 32 | 5. Two long segments can share several cells, hence
    // the removal of duplicates; the sort also makes the result independent of the hash map's
    // order.
    std::vector<std::uint64_t> pairs;
    for (const auto& [key, members] : cells)
        for (std::size_t p = 0; p < members.size(); ++p)
            for (std::size_t q = p + 1; q < members.size(); ++q)
                pairs.push_back(std::uint64_t(members[p]) << 32 | members[q]);
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    for (std::uint64_t pair : pairs) {
        const std::size_t j = pair >> 32, k = pair & 0xffffffffu;
        CFPoint at;
        // Sharing a cell makes a pair a candidate; this test decides. The stored j and k are
        // positions in beams, not element numbers.
        if (get_break_point(beams[j].a, beams[j].b, beams[k].a, beams[k].b, tol, at))
            found.push_back({j, k, at});
    }
    return found;
}

}  // namespace elemsolver
