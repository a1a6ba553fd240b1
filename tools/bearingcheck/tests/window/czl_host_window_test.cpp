// The bearing tool's host mode in real (offscreen) Qt windows, as
// `gravityhost --gui` runs it: the basic-information page, the combination
// page, the action-parameter dialog from "添加组合", Calculate and the
// documents. The screenshots go to <build>/screenshots for review.

#include <gtest/gtest.h>

#include <filesystem>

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

// A 20 ms timer drives this test while the host call is running, since the pages and dialogs exist
// only during that call. Each tick looks at a stage variable and does the one step that belongs to
// it, or returns and leaves the stage for the next tick. The callback fills pictures and tab
// titles that belong to the test body, which checks and saves them once the host call has
// returned.
constexpr int kCombPage = 26003;
constexpr int kActParaDialog = 26007;
constexpr int kAddButton = 26004;

// Climbs from the focused window through its parents, so focus on a control inside a dialog still
// finds that dialog. One whose end was already requested is passed over, and without any focus the
// result is null.
ui::Dialog* RunningModalDialog() {
    for (ui::Window* window = ui::Window::GetFocus(); window; window = window->GetParent())
        if (auto* dialog = dynamic_cast<ui::Dialog*>(window); dialog && dialog->IsRunningModal() && !dialog->IsModalEnded())
            return dialog;
    return nullptr;
}

// Depth-first search that tests the root before its children; a null root gives null, so callers
// may pass an unset page pointer.
ui::Dialog* FindDialog(ui::Window* root, int id) {
    if (!root) return nullptr;
    if (auto* dialog = dynamic_cast<ui::Dialog*>(root); dialog && dialog->Template().id == id) return dialog;
    for (ui::Window* child : root->Children())
        if (ui::Dialog* found = FindDialog(child, id)) return found;
    return nullptr;
}

// Adds the title of each tab it meets to `seen`, matched or not, and takes the picture even when
// no tab has the title. Callers must therefore look in `seen` to learn whether the tab was there.
QImage ShowHostTab(CDlgJiSuan& shell, const QString& title, QStringList& seen) {
    if (QWidget* widget = ui::qt::WidgetOf(shell))
        for (QTabBar* bar : widget->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i) {
                seen << bar->tabText(i);
                if (bar->tabText(i) == title) bar->setCurrentIndex(i);
            }
    // Lets Qt handle the events queued by the tab change before the picture is taken.
    QApplication::processEvents();
    return ui::qt::Screenshot(shell);
}

TEST(CzlHostWindow, PagesActionDialogCalculateAndDocuments) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    std::string pattern = (fs::temp_directory_path() / "czl-host-qt-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so from here on it holds the real folder
    // name.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path work = fs::path(pattern) / "work";
    fs::create_directories(work);

    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_INSTALL;
    options.plugin = "GRQW/BearingCheck.so";
    options.entry = "JiSuanDiJiCZL";
    options.fixture = CJ_HOST_FIXTURE;
    options.work = work.string();
    options.gui = true;

    QImage info, combinations, actions, brief, detail, figure;
    QStringList tabs;
    enum class Stage { Waiting, Dialog, Calculating, Closing } stage = Stage::Waiting;
    CDlgJiSuan* shell = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == Stage::Waiting) {
            shell = qtprobe::ShownShell();
            if (!shell) return;
            info = ui::qt::Screenshot(*shell);
            combinations = ShowHostTab(*shell, QStringLiteral("组合信息"), tabs);
            ui::Dialog* page = FindDialog(shell->m_pInputPage, kCombPage);
            // While the page is missing the stage stays Waiting, and the next tick takes both
            // pictures again. Titles may then be in `tabs` twice, which the contains checks below
            // tolerate.
            if (!page) return;
            // The stage moves on before the command is posted, so a later tick cannot press the
            // button a second time.
            stage = Stage::Dialog;
            // "添加组合" opens the action-parameter dialog on a new combination.
            ui::PostTask([page] { page->SendCommand(kAddButton); });
            return;
        }
        if (stage == Stage::Dialog) {
            ui::Dialog* dialog = RunningModalDialog();
            if (!dialog) return;
            // Any running modal dialog is ended with OK, but only the one with the expected id is
            // pictured; otherwise `actions` stays null and is not saved.
            if (dialog->Template().id == kActParaDialog) actions = ui::qt::Screenshot(*dialog);
            stage = Stage::Calculating;
            ui::PostTask([dialog, &shell] {
                dialog->EndDialog(ui::IDOK);
                // Queued from inside the task that ends the dialog, so Calculate starts from a
                // later task and not within the EndDialog call.
                ui::PostTask([&shell] { shell->Calculate(); });
            });
            return;
        }
        if (stage == Stage::Calculating) {
            if (!shell->IsWindowEnabled()) return;
            QStringList after;
            figure = ShowHostTab(*shell, QStringLiteral("基床应力结果简图"), after);
            brief = ShowHostTab(*shell, QStringLiteral("简明计算书"), after);
            detail = ShowHostTab(*shell, QStringLiteral("详细计算书"), after);
            // `after` is local to the tick: if the detailed document's tab is not there yet, its
            // titles are dropped and the next tick tries again.
            if (!after.contains(QStringLiteral("详细计算书"))) return;
            tabs << after;
            stage = Stage::Closing;
            ui::PostTask([&shell] { shell->EndDialog(ui::IDOK); });
        }
    });
    poll.start(20);
    const gravityhost::GravityHostRun run = gravityhost::RunGravityHostEntry(options);
    poll.stop();
    ASSERT_TRUE(run.called) << run.error;
    ASSERT_EQ(stage, Stage::Closing) << "the shell never came back after Calculate";
    EXPECT_TRUE(tabs.contains(QStringLiteral("基本信息"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(tabs.contains(QStringLiteral("组合信息"))) << tabs.join(',').toStdString();
    EXPECT_TRUE(fs::exists(work / "BearingCheck.dat"));
    EXPECT_TRUE(fs::exists(work / "DJYL_Exchange.dat"));

    fs::create_directories(SCREENSHOT_DIR);
    info.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-info.png"), "PNG");
    combinations.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-combinations.png"), "PNG");
    if (!actions.isNull()) actions.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-actions.png"), "PNG");
    if (!figure.isNull()) figure.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-figure.png"), "PNG");
    if (!brief.isNull()) brief.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-brief.png"), "PNG");
    if (!detail.isNull()) detail.save(QStringLiteral(SCREENSHOT_DIR "/bearing-host-detail.png"), "PNG");
    fs::remove_all(pattern);
}

}  // namespace
