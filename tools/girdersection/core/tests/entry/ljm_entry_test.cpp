// The entry through the headless shell: code edition and work path for the
// call, the title, the files a calculation leaves in a fresh folder and an
// empty temporary folder; and the fixtures as the data object writes them.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "girdersection/ljm_entry.h"
#include "girdersection/ljm_templates.h"
#include "qbtest/scratch_folder.h"

namespace ljm_entry_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder under the test's own temporary root, gone at the end.
struct Scratch {
    explicit Scratch(const std::string& name) : folder("ljm-entry-" + name), path(folder.dir()) {}
    std::string Folder() const { return path.string() + "/"; }
    qbtest::ScratchFolder folder;
    fs::path path;
};

// The data of the rectangle fixture: b 250, h 500, as 35, C25, HRB335,
// M 150 kN·m.
void FillRectangle(CLiangJMData& d) {
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_nShape = 0;
    d.m_fb = 250;
    d.m_fh = 500;
    d.m_dAs[0] = d.m_dAs[1] = 35;
    d.m_nConGrade = 25;
    for (int& grade : d.m_nZJGrade) grade = 2;
    d.m_nPJMode = 1;
    d.m_fM = 150;
    d.m_fV = 100;
    d.m_fMq = 100;
}

TEST(LjmEntryFixtures, AreWhatTheDataWrites) {
    Scratch scratch("fixtures");
    struct Case {
        const char* name;
        void (*fill)(CLiangJMData&);
    };
    for (const Case& c : {Case{"ljm-default", [](CLiangJMData&) {}}, Case{"ljm-rect", FillRectangle}}) {
        CLjmToolData data;
        DescribeLjm(data);
        c.fill(data);
        const fs::path written = scratch.path / (std::string(c.name) + ".dat");
        ASSERT_EQ(data.SaveData(written.string()), 1);
        const fs::path fixture = fs::path(LJM_FIXTURES) / c.name / "ZadeZuz_LJM.dat";
        if (std::getenv("QB_UPDATE_FIXTURES")) fs::copy_file(written, fixture, fs::copy_options::overwrite_existing);
        EXPECT_EQ(ReadAll(written), ReadAll(fixture)) << c.name;
    }
}

class LjmEntry : public ::testing::Test {
protected:
    calcframe::Scoped<std::string> earlierPath{G_strWorkPath, std::string("/earlier/")};
    calcframe::Scoped<int> earlierEdition{G_guifan, 98};
};

TEST_F(LjmEntry, EditionAndWorkPathForTheCallTitleKeepsTheFullName) {
    Scratch scratch("call");
    int editionSeen = 0;
    std::string pathSeen;
    bool inputPage = false;
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    editionSeen = G_guifan;
                                    pathSeen = G_strWorkPath;
                                    inputPage = d.Page(ljmpage::kInputPageId).has_value();
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(editionSeen, 2011);
    EXPECT_EQ(pathSeen, folder);
    EXPECT_TRUE(inputPage);
    EXPECT_EQ(run.record.tool, "纯弯构件配筋");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(G_guifan, 98);

    dialogshell::RunOptions titled;
    titled.folder = folder;
    titled.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    auto named = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), "梁A"); }, std::move(titled));
    EXPECT_EQ(named.record.tool, "梁A");
}

TEST_F(LjmEntry, CalculationLeavesItsFilesAndNoTemporaryOne) {
    Scratch scratch("calc");
    Scratch tmp("tmpdir");
    const char* earlierTmp = std::getenv("TMPDIR");
    const std::string savedTmp = earlierTmp ? earlierTmp : "";
    ::setenv("TMPDIR", tmp.path.c_str(), 1);
    fs::copy_file(fs::path(LJM_FIXTURES) / "ljm-rect" / "ZadeZuz_LJM.dat", scratch.path / "ZadeZuz_LJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    if (earlierTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.record.calculated);
    for (const char* name : {"ZadeZuz_LJM.dat", "ZadeZuz_LJM.res", "ZadeZuz_LJM_jt0.dxf", "ZadeZuz_LJM_jt1.dxf",
                             "ZadeZuz_LJM_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(scratch.path / name)) << name;
    EXPECT_TRUE(fs::is_empty(tmp.path));

    // The singly reinforced rectangle by the code's stress block: C25 fc
    // 11.9, HRB335 fy 300, h0 = 500 − 35.
    const double fc = 11.9, fy = 300, b = 250, h0 = 465, m = 150e6;
    const double alphaS = m / (fc * b * h0 * h0);
    const double xi = 1 - std::sqrt(1 - 2 * alphaS);
    const double as = xi * fc * b * h0 / fy;
    char area[32], depth[32];
    std::snprintf(area, sizeof area, "=%.0fmm", as);
    std::snprintf(depth, sizeof depth, "ξ=x/h0=%.3f", xi);
    calcframe::doc::Document document;
    ASSERT_EQ(calcframe::doc::ReadRtf(ReadAll(scratch.path / "ZadeZuz_LJM_jss0.rtf"), document), 1);
    bool areaPrinted = false, depthPrinted = false;
    for (const std::string& line : calcframe::doc::PlainTextLines(document)) {
        if (line.find("下部纵筋") != std::string::npos && line.find(area) != std::string::npos) areaPrinted = true;
        if (line.find(depth) != std::string::npos) depthPrinted = true;
    }
    EXPECT_TRUE(areaPrinted) << area;
    EXPECT_TRUE(depthPrinted) << depth;
}

// The default example's design switch is on with neither prestress nor the
// crack width: the run takes it off on its copy, the file keeps it.
TEST(LjmSavedAsGiven, DefaultExample) {
    Scratch scratch("default");
    const fs::path example = fs::path(LJM_FIXTURES) / "ljm-default" / "ZadeZuz_LJM.dat";
    fs::copy_file(example, scratch.path / "ZadeZuz_LJM.dat");
    dialogshell::RunOptions options;
    options.folder = scratch.Folder();
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const std::string folder = scratch.Folder();
    auto run = dialogshell::RunHeadless([&] { return RunLjmEntry(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(ReadAll(scratch.path / "ZadeZuz_LJM.dat"), ReadAll(example));
}

}  // namespace ljm_entry_test
