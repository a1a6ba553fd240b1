// Envelope algebra: the update with its orders and ties, clipping, scaled
// addition and selected places.

#include <gtest/gtest.h>

#include "movingloadbeam/ldjx_envelope.h"

namespace envelope_test {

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

}  // namespace envelope_test
