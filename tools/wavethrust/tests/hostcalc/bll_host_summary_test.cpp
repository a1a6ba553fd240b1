// The two summaries on the default project and scheme after a
// calculation: their tables, columns and rows, and forces that agree with
// the profiles written back into the cross-section.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/rtf.h>
#include <calcframe/tab_input.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/bll_host_entry.h"
#include "wt_host_model.h"
#include "wt_test_support.h"

namespace {

using namespace wavethrust;
using wt_test::DocumentText;

// The tables of a document (the writer hands out copies: keep the
// document while the pointers are used).
std::vector<const calcframe::doc::Table*> TablesOf(const calcframe::doc::Document& doc) {
    std::vector<const calcframe::doc::Table*> tables;
    for (const auto& block : doc.blocks)
        if (const auto* t = std::get_if<calcframe::doc::Table>(&block)) tables.push_back(t);
    return tables;
}

std::string CellText(const calcframe::doc::Cell& cell) {
    std::string text;
    for (const auto& p : cell.paragraphs)
        for (const auto& run : p.runs) text += run.text;
    return text;
}

// The row of a table whose first cell is the label (from the start row on).
const calcframe::doc::Row* RowOf(const calcframe::doc::Table& t, const std::string& label, std::size_t from = 0) {
    for (std::size_t i = from; i < t.rows.size(); ++i)
        if (!t.rows[i].cells.empty() && CellText(t.rows[i].cells[0]) == label) return &t.rows[i];
    return nullptr;
}

// Horizontal force of a profile between two elevations: the trapezoid
// rule over its segments clipped to the range.
double Trapezoid(const gravitymodel::CBLOneResData& p, double top, double bottom) {
    double f = 0.0;
    for (std::size_t k = 1; k < p.Elevations.size(); ++k) {
        const double z0 = p.Elevations[k - 1], z1 = p.Elevations[k];  // z0 above z1
        const double hi = std::min(z0, top), lo = std::max(z1, bottom);
        if (hi <= lo || z0 <= z1) continue;
        auto at = [&](double z) { return p.Pressures[k - 1] + (p.Pressures[k] - p.Pressures[k - 1]) * (z0 - z) / (z0 - z1); };
        f += 0.5 * (at(hi) + at(lo)) * (hi - lo);
    }
    return std::fabs(f);
}

class WtHostCalcSummary : public ::testing::Test {
protected:
    // Waves of 3 m and 8 s everywhere, none at the design low level; the
    // engineer's tables (if any) accepted as they open.
    void Calculate(int construction) {
        for (auto& level : host.project.ShuiWei)
            for (auto& wave : level.Waves) wave.Height = 3.0, wave.Period = 8.0;
        for (auto& wave : host.project.ShuiWei[2].Waves) wave.Height = 0.0;
        data.m_nConstruction = construction;
        data.m_pDuanMian = host.scheme.DuanMian.get();
        ASSERT_EQ(ReadHostModel(&host.project, &host.scheme, &data.m_section), 1);
        ReadHostSection(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
        script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) { d.Click(ui::IDOK); });
        ASSERT_EQ(calc.JiSuan(), 1);
    }

    // The design-high non-working crest force from the wharf top of the
    // section down to the caisson bottom.
    double DesignHighCrestOnTheCaisson() {
        const auto& section = *host.scheme.DuanMian;
        return Trapezoid(host.Stored()[3 * 1 + 1].Crest, section.TopLevel, section.GetMainGouJianPtr()->BottomY);
    }

    ui::ScriptBackend script;
    ui::ScopedBackend installed{script};
    wt_test::HostModel host;
    CBoLangLiHostData data;
    CBoLangLiHostRes result;
    CBoLangLiHostJiSuan calc;
};

TEST_F(WtHostCalcSummary, FirstSummaryColumnsRowsAndForces) {
    Calculate(1);
    CRTF writer;
    ASSERT_EQ(calc.CreateJss(1, &writer), 1);
    const std::string text = DocumentText(writer);
    for (const char* line : {" 1 使用期", " 1.1 使用期波浪力计算(非工作状态)", " 1.2 使用期波浪力计算(工作状态)",
                             " 2 施工期波浪力计算"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    const auto doc = writer.GetDocument();
    const auto tables = TablesOf(doc);
    ASSERT_EQ(tables.size(), 3u);

    // Non-working: the four levels with waves (design low has none).
    const auto& service = *tables[0];
    const auto* levels = RowOf(service, "设计水位");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->cells.size(), 5u);
    EXPECT_EQ(levels->cells[0].widthTwips, 4500);
    EXPECT_EQ(levels->cells[1].widthTwips, 1600);
    EXPECT_EQ(CellText(levels->cells[3]), gravitymodel::G_strShuiWei[3]);
    EXPECT_NE(RowOf(service, "胸墙高度范围总波浪力P'(kN/m)"), nullptr);
    const auto* span = RowOf(service, "波峰作用下波浪作用力：");
    ASSERT_NE(span, nullptr);
    ASSERT_EQ(span->cells.size(), 1u);
    EXPECT_EQ(span->cells[0].widthTwips, 4500 + 4 * 1600);

    // The crest force of the design high level equals the profile the
    // calculation wrote into the section, summed independently.
    const std::size_t crestFrom = static_cast<std::size_t>(span - service.rows.data());
    const auto* crestForce = RowOf(service, "单位长度墙身上的总波浪力P'(kN/m)", crestFrom);
    ASSERT_NE(crestForce, nullptr);
    const double expected = DesignHighCrestOnTheCaisson();
    EXPECT_GT(expected, 1.0);
    EXPECT_NEAR(std::stod(CellText(crestForce->cells[2])), expected, 1e-3 * expected + 2e-3);

    // d1/d and the clause row of a standing wave.
    const auto* d1 = RowOf(service, "基床上水深d1(m)");
    const auto* d = RowOf(service, "建筑物前水深d(m)");
    const auto* ratio = RowOf(service, "d1/d");
    ASSERT_TRUE(d1 && d && ratio);
    EXPECT_NEAR(std::stod(CellText(ratio->cells[1])),
                std::stod(CellText(d1->cells[1])) / std::stod(CellText(d->cells[1])), 2e-3);
    const auto* clause = RowOf(service, "使用规范条款判断");
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(CellText(clause->cells[1]).rfind("8.1.", 0), 0u);

    // Construction: no breast-wall rows and at most design high and
    // user-defined (design low has no wave).
    const auto& construction = *tables[2];
    EXPECT_EQ(RowOf(construction, "胸墙高度范围总波浪力P'(kN/m)"), nullptr);
    const auto* cLevels = RowOf(construction, "设计水位");
    ASSERT_NE(cLevels, nullptr);
    ASSERT_EQ(cLevels->cells.size(), 3u);
    EXPECT_EQ(CellText(cLevels->cells[1]), gravitymodel::G_strShuiWei[1]);
    EXPECT_EQ(CellText(cLevels->cells[2]), gravitymodel::G_strShuiWei[4]);
}

TEST_F(WtHostCalcSummary, SecondSummaryRowsBySurfaceCaseAndLevel) {
    Calculate(0);
    CRTF writer;
    ASSERT_EQ(calc.CreateJss(2, &writer), 1);
    const std::string text = DocumentText(writer);
    EXPECT_NE(text.find("注：力单位为(kN/m)，力矩单位为(kN.m/m)。"), std::string::npos);
    EXPECT_EQ(text.find("施工期"), std::string::npos);
    const auto doc = writer.GetDocument();
    const auto tables = TablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);
    // Two surfaces × two cases × four levels, after the two head rows.
    const auto& t = *tables[0];
    ASSERT_EQ(t.rows.size(), 2u + 2 * 2 * 4);
    EXPECT_EQ(CellText(t.rows[0].cells[0]), "计算面");
    EXPECT_EQ(t.rows[0].cells[0].vmerge, 1);
    EXPECT_EQ(CellText(t.rows[1].cells[5]), "稳定/倾覆力矩");
    EXPECT_EQ(CellText(t.rows[2].cells[0]), "胸墙底面以上");
    EXPECT_EQ(t.rows[3].cells[0].vmerge, 2);
    EXPECT_EQ(CellText(t.rows[2].cells[1]), "波谷作用力");
    EXPECT_EQ(CellText(t.rows[6].cells[1]), "波峰作用力");
    EXPECT_EQ(CellText(t.rows[10].cells[0]), "沉箱底面以上");
    EXPECT_EQ(CellText(t.rows[10].cells[2]), gravitymodel::G_strShuiWei[0]);
    // The crest force on the caisson of the design high level (row 15).
    EXPECT_NEAR(std::stod(CellText(t.rows[15].cells[3])), DesignHighCrestOnTheCaisson(), 0.05);
}

// No linked section, or no valid case: headings only.
TEST_F(WtHostCalcSummary, NothingToSumWritesHeadingsOnly) {
    Calculate(1);
    data.m_pDuanMian = nullptr;
    CRTF writer;
    calc.CreateJss(1, &writer);
    calc.CreateJss(2, &writer);
    EXPECT_TRUE(TablesOf(writer.GetDocument()).empty());
    data.m_pDuanMian = host.scheme.DuanMian.get();
    for (auto& level : data.m_section.m_loads)
        for (auto& load : level) load.Crest.WaveState = -2;
    CRTF none;
    calc.CreateJss(1, &none);
    EXPECT_TRUE(TablesOf(none.GetDocument()).empty());
}

}  // namespace
