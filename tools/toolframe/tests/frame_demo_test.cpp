// FrameDemo through the headless shell: the work path, the title, the tab
// switch, grid edits reaching the input page, the button and pick
// messages, the files of a run, a refused data file; the plug-in's own
// folder for the fonts; its exports; and shellrun.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/shx.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <tool_entry.h>
#include <toolframe/tool_entry_run.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <winport/module.h>

#include "frame_demo.h"

namespace {

namespace fs = std::filesystem;
using namespace framedemo;

class FrameDemoRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "framedemo-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    dialogshell::HeadlessRun Run(ui::ScriptBackend::DialogHandler handler, const char* title = "") {
        dialogshell::RunOptions options;
        options.strict = true;
        options.folder = folder;
        options.handlers.push_back({kDlgJiSuanId, std::move(handler)});
        return dialogshell::RunHeadless([&] { return RunFrameDemo(folder.c_str(), title); }, std::move(options));
    }

    static CFrameDemoInputPage& InputPage(ui::ScriptDialog& page) {
        return dynamic_cast<CFrameDemoInputPage&>(page.GetDialog());
    }

    std::string folder;
};

// A calculation of a tool that keeps no result file: it only writes the prompt.
class PromptOnlyJiSuan : public CJiSuanBase {
public:
    int CreatePrompt() override {
        sawResult = m_pResult != nullptr;
        CRTF writer;
        if (writer.Open(G_strWorkPath + "Prompt.txt") != 1) return 0;
        writer.InsertText("只有提示\n");
        return writer.Close();
    }
    static inline bool sawResult = true;
};

using ToolFrameNoResult = FrameDemoRun;
TEST_F(ToolFrameNoResult, RunsTheShellWithoutAResultObject) {
    PromptOnlyJiSuan::sawResult = true;
    CJsResultBase* pageResult = reinterpret_cast<CJsResultBase*>(1);
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    pageResult = dynamic_cast<CDlgBase&>(d.Page(kInputTemplate)->GetDialog()).GetResultObject();
                                    d.Click(kShellCalculateId);
                                    d.Click(ui::IDOK);
                                }});
    const auto run = dialogshell::RunHeadless(
        [&] {
            toolframe::WorkPathGuard guard(folder.c_str());
            auto data = std::make_unique<CFrameDemoData>();
            DescribeFrameDemo(*data);
            return toolframe::RunToolShell<CFrameDemoInputPage, PromptOnlyJiSuan, toolframe::NoResult>(
                std::move(data), guard, toolframe::ShellMode{});
        },
        std::move(options));
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_TRUE(run.record.calculated);
    EXPECT_FALSE(PromptOnlyJiSuan::sawResult);
    EXPECT_EQ(pageResult, nullptr);
    for (const std::string& name : run.listing) EXPECT_EQ(name.find(".res"), std::string::npos) << name;
    EXPECT_NE(std::find(run.listing.begin(), run.listing.end(), "Prompt.txt"), run.listing.end());
}

TEST_F(FrameDemoRun, WorkPathIsRestoredAfterOkCancelAndAStoppedCalculation) {
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    std::string during;
    auto run = Run([&](ui::ScriptDialog& d) {
        during = G_strWorkPath;
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(during, folder);
    EXPECT_EQ(G_strWorkPath, "/earlier/");

    run = Run([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); });
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(G_strWorkPath, "/earlier/");

    // A data file with a side the check refuses: the calculation stops.
    CFrameDemoData refused;
    refused.m_dSide = -1.0;
    ASSERT_EQ(refused.SaveData(folder + "FrameDemo.dat"), 1);
    run = Run([](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Click(kShellCalculateId));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_TRUE(run.record.stopped) << dialogshell::DescribeRun(run);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
}

TEST_F(FrameDemoRun, TitleReplacesTheFullNameOnlyWhenGiven) {
    auto run = Run([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); });
    EXPECT_EQ(run.record.tool, "框架演示计算");
    run = Run([](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }, "演示-A1");
    EXPECT_EQ(run.record.tool, "演示-A1");
}

TEST_F(FrameDemoRun, TabsGridsButtonsAndPicksOnTheInputPage) {
    auto run = Run([](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> page = d.Page(kInputTemplate);
        ASSERT_TRUE(page);
        CFrameDemoInputPage& input = InputPage(*page);
        auto* tab = dynamic_cast<ui::TabControl*>(page->Item(kTabId));
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->GetItemCount(), 2);
        EXPECT_EQ(tab->GetItemText(0), "几何尺寸");
        EXPECT_EQ(tab->GetItemText(1), "荷载");
        EXPECT_EQ(tab->GetCurSel(), 0);
        std::optional<ui::ScriptDialog> geometry = d.Page(kGeometryTemplate);
        std::optional<ui::ScriptDialog> load = d.Page(kLoadTemplate);
        ASSERT_TRUE(geometry && load);
        EXPECT_TRUE(geometry->GetDialog().IsVisible());
        EXPECT_FALSE(load->GetDialog().IsVisible());
        EXPECT_EQ(geometry->GetDialog().GetParent(), tab);

        // Editing the side reaches the input page as 0x1610: the sketch
        // redrawn with the larger extents, shown in the preview.
        ASSERT_TRUE(input.GetCanvas());
        EXPECT_EQ(input.GetPreview().m_pDxf, input.GetCanvas());
        const CFRect small = input.GetCanvas()->GetFRect();
        ui::ScriptTable geometryTable = geometry->Table(kGeometryTableId);
        EXPECT_TRUE(geometryTable.Commit(1, 2, "3"));
        const CBase_SGT* after = input.GetCanvas();
        EXPECT_EQ(input.GetPreview().m_pDxf, after);
        const CFRect large = after->GetFRect();
        EXPECT_NEAR((large.x2 - large.x1) - (small.x2 - small.x1), 1000.0f, 1.0f);

        // The check cell rebuilds the grid with or without the load row.
        EXPECT_EQ(geometryTable.Text(3, 1), "荷载 q(kPa)");
        EXPECT_TRUE(geometryTable.Toggle(2, 2));
        EXPECT_EQ(geometryTable.Text(3, 1), "");
        EXPECT_TRUE(geometryTable.Toggle(2, 2));
        EXPECT_EQ(geometryTable.Text(3, 1), "荷载 q(kPa)");

        // Switching to the second tab hides the first.
        EXPECT_TRUE(page->Select(kTabId, 1));
        EXPECT_FALSE(geometry->GetDialog().IsVisible());
        EXPECT_TRUE(load->GetDialog().IsVisible());

        // The button cell's 0x1617 reaches the input page unchanged: it
        // restores the defaults (it acts only on its own cell and code).
        EXPECT_TRUE(load->Table(kLoadTableId).Press(2, 2));
        EXPECT_EQ(input.Data().m_dSide, 2.0);
        EXPECT_EQ(geometryTable.Text(1, 2), "2.000");
        EXPECT_EQ(page->Text(kStatusId), "已恢复默认数据");

        // A left click in the preview runs the pick; other codes do nothing.
        ui::MouseEvent click;
        click.action = ui::MouseAction::Down;
        click.button = ui::MouseButton::Left;
        click.point = {40, 40};
        EXPECT_TRUE(page->Mouse(kPreviewId, click));
        EXPECT_EQ(input.Send(ui::kMsgPicked, 1, 0), 0);
        EXPECT_EQ(input.Send(ui::kMsgPicked, 2, 0), 0);
        // 0x1601 has no use on this page.
        EXPECT_EQ(input.Send(ui::kMsgRefresh, 1, 1), 0);
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
}

TEST_F(FrameDemoRun, CalculationLeavesDataResultFigureReportAndPrompt) {
    auto run = Run([](ui::ScriptDialog& d) {
        ASSERT_TRUE(d.Click(kShellCalculateId));
        auto* prompt = dynamic_cast<ui::RichText*>(d.Item(kShellPromptId));
        ASSERT_TRUE(prompt);
        // a = 2 m, q = 10 kPa: A = 4 m², F = 40 kN.
        EXPECT_EQ(prompt->GetPlainText(), "合力 F = 40.000 kN\n");
        auto* report = dynamic_cast<ui::RichText*>(d.Item(kShellFirstViewId + 2));
        ASSERT_TRUE(report);
        const std::string text = report->GetPlainText();
        EXPECT_NE(text.find("4.000"), std::string::npos) << text;
        EXPECT_NE(text.find("边长 a(m)"), std::string::npos) << text;  // the grid as a table
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.listing, (std::vector<std::string>{"FrameDemo.dat", "FrameDemo.res", "FrameDemo_jss0.rtf",
                                                      "FrameDemo_jt0.dxf", "Prompt.txt"}));
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data file whose last line lacks its last field: the reader fills the
// first three values (a 5.5, q 7.5, no load) before it refuses the line.
std::string HalfReadFile(const std::string& folder) {
    CFrameDemoData written;
    written.m_dSide = 5.5;
    written.m_dLoad = 7.5;
    written.m_bHasLoad = 0;
    const std::string path = folder + "whole.dat";
    EXPECT_EQ(written.SaveDataToPath(path), 1);
    std::string text = FileText(path);
    fs::remove(path);
    const std::string whole = "5.500000,7.500000,0,0\n";
    const std::size_t at = text.rfind(whole);
    EXPECT_NE(at, std::string::npos) << text;
    if (at != std::string::npos) text.replace(at, whole.size(), "5.500000,7.500000,0\n");
    return text;
}

// A refused file leaves the object as it was before the load, and says why.
TEST_F(FrameDemoRun, RefusedLoadPutsTheDataBack) {
    const std::string path = folder + "FrameDemo.dat";
    std::ofstream(path, std::ios::binary) << HalfReadFile(folder);
    CFrameDemoData data;
    data.m_dSide = 3.0;
    data.m_dLoad = 4.0;
    data.m_nGroup = 1;
    EXPECT_EQ(data.LoadDataFromPath(path), -1);
    EXPECT_FALSE(data.m_strLoadFault.empty());
    EXPECT_EQ(data.m_dSide, 3.0);
    EXPECT_EQ(data.m_dLoad, 4.0);
    EXPECT_EQ(data.m_bHasLoad, 1);
    EXPECT_EQ(data.m_nGroup, 1);
}

// Opened on the defaults in place of that file: the damaged file is kept
// as it was, and OK saves the defaults, not the values read before the
// refusal.
TEST_F(FrameDemoRun, DefaultsOverADamagedFileSaveTheDefaults) {
    const std::string damaged = HalfReadFile(folder);
    std::ofstream(folder + "FrameDemo.dat", std::ios::binary) << damaged;
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.answers = {ui::IDYES, ui::IDOK};
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); }});
    const auto run = dialogshell::RunHeadless([&] { return RunFrameDemo(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(FileText(folder + "FrameDemo.dat.damaged"), damaged);
    const std::string saved = FileText(folder + "FrameDemo.dat");
    EXPECT_NE(saved.find("\n2.000000,10.000000,1,0\n"), std::string::npos) << saved;
}

// The plug-in itself, loaded by path as the host loads it.
class FrameDemoModule : public FrameDemoRun {
protected:
    void SetUp() override {
        FrameDemoRun::SetUp();
        ASSERT_TRUE(module.Load(FRAMEDEMO_PATH)) << module.Error();
        entry = reinterpret_cast<ToolEntryFn>(module.Find("ZADEZUZ_FrameDemo"));
        ASSERT_TRUE(entry);
    }
    winport::Module module;
    ToolEntryFn entry = nullptr;
};

TEST_F(FrameDemoModule, FontsComeFromThePluginFolderWhateverTheCurrentFolder) {
    const std::string plugins = fs::path(FRAMEDEMO_PATH).parent_path().string() + "/";
    const fs::path current = fs::current_path();
    fs::current_path(folder);  // holds no fonts
    std::string exePath, txt, hz;
    float textHeight = 0;
    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        exePath = G_strExePath;
        txt = G_ShapeFont.m_strTxtFile;
        hz = G_ShapeFont.m_strHzFile;
        textHeight = G_HightText;
        EXPECT_TRUE(d.Click(ui::IDOK));
    }});
    const auto run = dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    fs::current_path(current);
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(exePath, plugins);
    EXPECT_EQ(txt, plugins + "TXT.SHX");
    EXPECT_EQ(hz, plugins + "HZTXT.SHX");
    EXPECT_GT(G_ShapeFont.m_fTxtHeight, 0.0f);
    EXPECT_FLOAT_EQ(textHeight, 1.0f);
}

// The dynamic symbols the plug-in defines, demangled (nm's listing).
std::string DefinedSymbols(const std::string& module, const std::string& listing) {
    const std::string command = "nm -D --defined-only --demangle '" + module + "' > '" + listing + "' 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(listing);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(FrameDemoRun, OnlyTheEntryIsExported) {
    const std::string symbols = DefinedSymbols(FRAMEDEMO_PATH, folder + "symbols.txt");
    EXPECT_NE(symbols.find("ZADEZUZ_FrameDemo"), std::string::npos) << symbols;
    for (const char* frame : {"CToolInputPage", "AddTabPage", "CreatePageCanvas", "CToolData", "toolframe",
                              "framedemo", "OnDxfPick", "LoadPrompt"})
        EXPECT_EQ(symbols.find(frame), std::string::npos) << frame << " is exported:\n" << symbols;
}

TEST_F(FrameDemoRun, ShellrunLeavesTheExampleFiles) {
    const std::string command = std::string(SHELLRUN_PATH) + " '" + FRAMEDEMO_PATH + "' ZADEZUZ_FrameDemo '" + folder +
                                "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : {"FrameDemo.dat", "FrameDemo.res", "FrameDemo_jt0.dxf", "FrameDemo_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
}

}  // namespace
