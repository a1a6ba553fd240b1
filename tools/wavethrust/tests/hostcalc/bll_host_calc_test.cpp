// The host-mode calculation on a record filled as the host model reader
// fills it, with the cross-section's loads standing in local arrays.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <utility>

#include <calcframe/tab_input.h>
#include <calcframe/base_sgt.h>
#include <calcframe/text_overlap.h>
#include <winport/format.h>
#include <calcframe/rtf.h>
#include <variant>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/bll_modify.h"
#include "wt_test_support.h"

namespace {

using namespace wavethrust;
using wt_test::CanvasTexts;
using wt_test::DispersionRoot;
using wt_test::DocumentText;

// A wharf with its mudline at −20, the caisson from −18 to 4, the wharf
// top at 6; waves of 4 m and 8 s at every level: every case a standing
// wave by 8.1.4 (d ≥ 19.4, 0.2 < d/L < 0.5, H/L > 1/30).
struct Host {
    CBoLangLiHostData data;
    CBoLangLiHostRes result;
    CBoLangLiHostJiSuan calc;
    std::array<WaveLoads, kWaterLevels> stored;
    alignas(8) char section[8] = {};  // stands for the host cross-section (never read)

    explicit Host(int construction) {
        data.m_nConstruction = construction;
        CBLSectionData& s = data.m_section;
        const double levels[kWaterLevels] = {5.82, 4.73, 0.59, -0.6, 0.0};
        for (int w = 0; w < kWaterLevels; ++w) {
            s.m_levels[w].Elevation = levels[w];
            for (auto& wave : s.m_levels[w].Waves) {
                wave.Height = 4.0;
                wave.Period = 8.0;
            }
            s.m_links[w] = stored[w].data();
        }
        s.m_dMudline = -20.0;
        s.m_dCaissonBottom = -18.0;
        s.m_dCaissonTop = 4.0;
        s.m_dWharfTop = 6.0;
        data.m_pDuanMian = reinterpret_cast<gravitymodel::CGRQWDuanMianBase*>(section);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
};

class WtHostCalc : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(WtHostCalc, ComputedCasesLengthsCutsAndWriteBack) {
    for (int construction : {0, 1}) {
        Host h(construction);
        h.data.m_extraElevations = {-10.0};
        ASSERT_EQ(h.calc.JiSuan(), 1);  // no dialog: every case decided
        int computed = 0;
        for (int w = 0; w < kWaterLevels; ++w)
            for (int c = 0; c < kConditions; ++c) {
                const auto& load = h.data.m_section.m_loads[w][c];
                const auto& level = h.data.m_section.m_levels[w];
                EXPECT_EQ(IsComputedCase(construction, w, c), load.Crest.PointCount() > 0) << w << c;
                if (load.Crest.PointCount() == 0) continue;
                ++computed;
                EXPECT_NEAR(level.Waves[c].Length, DispersionRoot(8.0, level.Elevation + 20.0), 1e-5);
                for (const auto* p : {&load.Crest, &load.Trough}) {
                    EXPECT_LE(p->Elevations.front(), 6.0 + 1e-9);
                    EXPECT_GE(p->Elevations.back(), -18.0 - 1e-9);
                    EXPECT_EQ(std::count(p->Elevations.begin(), p->Elevations.end(), -10.0), 1);
                }
                // Written back member-wise.
                EXPECT_EQ(h.stored[w][c].Crest.Elevations, load.Crest.Elevations);
                EXPECT_EQ(h.stored[w][c].Trough.Pressures, load.Trough.Pressures);
            }
        EXPECT_EQ(computed, construction ? 13 : 10);
        EXPECT_EQ(h.data.m_nNumJt, construction ? 3 : 2);
    }
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// A level with no wave height: its cases keep no points.
TEST_F(WtHostCalc, ZeroHeightLeavesTheCaseEmpty) {
    Host h(0);
    for (auto& wave : h.data.m_section.m_levels[2].Waves) wave.Height = 0.0;
    ASSERT_EQ(h.calc.JiSuan(), 1);
    EXPECT_EQ(h.data.m_section.m_loads[2][1].Crest.PointCount(), 0);
    EXPECT_EQ(h.data.m_section.m_loads[2][1].Crest.WaveState, -2);
    EXPECT_GT(h.data.m_section.m_loads[1][1].Crest.PointCount(), 0);
}

// Undecided cases: one row each in the table dialogs; a cancelled clause
// choice computes by 8.1.3.
TEST_F(WtHostCalc, UndecidedCasesAskOnce) {
    Host h(0);
    // d/L = 0.13 at the design low level: between the clauses' ranges.
    h.data.m_section.m_levels[2].Elevation = 0.0;
    h.data.m_section.m_dMudline = -10.0;
    h.data.m_section.m_dCaissonBottom = -9.0;
    for (auto& level : h.data.m_section.m_levels)
        for (auto& wave : level.Waves) wave.Height = 1.0, wave.Period = 7.5;
    script.OnDialog(kDlgTabInputId, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "立波作用下规范条文选择");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    ASSERT_EQ(h.calc.JiSuan(), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    const auto& load = h.data.m_section.m_loads[2][1];
    EXPECT_EQ(load.Flag2, 1);
    EXPECT_EQ(load.Crest.Clause, 1);
    EXPECT_GT(load.Crest.PointCount(), 0);
}

// Override: flag 0 never opens the dialog; Cancel keeps the computed loads
// in the section; OK takes the adopted ones. The construction profiles
// end at the caisson top.
TEST_F(WtHostCalc, OverrideStepAndConstructionCut) {
    Host h(1);
    ASSERT_EQ(h.calc.JiSuan(), 1);
    ASSERT_EQ(h.calc.JiSuan_AfterModify(), 1);  // override flag 0: no dialog
    for (int w : {1, 2, 4}) EXPECT_LE(h.stored[w][0].Crest.Elevations.front(), 4.0 + 1e-9) << w;

    h.data.m_section.m_nOverride = 1;
    ASSERT_EQ(h.calc.JiSuan(), 1);
    // The dialog starts at the construction condition of the design high
    // level; the edits go to its service non-working condition.
    auto edit = [](ui::ScriptDialog& d, int answer) {
        EXPECT_TRUE(d.Table(kBllModifySelector).Choose(1, 2, 1));
        EXPECT_TRUE(d.Table(kBllModifyValues).Commit(3, 4, "99"));
        EXPECT_TRUE(d.Click(answer));
    };
    script.OnDialog(kBllModifyTemplate, [&](ui::ScriptDialog& d) { edit(d, ui::IDCANCEL); });
    ASSERT_EQ(h.calc.JiSuan_AfterModify(), 1);
    const double computed = h.data.m_section.m_loads[1][1].Crest.Pressures[0];
    EXPECT_EQ(h.stored[1][1].Crest.Pressures[0], computed);

    script.OnDialog(kBllModifyTemplate, [&](ui::ScriptDialog& d) { edit(d, ui::IDOK); });
    ASSERT_EQ(h.calc.JiSuan_AfterModify(), 1);
    EXPECT_EQ(h.stored[1][1].Crest.Pressures[0], 99.0);
    EXPECT_EQ(h.data.m_section.m_loads[1][1].Crest.Pressures[0], computed);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace

namespace {

// Trapezoid integral of the points between top and bottom (both inside the
// profile) with the moment about the bottom.
void Trapezoid(const gravitymodel::CBLOneResData& p, double top, double bottom, double& f, double& m) {
    f = m = 0;
    for (std::size_t k = 0; k + 1 < p.Elevations.size(); ++k) {
        const double z0 = std::min(p.Elevations[k], top), z1 = std::max(p.Elevations[k + 1], bottom);
        if (z0 <= z1) continue;
        auto at = [&](double z) {
            return p.Pressures[k] + (p.Pressures[k + 1] - p.Pressures[k]) * (p.Elevations[k] - z) /
                                        (p.Elevations[k] - p.Elevations[k + 1]);
        };
        const double a = at(z0), b = at(z1), h = z0 - z1;
        const double piece = (a + b) / 2 * h;
        f += piece;
        m += piece * (z1 - bottom + h * (2 * a + b) / (3 * (a + b)));
    }
}

}  // namespace

TEST_F(WtHostCalc, ResultantsAboutTheCaissonBottom) {
    Host h(1);
    ASSERT_EQ(h.calc.JiSuan(), 1);
    const auto& crest = h.data.m_section.m_loads[1][1].Crest;
    double f = 0, m = 0, ff = 0, mm = 0;
    h.calc.GetHeLi(0, 1, 1, 1, f, m, 0, nullptr);
    Trapezoid(crest, 4.0, -18.0, ff, mm);
    EXPECT_NEAR(f, ff, 1e-6);
    EXPECT_NEAR(m, mm, 1e-6);
    EXPECT_GT(f, 0.0);

    // A construction crest reaching above the caisson top is flagged.
    int cut = -1;
    h.calc.GetHeLi(0, 0, 1, 1, f, m, 0, &cut);
    EXPECT_EQ(cut, 1);
    // The adopted construction profiles end at the caisson top.
    ASSERT_EQ(h.calc.JiSuan_AfterModify(), 1);
    h.calc.GetHeLi(1, 0, 1, 1, f, m, 0, &cut);
    EXPECT_EQ(cut, 0);

    // Uplift p = 10 under a base 12 wide: F = 60, M = 480 (crest, about the
    // rear toe) and 240 (trough).
    h.data.m_bHasMainMember = true;
    h.data.m_dMainBaseX1 = 3.0;
    h.data.m_dMainBaseX2 = 15.0;
    auto& load = h.data.m_section.m_loads[2][1];
    load.Crest.BasePressure = load.Trough.BasePressure = 10.0;
    h.calc.GetHeLi(0, 1, 2, 1, f, m, 1, nullptr);
    EXPECT_DOUBLE_EQ(f, 60.0);
    EXPECT_DOUBLE_EQ(m, 480.0);
    h.calc.GetHeLi(0, 1, 2, 0, f, m, 1, nullptr);
    EXPECT_DOUBLE_EQ(m, 240.0);
    h.data.m_bHasMainMember = false;
    h.calc.GetHeLi(0, 1, 2, 1, f, m, 1, nullptr);
    EXPECT_EQ(f, 0.0);

    // A profile without points: 0, 0, no flag.
    h.stored[1][0].Crest = gravitymodel::CBLOneResData();
    h.calc.GetHeLi(1, 0, 1, 1, f, m, 0, &cut);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(cut, 0);
}

// Figure tabs: with the construction flag 0 and the override flag,
// f0/f1 the computed service conditions, f2/f3 the adopted ones; an index
// past them draws nothing.
TEST_F(WtHostCalc, FiguresByTab) {
    Host h(0);
    h.data.m_section.m_nOverride = 1;
    ASSERT_EQ(h.calc.JiSuan(), 1);
    h.stored[1][1].Crest.Pressures.assign(h.stored[1][1].Crest.Pressures.size(), 0.0);

    auto draw = [&](int f) {
        auto canvas = CBase_SGT::NewMemDxf();
        EXPECT_EQ(h.calc.CreateJt(f, canvas.get()), 1);
        return canvas;
    };
    double force = 0, moment = 0;
    h.calc.GetHeLi(0, 1, 1, 1, force, moment, 0, nullptr);
    const std::string computed = CanvasTexts(*draw(0));
    EXPECT_NE(computed.find("波峰作用结果(单位:kPa)"), std::string::npos) << computed;
    EXPECT_NE(computed.find("波谷作用结果(单位:kPa)"), std::string::npos);
    EXPECT_NE(computed.find("|" + winport::Format("%.3f", force) + "|"), std::string::npos) << computed;
    const std::string adopted = CanvasTexts(*draw(2));
    EXPECT_EQ(adopted.find("|" + winport::Format("%.3f", force) + "|"), std::string::npos) << adopted;
    EXPECT_NE(adopted.find("|0.000|"), std::string::npos) << adopted;
    // For review: <build>/screenshots/wavethrust_host_figure.dxf.
    std::filesystem::create_directories(WAVETHRUST_REVIEW_DIR);
    EXPECT_EQ(draw(0)->Write_MemDxf_To_File(WAVETHRUST_REVIEW_DIR "/wavethrust_host_figure.dxf"), 1);
    // No label sits on another.
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(calcframe::OverlappingTexts(*draw(f)).empty()) << "figure " << f;
    EXPECT_TRUE(draw(4)->m_aEntity.empty());
    EXPECT_TRUE(draw(-1)->m_aEntity.empty());
}

namespace {

int Tables(const CRTF& writer) {
    int n = 0;
    for (const auto& block : writer.GetDocument().blocks) n += std::holds_alternative<calcframe::doc::Table>(block);
    return n;
}

// Pictures in table cells and in the text around them.
std::pair<int, int> Pictures(const CRTF& writer) {
    const auto count = [](const calcframe::doc::Paragraph& p) {
        return static_cast<int>(std::count_if(p.runs.begin(), p.runs.end(), [](const auto& r) { return r.IsPicture(); }));
    };
    int inCells = 0, loose = 0;
    for (const auto& block : writer.GetDocument().blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            loose += count(*p);
            continue;
        }
        for (const auto& row : std::get<calcframe::doc::Table>(block).rows)
            for (const auto& cell : row.cells)
                for (const auto& p : cell.paragraphs) inCells += count(p);
    }
    return {inCells, loose};
}

}  // namespace

// The calculation report: parts by condition, cases numbered within them
// (a case that cannot be computed says why and gives its number to the
// next), the cut note, and the stored profiles left as they were.
TEST_F(WtHostCalc, CalculationReport) {
    Host h(1);
    for (auto& wave : h.data.m_section.m_levels[2].Waves) wave.Height = 0.0;
    ASSERT_EQ(h.calc.JiSuan(), 1);
    const auto before = h.data.m_section.m_loads;
    CRTF writer;
    ASSERT_EQ(h.calc.CreateJss(0, &writer), 1);
    const std::string text = DocumentText(writer);
    EXPECT_EQ(h.data.m_section.m_loads[1][0].Crest.Elevations, before[1][0].Crest.Elevations);
    EXPECT_EQ(h.data.m_section.m_loads[4][2].Trough.Pressures, before[4][2].Trough.Pressures);
    EXPECT_EQ(h.data.m_section.m_loads[4][2].Trough.n, before[4][2].Trough.n);

    for (const char* line : {"一、施工期波浪力计算", "二、使用期非工作状态波浪力计算", "三、使用期工作状态波浪力计算",
                             "1.1 设计高水位", "1.2 设计低水位", "水深为零或者波高为零,不计算波浪力.",
                             "1.2 自定义水位", "2.3 极端低水位", "2.4 自定义水位", "波浪力实际采用的值",
                             "2、依据规范8.1.4计算立波作用力", "(对高出沉箱顶部分的波浪力进行了折减)"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("1.3 "), std::string::npos);
    // Four tables per case written in full (13 cases less the three of the
    // design low level): the clause's steps under crest and under trough,
    // the adopted values with both sketches beside them, the resultants.
    EXPECT_EQ(Tables(writer), 4 * 10);
    EXPECT_EQ(Pictures(writer), std::make_pair(2 * 10, 0));
    EXPECT_NE(text.find("波浪力、浮托力对墙底的合力、合力矩"), std::string::npos);

    Host service(0);
    ASSERT_EQ(service.calc.JiSuan(), 1);
    CRTF second;
    service.calc.CreateJss(0, &second);
    const std::string two = DocumentText(second);
    EXPECT_NE(two.find("一、使用期非工作状态波浪力计算"), std::string::npos);
    EXPECT_NE(two.find("二、使用期工作状态波浪力计算"), std::string::npos);
    EXPECT_EQ(two.find("三、"), std::string::npos);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}
