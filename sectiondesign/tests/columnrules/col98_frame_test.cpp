// The frame of the 1998 column rules: fall-backs and their messages,
// materials and coefficients, ratio limits, the message hooks and copies.

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <winport/encoding.h>

#include "columnrules/col98_support.h"

namespace col98_frame_test {

using col98test::Count;
using col98test::Materials;
using col98test::Rect;
using col98test::Reported;
using col98test::Reset;
using col98test::Prepare;

// ξb by strain compatibility: β·εcu/(εcu + fy/Es).
double BalancedDepth(double beta, double ecu, double fy, double es) { return beta * ecu / (ecu + fy / es); }

// With β 0.8, εcu 0.0033 and bars of 300 on 2e5, ξb = 0.00264/(0.0033 + 0.0015) = 0.55. alfa_s_max
// follows from it as ξb(1 − ξb/2) = 0.39875, so a change to ξb must move both.
TEST(ColRules98Coefficients, BalancedDepthByStrainCompatibility) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    EXPECT_NEAR(rules.csi_b, 0.5500, 5e-5);
    EXPECT_NEAR(rules.csi_b, BalancedDepth(0.8, 0.0033, 300, 2e5), 1e-6);
    EXPECT_NEAR(rules.alfa_s_max, 0.55 * (1 - 0.275), 1e-6);
    // The second Prepare must recompute ξb for the new bars: 210/2.1e5 is a strain of 0.001,
    // giving 0.00264/0.0043 = 0.61395.
    Prepare(rules, col98test::Grade1Bars());
    EXPECT_NEAR(rules.csi_b, 0.61395, 5e-6);
    EXPECT_NEAR(rules.csi_b, BalancedDepth(0.8, 0.0033, 210, 2.1e5), 1e-6);
}

TEST(ColRules98Coefficients, BetaAndUltimateStrainByGrade) {
    const struct {
        int grade;
        float beta;
        float ecu;
    } cases[] = {{30, 0.8f, 0.0033f},   {50, 0.8f, 0.0033f},  {55, 0.775f, 0.003f}, {60, 0.75f, 0.003f},
                 {76, 0.65f, 0.003f},   {80, 0.65f, 0.003f},  {85, 0.8f, 0.003f}};
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong98 rules;
        Materials m;
        m.grade = c.grade;
        Prepare(rules, m);
        EXPECT_FLOAT_EQ(rules.Get_Beta(), c.beta) << c.grade;
        EXPECT_FLOAT_EQ(rules.Get_ecu(), c.ecu) << c.grade;
        // ξb has to follow both table values; grade 60 gives 0.75·0.003/0.0045 = 0.5.
        EXPECT_NEAR(rules.csi_b, BalancedDepth(c.beta, c.ecu, 300, 2e5), 1e-6) << c.grade;
    }
}

TEST(ColRules98Coefficients, DepthFactorShearStrengthAndAlpha) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    float alfah = 0;
    // The factor is √(800/h0), with 1 for the depth of 500. Beyond 1100 the depth is held, so 1500
    // gives √(800/1100) = 0.853 and not √(800/1500) = 0.730.
    const std::pair<float, double> depths[] = {{500, 1.0}, {900, std::sqrt(800.0 / 900)}, {1500, std::sqrt(800.0 / 1100)}};
    for (const auto& [h0, expected] : depths) {
        EXPECT_EQ(rules.Get_alfah(h0, alfah), 1);
        EXPECT_NEAR(alfah, expected, 1e-6) << h0;
    }
    // fcv is read and overwritten in place. Grade 60 takes the geometric mean with 23.5,
    // √(23.5·27.5) = 25.42, and grade 50 leaves the value as passed.
    float fcv = 27.5f;
    rules.Get_Sheer_fc(60, fcv);
    EXPECT_NEAR(fcv, std::sqrt(23.5 * 27.5), 1e-4);
    fcv = 14.3f;
    rules.Get_Sheer_fc(50, fcv);
    EXPECT_FLOAT_EQ(fcv, 14.3f);
    EXPECT_EQ(rules.Get_Alfa1(), 1.0);
}

TEST(ColRules98Inputs, LengthFallsBackToThreeMetres) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    // Messages left by Prepare are dropped here, so the count below covers Rect alone.
    Reset();
    Rect(rules, -800, 300, 0, 400, 600, 0);
    EXPECT_EQ(Count(Reported(), 210, "柱计算长度错误 !"), 1);
    EXPECT_FLOAT_EQ(rules.l0, 3000);
    // The slenderness of a 3 m column is designed: l0/i = 3000/(600/√12).
    EXPECT_NEAR(rules.l0 / (600 / std::sqrt(12.0)), 17.32, 0.01);
}

TEST(ColRules98Inputs, SizeAndCoverFallBacks) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Reset();
    Rect(rules, -800, 300, 0, 0, 600, 3000);
    EXPECT_EQ(Count(Reported(), 210, "柱配筋时截面尺寸错误 !"), 1);
    EXPECT_EQ(Reported().size(), 1u);
    // One bad side replaces both: the valid depth of 600 also becomes 500, with a single message.
    EXPECT_FLOAT_EQ(rules.b, 500);
    EXPECT_FLOAT_EQ(rules.h, 500);

    Prepare(rules);
    Reset();
    // The width of 40 equals the cover that Prepare sets, which leaves no effective depth across
    // the section. The cover is reported and set to 0, and the size itself is not replaced.
    Rect(rules, -800, 300, 0, 40, 600, 3000);
    EXPECT_EQ(Count(Reported(), 210, "柱配筋时 as 错误 !"), 1);
    EXPECT_FLOAT_EQ(rules.as, 0);

    // A circle is size-checked through b (its radius), whatever D is.
    Prepare(rules);
    Reset();
    rules.set_value(0, 0, 0, 0, -1e6f, 0, 0, 600, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    EXPECT_EQ(Count(Reported(), 210, "柱配筋时截面尺寸错误 !"), 1);
    EXPECT_FLOAT_EQ(rules.b, 500);
}

TEST(ColRules98Inputs, ShearSpanHeldAndForcesScaled) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    // The shear span ratio is held between 1.4 and 3; 2.2 lies inside and passes unchanged.
    for (const auto& [lambda, held] : {std::pair{1.0f, 1.4f}, {2.2f, 2.2f}, {5.0f, 3.0f}}) {
        rules.set_value(1e6f, 2e3f, 3e6f, 4e3f, -5e3f, 400, 600, 0, 3000, 20, 1, lambda, 0.85f, COLUMNJM_JX, 1);
        EXPECT_FLOAT_EQ(rules.jkb, held);
    }
    // These values are read after three set_value calls, yet they carry 0.85 once, because the
    // factor is applied to the incoming arguments and not to the stored forces. The fourth
    // argument is the one that lands in Vy. MxIn keeps the moment before scaling.
    EXPECT_FLOAT_EQ(rules.Mx, 0.85e6f);
    EXPECT_FLOAT_EQ(rules.Vy, 4e3f * 0.85f);
    EXPECT_FLOAT_EQ(rules.N, -5e3f * 0.85f);
    EXPECT_FLOAT_EQ(rules.MxIn, 1e6f);
    EXPECT_FLOAT_EQ(rules.ea, 20);
    EXPECT_EQ(rules.bSeismic, 0);  // not seismic: the flag is dropped
    // The same flag of 1 is now kept, since the member has seismic grade 2.
    Prepare(rules, Materials{}, 0.006f, 2);
    rules.set_value(0, 0, 0, 0, -5e3f, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 1);
    EXPECT_EQ(rules.bSeismic, 1);
}

TEST(ColRules98Inputs, ConstructionFactorOnCompressionAndZero) {
    const struct {
        float n;
        float fc;
    } cases[] = {{-1e5f, 14.3f * 0.8f}, {0, 14.3f * 0.8f}, {1e5f, 14.3f}};
    // Compression is negative. The factor reduces fc to 14.3·0.8 = 11.44 for compression and also
    // for a zero force, while tension leaves fc alone and stores a factor of 1.
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong98 rules;
        Prepare(rules);
        rules.set_value(0, 0, 0, 0, c.n, 400, 600, 0, 3000, 0, 0.8f, 2, 1, COLUMNJM_JX, 0);
        EXPECT_FLOAT_EQ(rules.fc, c.fc) << c.n;
        EXPECT_FLOAT_EQ(rules.SGGYXS, c.n < 1e-6f ? 0.8f : 1.0f) << c.n;
    }
    // Kept: a second set_value without Ini compounds the factor.
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    for (int i = 0; i < 2; ++i)
        rules.set_value(0, 0, 0, 0, -1e5f, 400, 600, 0, 3000, 0, 0.8f, 2, 1, COLUMNJM_JX, 0);
    EXPECT_FLOAT_EQ(rules.fc, 14.3f * 0.8f * 0.8f);
}

TEST(ColRules98Inputs, IniAndCustomFallBacks) {
    PJ_COLUMN_GangGong98 rules;
    Reset();
    // Unknown grades read as 0 from the tables.
    rules.Ini(0, 0, 0, 0.006f, 7, 0);
    // The list is copied before the next Reset, so the checks below still see the messages of Ini.
    const auto reported = Reported();
    EXPECT_EQ(Count(reported, 201, "配筋计算时 as 错 !"), 1);
    EXPECT_EQ(Count(reported, 210, "配筋计算时抗震等级错 !"), 1);
    EXPECT_EQ(Count(reported, 201, "配筋计算时混凝土强度等级错误!"), 1);
    // One bar message is expected although fy and fyv both end at 300. The two custom setters
    // further down report separately, hence the count of 2 there.
    EXPECT_EQ(Count(reported, 210, "配筋计算时钢筋强度等级错误!"), 1);
    EXPECT_FLOAT_EQ(rules.as, 35);
    EXPECT_FLOAT_EQ(rules.as1, 35);
    EXPECT_EQ(rules.seismicGrade, 0);
    EXPECT_FLOAT_EQ(rules.fc, 11.9f);
    EXPECT_FLOAT_EQ(rules.fy, 300);
    EXPECT_FLOAT_EQ(rules.fyv, 300);

    Reset();
    // Empty custom properties have their own fall-backs, 10.0 for concrete and 310 for bars, which
    // differ from the 11.9 and 300 that Ini chooses.
    rules.SetCustomCon(Con_Prop{});
    rules.SetCustomReinZ(Rein_Prop{});
    rules.SetCustomReinG(Rein_Prop{});
    EXPECT_EQ(Count(Reported(), 201, "配筋计算时混凝土强度等级错误!"), 1);
    EXPECT_EQ(Count(Reported(), 210, "配筋计算时钢筋强度等级错误!"), 2);
    EXPECT_FLOAT_EQ(rules.fc, 10.0f);
    EXPECT_FLOAT_EQ(rules.fy, 310);
    EXPECT_FLOAT_EQ(rules.fyv, 310);

    // Strengths above 360 are designed with 360; f′y is taken as given.
    Rein_Prop strong;
    strong.n = 4;
    strong.fy = strong.fy1 = 435;
    strong.Es = 2e5f;
    rules.SetCustomReinZ(strong);
    rules.SetCustomReinG(strong);
    EXPECT_FLOAT_EQ(rules.fy, 360);
    EXPECT_FLOAT_EQ(rules.fy1, 435);
    EXPECT_FLOAT_EQ(rules.fyv, 360);
    // ξb must use the capped strength: 0.00264/(0.0033 + 0.0018) = 0.518, where 435 would give
    // 0.482.
    EXPECT_NEAR(rules.csi_b, BalancedDepth(0.8, 0.0033, 360, 2e5), 1e-6);
}

TEST(ColRules98Ratios, MinimaByGradeAndMemberKind) {
    // The rows fit these rules: the total is the input ratio but at least 0.004; a face takes a
    // quarter of the input ratio but at least 0.0025 for zjCode 1 or 0.002 for zjCode 2; the
    // stirrup minimum follows gjCode. In the third row 0.012/4 = 0.003 governs the face.
    const struct {
        int zjCode;
        int gjCode;
        float rouMin;
        float n;
        float all, oneFace, stirrup;
    } cases[] = {
        {1, 1, 0.002f, -1e5f, 0.004f, 0.0025f, 0.0012f},
        {2, 2, 0.002f, -1e5f, 0.004f, 0.002f, 0.0008f},
        {2, 1, 0.012f, -1e5f, 0.012f, 0.003f, 0.0012f},
        {2, 1, 0.006f, 0.0f, 0.006f, 0.002f, 0.0012f},
        {1, 1, 0.006f, 1e5f, 0.006f, 0.0025f, 0.0012f},
    };
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong98 rules;
        Materials m;
        m.zjCode = c.zjCode;
        m.gjCode = c.gjCode;
        Prepare(rules, m, c.rouMin);
        rules.set_value(0, 0, 0, 0, c.n, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
        EXPECT_FLOAT_EQ(rules.rou_min_all, c.all);
        EXPECT_FLOAT_EQ(rules.rou_v_min, c.stirrup);
        EXPECT_FLOAT_EQ(rules.rou_max_all, 0.05f);
        const bool compression = c.n < -1e-6f;
        // A zero force reports the tension minima.
        EXPECT_FLOAT_EQ(compression ? rules.rou_min_one : rules.rou_min_la, c.oneFace);
        if (!compression) {
            EXPECT_FLOAT_EQ(rules.rou_min_ya, c.oneFace);
        }
        const std::string face = calcframe::FormatTyped("%.5f", c.oneFace);
        // Both face entries carry the same ratio for compression and tension alike, with five
        // decimals, unlike the maximum, which is written as plain 0.05.
        EXPECT_EQ(rules.varWan["Zhu.Wan.rou_min_la"], face);
        EXPECT_EQ(rules.varWan["Zhu.Wan.rou_min_ya"], face);
        EXPECT_EQ(rules.varWan["Zhu.Wan.rou_min_all"], calcframe::FormatTyped("%.5f", c.all));
        EXPECT_EQ(rules.varWan["Zhu.Wan.rou_max_all"], "0.05");
        EXPECT_EQ(rules.varWan.Description("Zhu.Wan.rou_min_la"), "受拉边最小配筋率");
    }
}

// The paragraphs a document holds, each as (text, colour of its first run).
std::vector<std::pair<std::string, int>> Paragraphs(const CRTF& doc) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& block : doc.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        // Blocks of other kinds are skipped, so the paragraph counts in the tests ignore them.
        if (!p) continue;
        std::string text;
        for (const auto& run : p->runs) text += run.text;
        // A paragraph without runs has no colour and gets −1, which no real colour matches.
        out.emplace_back(text, p->runs.empty() ? -1 : p->runs.front().rgb);
    }
    return out;
}

TEST(ColRules98Hooks, PendingLimitTextsInFlagOrderInRed) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules, Materials{}, 0.006f, 1);
    // A squat column over its axial ratio: flag 0.
    Rect(rules, -3000, 50, 0, 400, 600, 3000, 0, 100);
    // The ratio is 3000e3/(14.3·240000) = 0.87 against 0.65, the grade 1 limit of 0.70 lowered for
    // a short column.
    rules.ZhouYaBi();
    ASSERT_EQ(rules.bCJCX[0], 1);
    // Flags 1 and 2 pending from other checks.
    rules.bCJCX[1] = 1;
    rules.strMsg[1] = "截面尺寸不满足\n";
    rules.bCJCX[2] = 1;
    rules.strMsg[2] = "全部纵筋超筋\n";
    EXPECT_EQ(rules.if_CJCX(), 1);
    EXPECT_EQ(rules.if_GZPJ(), 0);
    CRTF doc;
    PJ_GouJian& base = rules;
    base.Out_Message(doc.GetFile());
    const auto paragraphs = Paragraphs(doc);
    // The newline closing each message ends its paragraph and does not appear in the text or add
    // an empty paragraph.
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].first, "轴压比超:           N/(A*fc)   >   最大轴压比=0.6500");
    EXPECT_EQ(paragraphs[1].first, "截面尺寸不满足");
    EXPECT_EQ(paragraphs[2].first, "全部纵筋超筋");
    for (const auto& p : paragraphs) EXPECT_EQ(p.second, 0xFF0000);  // colour 255 (COLORREF red)
}

TEST(ColRules98Hooks, DetailingTextsArePlain) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 0, 400, 600, 3000);
    rules.PianLaYa();
    ASSERT_EQ(rules.bGZPJ[1], 1);
    auto f = calcframe::TextFile::ToMemory();
    rules.Out_Message(f.get());
    // The text is written in GBK and has to be converted before comparison. Matching the whole
    // buffer also shows that no colour code or second message was written.
    EXPECT_EQ(winport::GbkToUtf8(f->Bytes()).text, "y向单边纵筋构造配筋:Us=0.000%   <   Us_min=0.200%\n");
    // A fresh object reports every flag with empty texts.
    PJ_COLUMN_GangGong98 fresh;
    EXPECT_EQ(fresh.if_CJCX(), 1);
    EXPECT_EQ(fresh.if_GZPJ(), 1);
}

TEST(ColRules98Frame, CopiesKeepEveryFieldAndStore) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 0, 400, 600, 3000);
    // A design is run first so that the areas, flags, messages and result store hold something
    // worth copying; bGZPJ[1] and strMsg[4] belong to the same side-face check.
    rules.PianLaYa();
    PJ_COLUMN_GangGong98 copy(rules);
    PJ_COLUMN_GangGong98 assigned;
    assigned = rules;
    for (const PJ_COLUMN_GangGong98* c : {&copy, &assigned}) {
        EXPECT_EQ(c->Asx, rules.Asx);
        EXPECT_EQ(c->Asy, rules.Asy);
        EXPECT_EQ(c->strMsg[4], rules.strMsg[4]);
        EXPECT_EQ(c->bGZPJ[1], 1);
        EXPECT_EQ(c->varWan.Entries().size(), rules.varWan.Entries().size());
        EXPECT_EQ(c->varWan["Zhu.Wan.RTF.As"], rules.varWan["Zhu.Wan.RTF.As"]);
    }
}

}  // namespace col98_frame_test
