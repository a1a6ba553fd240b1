// QuayBench: the launcher. One instance per user; a second start raises
// the first and ends. The main window runs until it is closed or the menu's
// exit is chosen. Exit status 0, except without a display that answers:
// one line on stderr and 1, before Qt would abort.

#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <launcher/dlg_main.h>
#include <qtui/qtui.h>
#include <skinui/paint_manager.h>
#include <skinui/resources.h>
#include <skinui/shadow.h>
#include <skinui/window.h>
#include <winport/paths.h>

#include "raise_target.h"
#include "single_instance.h"

namespace {

void ShowWindowIcon() {
    if (auto png = skinui::LoadResource("QuayBench.png")) {
        QPixmap pixmap;
        if (pixmap.loadFromData(png->data(), static_cast<uint>(png->size()), "PNG")) QApplication::setWindowIcon(pixmap);
    }
}

void Raise(launcher::CDlgMain* main) {
    if (main == nullptr) return;
    main->SendMessage(skinui::WM_SYSCOMMAND, skinui::SC_RESTORE, 0);
    if (ui::Window* model = main->GetHWND()) {
        if (QWidget* widget = quaybench::WindowToRaise(ui::qt::WidgetOf(*model))) {
            widget->raise();
            widget->activateWindow();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!ui::qt::HasDisplay()) {
        std::fprintf(stderr, "QuayBench: no display: set DISPLAY, or run under xvfb-run\n");
        return 1;
    }
    QApplication app(argc, argv);
    quaybench::SingleInstance instance;
    skinui::LiveWindowRef<launcher::CDlgMain> main;
    if (!instance.Acquire([&main] { Raise(main.Get()); })) {
        if (!instance.SendRaise()) std::fprintf(stderr, "QuayBench: already running\n");
        return 0;
    }

    const std::string installFolder = winport::InstallFolder();
    skinui::CPaintManagerUI::SetInstance(installFolder);
    skinui::CPaintManagerUI::SetResourcePath(installFolder + "Res/");
    skinui::CPaintManagerUI::SetResourceZip("Res.zip");
    ui::qt::Install(app);
    ShowWindowIcon();
    skinui::CWndShadow::Initialize();

    auto* window = skinui::NewWindow<launcher::CDlgMain>(installFolder);
    main = skinui::LiveWindowRef<launcher::CDlgMain>(window);
    window->Create(nullptr, "", skinui::WS_VISIBLE | skinui::WS_CAPTION | skinui::WS_SYSMENU | skinui::WS_THICKFRAME |
                                     skinui::WS_MINIMIZEBOX,
                   0, 0, 0, 750, 520);
    window->CenterWindow();
    window->ShowWindow(true);
    skinui::CPaintManagerUI::MessageLoop();
    main = {};
    skinui::CollectReleasedWindows();
    ui::qt::Uninstall();
    return 0;
}
