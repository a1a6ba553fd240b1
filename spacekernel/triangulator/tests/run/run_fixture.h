#pragma once
// Test support for whole runs of the entry: a planar description, a core
// with recorded messages and a chosen equality tolerance, and geometric
// checks of the output mesh.

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tri_fixture.h"

namespace tricore::testing {

struct Pslg {
    std::vector<XY> points;
    std::vector<std::array<int, 2>> segments;
    std::vector<int> segmentMarkers;
    std::vector<std::array<int, 2>> holeEdges;    // first edge of each hole, counterclockwise
    std::vector<std::array<int, 2>> regionEdges;  // first edge of each region
    std::vector<double> regionAreas;

    // Adds a closed polygon of new points as segments; returns its first point.
    int add_polygon(const std::vector<XY>& corners);
};

class CoreRun {
public:
    explicit CoreRun(double tolerance = 1e-7);
    // Numbers start at 0: switches should hold z.
    int run(const std::string& switches, const Pslg& input);
    // Runs again on the output of the last run (switch r).
    int rerun(const std::string& switches);

    std::string text() const;
    bool said(const std::string& message) const;
    int level_of(const std::string& message) const;  // -1 when not said

    XY point(int i) const;
    int triangles() const { return out.numberOfTriangles; }
    std::array<int, 3> corners(int t) const;
    double area(int t) const;  // signed
    double total_area() const;
    std::set<std::pair<int, int>> edges() const;  // unordered pairs, smaller first
    // Whether the segment a-b is a chain of mesh edges.
    bool conforms(const XY& a, const XY& b) const;
    // Output points that lie on the segment a-b (ends included).
    std::vector<int> points_on(const XY& a, const XY& b) const;
    // The smallest angle of triangle t, in degrees.
    double smallest_angle(int t) const;
    XY centroid(int t) const;

    CTriangulator tri;
    TriIORecord in, out, vor;
    std::vector<Message> messages;
};

bool inside_polygon(const XY& p, const std::vector<XY>& polygon);
std::vector<XY> rectangle(double x0, double y0, double x1, double y1);
double polygon_area(const std::vector<XY>& polygon);

}  // namespace tricore::testing
