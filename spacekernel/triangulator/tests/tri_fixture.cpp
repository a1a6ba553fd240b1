/*
 * Drives the triangulator's internal steps directly and reads the mesh back in terms of input
 * indices. Loading fills the point pool and records each point's pool address; the mesh queries
 * later turn triangle corners back into indices through those addresses, so they answer only for
 * the latest load. Messages pile up across runs until cleared. The free functions below give exact
 * signs and repeatable point sets to judge the results by.
 */
#include "tri_fixture.h"

#include <algorithm>
#include <random>

namespace tricore::testing {

TriFixture::TriFixture() {
    // The callback holds this fixture's address, so the fixture must stay where it was built while
    // tri can send messages.
    tri.m_messageRoutine = [this](int level, const std::string& text) { messages.push_back({level, text}); };
}

void TriFixture::load(const std::string& switches, const std::vector<XY>& points) {
    tri.init_mesh_state();
    tri.parse_switches(switches);
    tri.m_nInPoints = static_cast<int>(points.size());
    tri.init_point_pool();
    // Pool addresses from an earlier run mean nothing now, and a stale entry could give a new
    // point the wrong index.
    loaded_.clear();
    indices_.clear();
    for (const XY& xy : points) {
        auto p = static_cast<Point>(tri.pool_alloc(tri.m_points));
        p[0] = xy[0];
        p[1] = xy[1];
        tri.point_marker(p) = 0;
        indices_[p] = static_cast<int>(loaded_.size());
        loaded_.push_back(p);
    }
    if (points.empty()) return;
    tri.m_xMin = tri.m_xMax = points[0][0];
    tri.m_yMin = tri.m_yMax = points[0][1];
    for (const XY& xy : points) {
        tri.m_xMin = std::min(tri.m_xMin, xy[0]);
        tri.m_xMax = std::max(tri.m_xMax, xy[0]);
        tri.m_yMin = std::min(tri.m_yMin, xy[1]);
        tri.m_yMax = std::max(tri.m_yMax, xy[1]);
    }
    // Nine widths left of the smallest x: for x from 2 to 3 this is 20 - 27 = -7.
    tri.m_xMinExtreme = 10 * tri.m_xMin - 9 * tri.m_xMax;
}

int TriFixture::build(const std::string& switches, const std::vector<XY>& points) {
    return tri.run_guarded([&] {
        load(switches, points);
        tri.m_nHullSize = tri.build_delaunay();
        return tri.m_nHullSize;
    });
}

// Looks up by address, not by coordinates, so duplicate input points keep separate indices; an
// address that was not loaded gives -1.
int TriFixture::index_of(const double* p) const {
    const auto found = indices_.find(p);
    return found == indices_.end() ? -1 : found->second;
}

std::vector<Corners> TriFixture::triangles() const {
    std::vector<Corners> result;
    // The traversal position lives in the triangulator, so starting this walk resets any other
    // walk over the triangles.
    CTriangulator& core = const_cast<CTriangulator&>(tri);
    core.traversal_init(core.m_triangles);
    for (Word* record = core.triangle_traverse(); record; record = core.triangle_traverse()) {
        const OrientedTri t{record, 0};
        Corners c{index_of(t.org()), index_of(t.dest()), index_of(t.apex())};
        // Rotating rather than sorting keeps the orientation: 5, 2, 7 becomes 2, 7, 5.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        result.push_back(c);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Matches up to rotation only: 1, 2, 0 finds triangle 0, 1, 2, but 0, 2, 1 does not. The handle's
// origin need not be a, and no match gives a default handle.
OrientedTri TriFixture::find_triangle(int a, int b, int c) const {
    Corners wanted{a, b, c};
    std::rotate(wanted.begin(), std::min_element(wanted.begin(), wanted.end()), wanted.end());
    CTriangulator& core = const_cast<CTriangulator&>(tri);
    core.traversal_init(core.m_triangles);
    for (Word* record = core.triangle_traverse(); record; record = core.triangle_traverse()) {
        const OrientedTri t{record, 0};
        Corners c{index_of(t.org()), index_of(t.dest()), index_of(t.apex())};
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        if (c == wanted) return t;
    }
    return {};
}

// Direction matters: the side from b to a belongs to the neighbour, and on the hull one of the two
// directions finds nothing.
OrientedTri TriFixture::find_side(int a, int b) const {
    CTriangulator& core = const_cast<CTriangulator&>(tri);
    core.traversal_init(core.m_triangles);
    for (Word* record = core.triangle_traverse(); record; record = core.triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri t{record, k};
            if (t.org() == point(a) && t.dest() == point(b)) return t;
        }
    }
    return {};
}

std::string TriFixture::text() const {
    std::string all;
    for (const Message& m : messages) all += m.text;
    return all;
}

int TriFixture::count_text(const std::string& text) const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const Message& m) { return m.text == text; }));
}

// Doubles convert to rationals without rounding, so zero means exactly collinear. Positive is
// counterclockwise: (0,0), (1,0), (0,1) gives 1. Coordinates must be finite.
int exact_orientation_sign(const double* a, const double* b, const double* c) {
    const mpq_class acx = mpq_class(a[0]) - c[0], acy = mpq_class(a[1]) - c[1];
    const mpq_class bcx = mpq_class(b[0]) - c[0], bcy = mpq_class(b[1]) - c[1];
    return sgn(mpq_class(acx * bcy - acy * bcx));
}

// Positive when d lies inside the circle through counterclockwise a, b, c; clockwise corners flip
// the sign. For (1,0), (0,1), (-1,0) and d at the origin the determinant is 2.
int exact_incircle_sign(const double* a, const double* b, const double* c, const double* d) {
    const mpq_class adx = mpq_class(a[0]) - d[0], ady = mpq_class(a[1]) - d[1];
    const mpq_class bdx = mpq_class(b[0]) - d[0], bdy = mpq_class(b[1]) - d[1];
    const mpq_class cdx = mpq_class(c[0]) - d[0], cdy = mpq_class(c[1]) - d[1];
    const mpq_class alift = adx * adx + ady * ady, blift = bdx * bdx + bdy * bdy, clift = cdx * cdx + cdy * cdy;
    const mpq_class det = alift * (bdx * cdy - cdx * bdy) + blift * (cdx * ady - adx * cdy) +
                          clift * (adx * bdy - bdx * ady);
    return sgn(det);
}

int filtered_incircle_sign(const double* a, const double* b, const double* c, const double* d) {
    const double adx = a[0] - d[0], ady = a[1] - d[1], bdx = b[0] - d[0], bdy = b[1] - d[1];
    const double cdx = c[0] - d[0], cdy = c[1] - d[1];
    const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                       (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                       (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    // The margin far exceeds rounding error only for coordinates of order 1. A value of -0.5
    // returns here, while -1e-12 or anything positive goes to the rationals.
    if (det < -1e-9) return -1;
    return exact_incircle_sign(a, b, c, d);
}

int sign_of(double value) { return (value > 0) - (value < 0); }

std::vector<XY> random_points(int count, unsigned seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<XY> points(static_cast<std::size_t>(count));
    for (XY& p : points) p = {unit(engine), unit(engine)};
    return points;
}

// Point (i, j) has index i * side + j, so (2, 1) on side 3 is 7. Whole coordinates make each
// cell's corners exactly cocircular.
std::vector<XY> grid_points(int side) {
    std::vector<XY> points;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) points.push_back({static_cast<double>(i), static_cast<double>(j)});
    }
    return points;
}

}  // namespace tricore::testing
