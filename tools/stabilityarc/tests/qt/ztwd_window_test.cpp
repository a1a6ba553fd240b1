// StabilityArc in real (offscreen) windows, started by the host core as
// QuayHost starts it: the default example's input page with its five tabs
// and the sketch, then Calculate with the result figure and the document;
// on the ACADS slope the search's progress dialog shows and ends by itself
// with the factor of the batch run. Screenshots go to <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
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

// Control id under which the test looks up the sketch in the shell's input page. If no CDxfWnd
// sits there, the cast gives null, previewInk stays 0 and the ink check fails without a crash.
constexpr int kPreviewId = 26000;

// Opened in binary so that the bytes are compared as stored, line ends included. A missing file
// gives an empty string, which then fails the search for the factor.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ZtWindowRun, DefaultExampleShowsFiveTabsAndCalculateAddsFigureAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("stabilityarc-qt");
    ASSERT_FALSE(work.empty());

    // Declared outside the callback because they are filled while the shell is up and checked only
    // after RunWhileShown has returned.
    QImage input, calculated, figure;
    QStringList inputTabs, shellTabs;
    int previewInk = 0;
    bool seen = false;
    const HostCommandLine fields{work, "ZTWD", STABILITYARC_MODULE, "ZADEZUZ_ZhengTiWenDing", "整体稳定"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = TabTexts(*widget);
        // Ink is counted in the screenshot just taken, but only inside the preview's rectangle, so
        // text and frames elsewhere in the shell can't stand in for a missing sketch.
        if (auto* preview = dynamic_cast<CDxfWnd*>(shell.m_pInputPage->GetDlgItem(kPreviewId)))
            previewInk = InkIn(input, InShell(shell, *preview));
        // The order matters: the input screenshot and inputTabs belong to the state before the
        // calculation, shellTabs and the figure to the state after it.
        shell.Calculate();
        calculated = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = TabTexts(*widget);
        figure = qtprobe::ScreenshotOfTab(shell, QStringLiteral("整体稳定结果简图"));
    }, seen);
    // Asked before seen, so that a failed launch is reported with its own reason and not as a
    // shell that never showed.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    // Looked up one by one, not compared as a list, so further tabs in the shell do no harm and
    // the order is not checked here.
    for (const char* tab : {"基本信息", "原始土层", "开挖线、水位", "填土信息", "其他信息"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(previewInk, 50) << "no sketch in the preview";
    for (const char* tab : {"整体稳定结果简图", "计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_ZTWD.dat", "ZadeZuz_ZTWD.res", "ZadeZuz_ZTWD_jt0.dxf", "ZadeZuz_ZTWD_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    // QImage::save creates no folders and would return false without this.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/stabilityarc-input.png"), "PNG"));
    EXPECT_TRUE(calculated.save(QStringLiteral(SCREENSHOT_DIR "/stabilityarc-calculated.png"), "PNG"));
    EXPECT_TRUE(figure.save(QStringLiteral(SCREENSHOT_DIR "/stabilityarc-figure.png"), "PNG"));
    fs::remove_all(work);
}

TEST(ZtWindowRun, SearchShowsItsProgressAndEndsWithTheBatchFactor) {
    const std::string work = qtprobe::MakeWorkFolder("stabilityarc-acads");
    ASSERT_FALSE(work.empty());
    // Must be in place before the launch, since the folder is all the shell is told about the
    // data. The file name is appended directly, so the folder path has to end with a separator.
    fs::copy_file(ACADS_DIR "/ZadeZuz_ZTWD.dat", work + "ZadeZuz_ZTWD.dat");

    bool seen = false, progressShown = false;
    QImage progress;
    const HostCommandLine fields{work, "ZTWD", STABILITYARC_MODULE, "ZADEZUZ_ZhengTiWenDing", "整体稳定"};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, INSTALL_DIR, [&](CDlgJiSuan& shell) {
        QWidget* shellWidget = ui::qt::WidgetOf(shell);
        // Calculate doesn't return until the search is over, so the dialog has to be watched from
        // inside. Timeouts are delivered only while an event loop runs, here the one that serves
        // the progress dialog during Calculate.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The shell itself may be the active modal widget, so it is ruled out. The flag keeps
            // the first sighting, and the dialog is grabbed once.
            if (modal && modal != shellWidget && !progressShown) {
                progressShown = true;
                progress = modal->grab().toImage();
            }
        });
        watch.start(10);
        shell.Calculate();
        watch.stop();
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    EXPECT_TRUE(progressShown) << "no progress dialog during the search";
    // The factor of the batch run (quayrun on the same folder: 0.993).
    EXPECT_NE(ReadBytes(work + "ZadeZuz_ZTWD_jt0.dxf").find(": 0.993\n"), std::string::npos);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    // The image is null when no dialog was seen. That failure is already recorded above, and
    // saving a null image would only add a second one.
    if (!progress.isNull()) {
        EXPECT_TRUE(progress.save(QStringLiteral(SCREENSHOT_DIR "/stabilityarc-search.png"), "PNG"));
    }
    fs::remove_all(work);
}

}  // namespace
