// The hoisting tool in real (offscreen) windows, started by the host core
// as QuayHost starts it from the tool table's row: the picture beside the
// input table, then Calculate, the figure and the document; screenshots go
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

// Drives one full run of the tool and judges it from pixels, tab titles and files. The callback
// gathers its evidence while the shell is shown, the input page before Calculate and the result
// tabs after it; the checks wait until the run has returned, because a fatal assertion inside the
// callback would leave only the callback.
TEST(DyWindow, PictureTableFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("dy-qt");
    ASSERT_FALSE(work.empty());
    // File names are appended to work directly, so the folder string has to end with a separator.
    fs::copy(fs::path(EXAMPLE_DIR) / "ZadeZuz_DY.dat", work + "ZadeZuz_DY.dat");

    QImage input, figure, document;
    int pictureInk = 0, gridInk = 0;
    QStringList tabs;
    bool seen = false;
    const HostCommandLine fields{work, "DY", MEMBERHOIST_PLUGIN, "JiSuan_DiaoKong", "吊运"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        QApplication::processEvents();
        // Taken before Calculate, so both ink counts below measure the input page; a missing
        // preview leaves pictureInk at 0 and fails its check.
        input = ui::qt::Screenshot(shell);
        if (ui::Window* preview = shell.m_pInputPage->GetDlgItem(30002))
            pictureInk = qtprobe::InkIn(input, qtprobe::InShell(shell, *preview));
        // A std::function, since the walk calls itself by name through the reference capture.
        std::function<void(ui::Window&)> tables = [&](ui::Window& w) {
            for (ui::Window* child : w.Children()) {
                // A hidden table is skipped: its rectangle would count ink drawn by whatever is
                // displayed there.
                if (child->GetKind() == ui::Kind::TableView && child->IsVisible())
                    gridInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
                tables(*child);
            }
        };
        tables(*shell.m_pInputPage);
        shell.Calculate();
        if (QWidget* widget = ui::qt::WidgetOf(shell)) tabs = qtprobe::TabTexts(*widget);
        figure = qtprobe::ScreenshotOfTab(shell, QStringLiteral("吊运计算示意图"));
        document = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算结果"));
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_GT(pictureInk, 200) << "no picture in the preview";
    EXPECT_GT(gridInk, 50) << "no input table";
    EXPECT_TRUE(tabs.contains(QStringLiteral("吊运计算"))) << tabs.join(",").toStdString();
    EXPECT_FALSE(figure.isNull()) << "no figure tab";
    EXPECT_FALSE(document.isNull()) << "no report tab";
    for (const char* name : {"ZadeZuz_DY.dat", "ZadeZuz_DY.res", "ZadeZuz_DY_jt0.dxf", "ZadeZuz_DY_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    // Also stands in for a null check on input, as saving a null QImage returns false.
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/memberhoist-input.png"), "PNG"));
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/memberhoist-figure.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/memberhoist-document.png"), "PNG");
    // Reached even after failed EXPECTs; a failed ASSERT returns earlier and leaves the folder on
    // disk.
    fs::remove_all(work);
}

}  // namespace
