// The machinery sweep: its evaluation against EvalLoadList, the same
// envelopes and placements for any thread count, and the search's extremes
// against the train stepped at 1 mm on the same influence lines.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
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
                    // The sections' fields computed before, as the sweep keeps them.
                    std::array<CLdjxVec6, 3> fields;
                    for (int type = 0; type < 3; ++type)
                        DislocationField(type, model.m_fLength[static_cast<std::size_t>(item.m_nElement % 3)],
                                         item.m_fSection, fields[static_cast<std::size_t>(type)]);
                    CLdjxVec3 expected;
                    CLdjxVec3 actual;
                    CLdjxVec3 withFields;
                    EvalLoadList(wheels, &model, &item, &expected, side);
                    fast.Evaluate(item, model, actual);
                    fast.Evaluate(item, model, withFields, &fields);
                    for (int c = 0; c < 3; ++c) {
                        const double tol = 1e-12 * std::max(1.0, std::fabs(expected.Get(c)));
                        ASSERT_NEAR(actual.Get(c), expected.Get(c), tol) << trial << " " << side << " " << c;
                        ASSERT_NEAR(withFields.Get(c), expected.Get(c), tol) << trial << " " << side << " " << c;
                    }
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

// No count asked for: QUAY_THREADS when set, and the envelopes and
// placements of one thread.
TEST(LxlWorkerThreads, DefaultCountIsTheVariableAndKeepsTheEnvelopes) {
    BeamRun reference;
    reference.Spans(3, 6.0f, 0.5f);
    SetTrain(reference, 2);
    reference.calc.m_nThreads = 1;
    ASSERT_EQ(reference.Calculate(), 1);
    const std::size_t c = static_cast<std::size_t>(reference.data.m_jiXie.m_nCase);
    for (const char* value : {"1", "3"}) {
        setenv("QUAY_THREADS", value, 1);
        BeamRun run;
        run.Spans(3, 6.0f, 0.5f);
        SetTrain(run, 2);
        ASSERT_EQ(run.Calculate(), 1);
        CLdjxCaseResult scratch = run.result.m_cases[c];
        EXPECT_EQ(CLdjxSweep(run.result.m_yxx, scratch, 0).Threads(), std::atoi(value));
        const CLdjxCaseResult& a = reference.result.m_cases[c];
        const CLdjxCaseResult& b = run.result.m_cases[c];
        ASSERT_EQ(a.m_section.size(), b.m_section.size());
        for (std::size_t k = 0; k < a.m_section.size(); ++k)
            EXPECT_EQ(std::memcmp(&a.m_section[k], &b.m_section[k], sizeof(CLdjxEnvelope)), 0) << value << " " << k;
        for (std::size_t k = 0; k < a.m_support.size(); ++k)
            EXPECT_EQ(std::memcmp(&a.m_support[k], &b.m_support[k], sizeof(CLdjxEnvelope)), 0) << value << " " << k;
        for (std::size_t k = 0; k < reference.result.m_yxx.m_sectionPos.size(); ++k)
            for (std::size_t q = 0; q < 3; ++q)
                for (std::size_t e = 0; e < 4; ++e)
                    EXPECT_EQ(reference.result.m_yxx.m_sectionPos[k].m_placements[q][e].m_posBits,
                              run.result.m_yxx.m_sectionPos[k].m_placements[q][e].m_posBits);
    }
    unsetenv("QUAY_THREADS");
}

// Every placement of the search applied item by item: both sides through
// CLdjxSweepSide::Evaluate (the per-line dot products) and the full update.
struct ItemByItem {
    const CLdjxYxxModel* model = nullptr;
    CLdjxCaseResult envelope;
    std::vector<CLdjxZuiBuLi> sectionPos, supportPos;
    std::vector<std::array<CLdjxVec6, 3>> fields;
    long long placements = 0;
    int sidesDiffer = 0;

    static int Apply(CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
        auto& self = *static_cast<ItemByItem*>(context);
        CLdjxPlacement placement;
        set->SavePlacement(placement);
        std::array<CLdjxSweepSide, 2> side;
        side[0].Build(set->m_loads[1], *self.model, -1);
        side[1].Build(set->m_loads[1], *self.model, 1);
        if (!side[1].SameLoading(side[0])) ++self.sidesDiffer;
        for (std::size_t k = 0; k < self.model->m_section.size() + self.model->m_support.size(); ++k) {
            const bool section = k < self.model->m_section.size();
            const std::size_t i = section ? k : k - self.model->m_section.size();
            const CLdjxYxxItem& item = section ? self.model->m_section[i] : self.model->m_support[i];
            CLdjxVec3 candidate[2];
            for (int s = 0; s < 2; ++s)
                side[static_cast<std::size_t>(s)].Evaluate(item, *self.model, candidate[s], section ? &self.fields[i] : nullptr);
            ApplyItemCandidates(candidate, placement, section ? self.sectionPos[i] : self.supportPos[i],
                                section ? self.envelope.m_section[i] : self.envelope.m_support[i], section ? 0 : 1);
        }
        ++self.placements;
        return 1;
    }
};

// The run's swept envelopes and stored placements against every placement
// of its search applied item by item; returns the placements whose sides
// differ.
int ExpectSweepEqualsItemByItem(BeamRun& run) {
    const CLdjxYxxModel& model = run.result.m_yxx;
    const CLdjxCaseResult& swept = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
    ItemByItem plain;
    plain.model = &model;
    plain.envelope = swept;
    plain.envelope.Reset();
    plain.sectionPos = model.m_sectionPos;
    plain.supportPos = model.m_supportPos;
    for (auto* records : {&plain.sectionPos, &plain.supportPos})
        for (CLdjxZuiBuLi& r : *records) r.m_bFilled = 0;
    for (const CLdjxYxxItem& item : model.m_section) {
        std::array<CLdjxVec6, 3> f;
        for (int type = 0; type < 3; ++type)
            DislocationField(type, model.m_fLength[static_cast<std::size_t>(item.m_nElement)], item.m_fSection,
                             f[static_cast<std::size_t>(type)]);
        plain.fields.push_back(f);
    }
    run.data.m_jiXie.m_zu.SearchBothWays(&ItemByItem::Apply, &plain, nullptr, run.data.m_jiXie.m_nCase);
    EXPECT_EQ(plain.placements, run.calc.m_nPlacements);
    EXPECT_EQ(plain.envelope.m_section.size(), swept.m_section.size());
    for (std::size_t k = 0; k < swept.m_section.size(); ++k) {
        EXPECT_EQ(std::memcmp(&plain.envelope.m_section[k], &swept.m_section[k], sizeof(CLdjxEnvelope)), 0) << k;
        for (std::size_t q = 0; q < 3; ++q)
            for (std::size_t e = 0; e < 4; ++e) {
                const CLdjxPlacement& a = plain.sectionPos[k].m_placements[q][e];
                const CLdjxPlacement& b = model.m_sectionPos[k].m_placements[q][e];
                EXPECT_EQ(a.m_posBits, b.m_posBits) << k;
                EXPECT_EQ(a.m_nWord[4], b.m_nWord[4]) << k;
            }
    }
    for (std::size_t k = 0; k < swept.m_support.size(); ++k) {
        EXPECT_EQ(std::memcmp(&plain.envelope.m_support[k], &swept.m_support[k], sizeof(CLdjxEnvelope)), 0) << k;
        for (std::size_t e = 0; e < 4; ++e)
            EXPECT_EQ(plain.supportPos[k].m_placements[0][e].m_posBits,
                      model.m_supportPos[k].m_placements[0][e].m_posBits);
    }
    return plain.sidesDiffer;
}

TEST(LxlSweep, SweepEqualsTheItemByItemUpdate) {
    BeamRun run;
    run.Spans(3, 6.0f, 0.5f);
    SetTrain(run, 2);
    run.calc.m_nThreads = 3;
    ASSERT_EQ(run.Calculate(), 1);
    EXPECT_GT(ExpectSweepEqualsItemByItem(run), 0);  // wheels on nodes load the sides differently
}

// Two machines on six spans: most placements leave the far spans' section
// groups unsummed and unjudged, and the envelopes and stored placements are
// still the item-by-item update's, bit for bit, on one thread and on slices.
TEST(LxlSkippedGroups, TwoMachinesOnSixSpansEqualTheItemByItemUpdate) {
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        BeamRun run;
        run.Spans(6, 6.0f, 0.5f);
        SetTrain(run, 2);
        run.calc.m_nThreads = threads;
        ASSERT_EQ(run.Calculate(), 1);
        ExpectSweepEqualsItemByItem(run);
    }
}

// The same on the paths a plain beam does not take: a train loading more
// spans at once than one pass of the line sums takes (one thread and
// slices cutting through the spans), and a section whose lines the arrays
// cannot stand for, updated through the slow path at every placement.
TEST(LxlArraySweep, EqualsTheItemByItemUpdateOnEveryPath) {
    struct Case {
        const char* what;
        int spans;
        float length;
        const char* forces;
        const char* spacing;
        int threads;
        bool twoLineSection;
    };
    for (const Case& c : {Case{"long train", 24, 1.0f, "20*50", "19*0.9", 1, false},
                          Case{"long train, five slices", 24, 1.0f, "20*50", "19*0.9", 5, false},
                          Case{"two-line section", 3, 6.0f, "100 100", "2", 2, true}}) {
        SCOPED_TRACE(c.what);
        BeamRun run;
        run.Spans(c.spans, c.length, 0.5f);
        CLdjxJiXie& jx = run.data.m_jiXie;
        jx.m_nCount = 1;
        jx.m_strForce[0] = c.forces;
        jx.m_strSpacing[0] = c.spacing;
        jx.m_fMinStep = 0.5f;
        jx.Update();
        run.calc.m_nThreads = c.threads;
        ASSERT_EQ(run.Calculate(), 1);
        if (c.twoLineSection) {
            run.result.m_yxx.m_section[static_cast<std::size_t>(run.Section(1, 3.0))].m_nResults = 2;
            ASSERT_EQ(run.calc.CalMachineryNeiLi(), 1);
        }
        ExpectSweepEqualsItemByItem(run);
    }
}

// Chunks of one and of a few placements: the placements an extreme takes,
// or copies from another entry, within a chunk and across its end reach
// the records as the item-by-item update stores them.
TEST(LxlArraySweep, ShortChunksStoreThePlacementsOfTheItemByItemUpdate) {
    for (const auto& [chunk, threads] : {std::pair{1, 1}, std::pair{7, 3}}) {
        SCOPED_TRACE(chunk);
        BeamRun run;
        run.Spans(3, 6.0f, 0.5f);
        SetTrain(run, 2);
        ASSERT_EQ(run.Calculate(), 1);
        CLdjxYxxModel& model = run.result.m_yxx;
        for (auto* records : {&model.m_sectionPos, &model.m_supportPos})
            for (CLdjxZuiBuLi& r : *records) {
                r.m_bFilled = 0;
                for (std::vector<CLdjxPlacement>& entries : r.m_placements) entries.assign(entries.size(), {});
            }
        CLdjxCaseResult& envelope = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
        envelope.Reset();
        CLdjxSweep sweep(model, envelope, threads, chunk);
        auto add = [](CLdjxJiXieZu* set, void* context, CBase_SGT*, int) {
            static_cast<CLdjxSweep*>(context)->Add(*set);
            return 1;
        };
        run.data.m_jiXie.m_zu.SearchBothWays(add, &sweep, nullptr, run.data.m_jiXie.m_nCase);
        sweep.Flush();
        ASSERT_EQ(sweep.Placements(), run.calc.m_nPlacements);
        ExpectSweepEqualsItemByItem(run);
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

#include <elemsolver/js_members.h>

namespace sweep_test {

TEST(LxlSweep, EachLineIsReadFromItsOwnCase) {
    BeamRun run;
    run.Spans(2, 6.0f, 1.0f);
    ASSERT_EQ(run.Calculate(), 1);
    CFemEasyV2D& fem = run.result.Driver();
    const CLdjxYxxModel& model = run.result.m_yxx;
    const int cases = fem.GetLoadCaseNum();
    ASSERT_EQ(cases, model.m_nLines);
    for (std::size_t k = 0; k < model.m_section.size(); k += 3) {
        for (int j = 0; j < 3; ++j) {
            std::vector<double> weights(static_cast<std::size_t>(cases), 0.0);
            weights[static_cast<std::size_t>(model.m_sectionPos[k].m_nFirstId + j)] = 1.0;
            ASSERT_EQ(fem.Out_Disp(weights.data()), 1);
            for (int span = 0; span < 2; ++span) {
                CFemElement* element = nullptr;
                double t = 0.0;
                ASSERT_TRUE(run.result.Model().m_cLineGJ[static_cast<std::size_t>(span)]->GetFemElement(element, t));
                const CLdjxVec6& rec = model.m_section[k].m_yxx[static_cast<std::size_t>(j)].m_records[static_cast<std::size_t>(span)];
                for (int end = 0; end < 2; ++end) {
                    const double* d = element->m_nodes[static_cast<std::size_t>(end)]->m_fDisp;
                    EXPECT_NEAR(rec.m_f[3 * end + 0], d[0], 1e-15);
                    EXPECT_NEAR(rec.m_f[3 * end + 1], d[1], 1e-15);
                    EXPECT_NEAR(rec.m_f[3 * end + 2], -d[2], 1e-15);
                }
            }
        }
    }
}

}  // namespace sweep_test

namespace sweep_test {

TEST(LxlSweep, EveryItemAgainstTheSteppedTrain) {
    BeamRun run;
    run.Spans(2, 6.0f, 0.5f);
    SetTrain(run, 1);
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxYxxModel& model = run.result.m_yxx;
    const CLdjxCaseResult& found = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
    // Per item: the stepped extremes of M and V (sections) or R (supports).
    struct Extremes {
        double low[3] = {1e300, 1e300, 1e300};
        double high[3] = {-1e300, -1e300, -1e300};
    };
    std::vector<Extremes> sections(model.m_section.size());
    std::vector<Extremes> supports(model.m_support.size());
    std::vector<CLdjxHeZai> wheels;
    const CLdjxJiXieZu& train = run.data.m_jiXie.m_zu;
    for (int direction = 0; direction <= 1; ++direction) {
        for (int k = -2000; k <= 14000; ++k) {
            train.LoadsAt(0.001f * static_cast<float>(k), direction, wheels, 0);
            for (int side : {-1, 1}) {
                CLdjxVec3 v;
                for (std::size_t i = 0; i < sections.size(); ++i) {
                    EvalLoadList(wheels, &model, &model.m_section[i], &v, side);
                    for (int q = 1; q <= 2; ++q) {
                        sections[i].low[q] = std::min(sections[i].low[q], v.Get(q));
                        sections[i].high[q] = std::max(sections[i].high[q], v.Get(q));
                    }
                }
                for (std::size_t i = 0; i < supports.size(); ++i) {
                    EvalLoadList(wheels, &model, &model.m_support[i], &v, side);
                    supports[i].low[1] = std::min(supports[i].low[1], v.Get(0));
                    supports[i].high[1] = std::max(supports[i].high[1], v.Get(0));
                }
            }
        }
    }
    // Never beyond the stepped extremes (within the 1 mm step), short of
    // them by the refinement at most; a moment maximum has a wheel on its
    // section and is met exactly.
    auto check = [](const CLdjxEnvelope& e, const Extremes& x, int q, bool exactHigh) {
        const double high = e.m_v[q][0][1].m_f[q];
        const double low = e.m_v[q][0][0].m_f[q];
        EXPECT_LE(high, x.high[q] + 0.05);
        EXPECT_GE(high, x.high[q] - (exactHigh ? 0.05 : 1.0));
        EXPECT_GE(low, x.low[q] - 0.05);
        EXPECT_LE(low, x.low[q] + 1.0);
        EXPECT_EQ(e.m_v[q][1][1].m_f[q], high);  // both sides reconciled
    };
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        check(found.m_section[i], sections[i], 2, true);
        check(found.m_section[i], sections[i], 1, false);
    }
    for (std::size_t i = 0; i < supports.size(); ++i) check(found.m_support[i], supports[i], 1, false);
}

}  // namespace sweep_test

namespace sweep_test {

TEST(LxlSweep, TheFirstPlacementInitialisesTheEnvelope) {
    // The train may only stand on span 2: mid-span 1 sees negative moments
    // alone, and its maximum stays the least negative of them.
    BeamRun run;
    run.Spans(2, 6.0f, 0.5f);
    SetTrain(run, 1);
    run.data.m_jiXie.m_bLeft = run.data.m_jiXie.m_bRight = 1;
    run.data.m_jiXie.m_fLeft = 6.0f;
    run.data.m_jiXie.Update();
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxCaseResult& m = run.result.m_cases[static_cast<std::size_t>(run.data.m_jiXie.m_nCase)];
    const int mid = run.Section(0, 3.0);
    EXPECT_LT(BeamRun::At(m, mid, 2, 0, 1), 0.0);
    EXPECT_LT(BeamRun::At(m, mid, 2, 0, 0), BeamRun::At(m, mid, 2, 0, 1));
    // Its placements are stored for both extremes.
    for (const CLdjxPlacement& p : run.result.m_yxx.m_sectionPos[static_cast<std::size_t>(mid)].m_placements[2])
        EXPECT_FALSE(CLdjxZuiBuLi::IsEmpty(p));
    // The machinery stage run again starts afresh: the same envelopes.
    const CLdjxCaseResult first = m;
    ASSERT_EQ(run.calc.CalMachineryNeiLi(), 1);
    EXPECT_LT(BeamRun::At(m, mid, 2, 0, 1), 0.0);
    for (std::size_t k = 0; k < m.m_section.size(); ++k)
        ASSERT_EQ(std::memcmp(&first.m_section[k], &m.m_section[k], sizeof(CLdjxEnvelope)), 0) << k;
}

// Two sides holding the same bits take one side's decisions for both; the
// same candidates with a zero of side +1 written as -0.0 (equal values,
// other bits) take the general update, side by side with reconciling, at
// every placement. Both give the same extremes and placements after every
// placement, ties within the tolerance included, for sections and supports.
TEST(LxlAlikeSides, DecideAsTheGeneralUpdate) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> grid(-4, 4);
    std::uniform_int_distribution<int> nudge(-1, 1);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const std::size_t quantities = kind == 0 ? 3 : 1;
        CLdjxZuiBuLi record[2];
        CLdjxEnvelope envelope[2];
        for (CLdjxZuiBuLi& r : record) r.m_placements.assign(quantities, std::vector<CLdjxPlacement>(4));
        for (int p = 0; p < 600; ++p) {
            CLdjxPlacement placement;
            placement.m_nWord[4] = p % 2;
            placement.m_posBits = {p};
            CLdjxVec3 alike[2];
            for (double& v : alike[0].m_f) v = 10.0 * grid(random) + 4e-7 * nudge(random);
            alike[0].m_f[p % 3] = 0.0;
            alike[1] = alike[0];
            CLdjxVec3 signed0[2] = {alike[0], alike[1]};
            signed0[1].m_f[p % 3] = -0.0;
            ApplyItemCandidates(alike, placement, record[0], envelope[0], kind);
            ApplyItemCandidates(signed0, placement, record[1], envelope[1], kind);
            for (int q = 0; q < 3; ++q)
                for (int side = 0; side < 2; ++side)
                    for (int e = 0; e < 2; ++e)
                        for (int c = 0; c < 3; ++c)
                            ASSERT_EQ(envelope[0].Pair(q, side)[e].m_f[c], envelope[1].Pair(q, side)[e].m_f[c])
                                << p << " " << q << side << e << c;
            for (std::size_t q = 0; q < quantities; ++q)
                for (std::size_t e = 0; e < 4; ++e) {
                    const CLdjxPlacement& a = record[0].m_placements[q][e];
                    const CLdjxPlacement& b = record[1].m_placements[q][e];
                    ASSERT_EQ(a.m_posBits, b.m_posBits) << p << " " << q << e;
                    ASSERT_EQ(a.m_nWord[4], b.m_nWord[4]) << p << " " << q << e;
                }
        }
    }
}

}  // namespace sweep_test
