// Provided steel by member kind: areas, ratios, warnings and the texts of
// the calculation document.

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include <calcframe/messages.h>
#include <sectiondesign/liang_xuan_jin_res.h>

namespace provided_steel_test {

namespace {

constexpr double kPi = std::numbers::pi;

// Kind codes as used below: 0 beam, 1 composite beam, 2 slab, 3 composite slab, 4 pile cap.
// Torsion starts at 0, which decides the side bar label written by Get_vs.
CLiangJMData Section(int kind, float b, float h) {
    CLiangJMData d;
    d.m_nKind = kind, d.m_nShape = 0, d.m_fb = b, d.m_fh = h, d.m_fT = 0;
    for (int i = 0; i < 4; ++i) d.m_nZJGrade[i] = 2, d.m_dCover[i] = 35;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    return d;
}

// The message list is shared between tests, so they call ResetMessageState before the step they
// watch. Comparing the whole vector then also proves that nothing extra was posted.
std::vector<std::string> MessageTexts() {
    std::vector<std::string> out;
    for (const auto& m : calcframe::Messages()) out.push_back(m.text);
    return out;
}

std::set<std::string> Keys(const CLiangXuanJinRes& r) {
    std::set<std::string> keys;
    for (const auto& e : r.m_ZJVars.Entries()) keys.insert(e.key);
    for (const auto& e : r.m_GJVars.Entries()) keys.insert(e.key);
    return keys;
}

// Get_A_as works out areas and ratios from the bar texts, and Get_vs then writes the document
// texts from them, so the order matters. Both reach d through m_pJMData and see later changes to
// it.
TEST(SdProvidedBeam, HandValuesAndTexts) {
    CLiangJMData d = Section(0, 300, 600);
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    r.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    r.m_OneEdge[1].m_szOneEdgePJ = "2D20";
    r.m_GuJin.m_szPJ = "d8@200";
    calcframe::ResetMessageState();
    // The area argument is 0 here and the ratio still comes out over 300·600, so a beam takes its
    // section's own dimensions.
    ASSERT_EQ(r.Get_A_as(0, 0), 1);
    // As = 4·π·625/4, ρ = As / (300·600).
    EXPECT_NEAR(r.m_OneEdge[0].m_dArea, kPi * 625, 1e-9);
    EXPECT_NEAR(r.m_OneEdge[0].m_fRatio, 0.010908, 1e-6);
    EXPECT_NEAR(r.m_OneEdge[1].m_dArea, 628.32, 0.005);
    EXPECT_NEAR(r.m_OneEdge[1].m_fRatio, 0.0034907, 1e-6);
    EXPECT_FLOAT_EQ(r.m_OneEdge[0].m_fCover, 35);
    // Stirrups: 2·50.27·1000/200 = 502.65 mm²/m; ρsv = 2·50.27/(300·200).
    EXPECT_NEAR(r.m_GuJin.m_dArea, 502.65, 0.005);
    EXPECT_NEAR(r.m_GuJin.m_fRatio, 2 * kPi * 16 / (300.0 * 200.0), 1e-8);
    EXPECT_TRUE(MessageTexts().empty());
    ASSERT_EQ(r.Get_vs(0), 1);
    EXPECT_EQ(r.m_ZJVars["XuanJin.RTF.XiaZJ"], "4D25(1963mm^2~ ρ=1.09%)");
    EXPECT_EQ(r.m_ZJVars["XuanJin.RTF.ShangZJ"], "2D20(628mm^2~ ρ=0.35%)");
    EXPECT_EQ(r.m_ZJVars.Description("XuanJin.RTF.XiaZJ"), "下部纵筋选筋结果");
    EXPECT_EQ(r.m_GJVars["XuanJin.RTF.GuJin"], "d8@200，2肢(503mm^2~/m ρ`sv~=0.17%)");
    // Side bars: one face's area and ratio, doubled in the text; ρsn with
    // torsion.
    r.m_YaoJin.m_szPJ = "2D14";
    // The side bar area comes from the text just set, hence the second run. 2D14 is read as the
    // bars of one face: 2·π·49 = 308 mm², printed as 616.
    r.Get_A_as(0, 0);
    EXPECT_EQ(r.m_YaoJin.m_nNum, 2);
    EXPECT_NEAR(r.m_YaoJin.m_dArea, 2 * kPi * 49, 1e-9);
    // Torsion changes only the label; 616 / 180000 = 0.34% stands in both texts.
    d.m_fT = 10;
    r.Get_vs(0);
    EXPECT_EQ(r.m_GJVars["XuanJin.RTF.YaoJin"], "2D14(616mm^2~ ρ`sn~=0.34%)");
    d.m_fT = 0;
    r.Get_vs(0);
    EXPECT_EQ(r.m_GJVars["XuanJin.RTF.YaoJin"], "2D14(616mm^2~ ρ=0.34%)");
}

TEST(SdProvidedSlab, AreaPerMetreAndCentroid) {
    CLiangJMData d = Section(2, 1000, 200);
    d.m_dCover[0] = 20;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    r.m_OneEdge[0].m_szOneEdgePJ = "D12@150";
    r.m_OneEdge[1].m_szOneEdgePJ = "D10@200+D12@200";
    // For a slab the caller passes the section area, 1000·200 = 200000, and the steel areas are
    // per metre of width.
    r.Get_A_as(200000, 0);
    // 1000/150 · π·144/4 = 753.98 mm²/m; as = 20 + 12/2.
    EXPECT_NEAR(r.m_OneEdge[0].m_dArea, 753.98, 0.005);
    EXPECT_FLOAT_EQ(r.m_OneEdge[0].m_fas, 26);
    EXPECT_NEAR(r.m_OneEdge[0].m_fRatio, 753.98 / 1000 / 200, 1e-7);
    // Both sizes lie at 200, five of each per metre, so their areas add up: (78.5 + 113.1)·5 = 958
    // mm².
    EXPECT_NEAR(r.m_OneEdge[1].m_dArea, (kPi * 25 + kPi * 36) * 1000 / 200, 1e-6);
    // Edge 0's cover of 20 plus half of the larger bar gives 26. Edge 1's own cover of 35 would
    // give 41, and half of the 10 mm bar only 25.
    EXPECT_FLOAT_EQ(r.m_OneEdge[1].m_fas, 26);  // cover 0 for both edges
    r.m_OneEdge[0].m_szOneEdgePJ = "D25@150";
    r.Get_A_as(200000, 0);
    EXPECT_FLOAT_EQ(r.m_OneEdge[0].m_fas, 32);  // 25 / 2 in integers
    r.Get_vs(0);
    EXPECT_EQ(r.m_ZJVars["XuanJin.RTF.XiaZJ"], "D25@150(3272mm^2~/m ρ=1.64%)");
}

TEST(SdProvidedWarnings, EdgeAndWholeSectionRatios) {
    // 250 × 628.3: two 20 mm bent-up bars are 0.004 of the section.
    CLiangJMData d = Section(0, 250, 628.3f);
    d.m_bAsb = 1, d.m_Asb.m_nNum = 2, d.m_Asb.m_nD = 20;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    calcframe::ResetMessageState();
    // 2.8% and the 0.4% of bent-up bars together pass the 3% limit. All the shares make 4.2%,
    // below 5%, so a whole-section warning must not appear.
    const float bottomHigh[2] = {0.028f, 0.01f};
    r.Get_ChaoPeiJin(bottomHigh, 2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"下部纵筋+弯起钢筋配筋率：3.20%>3%。"});
    EXPECT_EQ(calcframe::Messages().front().code, 1);
    // Top in tension: the bent-up bars join the last edge.
    d.m_fM = -100;
    calcframe::ResetMessageState();
    const float topHigh[2] = {0.01f, 0.028f};
    r.Get_ChaoPeiJin(topHigh, 2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"上部纵筋+弯起钢筋配筋率：3.20%>3%。"});
    d.m_bAsb = 0;
    calcframe::ResetMessageState();
    // The bent-up bars are off and neither edge reaches 3%, so only the sum of 5.1% can raise a
    // warning.
    const float both[2] = {0.025f, 0.026f};
    r.Get_ChaoPeiJin(both, 2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"全截面配筋率：5.10%>5%。"});
    calcframe::ResetMessageState();
    const float four[4] = {0.005f, 0.005f, 0.031f, 0.0f};
    r.Get_ChaoPeiJin(four, 4);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"顶部纵筋配筋率：3.10%>3%。"});
}

// A ratio over a zero area must come out as 0; a plain division would give infinity and set off
// the warnings.
TEST(SdProvidedWarnings, ZeroAreaSectionGivesZeroRatios) {
    CLiangJMData d = Section(0, 300, 600);
    d.m_nShape = 8;  // no outline: area 0
    d.m_bAsb = 1;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    // On a 300 × 600 rectangle 20D32 would be 16085 / 180000 = 8.9%, so the silence below is due
    // to the zero area alone.
    r.m_OneEdge[0].m_szOneEdgePJ = "20D32";
    r.m_OneEdge[1].m_szOneEdgePJ = "20D32";
    calcframe::ResetMessageState();
    r.Get_A_as(0, 0);
    EXPECT_GT(r.m_OneEdge[0].m_dArea, 0.0);
    EXPECT_EQ(r.m_OneEdge[0].m_fRatio, 0.0f);
    EXPECT_EQ(r.m_OneEdge[1].m_fRatio, 0.0f);
    EXPECT_TRUE(MessageTexts().empty());
    d.m_nShape = 0, d.m_fb = 0;
    r.m_GuJin.m_szPJ = "d8@200";
    r.m_YaoJin.m_szPJ = "2D14";
    r.Get_A_as(0, 0);
    EXPECT_EQ(r.m_GuJin.m_fRatio, 0.0f);
    EXPECT_EQ(r.m_YaoJin.m_fRatio, 0.0f);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST(SdProvidedKeys, KeysPerMemberKind) {
    struct Case {
        const char* what;
        int kind, beamType, shape, crossBeam;
        std::set<std::string> keys;
    };
    const std::string p = "XuanJin.RTF.";
    // Only edge 0 gets bars, yet keys for the other edges are expected too: the key set follows
    // from the kind, beam type, shape and cross beam flag, not from which texts are filled.
    const Case cases[] = {
        {"beam", 0, 0, 0, 0, {p + "ShangZJ", p + "XiaZJ", p + "GuJin", p + "YaoJin"}},
        {"ledger beam", 0, 0, 4, 0, {p + "HuaLanZJ", p + "XiaZJ", p + "GuJin", p + "YaoJin"}},
        {"composite beam", 1, 0, 0, 0, {p + "TopZJ1", p + "TopZJ2", p + "XiaZJ", p + "GuJin", p + "YaoJin"}},
        {"composite beam, cross beam", 1, 0, 0, 1,
         {p + "TopZJ1", p + "TopZJ2", p + "TopZJ3", p + "XiaZJ", p + "GuJin", p + "YaoJin"}},
        {"slab", 2, 0, 0, 0, {p + "ShangZJ", p + "XiaZJ", p + "GuJin"}},
        {"composite slab", 3, 0, 0, 0, {p + "TopZJ1", p + "TopZJ2", p + "XiaZJ", p + "GuJin"}},
        {"deep beam", 0, 1, 0, 0, {p + "ShangZJ", p + "XiaZJ", p + "YaoJin"}},
        {"pile cap", 4, 0, 0, 0, {p + "ShangZJ", p + "XiaZJ"}},
    };
    for (const Case& c : cases) {
        CLiangJMData d = Section(c.kind, 300, 600);
        d.m_nBeamType = c.beamType, d.m_nShape = c.shape, d.m_bCrossBeam = c.crossBeam;
        CLiangXuanJinRes r;
        r.m_pJMData = &d;
        r.m_OneEdge[0].m_szOneEdgePJ = c.kind == 2 || c.kind == 3 ? "D12@150" : "4D25";
        r.Get_A_as(1000, 0);
        r.Get_vs(0);
        EXPECT_EQ(Keys(r), c.keys) << c.what;
    }
    // Texts per kind: the slab unit, the layer caption, the deep beam's
    // horizontal bars.
    CLiangJMData slab = Section(3, 1000, 120);
    CLiangXuanJinRes r;
    r.m_pJMData = &slab;
    r.m_OneEdge[2].m_szOneEdgePJ = "D10@200";
    r.Get_A_as(1000, 0);
    r.Get_vs(0);
    EXPECT_EQ(r.m_ZJVars.Description("XuanJin.RTF.TopZJ2"), "现浇层纵筋选筋结果");
    // The 21 bytes end just after ρ, which takes two bytes in UTF-8, so the ratio figure stays out
    // of the comparison. The area is π·25·5 = 393.
    EXPECT_EQ(r.m_ZJVars["XuanJin.RTF.TopZJ2"].substr(0, 21), "D10@200(393mm^2~/m ρ");
    CLiangJMData deep = Section(0, 400, 2000);
    deep.m_nBeamType = 1, deep.m_nGJLegs = 2;
    CLiangXuanJinRes h;
    h.m_pJMData = &deep;
    // On a deep beam the side bar text holds horizontal bars at a spacing, and their area is
    // multiplied by m_nGJLegs.
    h.m_YaoJin.m_szPJ = "d10@200";
    h.Get_A_as(0, 0);
    // 2 legs · π·100/4 · 1000/200 = 785.4 mm²/m, ρ = 785.4/400/1000.
    EXPECT_NEAR(h.m_YaoJin.m_dArea, 2 * kPi * 25 * 5, 1e-9);
    h.Get_vs(0);
    EXPECT_EQ(h.m_GJVars.Description("XuanJin.RTF.YaoJin"), "水平分布钢筋选筋结果");
    EXPECT_EQ(h.m_GJVars["XuanJin.RTF.YaoJin"], "d10@200，2肢(785mm^2~/m ρ=0.20%)");
}

TEST(SdProvidedTendons, PrestressedEdges) {
    CBeamYYLData prestress;
    CLiangJMData d = Section(0, 300, 600);
    d.m_bYYL = 1, d.m_pYYLData = &prestress;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    r.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    r.m_OneEdge[1].m_szOneEdgePJ = "2D20";
    r.m_BotYYL.m_szOneEdgePJ = "6C15.2";
    // This tendon area is set by hand, and Get_A_as derives the ratio from it: 840 / 180000 =
    // 0.47%. Tendons written with a spacing or with "s" have their area worked out instead.
    r.m_BotYYL.m_dArea = 840;
    r.Get_A_as(0, 1);
    EXPECT_EQ(r.m_OneEdge[0].m_dArea, 0.0);  // bottom ordinary bars not counted
    EXPECT_NEAR(r.m_BotYYL.m_fRatio, 840.0 / 180000.0, 1e-7);
    EXPECT_FLOAT_EQ(r.m_BotYYL.m_fCover, 35);
    r.Get_vs(1);
    const auto keys = Keys(r);
    EXPECT_EQ(keys.count("XuanJin.RTF.XiaZJ"), 0u);
    EXPECT_EQ(keys.count("XuanJin.RTF.ShangZJ"), 1u);
    EXPECT_EQ(r.m_ZJVars["XuanJin.RTF.YYLBotZJ"], "6C15.2");
    EXPECT_EQ(keys.count("XuanJin.RTF.YYLTopZJ"), 0u);

    // Slab tendons per metre; a spacing of 0 provides nothing.
    CLiangJMData slab = Section(2, 1000, 200);
    slab.m_bYYL = 1, slab.m_pYYLData = &prestress;
    CLiangXuanJinRes s;
    s.m_pJMData = &slab;
    s.m_BotYYL.m_szOneEdgePJ = "CC15.2@200";
    s.Get_A_as(200000, 1);
    EXPECT_NEAR(s.m_BotYYL.m_dArea, prestress.Get_YYLGJ_Ap(15.2) * 1000 / 200, 1e-9);
    // Without this check the line above would also hold if Get_YYLGJ_Ap returned 0.
    EXPECT_GT(s.m_BotYYL.m_dArea, 0.0);
    // Half the tendon diameter keeps its fraction, 7.6 + 35 = 42.6, unlike the whole-number
    // halving of ordinary slab bars.
    EXPECT_FLOAT_EQ(s.m_BotYYL.m_fas, static_cast<float>(15.2 / 2 + 35));
    EXPECT_NEAR(s.m_BotYYL.m_fRatio, s.m_BotYYL.m_dArea / 200000, 1e-7);
    // The previous run left a positive area, so the zeros below also show that old values are
    // overwritten and not merely left alone.
    s.m_BotYYL.m_szOneEdgePJ = "C15.2@0";
    s.Get_A_as(200000, 1);
    EXPECT_EQ(s.m_BotYYL.m_dArea, 0.0);
    EXPECT_EQ(s.m_BotYYL.m_fRatio, 0.0f);

    // A composite beam counts its edges whatever `which` says.
    CLiangJMData composite = Section(1, 300, 600);
    composite.m_dLayerB[0] = 300, composite.m_dLayerH[0] = 150;
    CLiangXuanJinRes c;
    c.m_pJMData = &composite;
    c.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    c.m_OneEdge[2].m_szOneEdgePJ = "3D16";
    for (int which : {0, 1, 2}) {
        c.Get_A_as(0, which);
        EXPECT_NEAR(c.m_OneEdge[0].m_dArea, kPi * 625, 1e-9) << which;
        EXPECT_NEAR(c.m_OneEdge[2].m_dArea, 3 * kPi * 64, 1e-9) << which;
    }

    // Deep beams count "s" tendons.
    CLiangJMData deep = Section(0, 400, 2000);
    deep.m_nBeamType = 1, deep.m_bYYL = 1, deep.m_pYYLData = &prestress;
    CLiangXuanJinRes h;
    h.m_pJMData = &deep;
    h.m_TopYYL.m_szOneEdgePJ = "4s15.2";
    h.Get_A_as(0, 0);
    // The area is worked out as four tendons times Ap, even with the second argument of Get_A_as
    // at 0.
    EXPECT_NEAR(h.m_TopYYL.m_dArea, 4 * prestress.Get_YYLGJ_Ap(15.2), 1e-9);
}

}  // namespace

}  // namespace provided_steel_test
