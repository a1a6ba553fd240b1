// The choice tables: their layouts, the one-case row and the modal choice
// through the script backend.

#include <gtest/gtest.h>

#include <calcframe/tab_input.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <wavethrust/choice_table.h>

namespace {

// One expected table: titles and widths run in parallel, entry i describing column i + 1, and init
// is the function that sets up the columns.
struct Layout {
    const char* name;
    int (*init)(CBLLChoiceTable*);
    std::vector<std::string> titles;
    std::vector<int> widths;
};

TEST(GcWaveChoiceTable, Layouts) {
    const Layout layouts[] = {
        {"wave state", InitWaveStateTable, {"d1/d", "d/H", "d1/H", "T*", "i", "波态"}, {50, 50, 50, 50, 50, 100}},
        {"wave state by level", InitWaveStateTableByLevel, {"水位", "d1/d", "d/H", "d1/H", "T*", "i", "波态"},
         {150, 50, 50, 50, 50, 50, 100}},
        {"clause", InitGuiFanTable, {"d/H", "d/L", "H/L", "规范条文"}, {50, 50, 50, 100}},
        {"clause by level", InitGuiFanTableByLevel, {"水位", "d/H", "d/L", "H/L", "规范条文"}, {150, 50, 50, 50, 100}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        CBLLChoiceTable table;
        EXPECT_EQ(layout.init(&table), 1);
        // Must stop the test on a mismatch: the loop below indexes titles and widths by the
        // table's own column count and would read past their ends.
        ASSERT_EQ(table.ColumnCount(), static_cast<int>(layout.titles.size()));
        int right = 0;
        // Table columns count from 1 and the expected vectors from 0, hence c - 1.
        for (int c = 1; c <= table.ColumnCount(); ++c) {
            EXPECT_EQ(table.ColumnTitle(c), layout.titles[c - 1]);
            EXPECT_EQ(table.ColumnWidth(c), layout.widths[c - 1]);
            right += layout.widths[c - 1];
        }
        EXPECT_EQ(table.m_nTitleHeight, 30);
        // A one-case table: one row under the titles, as wide as the last
        // boundary + 2.
        table.m_nHangNum = 1;
        // For the wave state layout the widths add up to 5 * 50 + 100 = 350, so the area is 352
        // wide.
        EXPECT_EQ(table.TableArea().cx, right + 2);
        EXPECT_EQ(table.TableArea().cy, table.m_nHangHeight + 30 + 4);
    }
    EXPECT_EQ(InitGuiFanTable(nullptr), 0);
}

TEST(GcWaveChoiceTable, OneCaseRowHoldsTheRatiosAndTheChoice) {
    CBLLChoiceTable table;
    InitWaveStateTable(&table);
    int state = 0;
    // The five ratios fill columns 1 to 5 with three decimals, and the choice follows in column 6,
    // where the preset 0 shows as the first option.
    FillOneCaseRow(table, {0.8, 1.7, 1.36, 9.899, 0.12}, &state, ChoiceKind::WaveState);
    EXPECT_EQ(table.m_nHangNum, 1);
    EXPECT_EQ(table.GetHangLieString(1, 1), "0.800");
    EXPECT_EQ(table.GetHangLieString(1, 4), "9.899");
    EXPECT_EQ(table.GetHangLieString(1, 6), "立波");
    EXPECT_EQ(table.GetCell(1, 6)->ChoiceTexts(), (std::vector<std::string>{"立波", "远破波", "近破波"}));

    CBLLChoiceTable byLevel;
    InitGuiFanTableByLevel(&byLevel);
    // Each row is bound to its own int. The level name takes column 1, so the three ratios move to
    // columns 2 to 4 and the choice to 5; the second row's preset 2 shows as 规范8.1.4.
    int clause[2] = {0, 2};
    AddChoiceRow(byLevel, 1, "设计高水位", {5, 0.27, 0.05}, &clause[0], ChoiceKind::GuiFan);
    AddChoiceRow(byLevel, 2, "设计低水位", {4, 0.25, 0.06}, &clause[1], ChoiceKind::GuiFan);
    EXPECT_EQ(byLevel.GetHangLieString(2, 1), "设计低水位");
    EXPECT_EQ(byLevel.GetHangLieString(2, 5), "规范8.1.4");
    EXPECT_EQ(byLevel.GetCell(1, 5)->ChoiceTexts(), (std::vector<std::string>{"规范8.1.2", "规范8.1.3", "规范8.1.4"}));
    // The fill keeps the caller's rows and turns the row menu off.
    byLevel.m_bHangMenu = true;
    EXPECT_EQ(byLevel.ReSetCellData(), 1);
    EXPECT_FALSE(byLevel.m_bHangMenu);
    EXPECT_EQ(byLevel.GetHangLieString(1, 1), "设计高水位");
}

class GcWaveChoiceDialog : public ::testing::Test {
protected:
    // Declared before the scoped backend that refers to it: members are destroyed in reverse
    // order, so the script outlives its installation.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(GcWaveChoiceDialog, OkTakesTheChoice) {
    CBLLChoiceTable table;
    InitGuiFanTable(&table);
    int clause = 0;
    FillOneCaseRow(table, {5, 0.13, 0.02}, &clause, ChoiceKind::GuiFan);
    // The handler has to be registered before ShowChoiceTable, which runs the dialog modally and
    // returns only after the handler has clicked a button.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "请选择规范条文");
        ui::Window* grid = d.Item(kTabInputTableId);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->GetRect().Width(), 250 + 2);
        // Row and column count from 1 but the option from 0: column 4 is the clause and option 2
        // is 规范8.1.4.
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 4, 2));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(ShowChoiceTable(&table, "请选择规范条文", 0, 1), 1);
    // The preset was 0, so the 2 shows that OK carried the choice back into the caller's variable.
    EXPECT_EQ(clause, 2);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(GcWaveChoiceDialog, CancelKeepsThePreset) {
    CBLLChoiceTable table;
    InitWaveStateTable(&table);
    int state = 0;
    FillOneCaseRow(table, {0.8, 1.7, 1.36, 9.899, 0.12}, &state, ChoiceKind::WaveState);
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "输入");  // no title: the dialog's own caption
        // Picks an option other than the preset 0; with the same one, the check on state after
        // Cancel would prove nothing.
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 6, 1));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(ShowChoiceTable(&table, "", 0, 1), 0);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
