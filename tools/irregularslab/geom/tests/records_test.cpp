// Design parameters and array records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <materials/material_lookup.h>
#include <yxbgeom/yxb_arrays.h>
#include <yxbgeom/yxb_sheji_canshu.h>

namespace {

// Round-trips the design parameters and the integer and float array records through in-memory text
// files. Two parameter records count as equal when they save to the same bytes, which is why Saved
// stands behind most comparisons. The tests also pin what a failed load leaves behind: the target
// keeps its old values.
std::string Saved(const CYxbSheJiCanShu& p) {
    auto f = calcframe::TextFile::ToMemory();
    p.SaveData(f.get());
    return f->Bytes();
}

TEST(YxbSheJiCanShu, DefaultRoundTripAndCopy) {
    CYxbSheJiCanShu p;
    p.m_nModeFlag = 1;
    const std::string bytes = Saved(p);
    EXPECT_EQ(bytes,
              " 1, 2, 8,20, 3\n  12,  14,  50,  15,  15,1,50,300,300\n   1.000,   1.000,   0.000\n"
              "30000.000000,0.000000,30000.000000\n");
    CYxbSheJiCanShu back;
    // A wrong maximum is set first, so the byte comparison below passes only if LoadData really
    // overwrites it.
    back.m_nSpaceMax = 1;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(Saved(back), bytes);
    // The flag is not part of the saved text: p had 1 and back has 0, yet both save to the same
    // bytes.
    EXPECT_EQ(back.m_nModeFlag, 0);
    CYxbSheJiCanShu copy;
    copy.m_nSpaceMin = 80;
    copy.m_nSpaceMax = 250;
    const CYxbSheJiCanShu c2(copy);
    EXPECT_EQ(c2.m_nSpaceMin, 80);
    EXPECT_EQ(c2.m_nSpaceMax, 250);
    EXPECT_EQ(c2.m_nModeFlag, 0);
}

TEST(YxbSheJiCanShu, LegacyLineKeepsSpacingsAndShortFileFails) {
    CYxbSheJiCanShu p;
    p.m_nSpaceMin = 70;
    // The second line stops after five values where the current form has nine. The 70 set above
    // therefore survives, and the maximum stays at the constructor's 300.
    auto in = calcframe::TextFile::FromBytes(" 0, 2, 8,30, 2\n  10,  12,  25,  30,  15\n1,1,45\n1,0.1,1\n");
    ASSERT_EQ(p.LoadData(in.get()), 1);
    EXPECT_EQ(p.m_nSpaceMin, 70);
    EXPECT_EQ(p.m_nSpaceMax, 300);
    EXPECT_EQ(p.m_nCover, 30);
    EXPECT_EQ(p.m_nConGrade, 30);
    EXPECT_FLOAT_EQ(p.m_fMidAngle, 45);
    const std::string before = Saved(p);
    // Two of the four lines are missing. The first line holds grade 20 against the 30 already
    // loaded, so a partly applied load would show up in the saved bytes.
    auto cut = calcframe::TextFile::FromBytes(" 1, 2, 8,20, 3\n1,2,3,4,5\n");
    EXPECT_EQ(p.LoadData(cut.get()), 0);
    EXPECT_EQ(Saved(p), before);
    EXPECT_EQ(p.LoadData(nullptr), 0);
}

TEST(YxbSheJiCanShu, PrepareTakesConcreteModulus) {
    CYxbSheJiCanShu p;
    p.m_nCaiLiao = 0;
    p.m_nConGrade = 30;
    Con_Prop c30;
    ASSERT_EQ(get_rc_property(30, &c30), 1);
    EXPECT_EQ(p.Prepare(), 1);
    EXPECT_FLOAT_EQ(p.m_fE, c30.Ec);
    EXPECT_FLOAT_EQ(p.m_fPoisson, c30.Vc);
    EXPECT_FLOAT_EQ(p.m_fG, c30.Ec / (2 * (1 + c30.Vc)));
    // Another material keeps the user's constants.
    CYxbSheJiCanShu other;
    other.m_fE = 200000;
    other.m_fPoisson = 0.3f;
    // 5 deliberately disagrees with 200000 / (2 · 1.3) ≈ 76923, so a recalculated G would be
    // noticed.
    other.m_fG = 5;
    other.Prepare();
    EXPECT_FLOAT_EQ(other.m_fE, 200000);
    EXPECT_FLOAT_EQ(other.m_fG, 5);
    // 24000 / (2 · 1.2) = 10000. At ν = -1 the divisor 2(1 + ν) is zero, and E comes back
    // unchanged.
    EXPECT_FLOAT_EQ(CYxbSheJiCanShu::ShearModulusOf(24000, 0.2f), 10000);
    EXPECT_FLOAT_EQ(CYxbSheJiCanShu::ShearModulusOf(24000, -1.0f), 24000);
}

TEST(YxbSheJiCanShu, PoissonRange) {
    struct Case {
        float nu;
        int ok;
    };
    for (const Case c : {Case{-0.5f, 0}, Case{-0.499f, 1}, Case{0.3f, 1}, Case{0.4999f, 1}, Case{0.5f, 0},
                         Case{1.0f, 0}}) {
        SCOPED_TRACE(c.nu);
        CYxbSheJiCanShu p;
        p.m_fPoisson = c.nu;
        std::string message;
        EXPECT_EQ(p.CheckPoisson(message), c.ok);
        EXPECT_EQ(message, c.ok ? "" : "泊松比必须大于等于-0.499且小于0.5!");
    }
}

TEST(YxbArrays, WriteFiveToALine) {
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(SaveIntArray({1, 2, 3, 4, 5, 6, 7}, f.get()), 1);
    // The count has its own line, then each value is followed by a comma, with a break after the
    // fifth.
    EXPECT_EQ(f->Bytes(), "7\n1,2,3,4,5,\n6,7,\n");
    auto g = calcframe::TextFile::ToMemory();
    // An empty array writes its count and no value line, so the next record follows directly.
    SaveFloatArray({}, g.get());
    SaveFloatArray({0.5f}, g.get());
    EXPECT_EQ(g->Bytes(), "0\n1\n0.500000,\n");
    EXPECT_EQ(SaveIntArray({1}, nullptr), 0);
}

TEST(YxbArrays, ReadGrowsNeverShrinks) {
    std::vector<int> nine(9, 9);
    auto in = calcframe::TextFile::FromBytes("3\n1,2,3,\n");
    ASSERT_EQ(LoadIntArray(nine, in.get()), 1);
    EXPECT_EQ(nine, (std::vector<int>{1, 2, 3, 9, 9, 9, 9, 9, 9}));

    std::vector<float> grow = {5};
    // Seven values take two lines, and the second line starts at index 5 however few values the
    // first one gave. The slots in between become 0.
    auto short_line = calcframe::TextFile::FromBytes("## note\n7\n1,2,3\n6.5,7.5,\n");
    ASSERT_EQ(LoadFloatArray(grow, short_line.get()), 1);
    // "3" has no comma after it: that line ends there.
    EXPECT_EQ(grow, (std::vector<float>{1, 2, 0, 0, 0, 6.5f, 7.5f}));

    // A negative count, a count far beyond the data, and six values whose second line is missing.
    for (const char* bad : {"-1\n", "100000\n1,2,\n", "6\n1,2,3,4,5,\n"}) {
        SCOPED_TRACE(bad);
        std::vector<int> kept = {4, 4};
        auto f = calcframe::TextFile::FromBytes(bad);
        EXPECT_EQ(LoadIntArray(kept, f.get()), 0);
        EXPECT_EQ(kept, (std::vector<int>{4, 4}));
    }
    std::vector<int> ints(3);
    FillInts(ints, 2);
    EXPECT_EQ(ints, (std::vector<int>{2, 2, 2}));
    std::vector<float> floats(2);
    FillFloats(floats, 1.5f);
    EXPECT_EQ(floats, (std::vector<float>{1.5f, 1.5f}));
    EXPECT_EQ(LoadFloatArray(floats, nullptr), 0);
}

}  // namespace
