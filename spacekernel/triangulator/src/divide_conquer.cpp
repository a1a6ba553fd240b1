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
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "tri_message.h"

namespace tricore {

namespace {

// A point's coordinates beside the point: sorting and partitioning these
// compare within one array instead of following a pointer per comparison.
struct SortEntry {
    double xy[2];
    Point point;
};

const double* coordinates(Point p) { return p; }
const double* coordinates(const SortEntry& e) { return e.xy; }

// Ordering along one axis; near-equal coordinates on that axis fall back to
// the other coordinate. Written without branches, so that many items can be
// compared in a row without mispredicted jumps.
struct AxisOrder {
    int axis;
    double tolerance;

    bool before(const double* p, const double* pivot) const {
        const bool near = std::fabs(p[axis] - pivot[axis]) <= tolerance;
        return (near & (p[1 - axis] < pivot[1 - axis])) | (!near & (p[axis] < pivot[axis]));
    }
    bool after(const double* p, const double* pivot) const {
        const bool near = std::fabs(p[axis] - pivot[axis]) <= tolerance;
        return (near & (p[1 - axis] > pivot[1 - axis])) | (!near & (p[axis] > pivot[axis]));
    }
};

// Bit i: (order.*Test)(item first + i, pivot), for count <= 64 items.
template <bool (AxisOrder::*Test)(const double*, const double*) const, class Item>
std::uint64_t order_bits(const Item* array, int first, int count, const AxisOrder& order, const double* pivot) {
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i) bits |= std::uint64_t((order.*Test)(coordinates(array[first + i]), pivot)) << i;
    return bits;
}

std::uint64_t low_bits(int count) { return count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1; }

// The partition step shared by sorting and median selection: afterwards the
// items before index `left` are not after the pivot and those after index
// `right` are not before it.
//
// Two scans meet from the ends, swapping the items that stop them. The
// comparisons are made 64 at a time into bit masks and each scan jumps to
// its next stop by counting bits: the same stops, so the same swaps and the
// same order, as comparing one item at a time. The items strictly between
// the scans are untouched until a scan reaches them, so a mask stays right
// for them; only the item at `right`, swapped in the previous round, is
// compared afresh by the left scan.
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

template <class Item>
void sort_items(CTriangulator& core, Item* array, int n) {
    const AxisOrder order{0, core.m_fEqualTol};
    if (n < 2) return;
    if (n == 2) {
        if (order.after(coordinates(array[0]), coordinates(array[1]))) std::swap(array[0], array[1]);
        return;
    }
    const double* pivotPoint = coordinates(array[core.random_choice(static_cast<unsigned>(n))]);
    const double pivot[2] = {pivotPoint[0], pivotPoint[1]};
    int left, right;
    partition(array, n, order, pivot, left, right);
    if (left > 1) sort_items(core, array, left);
    if (right < n - 2) sort_items(core, array + right + 1, n - right - 1);
}

template <class Item>
void partition_items_at_median(CTriangulator& core, Item* array, int n, int median, int axis, double tolerance) {
    const AxisOrder order{axis, tolerance};
    const double* pivotPoint = coordinates(array[core.random_choice(static_cast<unsigned>(n))]);
    const double pivot[2] = {pivotPoint[0], pivotPoint[1]};
    int left, right;
    partition(array, n, order, pivot, left, right);
    if (left > median) partition_items_at_median(core, array, left, median, axis, tolerance);
    if (right < median - 1) {
        partition_items_at_median(core, array + right + 1, n - right - 1, median - right - 1, axis, tolerance);
    }
}

template <class Item>
void arrange_items(CTriangulator& core, Item* array, int n, int axis, double tolerance) {
    const int divider = n / 2;
    if (n <= 3) axis = 0;
    partition_items_at_median(core, array, n, divider, axis, tolerance);
    if (n - divider >= 2) {
        if (divider >= 2) arrange_items(core, array, divider, 1 - axis, tolerance);
        arrange_items(core, array + divider, n - divider, 1 - axis, tolerance);
    }
}

// Drops each entry that equals its kept predecessor within the tolerance:
// the point stays in the pool but no triangle uses it.
void drop_neighbouring_duplicates(CTriangulator& core, winport::LargeVector<SortEntry>& sorted) {
    if (sorted.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (core.same_point(sorted[i].point, sorted[kept].point)) {
            if (!core.m_bQuiet) {
                core.tri_message(3, "Warning:  A duplicate point at (%.12g, %.12g) appeared and was ignored.\n",
                            sorted[i].xy[0], sorted[i].xy[1]);
            }
        } else {
            sorted[++kept] = sorted[i];
        }
    }
    sorted.resize(kept + 1);
}

// Exact order along `axis`, ties going by the other coordinate.
bool exactly_before(const double* a, const double* b, int axis) {
    return a[axis] < b[axis] || (a[axis] == b[axis] && a[1 - axis] < b[1 - axis]);
}

// The exact order by x, then y; neighbours equal within the tolerance in
// that order are dropped as well.
void sort_exactly(CTriangulator& core, winport::LargeVector<SortEntry>& sorted) {
    std::sort(sorted.begin(), sorted.end(),
              [](const SortEntry& a, const SortEntry& b) { return exactly_before(a.xy, b.xy, 0); });
    drop_neighbouring_duplicates(core, sorted);
}

// The points of `sorted` in the order of the construction: with alternating
// cuts both halves arranged by medians in the order within `tolerance`. A
// range of one point never splits: all points equal (within the tolerance)
// end the run.
void arrange_for_construction(CTriangulator& core, winport::LargeVector<SortEntry>& sorted, double tolerance,
                              winport::LargeVector<Point>& points) {
    const int n = static_cast<int>(sorted.size());
    if (n < 2) {
        core.tri_message(3, "Error:  Input points are all identical.\n");
        core.fail_run();
    }
    if (core.m_bAlternateCuts) {
        const int divider = n / 2;
        if (n - divider >= 2) {
            if (divider >= 2) arrange_items(core, sorted.data(), divider, 1, tolerance);
            arrange_items(core, sorted.data() + divider, n - divider, 1, tolerance);
        }
    }
    points.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points[static_cast<std::size_t>(i)] = sorted[static_cast<std::size_t>(i)].point;
}

// The first and last point of a part in the exact order along each axis.
struct PartExtremes {
    const double* first[2];
    const double* last[2];
};

// Follows the recursion of triangulate_points over `array` and lists, in the
// order the joins are made, those whose parts the merge may not take as they
// stand: a part not wholly before the next one in the exact order along the
// cut, or a part of two or three points not in exact x order (its first and
// last point become its handles). Returns whether the range is such a small
// part.
bool list_inexact_joins(const Point* array, int n, int axis, std::vector<int>& inexact, int& made,
                        PartExtremes& extremes) {
    if (n <= 3) {
        bool ordered = true;
        for (int i = 0; i + 1 < n; ++i) ordered = ordered && exactly_before(array[i], array[i + 1], 0);
        for (int a = 0; a < 2; ++a) {
            extremes.first[a] = extremes.last[a] = array[0];
            for (int i = 1; i < n; ++i) {
                if (exactly_before(array[i], extremes.first[a], a)) extremes.first[a] = array[i];
                if (exactly_before(extremes.last[a], array[i], a)) extremes.last[a] = array[i];
            }
        }
        return !ordered;
    }
    const int divider = n / 2;
    PartExtremes left, right;
    const bool leftUnordered = list_inexact_joins(array, divider, 1 - axis, inexact, made, left);
    const bool rightUnordered = list_inexact_joins(array + divider, n - divider, 1 - axis, inexact, made, right);
    if (leftUnordered || rightUnordered || !exactly_before(left.last[axis], right.first[axis], axis)) {
        inexact.push_back(made);
    }
    ++made;
    for (int a = 0; a < 2; ++a) {
        extremes.first[a] = exactly_before(right.first[a], left.first[a], a) ? right.first[a] : left.first[a];
        extremes.last[a] = exactly_before(left.last[a], right.last[a], a) ? right.last[a] : left.last[a];
    }
    return false;
}

}  // namespace

void CTriangulator::sort_points(Point* array, int n) { sort_items(*this, array, n); }

void CTriangulator::partition_at_median(Point* array, int n, int median, int axis) {
    partition_items_at_median(*this, array, n, median, axis, m_fEqualTol);
}

void CTriangulator::arrange_alternating_cuts(Point* array, int n, int axis) {
    arrange_items(*this, array, n, axis, m_fEqualTol);
}

int CTriangulator::build_divide_and_conquer() {
    winport::LargeVector<SortEntry> sorted;
    sorted.reserve(static_cast<std::size_t>(m_points.items));
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse()) sorted.push_back({{p[0], p[1]}, p});

    if (m_nVerbose) tri_message(3, "  Sorting points.\n");
    sort_items(*this, sorted.data(), static_cast<int>(sorted.size()));

    drop_neighbouring_duplicates(*this, sorted);
    // Within the tolerance the order above is not a strict order: near x
    // ties go by y (and in the median cuts near y ties by x), and chains of
    // them can put a point left of a part's first one or right of its last
    // one, or make parts overlap. The vertical cuts need every part to begin
    // at its leftmost point, end at its rightmost and lie left of the next
    // part, so they take the exact order. (At tolerance 0 the order above
    // already is the exact one.)
    if (!m_bAlternateCuts && m_fEqualTol > 0.0) sort_exactly(*this, sorted);
    // The alternating cuts keep the order within the tolerance, which
    // numbers their meshes; the joins it may have split badly are checked,
    // and if one fails the construction starts again on the exact order.
    winport::LargeVector<Point> points;
    JoinChecks checks;
    arrange_for_construction(*this, sorted, m_fEqualTol, points);
    if (m_bAlternateCuts && m_fEqualTol > 0.0) {
        PartExtremes extremes;
        int made = 0;
        list_inexact_joins(points.data(), static_cast<int>(points.size()), 0, checks.checked, made, extremes);
    }
    if (m_nVerbose) tri_message(3, "  Forming triangulation.\n");
    OrientedTri farLeft, farRight;
    if (triangulate_points(points.data(), static_cast<int>(points.size()), 0, checks, farLeft, farRight) ==
        PartState::Unsound) {
        if (m_nVerbose) tri_message(3, "  Points too close in x or y for their order: forming it again.\n");
        ++m_nOrderRestarts;
        pool_restart(m_triangles);
        sort_exactly(*this, sorted);
        arrange_for_construction(*this, sorted, 0.0, points);
        checks = JoinChecks{};
        triangulate_points(points.data(), static_cast<int>(points.size()), 0, checks, farLeft, farRight);
    }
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

CTriangulator::PartState CTriangulator::triangulate_points(Point* array, int n, int axis, JoinChecks& checks,
                                                          OrientedTri& farLeft, OrientedTri& farRight) {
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
        const int divider = n / 2;
        OrientedTri innerLeft, innerRight;
        const PartState left = triangulate_points(array, divider, 1 - axis, checks, farLeft, innerLeft);
        if (left == PartState::Unsound) return left;
        const PartState right =
            triangulate_points(array + divider, n - divider, 1 - axis, checks, innerRight, farRight);
        if (right == PartState::Unsound) return right;
        if (m_nVerbose > 1) {
            tri_message(3, "  Joining triangulations with %d and %d vertices.\n", divider, n - divider);
        }
        const bool listed = checks.next < checks.checked.size() && checks.checked[checks.next] == checks.made;
        ++checks.made;
        if (listed) ++checks.next;
        const bool checked = listed || left == PartState::LooseHandles || right == PartState::LooseHandles;
        return join_triangulations(farLeft, innerLeft, innerRight, farRight, axis, checked);
    }
    return PartState::Sound;
}

// Joins the left part (far left, inner left) to the right part (inner
// right, far right). The merge walks up between the parts from their lower
// common tangent. Throughout the walk `leftGhost` is the ghost of the left
// part's hull edge above the current base edge (side lower left -> null),
// `rightGhost` the right part's (side null -> lower right); their two
// sides facing the open gap are bonded to each other, and `baseBelow` is the
// side under the base edge, from lower right to lower left. Each step turns
// one of the two ghosts into the triangle on the base edge.
//
// A checked join does not trust its parts' order or handles: it stops at a
// missing corner, at a flip that would turn a triangle over and after more
// steps than a sound join can take, and at the end requires a sound hull
// (hull_is_sound). Every triangle the walk adds turns counterclockwise by
// its choice of the upper point, so with the flips checked every triangle of
// the joined part does, and over a convex hull that winds once they cover it
// exactly once: the part is a triangulation.
CTriangulator::PartState CTriangulator::join_triangulations(OrientedTri& farLeft, OrientedTri& innerLeft,
                                                           OrientedTri& innerRight, OrientedTri& farRight, int axis,
                                                           bool checked) {
    // Every step of a sound join passes a hull corner or an edge of a part
    // (both fewer than the triangles made so far) or adds a triangle.
    const long stepLimit = 4 * m_triangles.items + 16;
    long steps = 0;
    const auto runaway = [&] { return checked && ++steps > stepLimit; };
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
        if (runaway()) return PartState::Unsound;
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
        if (checked && (!upperLeft || !upperRight || runaway())) return PartState::Unsound;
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
                if (checked && (!flip_kept_orientation(edgeSide) || runaway())) return PartState::Unsound;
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
                if (checked && (!flip_kept_orientation(edgeSide) || runaway())) return PartState::Unsound;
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

    Point first = nullptr, last = nullptr;
    if (checked && !hull_is_sound(farLeft, farRight, first, last)) return PartState::Unsound;
    if (horizontalCut) {
        // Back to the leftmost and rightmost points.
        for (OrientedTri beyond = farLeft.sym(); beyond.apex()[0] < farLeft.org()[0]; beyond = farLeft.sym()) {
            farLeft = beyond.lprev();
        }
        while (farRight.apex()[0] > farRight.dest()[0]) farRight = farRight.lprev().sym();
    }
    if (!checked || (farLeft.org() == first && farRight.dest() == last)) return PartState::Sound;
    return PartState::LooseHandles;
}

// Whether the real triangles among the two of a flip (`t` as flip_edge
// leaves it) turn counterclockwise; in the merge one of them is a ghost.
bool CTriangulator::flip_kept_orientation(const OrientedTri& t) {
    for (const OrientedTri& side : {t, t.sym()}) {
        const Point a = side.org(), b = side.dest(), c = side.apex();
        if (a && b && c && orientation_test(a, b, c) <= 0.0) return false;
    }
    return true;
}

// Whether the hull of a joined part, walked counterclockwise along its ring
// of ghosts from the far left handle, turns left or runs straight on at
// every corner and winds once (one corner lowest by y, then x) — or, for a
// part of collinear points, runs along its line and back the same way — and
// the far right handle lies on that ring. `first` and `last` become its
// first and last corner by x, then y.
bool CTriangulator::hull_is_sound(const OrientedTri& farLeft, const OrientedTri& farRight, Point& first,
                                  Point& last) {
    std::vector<Point> hull;
    bool farRightOnRing = false;
    OrientedTri ghost = farLeft;
    do {
        if (!ghost.org() || ghost.dest() || hull.size() > static_cast<std::size_t>(m_triangles.items)) return false;
        hull.push_back(ghost.org());
        farRightOnRing = farRightOnRing || ghost.lnext() == farRight;
        ghost = ghost.lnext().sym();
    } while (ghost.tri != farLeft.tri);
    if (!farRightOnRing) return false;

    const std::size_t count = hull.size();
    bool turnsLeft = false, turnsBack = false;
    int lowest = 0;
    first = last = hull[0];
    for (std::size_t i = 0; i < count; ++i) {
        const Point a = hull[(i + count - 1) % count], b = hull[i], c = hull[(i + 1) % count];
        const double turn = orientation_test(a, b, c);
        if (turn < 0.0) return false;
        if (turn > 0.0) {
            turnsLeft = true;
        } else if (exactly_before(a, b, 0) != exactly_before(b, c, 0)) {
            turnsBack = true;
        }
        if (exactly_before(b, a, 1) && exactly_before(b, c, 1)) ++lowest;
        if (exactly_before(b, first, 0)) first = b;
        if (exactly_before(last, b, 0)) last = b;
    }
    if (lowest != 1) return false;
    if (turnsLeft) return !turnsBack;
    // Along the line from its first corner and back: the same corners on
    // the way back.
    const std::size_t end = static_cast<std::size_t>(std::find(hull.begin(), hull.end(), first) - hull.begin());
    for (std::size_t i = 1; i < count; ++i) {
        if (hull[(end + i) % count] != hull[(end + count - i) % count]) return false;
    }
    return true;
}

}  // namespace tricore
