#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "spacekernel/polygon_set.h"

namespace {

using Ring = std::vector<std::pair<double, double>>;

CGeoPolygon PolygonOf(const Ring& ring) {
    CGeoPolygon p;
    for (auto [x, y] : ring) p.AddVertex({x, y, 2});
    return p;
}

std::vector<Ring> Pieces(const CYqPolygonSet& set) {
    std::vector<Ring> pieces;
    for (int i = 0; i < set.Get_PolygonCount(); ++i) {
        EXPECT_EQ(set.IsPolygoniHole(i), 0);
        Ring ring;
        for (int j = 0; j < set.Get_Polygoni_Vertex_Count(i); ++j) {
            double x, y;
            set.Get_Polygoni_Vertexj_XY(i, j, x, y);
            ring.emplace_back(x, y);
        }
        pieces.push_back(ring);
    }
    return pieces;
}

const Ring kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(PolygonLineCut, ACrossingLineAppendsTheFarPieceThenTheOneHoldingVertexZero) {
    CYqPolygonSet C;
    ASSERT_EQ(PolyA_ClipBy_LineB(PolygonOf(kUnitSquare), 0.5, -3, 0.5, 7, C), 1);
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}},
                                            {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}}));
    CGeoPolygon piece;
    C.GetGeoPolygon(0, piece);
    EXPECT_EQ(piece.GetVertex(1).z, 0.0);  // vertices are taken with z = 0
}

TEST(PolygonLineCut, AppendsWithoutClearing) {
    CYqPolygonSet C;
    PolyA_ClipBy_LineB(PolygonOf(kUnitSquare), 5, 0, 5, 1, C);  // misses
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{kUnitSquare}));
    PolyA_ClipBy_LineB(PolygonOf(kUnitSquare), 0, 0.5, 1, 0.5, C);
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{kUnitSquare,
                                            {{1, 0.5}, {1, 1}, {0, 1}, {0, 0.5}},
                                            {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}}}));
}

TEST(PolygonLineCut, ADiagonalThroughTwoVerticesSplitsAtThem) {
    // Crossings at vertices: the first crossing vertex is taken twice by the
    // piece of vertex 0 (the polygon appends equal vertices).
    CYqPolygonSet C;
    PolyA_ClipBy_LineB(PolygonOf(kUnitSquare), 0, 0, 1, 1, C);
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 0}, {1, 1}, {0, 1}}}));
}

TEST(PolygonLineCut, AnEdgeOnTheLineStartsBothPieces) {
    // The bottom edge lies on the line: its start goes to both pieces, the
    // crossing at (1, 0) closes nothing, and the walk ends on the far side;
    // the square comes back closed at (0, 0), then the sliver left in F.
    CYqPolygonSet C;
    PolyA_ClipBy_LineB(PolygonOf(kUnitSquare), 0, 0, 1, 0, C);
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{0, 0}, {1, 0}, {1, 0}}}));
}

TEST(PolygonLineCut, MoreThanTwoCrossingsJoinTheSideOfVertexZero) {
    // A U shape cut across both arms: two pieces above, one joined below.
    const Ring u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    CYqPolygonSet C;
    PolyA_ClipBy_LineB(PolygonOf(u), 0, 2, 3, 2, C);
    EXPECT_EQ(Pieces(C), (std::vector<Ring>{{{3, 2}, {3, 3}, {2, 3}, {2, 2}},
                                            {{1, 2}, {1, 3}, {0, 3}, {0, 2}},
                                            {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}));
}

}  // namespace
