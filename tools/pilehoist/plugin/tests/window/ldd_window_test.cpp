// The single-position hoisting tool in real (offscreen) windows, started
// by the host core as QuayHost starts it: the sketch with ink, the picture
// dialog, the pulley button, Calculate, the two figure tabs and the
// document; screenshots go to <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/user_input.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

// The picture dialog, once it shows: its screenshot, then "退出".
QImage g_picture;
// Looks for the dialog on each tick and leaves its screenshot in g_picture, which stays null if
// the dialog never shows. The timer is captured by reference, so it must outlive the polling.
void ClosePictureWhenShown(QTimer& poll) {
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        // Focus may rest on a control inside the dialog, so the search climbs to the outermost
        // parent before testing its type and title.
        ui::Window* window = ui::Window::GetFocus();
        while (window && window->GetParent()) window = window->GetParent();
        auto* dialog = dynamic_cast<ui::Dialog*>(window);
        // Anything else in focus, or a dialog not yet visible, leaves the timer running for
        // another try 20 ms later.
        if (!dialog || dialog->GetText() != "六点吊简图" || !dialog->IsVisible()) return;
        // Stopped before events are processed, since processEvents could otherwise fire the timer
        // again and handle the dialog twice.
        poll.stop();
        QApplication::processEvents();
        g_picture = ui::qt::Screenshot(*dialog);
        // The click is posted rather than made here, so that this timer callback can return before
        // the dialog closes.
        ui::PostTask([dialog] { ui::UserInput::Click(*dialog->GetDlgItem(2)); });
    });
    poll.start(20);
}

// The callback drives the window and only collects images, ink counts and tab names; the checks on
// them follow once the run has ended.
TEST(LddWindow, PulleysCalculateFiguresAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("ldd-qt");
    ASSERT_FALSE(work.empty());

    QImage input, sketch, forces, document;
    int sketchInk = 0, gridInk = 0;
    QStringList tabs;
    bool seen = false;
    QTimer picturePoll;
    const HostCommandLine fields{work, "LDD", PILEHOIST_PLUGIN, "ZADEZUZ_6DDJS", ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        CDlgBase& page = *shell.m_pInputPage;
        // A fresh example: the pulleys first, as the check asks.
        ui::UserInput::Click(*page.GetDlgItem(1));
        // Lets the page repaint after the pulley click, so that the screenshot and the ink counted
        // from it show the new state.
        QApplication::processEvents();
        input = ui::qt::Screenshot(shell);
        for (ui::Window* child : page.Children()) {
            // Ink is counted in the shell's screenshot within the child's own rectangle, so a
            // child that is present but blank adds nothing. Several sketches or tables add up to
            // one total each.
            if (dynamic_cast<CDxfWnd*>(child)) sketchInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
            if (child->GetKind() == ui::Kind::TableView)
                gridInk += qtprobe::InkIn(input, qtprobe::InShell(shell, *child));
        }
        // Armed before the button is clicked, so that the poll can close the dialog even if the
        // click does not return while it is open.
        ClosePictureWhenShown(picturePoll);
        ui::UserInput::Click(*page.GetDlgItem(29005));
        // Runs after the pulley step, and before the result tabs are read and photographed.
        shell.Calculate();
        tabs = qtprobe::TabTexts(*ui::qt::WidgetOf(shell));
        sketch = qtprobe::ScreenshotOfTab(shell, QStringLiteral("结果简图"));
        forces = qtprobe::ScreenshotOfTab(shell, QStringLiteral("内力图"));
        document = qtprobe::ScreenshotOfTab(shell, QStringLiteral("计算书"));
    }, seen);
    // These two come first, because without a run and a visible shell the values below are just
    // their initial ones.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_GT(sketchInk, 200) << "no sketch";
    EXPECT_GT(gridInk, 200) << "no table";
    EXPECT_FALSE(g_picture.isNull()) << "the picture dialog did not show";
    for (const char* tab : {"结果简图", "内力图", "计算书"}) EXPECT_TRUE(tabs.contains(QString::fromUtf8(tab))) << tab;
    EXPECT_FALSE(forces.isNull());
    EXPECT_FALSE(document.isNull());
    // Data, result, both figures and the document must each have reached the work folder, whose
    // path is joined directly to the names.
    for (const char* name : {"ZadeZuz_6DD.dat", "ZadeZuz_6DD.res", "ZadeZuz_6DD_jt0.dxf", "ZadeZuz_6DD_jt1.dxf",
                             "ZadeZuz_6DD_jss0.rtf"})
        EXPECT_TRUE(fs::exists(work + name)) << name;

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(input.save(QStringLiteral(SCREENSHOT_DIR "/pilehoist-input.png"), "PNG"));
    // A null image was already reported above or has nothing to save, so it is skipped.
    if (!g_picture.isNull()) g_picture.save(QStringLiteral(SCREENSHOT_DIR "/pilehoist-picture.png"), "PNG");
    if (!sketch.isNull()) sketch.save(QStringLiteral(SCREENSHOT_DIR "/pilehoist-sketch.png"), "PNG");
    if (!forces.isNull()) forces.save(QStringLiteral(SCREENSHOT_DIR "/pilehoist-forces.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/pilehoist-document.png"), "PNG");
    // A failed ASSERT returns earlier and leaves the work folder in place; failed EXPECTs still
    // reach this removal.
    fs::remove_all(work);
}

}  // namespace
