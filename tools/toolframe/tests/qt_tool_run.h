#pragma once
// The window tests' run of a tool: a fresh work folder, and the tool
// started through the host core up to its shown calculation shell.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <quayhost/host.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <qtui/qtui.h>

#include "qt_shell_probe.h"

namespace qtprobe {

// A new empty folder under the temporary folder, its path ending in '/';
// empty when it cannot be made.
inline std::string MakeWorkFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

// Starts the tool as QuayHost starts it and, once its shell shows, calls
// `whileShown` with it and then closes it with OK through the UI queue,
// whose drain ends finished modal runs. `shown` says whether it showed.
inline quayhost::LaunchReport RunWhileShown(const HostCommandLine& fields, const std::string& installFolder,
                                            const std::function<void(CDlgJiSuan&)>& whileShown, bool& shown) {
    shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CDlgJiSuan* shell = ShownShell();
        if (!shell || shown) return;
        shown = true;
        poll.stop();
        whileShown(*shell);
        ui::PostTask([shell] { shell->EndDialog(ui::IDOK); });
    });
    poll.start(20);
    quayhost::HostServices services;
    services.installFolder = installFolder;
    return quayhost::LaunchTool(fields, services);
}

// The shell with the tab of that title shown; null when it has none.
inline QImage ScreenshotOfTab(CDlgJiSuan& shell, const QString& title) {
    QWidget* widget = ui::qt::WidgetOf(shell);
    if (!widget) return {};
    for (QTabBar* bar : widget->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == title) {
                bar->setCurrentIndex(i);
                QApplication::processEvents();
                return ui::qt::Screenshot(shell);
            }
    return {};
}

}  // namespace qtprobe
