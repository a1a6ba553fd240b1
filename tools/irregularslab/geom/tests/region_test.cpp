// Slab edges and regions: arc conventions, predicates, checks with their
// messages, areas against the circular segment, and the region block.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <ldjxkit/ldjx_curve.h>
#include <yxbgeom/yxb_quyu.h>

namespace {

// Compares slab edges and the closed regions made of them with geometry worked out by hand.
// Regions are built from corners and relinked, then asked for area, centroid, containment,
// crossings and their saved text. Corners have to run counter-clockwise for a region to pass its
// check; the clockwise ones here are deliberate. Failed checks report through global messages and
// an error code, which the fixture clears before each test.
constexpr double kPi = 3.14159265358979323846;

// A corner also carries the kind and radius of the edge that starts at it. With kind 0 the edge is
// straight and the radius plays no part.
struct Corner {
    float x, y;
    int kind = 0;
    float radius = 0.5f;
};

CYxbQuYu MakeRegion(const std::vector<Corner>& corners) {
    CYxbQuYu r;
    r.m_aBian.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        r.m_aBian[i].m_ptStart = CFPoint(corners[i].x, corners[i].y);
        r.m_aBian[i].m_nKind = corners[i].kind;
        r.m_aBian[i].m_fRadius = corners[i].radius;
    }
    // Only the start points are set above. The end of an edge is the start of the next one, and
    // the last edge closes on the first, so the region is not usable before this call.
    r.Relink();
    return r;
}

// Takes the same path as a caller outside the region class: conversion to a CFRegion, then to
// domain edges, then the area. An error in the arc conversion therefore shows up as a wrong area.
double Area(const CYxbQuYu& r) {
    CFRegion region;
    r.ToRegion(region);
    std::vector<CDomainEdge> edges;
    region.ChangeToEdge(edges);
    return CPointInDomain::Get_Area(static_cast<int>(edges.size()), edges.data());
}

CYxbBian Edge(CFPoint a, CFPoint b, int kind, float radius) {
    CYxbBian e;
    e.m_ptStart = a;
    e.m_ptEnd = b;
    e.m_nKind = kind;
    e.m_fRadius = radius;
    // Update derives the length and the arc type from the fields above, so it has to come after
    // them.
    e.Update();
    return e;
}

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const calcframe::Message& m : calcframe::Messages()) out.push_back(m.text);
    return out;
}

class YxbRegion : public ::testing::Test {
protected:
    // Both are global. An error left over from one test would break another that expects code 0 or
    // an exact message list.
    void SetUp() override {
        calcframe::ResetMessageState();
        JS_ERROR_CODE = 0;
    }
};

TEST_F(YxbRegion, ArcTypeSwapsForChordsAgainstX) {
    // A chord running along -x turns kind 1 into type 3 and kind 2 into type 4. The swap excludes
    // θ = π/2 but includes 3π/2, as the next two lines show.
    EXPECT_EQ(Edge({2, 0}, {0, 0}, 1, 2).m_nArcType, 3);  // θ = π
    EXPECT_EQ(Edge({0, 0}, {0, 2}, 1, 2).m_nArcType, 1);  // θ = π/2 exactly
    EXPECT_EQ(Edge({0, 2}, {0, 0}, 2, 2).m_nArcType, 4);  // θ = 3π/2
    EXPECT_EQ(Edge({0, 0}, {2, 0}, 4, 2).m_nArcType, 4);
    EXPECT_EQ(Edge({0, 0}, {2, 0}, 0, 2).m_nArcType, 0);
}

TEST_F(YxbRegion, ArcLengthsPointsAndValidity) {
    // Chord 2, R 1.25: centre distance 0.75, β = asin(0.6).
    const double beta = std::asin(0.6);
    // Kind 1 takes the long way round and kind 2 the short way. With β ≈ 0.6435 the sweeps are
    // about 4.429 and 1.855, giving lengths near 5.536 and 2.318.
    const CYxbBian major = Edge({0, 0}, {2, 0}, 1, 1.25f), minor = Edge({0, 0}, {2, 0}, 2, 1.25f);
    EXPECT_NEAR(major.m_fLength, 1.25 * (kPi + 2 * beta), 1e-5);
    EXPECT_NEAR(minor.m_fLength, 1.25 * (kPi - 2 * beta), 1e-5);
    CFPoint p;
    ASSERT_EQ(major.GetPoint(0.5f, &p), 1);
    EXPECT_NEAR(p.x, 1, 1e-5);
    // The centre lies 0.75 above the chord for the major arc, so the apex is at 0.75 + 1.25 = 2.
    // For the minor arc it lies 0.75 below, which gives 1.25 - 0.75 = 0.5.
    EXPECT_NEAR(p.y, 2.0, 1e-5);  // apex left of the +x chord
    minor.GetPoint(0.5f, &p);
    EXPECT_NEAR(p.y, 0.5, 1e-5);
    float dir = 0;
    minor.GetDirection(0.0f, &dir);  // leaving (0, 0) upwards to the right
    // The centre is (1, -0.75), so the radius to the start is (-1, 0.75) and the tangent at right
    // angles to it is (0.75, 1).
    EXPECT_NEAR(dir, std::atan2(1.0, 0.75), 1e-5);
    EXPECT_EQ(minor.GetPoint(0.5f, nullptr), 0);

    // R = c/2 is a half circle; slightly less is no arc.
    const CYxbBian half = Edge({0, 0}, {2, 0}, 2, 1.0f);
    EXPECT_EQ(half.IsArc(), 1);
    EXPECT_NEAR(half.m_fLength, kPi, 1e-5);
    CYxbBian bad = Edge({0, 0}, {2, 0}, 2, 0.999f);
    // Edge numbers count from 0 in the data and from 1 in messages, so this edge is reported as
    // 边1.
    bad.m_nNo = 0;
    EXPECT_EQ(bad.IsArc(), 0);
    EXPECT_EQ(bad.GetArc(nullptr, nullptr, nullptr), 0);
    // An edge whose radius is too small is measured as its chord: length 2, with the midpoint on
    // the x axis. Only Check turns it into an error.
    EXPECT_NEAR(bad.m_fLength, 2, 1e-6);
    bad.GetPoint(0.5f, &p);
    EXPECT_NEAR(p.y, 0, 1e-6);
    EXPECT_EQ(bad.Check("边界"), 0);
    EXPECT_EQ(JS_ERROR_CODE, 301);
    EXPECT_EQ(Texts(), std::vector<std::string>{"边界中边1不是一个合法的弧,半径太小!"});

    // The same edge as a line-arc segment.
    CLdjxCurve curve;
    minor.ToCurve(curve);
    EXPECT_EQ(curve.m_nKind, 2);
    EXPECT_NEAR(curve.m_fLength, minor.m_fLength, 1e-5);
}

TEST_F(YxbRegion, ShortEdgesWarnWithoutBlocking) {
    // 0.005 is under the 0.01 limit for both the end distance and the length. Each gives its own
    // message, but Check still returns 1 and the error code stays 0.
    CYxbBian e = Edge({0, 0}, {0.005f, 0}, 0, 0.5f);
    e.m_nNo = 2;
    EXPECT_EQ(e.Check("内部开洞1"), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"内部开洞1中边3的两端点距离小于0.01m!", "内部开洞1中边3的长度小于0.01m!"}));
    EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST_F(YxbRegion, AreasMatchTheCircularSegment) {
    // Square a = 2 with its bottom edge an arc of R 1.25 over the chord 2:
    // segment area R²(φ − sin φ)/2 with sin(φ/2) = 0.8.
    const double r = 1.25, phi = 2 * std::asin(0.8);
    // φ ≈ 1.8546 and sin φ = 0.96, so the segment is about 0.699 and the two areas are about 3.301
    // and 4.699.
    const double segment = r * r * (phi - std::sin(phi)) / 2;
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        const CYxbQuYu sq = MakeRegion({{0, 0, kind, 1.25f}, {2, 0}, {2, 2}, {0, 2}});
        // The bottom edge runs along +x with the slab on its left. Kind 2 bends to the left and
        // cuts the segment out of the square, while kind 3 bends to the right and adds it.
        EXPECT_NEAR(Area(sq), kind == 2 ? 4 - segment : 4 + segment, 1e-4);
        EXPECT_EQ(sq.Check("边界"), 1);
    }
    // Half disc: the diameter and a convex half circle back over the top.
    const CYxbQuYu half = MakeRegion({{-1, 0}, {1, 0, 2, 1.0f}});
    EXPECT_NEAR(Area(half), kPi / 2, 1e-4);
    EXPECT_EQ(half.Check("边界"), 1);
    float cx = 0, cy = 0;
    half.GetCentroid(&cx, &cy);
    EXPECT_NEAR(cy, 4 / (3 * kPi), 1e-3);
    EXPECT_TRUE(half.IsPointIn({0, 0.9f}, 1));
    EXPECT_FALSE(half.IsPointIn({0, 1.1f}, 0));
    EXPECT_TRUE(half.m_aBian[1].IsPointOn({0, 1}, 0, 0.00001f));
}

TEST_F(YxbRegion, ChecksOfOrientationAndCrossings) {
    EXPECT_EQ(MakeRegion({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Check("边界"), 1);
    EXPECT_EQ(Texts().size(), 0u);

    // The unit square again, but clockwise. It is rejected with the same message as an area that
    // is too small.
    EXPECT_EQ(MakeRegion({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Check("边界"), 0);
    EXPECT_EQ(JS_ERROR_CODE, 301);
    EXPECT_EQ(Texts(), std::vector<std::string>{"边界中面积太小或者没有逆时针输入各边"});

    // Texts() would otherwise still return the orientation message.
    calcframe::ResetMessageState();
    // The corner (2, -1) pokes through the bottom edge, and the third edge cuts it at x ≈ 2.67.
    // The signed area is still +2, so the orientation passes and the crossing is what fails. The
    // fourth edge crosses the bottom too, but just the first pair is reported.
    EXPECT_EQ(MakeRegion({{0, 0}, {4, 0}, {4, 2}, {2, -1}, {0, 2}}).Check("局部均布荷载1"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"局部均布荷载1中边1与边3相交!"});
    const auto messages = calcframe::Messages();
    EXPECT_EQ(messages.back().code, 301);
}

TEST_F(YxbRegion, CentroidOfClockwiseRegionIsMeanOfCorners) {
    float x = 0, y = 0;
    // The corner mean is (0 + 0 + 3 + 6) / 4 = 2.25 and (0 + 3 + 3 + 0) / 4 = 1.5. The true
    // centroid of this trapezium is about (2.33, 1.33), so the test can tell the two apart.
    const CYxbQuYu cw = MakeRegion({{0, 0}, {0, 3}, {3, 3}, {6, 0}});
    ASSERT_EQ(cw.GetCentroid(&x, &y), 1);
    EXPECT_NEAR(x, 2.25, 1e-6);
    EXPECT_NEAR(y, 1.5, 1e-6);
    const CYxbQuYu ccw = MakeRegion({{0, 0}, {3, 0}, {3, 3}});
    ccw.GetCentroid(&x, &y);
    EXPECT_NEAR(x, 2, 1e-4);
    EXPECT_NEAR(y, 1, 1e-4);
}

TEST_F(YxbRegion, ContainmentAndCrossing) {
    const CYxbQuYu outer = MakeRegion({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const CYxbQuYu inner = MakeRegion({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    const CYxbQuYu across = MakeRegion({{8, 2}, {12, 2}, {12, 4}, {8, 4}});
    EXPECT_EQ(outer.ContainsQuYu(inner, 1), 1);
    EXPECT_EQ(outer.IsCrossedByQuYu(inner), 0);
    EXPECT_EQ(outer.ContainsQuYu(across, 0), 0);
    EXPECT_NE(outer.IsCrossedByQuYu(across), 0);
    // An edge along the outline: contained unless strict.
    const CYxbBian along = Edge({2, 0}, {6, 0}, 0, 0.5f);
    EXPECT_EQ(outer.ContainsBian(along, 0), 1);
    EXPECT_EQ(outer.ContainsBian(along, 1), 0);
    // A vertical outline edge does not hold points beyond its ends.
    EXPECT_EQ(outer.m_aBian[1].IsPointOn({10, 5}, 0, 0.00001f), 1);
    EXPECT_EQ(outer.m_aBian[1].IsPointOn({10, 15}, 0, 0.00001f), 0);
    // With the third argument at 1 the end points of the edge no longer count as on it.
    EXPECT_EQ(outer.m_aBian[1].IsPointOn({10, 0}, 1, 0.00001f), 0);
    // An arc bulging out of the square crosses it.
    const CYxbBian bulge = Edge({9, 2}, {9, 8}, 3, 3.5f);
    EXPECT_NE(outer.IsCrossedBy(bulge), 0);
}

TEST_F(YxbRegion, CornerCountsAndNeighbours) {
    CYxbQuYu r;
    ASSERT_EQ(r.m_aBian.size(), 3u);
    // The outline is closed, so the edge before the first is the last. Indices outside the outline
    // give null instead of wrapping round.
    EXPECT_EQ(r.GetPrevBian(0), &r.m_aBian[2]);
    EXPECT_EQ(r.GetPrevBian(2), &r.m_aBian[1]);
    EXPECT_EQ(r.GetPrevBian(3), nullptr);
    EXPECT_EQ(r.GetPrevBian(-1), nullptr);
    r.m_nCornerCount = -2;
    r.SetCornerCount();
    EXPECT_EQ(r.m_aBian.size(), 3u);
    r.m_nCornerCount = 5;
    r.SetCornerCount();
    ASSERT_EQ(r.m_aBian.size(), 5u);
    EXPECT_EQ(r.m_aBian[4].m_nNo, 4);
    EXPECT_EQ(r.m_aBian[4].m_pQuYu, &r);
    // Copies relink to themselves and take the coordinate input along.
    r.m_ZuoBiao.m_strText1 = "theirs";
    CYxbQuYu copy;
    copy.m_ZuoBiao.m_strText1 = "mine";
    copy = r;
    EXPECT_EQ(copy.m_aBian.size(), 5u);
    // Edges hold a pointer to the region that owns them. A plain memberwise copy would leave the
    // copy's edges pointing at the source.
    EXPECT_EQ(copy.m_aBian[0].m_pQuYu, &copy);
    EXPECT_EQ(copy.m_ZuoBiao.m_strText1, "theirs");
    const CYxbQuYu constructed(r);
    EXPECT_EQ(constructed.m_aBian[4].m_pQuYu, &constructed);
    EXPECT_EQ(constructed.m_ZuoBiao.m_strText1, "theirs");
    std::vector<CYxbQuYu> many(3);
    // Growing the vector can move the first three regions to new storage, so their edges must be
    // pointed at the new addresses too.
    many.push_back(r);
    EXPECT_EQ(many[3].m_aBian[1].m_pQuYu, &many[3]);
    EXPECT_EQ(many[0].m_aBian[1].m_pQuYu, &many[0]);
}

std::string Saved(const CYxbQuYu& r) {
    auto file = calcframe::TextFile::ToMemory();
    r.SaveData(file.get());
    return file->Bytes();
}

TEST_F(YxbRegion, BlockRoundTripWithCrlf) {
    CYxbQuYu r = MakeRegion({{0, 0, 0}, {4, 0, 2, 3.0f}, {4, 3}, {0, 3}});
    r.m_nNo = 7;
    r.m_aBian[1].m_nStartRestraint = 2;
    r.m_aBian[2].m_nEdgeRestraint = 1;
    r.m_aBian[3].m_nDivisions = 9;
    // The restraints were set after MakeRegion had linked the edges. Edge 0 ends where edge 1
    // starts, so its end restraint has to follow the 2 set there.
    r.Relink();
    r.m_ZuoBiao.FromQuYu(r);
    const std::string bytes = Saved(r);
    EXPECT_EQ(bytes.substr(0, 4), "7,4\n");
    std::string crlf;
    for (const char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The second text has a comment line and CRLF line ends. Both must load to the same region,
    // which saves with plain line feeds again.
    for (const std::string& text : {bytes, "## comment\n" + crlf}) {
        auto in = calcframe::TextFile::FromBytes(text);
        CYxbQuYu back;
        ASSERT_EQ(back.LoadData(in.get()), 1);
        EXPECT_EQ(Saved(back), bytes);
        EXPECT_EQ(back.m_aBian[0].m_nEndRestraint, 2);
        EXPECT_EQ(back.m_aBian[1].m_nArcType, 2);
        EXPECT_EQ(back.m_ZuoBiao.m_strText1, r.m_ZuoBiao.m_strText1);
    }
}

TEST_F(YxbRegion, BlockCountsAreBounded) {
    auto empty = calcframe::TextFile::FromBytes("3,0\n0\n\n\n0,0,0\n");
    CYxbQuYu r;
    ASSERT_EQ(r.LoadData(empty.get()), 1);
    // A count of 0 is valid and replaces the three edges a new region starts with.
    EXPECT_TRUE(r.m_aBian.empty());
    EXPECT_EQ(r.m_nNo, 3);

    // A negative count, a huge count with a single edge line behind it, and a second edge line
    // that is missing. None of them may disturb the region already held.
    for (const char* bad : {"1,-1\n0\n\n\n0,0,0\n", "1,100000000\n0,0\n", "1,2\n0,0\n0,0,0\n"}) {
        SCOPED_TRACE(bad);
        CYxbQuYu kept = MakeRegion({{0, 0}, {2, 0}, {2, 2}});
        const std::string before = Saved(kept);
        auto in = calcframe::TextFile::FromBytes(bad);
        EXPECT_EQ(kept.LoadData(in.get()), 0);
        EXPECT_EQ(Saved(kept), before);
    }
    CYxbQuYu r2;
    EXPECT_EQ(r2.LoadData(nullptr), 0);
    EXPECT_EQ(r2.SaveData(nullptr), 0);
}

}  // namespace
