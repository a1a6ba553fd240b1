// Load table: rows by member, the torsion switch and the sign of Mq.

#include <gtest/gtest.h>

#include <sectiondesign/beam_tables.h>

#include "support/grid_snapshot.h"

namespace {

using Rows = std::vector<std::string>;

// Reads column 1 without a null check, so it suits only tables in which each row has a caption
// cell.
Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r) out.push_back(t.GetCell(r, 1)->Text());
    return out;
}

// The page receives the table's messages and is declared before it, so it outlives the table.
// SetUp only connects the data; each test fills the rows itself.
class SdBeamTableLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(table.Create({0, 0, 300, 100}, &page, 1202));
        table.m_pData = &data;
    }
    // Commits text to the value column as an edit would, including the limit check and the
    // follow-up changes. A failed assertion here leaves only this helper, so the calling test goes
    // on.
    void Enter(int row, const char* text) {
        ASSERT_TRUE(table.CommitText(row, 2, text)) << table.LastRefusal();
    }
    sdtest::MessagePage page;
    CTabHeZaiLiang table;
    CLiangJMData data;
};

TEST_F(SdBeamTableLoad, OrdinaryBeamRowsInDetail) {
    // The whole fill shows one moment and keeps the switch as given.
    data.m_bSingleM = 0;
    table.UpdateTable();
    EXPECT_EQ(data.m_bSingleM, 0);
    const sdtest::Bindings names = {{&data.m_fM, "M"}, {&data.m_fV, "V"}, {&data.m_fT, "T"}};
    EXPECT_EQ(sdtest::DetailedSnapshot(table, names),
              (Rows{"1,1:text:弯矩设计值M(kN.m)||||1||",
                    "1,2:float:1500.00|@M|%.2f|[-1e+06,1e+06]|1||下部受拉为正,上部受拉为负\n",
                    "2,1:text:剪力设计值V(kN)||||1||",
                    "2,2:float:1000.00|@V|%.2f|[-1e+06,1e+06]|1||剪力向下为正,向上为负    \n(计算时不考虑正负)",
                    "3,1:text:扭矩设计值T(kN.m)||||1||", "3,2:float:0.00|@T|%.2f|[-1e+06,1e+06]|1||"}));
    EXPECT_EQ(table.m_nTorqueRow, 3);
    // Drops the messages recorded so far, so the list holds just what this one edit sends.
    page.sent.clear();
    Enter(2, "12");
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgRefresh}));
    // One above the limit of 1000000. A float holds this number exactly, so rounding cannot bring
    // it back into range.
    EXPECT_FALSE(table.CommitText(2, 2, "1000001"));
}

TEST_F(SdBeamTableLoad, RowsByMember) {
    struct Case {
        int kind, beamType, shape, prestress;
        Rows captions;
    };
    const Case cases[] = {
        {4, 0, 0, 0, {"弯矩设计值M(kN.m)"}},
        {2, 0, 0, 0, {"弯矩设计值M(kN.m)", "剪力设计值V(kN)"}},
        {0, 1, 0, 0, {"弯矩设计值M(kN.m)", "剪力设计值V(kN)"}},
        {0, 0, 4, 0, {"弯矩设计值M(kN.m)", "剪力设计值V(kN)"}},
        {0, 0, 3, 1, {"弯矩设计值M(kN.m)", "剪力设计值V(kN)"}},
        {0, 0, 3, 0, {"弯矩设计值M(kN.m)", "剪力设计值V(kN)", "扭矩设计值T(kN.m)"}},
        {1, 0, 0, 0,
         {"自重产生M`1G~值(kN.m)", "    └V`1G~值(kN)", "自重产生M`2G~值(kN.m)", "    └V`2G~值(kN)", "预制截面M`1Q~值(kN.m)",
          "    └V`1Q~值(kN)", "叠合截面M`2Q~值(kN.m)", "    └V`2Q~值(kN)"}},
    };
    for (const Case& c : cases) {
        // One digit per input, so kind 0, beam type 0, shape 3 with prestress reads 31.
        SCOPED_TRACE(c.kind * 1000 + c.beamType * 100 + c.shape * 10 + c.prestress);
        data.m_nKind = c.kind;
        data.m_nBeamType = c.beamType;
        data.m_nShape = c.shape;
        data.m_bYYL = c.prestress;
        table.UpdateTable();
        EXPECT_EQ(Captions(table), c.captions);
    }
    // Composite rows bind the stage forces (doubles).
    EXPECT_EQ(table.GetCell(1, 2)->BoundAddress(), &data.m_dM1G[0]);
    EXPECT_EQ(table.GetCell(8, 2)->GetType(), CETCell::Type::Double);
}

TEST_F(SdBeamTableLoad, PartFillsAddSecondMomentsWhenNotSingle) {
    data.m_bSingleM = 0;
    int row = 0;
    // The row counter goes in as the last row used and comes back advanced. It ends at 4: the
    // three rows of the whole fill plus M1.
    table.ReSetCellData_PT(row, {}, nullptr);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(table.GetCell(2, 1)->Text(), "弯矩设计值M1(kN.m)");
    data.m_nKind = 3;
    row = 0;
    // The counter restarts at 0, so the old cells are cleared first.
    table.ClearEasyTable();
    table.ReSetCellData_YZ(row, {}, nullptr);
    // Continues from the row where the precast part stopped, so the order of the two calls decides
    // which part is on top.
    table.ReSetCellData_DH(row, {}, nullptr);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(table.GetCell(2, 1)->Text(), "预制截面M1值(kN.m)");
    EXPECT_EQ(table.GetCell(5, 1)->Text(), "叠合截面M1'值(kN.m)");
    EXPECT_EQ(table.GetCell(5, 2)->BoundAddress(), &data.m_fM1c);
}

TEST_F(SdBeamTableLoad, QuasiPermanentMomentFollowsTheSign) {
    table.UpdateTable();
    // Set after the fill, while M is still positive. The edits then flip the sign with M, keep it
    // at zero, and flip it back.
    data.m_fMq = 42.86f;
    Enter(1, "-1500");
    EXPECT_FLOAT_EQ(data.m_fMq, -42.86f);
    Enter(1, "0");
    EXPECT_FLOAT_EQ(data.m_fMq, -42.86f);
    Enter(1, "1500");
    EXPECT_FLOAT_EQ(data.m_fMq, 42.86f);
    // Small values of the same sign keep Mq (their product is below 0.0001).
    data.m_fMq = 0.005f;
    Enter(1, "0.01");
    EXPECT_FLOAT_EQ(data.m_fMq, 0.005f);
}

TEST_F(SdBeamTableLoad, TorsionSwitchFollowsTheTorque) {
    table.UpdateTable();
    struct Case {
        const char* torque;
        int on;
    };
    // The switch turns on from a magnitude of 0.0001, whatever the sign. The closing 0 follows an
    // on state, so turning off is tested as well.
    for (const Case c : {Case{"0.00005", 0}, Case{"0.0001", 1}, Case{"-5", 1}, Case{"0", 0}}) {
        SCOPED_TRACE(c.torque);
        Enter(3, c.torque);
        EXPECT_EQ(data.m_bTorsion, c.on);
    }
    data.m_bYYL = 1;
    // The switch is set by hand while prestress hides the torque row. An edit of the shear alone
    // must then clear it.
    data.m_bTorsion = 1;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 2);
    Enter(2, "5");
    EXPECT_EQ(data.m_bTorsion, 0);
}

}  // namespace
