#pragma once
// What the window tests of the tools share: a fresh work folder, the run
// of a tool through the host core up to its shown calculation shell, and
// what they read off that shell (the ink in a part of its screenshot and
// the tab titles).

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
<<<<<<< HEAD
#include <QTimer>
=======
#include <QTableView>
>>>>>>> ghui
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <quayhost/host.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/window.h>

namespace qtprobe {

// The top-level window holding the focus: the shell once it is shown.
inline CDlgJiSuan* ShownShell() {
    ui::Window* window = ui::Window::GetFocus();
    while (window && window->GetParent()) window = window->GetParent();
    auto* shell = dynamic_cast<CDlgJiSuan*>(window);
    return shell && shell->IsVisible() && QApplication::activeModalWidget() ? shell : nullptr;
}

// Pixels of the rectangle (in the image) that differ from white.
inline int InkIn(const QImage& image, const ui::Rect& r) {
    int ink = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, image.width()); ++x)
            if (image.pixelColor(x, y) != Qt::white) ++ink;
    return ink;
}

// The window's rectangle in the shell's image.
inline ui::Rect InShell(const ui::Window& shell, const ui::Window& window) {
    const ui::Rect outer = shell.ScreenRect();
    return window.ScreenRect().Offset(-outer.left, -outer.top);
}

<<<<<<< HEAD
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
=======
// Tables of the widget whose columns do not fit: a horizontal scroll bar shows.
inline int TablesScrolling(const QWidget& widget) {
    int scrolling = 0;
    for (const QTableView* table : widget.findChildren<QTableView*>())
        if (table->isVisible() && table->horizontalScrollBar()->isVisible()) ++scrolling;
    return scrolling;
>>>>>>> ghui
}

inline QStringList TabTexts(const QWidget& widget) {
    QStringList texts;
    for (const QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

}  // namespace qtprobe
