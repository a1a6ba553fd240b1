// The geology: borehole and layer commands with their boxes, the
// geological section and what it answers, the checks, the soil domain it
// builds, and the record with its capacity.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <ui/window.h>
#include <winport/message_box.h>

#include "gm_test_support.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;

namespace {

// Mouths at 0; borehole 1 at x 0 with bottoms −5, −10, −20, borehole 2 at
// x 20 with −7, −12, −20 (sloped = true) or the same bottoms as borehole 1.
CMTDiZhi TwoHoles(bool sloped) {
    CMTDiZhi g;
    CMTBZZK& a = g.Holes[0];
    a.TopElev = 0;
    a.Position = 0;
    a.Layers[0].BottomElev = -5;
    a.Layers[1].BottomElev = -10;
    a.Layers[2].BottomElev = -20;
    g.AddZK();
    CMTBZZK& b = g.Holes[1];
    b.Position = 20;
    if (sloped) {
        b.Layers[0].BottomElev = -7;
        b.Layers[1].BottomElev = -12;
    }
    return g;
}

CDPtArray Line(std::initializer_list<std::pair<double, double>> pts) { return gm_test::Polygon(pts); }

}  // namespace

TEST(GmGeology, DefaultGeology) {
    const CMTDiZhi g;
    ASSERT_EQ(g.HoleCount, 1);
    const CMTBZZK& h = g.Holes[0];
    EXPECT_EQ(h.TopElev, -5.0);
    EXPECT_EQ(h.Position, -5.0);
    ASSERT_EQ(h.LayerCount, 3);
    EXPECT_EQ(h.Layers[0].Name, "淤泥");
    EXPECT_EQ(h.Layers[1].Name, "细砂");
    EXPECT_EQ(h.Layers[2].Name, "卵石");
    EXPECT_EQ(h.Layers[2].BottomElev, -25.0);
    EXPECT_EQ(h.Layers[2].LayerNo, "3");
    EXPECT_EQ(g.Holes[1].TopElev, 0.0);  // later boreholes keep the borehole defaults
}

TEST(GmGeology, BoreholeCommands) {
    CMTDiZhi g = TwoHoles(true);
    ASSERT_EQ(g.HoleCount, 2);
    EXPECT_EQ(g.Holes[1].LayerCount, 3);
    g.Holes[1].HoleName = "钻孔2";
    g.AddZK();
    g.Holes[2].Position = 40;
    g.Holes[2].HoleName = "钻孔3";
    g.AddZK();
    g.Holes[3].Position = 60;
    g.Holes[3].TopElev = 2;
    g.Holes[3].Layers[0].BottomElev = -9;
    g.Holes[3].HoleName = "钻孔4";
    EXPECT_EQ(g.Holes[3].Layers[1].BottomElev, -12);  // copied from borehole 3, itself from 2

    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    ui::Window owner;
    g.DeleteZK(0, &owner);
    EXPECT_EQ(g.HoleCount, 4);
    g.DeleteZK(2, nullptr);  // no window: nothing
    EXPECT_EQ(g.HoleCount, 4);
    boxes.QueueAnswer(winport::IDNO);
    g.DeleteZK(2, &owner);
    EXPECT_EQ(g.HoleCount, 4);
    boxes.QueueAnswer(winport::IDYES);
    g.DeleteZK(2, &owner);
    ASSERT_EQ(g.HoleCount, 3);
    EXPECT_EQ(g.Holes[2].HoleName, "钻孔4");
    EXPECT_EQ(g.Holes[2].Position, 60);
    EXPECT_EQ(g.Holes[2].TopElev, 2);
    EXPECT_EQ(g.Holes[2].Layers[0].BottomElev, -9);
    g.DeleteZK(3, &owner);  // beyond the boreholes in use
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "第一个钻孔，不可删除!");
    EXPECT_EQ(shown[0].caption, "警告");
    EXPECT_EQ(shown[0].flags & winport::MB_TYPEMASK, winport::MB_OK);
    EXPECT_EQ(shown[1].text, "请确认是否要删除第3个钻孔!");
    EXPECT_EQ(shown[1].flags & winport::MB_TYPEMASK, winport::MB_YESNO);
    EXPECT_TRUE(boxes.Mismatches().empty());

    CMTDiZhi nine;
    for (int i = 0; i < 8; ++i) nine.AddZK();
    ASSERT_EQ(nine.HoleCount, 9);
    nine.AddZK();
    EXPECT_EQ(nine.HoleCount, 9);
    EXPECT_EQ(CMTDiZhi().CopyLastZKFromPreZK(), 0);
}

TEST(GmGeology, LayerCommands) {
    CMTDiZhi g = TwoHoles(true);
    g.AddZK();
    g.Holes[2].Position = 40;
    g.Holes[2].Layers[2].BottomElev = -25;
    g.AddDiCeng();
    ASSERT_EQ(g.Holes[0].LayerCount, 4);
    EXPECT_EQ(g.Holes[0].Layers[3].BottomElev, -25);
    EXPECT_EQ(g.Holes[2].Layers[3].BottomElev, -30);  // −25 → −30
    EXPECT_EQ(g.Holes[1].LayerCount, 4);
    EXPECT_EQ(g.Holes[1].Layers[3].LayerNo, "4");

    // Only name, number, γ, γ′, c and φ above water are shared.
    g.Holes[0].Layers[0].Name = "黏土";
    g.Holes[0].Layers[0].FaiAbove = 33;
    g.Holes[0].Layers[0].CBelow = 99;
    g.Holes[0].Layers[0].GamaSat = 30;
    g.CopyDCFromFirstZK();
    EXPECT_EQ(g.Holes[2].Layers[0].Name, "黏土");
    EXPECT_EQ(g.Holes[2].Layers[0].FaiAbove, 33);
    EXPECT_EQ(g.Holes[2].Layers[0].CBelow, 5);
    EXPECT_EQ(g.Holes[2].Layers[0].GamaSat, 20);

    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    ui::Window owner;
    boxes.QueueAnswer(winport::IDNO);
    g.DelteDiCeng(0, &owner);
    EXPECT_EQ(g.Holes[0].LayerCount, 4);
    boxes.QueueAnswer(winport::IDYES);
    g.DelteDiCeng(0, &owner);
    ASSERT_EQ(g.Holes[0].LayerCount, 3);
    EXPECT_EQ(g.Holes[0].Layers[0].BottomElev, -10);  // the first borehole's layers move up
    EXPECT_EQ(g.Holes[1].LayerCount, 3);
    EXPECT_EQ(g.Holes[1].Layers[0].BottomElev, -7);   // the others keep their bottoms by position
    EXPECT_EQ(g.Holes[1].Layers[0].Name, g.Holes[0].Layers[0].Name);
    g.DelteDiCeng(7, &owner);  // beyond the layers: nothing
    g.DelteDiCeng(0, nullptr);  // no window: at once
    g.DelteDiCeng(0, nullptr);
    ASSERT_EQ(g.Holes[0].LayerCount, 1);
    g.DelteDiCeng(0, nullptr);
    EXPECT_EQ(g.Holes[0].LayerCount, 1);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "请确认是否要删除序号为1的地层!");
    EXPECT_EQ(shown[0].caption, "警告");
    EXPECT_EQ(shown[2].text, "剩余一个地层，不可删除");
    EXPECT_EQ(shown[2].flags & winport::MB_TYPEMASK, winport::MB_OK);

    // A full borehole takes no further layer.
    CMTDiZhi full;
    for (int i = 0; i < 30; ++i) full.AddDiCeng();
    EXPECT_EQ(full.Holes[0].LayerCount, CMTBZZK::kMaxLayers);
}

TEST(GmGeology, HorizontalAndHighestMouth) {
    EXPECT_EQ(CMTDiZhi().IsHorizontal(), 1);
    CMTDiZhi g = TwoHoles(false);
    g.Holes[1].Layers[2].BottomElev = -22;  // only the last layer differs
    EXPECT_EQ(g.IsHorizontal(), 1);
    EXPECT_EQ(TwoHoles(true).IsHorizontal(), 0);
    g.Holes[1].TopElev = 3;
    EXPECT_EQ(g.GetMaxKKBG(), 3);
}

TEST(GmGeology, SectionAndInterpolatedBorehole) {
    const CMTDiZhi g = TwoHoles(true);
    CMTDiZhiPouMian s;
    g.GenPouMian(s);
    ASSERT_EQ(s.Lines.size(), 4u);
    EXPECT_EQ(s.Lines[0].Layer, nullptr);
    EXPECT_EQ(s.Lines[2].Layer, &g.Holes[0].Layers[1]);
    EXPECT_EQ(s.Lines[1].Points[1].y, -7);

    CMTBZZK h;
    ASSERT_EQ(s.GenAnyZKData(10, h), 1);
    EXPECT_EQ(h.LayerCount, 3);
    EXPECT_EQ(h.HoleName, "");
    EXPECT_NEAR(h.Layers[0].BottomElev, -6, 1e-5);
    EXPECT_NEAR(h.Layers[1].BottomElev, -11, 1e-5);
    EXPECT_EQ(h.Layers[1].Name, g.Holes[0].Layers[1].Name);
    // Left of the first borehole: 0, but filled from its elevations.
    ASSERT_EQ(s.GenAnyZKData(-5, h), 0);
    EXPECT_EQ(h.Position, -5);
    EXPECT_NEAR(h.Layers[0].BottomElev, -5, 1e-5);
    EXPECT_NEAR(h.Layers[2].BottomElev, -20, 1e-5);

    std::vector<int> n;
    struct Case {
        double y;
        std::vector<int> expected;
    };
    for (const Case& c : std::vector<Case>{{0, {1}},
                                           {-3, {1}},
                                           {-6, {}},  // on layer 1's bottom: in no layer
                                           {-8, {2}},
                                           {-11, {2}},
                                           {-15, {3}},
                                           {5, {}}}) {
        EXPECT_EQ(s.GetLayerNum(10, c.y, n, nullptr), c.expected.empty() ? 0 : 1) << c.y;
        EXPECT_EQ(n, c.expected) << c.y;
    }
    // A given borehole instead of the interpolated one.
    EXPECT_EQ(s.GetLayerNum(10, -6, n, &g.Holes[1]), 1);
    EXPECT_EQ(n, (std::vector<int>{1}));

    calcframe::ResetMessageState();
    EXPECT_EQ(s.GetLayerNum(10, -8), 2);
    EXPECT_EQ(s.GetLayerNum(10, -3), 1);
    EXPECT_EQ(s.GetLayerNum(0, -8), 0);  // on a borehole: no segment holds x strictly
    EXPECT_TRUE(calcframe::Messages().empty());
    EXPECT_EQ(s.GetLayerNum(10, 1), -1);
    EXPECT_EQ(s.GetLayerNum(10, -25), -1);
    const auto msgs = calcframe::Messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "取值不合法，求放坡线失败！");
}

TEST(GmGeology, ExcavationSlopeThroughTheLayers) {
    CMTDiZhi g = TwoHoles(true);
    g.Holes[0].Layers[0].SlopeRatio = 1;
    g.Holes[0].Layers[1].SlopeRatio = 1.5;
    g.Holes[0].Layers[2].SlopeRatio = 2;
    CMTDiZhiPouMian s;
    g.GenPouMian(s);
    CMTGeoTerrain line;
    line.X0 = 10;
    line.Y0 = -15;
    s.GenFangPoXian(line);
    // Layer 3 (1:2) from (10, −15) meets layer 2's bottom y = −10 − x/10 at
    // s = 10/3: (16.667, −11.667). Layer 2 (1:1.5) would meet layer 1's
    // bottom beyond borehole 2 (x 23.19 > 20), so the level through (20, −7)
    // is taken: (23.667, −7). Layer 1 (1:1) ends level with the top through
    // (20, 0): (30.667, 0).
    ASSERT_EQ(line.SegCount, 3);
    EXPECT_NEAR(line.Get_Xi(1), 16.6667, 1e-3);
    EXPECT_NEAR(line.Get_Yi(1), -11.6667, 1e-3);
    EXPECT_NEAR(line.Get_Xi(2), 23.6667, 1e-3);
    EXPECT_NEAR(line.Get_Yi(2), -7, 1e-3);
    EXPECT_NEAR(line.Get_Xi(3), 30.6667, 1e-3);
    EXPECT_NEAR(line.Get_Yi(3), 0, 1e-3);

    CMTGeoTerrain above;
    above.X0 = 10;
    above.Y0 = 2;
    s.GenFangPoXian(above);
    EXPECT_EQ(above.SegCount, 0);
    // A start on layer 1's bottom lies in no layer: no slope.
    CMTGeoTerrain onBottom;
    onBottom.X0 = 10;
    onBottom.Y0 = -6;
    s.GenFangPoXian(onBottom);
    EXPECT_EQ(onBottom.SegCount, 0);

    // From the 22nd layer: the first 20 segments and one message.
    CMTDiZhi deep;
    deep.Holes[0].TopElev = 0;
    deep.Holes[0].LayerCount = 22;
    for (int k = 0; k < 22; ++k) deep.Holes[0].Layers[static_cast<std::size_t>(k)].BottomElev = -(k + 1);
    deep.GenPouMian(s);
    CMTGeoTerrain slope;
    slope.Y0 = -21.5;
    calcframe::ResetMessageState();
    s.GenFangPoXian(slope);
    EXPECT_EQ(slope.SegCount, 20);
    EXPECT_NEAR(slope.Get_Yi(20), -2, 1e-4);  // layers 22 … 3 climbed: the top of layer 3
    const auto msgs = calcframe::Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "坡线共22段，超过20段，只保留前20段。");
}

TEST(GmGeology, Checks) {
    std::vector<std::string> msgs{"earlier"};
    CMTDiZhi g = TwoHoles(true);
    EXPECT_EQ(g.CheckData(msgs), 0);  // the list was not empty
    msgs.clear();
    EXPECT_EQ(g.CheckData(msgs), 1);
    g.Holes[0].Layers[0].BottomElev = 0;   // not below the mouth
    g.Holes[1].Layers[2].BottomElev = -11;  // above the layer before it
    g.AddZK();                              // a third at borehole 2's position
    g.Holes[2].Layers[2].BottomElev = -20;  // borehole 3 itself is sound
    EXPECT_EQ(g.CheckData(msgs), 0);
    EXPECT_EQ(msgs, (std::vector<std::string>{"错误:钻孔1的第一层的底高程应小于孔口高程!",
                                              "错误:钻孔2的第3层的底高程不应超过前一地层的底高程!",
                                              "错误:编号大的钻孔应位于编号小的钻孔右侧!"}));

    const CMTDiZhi h = TwoHoles(true);
    std::string message = "untouched";
    EXPECT_EQ(h.CheckData(Line({{-10, -3}, {5, -3}, {15, -8}, {30, -8}}), message), 1);
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(h.CheckData(Line({{-10, -3}, {10, 2}, {30, -3}}), message), 0);
    EXPECT_EQ(message, "孔口连线在开挖线以下，原始土层信息不足，请重新定义孔口标高");
    EXPECT_EQ(h.CheckData(Line({{-10, -3}, {10, -25}, {30, -3}}), message), 0);
    EXPECT_EQ(message, "原始地层最后一层的层底连线在开挖线以上，原始土层信息不足，请重新定义层底高程");

    CDPtArray a = Line({{0, 0}, {10, 0}}), b = Line({{-5, 1}, {5, 1}});
    CMTDiZhi::ExtendPolyLine(a, b);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0].x, -5);
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b[2].x, 10);
    EXPECT_EQ(b[2].y, 1);
}

TEST(GmGeology, SoilDomainFromTheBoreholes) {
    const CMTDiZhi g = TwoHoles(false);
    CSoilLayerDomain d;
    d.NodesAdd = {{1, 5, 5}};
    g.TransToSoilLayerDomain(d);
    EXPECT_TRUE(d.NodesAdd.empty());
    ASSERT_EQ(d.NodesFix.size(), 16u);
    EXPECT_EQ(d.NodesFix[0].No, 1);
    EXPECT_EQ(d.NodesFix[0].X, -10000);
    EXPECT_EQ(d.NodesFix[3].X, 10020);
    EXPECT_EQ(d.NodesFix[5].Y, -5);  // node 6: line 1 at borehole 1
    ASSERT_EQ(d.Layers.size(), 3u);
    EXPECT_EQ(d.Layers[0].NodeNos, (std::vector<int>{1, 2, 3, 4, 8, 7, 6, 5}));
    EXPECT_EQ(d.Layers[2].NodeNos, (std::vector<int>{9, 10, 11, 12, 16, 15, 14, 13}));
    EXPECT_EQ(d.Layers[1].Name, g.Holes[0].Layers[1].Name);
    EXPECT_EQ(d.Layers[1].LoadStartDay, -10000.0);
    EXPECT_EQ(d.Layers[1].LoadEndDay, -9999.1);
    EXPECT_NEAR(d.Layers[1].DeltaRatio, 1.0 / 3.0, 1e-15);
    EXPECT_EQ(d.GetLayerNum(10, -7.5, 1), 1);  // halfway down layer 2 between the boreholes
    EXPECT_EQ(d.GetLayerNum(-500, -15, 1), 2);  // the layers reach far to the sides
}

TEST(GmGeology, GeologyBelowAnElevation) {
    CMTDiZhi src = TwoHoles(true);
    src.Holes[0].Layers[1].Name = "中层";
    CMTDiZhi target;
    ASSERT_EQ(GenNewDiZhiFromBG(src, -11, target), 1);
    // Layer 2 is the first to reach −11 (in borehole 2, at −12).
    EXPECT_EQ(target.HoleCount, 2);
    ASSERT_EQ(target.Holes[0].LayerCount, 2);
    EXPECT_EQ(target.Holes[0].Layers[0].Name, "中层");
    EXPECT_EQ(target.Holes[0].TopElev, -11);
    EXPECT_EQ(target.Holes[0].Layers[0].BottomElev, -11);  // −10 cut to −11
    EXPECT_EQ(target.Holes[0].Layers[1].BottomElev, -20);
    EXPECT_EQ(target.Holes[1].TopElev, -11);
    EXPECT_EQ(target.Holes[1].Layers[0].BottomElev, -12);
    EXPECT_EQ(target.Holes[1].Layers[1].BottomElev, -20);
    // Below every layer: none kept.
    ASSERT_EQ(GenNewDiZhiFromBG(src, -50, target), 1);
    EXPECT_EQ(target.Holes[0].LayerCount, 0);
    // Into itself.
    ASSERT_EQ(GenNewDiZhiFromBG(src, -11, src), 1);
    EXPECT_EQ(src.Holes[1].Layers[0].BottomElev, -12);
}

TEST(GmGeology, RecordRoundTrip) {
    CMTDiZhi g = TwoHoles(true);
    g.Holes[1].HoleName = "钻孔2";
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(g.Save_Data(out.get()), 1);
    out->Puts("after\n");
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CMTDiZhi back;
    ASSERT_EQ(back.Load_Data(in.get()), 1);
    EXPECT_EQ(back.HoleCount, 2);
    EXPECT_EQ(back.Holes[1].HoleName, "钻孔2");
    EXPECT_EQ(back.Holes[1].Layers[0].BottomElev, -7);
    EXPECT_EQ(back.Holes[0].Layers[2].Name, "卵石");
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(back.Load_Data(nullptr), 0);
}

TEST(GmGeology, OverCapacityRecordKeepsTheFileInStep) {
    calcframe::ResetMessageState();
    auto in = calcframe::TextFile::FromBytes(gm_test::Fixture("geology", "geology_over_capacity.txt"));
    CMTDiZhi g;
    ASSERT_EQ(g.Load_Data(in.get()), 1);
    EXPECT_EQ(g.HoleCount, 10);
    EXPECT_EQ(g.Holes[0].LayerCount, 25);
    EXPECT_EQ(g.Holes[0].Layers[24].Name, "层25");
    EXPECT_EQ(g.Holes[0].Layers[24].BottomElev, -25);
    EXPECT_EQ(g.Holes[1].HoleName, "孔2");  // read after the 5 dropped layers
    EXPECT_EQ(g.Holes[9].HoleName, "孔10");
    EXPECT_EQ(g.Holes[9].Position, 90);
    EXPECT_EQ(gm_test::NextLine(in.get()), "tail\n");  // boreholes 11 and 12 read and dropped
    const auto msgs = calcframe::Messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "钻孔“孔1”共30层，超过25层，只保留前25层。");
    EXPECT_EQ(msgs[1].text, "地质资料共12个钻孔，超过10个，只保留前10个。");

}

// Counts and versions that would drop records are refused, not clamped: a
// huge borehole count the file cannot hold, a negative borehole or layer
// count, a borehole without its version.
TEST(GmRefusedGeology, CountsAndVersionsThatDropRecords) {
    for (const char* bytes : {"2000000000\n", "-4\nnext\n", "-1\n3\n孔1\n0,1,-5\n", "1\n0\n孔1\n0,1,-5\n",
                              "1\nx\n孔1\n0,1,-5\n", "1\n3\n孔1\n0,-1,-5\n"}) {
        auto in = calcframe::TextFile::FromBytes(bytes);
        CMTDiZhi g;
        EXPECT_EQ(g.Load_Data(in.get()), 0) << bytes;
    }
}

TEST(GmGeology, Drawing) {
    const CMTDiZhi g = TwoHoles(true);
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_EQ(g.DrawMe(c.get(), 0, 0, 1, 0), 1);
    std::vector<std::string> names;
    int lines = 0;
    for (int i = 0; i < c->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = c->GetEntity(i);
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) {
            names.push_back(t->text);
            EXPECT_FLOAT_EQ(t->pt.x, 20.5f);  // 0.5 right of the last borehole
        }
        if (dynamic_cast<const ACAD_LINE*>(e)) ++lines;
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(lines, 4);  // the top and three bottoms between the boreholes

    auto wide = CBase_SGT::NewMemDxf();
    g.DrawMe(wide.get(), 1, -30, 50, 0, 0, 1);
    int solids = 0, wideLines = 0;
    for (int i = 0; i < wide->GetEntityCount(); ++i) {
        solids += wide->GetEntity(i)->GetType() == DXF_SOLID;
        wideLines += wide->GetEntity(i)->GetType() == DXF_LINE;
    }
    EXPECT_EQ(solids, 6);
    EXPECT_EQ(wideLines, 2 * (1 + 3 * 3) + 4 + 2 * 4);  // columns, section, both sides out
}
