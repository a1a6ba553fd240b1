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

#include "hollowslab/kxb_entry.h"
#include "hollowslab/kxb_pages.h"
#include "qbtest/scratch_folder.h"

namespace kxb_entry_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plain text of a document as a reader sees it.
std::string DocumentText(const fs::path& path) {
    // Reading the RTF back through the parser lets the tests search for text without depending on
    // control words or escapes in the file.
    calcframe::doc::Document doc;
    EXPECT_EQ(calcframe::doc::ReadRtf(ReadAll(path), doc), 1) << path;
    std::string text;
    for (const std::string& line : calcframe::doc::PlainTextLines(doc)) text += line + "\n";
    return text;
}

struct Scratch {
    explicit Scratch(const std::string& name) : folder("kxb-entry-" + name), path(folder.dir()) {}
    // The trailing slash is part of the value: the entry test expects G_strWorkPath to equal this
    // string exactly.
    std::string Folder() const { return path.string() + "/"; }
    qbtest::ScratchFolder folder;
    fs::path path;
};

TEST(KxbEntryFixtures, AreWhatTheDataWrites) {
    Scratch scratch("fixtures");
    struct Case {
        const char* name;
        void (*fill)(CKXBData&);
    };
    const Case cases[] = {{"kxb-default", [](CKXBData&) {}},
                          // The check switches are not stored: the file
                          // carries the load case and its inputs.
                          {"kxb-shear", [](CKXBData& d) {
                               // Only these three values differ from the default slab, so the
                               // section properties of both fixtures are the same.
                               d.loadCase = 2;
                               d.a = 1000;
                               d.c = 100;
                           }}};
    for (const Case& c : cases) {
        CKXBData data;
        // The description comes before the case's own values, so that it cannot overwrite them.
        DescribeKxb(data);
        c.fill(data);
        const fs::path written = scratch.path / (std::string(c.name) + ".dat");
        ASSERT_EQ(data.SaveData(written.string()), 1);
        const fs::path fixture = fs::path(KXB_FIXTURES) / c.name / "ZadeZuz_KXB.dat";
        // With this variable set the fixture is replaced first and the comparison below then holds
        // by construction. Set it only after an intended change of the file format or the
        // defaults, and look through the changed fixtures.
        if (std::getenv("QB_UPDATE_FIXTURES")) {
            fs::create_directories(fixture.parent_path());
            fs::copy_file(written, fixture, fs::copy_options::overwrite_existing);
        }
        EXPECT_EQ(ReadAll(written), ReadAll(fixture)) << c.name;
    }
}

class KxbEntry : public ::testing::Test {
protected:
    // Neither value is one the call itself sets, so a test can tell whether the entry put the
    // caller's path and edition back. They stand for the state of a caller that had other work
    // open.
    calcframe::Scoped<std::string> earlierPath{G_strWorkPath, std::string("/earlier/")};
    calcframe::Scoped<int> earlierEdition{G_guifan, 98};
};

TEST_F(KxbEntry, EditionAndWorkPathForTheCallTitleReplacesTheFullName) {
    Scratch scratch("call");
    // The path and edition hold only while the dialog runs, so the handler copies them out here.
    // After the call the globals already show the caller's values again.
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
    // This string has to outlive the run, since the entry receives only its c_str() pointer.
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunKxbEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(editionSeen, 2011);
    EXPECT_EQ(pathSeen, folder);
    EXPECT_TRUE(inputPage);
    // An empty title falls back to the full name of the calculation; the second run below shows a
    // given title taking its place.
    EXPECT_EQ(run.record.tool, "先张法预应力空心板计算");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(G_guifan, 98);

    // The first options were moved into their run, so the second run needs a set of its own.
    dialogshell::RunOptions titled;
    titled.folder = folder;
    titled.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    auto named = dialogshell::RunHeadless([&] { return RunKxbEntry(folder.c_str(), "板A"); }, std::move(titled));
    EXPECT_EQ(named.record.tool, "板A");
}

// The picture is shown from the module's bytes: a private temporary folder
// stays empty through the pages and a calculation.
TEST_F(KxbEntry, CalculationLeavesItsFilesAndNoTemporaryOne) {
    Scratch scratch("calc");
    Scratch tmp("tmpdir");
    const char* earlierTmp = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
    // the pointer serves only to tell an unset variable from a set one.
    const std::string savedTmp = earlierTmp ? earlierTmp : "";
    ::setenv("TMPDIR", tmp.path.c_str(), 1);
    // The input must lie in the folder under the data file's name before the entry starts.
    fs::copy_file(fs::path(KXB_FIXTURES) / "kxb-shear" / "ZadeZuz_KXB.dat", scratch.path / "ZadeZuz_KXB.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    // The calculation has to be clicked before OK, which ends the dialog; the files checked below
    // are the result of that click.
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunKxbEntry(folder.c_str(), ""); }, std::move(options));
    // The environment is restored before the expectations, and a variable that was unset is
    // removed again, since an empty TMPDIR is not the same as none. Later tests in the process
    // would otherwise point at a deleted folder.
    if (earlierTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.record.calculated);
    for (const char* name : {"ZadeZuz_KXB.dat", "ZadeZuz_KXB.res", "ZadeZuz_KXB_jt0.dxf", "ZadeZuz_KXB_jss0.rtf"})
        EXPECT_TRUE(fs::exists(scratch.path / name)) << name;
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_KXB.res"), "WanQu20\n");
    EXPECT_TRUE(fs::is_empty(tmp.path));
    // The document read back: the transformed area of the default slab,
    // Ag + (αEp − 1)·Ap + (αEs − 1)·A's with αEp = 1.95e5/3.25e4 and
    // αEs = 2e5/3.25e4.
    const double ag = 2000.0 * 500 - 4 * 3.141592653589793 * 300 * 300 / 4;
    // The 2800 is 20 strands of 140 mm², and 5·π·36 is the area of five 12 mm bars. In numbers:
    // 717256.7 + 5·2800 + 5.15385·565.49 = 717256.7 + 14000 + 2914.4 = 734171.1.
    const double a0 = ag + (1.95e5 / 3.25e4 - 1) * 2800 + (2e5 / 3.25e4 - 1) * 5 * 3.141592653589793 * 36;
    EXPECT_NEAR(a0, 734171.1, 0.05);
    // The text is matched with its two spaces after the equals sign and one decimal, so a change
    // of the document's number format fails here as well.
    EXPECT_NE(DocumentText(scratch.path / "ZadeZuz_KXB_jss0.rtf").find(calcframe::FormatTyped("A0 =  %.1f(mm2)", a0)),
              std::string::npos);
}

}  // namespace kxb_entry_test
