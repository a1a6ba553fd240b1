// The multi-case hoisting tool in real (offscreen) windows, started by the
// host core as QuayHost starts it: the picture and the three tables,
// Calculate with no button first, the envelope tab and the document;
// screenshots go to <build>/screenshots.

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

// Launches the plug-in through the host core and inspects the shell while it is on screen. The
// callback takes the input screenshot, measures the ink in it, calculates and captures the two
// result tabs; the checks follow once the host has returned. Output files are then looked up in
// the work folder, and the screenshots are saved before that folder is removed.
TEST(LddmWindow, TablesCalculateEnvelopesAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("lddm-qt");
    ASSERT_FALSE(work.empty());

    QImage input, envelopes, document;
    int pictureInk = 0, tables = 0, tableInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "LDDM", PILEHOISTCASES_PLUGIN, "ZADEZUZ_6DDJSMGK", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        // Taken before Calculate, so the ink is measured on the input page.
        input = ui::qt::Screenshot(shell);
        for (ui::Window* child : shell.m_pInputPage->Children()) {
            if (auto* picture = dynamic_cast<ui::Static*>(child); picture && !picture->GetImage().empty())
                pictureInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
            // Hidden grids are left out, so the count covers what a user sees.
            if (child->GetKind() == ui::Kind::TableView && child->IsVisible()) {
                ++tables;
                tableInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
            }
        }
        shell.Calculate();
        envelopes = qtprobe::ScreenshotOfTab(shell, QStringLiteral("内力包络图"));
        document = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算书"));
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_GT(pictureInk, 500) << "no hoisting picture";
    EXPECT_EQ(tables, 3);
    EXPECT_GT(tableInk, 500);
    EXPECT_FALSE(envelopes.isNull()) << "no envelope tab";
    EXPECT_FALSE(document.isNull()) << "no report tab";
    // The names are appended directly, so work has to end with a separator.
    for (const char* name : {"ZadeZuz_6DDM.dat", "ZadeZuz_6DDM.res", "ZadeZuz_6DDM_jt0.dxf", "ZadeZuz_6DDM_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/pilehoistcases-input.png"), "PNG"));
    // A failed EXPECT does not stop the test, so a missing tab can still reach this line with a
    // null image.
    if (!envelopes.isNull()) envelopes.save(QStringLiteral(SCREENSHOT_DIR "/pilehoistcases-envelopes.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/pilehoistcases-document.png"), "PNG");
    // Comes last because the checks above read this folder; a failed ASSERT returns earlier and
    // leaves it in place.
    fs::remove_all(work);
}

}  // namespace
