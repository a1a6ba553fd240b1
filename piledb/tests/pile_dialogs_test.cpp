// The pile list and editor on the script backend, over a private copy of
// the standard database: add, edit and delete flows, the editor's name
// check, a failing add rolled back, Cancel, commands without a selection.

#include <filesystem>
#include <string>

#include <localstore/local_data.h>
#include <ui/controls.h>
#include <ui/script_backend.h>

#include "db_fixture.h"
#include "shaftcatalog/pile_dialogs.h"
#include "shaftcatalog/show_pile_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace shaftcatalog;

class PileDialogs : public PdbFixture {
protected:
    void SetUp() override {
        PdbFixture::SetUp();
        path_ = PathOf("piles.db");
        fs::copy_file(PDB_STANDARD_DATABASE, path_);
    }
    std::string Phc() const { return Dump(path_, "SELECT * FROM BZ_PHC ORDER BY ID"); }
    std::string PhcRows() const { return Dump(path_, "SELECT * FROM MEPROPERTY_PHC ORDER BY ID"); }
    static ui::ListView* ListOf(ui::ScriptDialog& d) { return dynamic_cast<ui::ListView*>(d.Item(kIdPileList)); }

    std::string path_;
    ui::ScriptBackend script_{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed_{script_};
};

// A pile added with a quoted name is a list row at once that can be edited
// and deleted; the database follows each step.
TEST_F(PileDialogs, AddedPileCanBeEditedAndDeletedAtOnce) {
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_EQ(e.Caption(), "编辑新增数据");
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(1, 2, "PHC'900"));
        auto& editor = dynamic_cast<CDlgPileEdit&>(e.GetDialog());
        EXPECT_EQ(editor.m_propertyTable.m_nHangNum, 22);
        EXPECT_EQ(editor.m_propertyTable.m_nTitleHeight, 40);
        EXPECT_TRUE(e.Click(ui::IDOK));
    });
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_EQ(e.Caption(), "PHC桩库 - 编辑数据");
        // Row 2 of the PHC section: the outer diameter.
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(2, 2, "900"));
        EXPECT_TRUE(e.Table(kIdPropertyTable).Commit(1, 4, "12.5"));
        EXPECT_TRUE(e.Click(ui::IDOK));
    });
    script_.AnswerBox(ui::IDYES, "警告", "请确认是否要删除桩PHC'900?");
    const std::string before = Phc();
    script_.OnDialog(kPileListTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "PHC桩库");
        EXPECT_FALSE(d.IsVisible(ui::IDOK));
        EXPECT_EQ(d.Text(ui::IDCANCEL), "退出");
        EXPECT_FALSE(d.IsVisible(kIdRestore));
        EXPECT_FALSE(d.IsEnabled(kIdRestore));
        ui::ListView* list = ListOf(d);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 8);
        ASSERT_EQ(list->GetColumnCount(), 10);
        EXPECT_EQ(list->GetColumn(6).title, "主筋中心位置圆直径(mm)");
        EXPECT_EQ(list->GetItemText(4, 0), "PHC700A");
        EXPECT_EQ(list->GetItemText(4, 2), "A");
        EXPECT_EQ(list->GetItemText(4, 8), "0.605");

        EXPECT_TRUE(d.Click(kIdAdd));
        ASSERT_EQ(list->GetItemCount(), 9);
        EXPECT_EQ(list->GetItemText(8, 0), "PHC'900");
        EXPECT_EQ(Dump(path_, "SELECT count(*) FROM MEPROPERTY_PHC WHERE PILEID = 9"), "i22");

        EXPECT_TRUE(d.Select(kIdPileList, 8));
        EXPECT_TRUE(d.Click(kIdEdit));
        EXPECT_EQ(list->GetItemText(8, 1), "900.00");
        EXPECT_EQ(Dump(path_, "SELECT Type, OuterD FROM BZ_PHC WHERE ID = 9"), "PHC'900|r900.000000");
        EXPECT_EQ(Dump(path_, "SELECT Mu FROM MEPROPERTY_PHC WHERE PILEID = 9 ORDER BY ID LIMIT 1"), "r12.500000");

        EXPECT_TRUE(d.Select(kIdPileList, 8));
        EXPECT_TRUE(d.Click(kIdDelete));
        EXPECT_EQ(list->GetItemCount(), 8);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(ShowPileList(nullptr, 1, path_.c_str(), "PHC桩库"), 0);
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
    EXPECT_EQ(Phc(), before);
    EXPECT_EQ(Dump(path_, "SELECT count(*) FROM MEPROPERTY_PHC WHERE PILEID = 9"), "i0");
}

// An empty or taken name keeps the editor open with its message; the own
// name passes; Cancel leaves record, list and database as they were.
TEST_F(PileDialogs, EditorChecksTheNameAndCancelKeepsTheRecord) {
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_TRUE(e.Click(ui::IDOK));  // empty name
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(1, 2, "PHC500A"));
        EXPECT_TRUE(e.Click(ui::IDOK));  // taken
        EXPECT_TRUE(e.Click(ui::IDCANCEL));
    });
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(2, 2, "555"));
        EXPECT_TRUE(e.Click(ui::IDCANCEL));
    });
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) { EXPECT_TRUE(e.Click(ui::IDOK)); });
    script_.AnswerBox(ui::IDOK, "提示", "请填写管桩型号！");
    script_.AnswerBox(ui::IDOK, "提示", "该管桩型号已经存在！");
    const std::string before = Phc() + "/" + PhcRows();
    script_.OnDialog(kPileListTemplate, [&](ui::ScriptDialog& d) {
        auto& dialog = dynamic_cast<CDlgPileList&>(d.GetDialog());
        EXPECT_TRUE(d.Click(kIdAdd));
        EXPECT_EQ(ListOf(d)->GetItemCount(), 8);
        EXPECT_TRUE(d.Select(kIdPileList, 0));
        EXPECT_TRUE(d.Click(kIdEdit));  // changed, then cancelled
        EXPECT_EQ(dialog.Records()[0].typeRow.outerD, 500);
        EXPECT_EQ(ListOf(d)->GetItemText(0, 1), "500.00");
        EXPECT_TRUE(d.Select(kIdPileList, 0));
        EXPECT_TRUE(d.Click(kIdEdit));  // unchanged name: accepted
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(ShowPileList(nullptr, 1, path_.c_str(), ""), 0);
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
    const std::string boxes = script_.TranscriptText();
    EXPECT_NE(boxes.find("请填写管桩型号！"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("该管桩型号已经存在！"), std::string::npos) << boxes;
    EXPECT_EQ(Phc() + "/" + PhcRows(), before);
}

// A pile whose property rows cannot be written is rolled back whole: the
// database and the list stay as they were.
TEST_F(PileDialogs, FailingAddLeavesDatabaseAndList) {
    Run(path_, "CREATE TRIGGER no_rows BEFORE INSERT ON MEPROPERTY_LPILE BEGIN SELECT RAISE(ABORT, 'no rows'); END;");
    const std::string before = Dump(path_, "SELECT * FROM BZ_LARGEPILE ORDER BY ID");
    script_.AnswerBox(ui::IDOK, "提示", "增加桩型内力性能失败!");
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(1, 2, "D2000"));
        EXPECT_TRUE(e.Click(ui::IDOK));
    });
    script_.OnDialog(kPileListTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "大管桩规格表");
        EXPECT_EQ(ListOf(d)->GetColumn(0).title, "管桩\r\n型号");
        EXPECT_EQ(ListOf(d)->GetItemText(0, 3), "0.3318");
        EXPECT_TRUE(d.Click(kIdAdd));
        EXPECT_EQ(ListOf(d)->GetItemCount(), 4);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(ShowPileList(nullptr, 0, path_.c_str(), ""), 0);
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
    EXPECT_EQ(Dump(path_, "SELECT * FROM BZ_LARGEPILE ORDER BY ID"), before);
    EXPECT_EQ(Dump(path_, "SELECT count(*) FROM BZ_LARGEPILE WHERE Type = 'D2000'"), "i0");
    // The database is left without an open transaction: it can be written.
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path_), 0);
    EXPECT_EQ(db.BeginTransaction(path_), 0);
    EXPECT_EQ(db.CommitTransaction(path_), 0);
}

// A failed update is rolled back: the database and the list as they were,
// while the record in memory keeps the edited values.
TEST_F(PileDialogs, FailingUpdateLeavesDatabaseAndListKeepsTheEdit) {
    Run(path_, "CREATE TRIGGER no_update BEFORE UPDATE ON MEPROPERTY_PHC BEGIN SELECT RAISE(ABORT, 'locked'); END;");
    const std::string before = Phc() + "/" + PhcRows();
    script_.AnswerBox(ui::IDOK, "提示");
    script_.OnDialog(kPileEditTemplate, [](ui::ScriptDialog& e) {
        EXPECT_TRUE(e.Table(kIdTypeTable).Commit(2, 2, "555"));
        EXPECT_TRUE(e.Table(kIdPropertyTable).Commit(9, 4, "1.5"));
        EXPECT_TRUE(e.Click(ui::IDOK));
    });
    script_.OnDialog(kPileListTemplate, [&](ui::ScriptDialog& d) {
        auto& dialog = dynamic_cast<CDlgPileList&>(d.GetDialog());
        EXPECT_TRUE(d.Select(kIdPileList, 0));
        EXPECT_TRUE(d.Click(kIdEdit));
        EXPECT_EQ(dialog.Records()[0].typeRow.outerD, 555);
        EXPECT_EQ(ListOf(d)->GetItemText(0, 1), "500.00");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(ShowPileList(nullptr, 1, path_.c_str(), ""), 0);
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
    EXPECT_EQ(Phc() + "/" + PhcRows(), before);
}

// Edit and delete without a selection do nothing; OK without one closes as
// Cancel, with one as OK (outside edit mode, where OK shows).
TEST_F(PileDialogs, CommandsWithoutASelection) {
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path_), 0);
    for (int select : {-1, 2}) {
        script_.OnDialog(kPileListTemplate, [select](ui::ScriptDialog& d) {
            EXPECT_TRUE(d.IsVisible(ui::IDOK));
            EXPECT_TRUE(d.Click(kIdEdit));
            EXPECT_TRUE(d.Click(kIdDelete));
            if (select >= 0) EXPECT_TRUE(d.Select(kIdPileList, select));
            EXPECT_TRUE(d.Click(ui::IDOK));
        });
        CDlgPileList list(nullptr, 1, 0, "");
        list.m_pDB = &db;
        list.m_strPath = path_;
        EXPECT_EQ(list.DoModal(), select >= 0 ? ui::IDOK : ui::IDCANCEL);
        EXPECT_EQ(list.m_nSelected, select);
    }
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
    // A database that cannot be opened: the message, and 0.
    script_.AnswerBox(ui::IDOK, "提示", "连接数据库失败！");
    EXPECT_EQ(ShowPileList(nullptr, 1, PathOf("missing.db").c_str(), ""), 0);
    EXPECT_NE(script_.TranscriptText().find("连接数据库失败！"), std::string::npos);
}

}  // namespace
