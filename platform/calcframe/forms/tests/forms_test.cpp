// Forms: OK keeps the edits, Cancel restores them; the dialog's grid area.

#include <gtest/gtest.h>

#include <calcframe/easy_input.h>
#include <calcframe/tab_input.h>
#include <ui/script_backend.h>

namespace {

// Drives the forms through a scripted UI backend: each test queues a handler for the dialog's
// template id and starts the modal call, and the handler commits cells and ends the dialog from
// inside it. Variables and window state are checked afterwards. The fixture declares the backend
// before the object that installs it, so the installer is destroyed first.
class CfForms : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(CfForms, EasyInputOkWritesCancelRestores) {
    double height = 2.0;
    std::string name = "码头";
    int count = 3;
    CEasyInput form(120, 80);
    form.AddText("说明", "输入参数");
    form.AddDouble("高度(m)", &height, "%.2f")->SetLimit(0, 10);
    form.AddCString("名称", &name);
    form.AddInt("个数", &count);
    EXPECT_EQ(form.GetHangLieString(2, 2), "2.00");

    // The refused value is told in a box naming its row.
    script.AnswerBox(ui::IDOK, "输入无效", "高度(m) / 第2列: 超出允许范围[0, 10]; 输入的值: \"11\"");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "参数");
        // 11 lies above the limit of 10, so the commit is refused and the box answered above
        // appears; 3.5 then passes.
        EXPECT_FALSE(d.Table(kTabInputTableId).Commit(2, 2, "11"));
        EXPECT_TRUE(d.Table(kTabInputTableId).Commit(2, 2, "3.5"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(form.DoInput("参数", 0, 0, 0), 1);
    EXPECT_EQ(height, 3.5);

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_TRUE(table.Commit(2, 2, "4"));
        EXPECT_TRUE(table.Commit(2, 2, "5"));
        EXPECT_TRUE(table.Commit(3, 2, "新名"));
        EXPECT_TRUE(table.Commit(4, 2, "9"));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(form.DoInput("参数"), 0);
    EXPECT_EQ(height, 3.5);  // the value before the dialog, not the first edit
    EXPECT_EQ(name, "码头");
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// A one-case choice table as the wave tools show it: Cancel keeps the
// preset index, the grid area follows the columns and rows.
class ChoiceTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        static const char* clauses[] = {"规范8.1.2", "规范8.1.3", "规范8.1.4"};
        int widths[] = {0, 50, 50, 50, 100, -1};
        // Turns widths into running positions in place: 0, 50, 50, 50, 100 become 0, 50, 100, 150,
        // 250.
        LieWid2LiePos(widths);
        const char* titles[] = {"d/H", "d/L", "H/L", "规范条文"};
        IniEasyTable(1, 0, widths, titles);
        m_nTitleHeight = 30;
        m_nHangHeight = 25;
        AddText(1, 1, "%.3f", 1.5);
        AddText(1, 2, "%.3f", 0.2);
        AddText(1, 3, "%.3f", 0.1);
        AddInt(1, 4, &clause, 3, clauses);
        // Declares the one row filled above; the grid's height follows from this count.
        m_nHangNum = 1;
        return 1;
    }
    int clause = 0;
};

TEST_F(CfForms, TabInputAreaAndCancelKeepsThePreset) {
    ChoiceTable table;
    // The grid is filled first, since its area is measured before the dialog opens.
    table.UpdateTable();
    CDlgTabInput dialog;
    dialog.SetCaption("选择规范条文");
    dialog.SetTable(&table, 0, 1);
    // The last position 250 + 2 gives the width; one row of 25, the title of 30 and 4 give the
    // height of 59.
    EXPECT_EQ(dialog.TableArea(), (ui::Size{252, 25 + 30 + 4}));

    ui::Rect gridRect;
    script.OnDialog(kDlgTabInputId, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "选择规范条文");
        gridRect = d.Item(kTabInputTableId)->GetRect();
        // Index 2 reaches clause while the dialog is open; Escape then ends it without OK, so the
        // journal puts 0 back.
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 4, 2));
        EXPECT_TRUE(d.PressEscape());
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(table.clause, 0);
    EXPECT_EQ(gridRect.Width(), 252);
    EXPECT_EQ(gridRect.Height(), 59);
    // This grid had no window before, so the dialog created it and it goes down with the dialog.
    EXPECT_FALSE(table.IsCreated());
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CfForms, GridOfAPageComesBack) {
    ui::Window page;
    page.Create(nullptr, {0, 0, 400, 300});
    ChoiceTable table;
    // The grid already has a window on the page, which takes the borrowing branch of OnInitDialog.
    table.Create({5, 5, 205, 105}, &page, 1103);
    table.UpdateTable();
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 4, 1));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(table.DoInput("选择"), 1);
    EXPECT_EQ(table.clause, 1);
    // Parent, id and rectangle must all be back: inside the dialog the grid had id 1000 and
    // started at 7, 7.
    EXPECT_EQ(page.GetDlgItem(1103), &table);
    EXPECT_EQ(table.GetRect(), (ui::Rect{5, 5, 205, 105}));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
