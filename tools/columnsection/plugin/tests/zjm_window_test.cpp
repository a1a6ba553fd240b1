// ColumnSection in real (offscreen) windows, started by the host core as
// QuayHost starts it on a copy of the default fixture: the input page with
// both tabs and the sketch, then Calculate with both figures and the
// document; screenshots go to <build>/screenshots for review.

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

// The section sketch of the input page.
constexpr int kZjmSketchId = 1000;

TEST(ZjmWindowRun, HostShowsTheInputPageAndCalculateAddsFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("columnsection-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_ZJM.dat", work + "ZadeZuz_ZJM.dat");

    QImage input, calculated;
    QStringList inputTabs, shellTabs;
    int sketchInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "ZJM", COLUMNSECTION_MODULE, "ZADEZUZ_ZJMJS", "压弯构件配筋"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        if (auto* sketch = dynamic_cast<CDxfWnd*>(shell.m_pInputPage->GetDlgItem(kZjmSketchId)))
            sketchInk = InkIn(input, InShell(shell, *sketch));
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* tab : {"设计信息", "选筋信息"})
        EXPECT_TRUE(inputTabs.join(',').contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(sketchInk, 50) << "no sketch on the input page";
    for (const char* tab : {"配筋简图", "尺寸内力简图", "计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_ZJM.res", "ZadeZuz_ZJM_jt0.dxf", "ZadeZuz_ZJM_jt1.dxf", "ZadeZuz_ZJM_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/columnsection-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/columnsection-calculated.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
