// FrameDemo in real (offscreen) windows, its entry called as QuayHost calls
// a tool's (the host itself runs only the tools of the tool table, which
// the demonstration is not): the input page with its tabs, grid and sketch
// is captured, Calculate adds the figure and report tabs, and the
// screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <tool_entry.h>
#include <ui/controls.h>
#include <winport/module.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;
using qtprobe::TabTexts;

// Loads the demonstration and calls its entry; once its shell shows,
// `whileShown` sees it and the shell is closed with OK. Whether the entry
// ran, and `shown` whether the shell showed.
bool RunDemoWhileShown(const std::string& work, const std::function<void(CDlgJiSuan&)>& whileShown, bool& shown) {
    winport::Module demo;
    if (!demo.Load(FRAMEDEMO_PATH)) return false;
    auto entry = reinterpret_cast<ToolEntryFn>(demo.Find("ZADEZUZ_FrameDemo"));
    if (!entry) return false;
    shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CDlgJiSuan* shell = qtprobe::ShownShell();
        if (!shell || shown) return;
        shown = true;
        poll.stop();
        whileShown(*shell);
        ui::PostTask([shell] { shell->EndDialog(ui::IDOK); });
    });
    poll.start(20);
    entry(nullptr, work.c_str(), "演示");
    return true;
}

TEST(FrameDemoWindow, HostShowsInputPageAndCalculateAddsOutputs) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("framedemo-qt");
    ASSERT_FALSE(work.empty());

    QImage input, calculated;
    QStringList inputTabs, shellTabs;
    int previewInk = 0, gridInk = 0;
    bool seen = false;
    const bool ran = RunDemoWhileShown(work, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        auto* preview = dynamic_cast<CDxfWnd*>(shell.m_pInputPage->GetDlgItem(1002));
        if (preview) previewInk = InkIn(input, InShell(shell, *preview));
        for (ui::Window* tab : shell.m_pInputPage->Children())
            if (tab->GetKind() == ui::Kind::TabControl)
                for (ui::Window* sub : tab->Children())
                    if (sub->IsVisible())
                        for (ui::Window* grid : sub->Children())
                            if (grid->GetKind() == ui::Kind::TableView) gridInk = InkIn(input, InShell(shell, *grid));
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
    }, seen);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_TRUE(inputTabs.contains(QStringLiteral("几何尺寸"))) << inputTabs.join(',').toStdString();
    EXPECT_TRUE(inputTabs.contains(QStringLiteral("荷载"))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    EXPECT_GT(gridInk, 50) << "no grid on the first tab";
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("计算简图"))) << shellTabs.join(',').toStdString();
    EXPECT_TRUE(shellTabs.contains(QStringLiteral("计算书"))) << shellTabs.join(',').toStdString();
    for (const char* name : {"FrameDemo.dat", "FrameDemo_jt0.dxf", "FrameDemo_jss0.rtf", "Prompt.txt"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/framedemo-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/framedemo-calculated.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
