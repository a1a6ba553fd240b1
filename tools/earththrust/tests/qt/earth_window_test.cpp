// EarthThrust in real (offscreen) windows, started by the host core as
// QuayHost starts it on a copy of the default example: the input page with
// its three sub-pages, grid and sketch, then Calculate with both figures
// and the document; screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QDir>
#include <QImage>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;
using qtprobe::TabTexts;

TEST(EtWindowRun, HostShowsTheInputPageAndCalculateAddsFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("earththrust-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_TYL.dat", work + "ZadeZuz_TYL.dat");

    QImage input, calculated;
    QStringList inputTabs, shellTabs;
    int previewInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "TYL", EARTHTHRUST_MODULE, "ZADEZUZ_TuYaLi", "土压力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        if (auto* preview = dynamic_cast<CDxfWnd*>(shell.m_pInputPage->GetDlgItem(24000))) {
            previewInk = InkIn(input, InShell(shell, *preview));
        }
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* tab : {"基本信息", "墙后填料", "地面超载"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    for (const char* tab : {"计算简图", "土压力分布图", "计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_TYL.res", "ZadeZuz_TYL_jt1.dxf", "ZadeZuz_TYL_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/earththrust-calculated.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
