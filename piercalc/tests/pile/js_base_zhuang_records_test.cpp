// The pile record and the support record: byte round trips, the version
// gates, the kept values and the records that are refused.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <piermodel/read_check.h>

#include "pile_samples.h"

namespace js_base_zhuang_records_test {

using pile_samples::Bytes;

// Writes piles to memory as text records, reads them into fresh piles and compares bytes or kept
// values. Changed supplies a pile with settings, soil layers and three force sets altered;
// WithVersion and plain string edits turn its bytes into older or damaged records, and Load reads
// them. The full record goes through SaveData and LoadData, while the shorter support record has
// its own pair ending in _in_Liang.
CJsBase_Zhuang Changed() {
    CJsBase_Zhuang z = pile_samples::Pile(PDQW_ZHUANG_PHC, 600, 400);
    pile_samples::SetLayers(z, -6.0, {{4.0, 5.0}, {8.0, 15.0}});
    z.m_ZK_HuiTian = z.m_ZK;
    z.m_ZK_HuiTian.DingGaoCheng = -2.0;
    z.JsTuCengDiBG_HuiTian();
    z.m_DCCS[16].m = 40.0;
    z.m_fSW_ShiGong = 1.5f;
    z.m_fSW_Ave = 2.5f;
    z.m_nSW_Ave = 3;
    z.m_bGX_SGQ = 1;
    z.m_fEc = 3.6f;
    z.m_ft = 4.25f;
    z.m_bZhuJiang = 1;
    z.m_bCalcQk = 0;
    z.m_fQkGiven = 3100.0f;
    z.m_fBiHouJS = 16.0f;
    z.m_fCd = 0.73f;
    z.m_nZHNum = 3;
    z.m_nZHCur = 1;
    z.m_bAllZH = 0;
    z.m_NL1.resize(3);
    z.m_NL2.resize(3);
    z.m_NL3.resize(3);
    z.m_NL1[2].m_fGroup1[0] = 125.5f;
    z.m_NL2[1].m_fGroup2[18] = -7.25f;
    z.m_NL3[0].SetName("组合3");
    z.m_strNote = "桩的说明";
    return z;
}

// The bytes with the version field of the calculation-parameter line
// replaced.
std::string WithVersion(std::string bytes, int version) {
    // The version is the fifth value of its line, so the search goes to the first comma after the
    // heading and three further. In "4.000000,1.500000,30.000000,4.000000,4," that leaves the
    // single 4 between two commas to be replaced.
    const std::size_t head = bytes.find("##计算参数\n");
    std::size_t at = bytes.find(',', head);
    for (int i = 0; i < 3; ++i) at = bytes.find(',', at + 1);
    const std::size_t end = bytes.find(',', at + 1);
    return bytes.replace(at + 1, end - at - 1, std::to_string(version));
}

int Load(CJsBase_Zhuang& z, const std::string& bytes) {
    auto in = pile_samples::Reader(bytes);
    return z.LoadData(in.get());
}

TEST(PcPileRecord, RoundTripByteEqualWithItsForceSetsAndBaseRecord) {
    const CJsBase_Zhuang z = Changed();
    const std::string bytes = Bytes(z, &CJsBase_Zhuang::SaveData);
    EXPECT_EQ(bytes.rfind("##JsBase_Zhuang\n##水位信息\n", 0), 0u);
    // From Changed come 1.5 for m_fSW_ShiGong, 2.5 for m_fSW_Ave, 3 for m_nSW_Ave and 1 for
    // m_bGX_SGQ; the 4 in the middle is the version.
    EXPECT_NE(bytes.find("\n4.000000,1.500000,30.000000,4.000000,4,2.500000,-30.000000,3,1\n"), std::string::npos);
    EXPECT_NE(bytes.find("##使用期内力信息\n"), std::string::npos);
    EXPECT_NE(bytes.find("##CGzJsBase_GJ\n"), std::string::npos);
    CJsBase_Zhuang back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(Bytes(back, &CJsBase_Zhuang::SaveData), bytes);
    EXPECT_EQ(back.m_NL1.size(), 3u);
    EXPECT_EQ(back.m_NL1[2].m_fGroup1[0], 125.5f);
    EXPECT_EQ(back.m_NL2[1].m_fGroup2[18], -7.25f);
    EXPECT_EQ(back.m_NL3[0].GetName(), "组合3");
    EXPECT_EQ(back.m_bAllZH, 0);
    EXPECT_EQ(back.m_DCCS[16].m, 40.0);
    // Layer bottoms count down from the top of the borehole: -6 less 4 and 8 gives -18. The second
    // borehole has the same layers under a top of -2, which gives -14. The pile bottom is its top
    // at 4 less a length of 30, so -26.
    EXPECT_FLOAT_EQ(back.m_fDiBG[1], -18.0f);
    EXPECT_FLOAT_EQ(back.m_fDiBG_HuiTian[1], -14.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(back.m_Zhuang.DBG), -26.0f);
}

TEST(PcPileRecord, LoadTakesTheModelTopAndOlderVersionsSetEveryCombination) {
    CJsBase_Zhuang z = Changed();
    z.m_fDingBG = 2.0f;  // a calculation top apart from the model top
    const std::string bytes = Bytes(z, &CJsBase_Zhuang::SaveData);
    CJsBase_Zhuang back;
    ASSERT_EQ(Load(back, bytes), 1);
    // The calculation top of 2.0 does not survive loading; it is set to the model top again.
    EXPECT_EQ(back.m_fDingBG, 4.0f);
    EXPECT_EQ(back.m_Zhuang.Z, 4.0);
    EXPECT_EQ(back.m_bAllZH, 0);

    // The seventh value is read and dropped: -30.0 is written again.
    std::string seventh = bytes;
    const std::size_t spare = seventh.find(",4,2.500000,-30.000000,");
    ASSERT_NE(spare, std::string::npos);
    // Ten characters, "-30.000000", are swapped for another number. If the value were kept, the
    // two piles would write different bytes.
    seventh.replace(spare + std::string(",4,2.500000,").size(), 10, "7.000000");
    CJsBase_Zhuang dropped;
    ASSERT_EQ(Load(dropped, seventh), 1);
    EXPECT_EQ(pile_samples::Bytes(dropped, &CJsBase_Zhuang::SaveData), Bytes(back, &CJsBase_Zhuang::SaveData));

    CJsBase_Zhuang v3;
    ASSERT_EQ(Load(v3, WithVersion(bytes, 3)), 1);
    // The record still says 0, but a version 3 record makes the flag 1 whatever it holds. The
    // force sets are read as before.
    EXPECT_EQ(v3.m_bAllZH, 1);
    EXPECT_EQ(v3.m_NL2[1].m_fGroup2[18], -7.25f);
}

TEST(PcPileRecord, RefusedRecordsLeaveThePileAndAreNoted) {
    const std::string bytes = Bytes(Changed(), &CJsBase_Zhuang::SaveData);
    std::string manyCombinations = bytes;
    const std::size_t line = manyCombinations.find("\n3,1,0\n##使用期内力信息");
    ASSERT_NE(line, std::string::npos);
    // Only the leading 3, the number of combinations, is replaced, so the record claims far more
    // force sets than it holds.
    manyCombinations.replace(line + 1, 1, "1000000000");
    std::string sixteenLayers = bytes;
    const std::size_t borehole = sixteenLayers.find("##钻孔地层信息(顶面为假想泥面)\n2,");
    ASSERT_NE(borehole, std::string::npos);
    // Claims 16 layers while the data for 2 follows.
    sixteenLayers.replace(borehole + std::string("##钻孔地层信息(顶面为假想泥面)\n").size(), 1, "16");
    std::string nonFinite = bytes;
    nonFinite.replace(nonFinite.find("\n4.000000,1.500000,") + 1, 8, "nan");
    // The last two cases are cut short: one at half its length, one just before the base record,
    // where everything of the pile itself is still complete.
    const std::string cases[] = {manyCombinations, sixteenLayers, nonFinite, bytes.substr(0, bytes.size() / 2),
                                 bytes.substr(0, bytes.find("##CGzJsBase_GJ"))};
    for (const std::string& damaged : cases) {
        // Created anew for each case and ahead of Load, so a note from one case cannot count for
        // the next.
        pier::ReadCheck check;
        CJsBase_Zhuang z;
        z.m_fL = 12.5f;
        EXPECT_EQ(Load(z, damaged), 0);
        EXPECT_EQ(z.m_fL, 12.5f);
        // A new pile holds 20 force sets and the record 3, so 20 shows that nothing was resized
        // before the refusal.
        EXPECT_EQ(z.m_NL1.size(), 20u);
        EXPECT_FALSE(check.Clean());
    }
}

TEST(PcPileSupportRecord, SelectedRoundTripAndUnselectedHeadOnly) {
    CJsBase_Zhuang z = Changed();
    z.m_bSelected = 1;
    z.m_Zhuang.CCLTX = 1;
    z.m_fQk = 2345.5f;
    const std::string bytes = Bytes(z, &CJsBase_Zhuang::SaveData_in_Liang);
    EXPECT_EQ(bytes.rfind("##JsBase_Zhuang_in_Liang\n##桩是否被选中过，是否被计算过\n1,0,3\n", 0), 0u);
    CJsBase_Zhuang back;
    auto in = pile_samples::Reader(bytes);
    ASSERT_EQ(back.LoadData_in_Liang(in.get()), 1);
    EXPECT_EQ(Bytes(back, &CJsBase_Zhuang::SaveData_in_Liang), bytes);
    EXPECT_EQ(back.m_fQk, 2345.5f);
    EXPECT_TRUE(back.IsDuanChengZhuang());
    EXPECT_EQ(back.GetNumTuCeng(), 2);

    z.m_bSelected = 0;
    const std::string head = Bytes(z, &CJsBase_Zhuang::SaveData_in_Liang);
    // An unselected pile writes its head line and stops there.
    EXPECT_EQ(head, "##JsBase_Zhuang_in_Liang\n##桩是否被选中过，是否被计算过\n0,0,3\n");
    CJsBase_Zhuang unselected;
    unselected.m_fL = 12.5f;
    auto headIn = pile_samples::Reader(head);
    // The result is 0 although the record is intact, the same value a refused record gives, and
    // the pile keeps what it had.
    EXPECT_EQ(unselected.LoadData_in_Liang(headIn.get()), 0);
    EXPECT_EQ(unselected.m_fL, 12.5f);
}

}  // namespace js_base_zhuang_records_test
