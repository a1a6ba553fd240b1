// The stand-alone bearing page on the script backend: the visibility by
// foundation type through the basic table, the soil-layer rows, the layer
// "+" limit and the borehole buttons.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <calcframe/messages.h>

#include <ui/backend.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>

#include "bearingcheck/czl_tool_calc.h"
#include "bearingcheck/czl_tool_page.h"
#include "czl_test_support.h"

namespace czl_tool_page_test {

using namespace bearingcheck;

class CzlStandPage : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    ui::Dialog parent{ui::DialogTemplate{1, "", {520, 500}, {"宋体", 9}, ui::style::Child, {}}};
    CDiJiCZLToolData data;
    CDiJiCZLToolJiSuan calc;
    CDiJiCZLToolResult result;
    CDlgDiJiCZLTool page;
    void SetUp() override {
        parent.Create(nullptr);
        parent.Show(ui::ShowCmd::Show);
        page.SetObjects(&data, &calc, &result);
        ASSERT_TRUE(page.CreatePage(&parent));
        ASSERT_EQ(page.PostCreate(), 1);
        page.Show(ui::ShowCmd::Show);
    }
    bool Shown(int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsVisible(); }
};

TEST_F(CzlStandPage, FoundationTypeSetsTheVisibility) {
    EXPECT_EQ(calc.m_pPage, &page);
    EXPECT_EQ(page.m_basicTable.m_nHangNum, 7);
    struct Case {
        int type;
        bool holes, layerButtons, holeTop, bottomColumn;
        int soilRows;
    };
    // The default geology's first borehole has three layers.
    for (const Case& c : {Case{1, false, true, true, true, 3}, Case{2, true, true, false, false, 3},
                          Case{0, false, false, false, false, 1}}) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(page.m_basicTable.Choose(1, 2, c.type));
        EXPECT_EQ(data.bearing.soilMode, c.type);
        EXPECT_EQ(page.m_holeTable.IsVisible(), c.holes);
        EXPECT_EQ(Shown(kToolAddHole), c.holes);
        EXPECT_EQ(Shown(kToolDeleteHole), c.holes);
        EXPECT_EQ(Shown(kToolAddLayer), c.layerButtons);
        EXPECT_EQ(Shown(kToolDeleteLayer), c.layerButtons);
        EXPECT_EQ(page.m_holeTopTable.IsVisible(), c.holeTop);
        EXPECT_EQ(page.m_soilTable.m_nHangNum, c.soilRows);
        EXPECT_EQ(page.m_soilTable.ColumnTitle(4) == "层底标高(m)", c.bottomColumn);
        // The polar-angle step is offered for non-uniform soil only.
        EXPECT_EQ(page.m_basicTable.GetHangLieString(6, 3) == "极角增量(°)", c.type == 2);
    }
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CzlStandPage, LayerAndBoreholeButtons) {
    ASSERT_TRUE(page.m_basicTable.Choose(1, 2, 2));
    gravitymodel::CMTDiZhi& geology = data.bearing.geology;
    while (geology.Holes[0].UsedLayers() < kToolMaxLayers) page.AddLayer();
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 19);
    page.AddLayer();  // kept: the "+" stops at 19 layers
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 19);
    EXPECT_EQ(page.m_soilTable.m_nHangNum, 19);

    page.AddHole();
    EXPECT_EQ(geology.HoleCount, 2);
    // "-" on the second borehole's row (row − 2), confirmed.
    ASSERT_TRUE(page.m_holeTable.SelectRow(3));
    script.AnswerBox(ui::IDYES, "警告");
    page.DeleteHole();
    EXPECT_EQ(geology.HoleCount, 1);

    ASSERT_TRUE(page.m_soilTable.SelectRow(2));
    script.AnswerBox(ui::IDYES, "警告");
    page.DeleteLayer();
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 18);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Every refused cell of the tool is named by its own label (the pair's
// label, not the row's first one) or by its row and column title, and the
// cell so named is the one that holds the field.
// The same page, for the cells its refusals name.
class CzlCellNames : public CzlStandPage {};

TEST_F(CzlCellNames, EveryRefusalNamesItsCell) {
    ASSERT_TRUE(page.m_basicTable.Choose(1, 2, 2));  // non-uniform: the polar step and the boreholes
    CDiJiChengZaiLiJiSuan& b = data.bearing;
    gravitymodel::CMTBZZK& hole = b.geology.Holes[0];
    struct Case {
        CEasyTableWnd* table;
        int row, column;
        const char* refused;
        std::string caption;
        std::function<double()> field;  // the value the cell writes
    };
    CEasyTableWnd* basic = &page.m_basicTable;
    CEasyTableWnd* soil = &page.m_soilTable;
    CEasyTableWnd* holes = &page.m_holeTable;
    const Case cases[] = {
        {basic, 1, 4, "0", "计算面宽度Be(m) / 第4列", [&] { return b.givenWidth; }},
        {basic, 2, 2, "x", "计算面标高(m) / 第2列", [&] { return b.loadLevel; }},
        {basic, 2, 4, "x", "计算面起始x坐标(m) / 第4列", [&] { return b.loadLeftX; }},
        {basic, 3, 2, "-1", "计算面前端竖向应力标准值(kPa) / 第2列", [&] { return b.pressureLeft; }},
        {basic, 3, 4, "-1", "计算面后端竖向应力标准值(kPa) / 第4列", [&] { return b.pressureRight; }},
        {basic, 4, 2, "-1", "计算面上水平合力标准值(kN/m) / 第2列", [&] { return b.horizontalForce; }},
        {basic, 4, 4, "-1", "重要性系数γ0 / 第4列", [&] { return b.checkFactorA; }},
        {basic, 5, 2, "-1", "作用综合分项系数γs / 第2列", [&] { return b.verticalFactor; }},
        {basic, 5, 4, "-1", "抗力分项系数γR / 第4列", [&] { return b.checkFactorB; }},
        {basic, 6, 2, "0", "分区数M / 第2列", [&] { return b.intervalCount; }},
        {basic, 6, 4, "0", "极角增量(°) / 第4列", [&] { return b.spiralStep; }},
        {basic, 7, 2, "-1", "计算面以上边载标准值(kPa) / 第2列", [&] { return b.surcharge; }},
        {soil, 1, 4, "-1", "1 / 重度(kN/m3)", [&] { return hole.Layers[0].GamaAbove; }},
        {soil, 1, 5, "-1", "1 / 浮重度(kN/m3)", [&] { return hole.Layers[0].GamaBelow; }},
        {soil, 1, 6, "-1", "1 / 粘聚力(kPa)", [&] { return hole.Layers[0].CAbove; }},
        {soil, 1, 7, "-1", "1 / 内摩擦角(°)", [&] { return hole.Layers[0].FaiAbove; }},
        {holes, 1, 2, "x", "孔口X坐标(m) / 钻孔1", [&] { return hole.Position; }},
        {holes, 2, 2, "x", "孔口高程(m) / 钻孔1", [&] { return hole.TopElev; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        calcframe::ResetMessageState();
        script.AnswerBox(ui::IDOK, "输入无效", c.caption + ": ");
        EXPECT_FALSE(c.table->CommitText(c.row, c.column, c.refused));
        ASSERT_EQ(calcframe::Messages().size(), 1u);
        EXPECT_EQ(calcframe::Messages().front().text.rfind(c.caption + ": ", 0), 0u) << calcframe::Messages().front().text;
        // The cell so named writes the field.
        EXPECT_TRUE(c.table->CommitText(c.row, c.column, "7"));
        EXPECT_EQ(c.field(), 7.0);
    }
    // With layered soil the borehole-top table shows; its one cell is named by its label.
    ASSERT_TRUE(page.m_basicTable.Choose(1, 2, 1));
    calcframe::ResetMessageState();
    script.AnswerBox(ui::IDOK, "输入无效", "孔口标高(m) / 第2列: ");
    EXPECT_FALSE(page.m_holeTopTable.CommitText(1, 2, "x"));
    EXPECT_TRUE(page.m_holeTopTable.CommitText(1, 2, "3"));
    EXPECT_EQ(hole.TopElev, 3.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace czl_tool_page_test

namespace czl_tool_page_factor_test {

// The basic table takes no importance or resistance factor of zero or
// less: the first would turn the verdict, the second divide by zero.
class CzlUncomputablePage : public czl_tool_page_test::CzlStandPage {};

TEST_F(CzlUncomputablePage, FactorsOfZeroOrLessRefusedByTheTable) {
    const struct {
        int row;
        const char* caption;
    } cells[] = {{4, "重要性系数γ0 / 第4列"}, {5, "抗力分项系数γR / 第4列"}};
    for (const auto& cell : cells) {
        for (const char* refused : {"0", "-1"}) {
            SCOPED_TRACE(std::string(cell.caption) + " " + refused);
            script.AnswerBox(ui::IDOK, "输入无效", std::string(cell.caption) + ": ");
            EXPECT_FALSE(page.m_basicTable.CommitText(cell.row, 4, refused));
        }
        EXPECT_TRUE(page.m_basicTable.CommitText(cell.row, 4, "0.001"));
    }
    EXPECT_EQ(data.bearing.checkFactorA, 0.001);
    EXPECT_EQ(data.bearing.checkFactorB, 0.001);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace czl_tool_page_factor_test
