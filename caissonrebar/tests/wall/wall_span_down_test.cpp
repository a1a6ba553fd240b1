// The wall panel below 1.5L: its load slots, the forces of both directions
// from the plate tables, the service slot by combination kind and its block.

#include <cmath>

#include <gtest/gtest.h>

#include "caissonrebar/plate_tables.h"
#include "caissonrebar/wall_span_down.h"
#include "records/record_io.h"
#include "span/fake_driver.h"

namespace wall_span_down_test {

using crtest::Loaded;
using crtest::Saved;

// Checks a wall panel from its loads through its forces to the design calls and the saved block.
// Panel fills the load slots directly, while CalLoad fills them from a combination; CalMV then
// turns them into horizontal forces in m_Res and vertical ones in m_ResV. CalAs and CalCrack pass
// those moments on to a driver, replaced here by a fake that records each call. Forces must
// therefore be computed before the design calls.
CGRQWRCCaissonWallSpanDown Panel(int kind, double top, double bottom) {
    CGRQWRCCaissonWallSpanDown panel;
    panel.m_dL = 4.0;
    panel.m_Comb.m_nKind = kind;
    panel.m_dLoad[0][0] = top;
    panel.m_dLoad[0][1] = bottom;
    // Service loads half the design loads in the kind's slot, far larger
    // ones in the other slot, which must not be read.
    const int slot = kind == 1 ? 1 : 3, other = kind == 1 ? 3 : 1;
    panel.m_dLoad[slot][0] = top / 2;
    panel.m_dLoad[slot][1] = bottom / 2;
    panel.m_dLoad[other][0] = panel.m_dLoad[other][1] = 1000;
    return panel;
}

TEST(CrWallDownForces, UniformSquarePanelIsTheHingedTopPlateCase) {
    CGRQWRCCaissonWallSpanDown panel = Panel(0, 10, 10);
    const double nu = 1.0 / 6;
    ASSERT_EQ(panel.CalMV(4.0, nu), 1);
    const BEM_PLT plate;
    float mx = 0, my = 0, mx0 = 0, my0 = 0;
    // The table routine works in float and returns its moments through the last four arguments.
    // Both horizontal supports take mx0, while only the bottom of the vertical direction takes
    // my0.
    plate.J1_G3(4.0f, 4.0f, 10.0f, static_cast<float>(nu), mx, my, mx0, my0);
    EXPECT_FLOAT_EQ(panel.m_Res.m_M[0].m_dValue, mx0);
    EXPECT_FLOAT_EQ(panel.m_Res.m_M[1].m_dValue, mx);
    EXPECT_FLOAT_EQ(panel.m_Res.m_M[2].m_dValue, mx0);
    EXPECT_EQ(panel.m_ResV.m_M[0].m_dValue, 0.0);  // hinged top edge
    EXPECT_FLOAT_EQ(panel.m_ResV.m_M[1].m_dValue, my);
    EXPECT_FLOAT_EQ(panel.m_ResV.m_M[2].m_dValue, my0);
    // The shears have no reference value here and are only required to be present.
    EXPECT_NE(panel.m_Res.m_V[0].m_dValue, 0.0);
    EXPECT_NE(panel.m_ResV.m_V[1].m_dValue, 0.0);
}

TEST(CrWallDownForces, ServiceMomentsComeFromTheSlotOfTheKind) {
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        // Slot 0 runs from 8 to 20, the kind's slot from 4 to 10, and the other slot holds 1000.
        // Reading the wrong slot would miss the expected half by far. Kind 2 shares slot 3 with
        // kind 0.
        CGRQWRCCaissonWallSpanDown panel = Panel(kind, 8, 20);
        ASSERT_EQ(panel.CalMV(3.0, 0.2), 1);
        const CMTRCSpanRes* records[2] = {&panel.m_Res, &panel.m_ResV};
        for (const CMTRCSpanRes* r : records)
            for (int p = 0; p < 3; ++p) {
                const CMTNeiLi_M& m = r->m_M[p];
                // The plate is linear in its load: half the load, half the moment.
                const double kept = kind == 1 ? m.m_dServiceShort : m.m_dService[2];
                const double untouched = kind == 1 ? m.m_dService[2] : m.m_dServiceShort;
                // The tolerance grows with the moment, with a fixed part for moments close to
                // zero.
                EXPECT_NEAR(kept, m.m_dValue / 2, 1e-4 * (1 + std::fabs(m.m_dValue)));
                EXPECT_EQ(untouched, 0.0);
            }
        // Without this, moments that are all zero would satisfy the half-load check.
        EXPECT_NE(panel.m_Res.m_M[1].m_dValue, 0.0);
    }
}

TEST(CrWallDownLoads, LoadsGoToTheDesignAndTheKindsServiceSlot) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        CGRQWRCCaissonWallSpanDown panel;
        panel.m_Comb.m_nKind = kind;
        CGRQWGJResultLoad load;
        load.m_dLoad[0] = 12;
        load.m_dLoad[1] = 30;
        load.m_dGamma = 1.35;
        load.m_dPsiQ = 0.6;
        panel.m_Comb.m_Loads = {load};
        panel.CalLoad();
        const int serviceCase = kind == 1 ? 0 : 2, slot = kind == 1 ? 1 : 3, other = kind == 1 ? 3 : 1;
        for (int o = 0; o < 2; ++o) {
            // Expected values come from the combination's own sums, so what is tested is the slot
            // each one lands in. Service case 0 belongs to slot 1 and case 2 to slot 3; slot 2
            // stays empty.
            EXPECT_DOUBLE_EQ(panel.m_dLoad[0][o], panel.m_Comb.GetSd_CZL(o));
            EXPECT_DOUBLE_EQ(panel.m_dLoad[slot][o], panel.m_Comb.GetSd_SY(o, serviceCase));
            EXPECT_EQ(panel.m_dLoad[other][o], 0.0);
            EXPECT_EQ(panel.m_dLoad[2][o], 0.0);
        }
        // The load grows from 12 to 30, so this fails if the two ends are swapped or both stay
        // zero.
        EXPECT_GT(panel.m_dLoad[0][1], panel.m_dLoad[0][0]);
    }
}

TEST(CrWallDownDesign, BothDirectionsAlwaysRunWithTheirCovers) {
    // Every cover is a different number, so the value seen by the driver tells its direction and
    // row. Mid-span reads row 0: 30 horizontally and 50 vertically.
    const double coversH[2][2] = {{30, 31}, {40, 41}}, coversV[2][2] = {{50, 51}, {60, 61}};
    CGRQWRCCaissonWallSpanDown panel = Panel(0, 8, 20);
    ASSERT_EQ(panel.CalMV(3.0, 0.2), 1);
    CLiangJMData data;
    data.m_fb = 1000;
    data.m_fh = 350;
    cr_test::FakeDriver fake;
    EXPECT_EQ(panel.CalAs(data, coversH, coversV, &fake), 1);
    // Calls 0 to 2 are the horizontal positions, 3 to 5 the vertical ones.
    ASSERT_EQ(fake.calls.size(), 6u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FLOAT_EQ(fake.calls[p].moment, panel.m_Res.m_M[p].m_dValue);
        EXPECT_FLOAT_EQ(fake.calls[3 + p].moment, panel.m_ResV.m_M[p].m_dValue);
    }
    // Mid-span positions take the mid-span covers of their direction.
    EXPECT_EQ(fake.calls[1].edge[0], 30);
    EXPECT_EQ(fake.calls[4].edge[0], 50);

    cr_test::FakeDriver failing;
    failing.codes[1] = 0;  // mid-span of the horizontal direction
    failing.codes[0] = 1;
    // One failed position makes the whole result 0, yet the remaining positions and the vertical
    // direction are still designed, hence six calls.
    EXPECT_EQ(panel.CalAs(data, coversH, coversV, &failing), 0);
    EXPECT_EQ(failing.calls.size(), 6u);
    cr_test::FakeDriver cracks;
    EXPECT_EQ(panel.CalCrack(data, coversH, coversV, 0.25, &cracks), 1);
    EXPECT_EQ(cracks.calls.size(), 6u);
}

TEST(CrWallDownBlock, BlockRoundTripsAndACutBlockLeavesThePanel) {
    CGRQWRCCaissonWallSpanDown panel = Panel(1, 8, 20);
    ASSERT_EQ(panel.CalMV(3.0, 0.2), 1);
    const std::string bytes = Saved(panel);
    CGRQWRCCaissonWallSpanDown read;
    ASSERT_EQ(Loaded(read, bytes), 1);
    EXPECT_EQ(Saved(read), bytes);
    // The bottom load 20 was halved into slot 1 for kind 1, giving 10.
    EXPECT_DOUBLE_EQ(read.m_dLoad[1][1], 10);
    EXPECT_NEAR(read.m_ResV.m_M[2].m_dValue, panel.m_ResV.m_M[2].m_dValue, 1e-6);  // filed with 6 decimals

    // Filled differently from the saved panel, so any field taken over from the cut block would
    // change the bytes compared below.
    CGRQWRCCaissonWallSpanDown kept = Panel(0, 1, 2);
    const std::string before = Saved(kept);
    EXPECT_EQ(Loaded(kept, bytes.substr(0, bytes.size() / 2)), 0);
    EXPECT_EQ(Saved(kept), before);
    EXPECT_EQ(kept.SaveData(nullptr), 0);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
}

}  // namespace wall_span_down_test
