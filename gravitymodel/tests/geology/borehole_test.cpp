// Boreholes: layers at an elevation, self-weight stress, averages, the
// record and its capacity, the column drawing.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gm_test_support.h"
#include "gravitymodel/borehole.h"

using namespace gravitymodel;

namespace {

// Mouth at 0; layer 1 to −5 (γ 18, γ′ 8), layer 2 to −10, layer 3 to −15.
CMTBZZK ThreeLayerHole() {
    CMTBZZK h;
    h.LayerCount = 3;
    h.Layers[2].BottomElev = -15;
    return h;
}

}  // namespace

TEST(GmBorehole, NewBoreholeDefaults) {
    const CMTBZZK h;
    EXPECT_EQ(h.LayerCount, 2);
    EXPECT_EQ(h.HoleName, "钻孔1");
    EXPECT_EQ(h.Layers[0].BottomElev, -5.0);
    EXPECT_EQ(h.Layers[1].BottomElev, -10.0);
    EXPECT_EQ(h.Layers[0].LayerNo, "1");
    EXPECT_EQ(h.Layers[19].LayerNo, "20");
    EXPECT_EQ(h.Layers[20].LayerNo, "");
}

TEST(GmBorehole, LayerAtAnElevation) {
    const CMTBZZK h = ThreeLayerHole();
    struct Case {
        double y;
        int upper, expected;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 0},      // above the mouth
                                           {-2, 0, 0},     // inside layer 1
                                           {-10, 1, 1},    // on layer 2's bottom, upper
                                           {-10, 0, 2},    // the same, lower
                                           {-12, 0, 2},
                                           {-15, 0, 2},    // on the last bottom: the last layer
                                           {-40, 1, 2}})   // below every bottom
        EXPECT_EQ(h.GetDicengID(c.y, c.upper), c.expected) << c.y << "," << c.upper;
    CMTBZZK empty;
    empty.LayerCount = 0;
    EXPECT_EQ(empty.GetDicengID(-1, 0), -1);

    EXPECT_EQ(h.GetWeiZhi(0, 0.0005), -1);     // at the mouth within 0.001
    EXPECT_EQ(h.GetWeiZhi(1, -4.9995), -1);    // layer 2's top
    EXPECT_EQ(h.GetWeiZhi(0, -4.9995), 1);     // layer 1's bottom
    EXPECT_EQ(h.GetWeiZhi(0, -2), 0);
    EXPECT_EQ(h.GetWeiZhi(2, -30), 1);
    EXPECT_EQ(h.GetWeiZhi(3, -2), 0);          // outside the layers in use
    EXPECT_EQ(h.GetWeiZhi(-1, -2), 0);
}

TEST(GmBorehole, SelfWeightStress) {
    const CMTBZZK h;  // layers to −5 and −10, γ 18, γ′ 8
    // Water at −2, y −8: 2·18 + 3·8 (layer 1 below water) + 3·8 (layer 2).
    EXPECT_NEAR(h.GetSimgac(-8, -2), 84.0, 1e-9);
    EXPECT_NEAR(h.GetSimgac(-8, 5), 8 * 8.0, 1e-9);     // water above the mouth: γ′ throughout
    EXPECT_NEAR(h.GetSimgac(-8, -20), 8 * 18.0, 1e-9);  // water below y: γ throughout
    EXPECT_NEAR(h.GetSimgac(-14, -20), 14 * 18.0, 1e-9);  // the last layer reaches down to y
    EXPECT_EQ(h.GetSimgac(1, -2), 0.0);
    EXPECT_NEAR(h.GetSimgac(-5, -5), 5 * 18.0, 1e-9);
}

TEST(GmBorehole, DepthAndAverages) {
    CMTBZZK h;
    h.Layers[0].GamaAbove = 18, h.Layers[0].GamaBelow = 8;
    h.Layers[0].CAbove = 10, h.Layers[0].CBelow = 6;
    h.Layers[0].FaiAbove = 30, h.Layers[0].FaiBelow = 25;
    h.Layers[1].GamaAbove = 19, h.Layers[1].GamaBelow = 9;
    h.Layers[1].CAbove = 20, h.Layers[1].CBelow = 12;
    h.Layers[1].FaiAbove = 15, h.Layers[1].FaiBelow = 10;
    EXPECT_EQ(h.GetHAll(), 10.0);
    double g = -1, c = -1, f = -1;
    // Depth 8, water 2 below the mouth: layer 1 has 2 m dry and 3 m wet,
    // layer 2 counts 3 m wet: γ = (36 + 24 + 27)/8, c = (20 + 18 + 36)/8,
    // φ = (60 + 75 + 30)/8.
    h.GetPingJunZhi(8, 2, g, c, f);
    EXPECT_NEAR(g, 87.0 / 8, 1e-9);
    EXPECT_NEAR(c, 74.0 / 8, 1e-9);
    EXPECT_NEAR(f, 165.0 / 8, 1e-9);
    // Deeper than the borehole: cut to 10 m, all dry: (5·18 + 5·19)/10.
    h.GetPingJunZhi(100, 50, g, c, f);
    EXPECT_NEAR(g, 18.5, 1e-9);
    h.GetPingJunZhi(0, 2, g, c, f);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(f, 0.0);
    CMTBZZK none;
    none.LayerCount = 0;
    EXPECT_EQ(none.GetHAll(), 0.0);
    none.GetPingJunZhi(5, 0, g, c, f);
    EXPECT_EQ(c, 0.0);

    EXPECT_EQ(h.IsValidate(), 1);
    h.Layers[1].BottomElev = 0.000001;  // not 1e-5 below the mouth
    EXPECT_EQ(h.IsValidate(), 0);
}

TEST(GmBorehole, RecordRoundTripAndOlderForms) {
    CMTBZZK h = ThreeLayerHole();
    h.HoleName = "ZK-7, 北侧";
    h.Position = 12.5;
    h.TopElev = 1.25;
    h.Layers[1].Name = "粉质黏土";
    h.Layers[2].GamaAbove = 19.5;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(h.Save_Data(out.get()), 1);
    out->Puts("after\n");
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CMTBZZK back;
    ASSERT_EQ(back.Load_Data(in.get()), 1);
    EXPECT_EQ(back.HoleName, "ZK-7, 北侧");
    EXPECT_EQ(back.LayerCount, 3);
    EXPECT_NEAR(back.Position, 12.5, 1e-9);
    EXPECT_NEAR(back.TopElev, 1.25, 1e-9);
    EXPECT_EQ(back.Layers[1].Name, "粉质黏土");
    EXPECT_NEAR(back.Layers[2].BottomElev, -15, 1e-9);
    EXPECT_NEAR(back.Layers[2].GamaAbove, 19.5, 1e-9);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");

    // Version 2: one line with the name last; version 0 is refused.
    const std::string v2 = "2\n-3.5,1,1.5," + winport::Utf8ToGbk("孔A").text + "\n";
    auto layer = calcframe::TextFile::ToMemory();
    CMTBZDC soil;
    soil.BottomElev = -7;
    soil.Save_Data(layer.get());
    auto old = calcframe::TextFile::FromBytes(v2 + layer->Bytes());
    CMTBZZK o;
    ASSERT_EQ(o.Load_Data(old.get()), 1);
    EXPECT_EQ(o.HoleName, "孔A");
    EXPECT_EQ(o.LayerCount, 1);
    EXPECT_NEAR(o.Position, -3.5, 1e-9);
    EXPECT_NEAR(o.Layers[0].BottomElev, -7, 1e-9);
    auto zero = calcframe::TextFile::FromBytes("0\nnext\n");
    CMTBZZK z;
    EXPECT_EQ(z.Load_Data(zero.get()), 0);
    EXPECT_EQ(z.LayerCount, 2);
    EXPECT_EQ(z.Load_Data(nullptr), 0);
    EXPECT_EQ(z.Save_Data(nullptr), 0);
}

TEST(GmBorehole, NegativeLayerCountIsRefused) {
    auto in = calcframe::TextFile::FromBytes("3\nZK\n0,-4,0\nnext\n");
    CMTBZZK h;
    EXPECT_EQ(h.Load_Data(in.get()), 0);
    EXPECT_EQ(h.LayerCount, CMTBZZK().LayerCount);
}

TEST(GmBorehole, ColumnDrawing) {
    const CMTBZZK h = ThreeLayerHole();
    auto c = CBase_SGT::NewMemDxf();
    ASSERT_EQ(h.DrawMe(c.get(), 0, 0, 2), 1);
    std::vector<int> colours;
    int lines = 0;
    for (int i = 0; i < c->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = c->GetEntity(i);
        if (auto* s = dynamic_cast<const ACAD_SOLID*>(e)) {
            colours.push_back(s->GetColor());
            EXPECT_FLOAT_EQ(s->pts[0].x, -1.0f);  // 1 m wide at scale 2, centred on 0
            EXPECT_FLOAT_EQ(s->pts[1].x, 1.0f);
        }
        if (dynamic_cast<const ACAD_LINE*>(e)) ++lines;
    }
    EXPECT_EQ(colours, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(lines, 1 + 3 * 3);
    EXPECT_EQ(c->GetCurColor(), CBase_SGT::NewMemDxf()->GetCurColor());  // the state is restored
}
