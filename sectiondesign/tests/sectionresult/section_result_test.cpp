// Section result records: defaults and member-wise copies.

#include <gtest/gtest.h>

#include <memory>

#include <sectiondesign/section_result.h>

namespace {

// Taking the array by reference lets N be deduced, so the whole member is scanned; two-dimensional
// members are passed row by row. A NaN fails the test because NaN != 0.0 holds.
template <std::size_t N>
bool AllZero(const double (&values)[N]) {
    for (double v : values)
        if (v != 0.0) return false;
    return true;
}

TEST(SdSectionResultBeam, Defaults) {
    const CBeamSectionResult r;
    EXPECT_EQ(r.m_dTolerance, 0.0002);
    for (int s : r.m_bState) EXPECT_EQ(s, 1);
    for (int s : r.m_bBeamState) EXPECT_EQ(s, 1);
    EXPECT_TRUE(AllZero(r.m_dFirst));
    EXPECT_TRUE(AllZero(r.m_dNp0));
    EXPECT_TRUE(AllZero(r.m_dMaterial));
    EXPECT_TRUE(AllZero(r.m_dSigmapc[0]) && AllZero(r.m_dSigmapc[1]));
    EXPECT_TRUE(AllZero(r.m_dLoss[0]) && AllZero(r.m_dLoss[1]));
    EXPECT_EQ(r.m_dI0, 0.0);
    EXPECT_EQ(r.m_nCase, 0);
    EXPECT_EQ(r.m_nSide[0], 0);
    EXPECT_TRUE(r.m_strName[0].empty());
    EXPECT_EQ(r.m_Vars[1].Count(), 0u);
}

TEST(SdSectionResultBeam, CopiesAreMemberWise) {
    CBeamSectionResult r;
    // Each value written here differs from the default checked above (m_bState[2] goes from 1 to
    // 0), so a copy that fell back to defaults would be noticed.
    r.m_dFirst[3] = 0.21, r.m_dSigmapc[0][1] = -1.5, r.m_dLoss[1][0] = 180, r.m_bState[2] = 0;
    r.m_strName[1] = "截面";
    r.m_Vars[1].SetVar("Wan.Xia.PJManZu", "配筋是否满足：0:满足,1:不满足", "%d", 0);
    const CBeamSectionResult copy = r;
    EXPECT_EQ(copy.m_dFirst[3], 0.21);
    EXPECT_EQ(copy.m_dSigmapc[0][1], -1.5);
    EXPECT_EQ(copy.m_dLoss[1][0], 180);
    EXPECT_EQ(copy.m_bState[2], 0);
    EXPECT_EQ(copy.m_strName[1], "截面");
    // The integer 0 stored with "%d" reads back as the text "0", so the comparison is between
    // strings.
    EXPECT_EQ(copy.m_Vars[1]["Wan.Xia.PJManZu"], "0");
    // Deleted through the base.
    std::unique_ptr<CSectionResult> owned = std::make_unique<CBeamSectionResult>(r);
    EXPECT_EQ(owned->m_dFirst[3], 0.21);
}

TEST(SdSectionResultColumn, DefaultsAndCopy) {
    CColuSectionResult r;
    for (int f : r.m_bFlags) EXPECT_EQ(f, 1);
    for (int s : r.m_bState) EXPECT_EQ(s, 1);
    EXPECT_TRUE(AllZero(r.m_dValue));
    EXPECT_EQ(r.m_dCapacity1, 0.0);
    EXPECT_EQ(r.m_nCapacityCode, 0);
    EXPECT_TRUE(r.m_Doc.m_Items.empty());
    CCapactiyDoc item;
    item.SetData(FORMULA_JX_DAPIANYA, 1, "x", 125.87, "");
    r.m_Doc.m_Items.push_back(item);
    r.m_dCapacity2 = 3.5, r.m_dRulePair[1] = 7;
    // Default construction followed by assignment exercises operator=, whereas the beam test goes
    // through the copy constructor.
    CColuSectionResult copy;
    copy = r;
    // ASSERT rather than EXPECT: with an empty list the m_Items[0] reads below would be out of
    // range.
    ASSERT_EQ(copy.m_Doc.m_Items.size(), 1u);
    EXPECT_EQ(copy.m_Doc.m_Items[0].m_dValue, 125.87);
    EXPECT_EQ(copy.m_Doc.m_Items[0].m_nType, FORMULA_JX_DAPIANYA);
    EXPECT_EQ(copy.m_dCapacity2, 3.5);
    EXPECT_EQ(copy.m_dRulePair[1], 7);
    // The default type differs from the FORMULA_JX_DAPIANYA given to item, so SetData's effect is
    // told apart from the initial state.
    const CCapactiyDoc fresh;
    EXPECT_EQ(fresh.m_nType, FORMULA_ZHOUYA);
    EXPECT_EQ(fresh.m_bSolved, 1);
    EXPECT_EQ(fresh.m_dValue, 0.0);
}

}  // namespace
