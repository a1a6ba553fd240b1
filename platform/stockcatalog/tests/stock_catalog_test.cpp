// The module as PierModel uses it: loaded by absolute path, both exports
// called with a database, the chooser driven by a script.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <calcframe/tab_input.h>
#include <calcframe/globals.h>
#include <localstore/local_data.h>
#include <stockcatalog/stock_catalog.h>
#include <ui/controls.h>
#include <ui/script_backend.h>
#include <winport/module.h>

namespace {

using namespace stockcatalog;
using HntExport = int (*)(ui::Window*, const char*, Con_Prop*, std::string*);
using GjExport = int (*)(ui::Window*, const char*, Rein_Prop*, std::string*);

// Gives each test a temporary folder with its own database and calls the module through two
// function pointers looked up by name. Dialog handlers and box answers are queued on the script
// first; they run inside the export call, which blocks until the chooser ends. The tests then
// check the return code and the output arguments, in places the tables through Count, and finish
// with CheckDone.
class StockCatalog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::path(STOCKCATALOG_PATH).is_absolute());
        ASSERT_TRUE(module.Load(STOCKCATALOG_PATH)) << module.Error();
        hnt = reinterpret_cast<HntExport>(module.Find("HNTFromDB"));
        gj = reinterpret_cast<GjExport>(module.Find("GJFromDB"));
        // A fatal failure in SetUp keeps the test body from running, so no test calls a null
        // export.
        ASSERT_NE(hnt, nullptr);
        ASSERT_NE(gj, nullptr);
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and folder
        // may be set only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "stockcatalog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        db = (folder / "标准构件.db").string();
        // This first call also creates the database file. The table has nothing to do with
        // materials; the steel test checks that it stays empty.
        Sql("CREATE TABLE BZ_PHC (ID INTEGER PRIMARY KEY, Type TEXT);");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Uses a connection of its own and closes it before returning, so none stays open here while
    // the module works on the file.
    void Sql(const std::string& script) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
    // Any failure gives -1, a table that does not exist included, while 0 means the table is there
    // and empty.
    int Count(const std::string& table) {
        CLocalData store;
        RESLOC rows;
        if (store.OpenDB(db) != 0 || store.SelectSQL("SELECT count(*) FROM " + table, &rows, db) != 0) return -1;
        return rows._int(0, 0);
    }
    // Tests address these by list row, one below the ID: row 1 is 高强C65, row 2 is 水下C35. The
    // inserts are positional, so values must keep the column order of the CREATE statement.
    void ThreeConcretes() {
        Sql("CREATE TABLE CUSTOM_HNT (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE NOT NULL, fcuk INTEGER, fc REAL, "
            "fcm REAL, ft REAL, fck REAL, fcmk REAL, ftk REAL, Ec REAL, Ecc REAL, Vc REAL, at REAL);"
            "INSERT INTO CUSTOM_HNT VALUES (1, '轻骨料C30', 30, 14.3, 14.3, 1.43, 20.1, 20.1, 2.01, 30000, 12000, 0.2, 1e-5);"
            "INSERT INTO CUSTOM_HNT VALUES (2, '高强C65', 65, 29.7, 29.7, 2.09, 41.5, 41.5, 2.93, 36500, 14600, 0.2, 1e-5);"
            "INSERT INTO CUSTOM_HNT VALUES (3, '水下C35', 35, 16.7, 16.7, 1.57, 23.4, 23.4, 2.20, 31500, 12600, 0.18, 1e-5);");
    }

    winport::Module module;
    HntExport hnt = nullptr;
    GjExport gj = nullptr;
    std::filesystem::path folder;
    std::string db;
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    // Declared after script, so it is destroyed before it and the previous backend is back in
    // place by the time script goes.
    ui::ScopedBackend installed{script};
    calcframe::Scoped<int> edition{G_guifan, 2011};
};

TEST_F(StockCatalog, PickOfTheSecondRowWritesItsRecordAndName) {
    ThreeConcretes();
    script.OnDialog(kDlgConcreteChooser, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "混凝土材料库");
        auto* list = dynamic_cast<ui::ListView*>(d.Item(kIdList));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetColumn(7).title, "vc");
        EXPECT_EQ(list->GetItemText(1, 0), "高强C65");
        // The list has its own column order and format: column 2 shows fck, stored as 41.5, with
        // two decimals.
        EXPECT_EQ(list->GetItemText(1, 2), "41.50");
        EXPECT_TRUE(d.Select(kIdList, 1));
        EXPECT_TRUE(d.Click(kIdPick));
    });
    Con_Prop prop;
    std::string name = "自定义";
    EXPECT_EQ(hnt(nullptr, db.c_str(), &prop, &name), 1);
    EXPECT_EQ(name, "高强C65");
    EXPECT_EQ(prop.fcuk, 65);
    EXPECT_FLOAT_EQ(prop.fc, 29.7f);
    EXPECT_FLOAT_EQ(prop.fcm, 29.7f);
    EXPECT_FLOAT_EQ(prop.ftk, 2.93f);
    EXPECT_FLOAT_EQ(prop.Ec, 36500);
    EXPECT_FLOAT_EQ(prop.Ecc, 14600);
    EXPECT_FLOAT_EQ(prop.Vc, 0.2f);
    EXPECT_FLOAT_EQ(prop.at, 1e-5f);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Runs the chooser twice on the same database and the same outputs: the first run must leave 99
// and 原名 alone, the second must replace the name.
TEST_F(StockCatalog, DoubleClickPicksCancelLeavesBoth) {
    ThreeConcretes();
    script.OnDialog(kDlgConcreteChooser, [](ui::ScriptDialog& d) {
        // A row is selected before the cancel, so the test would notice a selection leaking into
        // the outputs.
        EXPECT_TRUE(d.Select(kIdList, 2));
        EXPECT_TRUE(d.Click(kIdCancel));
    });
    Con_Prop prop;
    prop.fcuk = 99;
    std::string name = "原名";
    EXPECT_EQ(hnt(nullptr, db.c_str(), &prop, &name), 2);
    EXPECT_EQ(prop.fcuk, 99);
    EXPECT_EQ(name, "原名");

    // Picking with nothing selected only tells the engineer.
    script.AnswerBox(ui::IDOK, "提示", "请先选择");
    script.OnDialog(kDlgConcreteChooser, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Click(kIdPick));
        // The notice does not close the chooser, so the rest of this handler works in the same
        // run.
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        EXPECT_TRUE(d.Select(kIdList, 2));
        EXPECT_TRUE(d.Mouse(kIdList, {ui::MouseAction::DoubleClick, ui::MouseButton::Left, {10, 40}}));
    });
    EXPECT_EQ(hnt(nullptr, db.c_str(), &prop, &name), 1);
    EXPECT_EQ(name, "水下C35");
    EXPECT_FLOAT_EQ(prop.Vc, 0.18f);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(StockCatalog, MissingDatabaseGivesZeroAndABox) {
    const std::string missing = (folder / "none.db").string();
    // The box is expected to carry the path, which Choose puts into its message.
    script.AnswerBox(ui::IDOK, "提示", missing);
    Con_Prop prop;
    prop.fcuk = 7;
    std::string name = "x";
    EXPECT_EQ(hnt(nullptr, missing.c_str(), &prop, &name), 0);
    EXPECT_EQ(prop.fcuk, 7);
    EXPECT_EQ(name, "x");
    // SQLite creates a missing file on a plain open, so this checks that the failed attempt left
    // nothing behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    Rein_Prop steel;
    // The database exists here; the null name alone gives 0, and no second box is scripted because
    // none is shown.
    EXPECT_EQ(gj(nullptr, db.c_str(), &steel, nullptr), 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// The handlers nest: clicking New in the chooser runs the input form, the refusal box and the form
// again before that click returns. The apostrophe in the name would end a plain SQL string literal
// early, so it tests how the name reaches the database.
TEST_F(StockCatalog, NewSteelWithAQuoteIsSavedAndPicked) {
    // Row 1 name, 2 n, 3 fyk, 4 fy, 5 fy', 6 Es.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) {
        EXPECT_EQ(f.Caption(), "新增材料");
        ui::ScriptTable t = f.Table(kTabInputTableId);
        EXPECT_EQ(t.Text(2, 2), "3");  // starts as HRB400
        EXPECT_TRUE(t.Commit(1, 2, "a'b"));
        EXPECT_TRUE(t.Commit(2, 2, "6"));  // no such code
        EXPECT_TRUE(t.Commit(4, 2, "350"));
        EXPECT_TRUE(f.Click(ui::IDOK));
    });
    script.AnswerBox(ui::IDOK, "提示", "相当级别");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) {
        ui::ScriptTable t = f.Table(kTabInputTableId);
        EXPECT_EQ(t.Text(1, 2), "a'b");  // the entries are kept for the correction
        // Only the code is corrected; the 350 checked at the end was typed in the first form and
        // has to survive the refusal.
        EXPECT_TRUE(t.Commit(2, 2, "5"));
        EXPECT_TRUE(f.Click(ui::IDOK));
    });
    script.OnDialog(kDlgSteelChooser, [](ui::ScriptDialog& d) {
        auto* list = dynamic_cast<ui::ListView*>(d.Item(kIdList));
        EXPECT_EQ(list->GetColumn(4).title, "fy'");
        EXPECT_EQ(list->GetItemCount(), 0);
        EXPECT_TRUE(d.Click(kIdNew));
        EXPECT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetSelectedRow(), 0);  // the new material is selected
        EXPECT_TRUE(d.Click(kIdPick));
    });
    Rein_Prop steel;
    std::string name;
    EXPECT_EQ(gj(nullptr, db.c_str(), &steel, &name), 1);
    EXPECT_EQ(name, "a'b");
    EXPECT_EQ(steel.n, 5);
    EXPECT_FLOAT_EQ(steel.fy, 350);
    // Neither fyk nor Es is typed in this test, so 400 and 200000 are values the module filled in.
    EXPECT_FLOAT_EQ(steel.fyk, 400);
    EXPECT_FLOAT_EQ(steel.Es, 200000);
    EXPECT_EQ(Count("CUSTOM_GJ"), 1);
    EXPECT_EQ(Count("CUSTOM_HNT"), -1);  // only the kind in use is made
    EXPECT_EQ(Count("BZ_PHC"), 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Four form handlers share one dialog id and are used in the order queued: two for New, then two
// for Edit. Their order must match the clicks in the chooser handler below.
TEST_F(StockCatalog, TakenNamesBadValuesEditAndDelete) {
    ThreeConcretes();
    // New material named like an existing one: refused, then cancelled.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) {
        EXPECT_TRUE(f.Table(kTabInputTableId).Commit(1, 2, "高强C65"));
        EXPECT_TRUE(f.Click(ui::IDOK));
    });
    script.AnswerBox(ui::IDOK, "提示", "材料名称已存在!");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) { EXPECT_TRUE(f.Click(ui::IDCANCEL)); });
    // Edit the first: Poisson's ratio 0.5 refused, 0.25 kept; its own name
    // is no clash.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) {
        EXPECT_EQ(f.Caption(), "修改材料");
        // Form rows run one ahead of list columns: the name is row 1 and column 0, Poisson's ratio
        // row 8 and column 7.
        EXPECT_TRUE(f.Table(kTabInputTableId).Commit(8, 2, "0.5"));
        EXPECT_TRUE(f.Click(ui::IDOK));
    });
    script.AnswerBox(ui::IDOK, "提示", "泊松比");
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& f) {
        ui::ScriptTable t = f.Table(kTabInputTableId);
        EXPECT_TRUE(t.Commit(8, 2, "0.25"));
        EXPECT_TRUE(t.Commit(5, 2, "15"));  // fc
        EXPECT_TRUE(f.Click(ui::IDOK));
    });
    // Delete the third: No keeps it, Yes removes it.
    script.AnswerBox(ui::IDNO, "警告", "确定删除材料“水下C35”？");
    script.AnswerBox(ui::IDYES, "警告", "确定删除材料“水下C35”？");
    script.OnDialog(kDlgConcreteChooser, [](ui::ScriptDialog& d) {
        auto* list = dynamic_cast<ui::ListView*>(d.Item(kIdList));
        EXPECT_TRUE(d.Click(kIdNew));
        // Still 3: neither the refused name nor the cancelled form added a row.
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_TRUE(d.Select(kIdList, 0));
        EXPECT_TRUE(d.Click(kIdEdit));
        EXPECT_EQ(list->GetItemText(0, 7), "0.25");
        EXPECT_TRUE(d.Select(kIdList, 2));
        EXPECT_TRUE(d.Click(kIdDelete));
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_TRUE(d.Select(kIdList, 2));
        EXPECT_TRUE(d.Click(kIdDelete));
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_TRUE(d.Select(kIdList, 0));
        // Enter has to act as a pick here, since the export must return 1 with row 0.
        EXPECT_TRUE(d.PressEnter());
    });
    Con_Prop prop;
    std::string name;
    EXPECT_EQ(hnt(nullptr, db.c_str(), &prop, &name), 1);
    EXPECT_EQ(name, "轻骨料C30");
    EXPECT_FLOAT_EQ(prop.Vc, 0.25f);
    EXPECT_FLOAT_EQ(prop.fc, 15);
    EXPECT_FLOAT_EQ(prop.fcm, 15);  // follows fc
    // Not every value follows the edit: Ecc keeps its stored 12000 although fc went from 14.3 to
    // 15.
    EXPECT_FLOAT_EQ(prop.Ecc, 12000);
    // Three rows less the one confirmed deletion; the edit changed its row in place.
    EXPECT_EQ(Count("CUSTOM_HNT"), 2);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
