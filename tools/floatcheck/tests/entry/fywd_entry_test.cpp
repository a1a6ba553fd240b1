// The floating-stability entries: the stand-alone run through the headless
// shell, and the host-mode run with its calculation dialog driven by a
// script on the default scheme.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

#include <calcframe/doc_rtf.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <ui/script_backend.h>

#include "floatcheck/fywd_entry.h"
#include "fywd_test_support.h"

namespace fywd_entry_test {

namespace fs = std::filesystem;
using namespace floatcheck;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The metacentric height the document prints ("m = x ≥ ..." or "<"), or
// NaN without one.
double PrintedM(const std::string& rtfPath) {
    calcframe::doc::Document document;
    if (calcframe::doc::ReadRtf(ReadBytes(rtfPath), document) != 1) return std::nan("");
    std::string text;
    for (const auto& block : document.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& run : p->runs) text += run.text;
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("m = (-?[0-9]+\\.[0-9]+) (≥|<)"))) return std::nan("");
    return std::stod(match[1]);
}

class FywdEntry : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fywd-entry-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
        scheme.CreateData();
        auto f = calcframe::TextFile::Open(std::string(FLOATCHECK_HOST_FIXTURES) + "/scheme.txt", "rt");
        ASSERT_EQ(scheme.Load_Data(f.get()), 1);
        ASSERT_TRUE(scheme.DuanMian && scheme.DuanMian->ChenXiang);
        host.assign(500, 0.0);
        host[421] = 1.025;
    }
    void TearDown() override { fs::remove_all(folder); }

    // The host entry with the dialog driven by `drive`.
    int RunHost(std::function<void(ui::ScriptDialog&)> drive, double* gm) {
        dialogshell::RunOptions options;
        options.handlers.push_back({kCalcDialogId, std::move(drive)});
        calcframe::Scoped<std::string> work(G_strWorkPath, folder);
        const auto run = dialogshell::RunHeadless(
            [&] { return JiSuanFuYouWenDing(host.data(), &scheme, ballast.data(), 10.25, gm); }, std::move(options));
        EXPECT_EQ(G_strWorkPath, folder);  // left as the caller set it
        return run.result;
    }
    static int JiSuanFuYouWenDing(double* hostValues, gravitymodel::CGRQWFangAn* s, double* heights, double gamma,
                                  double* gm) {
        return RunFuYouHost(hostValues, s, heights, gamma, gm);
    }
    CFuYouToolData Saved() {
        CFuYouToolData data;
        EXPECT_EQ(data.LoadData(folder + "FYWDJS.dat"), 1);
        return data;
    }

    std::string folder;
    gravitymodel::CGRQWFangAn scheme;
    std::vector<double> host;
    std::vector<double> ballast{2.0, 3.0, 2.5, 1.0, 1.0, 1.0, 1.0, 1.0};
};

TEST_F(FywdEntry, StandAloneRunWritesDataResultAndDocument) {
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
                                    EXPECT_TRUE(d.Click(kShellCalculateId));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    auto run = dialogshell::RunHeadless([&] { return RunFuYouStandAlone(folder.c_str(), ""); }, std::move(options));
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(run.record.tool, "浮游稳定计算工具") << dialogshell::DescribeRun(run);
    EXPECT_EQ(ReadBytes(folder + "ZadeZuz_FYWD.dat").rfind("1\n", 0), 0u);
    EXPECT_EQ(ReadBytes(folder + "ZadeZuz_FYWD.res"), "ZTWDRes10\n");
    EXPECT_FALSE(std::isnan(PrintedM(folder + "ZadeZuz_FYWD_jss0.rtf"))) << dialogshell::DescribeRun(run);
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".dxf");

    dialogshell::RunOptions cancel;
    cancel.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }});
    run = dialogshell::RunHeadless([&] { return RunFuYouStandAlone(folder.c_str(), "浮游稳定"); }, std::move(cancel));
    EXPECT_EQ(run.record.tool, "浮游稳定") << dialogshell::DescribeRun(run);
}

// Closed with "返回" alone: not calculated (2, NaN), no document, the data
// file saved with the host's water and ballast.
TEST_F(FywdEntry, HostClosedWithoutCalculatingIsNotCalculated) {
    double gm = 10.0;
    EXPECT_EQ(RunHost([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }, &gm), 2);
    EXPECT_TRUE(std::isnan(gm));
    EXPECT_FALSE(fs::exists(folder + "FYWDJS.rtf"));
    const CFuYouToolData saved = Saved();
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dGamaW, 10.25);
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dGamaYaZai, 10.25);
    EXPECT_EQ(saved.m_Param.m_bYeTi, 1);
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dYaZaiH[1], 3.0);
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dGama2, CaissonUnitWeight(*scheme.DuanMian->ChenXiang));

    // A null out pointer is accepted.
    EXPECT_EQ(RunHost([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }, nullptr), 2);
}

// "计算" twice: the document is rewritten and the out value is the second
// result, equal to the m the document prints; an edit of the parameters
// survives in the data file while the host's water comes anew.
TEST_F(FywdEntry, HostCalculatesTwiceAndEditsSurvive) {
    double gm = 0.0;
    double first = 0.0;
    const std::string rtf = folder + "FYWDJS.rtf";
    const int status = RunHost(
        [&](ui::ScriptDialog& d) {
            EXPECT_TRUE(d.Click(ui::IDOK));
            first = PrintedM(rtf);
            EXPECT_TRUE(d.Table(kCalcTableId).Commit(2, 2, "23.5"));
            EXPECT_TRUE(d.Click(ui::IDOK));
            EXPECT_TRUE(d.Click(ui::IDCANCEL));
        },
        &gm);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::isnan(first));
    EXPECT_NEAR(gm, PrintedM(rtf), 5e-4);
    EXPECT_NE(PrintedM(rtf), first);
    EXPECT_DOUBLE_EQ(Saved().m_Param.m_dGama1, 23.5);

    host[421] = 1.0;
    RunHost([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }, &gm);
    const CFuYouToolData saved = Saved();
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dGama1, 23.5);
    EXPECT_DOUBLE_EQ(saved.m_Param.m_dGamaW, 10.0);
}

// No work path: refused before anything is written.
TEST_F(FywdEntry, HostRefusesWithoutWorkPath) {
    calcframe::Scoped<std::string> none(G_strWorkPath, std::string());
    const fs::path here = fs::current_path();
    const bool before = fs::exists(here / "FYWDJS.dat");
    double gm = 1.0;
    EXPECT_EQ(RunFuYouHost(host.data(), &scheme, ballast.data(), 10.25, &gm), 0);
    EXPECT_TRUE(std::isnan(gm));
    EXPECT_EQ(fs::exists(here / "FYWDJS.dat"), before);
    EXPECT_EQ(RunFuYouHost(host.data(), nullptr, ballast.data(), 10.25, &gm), 0);
}

// A caisson with more cells than the parameters hold heights for: the
// copy stays within them and the count is reported.
TEST_F(FywdEntry, HostCellCountAboveTenIsReported) {
    scheme.DuanMian->ChenXiang->m_nHQ = 12;
    ballast.assign(12, 1.5);
    calcframe::ResetMessageState();
    double gm = 0.0;
    EXPECT_EQ(RunHost([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }, &gm), 2);
    bool reported = false;
    for (const auto& message : calcframe::Messages()) reported |= message.text.find("12") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_LE(Saved().m_Param.m_nHengQiang, CGRQWFuYouWenDingParam::kMaxRows);
}

}  // namespace fywd_entry_test
