// The elastic-foundation beam in real (offscreen) windows, started by the
// host core as QuayHost starts it on the one-crane example: the input page
// with its four tabs and the sketch, Calculate, the crane-run dialog on its
// real 500 ms timer run to the end and confirmed, then the four figures
// and both documents. Screenshots go to <build>/screenshots.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>
#include <winport/process.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

// The crane-run dialog while it is the focused top-level window.
ui::Window* ShownCraneRun() {
    ui::Window* window = ui::Window::GetFocus();
    while (window && window->GetParent()) window = window->GetParent();
    return window && window->GetText() == "门机位置示意图" && window->IsVisible() ? window : nullptr;
}

TEST(DjlWindow, InputCalculateCraneRunFiguresAndDocuments) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("djl-qt");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_DJL.dat", work + "ZadeZuz_DJL.dat");

    QImage input, cranes, running, sketch, envelope, position, brief;
    QStringList inputTabs, shellTabs;
    int sketchInk = 0;
    bool seen = false, confirmed = false;
    // Watches for the crane-run dialog: a screenshot while it runs, another
    // once "确定" is enabled, which it then presses.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ui::Window* dialog = ShownCraneRun();
        if (!dialog || confirmed) return;
        if (running.isNull()) running = ui::qt::Screenshot(*dialog);
        ui::Window* ok = dialog->GetDlgItem(ui::IDOK);
        if (!ok || !ok->IsEnabled()) return;
        confirmed = true;
        running = ui::qt::Screenshot(*dialog);
        dialog->SendCommand(ui::IDOK);
    });
    watch.start(50);
    const HostCommandLine fields{work, "DJL", DJL_PLUGIN, "JiSuan_TXLiang_Box", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        input = ui::qt::Screenshot(shell);
        if (QWidget* widget = ui::qt::WidgetOf(shell)) inputTabs = qtprobe::TabTexts(*widget);
        for (ui::Window* child : shell.m_pInputPage->Children())
            if (child->GetKind() == ui::Kind::PaintedView)
                sketchInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
        cranes = qtprobe::ScreenshotOfTab(shell, QStringLiteral(" 移动荷载"));
        shell.Calculate();
        if (QWidget* widget = ui::qt::WidgetOf(shell)) shellTabs = qtprobe::TabTexts(*widget);
        sketch = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算简图"));
        envelope = qtprobe::ScreenshotOfTab(shell, QStringLiteral("包络图结果"));
        position = qtprobe::ScreenshotOfTab(shell, QStringLiteral("最不利位置查询"));
        brief = qtprobe::ScreenshotOfTab(shell, QStringLiteral("简明计算书"));
    }, seen);
    watch.stop();
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    EXPECT_TRUE(confirmed) << "the crane run never completed";

    for (const char* tab : {" 基本信息", " 恒载信息", " 移动荷载", " 配筋信息"})
        EXPECT_TRUE(inputTabs.contains(QString::fromUtf8(tab))) << inputTabs.join(',').toStdString();
    EXPECT_GT(sketchInk, 50) << "no beam sketch";
    for (const char* tab : {"计算简图", "包络图结果", "最不利位置查询", "计算结果查询", "简明计算书", "详细计算书"})
        EXPECT_TRUE(shellTabs.contains(QString::fromUtf8(tab))) << shellTabs.join(',').toStdString();
    for (const char* name : {"ZadeZuz_DJL.res", "ZadeZuz_DJL_jt0.dxf", "ZadeZuz_DJL_jt3.dxf", "ZadeZuz_DJL_jss0.rtf",
                             "ZadeZuz_DJL_jss1.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/elasticbedbeam-input.png"), "PNG"));
    const struct {
        const QImage& image;
        const char* name;
    } shots[] = {{cranes, "cranes"}, {running, "crane-run"}, {sketch, "sketch"}, {envelope, "envelope"}, {position, "worst-position"},
                 {brief, "brief-document"}};
    for (const auto& shot : shots) {
        EXPECT_FALSE(shot.image.isNull()) << shot.name;
        if (!shot.image.isNull())
            shot.image.save(QString(SCREENSHOT_DIR "/elasticbedbeam-%1.png").arg(shot.name), "PNG");
    }
    fs::remove_all(work);
}

// "返回" from the second crane run of a session leaves the window as
// the first run left it: its result tabs, the envelope figure drawn, no
// information panel. Under a window manager (scripts/wm-check.sh) the
// screenshot is of the screen.
TEST(DjlWindowBack, KeepsTheResultTabsAndFigures) {
    const std::string work = qtprobe::MakeWorkFolder("djl-qt-back");
    ASSERT_FALSE(work.empty());
    fs::copy_file(EXAMPLE_DIR "/ZadeZuz_DJL.dat", work + "ZadeZuz_DJL.dat");
    // The first crane run confirmed once done, the second left with "返回".
    bool back = false;
    int backs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ui::Window* dialog = ShownCraneRun();
        if (!dialog) return;
        if (!back) {
            if (ui::Window* ok = dialog->GetDlgItem(ui::IDOK); ok && ok->IsEnabled()) dialog->SendCommand(ui::IDOK);
            return;
        }
        for (ui::Window* button : dialog->Children())
            if (button->GetText() == "返回") {
                ++backs;
                dialog->SendCommand(button->GetDlgCtrlID());
                return;
            }
    });
    watch.start(50);
    QStringList finished, abandoned;
    int envelopeInk = 0;
    bool infoShown = true;
    QImage shot;
    bool seen = false;
    const HostCommandLine fields{work, "DJL", DJL_PLUGIN, "JiSuan_TXLiang_Box", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        shell.Calculate();
        finished = qtprobe::TabTexts(*widget);
        back = true;
        shell.Calculate();
        abandoned = qtprobe::TabTexts(*widget);
        infoShown = shell.GetDlgItem(kShellInfoId) && shell.GetDlgItem(kShellInfoId)->IsVisible();
        const QImage envelope = qtprobe::ScreenshotOfTab(shell, QStringLiteral("包络图结果"));
        for (const auto& output : shell.Children())
            if (auto* preview = dynamic_cast<CDxfWnd*>(output); preview && preview->IsVisible())
                envelopeInk += qtprobe::InkIn(envelope, qtprobe::InShell(shell, *preview));
        QApplication::processEvents();
        shot = QGuiApplication::platformName() == QStringLiteral("xcb")
                   ? widget->screen()->grabWindow(0).toImage()
                   : ui::qt::Screenshot(shell);
    }, seen);
    watch.stop();
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(finished.contains(QStringLiteral("包络图结果"))) << finished.join(',').toStdString();
    EXPECT_EQ(abandoned, finished);
    EXPECT_GT(envelopeInk, 200) << "no envelope drawn after 返回";
    EXPECT_FALSE(infoShown) << "the information panel came after 返回";
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/elasticbedbeam-after-back.png"), "PNG"));
    fs::remove_all(work);
}

// The default example's crane run in the window against the headless run
// of the same example (quayrun): the window's calculation, with "确定"
// pressed as soon as it comes on, over the headless one is printed (the
// bench figure; its goal is at most 1.5).
TEST(DjlWindowCost, CraneRunAgainstHeadless) {
    using Clock = std::chrono::steady_clock;
    const std::string headless = qtprobe::MakeWorkFolder("djl-headless");
    const std::string work = qtprobe::MakeWorkFolder("djl-qt-cost");
    ASSERT_FALSE(headless.empty() || work.empty());
    for (const std::string& folder : {headless, work})
        fs::copy_file(DEFAULT_EXAMPLE_DIR "/ZadeZuz_DJL.dat", folder + "ZadeZuz_DJL.dat");
    const Clock::time_point headlessStart = Clock::now();
    EXPECT_EQ(winport::RunAndWait(QUAYRUN_PATH, {"DJL", headless}).exitCode, 0);
    const double headlessSeconds = std::chrono::duration<double>(Clock::now() - headlessStart).count();

    bool confirmed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ui::Window* dialog = ShownCraneRun();
        ui::Window* ok = dialog ? dialog->GetDlgItem(ui::IDOK) : nullptr;
        if (!ok || !ok->IsEnabled() || confirmed) return;
        confirmed = true;
        dialog->SendCommand(ui::IDOK);
    });
    watch.start(20);
    double windowSeconds = 0;
    bool seen = false;
    const HostCommandLine fields{work, "DJL", DJL_PLUGIN, "JiSuan_TXLiang_Box", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        const Clock::time_point start = Clock::now();
        shell.Calculate();
        windowSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }, seen);
    watch.stop();
    ASSERT_TRUE(report.Ran()) << report.reason;
    EXPECT_TRUE(confirmed) << "the crane run never completed";
    for (const std::string& folder : {headless, work})
        EXPECT_TRUE(fs::exists(folder + "ZadeZuz_DJL.res")) << folder;
    std::printf("DJL crane run: window %.3f s, headless (quayrun) %.3f s, ratio %.2f\n", windowSeconds,
                headlessSeconds, windowSeconds / std::max(headlessSeconds, 1e-3));
    fs::remove_all(headless);
    fs::remove_all(work);
}

}  // namespace
