// Both deliverables' mesh generators run over one table of descriptions
// (outlines, holes, regions, inner segments, division, refused input); a
// hash of each run's result, mesh, region numbers and messages is pinned, so
// that sharing their code changes no mesh and no message.

#include <calcframe/messages.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "elemsolver/tri_generator.h"
#include "spacekernel/tri_generator.h"

namespace mesh_hash_test {
namespace {

// The two generators name their input lists differently.
struct SpaceKernelLists {
    using Generator = SpaceCore::CTriGenerator;
    using Region = SpaceCore::CRegion;
    // These return references, so what mesh_hash pushes lands in the generator's or region's own
    // list, not in a copy.
    static auto& points(Generator& g) { return g.m_aPoints; }
    static auto& regions(Generator& g) { return g.m_aRegions; }
    static auto& segments(Generator& g) { return g.m_aInnerSegments; }
    static auto& indices(Region& r) { return r.m_aPointIndex; }
};

struct ElemSolverLists {
    using Generator = elemsolver::CTriGenerator;
    using Region = elemsolver::CRegion;
    static auto& points(Generator& g) { return g.m_cPoint; }
    static auto& regions(Generator& g) { return g.m_cRegion; }
    static auto& segments(Generator& g) { return g.m_cSegment; }
    static auto& indices(Region& r) { return r.m_cPointIndex; }
};

// In the table flag 2 marks the outline, 0 a hole and 1 a region with its own area bound. The last
// corner joins the first without being repeated.
struct Polygon {
    std::vector<std::pair<double, double>> corners;
    int flag;
    double area;
};

struct Description {
    const char* name;
    std::vector<Polygon> polygons;  // the first is the outline
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> segments;
    double areaBound;
    int divide;
    double divideLength;
};

// 64-bit FNV-1a: each byte is xored in before the multiplication, which wraps modulo 2^64. The
// result depends on the order of the bytes, so the order of the add and text calls is part of each
// pinned hash.
class Fnv {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
    }
    // Hashes the bytes as they lie in memory, so the width of T counts, and 0.0 and -0.0 differ.
    // Pass scalars one by one: padding inside a struct would bring in bytes with no fixed value.
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s) { bytes(s.data(), s.size()); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

// Messages are cleared first so that the hash takes in this run's alone. Points and triangles are
// hashed in the order the generator numbers them, so the same mesh under another numbering gives
// another hash.
template <class Lists>
std::uint64_t mesh_hash(const Description& d) {
    calcframe::ResetMessageState();
    typename Lists::Generator g;
    g.Init();
    auto& points = Lists::points(g);
    // Each corner becomes a point of its own, even where polygons touch. The return value is the
    // point's zero-based number.
    auto add_point = [&](std::pair<double, double> xy) {
        points.push_back({xy.first, xy.second, 0});
        return static_cast<int>(points.size()) - 1;
    };
    for (const Polygon& polygon : d.polygons) {
        typename Lists::Region region;
        for (const auto& corner : polygon.corners) Lists::indices(region).push_back(add_point(corner));
        region.m_nflag = polygon.flag;
        region.m_fAreaConstraint = polygon.area;
        Lists::regions(g).push_back(region);
    }
    // A braced list is evaluated left to right, so a gets the lower number. In the second
    // description the three rectangles take points 0 to 11 and the segment takes 12 and 13.
    for (const auto& [a, b] : d.segments) Lists::segments(g).push_back({add_point(a), add_point(b)});
    g.m_nNumberOfPoints = static_cast<int>(points.size());
    g.m_nRegions = static_cast<int>(Lists::regions(g).size());
    g.m_nNumberOfInnerSegments = static_cast<int>(Lists::segments(g).size());
    g.m_fAreaConstraint = d.areaBound;
    g.m_nDiv = d.divide;
    g.m_fDivLen = d.divideLength;

    Fnv hash;
    // The run has to come before the counts are read: from here on they describe the result, not
    // the input.
    hash.add(g.Generator());
    hash.add(g.m_nNumberOfPoints);
    hash.add(g.m_nNumberOfTriangles);
    for (int i = 0; i < g.m_nNumberOfPoints; ++i) {
        const auto p = g.getpoint(i);
        hash.add(p.x);
        hash.add(p.y);
    }
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
        const auto tri = g.gettriangle(t);
        hash.add(tri.p1);
        hash.add(tri.p2);
        hash.add(tri.p3);
        hash.add(g.GetTriRegion(t));
    }
    for (const calcframe::Message& m : calcframe::Messages()) {
        hash.add(m.code);
        hash.text(m.text);
    }
    return hash.value();
}

std::vector<std::pair<double, double>> rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Row i belongs to entry i of both hash arrays, so a new row needs a hash in each. The bow tie has
// signed area -4, so it is not a zero-area case; its edges (0,0)-(4,4) and (4,0)-(0,2) cross.
const std::vector<Description>& descriptions() {
    static const std::vector<Description> table = {
        {"square", {{rectangle(0, 0, 4, 4), 2, 1}}, {}, 0.5, 0, 0},
        {"hole region and segment",
         {{rectangle(0, 0, 10, 6), 2, 1}, {rectangle(1, 1, 3, 3), 0, 1}, {rectangle(5, 1, 8, 4), 1, 0.2}},
         {{{1, 4.5}, {9, 5.5}}},
         1.0,
         0,
         0},
        {"clockwise L divided",
         {{{{0, 0}, {0, 5}, {2, 5}, {2, 2}, {6, 2}, {6, 0}}, 2, 1}},
         {},
         0.3,
         1,
         1.5},
        {"hole on the outline edge", {{rectangle(0, 0, 6, 4), 2, 1}, {rectangle(0, 1, 2, 3), 0, 1}}, {}, 0.4, 0, 0},
        {"bow tie", {{{{0, 0}, {4, 4}, {4, 0}, {0, 2}}, 2, 1}}, {}, 0.5, 0, 0},
        {"crossing regions",
         {{rectangle(0, 0, 10, 10), 2, 1}, {rectangle(1, 1, 5, 5), 1, 0.5}, {rectangle(3, 3, 7, 7), 1, 0.5}},
         {},
         1.0,
         0,
         0},
        {"zero-area outline", {{{{0, 0}, {1, 1}, {2, 2}}, 2, 1}}, {}, 0.5, 0, 0},
        {"refused controls", {{rectangle(0, 0, 4, 4), 2, 1}}, {}, 50000, 1, 0},
    };
    return table;
}

// The hashes the generators gave before their checks were shared, in
// table order.
const std::uint64_t kSpaceKernelHashes[] = {
    11464042169654454309ull, 13484655447830794415ull, 16423854226124870857ull, 16867576412552102557ull,
    6017672202124578795ull, 1190862068818768245ull, 9432984901782959634ull, 11713605801018220171ull};
// Differs from the array above in the third entry, the clockwise L with division; the other seven
// are equal.
const std::uint64_t kElemSolverHashes[] = {
    11464042169654454309ull, 13484655447830794415ull, 3681446163886016271ull, 16867576412552102557ull,
    6017672202124578795ull, 1190862068818768245ull, 9432984901782959634ull, 11713605801018220171ull};

TEST(TriGeneratorSameness, MeshesAndMessagesAsBefore) {
    const auto& table = descriptions();
    // These stop the test before the loop could index past the end of either array.
    ASSERT_EQ(table.size(), std::size(kSpaceKernelHashes));
    ASSERT_EQ(table.size(), std::size(kElemSolverHashes));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A failed comparison shows just two numbers; the trace adds the name of the description.
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(mesh_hash<SpaceKernelLists>(table[i]), kSpaceKernelHashes[i]);
        EXPECT_EQ(mesh_hash<ElemSolverLists>(table[i]), kElemSolverHashes[i]);
    }
}

}  // namespace
}  // namespace mesh_hash_test
