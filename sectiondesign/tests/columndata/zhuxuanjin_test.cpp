// The column bar selection: provided areas and ratios against closed forms,
// the document texts, comparison, assignment and its record.

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <drawpens/tb_env.h>
#include <materials/material_lookup.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>
#include <sectiondesign/zhuxuanjin.h>

#include "columndata/zhujm_test_support.h"

namespace zhuxuanjin_test {

constexpr double kPi = std::numbers::pi;
// The literal is split because a hex escape takes every hex digit that follows. Written as one
// piece, \x0106 would be read as a single escape instead of the byte 1 followed by the text 06.
const std::string kFail = "\u3000\x01" "06";

void SetFace(CZongJinOneEdge& face, const std::string& text) {
    face.m_szPJ[0] = text;
    face.m_szOneEdgePJ = text;
}

// Binds both pointers: sizes and grades come from the data, while the document texts compare with
// the required areas in the result. Either pointer left out would leave the selection without one
// side of that comparison.
struct Bound {
    Bound() {
        s.pData = &data;
        s.pResult = &result;
    }
    CZhuJMData data;
    CZhuJMResult result;
    CZhuXuanJinRes s;
};

TEST(SdColumnSelectionAreas, FacesStirrupsAndRatios) {
    Bound b;
    b.data.fB = 400;
    b.data.fH = 600;
    SetFace(b.s.ZJShang, "4D20");
    b.s.GJ1.m_szPJ = "d10@100";
    b.s.GJ1.m_nLegs = 5;  // replaced by the data's legs
    ASSERT_EQ(b.s.Get_A_as(), 1);
    // Four bars of 20 mm have 4·π·20²/4 = 400π mm².
    const double top = 4 * kPi * 100;
    EXPECT_NEAR(b.s.ZJShang.m_dArea, top, 1e-9);
    EXPECT_NEAR(b.s.ZJShang.m_dArea, 1256.64, 0.01);
    // The ratio uses the gross section b·h, 1256.64 / 240000 = 0.0052, not the effective depth.
    EXPECT_NEAR(b.s.ZJShang.m_fRatio, top / (400.0 * 600), 1e-7);
    EXPECT_EQ(b.s.ZJXia.m_dArea, 0.0);
    EXPECT_EQ(b.s.GJ1.m_nLegs, 2);
    // Two legs of 10 mm at 100 mm give 2·78.54·1000/100 = 1570.8 mm² per metre. Divided by 1000
    // and by b = 400, that is a ratio of 0.0039.
    EXPECT_NEAR(b.s.GJ1.m_dArea, 1570.80, 0.005);
    EXPECT_NEAR(b.s.GJ1.m_fRatio, 1.5708 / 400, 1e-7);
    EXPECT_FLOAT_EQ(b.s.ZJXia.m_fas, 35.0f);

    // Direction 0 turns the section, so the stirrup ratio is taken over h instead of b.
    b.data.nPJFangXiang = 0;
    b.s.Get_A_as();
    EXPECT_NEAR(b.s.GJ1.m_fRatio, 1.5708 / 600, 1e-7);
}

TEST(SdColumnSelectionAreas, GradeOneNotationIsScaledByTheStrengths) {
    Bound b;  // grade 3 data
    SetFace(b.s.ZJXia, "4d12");
    b.s.Get_A_as();
    // Grade-1 bars count as grade-3 bars of the same force.
    Rein_Prop p1, p3;
    get_rein_property(1, &p1);
    get_rein_property(3, &p3);
    // Without different strengths the factor would be 1 and the next check would pass with no
    // scaling at all.
    ASSERT_GT(p3.fy, p1.fy);
    EXPECT_NEAR(b.s.ZJXia.m_dArea, 4 * kPi * 36 * p1.fy / p3.fy, 1e-6);
}

TEST(SdColumnSelectionAreas, CircleAndSquareArrangement) {
    Bound b;
    b.data.nJMType = 1;
    b.data.fD = 800;
    SetFace(b.s.ZJYuan, "12E25");
    b.s.Get_A_as();
    // Twelve bars of 25 mm, about 5890 mm², measured against the full circle of 800 mm.
    const double ring = 12 * kPi * 625 / 4;
    EXPECT_NEAR(b.s.ZJYuan.m_dArea, ring, 1e-9);
    EXPECT_NEAR(b.s.ZJYuan.m_fRatio, ring / (kPi * 800 * 800 / 4), 1e-7);
    EXPECT_NEAR(b.s.GetArea(), ring, 1e-9);
    // Ring bars of another grade than the data's count by the strengths.
    SetFace(b.s.ZJYuan, "12D25");
    b.s.Get_A_as();
    Rein_Prop p1, p3;
    get_rein_property(1, &p1);
    get_rein_property(3, &p3);
    EXPECT_NEAR(b.s.ZJYuan.m_dArea, ring * p1.fy / p3.fy, 1e-6);
    // Stirrups of a circle over the side of the square of equal area.
    b.s.GJ1.m_szPJ = "d10@100";
    b.s.Get_A_as();
    // The equal square has a side of √π·400 = 709 mm, so the ratio is 1.5708 / 709 = 0.0022.
    EXPECT_NEAR(b.s.GJ1.m_fRatio, 1.5708 / (std::sqrt(kPi) * 400), 1e-7);

    b.data.nJMType = 0;
    SetFace(b.s.ZJShang, "4C20");  // "C" read as "E"
    // The area is twelve bars of 20 mm at 100π each, though only the top face is given: four bars
    // to a side with the corners counted once, 4·4 − 4 = 12.
    EXPECT_NEAR(b.s.GetArea(), 1200 * kPi, 1e-9);
    EXPECT_NEAR(b.s.GetArea(), 3769.91, 0.005);
    b.data.nJMType = 4;
    EXPECT_EQ(b.s.GetArea(), 0.0);
}

// Stirrups at a spacing of 0 (a notation the parser refuses) provide
// nothing per metre: no 0/0 in the area or the ratio.
TEST(SdColumnSelectionAreas, StirrupSpacingZeroGivesNoStirrupArea) {
    Bound b;
    b.data.fB = 400;
    b.data.fH = 600;
    b.s.GJ1.m_szPJ = "d10@0";
    ASSERT_EQ(b.s.Get_A_as(), 1);
    EXPECT_EQ(b.s.GJ1.m_nS, 0);
    EXPECT_EQ(b.s.GJ1.m_dArea, 0.0);
    EXPECT_EQ(b.s.GJ1.m_fRatio, 0.0f);
}

TEST(SdColumnSelectionAreas, ZeroSizesGiveZeroRatios) {
    Bound b;
    // A width of 0 makes the gross area 0. The ratios must come out as 0, and the text must print
    // 0.00% rather than the result of a division by zero.
    b.data.fB = 0;
    SetFace(b.s.ZJShang, "4D20");
    b.s.GJ1.m_szPJ = "d10@100";
    b.s.Get_A_as();
    EXPECT_EQ(b.s.ZJShang.m_fRatio, 0.0f);
    EXPECT_EQ(b.s.GJ1.m_fRatio, 0.0f);
    b.result.AsReqShang = 100;
    b.s.Get_vs();
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsShang"], "4D20(1257mm^2~ ρ=0.00%) > A`s~=100mm^2~，配筋满足。");
}

TEST(SdColumnSelectionAreas, TendonAreasFromTheRecord) {
    Bound b;
    // The data keeps a raw pointer to this record, so it has to outlive the calls below.
    CColuYYLData record;
    b.data.bYYL = 1;
    b.data.pYYLData = &record;
    // The three texts cover a full count and diameter, a text that does not parse, and one without
    // a diameter. The last two set the area to 0, while an empty text does not touch it.
    SetFace(b.s.ZJShang, "5s12.7");
    SetFace(b.s.ZJXia, "junk");
    SetFace(b.s.ZJZuo, "5s");
    b.s.ZJYou.m_dArea = 33;  // empty text: left as it is
    b.s.Get_A_as_YYL();
    EXPECT_NEAR(b.s.ZJShang.m_dArea, 5 * record.Get_YYLGJ_Ap(12.7), 1e-9);
    EXPECT_EQ(b.s.ZJXia.m_dArea, 0.0);
    EXPECT_EQ(b.s.ZJZuo.m_dArea, 0.0);
    EXPECT_EQ(b.s.ZJYou.m_dArea, 33.0);
    // The ordinary-bar areas are not read for a prestressed section.
    b.s.Get_A_as();
    EXPECT_NEAR(b.s.ZJShang.m_dArea, 5 * record.Get_YYLGJ_Ap(12.7), 1e-9);
}

TEST(SdColumnSelectionTexts, RectangleTopAndBottom) {
    Bound b;
    b.data.fB = 400;
    b.data.fH = 600;
    SetFace(b.s.ZJShang, "4D20");
    SetFace(b.s.ZJXia, "2D20");
    b.s.GJ1.m_szPJ = "d10@100";
    // Top: 1257 provided against 1000 passes. Bottom: 628 against 900 fails. Left: 120 required
    // and nothing provided. Stirrups: 1571 against 1600 fails by a little.
    b.result.AsReqShang = 1000;
    b.result.AsReqXia = 900;
    b.result.AsReqZuo = 120;
    b.result.Av = 1600;
    // Areas come first: the texts print and compare the areas this call stores, and Get_vs does
    // not refresh them from the notation here.
    b.s.Get_A_as();
    b.s.Get_vs();
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsShang"], "4D20(1257mm^2~ ρ=0.52%) > A`s~=1000mm^2~，配筋满足。");
    EXPECT_EQ(b.s.vsZJ.Description("Zhu.XuanJin.RTF.AsShang"), "上部配筋");
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsXia"],
              kFail + "2D20(628mm^2~ ρ=0.26%) < A`s~=900mm^2~，配筋不满足!");
    // An empty left face: the short form on both sides.
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsZuo"], kFail + "A`s~=120mm^2~，配筋不满足!");
    // The right side repeats the left text with its own description, although only AsReqZuo was
    // set.
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsYou"], kFail + "A`s~=120mm^2~，配筋不满足!");
    EXPECT_EQ(b.s.vsZJ.Description("Zhu.XuanJin.RTF.AsYou"), "右部配筋");
    EXPECT_EQ(b.s.vsGJ["Zhu.XuanJin.RTF.Avy"],
              kFail + "d10@100，2肢。(1571mm^2~/m ρ`sv~=0.39%) < Asv=1600mm^2~/m，配筋不满足!");
    EXPECT_EQ(b.s.vsGJ.Description("Zhu.XuanJin.RTF.Avy"), "箍筋");

    b.result.Av = 1500;
    b.data.bYYL = 1;  // prestressed: the symbol changes
    // Get_A_as is not run again, so the areas printed are those of the ordinary bars. Only the
    // limit of 1500 and the symbol have changed.
    b.s.Get_vs();
    EXPECT_EQ(b.s.vsGJ["Zhu.XuanJin.RTF.Avy"],
              "d10@100，2肢。(1571mm^2~/m ρ`sv~=0.39%) > Asv=1500mm^2~/m，配筋满足。");
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsShang"], "4D20(1257mm^2~ ρ=0.52%) > A`p~=1000mm^2~，配筋满足。");
}

TEST(SdColumnSelectionTexts, LeftAndRightDesigned) {
    Bound b;
    b.data.nPJFangXiang = 0;
    SetFace(b.s.ZJZuo, "5D25");
    SetFace(b.s.ZJYou, "5D25");
    SetFace(b.s.ZJXia, "3D16");
    b.result.AsReqXia = 500;
    b.s.Get_A_as();
    b.s.Get_vs();
    // Five bars of 25 mm give 5·490.87 = 2454 mm².
    EXPECT_NE(b.s.vsZJ["Zhu.XuanJin.RTF.AsZuo"].find("5D25(2454mm^2~"), std::string::npos);
    const std::string bottom = b.s.vsZJ["Zhu.XuanJin.RTF.AsXia"];
    EXPECT_EQ(bottom, "3D16(603mm^2~ ρ=0.03%) > A`s~=500mm^2~，配筋满足。");
    // With left and right designed, bottom and top are the secondary pair, and the top takes over
    // the bottom's text even with an empty top face.
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsShang"], bottom);
}

TEST(SdColumnSelectionTexts, NoSideTextsWithoutConstructionBars) {
    Bound b;
    b.data.bSideGouZao = 0;
    b.s.GJ1.m_szPJ = "d10@100";
    b.s.Get_A_as();
    b.s.Get_vs_JX();
    // With side construction bars switched off the secondary faces give no entry, but the stirrup
    // text must still be written.
    EXPECT_EQ(b.s.vsZJ.Count(), 0u);
    EXPECT_TRUE(b.s.vsGJ.Contains("Zhu.XuanJin.RTF.Avy"));
}

TEST(SdColumnSelectionTexts, CircleTexts) {
    Bound b;
    b.data.nJMType = 2;
    b.data.fD = 1000;
    b.data.fd = 600;
    SetFace(b.s.ZJYuan, "16E25");
    b.s.GJ1.m_szPJ = "d10@100";
    b.result.AsAll = 8000;
    b.result.Av = 100;
    b.s.Get_A_as();
    b.s.Get_vs();
    // The hole counts here: 7854 / (π·(1000² − 600²)/4) = 1.56 %.
    EXPECT_EQ(b.s.vsZJ["Zhu.XuanJin.RTF.AsAll"],
              kFail + "16E25(7854mm^2~ ρ=1.56%) < As=8000mm^2~，配筋不满足!");
    EXPECT_EQ(b.s.vsZJ.Description("Zhu.XuanJin.RTF.AsAll"), "全部纵筋");
    // The stirrup ratio ignores the hole: 1.5708 / (√π·500) = 0.18 %. A circle also prints no
    // number of legs after the notation.
    EXPECT_EQ(b.s.vsGJ["Zhu.XuanJin.RTF.Avy"], "d10@100(1571mm^2~/m ρ`sv~=0.18%) > Asv=100mm^2~/m，配筋满足。");
    EXPECT_EQ(b.s.vsGJ.Description("Zhu.XuanJin.RTF.Avy"), "圆箍筋");
}

TEST(SdColumnSelectionRecord, EqualityAssignmentAndRecord) {
    CZhuXuanJinRes a = zhujmtest::GoldenSelection(0);
    CZhuXuanJinRes b = zhujmtest::GoldenSelection(0);
    EXPECT_EQ(a == b, 1);
    b.YYShang.m_szPJ1 = "8E32";  // the top flange is not compared
    // Areas and document texts follow from the notation, so they take no part in the comparison.
    b.ZJShang.m_dArea = 99;
    b.vsZJ.Clear();
    EXPECT_EQ(a == b, 1);
    b.YYXia.m_szPJ2 = "d6@100";
    EXPECT_EQ(a == b, 0);
    // The copy is restored before each change, so each comparison sees a single difference.
    b = a;
    b.GJ2.m_nLegs = 9;
    EXPECT_EQ(a == b, 0);
    b = a;
    b.ZJYou.m_szPJ[2] = "2E12";
    EXPECT_EQ(a == b, 0);

    CZhuJMResult owner;
    CZhuJMData data;
    a.pData = &data;
    a.pResult = &owner;
    CZhuXuanJinRes c;
    c = a;
    EXPECT_EQ(c.pData, &data);
    // Assignment carries the data pointer over but not the owning result, so a copy must be
    // attached to its own result before its texts are built.
    EXPECT_EQ(c.pResult, nullptr);

    const std::string bytes = zhujmtest::SaveToBytes(a);
    CZhuXuanJinRes read;
    ASSERT_EQ(zhujmtest::LoadFromBytes(read, bytes), 1);
    // The edge record keeps the row texts; the combined texts are derived.
    EXPECT_EQ(read.ZJXia.m_szPJ[1], "2E20");
    EXPECT_EQ(read.ZJYuan.m_szPJ[0], "12E20");
    EXPECT_EQ(read.ZJXia.m_szOneEdgePJ, "");
    EXPECT_EQ(read.GJ2.m_nLegs, 3);
    EXPECT_EQ(read.YYShang.m_szPJ1, "4E16");
    EXPECT_EQ(read.vsZJ["Zhu.XuanJin.RTF.AsShang"], "5E22，配筋满足。");
    // Saving again gives the same bytes, which shows that the derived texts lost on loading are
    // not part of the record.
    EXPECT_EQ(zhujmtest::SaveToBytes(read), bytes);
    // Top face first: its line opens the record after the two stores.
    CZhuXuanJinRes truncated = zhujmtest::GoldenSelection(1);
    // The search starts before the closing line break and finds the one before it, so exactly the
    // last line is cut off. The load must fail without having replaced the top face, which is 5E22
    // in the file.
    EXPECT_EQ(zhujmtest::LoadFromBytes(truncated, bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1)), 0);
    EXPECT_EQ(truncated.ZJShang.m_szPJ[0], "4E25");
}

}  // namespace zhuxuanjin_test
