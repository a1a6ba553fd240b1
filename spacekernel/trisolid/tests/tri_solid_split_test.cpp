#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcframe/geo_types.h"
#include "spacekernel/tri_solid.h"

namespace {

using YqTriSolidOP::CYqTriSolid;
using Tri = CYqTriSolid::tagTri;

class SplitProbe : public CYqTriSolid {
public:
    using CYqTriSolid::FindVertex;
    using CYqTriSolid::Test_Intersect_Tri_And_Plane_3D;
};

// One triangle over the corners (0,0), (1,0), (0,1) with the heights given,
// split by z = 0 with n = (0, 0, 1). Corners are named "0", "1", "2", the
// crossings "A" and "B"; a piece is its corner names in order.
struct SplitCase {
    double z[3];
    int code;
    std::string a, b;  // "" for null
    std::vector<std::string> positive, negative;
    // The edge of T released before each piece (in order of making), -1 none.
    std::vector<int> released;
};

const CGeoVertex kXY[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

CGeoVertex CrossingOf(const double* z, int from, int to) {
    const double t = z[from] / (z[from] - z[to]);
    return kXY[from] + (kXY[to] - kXY[from]) * t;
}

TEST(TriSolidSplit, TableOfContactsAndSplits) {
    const std::vector<SplitCase> cases = {
        {{0, 0, 0}, 1, "", "", {}, {}, {}},
        {{1, 2, 1}, 0, "", "", {}, {}, {}},
        {{-1, -2, -1}, -1, "", "", {}, {}, {}},
        {{1, 0, 2}, 3, "1", "1", {}, {}, {}},
        {{-1, -2, 0}, 5, "2", "2", {}, {}, {}},
        {{0, 1, 0}, 4, "0", "2", {}, {}, {}},
        {{-1, 0, 0}, 6, "1", "2", {}, {}, {}},
        {{0, 1, -1}, 2, "0", "B", {"01B"}, {"0B2"}, {0, 2}},
        {{0, -1, 1}, 2, "0", "B", {"0B2"}, {"01B"}, {0, 2}},
        {{-1, 0, 1}, 2, "1", "B", {"B12"}, {"B01"}, {1, 0}},
        {{1, 0, -1}, 2, "1", "B", {"01B"}, {"12B"}, {0, 1}},
        {{-1, 1, 0}, 2, "2", "B", {"12B"}, {"0B2"}, {1, 2}},
        {{1, -1, 0}, 2, "2", "B", {"0B2"}, {"B12"}, {2, 1}},
        {{-1, 1, 2}, 2, "A", "B", {"A1B", "12B"}, {"0AB"}, {-1, 1, -1}},
        {{1, -1, -2}, 2, "A", "B", {"0AB"}, {"A1B", "12B"}, {-1, -1, 1}},
        {{-1, 1, -2}, 2, "A", "B", {"A1B"}, {"0AB", "0B2"}, {-1, -1, 2}},
        {{1, -1, 2}, 2, "A", "B", {"0AB", "0B2"}, {"A1B"}, {-1, 2, -1}},
        {{-1, -2, 1}, 2, "A", "B", {"2AB"}, {"01A", "1BA"}, {-1, 0, -1}},
        {{1, 2, -1}, 2, "A", "B", {"0BA", "01B"}, {"AB2"}, {-1, 0, -1}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.z[0] << " " << c.z[1] << " " << c.z[2]);
        SplitProbe solid;
        CGeoVertex corner[3];
        for (int i = 0; i < 3; ++i) corner[i] = CGeoVertex(kXY[i].x, kXY[i].y, c.z[i]);
        solid.Add(corner[0], corner[1], corner[2]);
        Tri* T = solid.m_aTri[0].get();
        const CYqTriSolid::tagEdge* edges[3] = {T->E[0], T->E[1], T->E[2]};

        // The crossings of the table: A on the edge towards the lone
        // corner, B on the other (or on the edge facing the plane corner).
        int alone = -1, on = -1;
        for (int i = 0; i < 3; ++i) {
            if (c.z[i] == 0) on = i;
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            if (c.z[i] * c.z[j] < 0 && c.z[i] * c.z[k] < 0) alone = i;
        }
        CGeoVertex A, B;
        if (alone >= 0) {
            const int j = alone == 0 ? 1 : 0, k = alone == 2 ? 1 : 2;
            A = CrossingOf(c.z, j, alone);
            B = CrossingOf(c.z, k, alone);
        } else if (on >= 0 && c.code == 2) {
            const int j = on == 0 ? 1 : 0, k = on == 2 ? 1 : 2;
            B = CrossingOf(c.z, j, k);
        }
        auto named = [&](char name) -> CGeoVertex {
            if (name == 'A') return A;
            if (name == 'B') return B;
            return corner[name - '0'];
        };

        CGeoVertex* a = &corner[0];
        CGeoVertex* b = &corner[0];
        std::vector<Tri*> positive, negative;
        EXPECT_EQ(solid.Test_Intersect_Tri_And_Plane_3D(T, CGeoVertex(0, 0, 0), CGeoVector(0, 0, 1),
                                                        &a, &b, positive, negative),
                  c.code);
        auto expectEnd = [&](CGeoVertex* got, const std::string& want) {
            if (want.empty())
                EXPECT_EQ(got, nullptr);
            else
                EXPECT_EQ(got, solid.FindVertex(named(want[0])));
        };
        expectEnd(a, c.a);
        expectEnd(b, c.b);

        auto expectPieces = [&](const std::vector<Tri*>& got,
                                const std::vector<std::string>& want) {
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t p = 0; p < got.size(); ++p)
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(got[p]->V[i], solid.FindVertex(named(want[p][static_cast<std::size_t>(i)])))
                        << want[p];
        };
        expectPieces(positive, c.positive);
        expectPieces(negative, c.negative);
        EXPECT_EQ(solid.m_aTri.size(), 1 + c.positive.size() + c.negative.size());

        // A released edge no longer names T and carries the piece made
        // right after its release; the other edges still name T.
        std::vector<bool> releasedEdge(3, false);
        for (std::size_t p = 0; p < c.released.size(); ++p) {
            if (c.released[p] < 0) continue;
            const auto* e = edges[c.released[p]];
            releasedEdge[static_cast<std::size_t>(c.released[p])] = true;
            Tri* piece = solid.m_aTri[1 + p].get();
            EXPECT_TRUE(e->pTri1 == piece || e->pTri2 == piece);
        }
        for (int i = 0; i < 3; ++i) {
            const bool namesT = edges[i]->pTri1 == T || edges[i]->pTri2 == T;
            EXPECT_EQ(namesT, !releasedEdge[static_cast<std::size_t>(i)]) << "edge " << i;
        }
        EXPECT_EQ(T->V[0], solid.FindVertex(corner[0]));  // T itself is untouched
    }
}

// A normal short enough that the segment test reports no crossing, while
// the corners lie clearly on opposite sides: the split still gets its point.
TEST(TriSolidSplit, CrossingHiddenByRoundingIsInterpolated) {
    SplitProbe solid;
    solid.Add(CGeoVertex(0, 0, -0.004), CGeoVertex(1, 0, 0.004), CGeoVertex(0, 1, 0.004));
    CGeoVertex *a = nullptr, *b = nullptr;
    std::vector<Tri*> positive, negative;
    ASSERT_EQ(solid.Test_Intersect_Tri_And_Plane_3D(solid.m_aTri[0].get(), CGeoVertex(0, 0, 0),
                                                    CGeoVector(0, 0, 1e-3), &a, &b, positive,
                                                    negative),
              2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(*a, CGeoVertex(0.5, 0, 0));
    EXPECT_EQ(*b, CGeoVertex(0, 0.5, 0));
    EXPECT_EQ(positive.size(), 2u);
    EXPECT_EQ(negative.size(), 1u);
}

}  // namespace
