// The settlement tool's host mode in real (offscreen) Qt windows, as
// `gravityhost --gui` runs it: the design page, the load page, the e-p
// curve dialog from the soil table, Calculate and the document tab. The
// screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/backend.h>
#include <ui/dialog.h>
#include <ui/messages.h>

#include "gravityhost/gravity_host.h"
#include "qt_shell_probe.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDesignPage = 26010;
constexpr int kEpDialog = 26012;
constexpr int kHostEpCode = 26017;
constexpr unsigned kEpColumn = 8;  // the soil table's last column without the consolidation columns

// Walks from the focused window up through its parents, so it finds a modal dialog even when one
// of its controls has the focus. A dialog that has already been told to end is passed over, so the
// caller gets one it can still end. The result is null when nothing has the focus or no such
// dialog is on the way up.
ui::Dialog* RunningModal() {
    for (ui::Window* window = ui::Window::GetFocus(); window; window = window->GetParent())
        if (auto* dialog = dynamic_cast<ui::Dialog*>(window); dialog && dialog->IsRunningModal() && !dialog->IsModalEnded())
            return dialog;
    return nullptr;
}

// The window under `root` whose template is `id`.
ui::Dialog* FindPage(ui::Window* root, int id) {
    // The shell's input page pointer is passed in directly, so a null root simply counts as not
    // found.
    if (!root) return nullptr;
    // The root is tested before its children, and the search goes depth first: the first match in
    // child order is returned.
    if (auto* dialog = dynamic_cast<ui::Dialog*>(root); dialog && dialog->Template().id == id) return dialog;
    for (ui::Window* child : root->Children())
        if (ui::Dialog* found = FindPage(child, id)) return found;
    return nullptr;
}

// Appends the text of each tab in each bar to `seen`, whether or not it matches, so repeated calls
// add duplicates. A title that no bar holds changes nothing, and the picture then shows the page
// that was already up.
QImage ShowTab(CDlgJiSuan& shell, const QString& title, QStringList& seen) {
    if (QWidget* widget = ui::qt::WidgetOf(shell))
        for (QTabBar* bar : widget->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i) {
                seen << bar->tabText(i);
                if (bar->tabText(i) == title) bar->setCurrentIndex(i);
            }
    // Lets Qt deliver the tab change and its repaint before the picture is taken.
    QApplication::processEvents();
    return ui::qt::Screenshot(shell);
}

// RunGravityHostEntry keeps control until the shell closes, so the test is driven from inside it:
// a timer set up beforehand looks at the windows on each tick and moves one stage on when the
// window it waits for is there. The checks that follow the call work on what the ticks collected.
TEST(CjHostWindow, PagesCurveDialogCalculateAndDocument) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    std::string pattern = (fs::temp_directory_path() / "cj-host-qt-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so from here on `pattern` is the name of the folder
    // it made, and removing that folder at the end takes `work` with it.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path work = fs::path(pattern) / "work";
    fs::create_directories(work);

    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_INSTALL;
    options.plugin = "GRQW/Subsidence.so";
    options.entry = "JiSuanChenJiang";
    options.fixture = CJ_HOST_FIXTURE;
    options.work = work.string();
    options.gui = true;

    QImage design, loads, curve, document;
    QStringList tabs;
    // A tick acts for the current stage only and leaves it unchanged while its condition is not
    // met, so the next tick tries again.
    enum class Stage { Waiting, Curve, Calculating, Calculated, Closing } stage = Stage::Waiting;
    // The posted tasks capture this variable by reference, so it has to stay in scope for the
    // whole run.
    CDlgJiSuan* shell = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == Stage::Waiting) {
            shell = qtprobe::ShownShell();
            if (!shell) return;
            design = ui::qt::Screenshot(*shell);
            loads = ShowTab(*shell, QStringLiteral("荷载信息"), tabs);
            // Returns to the design tab before its page is looked up; only the switch matters, so
            // the picture is dropped.
            ShowTab(*shell, QStringLiteral("设计信息"), tabs);
            ui::Dialog* page = FindPage(shell->m_pInputPage, kDesignPage);
            // Still in Waiting, the next tick repeats the pictures and adds the tab texts again,
            // which the later `contains` checks tolerate.
            if (!page) return;
            stage = Stage::Curve;
            // Posted, not sent from here: the button opens a modal dialog, and a direct Send would
            // hold this callback while later ticks are needed to picture and end that dialog.
            // Column 8 and the 1 are packed into the first parameter, the code goes in the second.
            ui::PostTask([page] { page->Send(ui::kMsgCellButton, ui::MAKEWPARAM(kEpColumn, 1), kHostEpCode); });
            return;
        }
        if (stage == Stage::Curve) {
            ui::Dialog* dialog = RunningModal();
            // Any other modal dialog is left alone, and the stage goes on waiting for the curve
            // dialog.
            if (!dialog || dialog->Template().id != kEpDialog) return;
            curve = ui::qt::Screenshot(*dialog);
            stage = Stage::Calculating;
            // Calculate is posted from within the task that ends the dialog, so it runs as a later
            // task of its own and not on top of the EndDialog call.
            ui::PostTask([dialog, &shell] {
                dialog->EndDialog(ui::IDOK);
                ui::PostTask([&shell] { shell->Calculate(); });
            });
            return;
        }
        if (stage == Stage::Calculating) {
            if (!shell->IsWindowEnabled()) return;
            // A fresh list for each tick: texts from ticks that came too early are dropped and
            // never reach `tabs`.
            QStringList after;
            document = ShowTab(*shell, QStringLiteral("计算书"), after);
            // An enabled shell is not proof enough, because a tick can fall between the end of the
            // dialog and the calculation. Only the document tab shows that Calculate has
            // delivered; until then `document` is overwritten by the next tick.
            if (!after.contains(QStringLiteral("计算书"))) return;
            tabs << after;
            stage = Stage::Closing;
            ui::PostTask([&shell] { shell->EndDialog(ui::IDOK); });
        }
    });
    poll.start(20);

    const gravityhost::GravityHostRun run = gravityhost::RunGravityHostEntry(options);
    // No tick may run once the host has returned, since the callback would use the shell pointer
    // again.
    poll.stop();
    ASSERT_TRUE(run.called) << run.error;
    // Tells a run that went through all its stages from one that ended early with the entry called
    // but the script unfinished.
    ASSERT_EQ(stage, Stage::Closing) << "the shell never came back after Calculate";
    EXPECT_TRUE(tabs.contains(QStringLiteral("设计信息"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("荷载信息"))) << tabs.join(',').toStdString();
    EXPECT_FALSE(curve.isNull()) << "the e-p curve dialog never showed";
    EXPECT_TRUE(fs::exists(work / "Subsidence.dat"));
    EXPECT_TRUE(fs::exists(work / "Subsidence_jss0.rtf"));

    fs::create_directories(SCREENSHOT_DIR);
    design.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-host-design.png"), "PNG");
    loads.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-host-loads.png"), "PNG");
    if (!curve.isNull()) curve.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-host-epcurve.png"), "PNG");
    if (!document.isNull()) document.save(QStringLiteral(SCREENSHOT_DIR "/subsidence-host-document.png"), "PNG");
    fs::remove_all(pattern);
}

}  // namespace
