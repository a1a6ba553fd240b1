#pragma once
// Test support: a triangulator whose messages are recorded, input loading,
// the mesh read back as point indices, and exact geometry with rationals.

#include <gmpxx.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tricore/triangulator.h"

namespace tricore::testing {

using XY = std::array<double, 2>;
using Corners = std::array<int, 3>;  // input indices, counterclockwise, smallest first

struct Message {
    int level;
    std::string text;
};

class TriFixture {
public:
    TriFixture();

    // Starts a run as the entry does: state, switches, the point pool with
    // the points in order, the bounds.
    void load(const std::string& switches, const std::vector<XY>& points);
    // load + build_delaunay inside the run boundary: the hull size, or
    // TRI_INTERNAL_ERROR.
    int build(const std::string& switches, const std::vector<XY>& points);

    // Live triangles as sorted, normalised corner triples.
    std::vector<Corners> triangles() const;
    int index_of(const double* p) const;
    Point point(int index) const { return loaded_.at(static_cast<std::size_t>(index)); }
    // A handle of the live triangle with these three input corners.
    OrientedTri find_triangle(int a, int b, int c) const;
    // A side from input point a to input point b.
    OrientedTri find_side(int a, int b) const;

    std::string text() const;
    int count_text(const std::string& text) const;
    void clear_messages() { messages.clear(); }

    CTriangulator tri;
    std::vector<Message> messages;

private:
    std::vector<Point> loaded_;
    std::map<const double*, int> indices_;
};

int exact_orientation_sign(const double* a, const double* b, const double* c);
int exact_incircle_sign(const double* a, const double* b, const double* c, const double* d);
// The exact sign for coordinates of order 1, computed in floating point
// when the value is clearly negative.
int filtered_incircle_sign(const double* a, const double* b, const double* c, const double* d);
int sign_of(double value);

std::vector<XY> random_points(int count, unsigned seed);
std::vector<XY> grid_points(int side);

}  // namespace tricore::testing
