// Delaunay triangulation by incremental insertion inside a triangular
// bounding box whose corners count as infinitely far away.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tri_message.h"

namespace tricore {

void CTriangulator::create_bounding_box() {
    if (m_nVerbose) tri_message(3, "  Creating triangular bounding box.\n");
    double width = std::max(m_xMax - m_xMin, m_yMax - m_yMin);
    if (near_equal(width, 0.0)) width = 1.0;

    auto make_corner = [&](double x, double y) {
        auto* corner = static_cast<Point>(allocate_block(static_cast<std::size_t>(m_points.itemBytes)));
        std::memset(corner, 0, static_cast<std::size_t>(m_points.itemBytes));
        corner[0] = x;
        corner[1] = y;
        return corner;
    };
    m_infPoint1 = make_corner(m_xMin - 50.0 * width, m_yMin - 40.0 * width);
    m_infPoint2 = make_corner(m_xMax + 50.0 * width, m_yMin - 40.0 * width);
    m_infPoint3 = make_corner(0.5 * (m_xMin + m_xMax), m_yMax + 60.0 * width);

    OrientedTri box;
    make_triangle(box);
    box.set_org(m_infPoint1);
    box.set_dest(m_infPoint2);
    box.set_apex(m_infPoint3);
    m_dummyTri[0] = box.encode();
    if (m_nVerbose > 2) {
        tri_message(3, "  Creating ");
        print_triangle(box);
    }
}

// Every side between two input points that has a box triangle on one side
// is a hull edge (a collinear input has box triangles on both sides of its
// edges): the triangle inside, if any, now faces outer space. The box
// triangles are then freed.
int CTriangulator::remove_bounding_box() {
    if (m_nVerbose) tri_message(3, "  Removing triangular bounding box.\n");
    std::vector<Word*> boxTriangles;
    OrientedTri hullSide{m_dummyTri, 0};
    int hullSize = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        const OrientedTri t{tri, 0};
        if (!is_box_corner(t.org()) && !is_box_corner(t.dest()) && !is_box_corner(t.apex())) continue;
        boxTriangles.push_back(tri);
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (is_box_corner(side.org()) || is_box_corner(side.dest())) continue;
            ++hullSize;
            const OrientedTri inside = side.sym();
            if (is_box_corner(inside.apex())) continue;
            if (!m_bPslg && point_marker(inside.org()) == 0) point_marker(inside.org()) = 1;
            inside.dissolve(m_dummyTri);
            hullSide = inside;
        }
    }
    m_dummyTri[0] = hullSide.encode();
    for (Word* tri : boxTriangles) triangle_dealloc(tri);
    free_box_corners();
    return hullSize;
}

namespace {

// The Hilbert curve over a 2^16 x 2^16 grid, four levels at a time. At
// each level the cell's quadrant, seen through the turn the levels above
// left (the coordinates swapped, complemented, both or neither), gives two
// digits of the position and the next turn: the quadrant (rx, ry) has digit
// (3 rx) xor ry, and the lower half (ry = 0) swaps the coordinates, its
// right quadrant also complementing them. Entry (turn, 4 bits of x, 4 of y)
// holds the 8 digits of the four levels and, above them, the turn after.
constexpr std::array<std::uint16_t, 1024> hilbert_steps() {
    std::array<std::uint16_t, 1024> steps{};
    for (unsigned turn = 0; turn < 4; ++turn) {
        for (unsigned bitsX = 0; bitsX < 16; ++bitsX) {
            for (unsigned bitsY = 0; bitsY < 16; ++bitsY) {
                unsigned swapped = turn & 1, complemented = turn >> 1, digits = 0;
                for (int bit = 3; bit >= 0; --bit) {
                    const unsigned bx = (bitsX >> bit) & 1, by = (bitsY >> bit) & 1;
                    const unsigned rx = (swapped ? by : bx) ^ complemented;
                    const unsigned ry = (swapped ? bx : by) ^ complemented;
                    digits = digits << 2 | ((3 * rx) ^ ry);
                    if (ry == 0) {
                        complemented ^= rx;
                        swapped ^= 1;
                    }
                }
                steps[turn << 8 | bitsX << 4 | bitsY] =
                    static_cast<std::uint16_t>(digits | (swapped | complemented << 1) << 8);
            }
        }
    }
    return steps;
}

constexpr std::array<std::uint16_t, 1024> kHilbertSteps = hilbert_steps();

// The position of cell (x, y) along the Hilbert curve over a 2^16 x 2^16
// grid: a few table look-ups in place of a branch per level, which the
// processor cannot predict for points in random order.
std::uint32_t hilbert_index(std::uint32_t x, std::uint32_t y) {
    std::uint32_t index = 0, turn = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const std::uint32_t step = kHilbertSteps[turn << 8 | ((x >> shift) & 15) << 4 | ((y >> shift) & 15)];
        index = index << 8 | (step & 255);
        turn = step >> 8;
    }
    return index;
}

// Sorts the entries stably by their keys, which must be below 2^bits:
// passes of 11 bits, each a counting sort through `spare`.
template <class Entry>
void radix_sort(winport::LargeVector<Entry>& entries, int bits) {
    constexpr int kDigitBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    winport::LargeVector<Entry> spare(entries.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::vector<std::size_t> start(kBuckets + 1, 0);
        for (const Entry& e : entries) ++start[((e.key >> shift) & (kBuckets - 1)) + 1];
        // One bucket holding everything leaves the order as it is.
        if (std::find(start.begin(), start.end(), entries.size()) != start.end()) continue;
        for (std::size_t b = 1; b <= kBuckets; ++b) start[b] += start[b - 1];
        for (const Entry& e : entries) spare[start[(e.key >> shift) & (kBuckets - 1)]++] = e;
        entries.swap(spare);
    }
}

// Copies of the point records in insertion order, each followed by the
// address of its original. Consecutive insertions walk and flip among
// nearby points, and their copies then lie close together in memory, where
// the originals lie in input order all over the pool.
class InsertionCopies {
public:
    InsertionCopies(const winport::LargeVector<Point>& order, int recordWords)
        : m_stride(static_cast<std::size_t>(recordWords) + 1) {
        // The originals lie in input order: fetch a later one ahead of its
        // turn.
        constexpr std::size_t kPrefetchDistance = 16;
        m_words.reserve(order.size() * m_stride);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i + kPrefetchDistance < order.size()) __builtin_prefetch(order[i + kPrefetchDistance]);
            const Point p = order[i];
            const Word* record = reinterpret_cast<const Word*>(p);
            m_words.insert(m_words.end(), record, record + recordWords);
            m_words.push_back(point_word(p));
        }
    }

    std::size_t size() const { return m_words.size() / m_stride; }
    Point copy(std::size_t i) { return reinterpret_cast<Point>(m_words.data() + i * m_stride); }

    // The original of a copy; any other point (a box corner) is itself.
    Point original(Point p) const {
        const Word* w = reinterpret_cast<const Word*>(p);
        if (w < m_words.data() || w >= m_words.data() + m_words.size()) return p;
        return word_point(w[m_stride - 1]);
    }

private:
    std::size_t m_stride;
    winport::LargeVector<Word> m_words;
};

}  // namespace

// The points go in a biased randomised order: rounds growing eightfold (a
// point lands in the last round with probability 7/8, in the one before
// with 7/64, ...), each round along a Hilbert curve. Consecutive points are
// then close, so each walk starts next to its point, while the rounds keep
// the expected work of a random order (for any constant growth). Each round
// sweeps over the whole mesh built before it, which at scale is read from
// memory again: fewer, larger rounds than doubling ones read it less often.
// Point numbers do not change.
winport::LargeVector<Point> CTriangulator::insertion_order() {
    constexpr unsigned kRoundGrowth = 8;
    const double width = std::max({m_xMax - m_xMin, m_yMax - m_yMin, std::numeric_limits<double>::min()});
    const double cells = 65535.0 / width;
    struct Keyed {
        std::uint64_t key;
        Point point;
    };
    winport::LargeVector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(m_points.items));
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse()) {
        std::uint64_t roundsBeforeLast = 0;
        while (roundsBeforeLast < 31 && random_choice(kRoundGrowth) == 0) ++roundsBeforeLast;
        const auto x = static_cast<std::uint32_t>(std::clamp((p[0] - m_xMin) * cells, 0.0, 65535.0));
        const auto y = static_cast<std::uint32_t>(std::clamp((p[1] - m_yMin) * cells, 0.0, 65535.0));
        keyed.push_back({(31 - roundsBeforeLast) << 32 | hilbert_index(x, y), p});
    }
    // Keys: 5 bits of round above 32 of Hilbert index.
    radix_sort(keyed, 37);
    winport::LargeVector<Point> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed) order.push_back(k.point);
    return order;
}

// The mesh is built on copies of the points (see InsertionCopies); the
// triangles take back the original points before the box goes.
int CTriangulator::build_incremental() {
    InsertionCopies copies(insertion_order(), m_points.itemWords);
    create_bounding_box();
    if (m_nVerbose) tri_message(3, "  Incrementally inserting points.\n");
    // Each walk starts where the last insertion ended.
    OrientedTri start;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Point p = copies.copy(i);
        // A walk starts from a side that has the point on its left.
        if (start.tri && orientation_test(start.org(), start.dest(), p) < 0.0) {
            start = start.sym();
            if (is_outer_space(start)) start = OrientedTri{};
        }
        if (insert_point(p, start, nullptr, 0, 0) == INS_DUPLICATE && !m_bQuiet) {
            tri_message(3, "Warning:  A duplicate point at (%.12g, %.12g) appeared and was ignored.\n", p[0], p[1]);
        }
    }
    // Words 3-5 of a triangle record are its corners.
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 3; k < 6; ++k) tri[k] = point_word(copies.original(word_point(tri[k])));
    }
    return remove_bounding_box();
}

}  // namespace tricore
