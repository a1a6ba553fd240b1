// The pile tool keeps what its file holds and never reports a check it
// could not make: a record count other than the file's one record and a
// newer file are refused, a stored type the database lacks is named (in the
// window) or refused (in a batch run), and a database that cannot answer
// fails the calculation with its own message and writes no verdict.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include <sqlite3.h>

#include <calcframe/globals.h>
#include <calcframe/load_fault.h>
#include <calcframe/messages.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <piermodel/pile_database.h>
#include <winport/message_box.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace pile_kept_test {

namespace fs = std::filesystem;
using namespace tubeshaft;

// Drives the pile tool against record files and databases it must refuse, and looks at what is
// left behind. The record test calls LoadData directly, the calculation test calls JiSuan with a
// recording message box backend, and the remaining tests go through RunOn, which runs the whole
// tool in the headless shell. Inputs live in a Folder made for the test, and Bytes reads files
// back raw so that a refused file can be compared with what was written. The calculator's reasons
// travel through the global message list that MessageText joins.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder of the test's own, removed with it.
struct Folder {
    Folder() {
        // mkdtemp replaces the six X in the string itself, so it needs a writable buffer. On
        // failure path stays empty, which the tests assert against before they use it.
        std::string pattern = (fs::temp_directory_path() / "pile-kept-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern + "/";
    }
    ~Folder() {
        std::error_code error;
        if (!path.empty()) fs::remove_all(path, error);
    }
    std::string path;
};

// The forces have the six decimals WriteTo prints, so the bytes match even if a run saves the
// record again.
const std::string kGood = "CylinderPile20\n1\nPHC-T\n0,2500.000000,100.000000,-2500.000000,0.000000\n";

TEST(TubePileRecord, CountsOtherThanTheOneRecordAndNewerTagsAreRefused) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "PHCPile.dat";
    const struct {
        const char* bytes;
        const char* fault;
        bool newer;
    } cases[] = {
        {"CylinderPile20\n-1\nPHC-T\n0,1,2,3,4\n", "第2行的数目-1不在1…1之内", false},
        {"CylinderPile20\n0\n", "第2行的数目0不在1…1之内", false},
        {"CylinderPile20\n0\nPHC-X\n1,5,5,5,5\n", "第2行的数目0不在1…1之内", false},
        {"CylinderPile20\n2\nPHC-T\n0,1,2,3,4\n", "第2行的数目2不在1…1之内", false},
        {"CylinderPile21\n1\nPHC-T\n0,1,2,3,4\n", "", true},
        {"CylinderPile30\n1\n", "", true},
        {"CylinderPile19\n1\nPHC-T\n0,1,2,3,4\n", "第1行的内容无法读取", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The temporary stream closes at the end of this statement, so LoadData sees the whole
        // file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        CGuanZhuangData kept;
        kept.m_strType = "PHC-T";
        // 42 occurs in none of the files, so a partly applied record would show here.
        kept.m_dNd = 42;
        EXPECT_EQ(kept.LoadData(file), -1);
        EXPECT_EQ(kept.m_strType, "PHC-T");
        EXPECT_EQ(kept.m_dNd, 42);
        EXPECT_EQ(kept.m_bLoadNewer, c.newer);
        // The tag's name takes 12 characters, so substr(12, 2) turns CylinderPile21 into 21,
        // compared with the tool's own 20.
        const std::string fault =
            c.newer ? calcframe::NewerVersionText(std::stoi(std::string(c.bytes).substr(12, 2)), 20) : c.fault;
        EXPECT_EQ(kept.m_strLoadFault, fault);
        EXPECT_EQ(Bytes(file), c.bytes);
    }
}

// The test database copied, then damaged by `damage`.
std::string DatabaseCopy(const Folder& folder, const std::string& name) {
    const std::string copy = folder.path + name;
    fs::copy_file(TUBESHAFT_TEST_DB, copy, fs::copy_options::overwrite_existing);
    return copy;
}

// Holds an exclusive lock on a database while it lives, as a writer of
// another program would.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
        // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first
        // access. If opening fails, locked_ stays false and the test's assertion stops it.
        locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock() {
        if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // SQLite can hand out a handle even when opening fails, so the close does not depend on
        // locked_; closing a null handle does nothing.
        sqlite3_close(db_);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool Locked() const { return locked_; }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

std::string MessageText() {
    std::string all;
    for (const calcframe::Message& m : calcframe::Messages()) all += m.text + "\n";
    return all;
}

TEST(TubePileDatabase, UnavailableDatabaseFailsTheCalculationWithItsMessage) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string cut = DatabaseCopy(folder, "cut.db");
    fs::resize_file(cut, fs::file_size(cut) / 2);
    const std::string empty = folder.path + "empty.db";
    // SQLite accepts a file of zero bytes as a database without tables, so the connection succeeds
    // and the query fails; hence the other message for this case.
    std::ofstream(empty, std::ios::binary).flush();
    const std::string locked = DatabaseCopy(folder, "locked.db");
    // Declared after folder, so it is destroyed first and its handle is closed before the files
    // are removed.
    ExclusiveLock lock(locked);
    ASSERT_TRUE(lock.Locked());
    const struct {
        const char* name;
        std::string database;
        std::string message;
    } cases[] = {
        {"missing", folder.path + "none/标准构件.db", kPileDatabaseMissingText},
        {"cut", cut, "连接数据库失败！"},
        {"empty", empty, "查询数据库失败!"},
        {"locked", locked, "连接数据库失败！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        // Clears the reasons left by the case before, since the message list is global.
        calcframe::ResetMessageState();
        CGuanZhuangData data(kPhcPile);
        data.m_strType = "PHC-T";
        CGuanZhuangJiSuan calc;
        calc.m_pData = &data;
        calc.m_strDatabase = c.database;
        // JiSuan empties m_rows before the lookup and fills it after a successful one, so a
        // failure leaves no rows for WriteVerdict to judge.
        EXPECT_EQ(calc.JiSuan(), 0);
        EXPECT_TRUE(calc.m_rows.nu.empty());
        // The database's own box still shows, and its text is the reason.
        ASSERT_FALSE(boxes.Shown().empty());
        // LookupBoxes passes requests on to the recording backend. It joins the texts in order, so
        // the last box stands directly before the suffix looked for below.
        EXPECT_EQ(boxes.Shown().back().text, c.message);
        EXPECT_NE(MessageText().find(c.message + "，未能验算桩型PHC-T"), std::string::npos) << MessageText();
    }
    calcframe::ResetMessageState();
}

// A run of the shell on `database`: batch when `page` is empty.
dialogshell::HeadlessRun RunOn(const Folder& folder, const std::string& database,
                               std::function<void(ui::ScriptDialog&)> page = {}) {
    dialogshell::RunOptions options;
    options.folder = folder.path;
    // The handler plays the engineer in the calculation dialog; without a page none is registered.
    if (page) options.handlers.push_back({kDlgJiSuanId, std::move(page)});
    return dialogshell::RunHeadless(
        [&] { return RunGuanZhuang(kPhcPile, folder.path.c_str(), database.c_str(), ""); }, std::move(options));
}

TEST(TubePileDatabase, BatchRunsThatCannotCheckStopAndWriteNothing) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    // The two cases leave JiSuan by different exits: a lookup that returns other than 1, and a
    // lookup that succeeds with no rows while in batch mode.
    const struct {
        const char* name;
        std::string data;
        bool missingDatabase;
        const char* reason;
    } cases[] = {
        {"database missing", kGood, true, kPileDatabaseMissingText},
        {"type not held", "CylinderPile20\n1\nPHC-GONE\n0,2500.000000,100.000000,-2500.000000,0.000000\n", false,
         "数据文件中的桩型“PHC-GONE”不在桩数据库中，未能验算"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        ASSERT_FALSE(folder.path.empty());
        std::ofstream(folder.path + "PHCPile.dat", std::ios::binary) << c.data;
        const auto run = RunOn(folder, c.missingDatabase ? folder.path + "none.db" : TUBESHAFT_TEST_DB);
        EXPECT_TRUE(run.record.stopped) << dialogshell::DescribeRun(run);
        EXPECT_FALSE(run.record.calculated);
        EXPECT_NE(MessageText().find(c.reason), std::string::npos) << MessageText();
        EXPECT_EQ(run.listing, std::vector<std::string>{"PHCPile.dat"}) << dialogshell::DescribeRun(run);
        EXPECT_EQ(Bytes(folder.path + "PHCPile.dat"), c.data);
    }
}

// In the window a stored type the database lacks stays in its cell and is
// named before the list offers the others; the engineer's choice then runs.
TEST(TubePileDatabase, WindowNamesAStoredTypeTheDatabaseLacks) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    std::ofstream(folder.path + "PHCPile.dat", std::ios::binary)
        << "CylinderPile20\n1\nPHC-GONE\n0,2500.000000,100.000000,-2500.000000,0.000000\n";
    std::string storedType;
    std::vector<std::string> types;
    const auto run = RunOn(folder, TUBESHAFT_TEST_DB, [&](ui::ScriptDialog& d) {
        auto& page = dynamic_cast<CDlgGuanZhuang&>(d.Page(kPageTemplate)->GetDialog());
        // Taken before the Commit below, which overwrites the stored name; both values show what
        // OnInitDialog left.
        storedType = page.m_pData->m_strType;
        types = page.m_typeTable.m_types;
        // Row 1, column 2 is the name cell, bound to m_strType. The database holds PHC-NOZERO, so
        // JiSuan finds rows and the run counts as calculated.
        EXPECT_TRUE(d.Page(kPageTemplate)->Table(kTypeTableId).Commit(1, 2, "PHC-NOZERO"));
        EXPECT_TRUE(d.Click(kShellCalculateId));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(storedType, "PHC-GONE");
    EXPECT_EQ(types, (std::vector<std::string>{"PHC-T", "PHC-NOZERO"}));
    const std::string transcript = [&] {
        std::string all;
        for (const std::string& line : run.transcript) all += line + "\n";
        return all;
    }();
    EXPECT_NE(transcript.find("数据文件中的桩型“PHC-GONE”不在桩数据库中，请在列表中另选桩型。"), std::string::npos)
        << transcript;
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_NE(Bytes(folder.path + "PHCPile.dat").find("\nPHC-NOZERO\n"), std::string::npos);

    // A new folder takes the database's first type without a word.
    Folder fresh;
    ASSERT_FALSE(fresh.path.empty());
    std::string firstType;
    // No data file exists here, so m_strType is empty and OnInitDialog takes types.front().
    const auto opened = RunOn(fresh, TUBESHAFT_TEST_DB, [&](ui::ScriptDialog& d) {
        firstType = dynamic_cast<CDlgGuanZhuang&>(d.Page(kPageTemplate)->GetDialog()).m_pData->m_strType;
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(firstType, "PHC-T");
    // The fragment leaves out the type, so the notice is caught whichever name it carries.
    for (const std::string& line : opened.transcript) EXPECT_EQ(line.find("不在桩数据库中"), std::string::npos) << line;
}

}  // namespace pile_kept_test
