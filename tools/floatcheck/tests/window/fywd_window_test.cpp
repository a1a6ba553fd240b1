// The floating-stability tool in real (offscreen) windows, started by the
// host core as QuayHost starts it from the tool table's row: the two tabs
// with the caisson sketch, then Calculate and the document; screenshots go
// to <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool as a plugin in an offscreen shell and checks what a user would see and find on
// disk. The example input is copied to a work folder, and while the shell is shown a callback
// takes screenshots, tab titles and the amount of ink in the sketch, then starts the calculation.
// The checks follow once the run has ended, using only the captured copies.
QStringList FywdTabTexts(const QWidget& widget) {
    QStringList texts;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

TEST(FywdWindow, TabsSketchThenDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("fywd-qt");
    ASSERT_FALSE(work.empty());
    // The file name is appended directly to the folder, so the folder string has to end with a
    // separator.
    fs::copy(fs::path(EXAMPLE_DIR) / "ZadeZuz_FYWD.dat", work + "ZadeZuz_FYWD.dat");

    QImage input, ballast, document;
    QStringList tabs;
    int sketchInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "FYWD", FLOATCHECK_PLUGIN, "ZADEZUZ_FuYouWenDing", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) tabs = FywdTabTexts(*widget);
        // Only direct children of the input page are visited; the ink of each painted view among
        // them is added up.
        for (ui::Window* child : shell.m_pInputPage->Children())
            if (child->GetKind() == ui::Kind::PaintedView)
                sketchInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
        // This tab is captured before Calculate(), the document tab after it, since the report
        // comes from the calculation.
        ballast = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算信息"));
        shell.Calculate();
        document = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算书"));
    }, seen);
    // Checked first, because without a launch and a shown shell the captured values would still be
    // the empty initial ones.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_TRUE(tabs.contains(QStringLiteral("沉箱尺寸"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("计算信息"))) << tabs.join(',').toStdString();
    EXPECT_GT(sketchInk, 50) << "no caisson sketch";
    EXPECT_FALSE(ballast.isNull());
    EXPECT_FALSE(document.isNull()) << "no report tab";
    for (const char* name : {"ZadeZuz_FYWD.dat", "ZadeZuz_FYWD.res", "ZadeZuz_FYWD_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/floatcheck-input.png"), "PNG"));
    if (!ballast.isNull()) ballast.save(QStringLiteral(SCREENSHOT_DIR "/floatcheck-ballast.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/floatcheck-document.png"), "PNG");
    // Reached only when no ASSERT_ has returned earlier; otherwise the work folder stays on disk.
    fs::remove_all(work);
}

}  // namespace
