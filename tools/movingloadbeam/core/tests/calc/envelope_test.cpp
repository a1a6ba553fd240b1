// Envelope algebra: the update with its orders and ties, clipping, scaled
// addition and selected places; the combinations and the query of a run.

#include <gtest/gtest.h>

#include <cstring>

#include "calc/ldjx_calc_support.h"
#include "movingloadbeam/ldjx_envelope.h"

namespace envelope_test {

using ldjxtest::BeamRun;

TEST(LxlEnvelope, UpdateOrdersAndTies) {
    const CLdjxVec3 stored(1.0, 2.0, -3.0);
    struct Case {
        int q;
        CLdjxVec3 candidate;
        int minimum, maximum;  // replaced
    } cases[] = {
        // q = 2 (M): signed moment first, then |V|, then |N|.
        {2, {1.0, 2.0, -3.5}, 1, 0},
        {2, {1.0, 2.0, 4.0}, 0, 1},
        {2, {1.0, 2.0000005, -3.0000005}, 0, 0},  // within 1e-6 everywhere: kept
        {2, {1.0, -2.5, -3.0000005}, 1, 1},       // moment tied, larger |V|
        {2, {5.0, 1.5, -3.0}, 0, 0},              // moment tied, smaller |V| wins over larger |N|
        {2, {-5.0, 2.0, -3.0}, 1, 1},             // moment and |V| tied, larger |N|
        // q = 1 (V): V, then |M|, then |N|.
        {1, {1.0, 2.0, 3.5}, 1, 1},
        {1, {1.0, 1.0, 9.0}, 1, 0},
        {1, {9.0, 2.0, 2.5}, 0, 0},  // V tied, smaller |M|: the larger |N| comes too late
        // q = 0 (N): N, then |M|, then |V|.
        {0, {1.0, 5.0, -3.0}, 1, 1},
        {0, {1.0, -2.0, 3.0000001}, 0, 0},
        {0, {0.5, 0.0, 0.0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << " " << c.candidate.Get(0) << " " << c.candidate.Get(1) << " "
                                        << c.candidate.Get(2));
        CLdjxVec3 pair[2] = {stored, stored};
        const CLdjxVec3 candidate[2] = {c.candidate, c.candidate};
        const CLdjxReplaced r = UpdateMinMax(pair, candidate, 1, c.q);
        EXPECT_EQ(r.minimum, c.minimum);
        EXPECT_EQ(r.maximum, c.maximum);
        EXPECT_EQ(pair[0].Get(1), (c.minimum ? c.candidate : stored).Get(1));
        EXPECT_EQ(pair[1].Get(0), (c.maximum ? c.candidate : stored).Get(0));
    }
    // Mode 0 adds and replaces nothing.
    CLdjxVec3 pair[2] = {stored, stored};
    const CLdjxVec3 candidate[2] = {CLdjxVec3(1, 1, 1), CLdjxVec3(2, 2, 2)};
    const CLdjxReplaced r = UpdateMinMax(pair, candidate, 0, 2);
    EXPECT_EQ(r.minimum + r.maximum, 0);
    EXPECT_DOUBLE_EQ(pair[0].Get(2), -2.0);
    EXPECT_DOUBLE_EQ(pair[1].Get(2), -1.0);
}

TEST(LxlEnvelope, SetAddScaledClipAndMerge) {
    CLdjxEnvelope a;
    EXPECT_EQ(a.SetVector(-1, -1, -1, CLdjxVec3(-2.0, 3.0, -4.0)), 1);
    EXPECT_EQ(a.SetVector(3, 0, 0, CLdjxVec3()), 0);
    CLdjxEnvelope b;
    b.SetVector(1, -1, 1, CLdjxVec3(1.0, 1.0, 1.0));
    b.AddScaled(a, 1.5, 1, 0);
    EXPECT_DOUBLE_EQ(b.Pair(1, 0)[1].Get(1), 5.5);
    EXPECT_DOUBLE_EQ(b.Pair(1, 0)[0].Get(2), -6.0);
    EXPECT_DOUBLE_EQ(b.Pair(1, 1)[1].Get(1), 1.0);  // the other side untouched
    EXPECT_DOUBLE_EQ(b.Pair(2, 0)[0].Get(2), 0.0);

    a.Clip();
    EXPECT_DOUBLE_EQ(a.Pair(0, 1)[0].Get(0), -2.0);
    EXPECT_DOUBLE_EQ(a.Pair(0, 1)[0].Get(1), 0.0);
    EXPECT_DOUBLE_EQ(a.Pair(0, 1)[1].Get(0), 0.0);
    EXPECT_DOUBLE_EQ(a.Pair(0, 1)[1].Get(1), 3.0);

    CLdjxCaseResult one;
    one.Size(2, 3);
    EXPECT_EQ(one.m_section.size(), 2u);
    EXPECT_EQ(one.m_support.size(), 3u);
    one.m_section[1].SetVector(-1, -1, -1, CLdjxVec3(0.0, 0.0, 7.0));
    CLdjxCaseResult all;
    all.Size(2, 3);
    all.Merge(one, 1);
    EXPECT_DOUBLE_EQ(all.m_section[1].Pair(2, 1)[1].Get(2), 7.0);
    EXPECT_DOUBLE_EQ(all.m_section[1].Pair(2, 1)[0].Get(2), 0.0);
    all.Merge(one, 0);
    EXPECT_DOUBLE_EQ(all.m_section[1].Pair(2, 1)[0].Get(2), 7.0);
    all.Clip();
    EXPECT_DOUBLE_EQ(all.m_section[1].Pair(2, 1)[0].Get(2), 0.0);
    all.Reset();
    EXPECT_DOUBLE_EQ(all.m_section[1].Pair(2, 1)[1].Get(2), 0.0);
}

TEST(LxlEnvelope, CombinationsAndTheQuery) {
    BeamRun run;
    run.Spans(3, 10.0f, 0.5f);
    run.data.m_fGammaG = 1.2f;
    run.data.m_fGammaQ = 1.4f;
    run.data.m_fDeadAll = 10.0f;
    // A live point load on span 1 and a dead one on span 2.
    CLdjxKua& first = run.data.m_kua[0];
    first.m_nLoads = 1;
    first.m_loads[0].m_nKind = 0;
    first.m_loads[0].m_nType = 0;
    first.m_loads[0].m_fP[0] = 50.0f;
    first.m_loads[0].m_fP[2] = 5.0f;
    CLdjxKua& third = run.data.m_kua[1];
    third.m_nLoads = 1;
    third.m_loads[0].m_nKind = 1;
    third.m_loads[0].m_nType = 0;
    third.m_loads[0].m_fP[0] = 40.0f;
    third.m_loads[0].m_fP[2] = 5.0f;
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxResult& r = run.result;
    // Combination 2 is combination 1.
    for (std::size_t k = 0; k < r.m_combination[1].m_section.size(); ++k)
        ASSERT_EQ(std::memcmp(&r.m_combination[1].m_section[k], &r.m_combination[2].m_section[k], sizeof(CLdjxEnvelope)), 0);
    // Supports fill only the vertical block.
    for (const CLdjxEnvelope& e : r.m_combination[0].m_support)
        for (int s = 0; s < 2; ++s)
            for (int x = 0; x < 2; ++x) {
                EXPECT_EQ(e.m_v[0][s][x].m_f[0], 0.0);
                EXPECT_EQ(e.m_v[2][s][x].m_f[2], 0.0);
            }
    // The design values take the partial factors: dead cases 3, 4, 5 and
    // the dead load (case 10) with γG, the live load (case 9) with γQ.
    const int mid1 = run.Section(0, 5.0);
    const double dead = BeamRun::At(r.m_cases[3], mid1, 2, 0, 1) + BeamRun::At(r.m_cases[4], mid1, 2, 0, 1) +
                        BeamRun::At(r.m_cases[5], mid1, 2, 0, 1) + BeamRun::At(r.m_cases[10], mid1, 2, 0, 1);
    const double live = BeamRun::At(r.m_cases[9], mid1, 2, 0, 1);
    EXPECT_GT(live, 0.0);
    EXPECT_NEAR(BeamRun::At(r.m_combination[0], mid1, 2, 0, 1),
                static_cast<double>(1.2f) * dead + static_cast<double>(1.4f) * live, 1e-9);

    // The query of the maximum moment at mid-span 1: the dead loads always,
    // the live point load because it adds to the maximum.
    run.result.m_query.m_nItem = 0;
    run.result.m_query.m_nSection = mid1;
    run.result.m_query.m_nExtreme = 1;
    ASSERT_EQ(run.calc.QueryLoadPosition(), 1);
    const CLdjxQuery& q = run.result.m_query;
    EXPECT_DOUBLE_EQ(q.m_result.Get(2), BeamRun::At(r.m_combination[0], mid1, 2, 0, 1));
    EXPECT_EQ(q.m_bContributes[9], 1);   // the live load of span 1
    EXPECT_EQ(q.m_bContributes[10], 1);  // the dead load of span 2, negative here
    EXPECT_LT(BeamRun::At(r.m_cases[10], mid1, 2, 0, 1), 0.0);
    EXPECT_EQ(run.data.m_kua[0].m_loads[0].m_bActive, 1);
    // Its minimum: the live load does not count; the machinery flag is
    // never switched off by the query.
    run.data.m_jiXie.m_bActive = 1;
    run.result.m_query.m_nExtreme = 0;
    run.calc.QueryLoadPosition();
    EXPECT_EQ(run.result.m_query.m_bContributes[9], 0);
    EXPECT_EQ(run.data.m_kua[0].m_loads[0].m_bActive, 0);
    EXPECT_EQ(run.data.m_jiXie.m_bActive, 1);

    // The choice is clamped to the beam.
    CLdjxQuery clamp;
    clamp.m_nKind = 2;
    clamp.m_nItem = 7;
    clamp.m_nSection = -3;
    NormalizeQuery(clamp, r.m_sections);
    EXPECT_EQ(clamp.m_nKind, 0);
    EXPECT_EQ(clamp.m_nItem, 2);
    EXPECT_EQ(clamp.m_nSection, 0);
    clamp.m_nSection = 99;
    NormalizeQuery(clamp, r.m_sections);
    EXPECT_EQ(clamp.m_nSection, r.m_sections.CountIn(2) - 1);
    clamp.m_nKind = 1;
    clamp.m_nItem = -1;
    clamp.m_nQuantity = 2;
    NormalizeQuery(clamp, r.m_sections);
    EXPECT_EQ(clamp.m_nItem, 0);
    EXPECT_EQ(clamp.m_nQuantity, 1);
    EXPECT_EQ(clamp.m_nSection, 0);
}

TEST(LxlEnvelope, DiagramValuesOfOneQuantity) {
    CLdjxCaseResult r;
    r.Size(2, 1);
    r.m_section[1].SetVector(2, 0, 0, CLdjxVec3(9.0, 9.0, -4.0));
    r.m_section[1].SetVector(2, 1, 0, CLdjxVec3(9.0, 9.0, -3.0));
    r.m_section[1].SetVector(2, 0, 1, CLdjxVec3(9.0, 9.0, 5.0));
    r.m_section[1].SetVector(2, 1, 1, CLdjxVec3(9.0, 9.0, 6.0));
    r.m_support[0].SetVector(1, -1, 1, CLdjxVec3(0.0, 7.0, 0.0));
    CLdjxDiagram d;
    d.Size(2, 1);
    d.FillDiagramValues(r, 2);
    const float expected[4] = {-4.0f, -3.0f, 5.0f, 6.0f};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.m_section[1].m_f[k], expected[k]);
    EXPECT_EQ(d.m_section[0].m_f[2], 0.0f);
    d.FillDiagramValues(r, 1);
    EXPECT_EQ(d.m_support[0].m_f[2], 7.0f);
    EXPECT_EQ(d.m_support[0].m_f[0], 0.0f);
}

}  // namespace envelope_test
