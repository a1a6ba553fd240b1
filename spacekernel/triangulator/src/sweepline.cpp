// Delaunay triangulation by a sweep from the lowest point upwards.
//
// The front is the sequence of Delaunay edges between neighbouring arcs of
// the sweep's beach line, left to right. Each front edge L -> R is a ghost
// triangle (L, R, null) above it; the ghosts are bonded to each other in a
// ring, and the front starts at the lowest point, whose arcs are the two
// ends of the beach line. A front side handle has its origin at the ghost's
// missing corner, its destination at L and its apex at R; onext moves to the
// next front edge on the right. The missing-corner word of a ghost holds the
// pending circle event of the arc of L (the event is null otherwise).
//
// A site event splits the arc above which the new point lies; a circle
// event closes an arc: the ghosts on both sides of it are flipped into one
// real triangle and one ghost.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tri_message.h"

namespace tricore {

namespace {

bool precedes(const SweepEvent* a, const SweepEvent* b) {
    return a->ykey < b->ykey || (a->ykey == b->ykey && a->xkey < b->xkey);
}

// A binary min-heap (children of k at 2k + 1 and 2k + 2) of events.
class EventHeap {
public:
    explicit EventHeap(std::size_t capacity) : heap_(capacity) {}

    bool empty() const { return size_ == 0; }
    const SweepEvent* top() const { return heap_[0]; }

    void insert(SweepEvent* event) {
        place(event, size_++);
        rise(event->heapPosition);
    }

    SweepEvent* pop() {
        SweepEvent* top = heap_[0];
        remove(0);
        return top;
    }

    void remove(int position) {
        --size_;
        if (position == size_) return;
        place(heap_[static_cast<std::size_t>(size_)], position);
        if (position > 0 && precedes(heap_[static_cast<std::size_t>(position)], parent(position))) {
            rise(position);
        } else {
            sink(position);
        }
    }

private:
    SweepEvent* parent(int position) const { return heap_[static_cast<std::size_t>((position - 1) / 2)]; }
    void place(SweepEvent* event, int position) {
        heap_[static_cast<std::size_t>(position)] = event;
        event->heapPosition = position;
    }
    void rise(int position) {
        SweepEvent* event = heap_[static_cast<std::size_t>(position)];
        while (position > 0 && precedes(event, parent(position))) {
            const int up = (position - 1) / 2;
            place(heap_[static_cast<std::size_t>(up)], position);
            position = up;
        }
        place(event, position);
    }
    void sink(int position) {
        SweepEvent* event = heap_[static_cast<std::size_t>(position)];
        for (;;) {
            const int left = 2 * position + 1;
            if (left >= size_) break;
            int child = left;
            if (left + 1 < size_ && precedes(heap_[static_cast<std::size_t>(left + 1)],
                                             heap_[static_cast<std::size_t>(left)])) {
                child = left + 1;
            }
            if (!precedes(heap_[static_cast<std::size_t>(child)], event)) break;
            place(heap_[static_cast<std::size_t>(child)], position);
            position = child;
        }
        place(event, position);
    }

    winport::LargeVector<SweepEvent*> heap_;
    int size_ = 0;
};

// A site with its sweep order keys beside it.
struct SiteKey {
    double ykey, xkey;
    Point point;
};

bool site_precedes(const SiteKey& a, const SiteKey& b) {
    if (a.ykey != b.ykey) return a.ykey < b.ykey;
    if (a.xkey != b.xkey) return a.xkey < b.xkey;
    return a.point < b.point;
}

// Puts the sites in sweep order: spread by height over about one bucket
// per four sites, then each bucket sorted on its own. That is linear time
// on sites spread evenly in height and no worse than one sort otherwise.
void sort_sites(winport::LargeVector<SiteKey>& sites) {
    if (sites.size() < 2) return;
    double yMin = sites[0].ykey, yMax = yMin;
    for (const SiteKey& site : sites) {
        yMin = std::min(yMin, site.ykey);
        yMax = std::max(yMax, site.ykey);
    }
    const std::size_t bucketCount = sites.size() / 4 + 1;
    const double scale = yMax > yMin ? static_cast<double>(bucketCount) / (yMax - yMin) : 0.0;
    // Monotone in the height, so every bucket's sites precede the next's.
    auto bucket_of = [&](const SiteKey& site) -> std::size_t {
        const double at = (site.ykey - yMin) * scale;
        return at > 0.0 ? std::min(bucketCount - 1, static_cast<std::size_t>(at)) : 0;
    };
    std::vector<std::uint32_t> starts(bucketCount + 1, 0);
    for (const SiteKey& site : sites) ++starts[bucket_of(site) + 1];
    for (std::size_t k = 1; k <= bucketCount; ++k) starts[k] += starts[k - 1];
    winport::LargeVector<SiteKey> spread(sites.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const SiteKey& site : sites) spread[next[bucket_of(site)]++] = site;
    for (std::size_t k = 0; k < bucketCount; ++k) {
        SiteKey* first = spread.data() + starts[k];
        SiteKey* last = spread.data() + starts[k + 1];
        if (last - first > 16) {
            std::sort(first, last, site_precedes);
            continue;
        }
        for (SiteKey* item = first + 1; item < last; ++item) {
            const SiteKey moving = *item;
            SiteKey* slot = item;
            for (; slot > first && site_precedes(moving, slot[-1]); --slot) *slot = slot[-1];
            *slot = moving;
        }
    }
    sites.swap(spread);
}

// Front edges filed by the x their breakpoint had when filed, in columns of
// equal width across the points' x range: a new site's walk along the front
// starts at the edge filed in its column or the nearest one, which is close
// to it. An entry whose edge is no longer the same front edge is dropped
// when a look-up meets it.
class FrontColumns {
public:
    // Circle events live in [eventsBegin, eventsEnd).
    FrontColumns(double xMin, double xMax, std::size_t columns, const SweepEvent* eventsBegin,
                 const SweepEvent* eventsEnd)
        : xMin_(xMin),
          scale_(xMax > xMin ? static_cast<double>(columns) / (xMax - xMin) : 0.0),
          entries_(columns),
          eventsBegin_(eventsBegin),
          eventsEnd_(eventsEnd) {}

    // The front edge filed nearest to x's column, or `fallback`.
    OrientedTri near(double x, const OrientedTri& fallback) {
        const std::ptrdiff_t home = column(x);
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(entries_.size());
        for (std::ptrdiff_t offset = 0; offset < count; ++offset) {
            const std::ptrdiff_t below = home - offset, above = home + offset;
            if (below < 0 && above >= count) break;
            if (below >= 0 && take_live(below)) return filed_edge(below);
            if (offset > 0 && above < count && take_live(above)) return filed_edge(above);
        }
        return fallback;
    }

    void file(const OrientedTri& edge, double x) {
        entries_[static_cast<std::size_t>(column(x))] = {edge.encode(), edge.dest()};
    }

private:
    struct Entry {
        Word edge = 0;  // 0: empty
        Point dest = nullptr;
    };

    std::ptrdiff_t column(double x) const {
        const double at = (x - xMin_) * scale_;
        const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(entries_.size()) - 1;
        return !(at > 0.0) ? 0 : at >= static_cast<double>(last) ? last : static_cast<std::ptrdiff_t>(at);
    }

    OrientedTri filed_edge(std::ptrdiff_t k) const {
        return OrientedTri::decode(entries_[static_cast<std::size_t>(k)].edge);
    }

    // Whether the entry holds a front edge with the same left point: the
    // handle's origin is the ghost's missing corner (null or one of our
    // events). A stale entry is emptied.
    bool take_live(std::ptrdiff_t k) {
        Entry& entry = entries_[static_cast<std::size_t>(k)];
        if (!entry.edge) return false;
        const OrientedTri edge = OrientedTri::decode(entry.edge);
        const auto* slot = reinterpret_cast<const SweepEvent*>(edge.org());
        if ((!slot || (slot >= eventsBegin_ && slot < eventsEnd_)) && edge.dest() == entry.dest) return true;
        entry.edge = 0;
        return false;
    }

    double xMin_;
    double scale_;
    std::vector<Entry> entries_;
    const SweepEvent* eventsBegin_;
    const SweepEvent* eventsEnd_;
};

}  // namespace

int CTriangulator::right_of_hyperbola(const OrientedTri& front, Point p) {
    ++m_nHyperbolaCount;
    const Point left = front.dest();
    const Point right = front.apex();
    // The shortcuts hold only on which point is lower exactly: with two
    // points within a tolerance of one height, the lower one's breakpoint
    // lies left of the other point, not right of it.
    if (left[1] < right[1] || (left[1] == right[1] && left[0] < right[0])) {
        if (p[0] >= right[0]) return 1;
    } else if (p[0] <= left[0]) {
        return 0;
    }
    const double dxa = left[0] - p[0], dya = left[1] - p[1];
    const double dxb = right[0] - p[0], dyb = right[1] - p[1];
    return dya * (dxb * dxb + dyb * dyb) > dyb * (dxa * dxa + dya * dya) ? 1 : 0;
}

// The top of the circle through a, b and c (ccw: their orientation value,
// positive) is its centre's height plus its radius. When the centre lies
// below c, which it does far below for nearly collinear points with the
// circle's top just above them, that sum cancels; it is then taken as
// (radius^2 - dy^2) / (radius - dy) = dx^2 / (radius - dy) for the centre's
// offset (dx, dy) from c, which keeps the top accurate to a few roundings of
// its own height above c.
double CTriangulator::circle_top(Point a, Point b, Point c, double ccw) {
    ++m_nCircleTopCount;
    const double xac = a[0] - c[0], yac = a[1] - c[1];
    const double xbc = b[0] - c[0], ybc = b[1] - c[1];
    const double xab = a[0] - b[0], yab = a[1] - b[1];
    const double acLength2 = xac * xac + yac * yac;
    const double bcLength2 = xbc * xbc + ybc * ybc;
    const double abLength2 = xab * xab + yab * yab;
    // Twice ccw times the centre's offset from c, and times the radius.
    const double centreDy = xac * bcLength2 - xbc * acLength2;
    const double radius = std::sqrt(acLength2 * bcLength2 * abLength2);
    if (centreDy >= 0.0) return c[1] + (centreDy + radius) / (2.0 * ccw);
    const double centreDx = yac * bcLength2 - ybc * acLength2;
    return c[1] + centreDx * centreDx / (2.0 * ccw * (radius - centreDy));
}

int CTriangulator::build_sweepline() {
    if (m_nVerbose) tri_message(3, "  Placing points in event heap.\n");

    // The sites are sorted once, by their keys held beside them; only
    // circle events go through the heap. Circle event records come from a
    // free list, else from an array reserved for the most that can be
    // pending (one per arc of the front, fewer than twice the points), so
    // their addresses stay put.
    const std::size_t pointCount = static_cast<std::size_t>(m_points.items);
    winport::LargeVector<SiteKey> sites;
    sites.reserve(pointCount);
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse()) sites.push_back({p[1], p[0], p});
    sort_sites(sites);
    winport::LargeVector<SweepEvent> circles;
    circles.reserve(2 * pointCount + 2);
    EventHeap heap(circles.capacity());
    SweepEvent* freeEvents = nullptr;
    std::size_t nextSite = 0;
    // Whether the next event is a circle event: at equal heights it comes
    // first, its x key being below every point's.
    auto circle_next = [&]() {
        if (heap.empty()) return false;
        if (nextSite == sites.size()) return true;
        const SiteKey& site = sites[nextSite];
        const SweepEvent* circle = heap.top();
        return !(site.ykey < circle->ykey || (site.ykey == circle->ykey && site.xkey < circle->xkey));
    };
    auto recycle = [&](SweepEvent* event) {
        event->circleTri = 0;
        event->nextFree = freeEvents;
        freeEvents = event;
    };
    auto all_identical = [&]() {
        tri_message(3, "Error:  Input points are all identical.\n");
        fail_run();
    };
    auto duplicate_warning = [&](Point p) {
        tri_message(3, "Warning:  A duplicate point at (%.12g, %.12g) appeared and was ignored.\n", p[0], p[1]);
    };
    // The pending circle event of a front edge is dead: out of the heap.
    auto remove_dead_event = [&](const OrientedTri& front) {
        auto* event = reinterpret_cast<SweepEvent*>(front.org());
        if (!event) return;
        heap.remove(event->heapPosition);
        recycle(event);
        front.set_org(nullptr);
    };
    // The arc of `middle` (between `left` and `right`) closes when the three
    // turn counterclockwise; the event goes on the front edge starting at
    // `middle`.
    auto schedule_circle = [&](Point left, Point middle, Point right, const OrientedTri& front) {
        const double ccw = orientation_test(left, middle, right);
        if (ccw <= 0.0) return;
        SweepEvent* event = freeEvents;
        if (event) {
            freeEvents = event->nextFree;
        } else {
            if (circles.size() == circles.capacity()) fail_run();
            event = &circles.emplace_back();
        }
        event->xkey = m_xMinExtreme;
        event->ykey = circle_top(left, middle, right, ccw);
        event->circleTri = front.encode();
        heap.insert(event);
        front.set_org(reinterpret_cast<Point>(event));
    };

    if (m_nVerbose) tri_message(3, "  Forming triangulation.\n");
    if (nextSite == sites.size()) all_identical();
    const Point first = sites[nextSite++].point;
    Point second = nullptr;
    do {
        if (nextSite == sites.size()) all_identical();
        second = sites[nextSite++].point;
        if (same_point(first, second)) duplicate_warning(second);
    } while (same_point(first, second));

    OrientedTri firstEdge, secondEdge;
    make_triangle(firstEdge);
    firstEdge.set_org(first);
    firstEdge.set_dest(second);
    make_triangle(secondEdge);
    secondEdge.set_org(second);
    secondEdge.set_dest(first);
    firstEdge.bond(secondEdge);
    firstEdge.lnext().bond(secondEdge.lprev());
    firstEdge.lprev().bond(secondEdge.lnext());
    OrientedTri bottommost = firstEdge.lprev();

    // About as many columns as the front has edges midway on uniform points.
    const auto columnCount = static_cast<std::size_t>(std::sqrt(static_cast<double>(pointCount))) + 1;
    FrontColumns columns(m_xMin, m_xMax, columnCount, circles.data(), circles.data() + circles.capacity());
    Point previousSite = second;
    while (nextSite < sites.size() || !heap.empty()) {
        if (circle_next()) {
            SweepEvent* event = heap.pop();
            OrientedTri closing = OrientedTri::decode(event->circleTri);
            const OrientedTri leftFront = closing.oprev();
            const OrientedTri rightFront = closing.onext();
            remove_dead_event(leftFront);
            remove_dead_event(rightFront);
            const Point a = leftFront.dest();
            const Point b = closing.dest();
            const Point c = closing.apex();
            flip_edge(closing);
            closing.set_apex(nullptr);  // the word held this event
            // The left front edge became the real triangle; the new front
            // edge takes its place, also as the start of the front.
            const OrientedTri newFront = closing.lprev();
            if (leftFront == bottommost) bottommost = newFront;
            {
                // The new edge's breakpoint is the circle's centre.
                const double yac = a[1] - c[1], ybc = b[1] - c[1];
                const double xac = a[0] - c[0], xbc = b[0] - c[0];
                const double acLength2 = xac * xac + yac * yac;
                const double bcLength2 = xbc * xbc + ybc * ybc;
                const double centreX = c[0] - (yac * bcLength2 - ybc * acLength2) / (2.0 * orientation_test(a, b, c));
                columns.file(newFront, centreX);
            }
            recycle(event);
            schedule_circle(newFront.oprev().dest(), a, c, newFront);
            schedule_circle(a, c, rightFront.apex(), rightFront);
        } else {
            // The sites are in sweep order, their points in input order:
            // fetch a later site's coordinates ahead of its turn.
            constexpr std::size_t kPrefetchDistance = 16;
            if (nextSite + kPrefetchDistance < sites.size()) __builtin_prefetch(sites[nextSite + kPrefetchDistance].point);
            const Point site = sites[nextSite++].point;
            if (same_point(site, previousSite)) {
                duplicate_warning(site);
                continue;
            }
            previousSite = site;

            // The front edge whose breakpoint is the first right of the
            // site, found from an edge filed near it; wrapped when the site
            // lies right of every breakpoint.
            OrientedTri front = columns.near(site[0], bottommost);
            bool wrapped = false;
            if (right_of_hyperbola(front, site)) {
                do {
                    front = front.onext();
                    if (front == bottommost) {
                        wrapped = true;
                        break;
                    }
                } while (right_of_hyperbola(front, site));
            } else {
                while (front != bottommost) {
                    const OrientedTri before = front.oprev();
                    if (right_of_hyperbola(before, site)) break;
                    front = before;
                }
            }
            remove_dead_event(front);

            // Split the arc of the front edge's left point.
            const Point arcSite = front.dest();
            const OrientedTri leftNeighbour = front.sym();
            OrientedTri newLeft, newRight;
            make_triangle(newLeft);
            newLeft.set_org(arcSite);
            newLeft.set_dest(site);
            make_triangle(newRight);
            newRight.set_org(site);
            newRight.set_dest(arcSite);
            newLeft.bond(newRight);
            newLeft.lprev().bond(leftNeighbour);
            newLeft.lnext().bond(newRight.lprev());
            newRight.lnext().bond(front);
            const OrientedTri leftFront = newLeft.lprev();
            if (front == bottommost && !wrapped) bottommost = leftFront;
            columns.file(leftFront, site[0]);
            schedule_circle(leftFront.oprev().dest(), arcSite, site, leftFront);
            schedule_circle(site, arcSite, front.apex(), front);
        }
    }

    OrientedTri start = bottommost.lprev();
    const int hullSize = remove_ghosts(start);
    // Only exact predicates (tolerance 0) make the flips end; above it the
    // sweep's mesh is valid, which is all a tolerance asks for.
    if (m_fEqualTol == 0.0) flip_to_delaunay();
    return hullSize;
}

// The breakpoints and circle tops of the sweep are computed in floating
// point, so nearly cocircular points can come out the wrong way round:
// every side that fails the in-circle test is flipped (a flip re-examines
// the four sides around it) until none fails. The in-circle test must be
// exact, or a quadruple may flip back and forth.
void CTriangulator::flip_to_delaunay() {
    // Flips the side if it fails; true when it did.
    auto flip_if_needed = [&](OrientedTri& side) {
        const OrientedTri across = side.sym();
        if (is_outer_space(across)) return false;
        const Point right = side.org(), left = side.dest(), bottom = side.apex(), far = across.apex();
        if (incircle_test(right, left, bottom, far) <= 0.0) return false;
        // Only a convex quadrilateral can be flipped.
        if (orientation_test(far, bottom, right) <= 0.0 || orientation_test(bottom, far, left) <= 0.0) return false;
        flip_edge(side);
        return true;
    };
    std::vector<OrientedTri> pending;
    auto flip_and_spread = [&](OrientedTri side) {
        if (!flip_if_needed(side)) return;
        // The four sides around a flipped one may fail now.
        const OrientedTri top = side.sym();
        pending.insert(pending.end(), {side.lnext(), side.lprev(), top.lnext(), top.lprev()});
        while (!pending.empty()) {
            OrientedTri next = pending.back();
            pending.pop_back();
            if (!flip_if_needed(next)) continue;
            const OrientedTri nextTop = next.sym();
            pending.insert(pending.end(), {next.lnext(), next.lprev(), nextTop.lnext(), nextTop.lprev()});
        }
    };
    // Each side once, from the triangle at the lower address.
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (side.sym().tri > tri) flip_and_spread(side);
        }
    }
}

}  // namespace tricore
