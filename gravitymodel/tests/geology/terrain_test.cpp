// Terrain lines: queries in both running directions, path and append,
// records, slope rows and the drawing.

#include <gtest/gtest.h>

#include <random>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/geo_terrain.h"

using namespace gravitymodel;

namespace {

CMTGeoTerrain Line(double x0, double y0, std::initializer_list<std::pair<double, double>> steps, int forward = 1) {
    CMTGeoTerrain t;
    t.X0 = x0;
    t.Y0 = y0;
    t.Forward = forward;
    t.SegCount = 0;
    for (auto [dx, dy] : steps) t.AddSection(dx, dy);
    return t;
}

void ExpectSamePoints(const CDPtArray& a, const CDPtArray& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (int i = 0; i < a.GetSize(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
    }
}

}  // namespace

TEST(GmTerrainQuery, NewLineAndVerticalFirstSegment) {
    CMTGeoTerrain t;  // one level segment of 10 m from (0, 0)
    t.Y0 = 2;
    EXPECT_EQ(t.Get_XsY(5), 2);
    EXPECT_EQ(t.Get_XsY(-1), 2);
    t.Dy[0] = 3;  // end at (10, 5)
    EXPECT_NEAR(t.Get_XsY(20), 5, 1e-6);
    EXPECT_NEAR(t.Get_XsY(5), 3.5, 1e-6);

    CMTGeoTerrain v = Line(1, 0, {{0, -4}, {6, 0}});
    EXPECT_EQ(v.Get_XsY(1, 0), 0);
    EXPECT_NEAR(v.Get_XsY(1, 1), -4, 1e-6);
    // A vertical step in the middle: the end of the level part before it
    // carries on to the step's foot only with the flag.
    CMTGeoTerrain m = Line(0, 0, {{5, 0}, {0, -3}, {5, 0}});
    EXPECT_EQ(m.Get_XsY(5, 0), 0);
    EXPECT_NEAR(m.Get_XsY(5, 1), -3, 1e-6);
}

TEST(GmTerrainQuery, MirroredLineMatchesItsForwardTwin) {
    CMTGeoTerrain back = Line(0, 0, {{10, -5}}, 0);
    EXPECT_EQ(back.Get_Xi(1), -10);
    EXPECT_NEAR(back.Get_XsY(-5), -2.5, 1e-6);
    EXPECT_NEAR(back.Get_YsX(-2.5), -5, 1e-6);
    EXPECT_EQ(back.Get_XsY(3), 0);                 // behind the start
    EXPECT_NEAR(back.Get_XsY(-30), -5, 1e-6);      // beyond the end

    // The same polyline drawn toward +x from the far end.
    CMTGeoTerrain twin = Line(-10, -5, {{10, 5}});
    CDPtArray a, b;
    back.TransToPLine(a);
    twin.TransToPLine(b);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0].x, b[1].x);
    EXPECT_EQ(a[1].x, b[0].x);
    back.Get_SectionPt(0, -5, a);
    EXPECT_EQ(a.GetSize(), 2);
    back.Get_SectionPt(-1, -5, a);  // only the end vertex
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0].x, -10);

    CMTGeoTerrain r = back;
    r.Reverse();
    r.TransToPLine(a);
    twin.TransToPLine(b);
    ExpectSamePoints(a, b);
}

TEST(GmTerrainQuery, PositionAtElevation) {
    CMTGeoTerrain t = Line(0, 0, {{4, 0}, {6, -3}, {5, 0}});
    EXPECT_EQ(t.Get_YsX(0, 0), 0);            // level segment: its start
    EXPECT_EQ(t.Get_YsX(0, 1), 4);            // or its far end
    EXPECT_NEAR(t.Get_YsX(-1.5), 7, 1e-5);    // on the slope
    EXPECT_NEAR(t.Get_YsX(-3), 10, 1e-5);
    EXPECT_NEAR(t.Get_YsX(-9), 15, 1e-5);     // never reached: last vertex
}

TEST(GmTerrainEdit, ReverseTwiceAndAddSection) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-20, 20);
    for (int n = 0; n < 50; ++n) {
        CMTGeoTerrain t;
        t.X0 = u(rng);
        t.Y0 = u(rng);
        t.Forward = n % 2;
        t.SegCount = n % 21;
        for (int i = 0; i < t.SegCount; ++i) {
            t.Dx[i] = u(rng);
            t.Dy[i] = u(rng);
        }
        CMTGeoTerrain r = t;
        r.Reverse();
        EXPECT_NEAR(r.Get_Xi(0), t.Get_Xi(t.SegCount), 1e-9);
        r.Reverse();
        CDPtArray a, b;
        t.TransToPLine(a);
        r.TransToPLine(b);
        ExpectSamePoints(a, b);
        EXPECT_EQ(r.Forward, t.Forward);
    }
    CMTGeoTerrain full;
    full.SegCount = 19;
    EXPECT_EQ(full.AddSection(1, 1), 1);
    EXPECT_EQ(full.AddSection(1, 1), 0);
    EXPECT_EQ(full.SegCount, 20);
}

TEST(GmTerrainEdit, PathBetweenPointsBothWays) {
    // vertices v0 (0,0) v1 (2,0) v2 (4,-2) v3 (6,-2) v4 (8,-4)
    CMTGeoTerrain t = Line(0, 0, {{2, 0}, {2, -2}, {2, 0}, {2, -2}});
    const CDPoint a(7, -3, 0), b(1, 0, 0);  // a on segment 3, b on segment 1 (0-based 0)
    CDPtArray p;
    ASSERT_EQ(t.GetGeoTerrainByPts(a, b, p), 1);
    ASSERT_EQ(p.GetSize(), 5);  // a, v3, v2, v1, b
    EXPECT_EQ(p[1].x, 6);
    EXPECT_EQ(p[2].x, 4);
    EXPECT_EQ(p[3].x, 2);
    EXPECT_EQ(p[4].x, 1);
    ASSERT_EQ(t.GetGeoTerrainByPts(b, a, p), 1);
    ASSERT_EQ(p.GetSize(), 5);  // b, v1, v2, v3, a
    EXPECT_EQ(p[1].x, 2);
    EXPECT_EQ(p[3].x, 6);
    ASSERT_EQ(t.GetGeoTerrainByPts(CDPoint(100, -4, 0), CDPoint(9, -4, 0), p), 1);  // both on the tail
    EXPECT_EQ(p.GetSize(), 2);
    const CDPtArray kept = p;
    EXPECT_EQ(t.GetGeoTerrainByPts(CDPoint(1, 5, 0), a, p), 0);
    ExpectSamePoints(p, kept);
}

TEST(GmTerrainEdit, CrossingSegmentAndAppend) {
    CMTGeoTerrain t = Line(0, 0, {{5, 0}, {5, -5}});
    double x = 0, y = 0;
    ASSERT_EQ(t.Get_XY(7, 5, 7, -10, x, y, 0), 1);
    EXPECT_NEAR(x, 7, 1e-9);
    EXPECT_NEAR(y, -2, 1e-9);
    EXPECT_EQ(t.Get_XY(20, 5, 20, 0, x, y, 0), 0);  // above the tail
    ASSERT_EQ(t.Get_XY(20, 5, 20, 0, x, y, 1), 1);  // lengthened down to it
    EXPECT_NEAR(y, -5, 1e-9);
    ASSERT_EQ(t.Get_XY(-3, 2, -3, 1, x, y, 1), 1);  // the ray behind the start
    EXPECT_NEAR(x, -3, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);

    CMTGeoTerrain other = Line(20, -5, {{4, 0}}, 0);  // runs from x 20 back to 16
    CMTGeoTerrain joined = t;
    joined.AddGeoTerrain(other);
    CDPtArray p;
    joined.TransToPLine(p);
    ASSERT_EQ(p.GetSize(), 5);
    EXPECT_EQ(p[3].x, 16);  // the other line from its left end
    EXPECT_EQ(p[4].x, 20);
    EXPECT_EQ(joined.Forward, 1);

    calcframe::ResetMessageState();
    CMTGeoTerrain many = Line(0, 0, {});
    many.SegCount = 15;
    CMTGeoTerrain more;
    more.SegCount = 10;
    many.AddGeoTerrain(more);
    EXPECT_EQ(many.SegCount, 20);
    EXPECT_EQ(calcframe::Messages().size(), 1u);
}

TEST(GmTerrainRecord, RoundTripAndOverLongRecord) {
    CMTGeoTerrain t = Line(1.5, -2, {{3, 1}, {4, -2}}, 0);
    t.GeoName = "泥面线";
    t.GroundStyle = 0;
    auto out = calcframe::TextFile::ToMemory();
    t.Save_Data(out.get());
    // The name goes out in GBK ("泥面线" = C4E0 C3E6 CFDF), the numbers "%f".
    EXPECT_EQ(out->Bytes(), "\xC4\xE0\xC3\xE6\xCF\xDF\n1.500000,-2.000000,2,0,1\n3.000000,1.000000\n4.000000,-2.000000\n");
    CMTGeoTerrain r;
    r.Forward = 0;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(r.Load_Data(in.get()), 1);
    EXPECT_EQ(r.GeoName, "泥面线");
    EXPECT_EQ(r.SegCount, 2);
    EXPECT_EQ(r.Dy[1], -2);
    EXPECT_EQ(r.GroundStyle, 0);
    EXPECT_EQ(r.Forward, 0);  // not stored: kept
    EXPECT_EQ(r.Load_Data(nullptr), 0);

    calcframe::ResetMessageState();
    std::string big = "长线\n0,0,23,1,1\n";
    for (int i = 0; i < 23; ++i) big += "1," + std::to_string(i) + "\n";
    big += "after\n";
    auto f = calcframe::TextFile::FromBytes(big);
    CMTGeoTerrain l;
    l.Load_Data(f.get());
    EXPECT_EQ(l.SegCount, 20);
    EXPECT_EQ(l.Dy[19], 19);
    EXPECT_EQ(gm_test::NextLine(f.get()), "after\n");  // the rest stays in step
    EXPECT_EQ(calcframe::Messages().size(), 1u);
    auto neg = calcframe::TextFile::FromBytes("n\n0,0,-4,1,1\nafter\n");
    l.Load_Data(neg.get());
    EXPECT_EQ(l.SegCount, 0);
    EXPECT_EQ(gm_test::NextLine(neg.get()), "after\n");
}

TEST(GmTerrainSlopeRows, LabelsAndRoundTrip) {
    EXPECT_EQ(CMTGeoTerrain::SlopeLabel(6, -4), "1:1.5");
    EXPECT_EQ(CMTGeoTerrain::SlopeLabel(3, 3), "1:1");
    EXPECT_EQ(CMTGeoTerrain::SlopeLabel(1, 3), "1:0.333");

    CMTGeoTerrainInPut rows;
    rows.RowCount = 3;
    rows.SlopeH = {2, 1, 3};
    rows.SlopeM = {1.5, 2, -1};
    rows.PlatformL = {7, 4, 0};  // the first platform is not looked at on the way back
    CMTGeoTerrain line = Line(5, -8, {});
    line.GeoName = "坡";
    rows.ConvertToGeoTerrain(line);
    ASSERT_EQ(line.SegCount, 5);  // platform, slope, platform, slope, slope
    EXPECT_EQ(line.Dx[1], 3);
    EXPECT_EQ(line.Dy[1], 2);
    EXPECT_EQ(line.Dx[2], 4);
    EXPECT_EQ(line.Dy[4], -3);
    EXPECT_EQ(line.X0, 5);
    EXPECT_EQ(line.GeoName, "坡");
    EXPECT_DOUBLE_EQ(rows.GetAllH(3), 6);

    CMTGeoTerrainInPut back;
    back.ConvertFromGeoTerrain(line);
    ASSERT_EQ(back.RowCount, 3);
    EXPECT_EQ(back.PlatformL[0], 7);  // the level run before the first slope
    EXPECT_EQ(back.PlatformL[1], 4);
    EXPECT_EQ(back.PlatformL[2], 0);
    EXPECT_EQ(back.SlopeM[2], -1);
    EXPECT_EQ(back.SlopeH[2], 3);

    calcframe::ResetMessageState();
    CMTGeoTerrainInPut many;
    many.RowCount = 20;
    many.PlatformL.fill(1);
    many.ConvertToGeoTerrain(line);
    EXPECT_EQ(line.SegCount, 20);
    EXPECT_EQ(calcframe::Messages().size(), 1u);
}

TEST(GmTerrainDraw, GroundLineLabelsAndName) {
    auto c = CBase_SGT::NewMemDxf();
    CMTGeoTerrain t = Line(0, 0, {{6, -4}, {5, 0}});
    t.GeoName = "泥面";
    t.DrawMe(c.get(), 100, 50, 2, 0, 3);
    std::vector<std::string> texts;
    for (int i = 0; i < c->GetEntityCount(); ++i)
        if (auto* e = dynamic_cast<const ACAD_TEXT*>(c->GetEntity(i))) texts.push_back(e->text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "1:1.5");
    EXPECT_EQ(texts[1], "泥面");
    const CFRect box = c->GetFRect();
    EXPECT_NEAR(box.x2, 100 + 2 * (11 + 3) + 4, 4.5);  // the extension and the name beyond it
    EXPECT_LE(box.y1, 50 - 8);

    // Plain mirrored line with the flag: extension plus an elevation mark.
    auto m = CBase_SGT::NewMemDxf();
    CMTGeoTerrain back = Line(0, -2, {{4, 0}}, 0);
    back.GroundStyle = 0;
    back.DrawMe(m.get(), 0, 0, 1, 1, 2);
    bool mark = false;
    for (int i = 0; i < m->GetEntityCount(); ++i)
        if (auto* e = dynamic_cast<const ACAD_TEXT*>(m->GetEntity(i))) mark |= e->text == "-2.000";
    EXPECT_TRUE(mark);
    EXPECT_NEAR(m->GetFRect().x1, -6, 1.0);
}
