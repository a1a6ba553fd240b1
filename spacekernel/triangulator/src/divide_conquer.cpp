// Delaunay triangulation by divide and conquer with alternating cuts.
//
// A partial triangulation carries a bounding triangle (a ghost, its third
// corner null) outside each hull edge, the ghosts bonded to each other in a
// ring. For the hull edge u -> v (counterclockwise) the ghost has corners
// (v, u, null). A part is handed on by two ghost sides: far left, with its
// origin at the part's leftmost point and its destination null, and far
// right, with its origin null and its destination at the rightmost point
// (for a horizontal cut, read bottommost and topmost).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "tri_message.h"

namespace tricore {

namespace {

// A point's coordinates beside the point: partitioning these compares
// within one array instead of following a pointer per comparison.
struct SortEntry {
    double xy[2];
    Point point;
};

const double* coordinates(Point p) { return p; }
const double* coordinates(const SortEntry& e) { return e.xy; }

// The exact order along one axis, ties going by the other coordinate: a
// strict order of distinct points, so that the parts of every cut lie on
// their own sides of it. Written without branches, so that many items can
// be compared in a row without mispredicted jumps.
struct AxisOrder {
    int axis;

    bool before(const double* p, const double* pivot) const {
        const int other = 1 - axis;
        return (p[axis] < pivot[axis]) | ((p[axis] == pivot[axis]) & (p[other] < pivot[other]));
    }
    bool after(const double* p, const double* pivot) const { return before(pivot, p); }
};

// Bit i: (order.*Test)(item first + i, pivot), for count <= 64 items.
template <bool (AxisOrder::*Test)(const double*, const double*) const, class Item>
std::uint64_t order_bits(const Item* array, int first, int count, const AxisOrder& order, const double* pivot) {
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i) bits |= std::uint64_t((order.*Test)(coordinates(array[first + i]), pivot)) << i;
    return bits;
}

std::uint64_t low_bits(int count) { return count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1; }

// One partition step: afterwards the items before index `left` are not
// after the pivot and those after index `right` are not before it.
//
// Two scans meet from the ends, swapping the items that stop them. The
// comparisons are made 64 at a time into bit masks and each scan jumps to
// its next stop by counting bits: the same stops, so the same swaps, as
// comparing one item at a time. The items strictly between the scans are
// untouched until a scan reaches them, so a mask stays right for them; only
// the item at `right`, swapped in the previous round, is compared afresh by
// the left scan.
template <class Item>
void partition(Item* array, int n, const AxisOrder& order, const double pivot[2], int& left, int& right) {
    left = -1;
    right = n;
    int leftBase = 0, leftEnd = 0;  // before() bits of [leftBase, leftEnd)
    std::uint64_t leftBits = 0;
    int rightBase = n, rightEnd = n;  // after() bits of [rightBase, rightEnd)
    std::uint64_t rightBits = 0;
    while (left < right) {
        // Left scan: the first p > left with !before, or right + 1.
        int p = left + 1;
        for (;;) {
            if (p >= right) {
                if (p == right && order.before(coordinates(array[p]), pivot)) ++p;
                break;
            }
            if (p >= leftEnd) {
                leftBase = p;
                leftEnd = std::min(p + 64, right);
                leftBits = order_bits<&AxisOrder::before>(array, leftBase, leftEnd - leftBase, order, pivot);
            }
            const int end = std::min(leftEnd, right);
            const std::uint64_t stops = (~leftBits >> (p - leftBase)) & low_bits(end - p);
            if (stops) {
                p += __builtin_ctzll(stops);
                break;
            }
            p = end;
        }
        left = p;
        // Right scan: the last q < right with q < left or !after.
        int q = right - 1;
        while (q >= left) {
            if (q < rightBase) {
                rightEnd = q + 1;
                rightBase = std::max(q - 63, left);
                rightBits = order_bits<&AxisOrder::after>(array, rightBase, rightEnd - rightBase, order, pivot);
            }
            const int start = std::max(rightBase, left);
            const std::uint64_t stops = ~rightBits & low_bits(q - rightBase + 1) & ~low_bits(start - rightBase);
            if (stops) {
                q = rightBase + 63 - __builtin_clzll(stops);
                break;
            }
            q = start - 1;
        }
        right = q;
        if (left < right) std::swap(array[left], array[right]);
    }
}

// Pivot choices of the arrangement: a fixed sequence of its own, so that
// the arrangement of a point set, and with it the mesh's numbering, does not
// depend on what ran before.
class PivotChoices {
public:
    // Uniform in [0, count).
    int below(int count) {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<int>(((z >> 32) * static_cast<std::uint64_t>(count)) >> 32);
    }

    // Keys (along the axis, other) of items drawn for a pivot, kept between
    // cuts so that the buffer is allocated once.
    std::vector<std::array<double, 2>> sample;

private:
    std::uint64_t state_ = 0x5DEECE66Dull;
};

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A cut made by select_cut: every item before index `divider` is not after
// the pivot `at` and every item from it on not before it. Of the items
// before `first` none lies beyond `belowLimit` along the axis, and of those
// from `end` on none before `aboveLimit` (unbounded where no pivot bounded
// that side), so that only [first, end) can hold items near the cut.
struct Cut {
    int divider;
    double at;  // the cut's coordinate along the axis
    int first, end;
    double belowLimit, aboveLimit;
};

// Ranges from this size on take their pivot from a sample of about the
// square root of their size; smaller ones the median of three.
constexpr int kSampledRange = 256;

// Splits the items at `divider` in the exact order along `axis`. Large
// ranges take their pivot from a sample, a little past the divider's rank
// on the longer side, so that the next partition leaves a short range
// around the divider: about 1.5 n comparisons in all instead of about 3.4 n
// with random pivots.
template <class Item>
Cut select_cut(PivotChoices& choices, Item* array, int n, int divider, int axis) {
    const AxisOrder order{axis};
    const int other = 1 - axis;
    Cut cut{divider, 0.0, 0, n, -kUnbounded, kUnbounded};
    std::vector<std::array<double, 2>>& sample = choices.sample;
    for (;;) {
        const int size = cut.end - cut.first;
        double pivot[2];
        if (size >= kSampledRange) {
            const int count = static_cast<int>(std::sqrt(static_cast<double>(size)));
            sample.resize(static_cast<std::size_t>(count));
            for (auto& key : sample) {
                const double* p = coordinates(array[cut.first + choices.below(size)]);
                key = {p[axis], p[other]};
            }
            const int margin = static_cast<int>(1.5 * std::sqrt(static_cast<double>(count))) + 1;
            const int below = divider - cut.first;
            const int rank = static_cast<int>(static_cast<long long>(below) * count / size) +
                             (below <= cut.end - divider ? margin : -margin);
            const auto chosen = sample.begin() + std::clamp(rank, 0, count - 1);
            std::nth_element(sample.begin(), chosen, sample.end());
            pivot[axis] = (*chosen)[0];
            pivot[other] = (*chosen)[1];
        } else {
            const double* p[3];
            for (const double*& drawn : p) drawn = coordinates(array[cut.first + choices.below(size)]);
            if (order.before(p[1], p[0])) std::swap(p[0], p[1]);
            if (order.before(p[2], p[1])) std::swap(p[1], p[2]);
            if (order.before(p[1], p[0])) std::swap(p[0], p[1]);
            pivot[0] = p[1][0];
            pivot[1] = p[1][1];
        }
        int left, right;
        partition(array + cut.first, size, order, pivot, left, right);
        left += cut.first;
        right += cut.first;
        if (left > divider) {
            cut.end = left;
            cut.aboveLimit = pivot[axis];
        } else if (right < divider - 1) {
            cut.first = right + 1;
            cut.belowLimit = pivot[axis];
        } else {
            cut.at = pivot[axis];
            return cut;
        }
    }
}

// Arranges the points for the construction: the cuts of every part (by x
// and y in turn, or by x alone), the left part's size of every part cut, in
// the order the construction meets them, and the merge of points equal
// within the tolerance.
//
// The merge keeps a point unless it lies within the tolerance of a point
// kept before it in the arranged order, so every dropped point lies within
// the tolerance of a kept one and no two kept ones lie within it of each
// other. Two points within the tolerance of each other are parted by one cut
// and lie next to it on both sides; there they are compared, after the left
// part's merge is done and before the right part's.
class Arrangement {
public:
    Arrangement(CTriangulator& core, int count) : core_(core), tolerance_(core.m_fEqualTol) {
        dividers_.reserve(static_cast<std::size_t>(count / 2 + 1));
    }

    // Arranges [0, n) of a part cut along `axis`; returns how many points
    // it keeps, moved to the front.
    int arrange(SortEntry* array, int n, int axis) {
        if (n <= 3) return arrange_small_part(array, n);
        const std::size_t slot = dividers_.size();
        dividers_.push_back(0);
        const int next = core_.m_bAlternateCuts ? 1 - axis : axis;
        const Cut cut = select_cut(choices_, array, n, n / 2, axis);
        const int divider = cut.divider;

        // The left part's points near the cut, taken before its own
        // arrangement reorders it.
        std::vector<SortEntry> nearLeft;
        const int leftFrom = cut.belowLimit < cut.at - tolerance_ ? cut.first : 0;
        collect_near(array, leftFrom, divider, axis, cut.at, nearLeft);
        const int keptLeft = arrange(array, divider, next);
        if (keptLeft < divider) {
            nearLeft.clear();
            collect_near(array, 0, keptLeft, axis, cut.at, nearLeft);
        }
        int rightCount = n - divider;
        if (!nearLeft.empty()) {
            const int rightEnd = cut.aboveLimit > cut.at + tolerance_ ? cut.end : n;
            rightCount = drop_near_left(array + divider, rightCount, rightEnd - divider, axis, cut.at, nearLeft);
        }
        const int keptRight = arrange(array + divider, rightCount, next);
        if (keptLeft < divider) std::move(array + divider, array + divider + keptRight, array + keptLeft);
        const int kept = keptLeft + keptRight;
        if (keptLeft >= 2 && keptRight >= 2) {
            dividers_[slot] = keptLeft;
            return kept;
        }
        // A side left with fewer than two points: the kept points are
        // arranged afresh (none of them is dropped again).
        dividers_.resize(slot);
        return arrange(array, kept, axis);
    }

    const std::vector<int>& dividers() const { return dividers_; }

private:
    // Up to three points, in the exact order by x, as the construction
    // takes them.
    int arrange_small_part(SortEntry* array, int n) {
        const AxisOrder byX{0};
        for (int i = 1; i < n; ++i) {
            for (int j = i; j > 0 && byX.before(array[j].xy, array[j - 1].xy); --j) std::swap(array[j], array[j - 1]);
        }
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            bool duplicate = false;
            for (int j = 0; j < kept; ++j) duplicate = duplicate || core_.same_point(array[i].xy, array[j].xy);
            if (duplicate) {
                report_duplicate(array[i]);
            } else {
                array[kept++] = array[i];
            }
        }
        return kept;
    }

    // The items of [from, to) within the tolerance of the cut along `axis`.
    void collect_near(const SortEntry* array, int from, int to, int axis, double at, std::vector<SortEntry>& near) const {
        for (int i = from; i < to; ++i) {
            if (std::fabs(array[i].xy[axis] - at) <= tolerance_) near.push_back(array[i]);
        }
    }

    // Drops every point of the right part (its first `nearEnd` items may lie
    // near the cut) within the tolerance of a point of `nearLeft`; returns
    // how many are left, moved to the front.
    int drop_near_left(SortEntry* right, int n, int nearEnd, int axis, double at, std::vector<SortEntry>& nearLeft) {
        const int other = 1 - axis;
        std::sort(nearLeft.begin(), nearLeft.end(),
                  [other](const SortEntry& a, const SortEntry& b) { return a.xy[other] < b.xy[other]; });
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            bool duplicate = false;
            if (i < nearEnd && std::fabs(right[i].xy[axis] - at) <= tolerance_) {
                const double low = right[i].xy[other] - tolerance_;
                auto p = std::lower_bound(nearLeft.begin(), nearLeft.end(), low,
                                          [other](const SortEntry& e, double v) { return e.xy[other] < v; });
                for (; p != nearLeft.end() && !duplicate && p->xy[other] <= right[i].xy[other] + tolerance_; ++p) {
                    duplicate = core_.same_point(p->xy, right[i].xy);
                }
            }
            if (duplicate) {
                report_duplicate(right[i]);
            } else {
                right[kept++] = right[i];
            }
        }
        return kept;
    }

    void report_duplicate(const SortEntry& e) const {
        if (!core_.m_bQuiet) {
            core_.tri_message(3, "Warning:  A duplicate point at (%.12g, %.12g) appeared and was ignored.\n", e.xy[0],
                              e.xy[1]);
        }
    }

    CTriangulator& core_;
    double tolerance_;
    PivotChoices choices_;
    std::vector<int> dividers_;  // the left part's size of every part cut, in preorder
};

}  // namespace

void CTriangulator::partition_at_median(Point* array, int n, int median, int axis) {
    PivotChoices choices;
    select_cut(choices, array, n, median, axis);
}

int CTriangulator::build_divide_and_conquer() {
    winport::LargeVector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(m_points.items));
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse()) entries.push_back({{p[0], p[1]}, p});

    if (m_nVerbose) tri_message(3, "  Arranging points.\n");
    Arrangement arrangement(*this, static_cast<int>(entries.size()));
    const int n = arrangement.arrange(entries.data(), static_cast<int>(entries.size()), 0);
    if (n < 2) {
        tri_message(3, "Error:  Input points are all identical.\n");
        fail_run();
    }
    winport::LargeVector<Point> points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)].point;

    if (m_nVerbose) tri_message(3, "  Forming triangulation.\n");
    OrientedTri farLeft, farRight;
    const int* dividers = arrangement.dividers().data();
    triangulate_points(points.data(), n, 0, dividers, farLeft, farRight);
    return remove_ghosts(farLeft);
}

// A ring of ghosts around the closed path hull[0] -> hull[1] -> ... ->
// hull[0] (counterclockwise), with one real triangle inside it when the
// path is a triangle, else (a point pair or collinear triple walked there
// and back) with the ghosts of opposite edges bonded to each other.
void CTriangulator::make_base_ring(Point* hull, int corners, bool withTriangle, OrientedTri& farLeft,
                                   OrientedTri& farRight, int farRightEdge) {
    OrientedTri real;
    if (withTriangle) {
        make_triangle(real);
        real.set_org(hull[0]);
        real.set_dest(hull[1]);
        real.set_apex(hull[2]);
    }
    OrientedTri ghost[4];
    for (int i = 0; i < corners; ++i) {
        make_triangle(ghost[i]);
        ghost[i].set_org(hull[(i + 1) % corners]);
        ghost[i].set_dest(hull[i]);
    }
    for (int i = 0; i < corners; ++i) {
        ghost[i].lnext().bond(ghost[(i + corners - 1) % corners].lprev());
        if (withTriangle) {
            const OrientedTri realSide = i == 0 ? real : i == 1 ? real.lnext() : real.lprev();
            ghost[i].bond(realSide);
        } else if (i < corners - 1 - i) {
            ghost[i].bond(ghost[corners - 1 - i]);
        }
    }
    if (m_nVerbose > 2) {
        if (withTriangle) {
            tri_message(3, "  Creating ");
            print_triangle(real);
        }
        for (int i = 0; i < corners; ++i) {
            tri_message(3, "  Creating ");
            print_triangle(ghost[i]);
        }
    }
    farLeft = ghost[0].lnext();
    farRight = ghost[farRightEdge].lprev();
}

void CTriangulator::triangulate_points(Point* array, int n, int axis, const int*& dividers, OrientedTri& farLeft,
                                       OrientedTri& farRight) {
    if (m_nVerbose > 2) tri_message(3, "  Triangulating %d points.\n", n);
    if (n == 2) {
        Point hull[2] = {array[0], array[1]};
        make_base_ring(hull, 2, false, farLeft, farRight, 0);
    } else if (n == 3) {
        const double turn = orientation_test(array[0], array[1], array[2]);
        if (turn == 0.0) {
            Point hull[4] = {array[0], array[1], array[2], array[1]};
            make_base_ring(hull, 4, false, farLeft, farRight, 1);
        } else if (turn > 0.0) {
            Point hull[3] = {array[0], array[1], array[2]};
            make_base_ring(hull, 3, true, farLeft, farRight, 1);
        } else {
            Point hull[3] = {array[0], array[2], array[1]};
            make_base_ring(hull, 3, true, farLeft, farRight, 0);
        }
    } else {
        const int divider = *dividers++;
        const int next = m_bAlternateCuts ? 1 - axis : axis;
        OrientedTri innerLeft, innerRight;
        triangulate_points(array, divider, next, dividers, farLeft, innerLeft);
        triangulate_points(array + divider, n - divider, next, dividers, innerRight, farRight);
        if (m_nVerbose > 1) {
            tri_message(3, "  Joining triangulations with %d and %d vertices.\n", divider, n - divider);
        }
        join_triangulations(farLeft, innerLeft, innerRight, farRight, axis);
    }
}

// Joins the left part (far left, inner left) to the right part (inner
// right, far right). The merge walks up between the parts from their lower
// common tangent. Throughout the walk `leftGhost` is the ghost of the left
// part's hull edge above the current base edge (side lower left -> null),
// `rightGhost` the right part's (side null -> lower right); their two
// sides facing the open gap are bonded to each other, and `baseBelow` is the
// side under the base edge, from lower right to lower left. Each step turns
// one of the two ghosts into the triangle on the base edge.
void CTriangulator::join_triangulations(OrientedTri& farLeft, OrientedTri& innerLeft, OrientedTri& innerRight,
                                        OrientedTri& farRight, int axis) {
    const bool horizontalCut = m_bAlternateCuts && axis == 1;
    Point innerLeftDest = innerLeft.dest();
    Point innerLeftApex = innerLeft.apex();
    Point innerRightOrg = innerRight.org();
    Point innerRightApex = innerRight.apex();

    if (horizontalCut) {
        // Rest the handles on the bottommost and topmost points instead.
        while (farLeft.apex()[1] < farLeft.org()[1]) farLeft = farLeft.lnext().sym();
        for (OrientedTri beyond = innerLeft.sym(); beyond.apex()[1] > innerLeftDest[1]; beyond = innerLeft.sym()) {
            innerLeft = beyond.lnext();
            innerLeftApex = innerLeftDest;
            innerLeftDest = innerLeft.dest();
        }
        while (innerRightApex[1] < innerRightOrg[1]) {
            innerRight = innerRight.lnext().sym();
            innerRightOrg = innerRightApex;
            innerRightApex = innerRight.apex();
        }
        for (OrientedTri beyond = farRight.sym(); beyond.apex()[1] > farRight.dest()[1]; beyond = farRight.sym()) {
            farRight = beyond.lnext();
        }
    }

    // The lower common tangent.
    bool changed;
    do {
        changed = false;
        if (orientation_test(innerLeftDest, innerLeftApex, innerRightOrg) > 0.0) {
            innerLeft = innerLeft.lprev().sym();
            innerLeftDest = innerLeftApex;
            innerLeftApex = innerLeft.apex();
            changed = true;
        }
        if (orientation_test(innerRightApex, innerRightOrg, innerLeftDest) > 0.0) {
            innerRight = innerRight.lnext().sym();
            innerRightOrg = innerRightApex;
            innerRightApex = innerRight.apex();
            changed = true;
        }
    } while (changed);

    Point lowerLeft = innerLeftDest;
    Point lowerRight = innerRightOrg;
    OrientedTri leftGhost = innerLeft.sym();
    OrientedTri rightGhost = innerRight.sym();

    // The bounding triangle under the tangent.
    OrientedTri baseBelow;
    make_triangle(baseBelow);
    baseBelow.set_org(lowerRight);
    baseBelow.set_dest(lowerLeft);
    baseBelow.lnext().bond(innerLeft);
    baseBelow.lprev().bond(innerRight);
    leftGhost.bond(rightGhost);
    if (lowerLeft == farLeft.org()) farLeft = baseBelow.lnext();
    if (lowerRight == farRight.dest()) farRight = baseBelow.lprev();
    if (m_nVerbose > 2) {
        tri_message(3, "  Creating base bounding ");
        print_triangle(baseBelow);
    }

    Point upperLeft = leftGhost.apex();
    Point upperRight = rightGhost.apex();
    for (;;) {
        const bool leftFinished = orientation_test(upperLeft, lowerLeft, lowerRight) <= 0.0;
        const bool rightFinished = orientation_test(upperRight, lowerLeft, lowerRight) <= 0.0;
        if (leftFinished && rightFinished) {
            OrientedTri top;
            make_triangle(top);
            top.set_org(lowerLeft);
            top.set_dest(lowerRight);
            top.bond(baseBelow);
            top.lnext().bond(rightGhost);
            top.lprev().bond(leftGhost);
            if (m_nVerbose > 2) {
                tri_message(3, "  Creating top bounding ");
                print_triangle(top);
            }
            break;
        }
        if (!leftFinished) {
            // Remove left edges whose triangle the new base would invalidate.
            OrientedTri edgeSide = leftGhost.lprev();
            Point exposed = edgeSide.sym().apex();
            while (exposed && incircle_test(lowerLeft, lowerRight, upperLeft, exposed) > 0.0) {
                flip_edge(edgeSide);
                leftGhost = edgeSide.sym().lprev();
                upperLeft = exposed;
                edgeSide = leftGhost.lprev();
                exposed = edgeSide.sym().apex();
            }
        }
        if (!rightFinished) {
            OrientedTri edgeSide = rightGhost.lnext();
            Point exposed = edgeSide.sym().apex();
            while (exposed && incircle_test(lowerLeft, lowerRight, upperRight, exposed) > 0.0) {
                flip_edge(edgeSide);
                rightGhost = edgeSide.lnext();
                upperRight = exposed;
                edgeSide = rightGhost.lnext();
                exposed = edgeSide.sym().apex();
            }
        }
        OrientedTri added;
        if (leftFinished || (!rightFinished && incircle_test(upperLeft, lowerLeft, lowerRight, upperRight) > 0.0)) {
            // New edge lower left -> upper right.
            const OrientedTri nextRight = rightGhost.lprev().sym();
            rightGhost.set_org(lowerLeft);
            rightGhost.bond(baseBelow);
            baseBelow = rightGhost.lprev();
            leftGhost.bond(nextRight);
            added = rightGhost;
            rightGhost = nextRight;
            lowerRight = upperRight;
            upperRight = rightGhost.apex();
        } else {
            // New edge upper left -> lower right.
            const OrientedTri nextLeft = leftGhost.lnext().sym();
            leftGhost.set_dest(lowerRight);
            leftGhost.bond(baseBelow);
            baseBelow = leftGhost.lnext();
            nextLeft.bond(rightGhost);
            added = leftGhost;
            leftGhost = nextLeft;
            lowerLeft = upperLeft;
            upperLeft = leftGhost.apex();
        }
        if (m_nVerbose > 2) {
            tri_message(3, "  Connecting ");
            print_triangle(added);
        }
    }

    if (horizontalCut) {
        // Back to the leftmost and rightmost points.
        for (OrientedTri beyond = farLeft.sym(); beyond.apex()[0] < farLeft.org()[0]; beyond = farLeft.sym()) {
            farLeft = beyond.lprev();
        }
        while (farRight.apex()[0] > farRight.dest()[0]) farRight = farRight.lprev().sym();
    }
}

}  // namespace tricore
