// The mesh generator: switch strings, the checks of a description with their
// texts, the outline's division and seed edges, the structured grid, and
// invariants of real meshes (area, angles, constrained edges, regions).

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "elemsolver/tri_generator.h"

namespace elemsolver {
namespace {

// Exposes the protected steps.
class ProbeGenerator : public CTriGenerator {
public:
    using CTriGenerator::GenData;
    using CTriGenerator::ValidData;
};

// The message list outlives a single generator, so a test that expects an exact set of texts calls
// ResetMessageState first. Otherwise notes left by an earlier run would be returned as well.
std::vector<std::string> MessagesWithCode(int code) {
    std::vector<std::string> texts;
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.code == code) texts.push_back(m.text);
    return texts;
}

// Notes sent through tell_js_msg, such as those on crossings and zero areas, are looked up here.
// The findings of ValidData go out through tell_error and are looked up under code 200 instead.
std::vector<std::string> InfoLines() { return MessagesWithCode(calcframe::kInfoCode); }

// Returns the count before it grows, which is the new point's index only while m_nNumberOfPoints
// equals the length of m_cPoint. After a run the list is empty but the count is the mesh's, so
// Init has to come before the next AddPoint.
int AddPoint(CTriGenerator& g, double x, double y) {
    g.m_cPoint.push_back({x, y, 0});
    return g.m_nNumberOfPoints++;
}

// The first polygon added becomes region 0, the outline, and must have flag 2. For later ones 0 is
// a hole, 1 an area-constrained region and 2 a plain boundary. The count is taken from the list,
// so the two cannot drift apart.
void AddPolygon(CTriGenerator& g, std::vector<int> indices, int flag, double area = 1.0) {
    CRegion region;
    region.m_cPointIndex = std::move(indices);
    region.m_nflag = flag;
    region.m_fAreaConstraint = area;
    g.m_cRegion.push_back(region);
    g.m_nRegions = static_cast<int>(g.m_cRegion.size());
}

// A w x h rectangle from (x, y), counterclockwise; returns its indices.
std::vector<int> AddRect(CTriGenerator& g, double x, double y, double w, double h) {
    // The calls stand in a braced list, which C++ evaluates from left to right, so the four
    // indices ascend. On an empty generator they are 0, 1, 2, 3; as plain function arguments their
    // order would be unspecified.
    return {AddPoint(g, x, y), AddPoint(g, x + w, y), AddPoint(g, x + w, y + h), AddPoint(g, x, y + h)};
}

// Half the cross product of two sides, with its sign kept: positive when the corners run
// counterclockwise. A flipped triangle therefore lowers a summed area instead of hiding in it.
double TriangleArea(CTriGenerator& g, int i) {
    const CTriTri t = g.gettriangle(i);
    const CTriPoint a = g.getpoint(t.p1), b = g.getpoint(t.p2), c = g.getpoint(t.p3);
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Takes the angle at each corner from the cross and dot products of its two sides. With atan2 this
// also holds for obtuse corners: sides (1, 0) and (0, 1) give atan2(1, 0), which is 90 degrees.
double SmallestAngleDegrees(CTriGenerator& g, int i) {
    const CTriTri t = g.gettriangle(i);
    const CTriPoint p[3] = {g.getpoint(t.p1), g.getpoint(t.p2), g.getpoint(t.p3)};
    double smallest = 180;
    for (int k = 0; k < 3; ++k) {
        const CTriPoint& o = p[k];
        const CTriPoint& u = p[(k + 1) % 3];
        const CTriPoint& v = p[(k + 2) % 3];
        const double ux = u.x - o.x, uy = u.y - o.y, vx = v.x - o.x, vy = v.y - o.y;
        const double angle = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / M_PI;
        smallest = std::min(smallest, angle);
    }
    return smallest;
}

// Compares the switch string before a run, after a run with the defaults and after one with three
// switches off. The default bounds 0.1 and 30 show up with five decimals, and both disappear in
// the last string.
TEST(TriMeshSwitches, DefaultsAndAllOff) {
    CTriGenerator g;
    EXPECT_EQ(g.m_Core.Switches(), "pz");
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_EQ(g.m_Core.Switches(), "QpazAYa0.10000q30.00000");

    g.Init();  // the point count now holds the output's
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    // Has to follow Init, which would put the three switches back to 1.
    g.m_nArea = g.m_nAngle = g.m_nDivSegment = 0;
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_EQ(g.m_Core.Switches(), "QpazA");
    // With no area or angle bound and no division, nothing calls for extra points: the square
    // keeps its four corners and is cut once into two triangles.
    EXPECT_EQ(g.m_nNumberOfPoints, 4);
    EXPECT_EQ(g.m_nNumberOfTriangles, 2);
    // The run consumed the description and reset the switches.
    EXPECT_TRUE(g.m_cPoint.empty());
    EXPECT_EQ(g.m_nRegions, 0);
    EXPECT_EQ(g.m_nArea, 1);
    EXPECT_EQ(g.m_nDivSegment, 1);
}

// Each row spoils one thing in a valid unit square and names the exact text expected. ValidData is
// called directly, so no row reaches the triangulator.
TEST(TriMeshChecks, EachCheckGivesItsText) {
    struct Row {
        const char* name;
        void (*spoil)(CTriGenerator&);
        std::string text;  // "" when the description is accepted
    };
    // Several rows sit on a limit: a division length of 0.001 is refused while 10000 is accepted,
    // so the lower end is exclusive and the upper inclusive. The "points" row yields two texts
    // because a count of 2 also puts outline indices 2 and 3 out of range. A bound is ignored
    // while its switch is 0, as "area bound off" shows. The "outline index" row has two bad
    // indices but expects its text once.
    const Row rows[] = {
        {"points", [](CTriGenerator& g) { g.m_nNumberOfPoints = 2; },
         "m_nNumberOfPoints应该在(3~100000)范围内!\n多边形轮廓节点编号越界!\n"},
        {"area switch", [](CTriGenerator& g) { g.m_nArea = 2; }, "m_nArea只能为0或1!\n"},
        {"area bound", [](CTriGenerator& g) { g.m_fAreaConstraint = 0.00009; },
         "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n"},
        {"area bound off", [](CTriGenerator& g) { g.m_nArea = 0, g.m_fAreaConstraint = -1; }, ""},
        {"angle switch", [](CTriGenerator& g) { g.m_nAngle = -1; }, "m_nAngle只能为0或1!\n"},
        {"angle bound", [](CTriGenerator& g) { g.m_fAngleConstraint = 30.0001; },
         "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n"},
        {"div switch", [](CTriGenerator& g) { g.m_nDiv = 3; }, "m_nDiv只能为0或1!\n"},
        {"div 0.001 refused", [](CTriGenerator& g) { g.m_nDiv = 1, g.m_fDivLen = 0.001; },
         "m_fDivLen应该在(0.001f~10000.0f)范围内!\n"},
        {"div 10000 accepted", [](CTriGenerator& g) { g.m_nDiv = 1, g.m_fDivLen = 10000.0; }, ""},
        {"div segment", [](CTriGenerator& g) { g.m_nDivSegment = 2; }, "m_nDivSegment只能为0或1!\n"},
        {"steiner switch", [](CTriGenerator& g) { g.m_nSteiner = 5; }, "m_nSteiner只能为0或1!\n"},
        {"steiner count", [](CTriGenerator& g) { g.m_nSteiner = 1, g.m_nNumberOfSteiners = 100001; },
         "m_nNumberOfSteiners应该在(0~100000)范围内!\n"},
        {"inner segments", [](CTriGenerator& g) { g.m_nNumberOfInnerSegments = -1; },
         "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n"},
        {"regions", [](CTriGenerator& g) { g.m_nRegions = 0; }, "m_nRegions应该在(1~10000)范围内!\n"},
        {"repeated unused point", [](CTriGenerator& g) { AddPoint(g, 1, 1); }, "输入点重复，请检查!\n"},
        {"repeated -0.0", [](CTriGenerator& g) { AddPoint(g, -0.0, 0.0); }, "输入点重复，请检查!\n"},
        {"outline flag", [](CTriGenerator& g) { g.m_cRegion[0].m_nflag = 1; }, "多边形轮廓m_nflag只能为2!\n"},
        {"outline size", [](CTriGenerator& g) { g.m_cRegion[0].m_cPointIndex.resize(2); },
         "多边形轮廓节点数应该在[3~10000]范围内!\n"},
        {"outline index", [](CTriGenerator& g) { g.m_cRegion[0].m_cPointIndex[1] = 9, g.m_cRegion[0].m_cPointIndex[2] = -1; },
         "多边形轮廓节点编号越界!\n"},
        {"region flag", [](CTriGenerator& g) { AddPolygon(g, {0, 1, 2}, 3); }, "区域m_nflag越界!\n"},
        {"region area 0.001", [](CTriGenerator& g) { AddPolygon(g, {0, 1, 2}, 2, 0.001); },
         "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n"},
        {"region size", [](CTriGenerator& g) { AddPolygon(g, {0, 1}, 2); }, "区域节点数应该在[3~10000]范围内!\n"},
        {"region index", [](CTriGenerator& g) { AddPolygon(g, {0, 1, 7}, 2); }, "区域节点编号越界!\n"},
        {"segment end", [](CTriGenerator& g) {
             // The square has points 0 to 3, so ends 4, 5 and 6 are all out of range, yet the text
             // is expected only once.
             g.m_cSegment = {{0, 2}, {1, 4}, {5, 6}};
             // Matches the three listed segments; a larger count would add the text about counts
             // and list lengths.
             g.m_nNumberOfInnerSegments = 3;
         }, "线段端点编号越界!\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset the messages of earlier rows would still be listed, and the size check
        // below would fail from the second refused row on.
        calcframe::ResetMessageState();
        ProbeGenerator g;
        AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
        row.spoil(g);
        EXPECT_EQ(g.ValidData(), row.text.empty() ? 1 : 0);
        EXPECT_EQ(g.m_strError, row.text);
        // ValidData gathers all its findings in m_strError and sends them as one message, so even
        // the row with two texts leaves a single entry.
        const auto errors = MessagesWithCode(200);
        if (row.text.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            // ASSERT rather than EXPECT, because errors[0] is read next. A failure here leaves the
            // whole test, not just this row.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], row.text);
        }
    }
}

// Once an earlier finding is in the text, ValidData compares the points with point 0 only. The bad
// area switch provides that finding, so the pair 1 and 4 goes unreported, while the pair 0 and 5
// is found after the second AddPoint.
TEST(TriMeshChecks, AllFindingsTogetherAndRepeatsOnlyAgainstPointZero) {
    ProbeGenerator g;
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    AddPoint(g, 1, 0);  // repeats point 1, not point 0
    g.m_nArea = 2;
    EXPECT_EQ(g.ValidData(), 0);
    EXPECT_EQ(g.m_strError, "m_nArea只能为0或1!\n");
    AddPoint(g, 0, 0);  // repeats point 0
    g.m_nArea = 2;
    EXPECT_EQ(g.ValidData(), 0);
    EXPECT_EQ(g.m_strError, "m_nArea只能为0或1!\n输入点重复，请检查!\n");
}

TEST(TriMeshChecks, CountBeyondItsListIsRefused) {
    ProbeGenerator g;
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    // Two lies within the allowed 0 to 10000, so the range check passes and only the comparison
    // with the empty list can refuse it.
    g.m_nNumberOfInnerSegments = 2;  // no segment listed
    EXPECT_EQ(g.ValidData(), 0);
    EXPECT_EQ(g.m_strError, "输入数据个数与列表长度不符!\n");
}

TEST(TriMeshOutline, ClockwiseReversedCollinearAndBowTieRefused) {
    {
        ProbeGenerator g;
        // Up, right, then down is clockwise with a signed area of -1, so GenData is expected to
        // turn the index list round in place.
        AddPolygon(g, {AddPoint(g, 0, 0), AddPoint(g, 0, 1), AddPoint(g, 1, 1), AddPoint(g, 1, 0)}, 2);
        ASSERT_EQ(g.GenData(), 1);
        EXPECT_EQ(g.m_cRegion[0].m_cPointIndex, (std::vector<int>{3, 2, 1, 0}));
    }
    {
        calcframe::ResetMessageState();
        CTriGenerator g;
        // All three points lie on y = x. With these small whole numbers the area comes out as
        // exactly 0, which matters because IsValidEdge compares with 0 and allows no tolerance.
        AddPolygon(g, {AddPoint(g, 0, 0), AddPoint(g, 1, 1), AddPoint(g, 2, 2)}, 2);
        EXPECT_EQ(g.Generator(), 0);
        EXPECT_EQ(InfoLines(), std::vector<std::string>{"多边形面积为0!"});
        EXPECT_TRUE(g.m_cPoint.empty());
    }
    {
        calcframe::ResetMessageState();
        CTriGenerator g;
        // Edge 2-3 crosses edge 4-1 at (0.8, 0.8); the net area is +1, so the
        // order stays as given.
        AddPolygon(g, {AddPoint(g, 0, 0), AddPoint(g, 4, 0), AddPoint(g, 0, 1), AddPoint(g, 2, 2)}, 2);
        EXPECT_EQ(g.Generator(), 0);
        EXPECT_EQ(InfoLines(), std::vector<std::string>{"多边形线段2 ~ 3与线段4 ~ 1相交!"});
    }
    {
        calcframe::ResetMessageState();
        CTriGenerator g;
        AddPolygon(g, AddRect(g, 0, 0, 10, 10), 2);
        // The hole takes points 4 to 7 and the region points 8 to 11. Messages count points from
        // 1, so the hole's right edge, 5 to 6, is printed as 6 ~ 7, and the region's bottom edge,
        // 8 to 9, as 9 ~ 10. The hole's top edge also crosses the region's left edge, but only the
        // first pair is reported.
        AddPolygon(g, AddRect(g, 1, 1, 4, 4), 0);
        AddPolygon(g, AddRect(g, 3, 3, 4, 4), 1);
        EXPECT_EQ(g.Generator(), 0);
        // Hole edge 5-6 (x = 5, y 1..5) crosses region edge 9-10 (y = 3, x 3..7).
        EXPECT_EQ(InfoLines(), std::vector<std::string>{"区域的线段6 ~ 7与线段9 ~ 10相交!"});
    }
}

// Divides the outline and checks that the new points, the segment list and the hole's seed edge
// agree with one another, then repeats the case undivided.
TEST(TriMeshDivision, PiecesSegmentsAndSeedOnSharedEdge) {
    ProbeGenerator g;
    // Outline 1.0 x 0.2; an edge of 1.0 at 0.3 gives 3 pieces, 0.2 stays whole.
    const std::vector<int> outline = AddRect(g, 0, 0, 1.0, 0.2);
    AddPolygon(g, outline, 2);
    // A hole sharing the outline's bottom edge (0 -> 1) in the same direction.
    const int top0 = AddPoint(g, 0.6, 0.1);
    const int top1 = AddPoint(g, 0.4, 0.1);
    AddPolygon(g, {0, 1, top0, top1}, 0);
    g.m_nDiv = 1;
    g.m_fDivLen = 0.3;
    ASSERT_EQ(g.ValidData(), 1);
    ASSERT_EQ(g.GenData(), 1);
    // The new points are appended behind the six given ones, 6 and 7 on the bottom edge and 8 and
    // 9 on the top edge, so the indices held by the polygons stay valid.
    EXPECT_EQ(g.m_nNumberOfPoints, 6 + 4);  // two new points on each 1.0 edge
    ASSERT_EQ(g.m_cPoint.size(), 10u);
    // The pieces are equal, 1/3 long each, and not cut at the requested 0.3.
    EXPECT_NEAR(g.m_cPoint[6].x, 1.0 / 3, 1e-12);
    EXPECT_NEAR(g.m_cPoint[7].x, 2.0 / 3, 1e-12);
    // S = 0 6 7 1 2 8 9 3: eight outline segments, then the hole's three
    // edges off the outline, no duplicate of 0 -> 1.
    const std::vector<std::pair<int, int>> expected = {{0, 6}, {6, 7}, {7, 1}, {1, 2}, {2, 8}, {8, 9}, {9, 3},
                                                       {3, 0}, {1, 4}, {4, 5}, {5, 0}};
    std::vector<std::pair<int, int>> got;
    for (const CTriSegment& s : g.m_cBoundSegment) got.push_back({s.p1, s.p2});
    EXPECT_EQ(got, expected);
    // The edge 0 -> 1 no longer exists as one segment, so the seed is its first piece, 0 -> 6. The
    // hole lies to the left of that piece just as it did of the whole edge.
    ASSERT_EQ(g.m_nNumberOfHoles, 1);
    EXPECT_EQ(g.m_cHoleSeed[0].from, 0);
    EXPECT_EQ(g.m_cHoleSeed[0].to, 6);

    ProbeGenerator plain;
    AddPolygon(plain, AddRect(plain, 0, 0, 1.0, 0.2), 2);
    AddPolygon(plain, {0, 1, AddPoint(plain, 0.6, 0.1), AddPoint(plain, 0.4, 0.1)}, 0);
    ASSERT_EQ(plain.GenData(), 1);
    // Four outline edges plus the hole's three own edges; the shared edge 0 -> 1 is listed once.
    EXPECT_EQ(plain.m_nNumberOfBoundSegments, 7);
    EXPECT_EQ(plain.m_cHoleSeed[0].from, 0);
    EXPECT_EQ(plain.m_cHoleSeed[0].to, 1);
}

TEST(TriMeshGrid, RectangleCountsAndDiagonals) {
    CTriGeneratorRegular g;
    AddPolygon(g, AddRect(g, 0, 0, 2.0, 1.0), 2);
    g.m_fDivLen = 0.5;
    ASSERT_EQ(g.GenerateMesh(1), 1);
    // 2.0 / 0.5 gives four cells and 1.0 / 0.5 two, so there are 5 x 3 points and 4 x 2 x 2
    // triangles.
    EXPECT_EQ(g.m_nNumberOfPoints, 15);
    EXPECT_EQ(g.m_nNumberOfTriangles, 16);
    // nu 5, nv 3: point (r, c) = r * 5 + c at (0.5 c, 0.5 r).
    const CTriPoint p = g.getpoint(2 * 5 + 3);
    EXPECT_DOUBLE_EQ(p.x, 1.5);
    EXPECT_DOUBLE_EQ(p.y, 1.0);
    double area = 0;
    for (int i = 0; i < g.m_nNumberOfTriangles; ++i) area += TriangleArea(g, i);
    EXPECT_NEAR(area, 2.0, 1e-12);
    // Diagonals run towards the centre (point 7): the lower left corner cell
    // is cut 0-6, its neighbour 1-7; the lower right corner cell 3-9.
    const CTriTri corner = g.gettriangle(0);
    // Corners are compared as sets, so the check does not depend on which corner a triangle starts
    // from. Triangles 0, 2 and 6 come from cells 0, 1 and 3 of the lowest row, two triangles to a
    // cell.
    EXPECT_EQ((std::set<int>{corner.p1, corner.p2, corner.p3}), (std::set<int>{0, 1, 6}));
    const CTriTri right = g.gettriangle(6);
    // This cell has corners 3, 4, 9 and 8, so a triangle 3, 4, 8 means that the cut joins 4 and 8.
    EXPECT_EQ((std::set<int>{right.p1, right.p2, right.p3}), (std::set<int>{3, 4, 8}));
    const CTriTri centre = g.gettriangle(2);
    EXPECT_EQ((std::set<int>{centre.p1, centre.p2, centre.p3}), (std::set<int>{1, 2, 7}));
}

// The side of 0.3 is shorter than the division length 0.5. Normally it still gets two cells, so
// three rows and 15 points; with m_nAllowSingleCell it gets one cell, so two rows and 10 points.
TEST(TriMeshGrid, SingleCellOnShortSide) {
    for (int allow : {0, 1}) {
        CTriGeneratorRegular g;
        g.m_nAllowSingleCell = allow;
        AddPolygon(g, AddRect(g, 0, 0, 2.0, 0.3), 2);
        g.m_fDivLen = 0.5;
        ASSERT_EQ(g.GenerateMesh(1), 1);
        EXPECT_EQ(g.m_nNumberOfPoints, 5 * (allow ? 2 : 3));
    }
}

// The first generator finds out how many points the square needs, and the second gets a limit one
// below that. The test thus follows the triangulator's real count instead of a fixed number.
TEST(TriMeshGrid, OversizedMeshReportedAndReadable) {
    CTriGeneratorRegular probe;
    AddPolygon(probe, AddRect(probe, 0, 0, 1, 1), 2);
    ASSERT_EQ(probe.GenerateMesh(0), 1);
    const int points = probe.m_nNumberOfPoints;

    calcframe::ResetMessageState();
    CTriGeneratorRegular g;
    g.m_nMaxPoints = points - 1;
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    EXPECT_EQ(g.GenerateMesh(0), -4444);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"剖分出现异常，重新剖分"});
    EXPECT_EQ(g.m_nNumberOfPoints, points);
    // Summing the areas reads every triangle and its points after the -4444 result, which shows
    // that the mesh was kept.
    double area = 0;
    for (int i = 0; i < g.m_nNumberOfTriangles; ++i) area += TriangleArea(g, i);
    EXPECT_NEAR(area, 1.0, 1e-9);
}

// Meshes one outline with every kind of inner polygon and an inner segment, then checks the result
// by geometry alone, so it does not depend on how the triangulator numbers its points.
TEST(TriMeshMesh, AreaAnglesConstrainedEdgesAndRegions) {
    CTriGenerator g;
    AddPolygon(g, AddRect(g, 0, 0, 10, 6), 2);
    AddPolygon(g, AddRect(g, 1, 1, 2, 2), 0);    // hole, 4 m²
    AddPolygon(g, AddRect(g, 5, 1, 3, 2), 1, 0.05);  // region 1
    AddPolygon(g, AddRect(g, 5, 4, 2, 1), 2);    // plain boundary
    // GetTriRegion counts only polygons with flag 1. This is the fifth polygon in the list but the
    // second of that kind, hence region 2.
    AddPolygon(g, AddRect(g, 1, 4, 1, 1), 1, 0.2);   // region 2
    const int a = AddPoint(g, 8.5, 0.5), b = AddPoint(g, 9.5, 5.5);
    g.m_cSegment.push_back({a, b});
    g.m_nNumberOfInnerSegments = 1;
    g.m_fAreaConstraint = 0.5;
    g.m_nDivSegment = 0;  // the bounds hold up to the outline only when it may be split
    ASSERT_EQ(g.Generator(), 1);
    ASSERT_GT(g.m_nNumberOfTriangles, 0);

    double total = 0, region1 = 0, region2 = 0;
    std::set<std::pair<int, int>> edges;
    for (int i = 0; i < g.m_nNumberOfTriangles; ++i) {
        const double area = TriangleArea(g, i);
        // Strictly positive signed areas mean that each triangle is counterclockwise and none is
        // degenerate.
        EXPECT_GT(area, 0);
        EXPECT_LE(area, 0.5 + 1e-12);
        EXPECT_GE(SmallestAngleDegrees(g, i), 30.0 - 1e-6);  // every input corner is 90°
        total += area;
        const int region = g.GetTriRegion(i);
        if (region == 1) {
            region1 += area;
            EXPECT_LE(area, 0.05 + 1e-12);
        }
        if (region == 2) region2 += area;
        const CTriTri t = g.gettriangle(i);
        const int c[3] = {t.p1, t.p2, t.p3};
        // Storing the smaller index first gives the two triangles that share an edge the same
        // entry, whichever way each runs along it.
        for (int k = 0; k < 3; ++k) edges.insert(std::minmax(c[k], c[(k + 1) % 3]));
    }
    // The outline has 10 x 6 = 60 and the hole 2 x 2 = 4. The tolerance scales with the remaining
    // 56.
    EXPECT_NEAR(total, 60.0 - 4.0, 56.0 * 1e-9);
    EXPECT_NEAR(region1, 6.0, 6.0 * 1e-9);
    EXPECT_NEAR(region2, 1.0, 1e-9);

    // The inner segment is a chain of mesh edges from (8.5, 0.5) to (9.5, 5.5):
    // walk along mesh edges whose points lie on the segment.
    auto on_segment = [](const CTriPoint& p) {
        // The cross product with the direction (1, 5) is 0 on the line, and the y limits cut off
        // what lies beyond the ends. The midpoint (9, 3) gives 0.5 * 5 - 2.5 * 1 = 0.
        return std::fabs((p.x - 8.5) * 5.0 - (p.y - 0.5) * 1.0) < 1e-9 && p.y >= 0.5 - 1e-12 && p.y <= 5.5 + 1e-12;
    };
    // y rises steadily along the segment, so sorting by it puts the points in their order along
    // the segment.
    std::vector<std::pair<double, int>> along;
    for (int i = 0; i < g.m_nNumberOfPoints; ++i)
        if (on_segment(g.getpoint(i))) along.push_back({g.getpoint(i).y, i});
    std::sort(along.begin(), along.end());
    ASSERT_GE(along.size(), 2u);
    EXPECT_DOUBLE_EQ(along.front().first, 0.5);
    EXPECT_DOUBLE_EQ(along.back().first, 5.5);
    // Each neighbouring pair must be an edge of the mesh. A gap would mean that some triangle
    // reaches across the segment.
    for (std::size_t k = 0; k + 1 < along.size(); ++k)
        EXPECT_TRUE(edges.count(std::minmax(along[k].second, along[k + 1].second))) << k;
}

TEST(TriMeshMesh, NoRegionGivesZeroAndManyHolesAreCarved) {
    CTriGenerator g;
    // The last column of holes ends at x = 59.5 and the last row at y = 20.5, so the holes stay
    // clear of the outline and of each other.
    AddPolygon(g, AddRect(g, 0, 0, 61, 21), 2);
    // 600 holes of 0.5 x 0.5 on a grid.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) AddPolygon(g, AddRect(g, 1 + 2 * c, 1 + r, 0.5, 0.5), 0);
    // Only the angle bound is left, so the number of triangles follows from the holes and not from
    // an area limit.
    g.m_nArea = 0;
    ASSERT_EQ(g.Generator(), 1);
    double total = 0;
    for (int i = 0; i < g.m_nNumberOfTriangles; ++i) {
        total += TriangleArea(g, i);
        EXPECT_EQ(g.GetTriRegion(i), 0);
    }
    EXPECT_NEAR(total, 61.0 * 21.0 - 600 * 0.25, 1e-9 * 61 * 21);
}

TEST(TriMeshMesh, RecursionLimitKeptAcrossRunsAndInit) {
    CTriGenerator g;
    EXPECT_EQ(g.m_nMaxRecursion, 10);
    g.m_nMaxRecursion = 5000;
    // Init sets the switches back to their defaults but must leave the recursion limit alone, and
    // so must the run that follows.
    g.Init();
    AddPolygon(g, AddRect(g, 0, 0, 1, 1), 2);
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_EQ(g.m_nMaxRecursion, 5000);
    EXPECT_EQ(g.m_nMaxPoints, 10000);
}

}  // namespace
}  // namespace elemsolver
