// The additional stress at the loaded level itself, and what it feeds: the
// first sub-layer's mean stress and the initial pressure at a drained face.

#include <vector>

#include <gtest/gtest.h>

#include <gravitychecks/chen_jiang.h>
#include <gravitychecks/consolidation.h>

#include "settle_test_support.h"

namespace loaded_level_test {

using settle_test_support::Borehole;
using settle_test_support::FlamantStrip;

constexpr double kP = 100.0;
constexpr double kWidth = 4.0;  // half-width 2 m

// A uniform strip p over [−2, 2] on the base at 0, above one clay layer.
CMTChenJiangJiSuan StripOnClay(double position) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-10.0}}, position));
    calc.AddChuiZhiTiaoLoad(-kWidth / 2, kWidth, 0.0, kP, kP, 0, 0);
    return calc;
}

// The strip's σz just below the surface tends to p under the strip, p/2
// under an edge and 0 beside it; above the loaded level nothing acts.
TEST(GcLoadedLevelStress, LimitJustBelowTheBase) {
    struct Case {
        double position;
        double limit;
    };
    const Case cases[] = {{0.0, kP}, {1.0, kP}, {-1.9, kP}, {2.0, kP / 2}, {3.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.position);
        CMTChenJiangJiSuan calc = StripOnClay(c.position);
        EXPECT_NEAR(calc.GetSigmaz(0.0), c.limit, 1e-3);
        // Within the level's tolerance the point is still on it.
        EXPECT_NEAR(calc.GetSigmaz(0.000005), c.limit, 1e-3);
        EXPECT_EQ(calc.GetSigmaz(0.001), 0.0);
    }
    // Recording at the level gives the load's own records, not zeros.
    CMTChenJiangJiSuan calc = StripOnClay(0.0);
    calc.GetSigmazOneLoad(&calc.m_Loads[0], 0.0, 1);
    EXPECT_EQ(calc.m_P0.at(0), kP);
    EXPECT_NEAR(calc.m_Ks.at(0), 1.0, 1e-5);
    EXPECT_EQ(calc.m_n.at(0), 0.0);
}

// The closed-form mean of σz over [0, h] at the offset: Simpson's rule over
// the depth, the strip integrated from Flamant's line load below the
// surface and its limit p on it.
double ClosedFormMean(double x, double h) {
    constexpr int kIntervals = 200;
    const double step = h / kIntervals;
    const auto sigma = [&](double z) {
        return z <= 0 ? kP : FlamantStrip([](double) { return kP; }, kWidth, z, x);
    };
    double sum = sigma(0.0) + sigma(h);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 ? 4 : 2) * sigma(i * step);
    return sum * step / 3 / h;
}

TEST(GcLoadedLevelStress, FirstSubLayerMeanMatchesTheClosedForm) {
    // Sub-layers of 0.5 m, as the settlement tool divides.
    for (double position : {0.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "x " << position);
        CMTChenJiangJiSuan calc = StripOnClay(position);
        calc.m_dFenCengH = 0.5;
        CMTChenJiangRes res;
        calc.JiSuanFinal(res);
        ASSERT_FALSE(res.m_aRes.empty());
        const CMTChenJiangResOne& first = res.m_aRes.front();
        ASSERT_DOUBLE_EQ(first.m_dHou, 0.5);
        const double mean = ClosedFormMean(position + kWidth / 2, 0.5);
        EXPECT_NEAR(first.m_dSigmaz, mean, 0.01 * mean);
    }
}

// One clay layer 0 → −10 under a wide uniform load on the base, drained at
// the top only. The clay is weightless, so that the initial excess
// pressure is the load's alone and uniform (α = 1): Terzaghi's degree.
CMTChenJiangJiSuan OneWayDrainedClay() {
    gravitymodel::CMTBZZK hole = Borehole(0.0, {{-10.0}});
    hole.Layers[0].GamaAbove = 0.0;
    hole.Layers[0].GamaBelow = 0.0;
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(hole);
    calc.m_bDiCengPaiShui = 0;
    calc.AddChuiZhiTiaoLoad(-5000, 10000, 0.0, kP, kP, 0, 0);
    return calc;
}

// The time at which the layer's time factor is Tv: H = 10 m = 1000 cm.
double TimeOf(double Tv) { return Tv * 1000.0 * 1000.0 / settle_test_support::LayerSpec{}.cv; }

TEST(GcLoadedLevelConsolidation, TerzaghiOneWayDrainage) {
    const double table[][2] = {{0.197, 0.50}, {0.848, 0.90}};
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "Tv " << row[0]);
        const double t = TimeOf(row[0]);
        // A point as the stability tool asks for a slice base.
        CMTChenJiangJiSuan slice = OneWayDrainedClay();
        EXPECT_NEAR(slice.JiSuanUz(-4.0, t), row[1], 0.005);
        EXPECT_NEAR(slice.m_dLastAlpha, 1.0, 0.01);
        EXPECT_DOUBLE_EQ(slice.m_dLastH, 10.0);
        // Every settlement row at that time, as the settlement tool asks.
        CMTChenJiangJiSuan calc = OneWayDrainedClay();
        CMTChenJiangRes res;
        calc.JiSuanFinal(res);
        ASSERT_EQ(res.m_aRes.size(), 10u);
        calc.JiSuanSomeTime(t, res);
        for (const CMTChenJiangResOne& r : res.m_aRes) EXPECT_NEAR(r.m_dUz, row[1], 0.005) << r.m_dBG;
    }
}

}  // namespace loaded_level_test
