// The bottom-flow tool in real (offscreen) windows, started by the host
// core as QuayHost starts it from the tool table's row: the input table,
// then Calculate and the document; screenshots go to <build>/screenshots.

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

// Copies the example data into a fresh work folder, starts the tool through the host's launch
// path, and drives the real shell from the callback given to RunWhileShown. While the shell
// exists, the callback photographs the input page, calculates and photographs the document tab,
// leaving the images and the ink count in locals. The checks after it read those locals, the
// launch report and the files on disk.
TEST(QdlsWindow, TableThenDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("qdls-qt");
    ASSERT_FALSE(work.empty());
    // File names are joined to work without a separator here and below, so MakeWorkFolder has to
    // return a path that ends in one.
    fs::copy(fs::path(EXAMPLE_DIR) / "ZadeZuz_QianDiLiuSu.dat", work + "ZadeZuz_QianDiLiuSu.dat");

    QImage input, document;
    int gridInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "QDLS", SEABEDFLOW_PLUGIN, "ZADEZUZ_QianDiLiuSu", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        // Adds up the ink of every table child, so the check does not depend on the order of the
        // page's children.
        for (ui::Window* child : shell.m_pInputPage->Children())
            if (child->GetKind() == ui::Kind::TableView)
                gridInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
        shell.Calculate();
        document = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算书"));
    }, seen);
    // Checked before seen, so that a refused launch fails with its own reason and not with the
    // vaguer message below.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_GT(gridInk, 50) << "no input table";
    EXPECT_FALSE(document.isNull()) << "no report tab";
    // The test itself supplies the .dat alone; the .res and the .rtf are expected from the
    // calculation.
    for (const char* name : {"ZadeZuz_QianDiLiuSu.dat", "ZadeZuz_QianDiLiuSu.res", "ZadeZuz_QianDiLiuSu_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/seabedflow-input.png"), "PNG"));
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/seabedflow-document.png"), "PNG");
    fs::remove_all(work);
}

}  // namespace
