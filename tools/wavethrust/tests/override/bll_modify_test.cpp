// The override dialog through scripted dialogs: the offered conditions and
// levels, the value table of a profile, the crest/trough switch, an edit
// that reaches only the adopted copy, and the dialog that ends at once
// without profiles.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "wavethrust/bll_modify.h"
#include "wt_test_support.h"

namespace {

using namespace wavethrust;
using wt_test::CanvasTexts;

// Five crest points and three trough points in every case.
void FillCases(CDlgBLLModify& dlg) {
    for (auto* loads : {&dlg.m_computed, &dlg.m_adopted})
        for (auto& load : *loads) {
            load.Crest.Elevations = {2.0, 0.0, -2.0, -4.0, -8.0};
            load.Crest.Pressures = {0.0, 20.5, 13.5, 9.5, 7.5};
            load.Crest.n = 5;
            load.Trough.Elevations = {0.0, -1.5, -8.0};
            load.Trough.Pressures = {0.0, 16.7, 9.4};
            load.Trough.n = 3;
        }
}

class WtHostModify : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(WtHostModify, TablesSwitchAndEdit) {
    CDlgBLLModify dlg;
    FillCases(dlg);
    script.OnDialog(kBllModifyTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "波浪力修改");
        // Start: construction condition, design high level.
        EXPECT_EQ(dlg.m_nCondition, 0);
        EXPECT_EQ(dlg.m_nLevel, 1);
        EXPECT_EQ(dlg.m_pComputed, &dlg.m_computed[3]);
        // Both tables fit their places: no scroll bar hides the selector's row.
        const CMTTable* tables[] = {&dlg.m_caseTable, &dlg.m_valueTable};
        for (const CMTTable* table : tables) {
            EXPECT_GE(table->GetRect().Width(), table->TableArea().cx);
            EXPECT_GE(table->GetRect().Height(), table->TableArea().cy);
        }
        ui::ScriptTable values = d.Table(kBllModifyValues);
        EXPECT_EQ(dlg.m_valueTable.m_nHangNum, 7);  // 5 points + 2 heads
        EXPECT_EQ(values.Text(2, 4), "干预值(kPa)");
        EXPECT_EQ(values.Text(4, 1), "0.000");
        EXPECT_EQ(values.Text(4, 2), "20.500");
        EXPECT_EQ(dlg.m_valueTable.GetCell(7, 3)->GetState(), 2);
        EXPECT_EQ(dlg.m_valueTable.GetCell(7, 4)->GetState(), 2);

        // An adopted pressure edited: the adopted copy only, and the
        // preview's right-hand diagram shows it.
        EXPECT_TRUE(values.Commit(4, 4, "25"));
        EXPECT_EQ(dlg.m_adopted[3].Crest.Pressures[1], 25.0);
        EXPECT_EQ(dlg.m_computed[3].Crest.Pressures[1], 20.5);
        const std::string texts = CanvasTexts(*dlg.m_pDrawing);
        EXPECT_NE(texts.find("25.00"), std::string::npos) << texts;
        EXPECT_NE(texts.find("20.50"), std::string::npos) << texts;
        EXPECT_NE(texts.find("干预值"), std::string::npos) << texts;

        // The switch shows the trough points.
        EXPECT_TRUE(values.Choose(1, 2, 1));
        EXPECT_EQ(dlg.m_valueTable.m_nHangNum, 5);
        EXPECT_EQ(values.Text(4, 1), "-1.500");

        // Construction with the extreme low level moves to design low.
        ui::ScriptTable cases = d.Table(kBllModifySelector);
        dlg.m_nLevel = 3;
        dlg.SelectCase();
        EXPECT_EQ(dlg.m_nLevel, 2);
        EXPECT_EQ(dlg.m_pAdopted, &dlg.m_adopted[6]);
        // The working condition offers all five levels.
        EXPECT_TRUE(cases.Choose(1, 2, 2));
        EXPECT_EQ(dlg.m_nCondition, 2);
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Without the construction condition the selector offers the two service
// conditions, a stored 0 showing as non-working.
TEST_F(WtHostModify, ServiceConditionsOnly) {
    CBLLCaseTable table;
    int condition = 0, level = 0;
    table.m_pCondition = &condition;
    table.m_pLevel = &level;
    table.m_nConstruction = 0;
    table.ReSetCellData();
    EXPECT_EQ(condition, 1);
    EXPECT_EQ(table.GetHangLieString(1, 2), "使用期非工作状态");
    EXPECT_EQ(table.GetHangLieString(1, 3), "极端高水位");
    condition = 0;
    table.m_nConstruction = 1;
    level = 3;
    table.ReSetCellData();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(table.GetHangLieString(1, 2), "施工期");
    EXPECT_EQ(table.GetHangLieString(1, 3), "设计低水位");
}

// No computed profile with points: the dialog ends with Cancel at once.
TEST_F(WtHostModify, NoProfilesEndsAtOnce) {
    CDlgBLLModify dlg;
    dlg.m_nConstruction = 0;
    dlg.m_computed[0].Crest.Elevations = {1.0};  // construction only: not offered
    dlg.m_computed[0].Crest.Pressures = {1.0};
    dlg.m_computed[0].Crest.n = 1;
    EXPECT_EQ(dlg.HasProfiles(), 0);
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    dlg.m_nConstruction = 1;
    EXPECT_EQ(dlg.HasProfiles(), 1);
}

}  // namespace
