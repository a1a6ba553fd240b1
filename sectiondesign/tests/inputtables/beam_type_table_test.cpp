// Member-type table: kind choices, remembered data per kind and the
// starting values of a kind's first use.

#include <gtest/gtest.h>

#include <sectiondesign/beam_tables.h>

#include "support/grid_snapshot.h"

namespace {

using Rows = std::vector<std::string>;

class SdBeamTableType : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(table.Create({0, 0, 300, 100}, &page, 1201)); }
    void Fill() {
        table.m_pData = &data;
        table.UpdateTable();
    }
    // The user's choice, then the page's refill on 0x1601.
    void Choose(int row, int index) {
        ASSERT_TRUE(table.Choose(row, 2, index)) << table.LastRefusal();
        table.UpdateTable();
    }
    sdtest::MessagePage page;
    CTabLeiXingLiang table;
    CLiangJMData data;
};

TEST_F(SdBeamTableType, RowsByKindAndMessages) {
    const sdtest::Bindings names = {{&data.m_nKind, "kind"}, {&data.m_nBeamType, "beamType"}};
    Fill();
    EXPECT_EQ(sdtest::DetailedSnapshot(table, names),
              (Rows{"1,1:text:构件类型||||1||", "1,2:choice:梁|@kind|||1|{梁;叠合梁;板;叠合板}|",
                    "2,1:text:梁类型||||1||", "2,2:choice:普通梁|@beamType|||1|{普通梁;深梁}|"}));
    page.sent.clear();
    Choose(1, 2);
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    EXPECT_EQ(sdtest::Snapshot(table), (Rows{"1,1:text:构件类型", "1,2:choice:板"}));

    data.m_nKind = 4;
    table.UpdateTable();
    EXPECT_EQ(sdtest::Snapshot(table), (Rows{"1,1:text:构件类型", "1,2:text:桩帽"}));
    EXPECT_EQ(table.m_nCountFlag, 0);

    CTabLeiXingLiang empty;
    empty.UpdateTable();
    EXPECT_EQ(empty.m_nHangNum, 0);
}

TEST_F(SdBeamTableType, LoadedDeepBeamComesBackAfterASwitch) {
    data.m_nBeamType = 1;
    data.m_fb = 700;
    data.m_fh = 2400;
    data.m_fM = 321;
    Fill();
    Choose(2, 0);  // 普通梁: first use, starting values
    EXPECT_EQ(data.m_nBeamType, 0);
    EXPECT_FLOAT_EQ(data.m_fb, 1000);
    EXPECT_FLOAT_EQ(data.m_fbf1, 2000);
    Choose(2, 1);  // 深梁: the loaded values, not the starting ones
    EXPECT_EQ(data.m_nBeamType, 1);
    EXPECT_FLOAT_EQ(data.m_fb, 700);
    EXPECT_FLOAT_EQ(data.m_fh, 2400);
    EXPECT_FLOAT_EQ(data.m_fM, 321);
    data.m_fb = 650;  // an edit, kept over another round trip
    table.UpdateTable();
    Choose(2, 0);
    Choose(2, 1);
    EXPECT_FLOAT_EQ(data.m_fb, 650);
}

TEST_F(SdBeamTableType, SlabRoundTripsAndSubKindFollowsSlabType) {
    data.m_fb = 420;
    data.m_fM = 77;
    Fill();
    Choose(1, 2);  // 板: first use
    EXPECT_EQ(data.m_nKind, 2);
    EXPECT_FLOAT_EQ(data.m_fh, 500);
    EXPECT_FLOAT_EQ(data.m_fM, 150);
    EXPECT_EQ(data.m_nPJMode, 1);
    EXPECT_EQ(data.m_bShear, 0);
    Choose(1, 0);  // 梁: the ordinary beam's last values
    EXPECT_FLOAT_EQ(data.m_fb, 420);
    EXPECT_FLOAT_EQ(data.m_fM, 77);

    Choose(2, 1);  // 深梁: first use
    EXPECT_FLOAT_EQ(data.m_fbf1, 0);
    data.m_fh = 3000;
    table.UpdateTable();
    Choose(1, 2);  // 板
    Choose(1, 0);  // 梁: the slab sub-kind is 0, so the ordinary beam
    EXPECT_EQ(sdtest::Snapshot(table)[3], "2,2:choice:普通梁");
    EXPECT_FLOAT_EQ(data.m_fb, 420);
    Choose(2, 1);  // 深梁: the deep beam again
    EXPECT_FLOAT_EQ(data.m_fh, 3000);
}

TEST_F(SdBeamTableType, StartingValuesOfEachKind) {
    struct Case {
        int index;
        float b, h, bf2, hf2;
        double m1q, m2q;
        float m;
        int shape;
    };
    // Composite beam, slab, composite slab from an ordinary beam of shape 2.
    // The data becomes the kind's copy, so M is the copy's (1500) unless the
    // starting values set it. A fill writes no slab's bf'' (the run takes
    // 1000).
    const Case cases[] = {{1, 1000, 1500, 1200, 300, 1500, 1500, 1500, 0},
                          {2, 1000, 500, 0, 0, 0, 1500, 150, 0},
                          {3, 1000, 500, 1000, 300, 150, 150, 1500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CLiangJMData d;
        d.m_nShape = 2;
        d.m_fM = 500;
        d.m_dM1Q[0] = 0;
        CTabLeiXingLiang t;
        t.m_pData = &d;
        t.UpdateTable();
        ASSERT_TRUE(t.Choose(1, 2, c.index));
        t.UpdateTable();
        EXPECT_EQ(d.m_nShape, c.shape);
        EXPECT_FLOAT_EQ(d.m_fb, c.b);
        EXPECT_FLOAT_EQ(d.m_fh, c.h);
        EXPECT_FLOAT_EQ(d.m_fbf2, c.bf2);
        EXPECT_FLOAT_EQ(d.m_fhf2, c.hf2);
        EXPECT_DOUBLE_EQ(d.m_dM1Q[0], c.m1q);
        EXPECT_DOUBLE_EQ(d.m_dM2Q, c.m2q);
        EXPECT_FLOAT_EQ(d.m_fM, c.m);
        EXPECT_EQ(d.m_fT, 0.0f);
    }
    // The pile cap cannot be chosen; its copy answers kind 4 and clears
    // the prestress switch.
    CLiangJMData d;
    d.m_bYYL = 1;
    CTabLeiXingLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    d.m_nKind = 4;
    t.AfterDataChange(1, 2);
    EXPECT_EQ(d.m_bYYL, 0);
    EXPECT_FLOAT_EQ(d.m_fb, 2000);
    EXPECT_EQ(d.m_nKind, 4);
}

// A fill keeps the values a kind does not use as given: the beam tool's
// run takes the kind's own settings on its copy.
TEST_F(SdBeamTableType, FillKeepsKindValuesAsGiven) {
    data.m_nKind = 2;
    data.m_fb = 300;
    data.m_fbf2 = 200;
    data.m_fT = 5;
    data.m_bTorsion = 1;
    data.m_nOptionB = 3;
    Fill();
    EXPECT_FLOAT_EQ(data.m_fb, 300);
    EXPECT_FLOAT_EQ(data.m_fbf2, 200);
    EXPECT_EQ(data.m_fT, 5.0f);
    EXPECT_EQ(data.m_bTorsion, 1);
    EXPECT_EQ(data.m_nOptionB, 3);
    for (const int shape : {4, 5}) {
        CLiangJMData d;
        d.m_nShape = shape;
        d.m_fT = 9;
        d.m_bTorsion = 1;
        CTabLeiXingLiang t;
        t.m_pData = &d;
        t.UpdateTable();
        EXPECT_EQ(d.m_bTorsion, 1);
        EXPECT_EQ(d.m_fT, 9.0f);
    }
    CLiangJMData composite;
    composite.m_nKind = 1;
    composite.m_fT = 9;
    composite.m_bTorsion = 1;
    CTabLeiXingLiang t;
    t.m_pData = &composite;
    t.UpdateTable();
    EXPECT_EQ(composite.m_bTorsion, 1);
    // A kind outside 0..4 refreshes no copy.
    CLiangJMData odd;
    odd.m_nKind = 7;
    odd.m_fb = 123;
    t.m_pData = &odd;
    t.UpdateTable();
    EXPECT_NE(t.m_Slab.m_fb, 123.0f);
    EXPECT_NE(t.m_PileCap.m_fb, 123.0f);
}

}  // namespace
