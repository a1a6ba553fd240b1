// The irregular slab in real (offscreen) windows, started by the host core
// as QuayHost starts it on a copy of the square example: the input page with
// its four tabs and the sketch, then Calculate with the six figures and the
// document, and the figure page's reinforcement sketch; screenshots go to
// <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QDir>
#include <QImage>
#include <QWidget>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <toolframe/tool_input_page.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

using qtprobe::InkIn;
using qtprobe::InShell;
using qtprobe::TabTexts;

TEST(YxbWindowRun, HostShowsTheInputPageAndCalculateAddsFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("irregularslab-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_YXB.dat", work + "ZadeZuz_YXB.dat");

    QImage input, calculated;
    QStringList inputTabs, shellTabs;
    int previewInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "YXB", YXB_MODULE, "ZADEZUZ_YXBJS", "异形板内力"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        if (auto* page = dynamic_cast<CToolInputPage*>(shell.m_pInputPage))
            previewInk = InkIn(input, InShell(shell, page->GetPreview()));
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    for (const char* tab : {"基本信息", "荷载信息1", "荷载信息2", "计算参数"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    for (const char* tab : {"计算简图", "垂直板边弯矩、跨中弯矩", "平行板边弯矩", "X方向的弯矩", "Y方向的弯矩", "弹性位移",
                            "详细计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_YXB.res", "ZadeZuz_YXB.res.chg", "ZadeZuz_YXB_jt5.dxf", "ZadeZuz_YXB_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/irregularslab-calculated.png"), "PNG"));
    fs::remove_all(work);
}

}  // namespace
