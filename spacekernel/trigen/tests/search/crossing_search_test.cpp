// The crossing checks of a description search candidates on a grid: with
// many edges they still report the first crossing pair in list order, and
// meetings within the tolerance count.

#include <calcframe/messages.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "spacekernel/tri_generator.h"

namespace SpaceCore {
namespace {

class Checked : public CTriGenerator {
public:
    using CTriGenerator::IsValidEdge;
    using CTriGenerator::IsValidRegion;

    // A square region of side `side` at (x, y); returns its first point.
    int add_square(double x, double y, double side) {
        const int first = static_cast<int>(m_aPoints.size());
        m_aPoints.push_back({x, y, 0});
        m_aPoints.push_back({x + side, y, 0});
        m_aPoints.push_back({x + side, y + side, 0});
        m_aPoints.push_back({x, y + side, 0});
        m_nNumberOfPoints = static_cast<int>(m_aPoints.size());
        CRegion region;
        region.m_aPointIndex = {first, first + 1, first + 2, first + 3};
        region.m_nflag = 0;
        region.m_fAreaConstraint = 1.0;
        m_aRegions.push_back(region);
        m_nRegions = static_cast<int>(m_aRegions.size());
        return first;
    }

    // An outline around everything, then a 20 x 20 grid of unit squares 2
    // apart (1 600 region edges); square k is at (2 (k % 20), 2 (k / 20)).
    Checked() {
        add_square(-10, -10, 60);
        m_aRegions[0].m_nflag = 2;
        for (int k = 0; k < 400; ++k) add_square(2.0 * (k % 20), 2.0 * (k / 20), 1.0);
    }
};

bool said(const std::string& text) {
    const auto all = calcframe::Messages();
    return std::any_of(all.begin(), all.end(), [&](const calcframe::Message& m) { return m.text == text; });
}

std::string crossing_text(int a, int b, int c, int d) {
    return "区域的线段" + std::to_string(a + 1) + " ~ " + std::to_string(b + 1) + "与线段" + std::to_string(c + 1) +
           " ~ " + std::to_string(d + 1) + "相交!";
}

TEST(CrossingSearch, ReportsTheFirstPairInListOrder) {
    calcframe::ResetMessageState();
    Checked g;
    EXPECT_EQ(g.IsValidRegion(), 1);
    // A over square 5 comes before B over square 3 in the list: the first
    // pair is square 3's right side with B's bottom side (A's edges have
    // smaller numbers but pair with a later square).
    g.add_square(2.0 * 5 + 0.5, 0.25, 0.5);
    const int b = g.add_square(2.0 * 3 + 0.5, 0.25, 0.5);
    const int square3 = 4 + 4 * 3;  // the outline's 4 points, then 4 per square
    EXPECT_EQ(g.IsValidRegion(), 0);
    EXPECT_TRUE(said(crossing_text(square3 + 1, square3 + 2, b, b + 1)));
}

TEST(CrossingSearch, MeetingsWithinTheToleranceCount) {
    struct Case {
        double gap;
        bool crossing;
    };
    // Tolerance 1e-5 between regions: square 0's bottom side ends a gap
    // away from the new square's bottom side.
    for (const Case c : {Case{5e-6, true}, Case{1e-3, false}}) {
        calcframe::ResetMessageState();
        Checked g;
        const int next = g.add_square(1.0 + c.gap, 0.0, 0.5);
        EXPECT_EQ(g.IsValidRegion(), c.crossing ? 0 : 1) << c.gap;
        const int square0 = 4;
        EXPECT_EQ(said(crossing_text(square0, square0 + 1, next, next + 1)), c.crossing) << c.gap;
    }
}

}  // namespace
}  // namespace SpaceCore
