// The entry through the headless shell: code edition and work path for the
// call, the title, the files a calculation leaves in a folder and an empty
// private temporary folder; and the fixtures as the data object writes them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <calcframe/typed_format.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "teegirder/txl_entry.h"
#include "teegirder/txl_pages.h"
#include "qbtest/scratch_folder.h"

namespace txl_entry_test {

namespace fs = std::filesystem;

// Drives the T-beam entry from call to finished files without a screen, and compares stored
// fixtures with what the data object writes today. The entry tests queue a handler for the
// calculation dialog, run RunTxlEntry inside RunHeadless, and then look at the run record, the
// globals and the folder. The handlers click in the dialog while it is open, so whatever holds
// only during the call is copied out there and asserted later. ReadAll gives raw bytes for exact
// comparison, and an unopened file reads as empty.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plain text of a document as a reader sees it.
std::string DocumentText(const fs::path& path) {
    calcframe::doc::Document doc;
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a failed
    // read the text is built from whatever doc holds.
    EXPECT_EQ(calcframe::doc::ReadRtf(ReadAll(path), doc), 1) << path;
    std::string text;
    for (const std::string& line : calcframe::doc::PlainTextLines(doc)) text += line + "\n";
    return text;
}

struct Scratch {
    // folder must stay declared before path, since path is initialised from it.
    explicit Scratch(const std::string& name) : folder("txl-entry-" + name), path(folder.dir()) {}
    // The trailing slash is part of the work path: the entry test expects to find this exact
    // string in G_strWorkPath.
    std::string Folder() const { return path.string() + "/"; }
    qbtest::ScratchFolder folder;
    fs::path path;
};

TEST(TxlEntryFixtures, AreWhatTheDataWrites) {
    Scratch scratch("fixtures");
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // capturing one would not convert.
        void (*fill)(CTXLData&);
    };
    const Case cases[] = {{"txl-default", [](CTXLData&) {}},
                          // The construction-stage switch is not stored.
                          {"txl-anchorage", [](CTXLData& d) {
                               d.bLocalCompression = 1;
                               d.nIndirectForm = 1;
                           }}};
    for (const Case& c : cases) {
        CTXLData data;
        // The descriptor is filled before the case makes its changes, so the case has the last
        // word on any field both set.
        DescribeTxl(data);
        c.fill(data);
        const fs::path written = scratch.path / (std::string(c.name) + ".dat");
        ASSERT_EQ(data.SaveData(written.string()), 1);
        const fs::path fixture = fs::path(TXL_FIXTURES) / c.name / "ZadeZuz_TXL.dat";
        // With this variable set, even to an empty value, the fixture is overwritten first and the
        // comparison below then passes; it is the way to accept an intended change of format.
        if (std::getenv("QB_UPDATE_FIXTURES")) {
            fs::create_directories(fixture.parent_path());
            fs::copy_file(written, fixture, fs::copy_options::overwrite_existing);
        }
        EXPECT_EQ(ReadAll(written), ReadAll(fixture)) << c.name;
    }
}

// Both globals start at values the entry does not use, "/earlier/" and 98, against the scratch
// folder and 2011 seen during the call. If the entry failed to put them back, the checks after the
// run would show it.
class TxlEntry : public ::testing::Test {
protected:
    calcframe::Scoped<std::string> earlierPath{G_strWorkPath, std::string("/earlier/")};
    calcframe::Scoped<int> earlierEdition{G_guifan, 98};
};

TEST_F(TxlEntry, EditionAndWorkPathForTheCallTitleReplacesTheFullName) {
    Scratch scratch("call");
    // The starting values 0, empty and false all fail the checks below, so a handler that never
    // runs cannot pass unnoticed.
    int editionSeen = 0;
    std::string pathSeen;
    bool inputPage = false;
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    editionSeen = G_guifan;
                                    pathSeen = G_strWorkPath;
                                    inputPage = d.Page(prestresskit::kInputPageId).has_value();
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunTxlEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(editionSeen, 2011);
    EXPECT_EQ(pathSeen, folder);
    EXPECT_TRUE(inputPage);
    // An empty title leaves the tool's own full name in the record; the second run shows a given
    // title taking its place.
    EXPECT_EQ(run.record.tool, "后张法预应力T形梁计算");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(G_guifan, 98);

    // The first options were moved into their run, so the second run needs a set of its own.
    dialogshell::RunOptions titled;
    titled.folder = folder;
    titled.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    auto named = dialogshell::RunHeadless([&] { return RunTxlEntry(folder.c_str(), "梁A"); }, std::move(titled));
    EXPECT_EQ(named.record.tool, "梁A");
}

// The picture is shown from the module's bytes: a private temporary folder
// stays empty through the pages and a calculation.
TEST_F(TxlEntry, CalculationLeavesItsFilesAndNoTemporaryOne) {
    Scratch scratch("calc");
    Scratch tmp("tmpdir");
    const char* earlierTmp = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
    // earlierTmp only tells whether the variable was set at all.
    const std::string savedTmp = earlierTmp ? earlierTmp : "";
    ::setenv("TMPDIR", tmp.path.c_str(), 1);
    fs::copy_file(fs::path(TXL_FIXTURES) / "txl-anchorage" / "ZadeZuz_TXL.dat", scratch.path / "ZadeZuz_TXL.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunTxlEntry(folder.c_str(), ""); }, std::move(options));
    // An unset variable is removed again rather than set to an empty string, which other code
    // could tell apart.
    if (earlierTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.record.calculated);
    // The .dat file was copied in above; the result, the figure and the report are what the
    // calculation adds.
    for (const char* name : {"ZadeZuz_TXL.dat", "ZadeZuz_TXL.res", "ZadeZuz_TXL_jt0.dxf", "ZadeZuz_TXL_jss0.rtf"})
        EXPECT_TRUE(fs::exists(scratch.path / name)) << name;
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_TXL.res"), "WanQu20\n");
    EXPECT_TRUE(fs::is_empty(tmp.path));
    // The document read back: the net area of the T with its four ducts.
    const double an = 370.0 * 2500 + (2150 - 370) * 275.0 - 4 * 3.141592653589793 * 48 * 48 / 4;
    // 925000 for the web plus 489500 for the flange overhangs, less 7238.2 for four ducts of 48
    // mm, gives 1407261.8. The literal pins the formula before its formatted value is looked up in
    // the report.
    EXPECT_NEAR(an, 1407261.8, 0.05);
    EXPECT_NE(DocumentText(scratch.path / "ZadeZuz_TXL_jss0.rtf").find(calcframe::FormatTyped("An = %.1f(mm2)", an)),
              std::string::npos);
}

}  // namespace txl_entry_test
