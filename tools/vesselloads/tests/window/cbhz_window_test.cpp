// The stand-alone ship-load tool in real (offscreen) windows, started by
// the host core as QuayHost starts it from the tool table's row: the input
// page with its tabs and tables, then Calculate with both documents; the
// screenshots go to <build>/screenshots for review.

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

// findChildren searches the whole widget tree, so the tabs of nested tab bars land in one flat
// list with those of the outer bar. The checks can ask whether a title is present, not on which
// bar it sits.
QStringList TabTexts(const QWidget& widget) {
    QStringList texts;
    for (QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

// The callback handed to RunWhileShown only collects pictures, titles and ink; the checks follow
// after the run, because a failing ASSERT inside the lambda would leave the lambda alone and not
// the test.
TEST(VlWindow, InputPageThenBothDocuments) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("cbhz-qt");
    ASSERT_FALSE(work.empty());
    // File names are appended straight to the folder string, so it must end in a separator.
    fs::copy(fs::path(EXAMPLE_DIR) / "ZadeZuz_CBHZ.dat", work + "ZadeZuz_CBHZ.dat");

    QImage input, ship, brief, detailed;
    QStringList before, after;
    int gridInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "CBHZ", VESSELLOADS_PLUGIN, "ZADEZUZ_ChuanBoHeZai", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) before = TabTexts(*widget);
        // Tables are sought exactly three levels below the input page. Their ink is counted in the
        // picture taken above, so that picture must come first; with no table there the sum stays
        // 0 and the check for more than 50 fails.
        for (ui::Window* child : shell.m_pInputPage->Children())
            for (ui::Window* grandChild : child->Children())
                for (ui::Window* page : grandChild->Children())
                    if (page->GetKind() == ui::Kind::TableView)
                        gridInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *page));
        ship = qtprobe::ScreenshotOfTab(shell, QStringLiteral("船型1参数"));
        shell.Calculate();
        if (QWidget* widget = ui::qt::WidgetOf(shell)) after = TabTexts(*widget);
        brief = qtprobe::ScreenshotOfTab(shell, QStringLiteral("简明计算书"));
        detailed = qtprobe::ScreenshotOfTab(shell, QStringLiteral("详细计算书"));
    }, seen);
    // Without these two checks a tool that never started would show up below only as empty lists
    // and null images.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_TRUE(before.contains(QStringLiteral("基本信息"))) << before.join(',').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("船型1参数"))) << before.join(',').toStdString();
    EXPECT_GT(gridInk, 50) << "no table on the basic page";
    EXPECT_TRUE(after.contains(QStringLiteral("简明计算书"))) << after.join(',').toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("详细计算书"))) << after.join(',').toStdString();
    EXPECT_FALSE(ship.isNull());
    EXPECT_FALSE(brief.isNull());
    EXPECT_FALSE(detailed.isNull());
    for (const char* name : {"ZadeZuz_CBHZ.dat", "ZadeZuz_CBHZ.res", "ZadeZuz_CBHZ_jss0.rtf", "ZadeZuz_CBHZ_jss1.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    // The checks just above are EXPECTs, so a run with a missing tab still gets here and saves the
    // pictures it has.
    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/vesselloads-input.png"), "PNG"));
    if (!ship.isNull()) ship.save(QStringLiteral(SCREENSHOT_DIR "/vesselloads-ship.png"), "PNG");
    if (!brief.isNull()) brief.save(QStringLiteral(SCREENSHOT_DIR "/vesselloads-brief.png"), "PNG");
    if (!detailed.isNull()) detailed.save(QStringLiteral(SCREENSHOT_DIR "/vesselloads-detailed.png"), "PNG");
    fs::remove_all(work);
}

}  // namespace
