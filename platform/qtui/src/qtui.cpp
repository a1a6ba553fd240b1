// Installing the Qt front end.

#include "qtui/qtui.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>

#include "backend.h"
#include "fonts.h"
#include "message_window.h"

namespace ui::qt {
namespace {

struct FrontEnd {
    QtBackend backend;
    MessageListWindow messages;
};

std::unique_ptr<FrontEnd> g_frontEnd;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }

void Install(QApplication& app) {
    if (g_frontEnd) return;
    // One style everywhere, so offscreen renders look like the desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(ApplicationFont());
    g_frontEnd = std::make_unique<FrontEnd>();
    ui::SetBackend(&g_frontEnd->backend);
    calcframe::SetMessageView(&g_frontEnd->messages);
}

void Uninstall() {
    if (!g_frontEnd) return;
    calcframe::SetMessageView(nullptr);
    if (ui::GetBackend() == &g_frontEnd->backend) ui::SetBackend(nullptr);
    g_frontEnd.reset();
}

int Run() { return QApplication::exec(); }

QWidget* WidgetOf(const ui::Window& window) { return g_frontEnd ? g_frontEnd->backend.WidgetOf(window) : nullptr; }

QImage Screenshot(const ui::Window& window) {
    QWidget* widget = WidgetOf(window);
    return widget ? widget->grab().toImage() : QImage();
}

QString CjkFamily() { return FindCjkFamily(); }

QWidget* MessageWindow() { return g_frontEnd ? g_frontEnd->messages.Widget() : nullptr; }

}  // namespace ui::qt
