// The harness in real (offscreen) Qt windows, as `gravityhost --gui` runs
// it: WaveThrust's host page in the calculation shell, Calculate with the
// clause choice and, the data file asking for it, the override dialog, then
// the figure tabs. The screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/backend.h>
#include <ui/dialog.h>

#include "gravityhost/gravity_host.h"
#include "qt_shell_probe.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOverrideDialogId = 26009;

// The innermost modal dialog running around the focus.
ui::Dialog* RunningModal() {
    for (ui::Window* window = ui::Window::GetFocus(); window; window = window->GetParent())
        if (auto* dialog = dynamic_cast<ui::Dialog*>(window); dialog && dialog->IsRunningModal() && !dialog->IsModalEnded())
            return dialog;
    return nullptr;
}

// Ink of the image as a whole.
int Ink(const QImage& image) { return qtprobe::InkIn(image, ui::Rect{0, 0, image.width(), image.height()}); }

TEST(GravityHostWindow, WaveThrustHostPageOverrideDialogAndFigures) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    std::string pattern = (fs::temp_directory_path() / "gravityhost-qt-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path work = fs::path(pattern) / "work";
    fs::create_directories(work);
    // A data file asking for the override dialog (construction flag 1).
    std::ofstream(work / "BoLangLi.dat") << "2\n1\n1\n0,0.000000,1.000000,1\n";

    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_INSTALL;
    options.plugin = "GRQW/WaveThrust.so";
    options.entry = "JiSuanBoLangLi";
    options.fixture = GRAVITYHOST_FIXTURE;
    options.work = work.string();
    options.title = "波浪力";
    options.gui = true;

    QImage page, overrideDialog, figure;
    QStringList tabs;
    int otherDialogs = 0;
    int pageScrolling = -1, overrideScrolling = -1;
    bool ending = false;
    enum class Stage { Waiting, Calculating, Calculated, Closing } stage = Stage::Waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == Stage::Waiting) {
            CDlgJiSuan* shell = qtprobe::ShownShell();
            if (!shell) return;
            page = ui::qt::Screenshot(*shell);
            if (QWidget* widget = ui::qt::WidgetOf(*shell)) pageScrolling = qtprobe::TablesScrolling(*widget);
            stage = Stage::Calculating;
            ui::PostTask([shell, &stage] {
                shell->Calculate();
                stage = Stage::Calculated;
            });
            return;
        }
        if (stage == Stage::Calculating) {
            // Dialogs opened by the calculation: the override dialog is
            // confirmed, the clause choice cancelled (clause 8.1.3).
            ui::Dialog* dialog = ending ? nullptr : RunningModal();
            if (!dialog || dynamic_cast<CDlgJiSuan*>(dialog)) return;
            int answer = ui::IDCANCEL;
            if (dialog->Template().id == kOverrideDialogId) {
                overrideDialog = ui::qt::Screenshot(*dialog);
                if (QWidget* widget = ui::qt::WidgetOf(*dialog)) overrideScrolling = qtprobe::TablesScrolling(*widget);
                answer = ui::IDOK;
            } else {
                ++otherDialogs;
            }
            // Ended through the window system's queue, as a click would.
            ending = true;
            ui::PostTask([dialog, answer, &ending] {
                dialog->EndDialog(answer);
                ending = false;
            });
            return;
        }
        if (stage == Stage::Calculated) {
            CDlgJiSuan* shell = qtprobe::ShownShell();
            if (!shell) return;
            stage = Stage::Closing;
            if (QWidget* widget = ui::qt::WidgetOf(*shell))
                for (QTabBar* bar : widget->findChildren<QTabBar*>())
                    for (int i = 0; i < bar->count(); ++i) {
                        tabs << bar->tabText(i);
                        if (bar->tabText(i) == QStringLiteral("施工期结果(采用值)")) {
                            bar->setCurrentIndex(i);
                            QApplication::processEvents();
                            figure = ui::qt::Screenshot(*shell);
                        }
                    }
            ui::PostTask([shell] { shell->EndDialog(ui::IDOK); });
        }
    });
    poll.start(20);

    const gravityhost::GravityHostRun run = gravityhost::RunGravityHostEntry(options);
    poll.stop();
    ASSERT_TRUE(run.called) << run.error;
    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(run.transcript.empty());  // real windows, not the script
    ASSERT_EQ(stage, Stage::Closing) << "the shell never came back after Calculate";

    EXPECT_GT(Ink(page), 500) << "an empty host page";
    EXPECT_FALSE(overrideDialog.isNull()) << "the override dialog never showed";
    EXPECT_GT(Ink(overrideDialog), 500);
    // Every table's columns fit its place: no scroll bar hides a row.
    EXPECT_EQ(pageScrolling, 0);
    EXPECT_EQ(overrideScrolling, 0);
    EXPECT_EQ(otherDialogs, 1) << "one clause choice for the undecided states";
    EXPECT_TRUE(tabs.contains(QStringLiteral("施工期(计算值)"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("计算书"))) << tabs.join(',').toStdString();
    EXPECT_FALSE(figure.isNull());
    for (int f = 0; f < 6; ++f) EXPECT_TRUE(fs::exists(work / ("BoLangLi_jt" + std::to_string(f) + ".dxf"))) << f;

    fs::create_directories(SCREENSHOT_DIR);
    page.save(QStringLiteral(SCREENSHOT_DIR "/gravityhost-wavethrust-page.png"), "PNG");
    if (!overrideDialog.isNull())
        overrideDialog.save(QStringLiteral(SCREENSHOT_DIR "/gravityhost-wavethrust-override.png"), "PNG");
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/gravityhost-wavethrust-figure.png"), "PNG");
    fs::remove_all(pattern);
}

}  // namespace
