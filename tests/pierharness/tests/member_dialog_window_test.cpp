// The member dialog of `pierharness default --gui` in real (offscreen) Qt
// windows: the beam table as the page on top, the segment plan and a pile
// elevation side by side below, the toolbar above; both splitters dragged
// to their limits. The screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <piercalc/dlg_gj_pdqw.h>
#include <qtui/qtui.h>
#include <ui/backend.h>

#include "harness_test_support.h"
#include "qt_shell_probe.h"

namespace {

namespace fs = std::filesystem;

// Runs the harness with --gui inside the test process and drives its modal dialog from a QTimer,
// because RunHarness does not return until the dialog closes. Each tick asks for the focused
// window's outermost parent. The first tick that finds the member dialog visible and modal takes
// the pictures and measurements, drags both splitters and posts the exit command. Results go into
// the test's local variables, so the expectations run after the dialog has ended.
CDlgGJ_Pdqw* ShownMemberDialog() {
    ui::Window* window = ui::Window::GetFocus();
    while (window && window->GetParent()) window = window->GetParent();
    // Without a focused window the cast receives null and gives null. A dialog not yet visible or
    // modal also gives null, and the caller tries again on its next tick.
    auto* dialog = dynamic_cast<CDlgGJ_Pdqw*>(window);
    return dialog && dialog->IsVisible() && dialog->IsRunningModal() ? dialog : nullptr;
}

// Press, one move and release back at the start. A travel of -5000 moves to coordinate -4999 on
// the chosen axis, so the splitter's own limit decides where it stops.
void Drag(CSplitterWnd& splitter, bool alongX, int travel) {
    splitter.OnMouse({ui::MouseAction::Down, ui::MouseButton::Left, {1, 1}});
    splitter.OnMouse({ui::MouseAction::Move, ui::MouseButton::Left, alongX ? ui::Point{1 + travel, 1} : ui::Point{1, 1 + travel}});
    splitter.OnMouse({ui::MouseAction::Up, ui::MouseButton::Left, {1, 1}});
}

void Save(const QImage& image, const char* name) {
    fs::create_directories(SCREENSHOT_DIR);
    image.save(QString::fromStdString(std::string(SCREENSHOT_DIR) + "/" + name));
}

TEST(PhMemberDialogWindow, PageOnTopDrawingsSideBySideSplittersDragged) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    pierharness_test::Scratch dir;
    QImage opened, dragged;
    ui::Rect page, left, right, bar, leftAfter, toolbar;
    int pageLimit = 0, drawingLimit = 0, buttonsShown = 0;
    std::string title;
    bool maximised = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CDlgGJ_Pdqw* dialog = ShownMemberDialog();
        // The first screenshot doubles as the done flag: once it is stored, later ticks return
        // here and the sequence is not repeated.
        if (!dialog || !opened.isNull()) return;
        QApplication::processEvents();
        opened = ui::qt::Screenshot(*dialog);
        title = dialog->GetText();
        maximised = dialog->GetShowState() == ui::ShowCmd::Maximized;
        // These rectangles must be taken before the drags, as they are compared with each other
        // and with the first screenshot.
        page = qtprobe::InShell(*dialog, *dialog->m_pPage);
        left = qtprobe::InShell(*dialog, *dialog->m_pDxfWnd1);
        right = qtprobe::InShell(*dialog, *dialog->m_pDxfWnd2);
        toolbar = qtprobe::InShell(*dialog, dialog->m_wndToolBar);
        for (ui::Window* button : dialog->m_wndToolBar.Children())
            if (QWidget* widget = ui::qt::WidgetOf(*button); widget && widget->isVisible()) ++buttonsShown;
        Save(opened, "pierharness-member-dialog.png");
        // The drawings' bar to the left limit, the page's bar to the top.
        Drag(dialog->m_wndSplitterX, true, -5000);
        drawingLimit = dialog->m_pDxfWnd1->GetRect().Width();
        Drag(dialog->m_wndSplitterY, false, -5000);
        pageLimit = dialog->m_pPage->GetRect().Height();
        bar = qtprobe::InShell(*dialog, dialog->m_wndSplitterX);
        leftAfter = qtprobe::InShell(*dialog, *dialog->m_pDxfWnd1);
        QApplication::processEvents();
        dragged = ui::qt::Screenshot(*dialog);
        Save(dragged, "pierharness-member-dialog-dragged.png");
        // Posted, not sent, so that this callback finishes using the dialog before the exit
        // command is handled.
        ui::PostTask([dialog] { dialog->SendCommand(CDlgGJ_Pdqw::kCmdExit); });
    });
    poll.start(20);
    std::string out, err;
    const int code = pierharness_test::RunHarness(
        {"default", std::string(PIERHARNESS_FIXTURES) + "/pier-default", dir.path + "/out", "--gui"}, out, err);
    poll.stop();
    ASSERT_EQ(code, 0) << err << out;
    ASSERT_FALSE(opened.isNull());

    EXPECT_NE(title.find("横梁计算"), std::string::npos) << title;
    EXPECT_TRUE(maximised);
    EXPECT_LE(toolbar.bottom, page.top);
    EXPECT_LT(page.bottom, left.top);
    EXPECT_EQ(left.top, right.top);
    EXPECT_LT(left.right, right.left);
    // The drawing must start wider than its minimum, or the limit check after the drag would prove
    // nothing.
    EXPECT_GT(left.Width(), CDlgGJ_Pdqw::kMinDrawingWidth);
    for (const ui::Rect& r : {page, left, right}) EXPECT_GT(qtprobe::InkIn(opened, r), 0);
    EXPECT_EQ(buttonsShown, 9);
    EXPECT_EQ(drawingLimit, CDlgGJ_Pdqw::kMinDrawingWidth);
    EXPECT_EQ(pageLimit, CDlgGJ_Pdqw::kMinPageHeight);
    // The drawings' bar followed the page's.
    EXPECT_EQ(bar.top, leftAfter.top);
}

}  // namespace
