// The triangulator driver: its switch string, the checks of a description
// with their exact texts, the expansion into segments and seed edges, the
// mesh it hands out, and the reset after every run.

#include <calcframe/messages.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <random>
#include <set>
#include <thread>

#include "spacekernel/tri_generator.h"

namespace SpaceCore {
namespace {

// Opens the steps of a run to the tests.
class Probe : public CTriGenerator {
public:
    using CTriGenerator::GenData;
    using CTriGenerator::IsValidSegments;
    using CTriGenerator::SwitchString;
    using CTriGenerator::ValidData;
};

// Messages gather in a store outside the generator, so each test starts by clearing it; otherwise
// said() could find a text left by an earlier test.
class Driver : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }

    static std::vector<calcframe::Message> messages() { return calcframe::Messages(); }
    // Code and whole text must match exactly, including the newlines inside a text that joins
    // several failures.
    static bool said(int code, const std::string& text) {
        const auto all = messages();
        return std::count(all.begin(), all.end(), calcframe::Message{code, text}) > 0;
    }
};

// The points are zero-based numbers into m_aPoints, while the message texts count from 1. Flag 2
// is the outline, 1 a region, 0 a hole. The result still has to be put into a generator's region
// list.
CRegion polygon(std::vector<int> points, int flag, double area = 1.0) {
    CRegion region;
    region.m_aPointIndex = std::move(points);
    region.m_nflag = flag;
    region.m_fAreaConstraint = area;
    return region;
}

// Appends points and returns the polygon over them.
CRegion add_rectangle(CTriGenerator& g, double x0, double y0, double x1, double y1, int flag, double area = 1.0) {
    // Read before the points are appended: on a generator that already holds 4 points the
    // rectangle gets 4, 5, 6 and 7.
    const int first = static_cast<int>(g.m_aPoints.size());
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x1, y1}, std::pair{x0, y1}}) {
        g.m_aPoints.push_back({x, y, 0});
    }
    g.m_nNumberOfPoints = static_cast<int>(g.m_aPoints.size());
    return polygon({first, first + 1, first + 2, first + 3}, flag, area);
}

// Replaces the whole region list but leaves the points alone. Callers build the regions in a
// braced list, which runs left to right, so the first add_rectangle gets points 0 to 3 and the
// second 4 to 7.
void describe(CTriGenerator& g, std::vector<CRegion> regions) {
    g.m_aRegions = std::move(regions);
    g.m_nRegions = static_cast<int>(g.m_aRegions.size());
}

void square(CTriGenerator& g, double side = 4) { describe(g, {add_rectangle(g, 0, 0, side, side, 2)}); }

// Sums signed areas, so a clockwise triangle would subtract and a matching total also speaks for
// the orientation. The triangle (0,0), (4,0), (0,4) gives 0.5 * (4 * 4 - 0 * 0) = 8.
double mesh_area(CTriGenerator& g) {
    double sum = 0;
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
        const CTriTri tri = g.gettriangle(t);
        const CTriPoint a = g.getpoint(tri.p1), b = g.getpoint(tri.p2), c = g.getpoint(tri.p3);
        sum += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return sum;
}

// The centroid lies strictly inside a triangle that has area, so it tells which polygon the
// triangle belongs to even when its corners lie on a shared edge.
CTriPoint centroid(CTriGenerator& g, int t) {
    const CTriTri tri = g.gettriangle(t);
    const CTriPoint a = g.getpoint(tri.p1), b = g.getpoint(tri.p2), c = g.getpoint(tri.p3);
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, 0};
}

// The mesh as a set of triangles given by their corner coordinates.
std::set<std::vector<double>> mesh_shape(CTriGenerator& g) {
    std::set<std::vector<double>> shape;
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
        const CTriTri tri = g.gettriangle(t);
        std::vector<std::pair<double, double>> corners;
        for (int p : {tri.p1, tri.p2, tri.p3}) corners.push_back({g.getpoint(p).x, g.getpoint(p).y});
        // Sorting the corners makes the entry independent of point numbers, starting corner and
        // orientation. The coordinates are compared exactly, without a tolerance.
        std::sort(corners.begin(), corners.end());
        shape.insert({corners[0].first, corners[0].second, corners[1].first, corners[1].second, corners[2].first,
                      corners[2].second});
    }
    return shape;
}

TEST_F(Driver, SwitchStringFollowsTheControlsInTheCLocale) {
    Probe g;
    EXPECT_EQ(g.SwitchString(), "QpazAYa0.10000q30.00000");
    // Copied into a string because a later setlocale call may overwrite the storage that the
    // returned pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // German writes a decimal comma, which would turn 0.10000 into 0,10000. Where neither locale
    // is installed this part is skipped without a failure.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE.utf8")) {
        EXPECT_EQ(g.SwitchString(), "QpazAYa0.10000q30.00000");
    }
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_ALL, saved.c_str());
    // With the three controls off, the pieces Y, a0.10000 and q30.00000 all drop out of the
    // string.
    g.m_nArea = g.m_nAngle = g.m_nDivSegment = 0;
    EXPECT_EQ(g.SwitchString(), "QpazA");
    g.m_nSteiner = 1;
    g.m_nNumberOfSteiners = 12;
    EXPECT_EQ(g.SwitchString(), "QpazAS12");
}

// Each case takes a valid description, an outline on points 0 to 3 and a region on points 4 to 7,
// and changes it. An empty text means that the description must still be accepted.
TEST_F(Driver, ValidDataReportsEveryFailedCheckInOneText) {
    struct Case {
        const char* name;
        void (*change)(Probe&);
        const char* text;
    };
    // The limits in the texts are floats, which matters at the edges. 0.0001f and 0.01f lie just
    // below the doubles 0.0001 and 0.01, which pass; 0.001f is about 0.00100000005, just above the
    // double 0.001, which is refused.
    const Case cases[] = {
        {"valid", [](Probe&) {}, ""},
        {"area 0.0001", [](Probe& g) { g.m_fAreaConstraint = 0.0001; }, ""},
        {"angle 0.01", [](Probe& g) { g.m_fAngleConstraint = 0.01; }, ""},
        {"area too small", [](Probe& g) { g.m_fAreaConstraint = 0.00009; },
         "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n"},
        {"angle too large", [](Probe& g) { g.m_fAngleConstraint = 31; }, "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n"},
        {"division 0.001",
         [](Probe& g) {
             g.m_nDiv = 1;
             g.m_fDivLen = 0.001;
         },
         "m_fDivLen应该在(0.001f~10000.0f)范围内!\n"},
        {"region area 0.001", [](Probe& g) { g.m_aRegions[1].m_fAreaConstraint = 0.001; },
         "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n"},
        {"no regions", [](Probe& g) { g.m_nRegions = 0; }, "m_nRegions应该在(1~10000)范围内!\n"},
        {"switch values",
         [](Probe& g) {
             // Two independent failures: their lines are joined in one text, each with its own
             // newline.
             g.m_nArea = 2;
             g.m_nSteiner = 1;
             g.m_nNumberOfSteiners = -1;
         },
         "m_nArea只能为0或1!\nm_nNumberOfSteiners应该在(0~100000)范围内!\n"},
        {"two pairs of repeated points",
         [](Probe& g) {
             // Points 4 and 5 coincide, and so do 6 and 7, yet the text is expected once.
             g.m_aPoints[5] = g.m_aPoints[4];
             g.m_aPoints[7] = g.m_aPoints[6];
         },
         "输入点重复，请检查!\n"},
        {"outline flag and numbers",
         [](Probe& g) {
             // With 8 points the valid numbers are 0 to 7, so 8 is the first one too high and -1
             // the first too low. Both together give a single line.
             g.m_aRegions[0].m_nflag = 1;
             g.m_aRegions[0].m_aPointIndex[2] = 8;
             g.m_aRegions[0].m_aPointIndex[3] = -1;
         },
         "多边形轮廓m_nflag只能为2!\n多边形轮廓节点编号越界!\n"},
        {"inner polygon",
         [](Probe& g) {
             g.m_aRegions[1].m_nflag = 3;
             g.m_aRegions[1].m_aPointIndex = {4, 5};
         },
         "区域m_nflag越界!\n区域节点数应该在[3~10000]范围内!\n"},
        {"inner segment", [](Probe& g) { g.m_aInnerSegments.push_back({0, 8}); g.m_nNumberOfInnerSegments = 1; },
         "线段端点编号越界!\n"},
        {"count beyond the points", [](Probe& g) { g.m_nNumberOfPoints = 9; },
         "m_aPoints中的点数少于m_nNumberOfPoints!\n"},
        {"division with extra points",
         [](Probe& g) {
             // Division appends its points to m_aPoints and numbers them on from
             // m_nNumberOfPoints, so an extra point in the list would shift them against their
             // numbers.
             g.m_nDiv = 1;
             g.m_fDivLen = 1;
             g.m_aPoints.push_back({20, 20, 0});
         },
         "m_nDiv为1时m_aPoints中的点数应等于m_nNumberOfPoints!\n"},
        {"count beyond the polygons", [](Probe& g) { g.m_nRegions = 3; }, "m_aRegions中的区域数少于m_nRegions!\n"},
        {"count beyond the segments", [](Probe& g) { g.m_nNumberOfInnerSegments = 2; },
         "m_aInnerSegments中的线段数少于m_nNumberOfInnerSegments!\n"},
    };
    for (const Case& c : cases) {
        // Reset for each case, since the accepted ones require that no message exists at all.
        calcframe::ResetMessageState();
        Probe g;
        describe(g, {add_rectangle(g, 0, 0, 10, 10, 2), add_rectangle(g, 2, 2, 4, 4, 1, 0.5)});
        c.change(g);
        const int valid = g.ValidData();
        EXPECT_EQ(valid, c.text[0] == '\0' ? 1 : 0) << c.name;
        EXPECT_EQ(g.m_strError, c.text) << c.name;
        if (!valid) {
            EXPECT_TRUE(said(200, c.text)) << c.name;
        } else {
            EXPECT_TRUE(messages().empty()) << c.name;
        }
    }
}

// The pairwise scan the fast duplicate test must agree with.
bool brute_force_repeated(const std::vector<CTriPoint>& points, bool earlierFailure) {
    // Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping the unsigned
    // size around.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (points[i].x == points[j].x && points[i].y == points[j].y) return true;
        }
        // After an earlier failure the scan ends with the first point, so just the pairs
        // containing point 0 count. For points A, B, B the result is then false, and true without
        // the earlier failure.
        if (earlierFailure) return false;
    }
    return false;
}

TEST_F(Driver, RepeatedPointTestAgreesWithThePairwiseScan) {
    std::mt19937 engine(5);
    // Seven values per axis give 49 places for 3 to 11 points, so trials with and without repeats
    // both occur. The fixed seed makes each run draw from the same engine sequence.
    std::uniform_int_distribution<int> coordinate(0, 6);
    for (int trial = 0; trial < 400; ++trial) {
        Probe g;
        const int count = 3 + trial % 9;
        for (int i = 0; i < count; ++i) g.m_aPoints.push_back({coordinate(engine) * 0.5, coordinate(engine) - 0.0, 0});
        // The y values are not negative, so this makes y exactly -0.0. It equals 0.0 under == but
        // has other bits, and a duplicate test that compares bits would miss the pair.
        if (trial % 7 == 0) g.m_aPoints[0].y = -0.0 * g.m_aPoints[0].y;
        g.m_nNumberOfPoints = count;
        describe(g, {polygon({0, 1, 2}, 2)});
        const bool earlierFailure = trial % 3 == 0;
        // 5 is outside the allowed 0 or 1, which makes a check fail ahead of the one for repeated
        // points.
        if (earlierFailure) g.m_nArea = 5;
        g.ValidData();
        // The text is searched rather than compared, because other failures may stand in it too.
        const bool reported = g.m_strError.find("输入点重复，请检查!\n") != std::string::npos;
        EXPECT_EQ(reported, brute_force_repeated(g.m_aPoints, earlierFailure)) << "trial " << trial;
    }
}

TEST_F(Driver, ClockwiseOutlineMeshesLikeTheCounterclockwiseOne) {
    CTriGenerator ccw, cw;
    square(ccw);
    square(cw);
    // Just the polygon's order is reversed, to 3, 2, 1, 0; the points keep their numbers and
    // places.
    std::reverse(cw.m_aRegions[0].m_aPointIndex.begin(), cw.m_aRegions[0].m_aPointIndex.end());
    ASSERT_EQ(ccw.Generator(), 1);
    ASSERT_EQ(cw.Generator(), 1);
    EXPECT_EQ(mesh_shape(cw), mesh_shape(ccw));
    EXPECT_NEAR(mesh_area(cw), 16.0, 1e-12);
}

TEST_F(Driver, DegenerateOutlinesAreRefusedWithTheirMessages) {
    CTriGenerator line;
    line.m_aPoints = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    line.m_nNumberOfPoints = 3;
    describe(line, {polygon({0, 1, 2}, 2)});
    EXPECT_EQ(line.Generator(), 0);
    EXPECT_TRUE(said(calcframe::kInfoCode, "多边形面积为0!"));

    calcframe::ResetMessageState();
    CTriGenerator bowTie;
    // The signed area is -1.5, so this outline passes the zero-area check and is refused for its
    // crossing.
    bowTie.m_aPoints = {{0, 0, 0}, {3, 2, 0}, {3, 0, 0}, {0, 1, 0}};
    bowTie.m_nNumberOfPoints = 4;
    describe(bowTie, {polygon({0, 1, 2, 3}, 2)});
    EXPECT_EQ(bowTie.Generator(), 0);
    // Made counterclockwise first: 3, 2, 1, 0; its edges 4-3 and 2-1 cross.
    EXPECT_TRUE(said(calcframe::kInfoCode, "多边形线段4 ~ 3与线段2 ~ 1相交!")) << messages().size();

    calcframe::ResetMessageState();
    CTriGenerator crossing;
    // The rectangles use points 4 to 7 and 8 to 11. The right side 5-6 of the first, at x = 4,
    // meets the bottom side 8-9 of the second, at y = 3, in (4, 3). Counted from 1 these are 6 ~ 7
    // and 9 ~ 10.
    describe(crossing, {add_rectangle(crossing, 0, 0, 10, 10, 2), add_rectangle(crossing, 1, 1, 4, 4, 2),
                        add_rectangle(crossing, 3, 3, 6, 6, 2)});
    EXPECT_EQ(crossing.Generator(), 0);
    EXPECT_TRUE(said(calcframe::kInfoCode, "区域的线段6 ~ 7与线段9 ~ 10相交!"));
}

// With length 1 the edges of 2.5 are cut into three equal parts and those of 0.9 stay whole, so
// two points are added on the bottom and two on the top, 8 in all. The steps are called singly
// because Generator() empties the lists at its end.
TEST_F(Driver, DivisionAppendsNumberedPointsOnLongOutlineEdges) {
    Probe g;
    g.m_aPoints = {{0, 0, 0}, {2.5, 0, 0}, {2.5, 0.9, 0}, {0, 0.9, 0}};
    g.m_nNumberOfPoints = 4;
    describe(g, {polygon({0, 1, 2, 3}, 2)});
    g.m_nDiv = 1;
    g.m_fDivLen = 1;
    ASSERT_EQ(g.ValidData(), 1);
    ASSERT_EQ(g.GenData(), 1);
    ASSERT_EQ(g.m_nNumberOfPoints, 8);
    EXPECT_DOUBLE_EQ(g.m_aPoints[4].x, 2.5 / 3);
    EXPECT_DOUBLE_EQ(g.m_aPoints[5].x, 2 * 2.5 / 3);
    EXPECT_EQ(g.m_aPoints[4].y, 0.0);
    // The chain follows the outline, so the top edge runs from point 2 to 3 and point 6 is the one
    // nearer to 2.
    const std::vector<std::pair<int, int>> chain = {{0, 4}, {4, 5}, {5, 1}, {1, 2}, {2, 6}, {6, 7}, {7, 3}, {3, 0}};
    ASSERT_EQ(g.m_nNumberOfSegments, 8);
    for (std::size_t s = 0; s < chain.size(); ++s) {
        EXPECT_EQ(std::pair(g.m_aSegments[s].p1, g.m_aSegments[s].p2), chain[s]) << s;
    }
}

// The hole 0, 1, 4 shares edge 0-1 with the outline: 4 outline segments plus 2 new ones make 6. In
// the full run the hole removes a triangle of base 4 and height 1, so 16 - 2 = 14 remains.
TEST_F(Driver, HoleSharingAnOutlineEdgeAddsNoSecondSegment) {
    Probe g;
    square(g);
    g.m_aPoints.push_back({2, 1, 0});
    g.m_nNumberOfPoints = 5;
    g.m_aRegions.push_back(polygon({0, 1, 4}, 0));
    g.m_nRegions = 2;
    ASSERT_EQ(g.ValidData(), 1);
    ASSERT_EQ(g.GenData(), 1);
    EXPECT_EQ(g.m_nNumberOfSegments, 6);
    ASSERT_EQ(g.m_nNumberOfHoles, 1);
    EXPECT_EQ(g.m_aHoles[0].from, 0);
    EXPECT_EQ(g.m_aHoles[0].to, 1);

    CTriGenerator mesh;
    square(mesh);
    mesh.m_aPoints.push_back({2, 1, 0});
    mesh.m_nNumberOfPoints = 5;
    mesh.m_aRegions.push_back(polygon({0, 1, 4}, 0));
    mesh.m_nRegions = 2;
    ASSERT_EQ(mesh.Generator(), 1);
    EXPECT_NEAR(mesh_area(mesh), 14.0, 1e-12);
}

// Holes take no region number: the outline is 0, the second polygon 1 and the fourth 2. The area
// is 10 * 4 less the hole's 2 * 2, which is 36.
TEST_F(Driver, RegionsAreNumberedInOrderAndHolesAreEmpty) {
    CTriGenerator g;
    describe(g, {add_rectangle(g, 0, 0, 10, 4, 2), add_rectangle(g, 1, 1, 3, 3, 1, 0.5),
                 add_rectangle(g, 4, 1, 6, 3, 0), add_rectangle(g, 7, 1, 9, 3, 1, 0.5)});
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_NEAR(mesh_area(g), 36.0, 1e-12);
    int counts[3] = {};
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
        const CTriPoint c = centroid(g, t);
        const bool inFirst = c.x > 1 && c.x < 3 && c.y > 1 && c.y < 3;
        const bool inHole = c.x > 4 && c.x < 6 && c.y > 1 && c.y < 3;
        const bool inThird = c.x > 7 && c.x < 9 && c.y > 1 && c.y < 3;
        EXPECT_FALSE(inHole) << t;
        EXPECT_EQ(g.GetTriRegion(t), inFirst ? 1 : inThird ? 2 : 0) << t;
        ++counts[g.GetTriRegion(t)];
    }
    // Without these two checks the loop would also pass if a region had got no triangles.
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[2], 0);
}

TEST_F(Driver, EveryRunResetsTheDescriptionAndKeepsDivisionAndSteiners) {
    CTriGenerator g;
    square(g);
    g.m_fDivLen = 0.7;
    g.m_nNumberOfSteiners = 9;
    // Set away from its default so that the reset to 1 can be seen below.
    g.m_nArea = 0;
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_GT(g.m_nNumberOfPoints, 0);
    int highestCorner = 0;
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
        const CTriTri tri = g.gettriangle(t);
        highestCorner = std::max({highestCorner, tri.p1, tri.p2, tri.p3});
    }
    // Point numbers start at 0, so the highest corner in use is one less than the count.
    EXPECT_EQ(g.m_nNumberOfPoints, highestCorner + 1) << "the mesh point count";
    const int triangles = g.m_nNumberOfTriangles;
    EXPECT_EQ(g.m_nRegions, 0);
    EXPECT_TRUE(g.m_aPoints.empty() && g.m_aRegions.empty() && g.m_aInnerSegments.empty() && g.m_aSegments.empty());
    EXPECT_EQ(g.m_nArea, 1);
    EXPECT_EQ(g.m_fDivLen, 0.7);
    EXPECT_EQ(g.m_nNumberOfSteiners, 9);

    // A refused description: the earlier mesh stays readable.
    EXPECT_EQ(g.Generator(), 0);
    EXPECT_EQ(g.m_nNumberOfPoints, 0);
    EXPECT_EQ(g.m_nNumberOfTriangles, triangles);
    // Three different corner numbers cannot add up to 0, so this tells a real triangle from the
    // zero record.
    EXPECT_NE(g.gettriangle(0).p1 + g.gettriangle(0).p2 + g.gettriangle(0).p3, 0);

    // Nothing left after carving: no mesh at all.
    square(g);
    // A hole on the same four corners as the outline carves away the whole square.
    g.m_aRegions.push_back(polygon({0, 1, 2, 3}, 0));
    g.m_nRegions = 2;
    EXPECT_EQ(g.Generator(), 0);
    EXPECT_TRUE(said(calcframe::kInfoCode, "没有可剖分的区域!"));
    EXPECT_EQ(g.m_nNumberOfPoints, 0);
    EXPECT_EQ(g.m_nNumberOfTriangles, 0);
    EXPECT_EQ(g.gettriangle(0).p3, 0);
    EXPECT_EQ(g.getpoint(0).x, 0.0);
}

TEST_F(Driver, AccessorsGiveZeroRecordsOutOfRange) {
    CTriGenerator g;
    square(g);
    g.m_aRegions.push_back(add_rectangle(g, 1, 1, 2, 2, 1, 0.5));
    g.m_nRegions = 2;
    ASSERT_EQ(g.Generator(), 1);
    // The first index on either side of the valid range, 0 to count - 1.
    for (int i : {-1, g.m_nNumberOfTriangles}) {
        const CTriTri t = g.gettriangle(i);
        EXPECT_EQ(t.p1 + t.p2 + t.p3, 0);
        EXPECT_EQ(g.GetTriRegion(i), 0);
    }
    for (int i : {-1, g.m_nNumberOfPoints}) {
        const CTriPoint p = g.getpoint(i);
        EXPECT_EQ(p.x + p.y + p.z, 0.0);
    }
    EXPECT_EQ(g.getpoint(0).z, 0.0);
}

// Segments 0-1 and 2-3 cross in (1, 1), inside both, and are refused. In the second list all three
// segments meet at point 1, an end of each, which is allowed.
TEST_F(Driver, SegmentCrossingCheckIgnoresMeetingsAtEnds) {
    Probe g;
    g.m_aPoints = {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, {4, 4, 0}};
    g.m_aSegments = {{0, 1}, {2, 3}, {1, 4}};
    EXPECT_EQ(g.IsValidSegments(g.m_aSegments), 0);
    EXPECT_TRUE(said(calcframe::kInfoCode, "线段1 ~ 2与线段3 ~ 4相交!"));
    g.m_aSegments = {{0, 1}, {1, 4}, {2, 1}};
    EXPECT_EQ(g.IsValidSegments(g.m_aSegments), 1);
}

TEST_F(Driver, TwoGeneratorsOnTwoThreadsMeshAsTheyDoInTurn) {
    auto mesh = [](double side) {
        CTriGenerator g;
        square(g, side);
        g.m_aRegions.push_back(add_rectangle(g, 1, 1, 2, 2, 0));
        g.m_nRegions = 2;
        // The square of side 4 less its unit hole has area 15, so triangles of at most 0.01 number
        // at least 1500, which gives the two threads time to overlap.
        g.m_fAreaConstraint = 0.01;
        EXPECT_EQ(g.Generator(), 1);
        return mesh_shape(g);
    };
    // Both meshes are first made one after the other, as the reference for the threaded runs.
    const auto first = mesh(4), second = mesh(5);
    std::set<std::vector<double>> a, b;
    // Each thread writes a set of its own, and both are joined before the sets are read.
    std::thread one([&] { a = mesh(4); });
    std::thread two([&] { b = mesh(5); });
    one.join();
    two.join();
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
}

}  // namespace
}  // namespace SpaceCore
