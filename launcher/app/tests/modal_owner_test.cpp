// Dialogs stay above the window that owns them: the example manager is a
// transient window of the launcher, modal to it, and a second start brings
// the manager forward, not the launcher beneath it. On an X server with a
// window manager (scripts/wm-check.sh) the window manager's own view is
// read back with xprop: the manager's WM_TRANSIENT_FOR names the launcher
// and the manager stays above it after the launcher is raised, after an
// unrelated window (a tool's) comes and goes, and after a second start.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <launcher/dlg_example_manange.h>
#include <launcher/dlg_main.h>
#include <qtui/qtui.h>
#include <skinui/paint_manager.h>

#include "launcher_fixture.h"
#include "raise_target.h"

namespace modal_owner_test {

using launcher::CDlgMain;
using launcher_test::LauncherInstall;

QWidget* WidgetOf(skinui::CWindowWnd& window) { return ui::qt::WidgetOf(*window.GetHWND()); }

bool OnX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

QString Xprop(const QStringList& args) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), args);
    if (!xprop.waitForFinished(5000)) return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// The X windows of the property's value, in its order.
QList<WId> WindowsOf(const QString& line) {
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(line.mid(line.indexOf('#'))); it.hasNext();)
        windows << static_cast<WId>(it.next().captured().toULongLong(nullptr, 16));
    return windows;
}

// Whether the window manager stacks `upper` above `lower` (bottom first in
// _NET_CLIENT_LIST_STACKING).
bool StackedAbove(WId upper, WId lower) {
    const QList<WId> stacking = WindowsOf(Xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
    const qsizetype up = stacking.indexOf(upper), low = stacking.indexOf(lower);
    return up >= 0 && low >= 0 && up > low;
}

// Runs the launcher with the example manager of TYL open; `check` sees
// both widgets once the manager shows, then the manager and the launcher end.
void WithManagerOpen(const std::function<void(QWidget& main, QWidget& manager)>& check) {
    LauncherInstall install;
    CDlgMain* main = skinui::NewWindow<CDlgMain>(install.Install());
    main->Create(nullptr, "", skinui::WS_VISIBLE, 0, 0, 0, 750, 520);
    main->CenterWindow();
    main->ShowWindow(true);
    bool checked = false;
    QTimer::singleShot(0, [main, &check, &checked] {
        auto* manager = skinui::NewWindow<launcher::CDlgExampleManange>();
        manager->SetToolCode("TYL");
        manager->SetData(main->Data());
        manager->Create(main, "", launcher::kLauncherDialogStyle, 0);
        manager->PlaceBelowCaptionOf(main);
        QTimer::singleShot(0, [main, manager, &check, &checked] {
            QWidget* mainWidget = WidgetOf(*main);
            QWidget* managerWidget = WidgetOf(*manager);
            if (mainWidget && managerWidget && QTest::qWaitForWindowExposed(managerWidget)) {
                checked = true;
                check(*mainWidget, *managerWidget);
            }
            manager->Close(skinui::IDCANCEL);
            skinui::PostQuitMessage(0);
        });
        manager->ShowModal();
    });
    skinui::CPaintManagerUI::MessageLoop();
    EXPECT_TRUE(checked) << "the manager never showed";
}

TEST(ModalOwner, TheExampleManagerIsATransientModalWindowOfTheLauncher) {
    WithManagerOpen([](QWidget& main, QWidget& manager) {
        ASSERT_NE(manager.windowHandle(), nullptr);
        EXPECT_EQ(manager.windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(manager.windowModality(), Qt::WindowModal);
        if (!OnX11()) return;
        const QList<WId> owner = WindowsOf(Xprop({"-id", QString::number(manager.winId()), "WM_TRANSIENT_FOR"}));
        ASSERT_EQ(owner.size(), 1) << "no WM_TRANSIENT_FOR on the manager";
        EXPECT_EQ(owner.front(), main.winId());
    });
}

TEST(ModalOwner, ASecondStartRaisesTheManagerNotTheLauncher) {
    WithManagerOpen([](QWidget& main, QWidget& manager) {
        EXPECT_EQ(quaybench::WindowToRaise(&main), &manager);
    });
}

TEST(ModalOwner, TheManagerStaysAboveTheLauncherUnderAWindowManager) {
    if (!OnX11()) GTEST_SKIP() << "needs an X server with a window manager (scripts/wm-check.sh)";
    WithManagerOpen([](QWidget& main, QWidget& manager) {
        const auto settle = [] { QTest::qWait(400); };
        settle();
        EXPECT_TRUE(StackedAbove(manager.winId(), main.winId())) << "when it opens";

        // A click on the launcher's title band raises and activates it.
        main.raise();
        main.activateWindow();
        settle();
        EXPECT_TRUE(StackedAbove(manager.winId(), main.winId())) << "after the launcher was raised";

        // A tool's window (another program's) opens over both and closes.
        QDialog tool;
        tool.setWindowTitle(QStringLiteral("土压力"));
        tool.show();
        settle();
        tool.close();
        main.activateWindow();
        settle();
        EXPECT_TRUE(StackedAbove(manager.winId(), main.winId())) << "after a tool's window closed";

        // A second start.
        QWidget* raised = quaybench::WindowToRaise(&main);
        raised->raise();
        raised->activateWindow();
        settle();
        EXPECT_TRUE(StackedAbove(manager.winId(), main.winId())) << "after a second start";
    });
}

}  // namespace modal_owner_test
