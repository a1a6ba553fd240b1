// The wall phase: its report tables (headings, column sets, merges,
// borders, the span-number rules), crack tables, diagrams and block.

#include <algorithm>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>

#include "caissonrebar/wall_phase.h"
#include "support/doc_dump.h"
#include "support/report_dump.h"
#include "support/golden.h"

namespace wall_phase_test {

using gravitymodel::MT_CX_JIEGOU;

using crtest::ReportDump;

CGRQWGJResultOneZH Comb(int kind, double q) {
    CGRQWGJResultOneZH comb;
    comb.m_nKind = kind;
    CGRQWGJResultLoad load;
    load.SetName("土压力");
    load.m_dLoad[0] = q;
    load.m_dLoad[1] = 2 * q;
    load.m_dGamma = 1.35;
    load.m_dPsiC = 0.7;
    load.m_dPsiQ = 0.6;
    comb.m_Loads = {load};
    return comb;
}

// A phase of a kind with the given strip spans (each strip alike) and panels.
CGRQWRCCaissonWallPhase Phase(int phase, int kind, int strips, int spans, int panels) {
    CGRQWRCCaissonWallPhase p;
    p.phase = phase;
    for (int b = 0; b < strips; ++b) {
        CGRQWRCCaissonWallBarUp strip;
        strip.thickness = 0.35;
        for (int i = 0; i < spans; ++i) {
            CGRQWRCCaissonWallSpanUp span;
            span.m_dL = 4.0;
            span.m_Comb = Comb(kind, 10 + i);
            span.m_CombN = Comb(kind, 5);
            span.CalLoad();
            for (int k = 0; k < 3; ++k) span.m_Res.m_M[k].m_dValue = (k == 1 ? 13.333 : -26.667) * (b + 1);
            strip.spans.push_back(span);
        }
        p.strips.push_back(strip);
    }
    p.lower.thickness = 0.35;
    p.lower.height = 6.0;
    for (int m = 0; m < panels; ++m) {
        CGRQWRCCaissonWallSpanDown panel;
        panel.m_dL = 4.0;
        panel.m_Comb = Comb(kind, 30);
        panel.CalLoad();
        panel.m_ResV.m_M[2].m_dValue = -40.5;
        p.lower.spans.push_back(panel);
    }
    return p;
}

std::string Fixture(const char* name) { return std::string(CAISSONREBAR_FIXTURES) + "/wallreport/" + name; }

std::string Report(const CGRQWRCCaissonWallPhase& p, MT_CX_JIEGOU kind, int single) {
    CRTF rtf;
    p.Out_JSS__NeiLi_And_ReinTable(&rtf, "3.1 ", kind, single);
    rtf.InsertText("--- cracks\n");
    p.Out_JSS_Detail_CrackTable(&rtf, kind, single);
    return ReportDump(rtf);
}

TEST(CrWallPhaseReport, PersistentAndTransientPhasesMatchTheirDumps) {
    // Persistent: two strips (one of two spans, one of a single span) and
    // two panels; transient construction phase "沉放" with the single flag.
    CGRQWRCCaissonWallPhase persistent = Phase(-1, 0, 2, 2, 2);
    persistent.strips[1].spans.resize(1);
    sdtest::CompareOrRegen(Report(persistent, gravitymodel::CX_QianBi, 0), Fixture("phase_persistent.txt"));
    sdtest::CompareOrRegen(Report(Phase(2, 1, 1, 3, 3), gravitymodel::CX_QianBi, 1), Fixture("phase_transient.txt"));
}

TEST(CrWallPhaseReport, HeadingRulesByPartAndKind) {
    struct Case {
        int kind, strips, spans, single;
        MT_CX_JIEGOU member;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        // No strips: the lower part is numbered 1.
        {0, 0, 0, 0, gravitymodel::CX_QianBi, {"P 1 )1.5L以下：\n"}, {"1.5L以上条"}},
        // Kind 4: axial tables for the strip only, and the crack heading ":".
        {0, 1, 2, 0, gravitymodel::CX_HengGe,
         {"P 1) 1.5L以上条1：", "P 轴力作用标准值表：", "P 轴力表：", "P 2 )1.5L以下：", "P 1) 1.5以上:",
          "轴力设计值(kN)"},
         {"1.5以上条1:"}},
        // Kind 3 keeps the strip words and has no axial tables.
        {0, 1, 2, 0, gravitymodel::CX_HouBi, {"P 1) 1.5以上条1:", "P 2) 1.5L以下:"}, {"轴力表", "轴力设计值"}},
        // Seismic: the factor columns "分项" and "组合" only.
        {2, 1, 2, 0, gravitymodel::CX_QianBi, {"1000B10,10,10,0* 组合|\n"}, {"准永久|"}},
        // Bottom slab kind names the crack groups 横向 and 纵向.
        {0, 1, 2, 0, gravitymodel::CX_DiBan, {" 3250* 横向|", " 2320* 纵向|"}, {" 3250* 水平|"}},
    };
    for (const Case& c : cases) {
        const std::string dump = Report(Phase(-1, c.kind, c.strips, c.spans, 2), c.member, c.single);
        for (const std::string& s : c.present) EXPECT_NE(dump.find(s), std::string::npos) << s << "\n" << dump;
        for (const std::string& s : c.absent) EXPECT_EQ(dump.find(s), std::string::npos) << s << "\n" << dump;
    }
    // Kind 4 never writes axial tables for the lower part: one of each.
    const std::string axial = Report(Phase(-1, 0, 1, 2, 2), gravitymodel::CX_HengGe, 0);
    EXPECT_EQ(axial.find("P 轴力表："), axial.rfind("P 轴力表："));
}

TEST(CrWallPhaseReport, KindWithoutPanelsComesFromTheFirstStripSpan) {
    EXPECT_EQ(Phase(-1, 1, 1, 2, 0).CombKind(), 1);
    EXPECT_EQ(Phase(-1, 2, 1, 2, 3).CombKind(), 2);
    EXPECT_EQ(Phase(-1, 1, 0, 0, 0).CombKind(), 0);
    EXPECT_EQ(CGRQWRCCaissonWallPhase::PhaseName(-1), "使用期");
    EXPECT_EQ(CGRQWRCCaissonWallPhase::PhaseName(2), "沉放");
    EXPECT_EQ(CGRQWRCCaissonWallPhase::PhaseName(7), "使用期");
}

// Texts of the canvas in drawing order.
std::vector<std::string> Texts(const DXF& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(d.GetEntity(i))) out.push_back(t->text);
    return out;
}

int Count(const std::vector<std::string>& texts, const std::string& s) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), s));
}

TEST(CrWallPhaseDraw, LimitStatesStripsAndPanelsInColumns) {
    auto canvas = CBase_SGT::NewMemDxf();
    Phase(-1, 0, 2, 2, 3).DrawLoadMV(canvas.get(), gravitymodel::CX_QianBi, 1, 0, 0, 10);
    const auto texts = Texts(*canvas);
    EXPECT_EQ(Count(texts, "承载能力极限状态"), 1);
    EXPECT_EQ(Count(texts, "正常使用极限状态"), 1);
    EXPECT_EQ(Count(texts, "第2条"), 2);
    // single: the first panel only; shears in the first limit state only.
    EXPECT_EQ(Count(texts, "第1跨"), 2);
    EXPECT_EQ(Count(texts, "第2跨"), 0);
    EXPECT_EQ(Count(texts, "剪力图(剪力单位:kN)"), 2);
    // Kind 4: axial diagrams, no strip numbers; seismic: one limit state.
    auto seismic = CBase_SGT::NewMemDxf();
    Phase(-1, 2, 1, 2, 2).DrawLoadMV(seismic.get(), gravitymodel::CX_HengGe, 0, 0, 0, 10);
    const auto t2 = Texts(*seismic);
    EXPECT_EQ(Count(t2, "正常使用极限状态"), 0);
    EXPECT_EQ(Count(t2, "第1条"), 0);
    EXPECT_EQ(Count(t2, "轴力图(轴力单位:kN)"), 1);
    EXPECT_EQ(Count(t2, "第2跨"), 1);
    // The second limit state starts right of everything drawn before it.
    float firstX = 0, secondX = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i))) {
            if (t->text == "承载能力极限状态") firstX = t->pt.x;
            if (t->text == "正常使用极限状态") secondX = t->pt.x;
        }
    EXPECT_FLOAT_EQ(firstX, 0);
    EXPECT_GT(secondX, 0);
}

TEST(CrWallPhaseBlock, RoundTripAndRefusedCounts) {
    const CGRQWRCCaissonWallPhase p = Phase(2, 1, 2, 2, 2);
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(p.SaveData(out.get()), 1);
    CGRQWRCCaissonWallPhase back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.LoadData(in.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    back.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), out->Bytes());
    EXPECT_EQ(back.phase, 2);
    ASSERT_EQ(back.strips.size(), 2u);
    EXPECT_DOUBLE_EQ(back.lower.height, 6.0);

    // A strip count the bytes cannot hold is refused; a negative one is 0.
    CGRQWRCCaissonWallPhase kept = p;
    auto huge = calcframe::TextFile::FromBytes("1\n0\n1000000000\n1\n");
    EXPECT_EQ(kept.LoadData(huge.get()), 0);
    EXPECT_EQ(kept.strips.size(), 2u);
    auto negative = calcframe::TextFile::FromBytes("1\n3\n-4\n");
    EXPECT_EQ(kept.LoadData(negative.get()), 1);
    EXPECT_TRUE(kept.strips.empty());
    EXPECT_EQ(kept.phase, 3);
    EXPECT_EQ(p.SaveData(nullptr), 0);
}

}  // namespace wall_phase_test
