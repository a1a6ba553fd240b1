// The sea-ice load tool in real (offscreen) windows, started by the host
// core as QuayHost starts it from the tool table's row (no work folder):
// "计算" fills the result box, the σc button cell opens the selection with
// its chart, "确定" writes the chosen area's values back. Screenshots go to
// <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <qtui/qtui.h>
#include <quayhost/host.h>
#include <ui/backend.h>
#include <ui/dialog.h>
#include <ui/line_chart.h>
#include <ui/table.h>
#include <ui/user_input.h>

#include "qt_shell_probe.h"

namespace {

namespace fs = std::filesystem;

// The active modal dialog of that caption.
ui::Dialog* ShownDialog(const std::string& caption) {
    // Focus may sit in a control inside the dialog, so the walk goes up to the top-level window.
    // With no focus the cast yields null and the caller tries again on the next tick.
    ui::Window* window = ui::Window::GetFocus();
    while (window && window->GetParent()) window = window->GetParent();
    auto* dialog = dynamic_cast<ui::Dialog*>(window);
    return dialog && dialog->IsVisible() && QApplication::activeModalWidget() && dialog->GetText() == caption
               ? dialog
               : nullptr;
}

ui::TableView* GridOf(ui::Dialog& dialog, int id) { return dynamic_cast<ui::TableView*>(dialog.GetDlgItem(id)); }

// The launch does not return until the dialogs are closed, so a timer plays the user. Each tick
// checks whether the dialog for the current step is up, acts once and moves the step on; otherwise
// it returns and waits.
TEST(BhzWindow, CalculateAndSelectFromTheChart) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    QImage main, selection, after;
    std::string firstResult, secondResult;
    std::vector<std::string> charted;
    int step = 0, chartInk = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (step == 0) {
            ui::Dialog* dialog = ShownDialog("冰荷载计算");
            if (!dialog) return;
            step = 1;
            ui::UserInput::Click(*dialog->GetDlgItem(1));
            firstResult = dialog->GetDlgItem(2001)->GetText();
            // Lets pending paint events run, so the screenshot shows the new result text.
            QApplication::processEvents();
            main = ui::qt::Screenshot(*dialog);
            // Posted rather than called: the press enters the selection's modal loop, and a direct
            // call would keep this timeout handler open while step 1 still needs ticks.
            ui::PostTask([dialog] { ui::UserInput::TablePress(*GridOf(*dialog, 2000), 9, 2); });
        } else if (step == 1) {
            ui::Dialog* dialog = ShownDialog("海冰荷载计算参数");
            if (!dialog) return;
            step = 2;
            ui::UserInput::TableChoose(*GridOf(*dialog, 2002), 1, 2, 0);
            ui::UserInput::TableChoose(*GridOf(*dialog, 2002), 2, 2, 0);
            if (auto* chart = dynamic_cast<ui::LineChart*>(dialog->GetDlgItem(2004))) {
                for (const auto& series : chart->Series()) charted.push_back(series.name);
                QApplication::processEvents();
                selection = ui::qt::Screenshot(*dialog);
                // Ink is counted only inside the chart's own rectangle, so the grid beside it
                // cannot satisfy the check.
                chartInk = qtprobe::InkIn(selection, qtprobe::InShell(*dialog, *chart));
            }
            // Posted so that the dialog closes after this handler has finished with it.
            ui::PostTask([dialog] { ui::UserInput::Click(*dialog->GetDlgItem(1)); });
        } else if (step == 2) {
            // The main caption matches again only once the selection has gone and focus is back.
            ui::Dialog* dialog = ShownDialog("冰荷载计算");
            if (!dialog) return;
            step = 3;
            poll.stop();
            ui::UserInput::Click(*dialog->GetDlgItem(1));
            secondResult = dialog->GetDlgItem(2001)->GetText();
            QApplication::processEvents();
            after = ui::qt::Screenshot(*dialog);
            ui::PostTask([dialog] { ui::UserInput::Click(*dialog->GetDlgItem(2)); });
        }
    });
    // Has to start before the launch, which blocks this function.
    poll.start(20);
    quayhost::HostServices services;
    services.installFolder = QB_INSTALL_FOLDER;
    const HostCommandLine fields{"", "BHZ", FLOELOAD_PLUGIN, "BingHeZaiJS", ""};
    const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
    ASSERT_TRUE(report.Ran()) << report.reason;
    // The strings and images below are filled by the steps, so nothing after this makes sense
    // unless all of them ran.
    ASSERT_EQ(step, 3) << "the dialogs did not all show";
    EXPECT_NE(firstResult.find("290.510"), std::string::npos) << firstResult;
    // 鸭绿江口, 1 year: H 0.117 m and σc 1930 kPa in the formula.
    EXPECT_NE(secondResult.find("×0.117×1930.0"), std::string::npos) << secondResult;
    EXPECT_EQ(charted, (std::vector<std::string>{"鸭绿江口", "大连", "营口、辽河口"}));
    EXPECT_GT(chartInk, 500) << "the chart drew nothing";

    // QImage::save does not create missing folders.
    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(main.save(QStringLiteral(SCREENSHOT_DIR "/floeload-main.png"), "PNG"));
    EXPECT_TRUE(selection.save(QStringLiteral(SCREENSHOT_DIR "/floeload-selection.png"), "PNG"));
    EXPECT_TRUE(after.save(QStringLiteral(SCREENSHOT_DIR "/floeload-after-selection.png"), "PNG"));
}

}  // namespace
