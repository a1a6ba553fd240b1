// Custom materials from the database: no module, a stand-in with one
// export, and the real StockCatalog on a scratch database with the chooser
// scripted.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include <stockcatalog/stock_catalog.h>
#include <ui/backend.h>
#include <ui/script_backend.h>
#include <winport/module.h>

#include "piermodel/sel_custom.h"

namespace sel_custom_test {

// Calls SelCustomHNT and SelCustomGJ against three states of the catalogue module: absent, present
// with the concrete export only, and the real one with a scripted chooser. A
// ScopedStockCatalogFolder chooses where the module is looked for and has to stand before the
// call. A result of 1 means that the record and the name were filled, while 2 leaves both as they
// were. Scratch folders hold the empty install folder and the test database, and the tests remove
// them.
std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pm-selcustom-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

TEST(PmMaterialSelection, NoModuleGivesTwoAndChangesNothing) {
    const auto empty = ScratchFolder();
    pier::ScopedStockCatalogFolder folder(empty.string());
    ASSERT_TRUE(folder.Applied());
    Con_Prop concrete;
    concrete.fcuk = 30;
    std::string name = "kept";
    // 2 stands for a missing module here and for a cancelled chooser further down, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(SelCustomHNT(nullptr, "/nowhere.db", concrete, name), 2);
    EXPECT_EQ(concrete.fcuk, 30);
    EXPECT_EQ(name, "kept");
    Rein_Prop steel;
    EXPECT_EQ(SelCustomGJ(nullptr, "/nowhere.db", steel, name), 2);
    EXPECT_EQ(name, "kept");
    std::filesystem::remove_all(empty);

    // A relative folder is not applied, and the folder in use remains an absolute path.
    pier::ScopedStockCatalogFolder relative("relative/folder");
    EXPECT_FALSE(relative.Applied());
    EXPECT_EQ(pier::StockCatalogFolder().front(), '/');
}

TEST(PmMaterialSelection, StandInWithTheConcreteExportOnly) {
    pier::ScopedStockCatalogFolder folder(PM_STANDIN_FOLDER);
    ASSERT_TRUE(folder.Applied());
    // The path is joined without a separator, so PM_STANDIN_FOLDER has to end in a slash. With a
    // wrong path the checks that the module is not loaded would hold without testing anything.
    const std::string module = std::string(PM_STANDIN_FOLDER) + "PDQW/StockCatalog.so";
    Con_Prop concrete;
    std::string name;
    EXPECT_EQ(SelCustomHNT(nullptr, "/db", concrete, name), 1);
    EXPECT_EQ(concrete.fcuk, 77);
    EXPECT_EQ(name, "替身C77@/db");
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(module));  // released
    Rein_Prop steel;
    steel.n = 3;
    std::string steelName = "kept";
    // The module is there but has no steel export; the result is the same 2 as without a module.
    EXPECT_EQ(SelCustomGJ(nullptr, "/db", steel, steelName), 2);
    EXPECT_EQ(steel.n, 3);
    EXPECT_EQ(steelName, "kept");
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(module));
}

class PmMaterialSelectionReal : public ::testing::Test {
protected:
    void SetUp() override {
        folder = ScratchFolder();
        db = (folder / "标准构件.db").string();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        const char* sql =
            "CREATE TABLE CUSTOM_HNT (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE NOT NULL, fcuk INTEGER, fc REAL, "
            "fcm REAL, ft REAL, fck REAL, fcmk REAL, ftk REAL, Ec REAL, Ecc REAL, Vc REAL, at REAL);"
            "INSERT INTO CUSTOM_HNT VALUES (1, '轻骨料C30', 30, 14.3, 14.3, 1.43, 20.1, 20.1, 2.01, 30000, 12000, "
            "0.2, 1e-5);"
            "INSERT INTO CUSTOM_HNT VALUES (2, '高强C65', 65, 29.7, 29.7, 2.09, 41.5, 41.5, 2.93, 36500, 14600, 0.2, "
            "1e-5);";
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string db;
    // The order of these members matters: installed refers to script, so script is built first and
    // destroyed last.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    // The install folder above PDQW/.
    pier::ScopedStockCatalogFolder real{
        std::filesystem::path(PM_STOCKCATALOG_PATH).parent_path().parent_path().string()};
};

TEST_F(PmMaterialSelectionReal, PickWritesTheRecordAndName) {
    ASSERT_TRUE(real.Applied());
    // The chooser runs inside SelCustomHNT, so its handler has to be registered before the call.
    script.OnDialog(stockcatalog::kDlgConcreteChooser, [](ui::ScriptDialog& d) {
        // List rows count from 0, so 1 is the second record of the table, 高强C65.
        EXPECT_TRUE(d.Select(stockcatalog::kIdList, 1));
        EXPECT_TRUE(d.Click(stockcatalog::kIdPick));
    });
    Con_Prop concrete;
    std::string name;
    EXPECT_EQ(SelCustomHNT(nullptr, db, concrete, name), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(name, "高强C65");
    EXPECT_EQ(concrete.fcuk, 65);
    EXPECT_FLOAT_EQ(concrete.fck, 41.5f);
}

TEST_F(PmMaterialSelectionReal, CancelLeavesTheRecord) {
    script.OnDialog(stockcatalog::kDlgConcreteChooser,
                    [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(stockcatalog::kIdCancel)); });
    Con_Prop concrete;
    concrete.fcuk = 40;
    std::string name = "kept";
    // Cancelling gives 2, and the grade of 40 and the name set above stay.
    EXPECT_EQ(SelCustomHNT(nullptr, db, concrete, name), 2);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_EQ(concrete.fcuk, 40);
    EXPECT_EQ(name, "kept");
}

}  // namespace sel_custom_test
