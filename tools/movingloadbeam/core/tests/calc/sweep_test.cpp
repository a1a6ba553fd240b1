// The machinery sweep: its evaluation against EvalLoadList, the same
// envelopes and placements for any thread count, and the search's extremes
// against the train stepped at 1 mm on the same influence lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "calc/ldjx_calc_support.h"
#include "movingloadbeam/ldjx_sweep.h"

namespace sweep_test {

using ldjxtest::BeamRun;

void SetTrain(BeamRun& run, int machines) {
    CLdjxJiXie& jx = run.data.m_jiXie;
    jx.m_nCount = machines;
    jx.m_strForce[0] = "100 100";
    jx.m_strSpacing[0] = "2";
    jx.m_strForce[1] = "60 80 60";
    jx.m_strSpacing[1] = "1.5 1.5";
    jx.m_fMinGap = 2.0f;
    jx.m_fMinStep = 0.5f;
    jx.Update();
}

TEST(LxlSweep, FastEvaluationEqualsEvalLoadList) {
    BeamRun run;
    run.Spans(3, 6.0f, 0.5f);
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxYxxModel& model = run.result.m_yxx;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(-1.0, 19.0);
    for (int trial = 0; trial < 30; ++trial) {
        std::vector<CLdjxHeZai> wheels(4);
        for (std::size_t k = 0; k < wheels.size(); ++k) {
            // Some wheels exactly on a section or a support.
            wheels[k].m_fP[2] = trial % 3 == 0 && k == 0 ? static_cast<float>(0.5 * (trial % 37)) : static_cast<float>(position(random));
            wheels[k].m_fP[0] = 50.0f + 10.0f * static_cast<float>(k);
        }
        for (int side : {-1, 1}) {
            CLdjxSweepSide fast;
            fast.Build(wheels, model, side);
            for (const auto* items : {&model.m_section, &model.m_support}) {
                for (const CLdjxYxxItem& item : *items) {
                    CLdjxVec3 expected;
                    CLdjxVec3 actual;
                    EvalLoadList(wheels, &model, &item, &expected, side);
                    fast.Evaluate(item, model, actual);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(actual.Get(c), expected.Get(c), 1e-12 * std::max(1.0, std::fabs(expected.Get(c))))
                            << trial << " " << side << " " << c;
                }
            }
        }
    }
}

TEST(LxlSweep, AnyThreadCountGivesTheSameEnvelopesAndPlacements) {
    std::vector<CLdjxCaseResult> envelopes;
    std::vector<std::vector<CLdjxZuiBuLi>> placements;
    long long count = 0;
    for (int threads : {1, 2, 4}) {
        BeamRun run;
        run.Spans(3, 6.0f, 0.5f);
        SetTrain(run, 2);
        run.calc.m_nThreads = threads;
        ASSERT_EQ(run.Calculate(), 1);
        envelopes.push_back(run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)]);
        placements.push_back(run.result.m_yxx.m_sectionPos);
        if (count == 0) count = run.calc.m_nPlacements;
        EXPECT_EQ(run.calc.m_nPlacements, count);
    }
    EXPECT_GT(count, 1000);
    for (std::size_t t = 1; t < envelopes.size(); ++t) {
        for (std::size_t k = 0; k < envelopes[0].m_section.size(); ++k) {
            ASSERT_EQ(std::memcmp(&envelopes[0].m_section[k], &envelopes[t].m_section[k], sizeof(CLdjxEnvelope)), 0) << k;
            for (std::size_t q = 0; q < 3; ++q)
                for (std::size_t e = 0; e < 4; ++e) {
                    const CLdjxPlacement& a = placements[0][k].m_placements[q][e];
                    const CLdjxPlacement& b = placements[t][k].m_placements[q][e];
                    ASSERT_EQ(a.m_posBits, b.m_posBits);
                    ASSERT_EQ(a.m_nWord[4], b.m_nWord[4]);
                }
        }
        for (std::size_t k = 0; k < envelopes[0].m_support.size(); ++k)
            ASSERT_EQ(std::memcmp(&envelopes[0].m_support[k], &envelopes[t].m_support[k], sizeof(CLdjxEnvelope)), 0);
    }
}

TEST(LxlSweep, SearchExtremesAgainstTheSteppedTrain) {
    for (int machines : {1, 2}) {
        SCOPED_TRACE(machines);
        BeamRun run;
        run.Spans(2, 6.0f, 0.5f);
        SetTrain(run, machines);
        ASSERT_EQ(run.Calculate(), 1);
        const CLdjxYxxModel& model = run.result.m_yxx;
        const CLdjxCaseResult& found = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
        // The train stepped at 1 mm both ways round (the first machine alone
        // when there are two: the pair is covered by the thread test).
        CLdjxJiXieZu train = run.data.m_jiXie.m_zu;
        train.SetMachineCount(1);
        double lowM = 1e300;
        double highM = -1e300;
        const int mid = run.Section(0, 3.0);
        std::vector<CLdjxHeZai> wheels;
        for (int direction = 0; direction <= 1; ++direction) {
            for (int k = -2000; k <= 14000; ++k) {
                train.LoadsAt(0.001f * static_cast<float>(k), direction, wheels, 0);
                CLdjxVec3 v;
                EvalLoadList(wheels, &model, &model.m_section[static_cast<std::size_t>(mid)], &v, -1);
                lowM = std::min(lowM, v.Get(2));
                highM = std::max(highM, v.Get(2));
            }
        }
        const double searchHigh = found.m_section[static_cast<std::size_t>(mid)].m_v[2][0][1].m_f[2];
        const double searchLow = found.m_section[static_cast<std::size_t>(mid)].m_v[2][0][0].m_f[2];
        if (machines == 1) {
            // Wheels on the sections: the stepped extremes, within the 1 mm step.
            EXPECT_NEAR(searchHigh, highM, 0.05);
            EXPECT_NEAR(searchLow, lowM, 0.05);
        } else {
            EXPECT_GE(searchHigh, highM - 0.05);  // the second machine only adds
        }
    }
}

}  // namespace sweep_test
