// The dummy tool through the headless shell: the exact order of the slots,
// scripted grid edits and their reactions, stops, reopening, host mode, and
// shellrun.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include <calcframe/chang.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/page_fit.h>
#include <dialogshell/run_record.h>
#include <dialogshell/shell_runner.h>
#include <winport/module.h>
#include <winport/process.h>
#include <winport/text_file.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "dummy_tool.h"

namespace {

class ShellRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.Load(DUMMY_TOOL_PATH)) << module.Error();
        entry = reinterpret_cast<DummyEntry>(module.Find("ZADEZUZ_Dummy"));
        log = reinterpret_cast<DummyLog>(module.Find("DummyTool_Log"));
        reset = reinterpret_cast<DummyReset>(module.Find("DummyTool_Reset"));
        documentInJiSuan = reinterpret_cast<DummyDocumentInJiSuan>(module.Find("DummyTool_DocumentInJiSuan"));
        resultPages = reinterpret_cast<DummyResultPages>(module.Find("DummyTool_ResultPages"));
        noResult = reinterpret_cast<DummyNoResult>(module.Find("DummyTool_NoResult"));
        emptyTablePage = reinterpret_cast<DummyEmptyTablePage>(module.Find("DummyTool_EmptyTablePage"));
        ASSERT_TRUE(entry && log && reset && documentInJiSuan && resultPages && noResult && emptyTablePage);
        std::string pattern = (std::filesystem::temp_directory_path() / "shellrun-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // figureCaption: the figure page's caption when the tool hands the shell
    // a figure and a table page.
    dialogshell::HeadlessRun Run(dialogshell::RunOptions options = {}, int check = 1, int jiSuan = 1, int standAlone = 1,
                                 const char* figureCaption = nullptr) {
        reset(check, jiSuan, standAlone);
        resultPages(figureCaption);
        options.folder = folder;
        return dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(folder + name); }

    // The shell's tab texts.
    static std::vector<std::string> Tabs(ui::ScriptDialog& d) {
        std::vector<std::string> texts;
        if (auto* tabs = dynamic_cast<ui::TabControl*>(d.Item(kShellTabId)))
            for (int i = 0; i < tabs->GetItemCount(); ++i) texts.push_back(tabs->GetItemText(i));
        return texts;
    }
    static std::string ReportText(ui::ScriptDialog& d, int tab) {
        auto* view = dynamic_cast<ui::RichText*>(d.Item(kShellFirstViewId + tab));
        return view ? view->GetPlainText() : "(no report view)";
    }

    winport::Module module;
    DummyEntry entry = nullptr;
    DummyLog log = nullptr;
    DummyReset reset = nullptr;
    DummyDocumentInJiSuan documentInJiSuan = nullptr;
    DummyResultPages resultPages = nullptr;
    DummyNoResult noResult = nullptr;
    DummyEmptyTablePage emptyTablePage = nullptr;
    std::string folder;
};

// The column of panels on the right.
class ShellPanels : public ShellRun {};

class ShellBatchRun : public ShellRun {
protected:
    void TearDown() override {
        dialogshell::SetBatchMode(false);
        ShellRun::TearDown();
    }
};

TEST_F(ShellRun, ScriptedEditCalculateAndOk) {
    dialogshell::RunOptions options;
    options.strict = true;
    options.answers.push_back(ui::IDOK);  // the box that tells the refused "90"
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
        ASSERT_TRUE(page);
        ui::ScriptTable table = page->Table(kDummyTableId);
        EXPECT_FALSE(table.Commit(1, 2, "90"));
        EXPECT_EQ(table.Text(1, 2), "30.0");
        EXPECT_TRUE(table.Commit(1, 2, "45"));
        EXPECT_TRUE(table.Press(1, 3));
        EXPECT_TRUE(d.Click(kShellCalculateId));
        EXPECT_TRUE(d.Click(ui::IDOK));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.result, ui::IDOK);
    // No data file yet: nothing to load, the defaults stand.
    EXPECT_EQ(std::string(log()),
              "AfterDataChange(1,2) a=45\n"
              "page 0x1611 1 table\n"
              "page 0x1610 0 0\n"
              "page 0x1601 0 0\n"
              "page 0x1617 65539 20140114\n"  // MAKEWPARAM(3, 1), the code
              "CheckData []\n"
              "JiSuan []\n"
              "JiSuan_AfterModify\n"
              "CreateJt(0) []\n"
              "CreateJss(0) [Dummy_jt0.dxf]\n"
              "CreatePrompt [Dummy_jss0.rtf Dummy_jt0.dxf]\n"
              "SaveData Dummy.dat\n"
              "SaveData Dummy.res\n"
              "SaveData Dummy.dat\n"
              "result 45\n");
    EXPECT_EQ(run.listing,
              (std::vector<std::string>{"Dummy.dat", "Dummy.res", "Dummy_jss0.rtf", "Dummy_jt0.dxf", "Prompt.txt"}));
    EXPECT_TRUE(run.record.calculated);
    // The shell's files in order, then the prompt the calculation wrote.
    EXPECT_EQ(run.record.files, (std::vector<std::string>{"Dummy_jt0.dxf", "Dummy_jss0.rtf", "Dummy.dat", "Dummy.res",
                                                          "Dummy.dat", "Prompt.txt"}));
}

TEST_F(ShellRun, FigureAndReportTabsShowTheOutputs) {
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(Tabs(d), std::vector<std::string>{"输入数据"});
        ASSERT_TRUE(d.Click(kShellCalculateId));
        EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "计算简图", "计算书"}));
        const std::string report = ReportText(d, 2);
        EXPECT_NE(report.find("示例计算书"), std::string::npos) << report;
        EXPECT_NE(report.find("a = 30.0"), std::string::npos) << report;
        auto* prompt = dynamic_cast<ui::RichText*>(d.Item(kShellPromptId));
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->GetPlainText(), "计算结果: 30.0\n");
        EXPECT_TRUE(prompt->IsReadOnly());

        // Showing the figure draws it again for the view; so does a data
        // change the page reports while it is shown. Neither writes a file.
        const std::size_t written = dialogshell::LastRunRecord().files.size();
        ASSERT_TRUE(d.Select(kShellTabId, 1));
        auto* preview = dynamic_cast<CDxfWnd*>(d.Item(kShellFirstViewId + 1));
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->IsVisible());
        EXPECT_FALSE(d.IsVisible(kShellFirstViewId + 2));
        ASSERT_TRUE(preview->m_pDxf);
        EXPECT_EQ(preview->m_pDxf->GetEntityCount(), 2);
        ASSERT_TRUE(preview->m_pChang);
        EXPECT_EQ(preview->m_pChang->m_aTri.size(), 1u);
        std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->GetDialog().IsVisible());
        page->GetDialog().Send(ui::kMsgDataChanged);
        EXPECT_EQ(dialogshell::LastRunRecord().files.size(), written);

        ASSERT_TRUE(d.Select(kShellTabId, 0));
        EXPECT_TRUE(page->GetDialog().IsVisible());
        EXPECT_FALSE(preview->IsVisible());
        page->GetDialog().Send(ui::kMsgDataChanged);  // no figure shown: nothing drawn
        EXPECT_TRUE(d.Click(ui::IDOK));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    const std::string files = "[Dummy.dat Dummy.res Dummy_jss0.rtf Dummy_jt0.dxf Prompt.txt]";
    const std::string text = log();
    const std::string tail = text.substr(text.find("CreatePrompt"));
    EXPECT_EQ(tail,
              "CreatePrompt [Dummy_jss0.rtf Dummy_jt0.dxf]\n"
              "SaveData Dummy.dat\n"
              "SaveData Dummy.res\n"
              "CreateJt(0) " + files + "\n"
              "page 0x1610 0 0\n"
              "CreateJt(0) " + files + "\n"
              "page 0x1610 0 0\n"
              "SaveData Dummy.dat\n"
              "result 30\n");
}

// A figure page with a caption is a tab of its own, after the input page
// and before the results, in the tab page; the table page sits in the
// figure area; a figure tab shown becomes the current figure and the table
// page reads again.
// A batch run writes the document as ever but renders no view of it.
// (The script drives the dialog, as the batch shell does, with batch mode
// on from the calculation.)
TEST_F(ShellBatchRun, WritesTheDocumentAndRendersNoView) {
    dialogshell::RunOptions options;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        dialogshell::SetBatchMode(true);
        ASSERT_TRUE(d.Click(kShellCalculateId));
        EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "计算简图", "计算书"}));
        EXPECT_EQ(ReportText(d, 2), "");
        EXPECT_TRUE(d.Click(ui::IDOK));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options));
    EXPECT_EQ(run.result, ui::IDOK);
    std::ifstream in(folder + "Dummy_jss0.rtf", std::ios::binary);
    std::stringstream rtf;
    rtf << in.rdbuf();
    EXPECT_NE(rtf.str().find("a = 30.0"), std::string::npos) << rtf.str();
    EXPECT_NE(std::find(run.record.files.begin(), run.record.files.end(), "Dummy_jss0.rtf"), run.record.files.end());
}

TEST_F(ShellRun, CaptionedFigurePageIsATabBesideTheInputPage) {
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> input = d.Page(kDummyInputTemplate);
        std::optional<ui::ScriptDialog> figure = d.Page(kDummyFigureTemplate);
        std::optional<ui::ScriptDialog> table = d.Page(kDummyTablePageTemplate);
        ASSERT_TRUE(input && figure && table);
        ui::Dialog& figurePage = figure->GetDialog();
        EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "示例配筋图"}));
        EXPECT_FALSE(figurePage.IsVisible());
        EXPECT_TRUE(table->GetDialog().IsVisible());
        EXPECT_EQ(figurePage.GetRect(), input->GetDialog().GetRect());
        // The figure area holds the table page whole, above the prompt.
        const ui::Rect area = d.Item(kShellFigureAreaId)->GetRect();
        EXPECT_EQ(table->GetDialog().GetRect(), area);
        EXPECT_EQ(area.Height(), ui::DluToPixels(ui::Size{110, kDummyTablePageHeight}).cy);

        ASSERT_TRUE(d.Select(kShellTabId, 1));
        EXPECT_TRUE(figurePage.IsVisible());
        EXPECT_FALSE(input->GetDialog().IsVisible());

        for (int run = 0; run < 2; ++run) {  // a second run leaves one figure page tab
            ASSERT_TRUE(d.Click(kShellCalculateId));
            EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "示例配筋图", "计算简图", "计算书"}));
            EXPECT_EQ(d.CurSel(kShellTabId), 0);
            EXPECT_FALSE(figurePage.IsVisible());
        }
        EXPECT_NE(ReportText(d, 3).find("示例计算书"), std::string::npos);
        // The prompt the calculation wrote shows below the figure area.
        EXPECT_TRUE(d.IsVisible(kShellPromptId));
        EXPECT_GT(d.Item(kShellPromptId)->GetRect().top, area.bottom);

        d.GetDialog().Send(ui::kMsgDataChanged);  // the figure page shown draws no figure
        ASSERT_TRUE(d.Select(kShellTabId, 1));
        d.GetDialog().Send(ui::kMsgDataChanged);
        ASSERT_TRUE(d.Select(kShellTabId, 2));
        auto* preview = dynamic_cast<CDxfWnd*>(d.Item(kShellFirstViewId + 2));
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->IsVisible());
        EXPECT_FALSE(figurePage.IsVisible());
        EXPECT_EQ(preview->GetRect(), input->GetDialog().GetRect());
        ASSERT_TRUE(d.Select(kShellTabId, 3));
        EXPECT_TRUE(d.IsVisible(kShellFirstViewId + 3));
        EXPECT_FALSE(preview->IsVisible());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options), 1, 1, 1, "示例配筋图");
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    const std::string text = log();
    const std::string tail = text.substr(text.rfind("SaveData Dummy.res"));
    EXPECT_EQ(tail.substr(tail.find('\n') + 1),
              "table 0x1601 m_nCurJt=0\n"
              "CreateJt(0) [Dummy.dat Dummy.res Dummy_jss0.rtf Dummy_jt0.dxf Prompt.txt]\n"
              "result 30\n");
}

// Without a caption the figure page has no tab: it stays hidden beside a
// table page, held and disabled, and the figure area shows the table page
// whole (its template's size, at least 245 x 195 pixels).
TEST_F(ShellRun, FigurePageWithoutCaptionStaysOutOfTheTabs) {
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> figure = d.Page(kDummyFigureTemplate);
        std::optional<ui::ScriptDialog> table = d.Page(kDummyTablePageTemplate);
        ASSERT_TRUE(figure && table);
        EXPECT_EQ(Tabs(d), std::vector<std::string>{"输入数据"});
        EXPECT_FALSE(figure->GetDialog().IsVisible());
        EXPECT_FALSE(figure->GetDialog().IsEnabled());
        EXPECT_TRUE(table->GetDialog().IsVisible());
        const ui::Size whole = ui::DluToPixels(table->GetDialog().Template().size);
        const ui::Rect area = d.Item(kShellFigureAreaId)->GetRect();
        EXPECT_EQ(area.Height(), std::max(whole.cy, 195));
        EXPECT_EQ(area.Width(), std::max(whole.cx, 245));
        EXPECT_EQ(table->GetDialog().GetRect(), area);
        ASSERT_TRUE(d.Click(kShellCalculateId));
        EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "计算简图", "计算书"}));
        ASSERT_TRUE(d.Select(kShellTabId, 1));
        EXPECT_TRUE(d.IsVisible(kShellFirstViewId + 1));
        EXPECT_FALSE(figure->GetDialog().IsVisible());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options), 1, 1, 1, "");
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_NE(std::string(log()).find("table 0x1601 m_nCurJt=0\n"), std::string::npos);
}

// The column on the right shows a panel only while it holds something; an
// empty column leaves the tab page the whole width, and the window grows
// when a panel comes so that the input page stays whole.
TEST_F(ShellPanels, ShowOnlyWhatTheyHold) {
    struct Case {
        const char* what;
        int check;           // CheckData's answer
        int shownAfter;      // the panel shown after the calculation
        const char* text;    // in that panel
    };
    const Case cases[] = {
        {"a completed run: its prompt", 1, kShellPromptId, "计算结果: 30.0"},
        {"a stopped run: its message", 0, kShellInfoId, "a 超出范围"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int opens = 0;
        dialogshell::RunOptions options;
        options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
            ++opens;
            ui::Dialog& shell = d.GetDialog();
            const ui::Rect opened = shell.ClientRect();
            for (int id : {kShellPromptId, kShellInfoId, kShellFigureAreaId}) EXPECT_FALSE(d.IsVisible(id)) << id;
            EXPECT_EQ(d.Item(kShellTabId)->GetRect().right, opened.right - 5);
            EXPECT_EQ(dialogshell::EmptyPanels(shell), std::vector<std::string>{});

            d.Click(kShellCalculateId);
            const int hidden = c.shownAfter == kShellPromptId ? kShellInfoId : kShellPromptId;
            ASSERT_TRUE(d.IsVisible(c.shownAfter));
            EXPECT_FALSE(d.IsVisible(hidden));
            auto* panel = dynamic_cast<ui::RichText*>(d.Item(c.shownAfter));
            ASSERT_TRUE(panel);
            EXPECT_NE(panel->GetPlainText().find(c.text), std::string::npos) << panel->GetPlainText();
            // Alone in the column, the panel takes it all, beside the tabs.
            const ui::Rect rect = panel->GetRect();
            const ui::Rect tab = d.Item(kShellTabId)->GetRect();
            EXPECT_EQ(rect.top, tab.top);
            EXPECT_EQ(rect.bottom, tab.bottom);
            EXPECT_GT(rect.left, tab.right);
            EXPECT_GE(shell.ClientRect().Width(), opened.Width());
            EXPECT_EQ(dialogshell::EmptyPanels(shell), std::vector<std::string>{});
            EXPECT_EQ(dialogshell::PageFitFaults(shell), std::vector<std::string>{});
            std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
            ASSERT_TRUE(page);
            EXPECT_GE(page->GetDialog().GetRect().Width(), ui::DluToPixels(ui::Size{300, 200}).cx);
            d.Click(ui::IDCANCEL);
        }});
        const dialogshell::HeadlessRun run = Run(std::move(options), c.check);
        EXPECT_EQ(run.result, ui::IDCANCEL);
        EXPECT_EQ(opens, 1);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
    }
}

// A table page whose controls are all hidden shows nothing: it is held
// (hidden and disabled) and the column stays empty; the figure page
// without a caption stays out of the figure area beside it.
TEST_F(ShellPanels, ATablePageThatShowsNothingTakesNone) {
    int opens = 0;
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        ++opens;
        std::optional<ui::ScriptDialog> figure = d.Page(kDummyFigureTemplate);
        std::optional<ui::ScriptDialog> table = d.Page(kDummyTablePageTemplate);
        ASSERT_TRUE(figure && table);
        EXPECT_FALSE(table->GetDialog().IsVisible());
        EXPECT_FALSE(table->GetDialog().IsEnabled());
        EXPECT_FALSE(figure->GetDialog().IsVisible());
        EXPECT_FALSE(d.IsVisible(kShellFigureAreaId));
        EXPECT_EQ(d.Item(kShellTabId)->GetRect().right, d.GetDialog().ClientRect().right - 5);
        EXPECT_EQ(dialogshell::EmptyPanels(d.GetDialog()), std::vector<std::string>{});
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    reset(1, 1, 1);
    resultPages("");
    emptyTablePage(1);
    options.folder = folder;
    const dialogshell::HeadlessRun run =
        dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(opens, 1);
}

TEST_F(ShellRun, ReportWrittenByTheCalculationIsShownAsItStands) {
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        ASSERT_TRUE(d.Click(kShellCalculateId));
        const std::string report = ReportText(d, 2);
        EXPECT_NE(report.find("由计算写出的计算书"), std::string::npos) << report;
        EXPECT_TRUE(d.Click(ui::IDOK));
    }});
    reset(1, 1, 1);
    documentInJiSuan(1);
    options.folder = folder;
    const dialogshell::HeadlessRun run =
        dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(Has("Dummy_jss0.rtf"));
    // The shell did not write over it: it comes after the shell's files,
    // with the prompt, as the calculation's own.
    EXPECT_EQ(run.record.files, (std::vector<std::string>{"Dummy_jt0.dxf", "Dummy.dat", "Dummy.res", "Dummy.dat",
                                                          "Dummy_jss0.rtf", "Prompt.txt"}));
}

TEST_F(ShellRun, CheckDataStopsBeforeJiSuan) {
    const dialogshell::HeadlessRun run = Run({}, 0, 1);
    EXPECT_EQ(run.result, ui::IDCANCEL);
    const std::string text = log();
    EXPECT_NE(text.find("CheckData"), std::string::npos);
    EXPECT_EQ(text.find("JiSuan"), std::string::npos);
    EXPECT_TRUE(run.record.stopped);
    EXPECT_EQ(run.record.stop, "数据检查未通过，计算终止!");
    // The tool's own message is what the engineer sees.
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].code, 301);
}

TEST_F(ShellRun, FailedCalculationRemovesOlderOutputs) {
    for (const char* name : {"Dummy.res", "Dummy_jt0.dxf", "Dummy_jss0.rtf", "notes.txt"}) std::ofstream(folder + name) << "old";
    JS_ERROR_CODE = 301;  // left by an earlier run
    const dialogshell::HeadlessRun run = Run({}, 1, 0);
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.listing, std::vector<std::string>{"notes.txt"});  // Cancel writes no data file
    EXPECT_EQ(calcframe::Messages(), (std::vector<calcframe::Message>{{300, "计算失败，计算终止!"}}));
    EXPECT_NE(std::string(log()).find("CheckData"), std::string::npos);
    // A code left over does not stop the next calculation.
    JS_ERROR_CODE = 301;
    const dialogshell::HeadlessRun next = Run();
    EXPECT_EQ(next.result, ui::IDOK);
    EXPECT_EQ(JS_ERROR_CODE, 0);
    EXPECT_TRUE(Has("Dummy.res"));
}

// A tool without a result object: the calculation, its outputs and the
// prompt as always, but no result file is read, written or removed (a stray
// one stays as it was), also when a calculation fails.
using ShellWithoutResult = ShellRun;
TEST_F(ShellWithoutResult, NoResultFileIsReadWrittenOrRemoved) {
    std::ofstream(folder + "Dummy.res") << "old";
    auto runWithoutResult = [&](int jiSuan) {
        reset(1, jiSuan, 1);
        noResult(1);
        dialogshell::RunOptions options;
        options.folder = folder;
        return dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    };
    const dialogshell::HeadlessRun run = runWithoutResult(1);
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(run.listing, (std::vector<std::string>{"Dummy.dat", "Dummy.res", "Dummy_jss0.rtf", "Dummy_jt0.dxf",
                                                     "Prompt.txt"}));
    EXPECT_TRUE(run.record.calculated);
    EXPECT_EQ(std::find(run.record.files.begin(), run.record.files.end(), "Dummy.res"), run.record.files.end());
    const std::string text = log();
    EXPECT_NE(text.find("CreatePrompt"), std::string::npos);
    const dialogshell::HeadlessRun failed = runWithoutResult(0);
    EXPECT_EQ(failed.result, ui::IDCANCEL);
    std::ifstream kept(folder + "Dummy.res");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    EXPECT_FALSE(Has("Dummy_jss0.rtf"));
}

// Figures and documents an earlier run wrote beyond what this run writes go
// before the calculation; other files of the folder stay.
using ShellStaleOutputs = ShellRun;
TEST_F(ShellStaleOutputs, GoBeforeTheCalculation) {
    for (const char* name : {"Dummy_jt3.dxf", "Dummy_yt1.dxf", "Dummy_jss4.rtf", "Dummy_jt0.dxf", "notes.txt"})
        std::ofstream(folder + name) << "old";
    const dialogshell::HeadlessRun run = Run();
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(run.listing,
              (std::vector<std::string>{"Dummy.dat", "Dummy.res", "Dummy_jss0.rtf", "Dummy_jt0.dxf", "Prompt.txt",
                                        "notes.txt"}));
    std::ifstream figure(folder + "Dummy_jt0.dxf");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(figure), {}), "old");
}

// A calculation the memory cannot hold fails as any failed calculation,
// with the reason, and the process lives on.
using ShellOutOfMemory = ShellRun;
TEST_F(ShellOutOfMemory, FailsTheCalculationWithAMessage) {
    const dialogshell::HeadlessRun run = Run({}, 1, -9);  // JiSuan throws std::bad_alloc
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_TRUE(run.record.stopped);
    EXPECT_EQ(calcframe::Messages(), (std::vector<calcframe::Message>{{300, "内存不足，计算未能完成"}}));
    EXPECT_EQ(run.listing, std::vector<std::string>{});
}

// Whatever the check or the calculation throws fails the run: stopped, not
// calculated, and the outputs of the earlier run gone from beside the data.
using ShellThrowingRun = ShellRun;
TEST_F(ShellThrowingRun, FailsTheCalculationAndRemovesTheEarlierOutputs) {
    const struct {
        const char* what;
        int check, jiSuan;
    } cases[] = {{"check", -10, 1}, {"calculation", 1, -10}};
    for (const auto& c : cases) {
        for (const char* name : {"Dummy.res", "Dummy_jt0.dxf", "Dummy_jss0.rtf", "notes.txt"})
            std::ofstream(folder + name) << "old";
        const dialogshell::HeadlessRun run = Run({}, c.check, c.jiSuan);
        EXPECT_EQ(run.result, ui::IDCANCEL) << c.what;
        EXPECT_TRUE(run.record.stopped) << c.what;
        EXPECT_FALSE(run.record.calculated) << c.what;
        EXPECT_EQ(run.record.stop, "计算失败，计算终止!") << c.what;
        EXPECT_EQ(calcframe::Messages(),
                  (std::vector<calcframe::Message>{{300, "计算过程中出现内部错误，计算未能完成"}}))
            << c.what;
        EXPECT_EQ(run.listing, std::vector<std::string>{"notes.txt"}) << c.what;
    }
}

// An entry that catches what its dialog threw records the run as stopped.
TEST(ShellEntryFailure, IsAStoppedRunWithItsBox) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Lenient);
    ui::ScopedBackend installed(script);
    dialogshell::RecordDialogRun("某工具", true, "");
    dialogshell::ReportEntryFailure("某工具出错，无法继续运行!");
    const dialogshell::RunRecord& record = dialogshell::LastRunRecord();
    EXPECT_TRUE(record.stopped);
    EXPECT_FALSE(record.calculated);
    EXPECT_EQ(record.stop, "某工具出错，无法继续运行!");
    ASSERT_FALSE(script.Transcript().empty());
    EXPECT_NE(script.Transcript().back().find("某工具出错，无法继续运行!"), std::string::npos);
}

// A run the engineer cancels leaves the last finished calculation's files
// byte for byte, and the data file too.
class ShellCancelledRun : public ShellRun {};

TEST_F(ShellCancelledRun, KeepsTheLastOutputs) {
    const dialogshell::HeadlessRun first = Run();
    ASSERT_EQ(first.result, ui::IDOK);
    const auto read = [this](const std::string& name) {
        std::ifstream in(folder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<std::string> before = first.listing;
    std::vector<std::string> contents;
    for (const std::string& name : before) contents.push_back(read(name));
    ASSERT_GE(before.size(), 3u);

    dialogshell::RunOptions options;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
        d.Click(kShellCalculateId);
        d.Click(ui::IDCANCEL);
    }});
    const dialogshell::HeadlessRun cancelled = Run(std::move(options), 1, kDummyCancelled);
    EXPECT_TRUE(cancelled.record.stopped);
    EXPECT_TRUE(cancelled.record.cancelled);
    EXPECT_EQ(cancelled.record.stop, "计算已取消，上次计算的结果文件保留。");
    EXPECT_EQ(cancelled.listing, before);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read(before[i]), contents[i]) << before[i];
    // The next run's failure removes them as before.
    Run({}, 1, 0);
    EXPECT_FALSE(Has("Dummy.res"));
}

// UX-3: a run the engineer ends leaves the window as the last finished
// calculation left it: its tabs stay, and the panel shows the message meant
// for the engineer, not the calculation's trace.
class ShellCancelKeeps : public ShellRun {};

TEST_F(ShellCancelKeeps, TheTabsAndShowsNoTrace) {
    ASSERT_EQ(Run().result, ui::IDOK);
    std::vector<std::string> reopened, afterCancel;
    std::string info;
    dialogshell::RunOptions options;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        reopened = Tabs(d);
        d.Click(kShellCalculateId);
        afterCancel = Tabs(d);
        if (d.IsVisible(kShellInfoId))
            if (auto* panel = dynamic_cast<ui::RichText*>(d.Item(kShellInfoId))) info = panel->GetPlainText();
        EXPECT_NE(ReportText(d, 2).find("a = 30.0"), std::string::npos);
        d.Click(ui::IDCANCEL);
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options), 1, kDummyCancelled);
    EXPECT_TRUE(run.record.cancelled) << dialogshell::DescribeRun(run);
    EXPECT_EQ(reopened, (std::vector<std::string>{"输入数据", "计算简图", "计算书"}));
    EXPECT_EQ(afterCancel, reopened);
    EXPECT_EQ(info, "计算已中止\n");
}

// A document the calculation writes itself counts among the files the run
// left, as those the shell wrote do; a file it did not touch does not.
class ShellFilesWritten : public ShellRun {};

TEST_F(ShellFilesWritten, CountsWhatTheCalculationWroteItself) {
    std::ofstream(folder + "notes.txt") << "kept";
    reset(1, 1, 1);
    documentInJiSuan(1);
    dialogshell::RunOptions options;
    options.folder = folder;
    const dialogshell::HeadlessRun run =
        dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), ""); }, std::move(options));
    ASSERT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    const std::vector<std::string>& files = run.record.files;
    EXPECT_NE(std::find(files.begin(), files.end(), "Dummy_jss0.rtf"), files.end());
    EXPECT_EQ(std::find(files.begin(), files.end(), "notes.txt"), files.end());
    std::size_t outputs = 0;
    for (const std::string& name : run.listing) outputs += name != "notes.txt";
    EXPECT_EQ(dialogshell::FilesLeft(run.record, folder), outputs);
}

TEST_F(ShellRun, ReopenRecomputesWithoutWriting) {
    ASSERT_EQ(Run().result, ui::IDOK);
    const auto resultTime = std::filesystem::last_write_time(folder + "Dummy.res");
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
        // The reopened example shows its figure and document again.
        EXPECT_EQ(Tabs(d), (std::vector<std::string>{"输入数据", "计算简图", "计算书"}));
        EXPECT_NE(ReportText(d, 2).find("a = 30.0"), std::string::npos);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options));
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(run.record.reopened);
    const std::string files = "[Dummy.dat Dummy.res Dummy_jss0.rtf Dummy_jt0.dxf Prompt.txt]\n";
    EXPECT_EQ(std::string(log()),
              "LoadData " + files +
              "CheckData " + files +
              "JiSuan " + files +
              "JiSuan_AfterModify\n"
              "CreateJt(0) " + files +
              "CreateJss(0) " + files +
              "CreatePrompt " + files +
              // The data as they would be saved, into a temporary folder
              // (the outputs beside the file are of them); Cancel writes no
              // data file.
              "SaveData Dummy.dat\n"
              "result 30\n");
    EXPECT_EQ(run.record.files, (std::vector<std::string>{"Dummy_jt0.dxf", "Dummy_jss0.rtf"}));
    EXPECT_EQ(std::filesystem::last_write_time(folder + "Dummy.res"), resultTime);
    EXPECT_EQ(calcframe::QuietDepth(), 0);
}

TEST_F(ShellRun, StoppedReopenShowsNoOutputsAndLeavesTheFiles) {
    ASSERT_EQ(Run().result, ui::IDOK);
    const auto figureTime = std::filesystem::last_write_time(folder + "Dummy_jt0.dxf");
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(Tabs(d), std::vector<std::string>{"输入数据"});
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options), 1, 0);
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(run.record.stopped);
    EXPECT_FALSE(run.record.reopened);
    EXPECT_EQ(run.listing,
              (std::vector<std::string>{"Dummy.dat", "Dummy.res", "Dummy_jss0.rtf", "Dummy_jt0.dxf", "Prompt.txt"}));
    EXPECT_EQ(std::filesystem::last_write_time(folder + "Dummy_jt0.dxf"), figureTime);
}

// A damaged data file in the GUI: the box names it; No opens nothing and
// changes nothing; Yes keeps the file under a new name (a second time under
// a stamped one) and opens on the defaults without recomputing the old
// results.
class ShellDamagedData : public ShellRun {};

TEST_F(ShellDamagedData, KeptOrLeftAlone) {
    const std::string damaged = "DummyData1\n1,1,0,0,0,0,0,0,0,0,0,0,1,1\nnot numbers\n";
    const std::string oldResult = "DummyRes1\n5.000000\n";
    std::ofstream(folder + "Dummy.dat", std::ios::binary) << damaged;
    std::ofstream(folder + "Dummy.res", std::ios::binary) << oldResult;
    auto bytes = [this](const std::string& name) {
        std::ifstream in(folder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto names = [this] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    auto runEntry = [this](ui::ScriptBackend& script) {
        ui::ScopedBackend installed(script);
        dialogshell::SetBatchMode(false);
        reset(1, 1, 1);
        entry(nullptr, folder.c_str(), "");
        EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    };

    {
        ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
        script.AnswerBox(ui::IDNO, "提示", "数据文件已损坏，无法读取：" + folder + "Dummy.dat\n第3行");
        runEntry(script);
        EXPECT_EQ(std::string(log()).find("CheckData"), std::string::npos);
        EXPECT_TRUE(dialogshell::LastRunRecord().stopped);
        EXPECT_EQ(names(), (std::vector<std::string>{"Dummy.dat", "Dummy.res"}));
        EXPECT_EQ(bytes("Dummy.dat"), damaged);
        EXPECT_EQ(bytes("Dummy.res"), oldResult);
    }
    for (const std::string kept : {"Dummy.dat.damaged", "Dummy.dat.damaged-"}) {
        std::ofstream(folder + "Dummy.dat", std::ios::binary) << damaged;
        ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
        script.AnswerBox(ui::IDYES, "提示", "数据文件已损坏");
        script.AnswerBox(ui::IDOK, "提示", "损坏的数据文件已保留为：" + folder + kept);
        script.OnDialog(kDlgJiSuanId, [](ui::ScriptDialog& d) {
            EXPECT_EQ(Tabs(d), std::vector<std::string>{"输入数据"});  // no recomputed old results
            EXPECT_TRUE(d.Click(ui::IDCANCEL));
        });
        runEntry(script);
        EXPECT_FALSE(Has("Dummy.dat"));  // Cancel saves nothing
        EXPECT_EQ(bytes("Dummy.res"), oldResult);
    }
    const std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], "Dummy.dat.damaged");
    EXPECT_EQ(left[1].rfind("Dummy.dat.damaged-", 0), 0u);
    EXPECT_EQ(bytes(left[0]), damaged);
    EXPECT_EQ(bytes(left[1]), damaged);
}

class ShellKilledRun : public ShellRun {
protected:
    // The number on the last line of a file ("" when the file is absent).
    std::string LastNumber(const std::string& name) const {
        std::ifstream in(folder + name, std::ios::binary);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        return last.substr(0, last.find(','));
    }
    // The a of the report ("a = 45.0"), or "" when it has none.
    std::string ReportA() const {
        std::ifstream in(folder + "Dummy_jss0.rtf", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        const std::size_t at = text.find("a = ");
        return at == std::string::npos ? std::string() : text.substr(at + 4, text.find_first_not_of("0123456789.", at + 4) - at - 4);
    }
    // Runs a calculation of a = `a` in a child process, killed after
    // `delay` (never when negative); the child's wait status.
    int RunChild(int a, std::chrono::microseconds delay) {
        const pid_t child = ::fork();
        if (child == 0) {
            dialogshell::RunOptions options;
            options.handlers.push_back({kDlgJiSuanId, [a](ui::ScriptDialog& d) {
                std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
                if (page) page->Table(kDummyTableId).Commit(1, 2, std::to_string(a));
                d.Click(kShellCalculateId);
                d.Click(ui::IDOK);
            }});
            Run(std::move(options));
            std::_Exit(0);
        }
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
};

// Killed at any moment, a run leaves its result file either absent or of
// the data file and the report beside it.
TEST_F(ShellKilledRun, ResultBelongsToTheDataOrIsAbsent) {
    ASSERT_EQ(Run().result, ui::IDOK);  // a finished pair, a = 30
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunChild(45, std::chrono::microseconds(-1)), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(LastNumber("Dummy.res"), LastNumber("Dummy.dat"));
    ASSERT_EQ(std::stod(LastNumber("Dummy.res")), 45.0);
    constexpr int kKills = 40;
    for (int k = 0; k < kKills; ++k) {
        RunChild(31 + k % 29, whole * k / kKills);
        const std::string result = LastNumber("Dummy.res");
        if (result.empty()) continue;
        EXPECT_EQ(std::stod(result), std::stod(LastNumber("Dummy.dat"))) << "kill " << k;
        EXPECT_EQ(std::stod(result), std::stod(ReportA())) << "kill " << k;
    }
}

TEST_F(ShellRun, HostModeLeavesTheDataFile) {
    const dialogshell::HeadlessRun run = Run({}, 1, 1, 0);
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(std::string(log()).find("LoadData"), std::string::npos);
    EXPECT_FALSE(Has("Dummy.dat"));
    EXPECT_TRUE(Has("Dummy.res"));
}

TEST_F(ShellRun, EmptyWorkPathIsRefusedAndGlobalsComeBack) {
    G_strWorkPath = "/somewhere/";
    reset(1, 1, 1);
    dialogshell::RunOptions options;
    options.strict = true;
    options.answers = {ui::IDOK};
    const dialogshell::HeadlessRun run = dialogshell::RunHeadless([&] { return entry(nullptr, "", ""); }, options);
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.record.stop, "工作路径为空，无法计算!");
    EXPECT_EQ(std::string(log()), "result 0\n");
    EXPECT_EQ(G_strWorkPath, "/somewhere/");
    G_strWorkPath.clear();
}

TEST_F(ShellRun, ShellrunRunsAndReopens) {
    const std::string dir = folder + "d1";
    winport::ProcessResult first = winport::RunAndWait(SHELLRUN_PATH, {DUMMY_TOOL_PATH, "ZADEZUZ_Dummy", dir});
    ASSERT_TRUE(first.started) << first.error;
    EXPECT_EQ(first.exitCode, 0);
    for (const char* name : {"d1/Dummy.dat", "d1/Dummy.res", "d1/Dummy_jt0.dxf", "d1/Dummy_jss0.rtf", "d1/Prompt.txt"})
        EXPECT_TRUE(Has(name)) << name;
    EXPECT_EQ(winport::RunAndWait(SHELLRUN_PATH, {DUMMY_TOOL_PATH, "ZADEZUZ_Dummy", dir}).exitCode, 0);

    EXPECT_EQ(winport::RunAndWait(SHELLRUN_PATH, {"DummyTool.so", "ZADEZUZ_Dummy", dir}).exitCode, 2);
    EXPECT_EQ(winport::RunAndWait(SHELLRUN_PATH, {DUMMY_TOOL_PATH, "NoSuchExport", dir}).exitCode, 2);
    EXPECT_EQ(winport::RunAndWait(SHELLRUN_PATH, {DUMMY_TOOL_PATH, "ZADEZUZ_Dummy", ""}).exitCode, 2);
}

class ShellLeftFiles : public ShellRun {
protected:
    std::string DataFile() const {
        std::ifstream in(folder + "Dummy.dat");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Calculate and OK save the data file twice: the summary counts it once,
// beside the figure, document, result and prompt.
// Cancel after an edit leaves the data file as the calculation wrote it.
TEST_F(ShellLeftFiles, CancelKeepsTheDataAndTheCountIsOfFilesLeft) {
    const dialogshell::HeadlessRun first = Run();
    ASSERT_EQ(first.result, ui::IDOK);
    EXPECT_EQ(dialogshell::FilesLeft(first.record, folder), 5u);  // with the prompt file
    EXPECT_EQ(dialogshell::FilesLeft(first.record, folder + "elsewhere/"), 0u);
    const std::string saved = DataFile();
    ASSERT_FALSE(saved.empty());

    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->Table(kDummyTableId).Commit(1, 2, "45"));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun cancelled = Run(std::move(options));
    EXPECT_TRUE(cancelled.clean) << dialogshell::DescribeRun(cancelled);
    EXPECT_EQ(cancelled.result, ui::IDCANCEL);
    EXPECT_EQ(DataFile(), saved);
}

// The information window: a failed calculation opens it with its message;
// the next calculation starts with it closed, and one that succeeds leaves
// it closed rather than open and empty.
class ShellInfoWindow : public ShellRun {
protected:
    struct WindowState : calcframe::MessageView {
        void Append(const calcframe::Message&) override {}
        void Clear() override {}
        void SetProgress(int) override {}
        void SetWindowVisible(bool visible) override { shown = visible; }
        bool shown = false;
    };
    void TearDown() override {
        calcframe::SetMessageView(nullptr);
        ShellRun::TearDown();
    }
    WindowState window;
};

TEST_F(ShellInfoWindow, ClosesWhenALaterCalculationSucceeds) {
    calcframe::SetMessageView(&window);
    bool shownAfterFailure = false, shownAfterSuccess = true, visibleAfterSuccess = true;
    std::size_t messagesAfterSuccess = 1;
    dialogshell::RunOptions options;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        d.Click(kShellCalculateId);  // JiSuan answers 0
        shownAfterFailure = window.shown && IsJsxxVisible();
        reset(1, 1, 1);
        d.Click(kShellCalculateId);
        shownAfterSuccess = window.shown;
        visibleAfterSuccess = IsJsxxVisible();
        messagesAfterSuccess = calcframe::Messages().size();
        d.Click(ui::IDOK);
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options), 1, 0);
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_TRUE(shownAfterFailure);
    EXPECT_FALSE(shownAfterSuccess);
    EXPECT_FALSE(visibleAfterSuccess);
    EXPECT_EQ(messagesAfterSuccess, 0u);
    EXPECT_TRUE(Has("Dummy.res"));
}

// FIX-4: the prompt is an output as the figures and documents are: held
// while a calculation runs, put back when the engineer cancels it, removed
// when one fails, and the prompt view emptied with the tabs.
class ShellPromptOutput : public ShellRun {};

TEST_F(ShellPromptOutput, GoesWithAFailedRunAndTheViewIsEmptied) {
    std::string promptAfterSuccess, promptAfterFailure;
    bool promptShownAfterFailure = true;
    dialogshell::RunOptions options;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        auto* prompt = dynamic_cast<ui::RichText*>(d.Item(kShellPromptId));
        ASSERT_TRUE(prompt);
        d.Click(kShellCalculateId);
        promptAfterSuccess = prompt->GetPlainText();
        reset(1, 0, 1);  // the next calculation fails
        d.Click(kShellCalculateId);
        promptAfterFailure = prompt->GetPlainText();
        promptShownAfterFailure = d.IsVisible(kShellPromptId);
        d.Click(ui::IDCANCEL);
    }});
    const dialogshell::HeadlessRun run = Run(std::move(options));
    EXPECT_TRUE(run.record.stopped) << dialogshell::DescribeRun(run);
    EXPECT_EQ(promptAfterSuccess, "计算结果: 30.0\n");
    EXPECT_EQ(promptAfterFailure, "");
    EXPECT_FALSE(promptShownAfterFailure);
    EXPECT_EQ(run.listing, std::vector<std::string>{"Dummy.dat"});

    // A check that refuses removes a prompt left beside the data, too.
    ASSERT_EQ(Run().result, ui::IDOK);
    ASSERT_TRUE(Has("Prompt.txt"));
    EXPECT_EQ(Run({}, 0, 1).listing, std::vector<std::string>{"Dummy.dat"});
}

// FIX-4: an output, the data or the result that cannot be saved (a folder
// stands where it goes) fails the run: stopped, the file named in the stop
// and in the record, no result file written, and the earlier run's outputs
// gone.
class ShellUnsavedOutput : public ShellRun {};

TEST_F(ShellUnsavedOutput, FailsTheRunNamingTheFile) {
    for (const char* name : {"Dummy_jss0.rtf", "Dummy_jt0.dxf", "Prompt.txt", "Dummy.res"}) {
        ASSERT_EQ(Run().result, ui::IDOK) << name;
        std::filesystem::remove(folder + name);
        std::filesystem::create_directory(folder + name);
        dialogshell::RunOptions options;
        options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) {
            d.Click(kShellCalculateId);
            d.Click(dialogshell::LastRunRecord().calculated ? ui::IDOK : ui::IDCANCEL);
        }});
        const dialogshell::HeadlessRun run = Run(std::move(options));
        EXPECT_TRUE(run.record.stopped) << name;
        EXPECT_FALSE(run.record.calculated) << name;
        EXPECT_EQ(run.record.unsaved, std::vector<std::string>{folder + name}) << name;
        EXPECT_EQ(dialogshell::UnsavedFiles(run.record), folder + name);
        EXPECT_EQ(run.record.stop, std::string("计算结果文件未能保存，计算终止：") + name);
        // The data were saved; nothing computed from them is left, and the
        // result file that marks a finished run was never written.
        EXPECT_EQ(run.listing, std::vector<std::string>{"Dummy.dat"}) << name;
        if (std::string(name) != "Dummy.res")
            EXPECT_EQ(std::string(log()).find("SaveData Dummy.res"), std::string::npos) << name;
        std::filesystem::remove(folder + name);
    }
    // A run that saves everything again has nothing unsaved.
    const dialogshell::HeadlessRun whole = Run();
    EXPECT_TRUE(whole.record.calculated);
    EXPECT_EQ(dialogshell::UnsavedFiles(whole.record), "");
}

// FIX-4: OK saves data that no calculation saw: the outputs beside the data
// file go, with one line that says so; OK on the data they were computed
// from (after a calculation, or as read, however the file was written)
// keeps them.
class ShellOkAfterEdit : public ShellRun {};

TEST_F(ShellOkAfterEdit, RemovesOutputsOfOtherData) {
    const std::string stale = "数据已修改，按原数据计算的结果文件已删除，请重新计算。";
    const auto okAfter = [&](const char* a) {
        dialogshell::RunOptions options;
        options.strict = true;
        options.handlers.push_back({kDlgJiSuanId, [a](ui::ScriptDialog& d) {
            std::optional<ui::ScriptDialog> page = d.Page(kDummyInputTemplate);
            ASSERT_TRUE(page);
            if (a) EXPECT_TRUE(page->Table(kDummyTableId).Commit(1, 2, a));
            EXPECT_TRUE(d.Click(ui::IDOK));
        }});
        return Run(std::move(options));
    };
    const std::vector<std::string> outputs{"Dummy.dat", "Dummy.res", "Dummy_jss0.rtf", "Dummy_jt0.dxf",
                                           "Prompt.txt"};
    ASSERT_EQ(Run().listing, outputs);
    // The same value typed again, and the file written by hand in other
    // figures: the same data.
    std::string data;
    ASSERT_TRUE(winport::ReadFileBytes(folder + "Dummy.dat", data));
    const std::size_t at = data.find("30.000000,0");
    ASSERT_NE(at, std::string::npos);
    ASSERT_TRUE(winport::WriteFileAtomic(folder + "Dummy.dat", data.replace(at, 11, "30,0")));
    for (const char* same : {static_cast<const char*>(nullptr), "30"}) {
        const dialogshell::HeadlessRun kept = okAfter(same);
        EXPECT_EQ(kept.listing, outputs) << (same ? same : "no edit");
        for (const calcframe::Message& m : calcframe::Messages()) EXPECT_NE(m.text, stale);
    }

    const dialogshell::HeadlessRun edited = okAfter("45");
    EXPECT_EQ(edited.result, ui::IDOK);
    EXPECT_EQ(edited.listing, std::vector<std::string>{"Dummy.dat"});
    EXPECT_EQ(calcframe::Messages(), (std::vector<calcframe::Message>{{300, stale}}));
    ASSERT_TRUE(winport::ReadFileBytes(folder + "Dummy.dat", data));
    EXPECT_NE(data.find("45.000000,0"), std::string::npos) << data;
}

TEST(ShellLibrary, NoQtDependency) {
    std::FILE* pipe = ::popen("readelf -d " DIALOGSHELL_PATH, "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ASSERT_EQ(::pclose(pipe), 0);
    EXPECT_NE(output.find("NEEDED"), std::string::npos);
    EXPECT_EQ(output.find("Qt"), std::string::npos);
}

}  // namespace
