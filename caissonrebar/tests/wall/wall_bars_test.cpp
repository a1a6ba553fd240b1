// Wall strips above 1.5L as continuous beams (closed forms of clamped-end
// spans and a moment distribution), the service pass's load by kind, the
// span-count guard, the panels below 1.5L and the blocks.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "caissonrebar/wall_bars.h"
#include "records/record_io.h"

namespace wall_bars_test {

using crtest::Loaded;
using crtest::Saved;

// Checks strips of continuous wall spans, and the panels below them, against figures that can be
// worked out by hand. Strip gives each span 20 in load slot 0, 10 in slot 1 and 5 in slot 3, so a
// moment shows which slot it came from. CalMV solves the strip as one beam and leaves the forces
// in the m_Res of each span, or returns 0 when it refuses the span count. Blocks are compared by
// their saved bytes, so one comparison covers what SaveData writes.
CGRQWRCCaissonWallBarUp Strip(std::initializer_list<double> lengths, int kind = 0) {
    CGRQWRCCaissonWallBarUp strip;
    strip.thickness = 0.35;
    for (double L : lengths) {
        CGRQWRCCaissonWallSpanUp span;
        span.m_dL = L;
        span.m_Comb.m_nKind = kind;
        span.m_dLoad[0] = 20;
        span.m_dLoad[1] = 10;
        span.m_dLoad[3] = 5;
        strip.spans.push_back(span);
    }
    return strip;
}

// Equal spans under equal load have fixed-end moments that cancel at the inner joints, so no joint
// turns and three spans give the figures of one. The shear is qL/2 = 20·4/2 = 40; its sign is left
// open.
TEST(CrWallBarsBeam, EqualClampedSpansAreEachAFixedEndedBeam) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        CGRQWRCCaissonWallBarUp strip = n == 1 ? Strip({4.0}) : Strip({4.0, 4.0, 4.0});
        ASSERT_NE(strip.CalMV(), 0);
        for (const CGRQWRCCaissonWallSpanUp& span : strip.spans) {
            EXPECT_NEAR(span.m_Res.m_M[0].m_dValue, -26.667, 2e-3);  // qL²/12
            EXPECT_NEAR(span.m_Res.m_M[1].m_dValue, 13.333, 2e-3);   // qL²/24
            EXPECT_NEAR(span.m_Res.m_M[2].m_dValue, -26.667, 2e-3);
            EXPECT_NEAR(std::fabs(span.m_Res.m_V[0].m_dValue), 40, 1e-3);
            EXPECT_NEAR(std::fabs(span.m_Res.m_V[1].m_dValue), 40, 1e-3);
        }
    }
}

TEST(CrWallBarsBeam, UnequalSpansFollowMomentDistribution) {
    CGRQWRCCaissonWallBarUp strip = Strip({4.0, 6.0});
    ASSERT_NE(strip.CalMV(), 0);
    // One joint B between clamped ends: stiffness 4EI/L, carry-over 1/2.
    const double q = 20, a = 4, b = 6;
    // Traced: fab = 26.667 and fbc = 60 leave 33.333 out of balance at B. The shorter span is
    // stiffer and takes 0.6 of it, so mB = 46.667; half of each share carried over gives mA =
    // 16.667 and mC = 66.667.
    const double fab = q * a * a / 12, fbc = q * b * b / 12;
    const double dfBA = (1 / a) / (1 / a + 1 / b), dfBC = 1 - dfBA;
    const double unbalanced = fbc - fab;
    const double mB = fab + dfBA * unbalanced;  // = fbc - dfBC·unbalanced
    const double mA = fab - dfBA * unbalanced / 2, mC = fbc + dfBC * unbalanced / 2;
    EXPECT_NEAR(strip.spans[0].m_Res.m_M[0].m_dValue, -mA, 1e-3);
    EXPECT_NEAR(strip.spans[0].m_Res.m_M[2].m_dValue, -mB, 1e-3);
    EXPECT_NEAR(strip.spans[1].m_Res.m_M[0].m_dValue, -mB, 1e-3);
    EXPECT_NEAR(strip.spans[1].m_Res.m_M[2].m_dValue, -mC, 1e-3);
    // Tests the hand calculation itself: B must reach the same moment from either side.
    EXPECT_NEAR(mB, fbc - dfBC * unbalanced, 1e-9);
}

TEST(CrWallBarsBeam, ServicePassTakesTheLoadOfTheKind) {
    CGRQWRCCaissonWallBarUp transient = Strip({4.0, 4.0}, 1), persistent = Strip({4.0, 4.0}, 0);
    ASSERT_NE(transient.CalMV(), 0);
    ASSERT_NE(persistent.CalMV(), 0);
    // Kind 1 reads slot 1 into m_dServiceShort, kind 0 reads slot 3 into m_dService[2]: -13.333
    // and -6.667 at the inner support.
    EXPECT_NEAR(transient.spans[1].m_Res.m_M[0].m_dServiceShort, -10 * 16 / 12.0, 1e-3);
    EXPECT_NEAR(persistent.spans[1].m_Res.m_M[0].m_dService[2], -5 * 16 / 12.0, 1e-3);
    EXPECT_EQ(persistent.spans[1].m_Res.m_M[0].m_dServiceShort, 0.0);
}

TEST(CrWallBarsBeam, SpanCountsTheBeamCannotTakeBuildNoBeam) {
    for (int n : {0, 51}) {
        SCOPED_TRACE(n);
        CGRQWRCCaissonWallBarUp strip;
        strip.spans.resize(static_cast<std::size_t>(n));
        for (CGRQWRCCaissonWallSpanUp& span : strip.spans) span.m_dLoad[0] = 20;
        const std::string before = Saved(strip);
        // Cleared first, so that the single message counted below comes from this CalMV.
        calcframe::ResetMessageState();
        EXPECT_EQ(strip.CalMV(), 0);
        EXPECT_EQ(Saved(strip), before);
        EXPECT_EQ(calcframe::Messages().size(), 1u);
        EXPECT_EQ(calcframe::QuietDepth(), 0);
    }
    // Fifty spans are still accepted, one fewer than the refused 51. Being equal, they give
    // 20·4/12 = 6.667 at the supports.
    CGRQWRCCaissonWallBarUp fifty;
    fifty.spans.resize(50);
    for (CGRQWRCCaissonWallSpanUp& span : fifty.spans) {
        span.m_dL = 2;
        span.m_dLoad[0] = 20;
    }
    EXPECT_NE(fifty.CalMV(), 0);
    EXPECT_NEAR(fifty.spans[25].m_Res.m_M[0].m_dValue, -20 * 4 / 12.0, 1e-3);
    EXPECT_EQ(calcframe::QuietDepth(), 0);
}

TEST(CrWallBarsPanels, PanelsUseThePhaseHeight) {
    CGRQWRCCaissonWallBarDown lower;
    lower.thickness = 0.35;
    lower.height = 6.0;
    CGRQWRCCaissonWallSpanDown panel;
    panel.m_dL = 4.0;
    panel.m_dLoad[0][0] = 10;
    panel.m_dLoad[0][1] = 40;
    lower.spans = {panel, panel};
    ASSERT_EQ(lower.CalMV(1.0 / 6), 1);
    // The same panel solved directly with the strip's height of 6.0; the calculation is identical,
    // so the results must match exactly.
    CGRQWRCCaissonWallSpanDown alone = panel;
    alone.CalMV(6.0, 1.0 / 6);
    for (const CGRQWRCCaissonWallSpanDown& p : lower.spans)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p.m_Res.m_M[k].m_dValue, alone.m_Res.m_M[k].m_dValue);
            EXPECT_EQ(p.m_ResV.m_M[k].m_dValue, alone.m_ResV.m_M[k].m_dValue);
        }
    // Keeps the comparison above from passing on zeros alone.
    EXPECT_NE(alone.m_ResV.m_M[2].m_dValue, 0.0);

    const std::string bytes = Saved(lower);
    CGRQWRCCaissonWallBarDown read;
    ASSERT_EQ(Loaded(read, bytes), 1);
    EXPECT_EQ(Saved(read), bytes);
    EXPECT_DOUBLE_EQ(read.height, 6.0);
    ASSERT_EQ(read.spans.size(), 2u);
}

TEST(CrWallBarsBlock, StripBlockRoundTripsAndEndsAtAVersionOrCountOfZero) {
    CGRQWRCCaissonWallBarUp strip = Strip({4.0, 4.0, 4.0});
    ASSERT_NE(strip.CalMV(), 0);
    const std::string bytes = Saved(strip);
    CGRQWRCCaissonWallBarUp read;
    ASSERT_EQ(Loaded(read, bytes), 1);
    EXPECT_EQ(Saved(read), bytes);

    CGRQWRCCaissonWallBarUp kept = Strip({4.0, 4.0});
    // Version 0 ends the block before the thickness is taken, so 0.35 stays. With version 1 the
    // 0.5 is taken, and a count of 0 leaves the two spans in place. Both loads still return 1.
    EXPECT_EQ(Loaded(kept, "0\n0.5\n"), 1);
    EXPECT_DOUBLE_EQ(kept.thickness, 0.35);
    EXPECT_EQ(Loaded(kept, "1\n0.5\n0\n"), 1);
    EXPECT_DOUBLE_EQ(kept.thickness, 0.5);
    EXPECT_EQ(kept.spans.size(), 2u);
    // A count the bytes cannot hold makes no spans.
    EXPECT_EQ(Loaded(kept, "1\n0.5\n1000000000\n"), 1);
    EXPECT_EQ(kept.spans.size(), 2u);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
    EXPECT_EQ(kept.SaveData(nullptr), 0);
}

}  // namespace wall_bars_test
