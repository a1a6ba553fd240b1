// The sweep over pile angles and hoisting heights: runs and stations, the
// envelope against every run, failed runs, refused steps, and the
// envelope diagrams.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <winport/message_box.h>

#include "piercalc/six_point_sweep.h"

namespace six_point_sweep_test {

TEST(PcHoistSweep, DefaultCasesRunSixteenAnglesOverFifteenStations) {
    CPDQWZhuang pile;  // 28 m
    CDiaoZhuangJS6MGK sweep;
    double M = 0, V = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);

    const CDiaoZhuangJS6_Param& p = sweep.m_Param;
    const double P4 = p.P(4), P5 = p.P(5);
    const std::vector<double> stations = {0,
                                          p.P(1),
                                          (p.P(1) + p.P(2)) / 2,
                                          p.P(2),
                                          (p.P(2) + p.P(3)) / 2,
                                          p.P(3),
                                          (p.P(3) + P4) / 2,
                                          P4,
                                          (P4 + P5) / 2 - 0.1 * (P5 - P4),
                                          (P4 + P5) / 2,
                                          (P4 + P5) / 2 + (P5 - P4) / 6,
                                          P5,
                                          (P5 + p.P(6)) / 2,
                                          p.P(6),
                                          28};
    ASSERT_EQ(sweep.m_aKPt.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_NEAR(sweep.m_aKPt[i].x, stations[i], 1e-12) << i;

    double largestM = 0, largestV = 0;
    for (int c = 0; c < 2; ++c) {
        const std::vector<CDZJS6MGKRes>& runs = sweep.m_aRes[c];
        ASSERT_EQ(runs.size(), 16u);  // 0, 5, ..., 75: the end angle is not run
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const CDZJS6MGKRes& run = runs[k];
            EXPECT_NEAR(run.m_dAngle, 5.0 * k, 1e-9);
            EXPECT_FALSE(run.m_bFailed);
            ASSERT_EQ(run.m_aKPt.size(), 15u);
            for (std::size_t s = 0; s < 15; ++s) {
                const tag_KPt_DZ& value = run.m_aKPt[s];
                const tag_KPt_DZ& env = sweep.m_aKPt[s];
                for (double m : {value.M1, value.M2}) {
                    EXPECT_GE(env.M1, m);
                    EXPECT_LE(env.M2, m);
                }
                for (double v : {value.V1, value.V2}) {
                    EXPECT_GE(env.V1, v);
                    EXPECT_LE(env.V2, v);
                }
            }
        }
        EXPECT_TRUE(sweep.m_aRes[2].empty());
    }
    for (const tag_KPt_DZ& env : sweep.m_aKPt) {
        // The envelope starts at 0: the largest value is never below it.
        EXPECT_GE(env.M1, 0.0);
        EXPECT_LE(env.M2, 0.0);
        EXPECT_GE(env.V1, 0.0);
        EXPECT_LE(env.V2, 0.0);
        for (double m : {env.M1, env.M2}) largestM = std::max(largestM, std::fabs(m));
        for (double v : {env.V1, env.V2}) largestV = std::max(largestV, std::fabs(v));
    }
    EXPECT_EQ(std::fabs(M), largestM);
    EXPECT_EQ(std::fabs(V), largestV);
    EXPECT_GT(largestM, 0.0);

    // A case in air runs on the in-air angle, one with immersion in water:
    // the immersed pile weighs less.
    CDiaoZhuangJS6MGK wet = sweep;
    wet.m_nGKNum = 1;
    wet.m_GK[0].m_dValue[C6DDGongKuang::kLw] = 10;
    ASSERT_EQ(wet.CalDZNL(&pile, M, V), 1);
    EXPECT_LT(wet.m_aRes[0][0].m_dW, sweep.m_aRes[0][0].m_dW);
}

TEST(PcHoistSweep, StationValuesFromKeyPoints) {
    std::vector<tag_KPt_DZ> keys = {{0, 0, 1, 0, 2}, {2, 3, 5, 7, 9}, {4, 11, 13, 15, 17}};
    CDiaoZhuangJS6MGK sweep;
    struct Case {
        double x;
        tag_KPt_DZ expected;
    };
    for (const Case& c : {Case{0, {0, 0, 1, 0, 2}}, Case{2.000005, {2.000005, 3, 5, 7, 9}},
                          Case{1, {1, 2, 2, 4.5, 4.5}}, Case{3, {3, 8, 8, 12, 12}},
                          Case{4, {4, 11, 13, 15, 17}}, Case{9, {9, -1, -1, -1, -1}}}) {
        tag_KPt_DZ station{c.x, -1, -1, -1, -1};
        sweep.GetKeyValue(station, keys);
        EXPECT_EQ(station.x, c.x);
        EXPECT_DOUBLE_EQ(station.M1, c.expected.M1) << c.x;
        EXPECT_DOUBLE_EQ(station.M2, c.expected.M2) << c.x;
        EXPECT_DOUBLE_EQ(station.V1, c.expected.V1) << c.x;
        EXPECT_DOUBLE_EQ(station.V2, c.expected.V2) << c.x;
    }
}

TEST(PcHoistSweep, FailedRunsAreMarkedAndLeaveTheEnvelope) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWZhuang pile;
    // A short first sling fits only the steeper angles.
    CDiaoZhuangJS6MGK sweep;
    sweep.m_nGKNum = 1;
    sweep.m_Param.m_dValue[CDiaoZhuangJS6_Param::kS1] = 2.5;
    double M = 0, V = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);
    const std::vector<CDZJS6MGKRes>& runs = sweep.m_aRes[0];
    ASSERT_EQ(runs.size(), 16u);
    int failed = 0;
    CDiaoZhuangJS6MGK good = sweep;  // the envelope of the runs that worked, built again
    for (tag_KPt_DZ& env : good.m_aKPt) env.M1 = env.M2 = env.V1 = env.V2 = 0;
    for (const CDZJS6MGKRes& run : runs) {
        if (run.m_bFailed) {
            ++failed;
            for (const tag_KPt_DZ& value : run.m_aKPt)
                EXPECT_TRUE(value.M1 == 0 && value.M2 == 0 && value.V1 == 0 && value.V2 == 0);
            continue;
        }
        for (std::size_t s = 0; s < run.m_aKPt.size(); ++s) {
            tag_KPt_DZ& env = good.m_aKPt[s];
            const tag_KPt_DZ& value = run.m_aKPt[s];
            env.M1 = std::max({env.M1, value.M1, value.M2});
            env.M2 = std::min({env.M2, value.M1, value.M2});
            env.V1 = std::max({env.V1, value.V1, value.V2});
            env.V2 = std::min({env.V2, value.V1, value.V2});
        }
    }
    ASSERT_GT(failed, 0);
    ASSERT_LT(failed, 16);
    EXPECT_EQ(boxes.Shown().size(), static_cast<std::size_t>(failed));
    for (std::size_t s = 0; s < good.m_aKPt.size(); ++s) {
        // Station values of a failed run holding the envelope so far would
        // show here as values no working run had.
        // (within the 0.00001 that the envelope rounds to 0)
        EXPECT_NEAR(sweep.m_aKPt[s].M1, good.m_aKPt[s].M1, 1e-5);
        EXPECT_NEAR(sweep.m_aKPt[s].M2, good.m_aKPt[s].M2, 1e-5);
        EXPECT_NEAR(sweep.m_aKPt[s].V1, good.m_aKPt[s].V1, 1e-5);
        EXPECT_NEAR(sweep.m_aKPt[s].V2, good.m_aKPt[s].V2, 1e-5);
    }
}

// A run that fails after its forces were found (key points holding them):
// the envelope and the largest values stay those of the runs that worked.
TEST(PcSweepFailedRun, ForcesOfAFailedRunStayOutOfTheEnvelope) {
    CPDQWZhuang pile;
    CDiaoZhuangJS6MGK sweep;
    sweep.m_nGKNum = 1;
    double M = 0, V = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);
    const std::vector<tag_KPt_DZ> good = sweep.m_aKPt;

    // A pile ten times as heavy: forces beyond the envelope's.
    CDiaoZhuangJS6 heavy;
    heavy.m_Param = sweep.m_Param;
    heavy.m_dGammaPile = 10 * sweep.m_dGammaPile;
    double heavyM = 0, heavyV = 0;
    ASSERT_EQ(heavy.CalDZNLOne(&pile, 0, heavyM, heavyV), 1);
    ASSERT_GT(std::fabs(heavyM), std::fabs(M));

    CDZJS6MGKRes failed;
    double afterM = M, afterV = V;
    sweep.AddRun(heavy.m_aKPt, false, failed, afterM, afterV);
    EXPECT_TRUE(failed.m_bFailed);
    EXPECT_EQ(afterM, M);
    EXPECT_EQ(afterV, V);
    ASSERT_EQ(failed.m_aKPt.size(), good.size());
    for (std::size_t s = 0; s < good.size(); ++s) {
        const tag_KPt_DZ& env = sweep.m_aKPt[s];
        EXPECT_TRUE(env.M1 == good[s].M1 && env.M2 == good[s].M2 && env.V1 == good[s].V1 && env.V2 == good[s].V2)
            << s;
        const tag_KPt_DZ& value = failed.m_aKPt[s];
        EXPECT_EQ(value.x, good[s].x);
        EXPECT_TRUE(value.M1 == 0 && value.M2 == 0 && value.V1 == 0 && value.V2 == 0) << s;
    }

    // The same forces from a run that worked widen the envelope.
    CDZJS6MGKRes worked;
    sweep.AddRun(heavy.m_aKPt, true, worked, afterM, afterV);
    EXPECT_FALSE(worked.m_bFailed);
    EXPECT_GT(std::fabs(afterM), std::fabs(M));
}

TEST(PcHoistSweep, CasesWithoutARunnableStepAreSkipped) {
    calcframe::ResetMessageState();
    CPDQWZhuang pile;
    CDiaoZhuangJS6MGK sweep;
    sweep.m_nGKNum = 4;
    sweep.m_GK[0].m_dValue[C6DDGongKuang::kStep] = 0;
    sweep.m_GK[1].m_dValue[C6DDGongKuang::kStep] = -5;
    sweep.m_GK[2].m_dValue[C6DDGongKuang::kEnd] = 0.000005;  // start not below the end by more than 0.00001
    sweep.m_aRes[0].resize(3);                               // lists of an earlier sweep are emptied
    double M = 0, V = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);
    EXPECT_TRUE(sweep.m_aRes[0].empty());
    EXPECT_TRUE(sweep.m_aRes[1].empty());
    EXPECT_TRUE(sweep.m_aRes[2].empty());
    EXPECT_EQ(sweep.m_aRes[3].size(), 16u);
    EXPECT_EQ(calcframe::Messages().size(), 2u);  // one line per refused step
    calcframe::ResetMessageState();

    // No case in use: the stations are built, nothing is run.
    sweep.m_nGKNum = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);
    EXPECT_EQ(M, 0.0);
    EXPECT_EQ(V, 0.0);
    EXPECT_EQ(sweep.m_aKPt.size(), 15u);
}

TEST(PcHoistSweep, EnvelopeDiagramsCarryTheirTitlesAndValues) {
    CPDQWZhuang pile;
    CDiaoZhuangJS6MGK sweep;
    sweep.m_nGKNum = 1;
    double M = 0, V = 0;
    ASSERT_EQ(sweep.CalDZNL(&pile, M, V), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(sweep.DrawNLBL(canvas.get(), 0, 0), 1);
    std::vector<std::string> texts;
    int lines = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i))) texts.push_back(t->text);
        if (dynamic_cast<const ACAD_LINE*>(canvas->GetEntity(i))) ++lines;
    }
    auto has = [&texts](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("剪力包络图"));
    EXPECT_TRUE(has("弯矩包络图"));
    // Per drawing and span the axis, the largest and the smallest line;
    // each title adds its thin underline.
    EXPECT_EQ(lines, 2 * 14 * 3 + 2);
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", sweep.m_aKPt[7].M1);
    EXPECT_TRUE(has(value));
}

}  // namespace six_point_sweep_test
