// Machines and wheels: the default layout, the left-bottom wheel,
// mirroring and placing, the record with its mark, and bounded counts.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/base_sgt.h>

#include "deckloads/record_io.h"
#include "piercalc/machines.h"

namespace machines_test {

using deckloads_test::Read;
using deckloads_test::Written;

// Checks how a machine lays out, mirrors, moves, saves and draws its wheels. Wheel positions are
// held in m_aLun, while m_fX0 and m_fY0 place the machine itself: ResetLun shifts the wheels, and
// ResetMe sets the origin and mirrors the wheels if asked. The default layout, with its first
// wheel at (0.5, 0.2), is the base for most expected numbers. ExpectWheels stops at a wrong wheel
// count so that no missing wheel is indexed.
void ExpectWheels(const CJiXie& m, const float (&xy)[4][2]) {
    ASSERT_EQ(m.m_aLun.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(m.m_aLun[i].m_fx, xy[i][0]) << i;
        EXPECT_FLOAT_EQ(m.m_aLun[i].m_fy, xy[i][1]) << i;
    }
}

TEST(PcMachines, DefaultAndSixWheelLayouts) {
    const CJiXie m;
    EXPECT_EQ(m.m_strName, "轮胎式起重机");
    ExpectWheels(m, {{0.5f, 0.2f}, {2.0f, 0.2f}, {0.5f, 1.0f}, {2.0f, 1.0f}});
    // Joining the names checks all four and their order in one comparison.
    EXPECT_EQ(m.m_aLun[0].m_strName + m.m_aLun[1].m_strName + m.m_aLun[2].m_strName + m.m_aLun[3].m_strName, "ABCD");
    EXPECT_EQ(m.m_aLun[0].m_fLen, 0.5f);
    EXPECT_EQ(m.m_aLun[0].m_fWid, 0.3f);
    // Six wheels get no layout: they start unnamed at the origin, and the caller has to place
    // them.
    const CJiXie six(6);
    ASSERT_EQ(six.m_aLun.size(), 6u);
    for (const auto& w : six.m_aLun) {
        EXPECT_EQ(w.m_strName, "");
        EXPECT_EQ(w.m_fx, 0.0f);
        EXPECT_EQ(w.m_fy, 0.0f);
    }
    EXPECT_EQ(m.GetLun_LD(), 0);
}

TEST(PcMachines, LeftBottomWheel) {
    CJiXie m;
    m.m_aLun[2].m_fx = m.m_aLun[0].m_fx;
    m.m_aLun[2].m_fy = m.m_aLun[0].m_fy;
    EXPECT_EQ(m.GetLun_LD(), 2) << "a later wheel at the same place takes over";
    m.m_aLun[3].m_fx = 0.1f;  // further left but higher
    EXPECT_EQ(m.GetLun_LD(), 2);
    m.m_aLun.resize(1);
    EXPECT_EQ(m.GetLun_LD(), 0);
}

TEST(PcMachines, MirrorAndPlace) {
    // The mirror image is twice the axis less the value: 2 × 0.75 − 0.2 = 1.3. The axis for the
    // wheels is half the width of 1.5, so wheel 2 goes from 1.0 to 0.5.
    EXPECT_FLOAT_EQ(CJiXie::GetMirror(0.75f, 0.2f), 1.3f);
    CJiXie m;
    m.m_bMirrorW = 1;
    ASSERT_EQ(m.ResetMe(1.0f, 2.0f, nullptr), 1);
    EXPECT_FLOAT_EQ(m.m_aLun[0].m_fy, 1.3f);
    EXPECT_FLOAT_EQ(m.m_aLun[2].m_fy, 0.5f);
    EXPECT_FLOAT_EQ(m.m_fX0, 1.0f);
    EXPECT_FLOAT_EQ(m.m_fY0, 2.0f);

    CJiXie other;
    other.m_fX0 = 4.0f, other.m_fY0 = 5.0f;
    CJiXie placed;
    placed.ResetMe(1.0f, 1.0f, &other);
    // The origin is the given offset plus the other machine's origin less the position of the
    // placed machine's own first wheel: 4.5 and 5.8 here.
    EXPECT_FLOAT_EQ(placed.m_fX0, 1.0f + 4.0f - 0.5f);
    EXPECT_FLOAT_EQ(placed.m_fY0, 1.0f + 5.0f - 0.2f);

    CJiXie moved;
    // The first wheel goes to the given point and the others keep their distance from it: a shift
    // of (4.5, 5.8) takes (2.0, 1.0) to (6.5, 6.8).
    moved.ResetLun(5.0f, 6.0f);
    ExpectWheels(moved, {{5.0f, 6.0f}, {6.5f, 6.0f}, {5.0f, 6.8f}, {6.5f, 6.8f}});
}

TEST(PcMachines, WithoutWheelsNothingIsIndexed) {
    CJiXie bare(0);
    ASSERT_TRUE(bare.m_aLun.empty());
    EXPECT_EQ(bare.ResetLun(5.0f, 6.0f), 1);
    EXPECT_TRUE(bare.m_aLun.empty());
    CJiXie other;
    other.m_fX0 = 4.0f, other.m_fY0 = 5.0f;
    EXPECT_EQ(bare.ResetMe(1.0f, 2.0f, &other), 1);
    // There is no wheel to subtract, so the origin is just the sum 1 + 4, although the other
    // machine has wheels.
    EXPECT_FLOAT_EQ(bare.m_fX0, 5.0f);
    EXPECT_FLOAT_EQ(bare.m_fY0, 7.0f);
}

// The third number is the wheel count and the last of that line the mark. Each wheel takes two
// lines, its position and then its name and values; the impact factor closes the record when the
// mark is 1.
const char kMachine[] =
    "3.000000,1.500000,2,0.300000,0.300000,1\n"
    "Jx\n"
    "0.500000,0.200000\nA,0.500000,0.300000,10.000000\n"
    "2.000000,0.200000\nB,0.500000,0.300000,10.000000\n"
    "1.300000\n";

TEST(PcMachines, RecordMarkAndCounts) {
    CJiXie m;
    m.m_strName = "Jx";
    m.m_nLunNum = 2;
    m.m_aLun.resize(2);
    m.m_fChongJi = 1.3f;
    m.m_fX0 = 9.0f;
    EXPECT_EQ(Written(m), kMachine);
    // This machine starts with four wheels and must come down to the two in the record.
    CJiXie back;
    back.m_fX0 = 7.0f, back.m_bMirrorL = 1;
    ASSERT_EQ(Read(back, kMachine), 1);
    EXPECT_EQ(Written(back), kMachine);
    EXPECT_EQ(back.m_fX0, 7.0f) << "the origin is not stored";
    EXPECT_EQ(back.m_bMirrorL, 1);

    // Mark 0: no impact line, factor 1.2; a larger count grows the list.
    CJiXie legacy;
    ASSERT_EQ(Read(legacy, "3,1.5,5,0.3,0.3,0\nOld\n"
                               "0,0\nA,0.5,0.3,10\n0,0\nB,0.5,0.3,10\n0,0\nC,0.5,0.3,10\n0,0\nD,0.5,0.3,10\n"
                               "0,0\nE,0.5,0.3,10\n"),
              1);
    EXPECT_EQ(legacy.m_aLun.size(), 5u);
    EXPECT_EQ(legacy.m_aLun[4].m_strName, "E");
    EXPECT_FLOAT_EQ(legacy.m_fChongJi, 1.2f);

    // A refused count must leave the machine as it was, with the name set before and the four
    // default wheels.
    for (const char* count : {"1000000000", "-1", "101"}) {
        CJiXie refused;
        refused.m_strName = "kept";
        EXPECT_EQ(Read(refused, std::string("3,1.5,") + count + ",0.3,0.3,1\nX\n1.2\n"), 0) << count;
        EXPECT_EQ(refused.m_strName, "kept");
        EXPECT_EQ(refused.m_aLun.size(), 4u);
    }
    CJiXie longName;
    // With a wheel count of 0 the impact factor follows the name line directly. The name is cut
    // from 400 to 299 bytes.
    ASSERT_EQ(Read(longName, "3,1.5,0,0.3,0.3,1\n" + std::string(400, 'n') + "\n1.2\n"), 1);
    EXPECT_EQ(longName.m_strName.size(), 299u);
}

TEST(PcMachines, Sketch) {
    auto canvas = CBase_SGT::NewMemDxf();
    CJiXie m;
    EXPECT_EQ(m.DrawMe(canvas.get(), 2, 0, 1), 1);
    // Outline, name, four patches with their names, two arrows with three
    // labels and the sea side.
    int texts = 0;
    // Each comparison adds 0 or 1, so this counts the text entities, nine in all.
    for (int i = 0; i < canvas->GetEntityCount(); ++i) texts += canvas->GetEntity(i)->GetType() == DXF_TEXT;
    EXPECT_EQ(texts, 1 + 4 + 3 + 1);
}

}  // namespace machines_test
