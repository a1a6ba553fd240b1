// Force records: their blocks, versions, refusals and line forms.

#include <string>

#include <gtest/gtest.h>

#include "caissonrebar/rc_records.h"
#include "records/record_io.h"

namespace nei_li_test {

using crtest::Loaded;
using crtest::Saved;

// Saves and reloads the plain, moment and axial force records, using one sample moment whose
// numbers all differ so that swapped fields show. A load either applies what the block holds,
// keeps everything for version 0 or below, or refuses the whole block on a non-finite number. The
// sample is rebuilt for comparison to prove that nothing changed.
CMTNeiLi_M SampleMoment() {
    CMTNeiLi_M m;
    m.m_dValue = -12.5;
    m.m_dService[0] = 1.25, m.m_dService[1] = 2.5, m.m_dService[2] = -3.75;
    m.m_dServiceShort = 4.125;
    return m;
}

void ExpectSameMoment(const CMTNeiLi_M& a, const CMTNeiLi_M& b) {
    EXPECT_EQ(a.m_dValue, b.m_dValue);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.m_dService[i], b.m_dService[i]);
    EXPECT_EQ(a.m_dServiceShort, b.m_dServiceShort);
}

TEST(CrRecordNeiLi, PlainBlockRoundTrips) {
    CMTNeiLi_V v;
    v.m_dValue = 123.456;
    // The plain record has one version line, while the moment block below has two before its
    // value.
    EXPECT_EQ(Saved(v), "1\n123.456000\n");
    CMTNeiLi_V back;
    EXPECT_EQ(Loaded(back, Saved(v)), 1);
    EXPECT_EQ(back.m_dValue, 123.456);
}

TEST(CrRecordNeiLi, MomentBlockOpensWithTwoVersionLinesAndRoundTrips) {
    const CMTNeiLi_M m = SampleMoment();
    const std::string bytes = Saved(m);
    EXPECT_EQ(bytes.rfind("1\n1\n-12.500000\n", 0), 0u) << bytes;
    CMTNeiLi_N back;  // the axial-force record reads the same block
    EXPECT_EQ(Loaded(back, bytes), 1);
    ExpectSameMoment(back, m);
    EXPECT_EQ(Saved(back), bytes);
}

TEST(CrRecordNeiLi, VersionZeroOrNullFileKeepsTheRecord) {
    CMTNeiLi_M m = SampleMoment();
    // The nines after the version line must be ignored, yet the load still counts as a success.
    EXPECT_EQ(Loaded(m, "0\n9\n9\n9,9,9\n9\n"), 1);
    ExpectSameMoment(m, SampleMoment());
    EXPECT_EQ(Loaded(m, "-3\n"), 1);
    EXPECT_EQ(m.LoadData(nullptr), 0);
    EXPECT_EQ(m.SaveData(nullptr), 0);
    CMTNeiLi plain;
    plain.m_dValue = 7;
    EXPECT_EQ(Loaded(plain, "0\n5\n"), 1);
    EXPECT_EQ(plain.m_dValue, 7);
}

TEST(CrRecordNeiLi, CrlfCommentsAndShortLinesRead) {
    CMTNeiLi_M m;
    EXPECT_EQ(Loaded(m, "## moment\r\n1\r\n1\r\n2.5\r\n1,2,3\r\n4\r\n"), 1);
    EXPECT_EQ(m.m_dValue, 2.5);
    EXPECT_EQ(m.m_dService[2], 3);
    EXPECT_EQ(m.m_dServiceShort, 4);
    // A short service line keeps what it does not hold.
    CMTNeiLi_M kept = SampleMoment();
    // The service line holds only the 8, and the block ends before the short-term value. Missing
    // fields and lines keep their old content without failing the load.
    EXPECT_EQ(Loaded(kept, "1\n1\n5\n8\n"), 1);
    EXPECT_EQ(kept.m_dValue, 5);
    EXPECT_EQ(kept.m_dService[0], 8);
    EXPECT_EQ(kept.m_dService[1], 2.5);
    EXPECT_EQ(kept.m_dServiceShort, 4.125);
}

TEST(CrRecordNeiLi, NonFiniteNumberRefusesTheWholeBlock) {
    // The bad number sits in a different line each time, so valid numbers read before it must be
    // discarded too. 1e999 exceeds the range of a double.
    for (const char* bytes : {"1\n1\nnan\n1,2,3\n4\n", "1\n1\n5\n1,inf,3\n4\n", "1\n1\n5\n1,2,3\n1e999\n"}) {
        CMTNeiLi_M m = SampleMoment();
        EXPECT_EQ(Loaded(m, bytes), 0) << bytes;
        ExpectSameMoment(m, SampleMoment());
    }
}

}  // namespace nei_li_test
