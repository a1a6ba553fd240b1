// The Qt backend: widgets in step with the model, modal loops, posted
// messages and timers.

#include "backend.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "gl_view_widget.h"
#include "requests.h"
#include "widgets.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

// A timer may be destroyed from its own timeout: stop it, delete it later.
void Discard(std::unique_ptr<QTimer>& timer) {
    timer->stop();
    timer.release()->deleteLater();
}

}  // namespace

QtBackend::QtBackend() {
    // The focus the user moves (click, Tab, window activation) reaches the
    // model like the other input; the backend's own setFocus calls run while
    // showing the model, so they are not fed back.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QApplication::focusChanged, &dispatcher_, [this](QWidget*, QWidget* now) {
            if (Window* window = WindowOf(now))
                UserAction(window->Handle(), [](Window& w) { UserInput::Focus(w); });
        });
    }
}

QtBackend::~QtBackend() {
    timers_.clear();
    // Windows still open when the front end goes: their widgets go with it.
    std::vector<QPointer<QWidget>> remaining;
    for (auto& [window, widget] : widgets_)
        if (widget && widget->isWindow()) remaining.push_back(widget);
    widgets_.clear();
    windows_.clear();
    for (QPointer<QWidget>& widget : remaining) delete widget.data();
}

QWidget* QtBackend::WidgetOf(const Window& window) const {
    auto it = widgets_.find(&window);
    return it == widgets_.end() ? nullptr : it->second.data();
}

Window* QtBackend::WindowOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        auto it = windows_.find(w);
        if (it != windows_.end()) return it->second;
    }
    return nullptr;
}

QWidget* QtBackend::OwnerWidget(const Window* owner) const {
    if (!owner) return nullptr;
    QWidget* widget = WidgetOf(*owner);
    return widget ? widget->window() : nullptr;
}

void QtBackend::WindowCreated(Window& window) {
    ShowingModel showing(*this);
    QWidget* parent = nullptr;
    if (Window* parentWindow = window.GetParent()) parent = WidgetOf(*parentWindow);
    QWidget* widget = MakeWidget(*this, window, parent);
    widgets_[&window] = widget;
    windows_[widget] = &window;
    // Children the window made in its own OnCreated came before it, without
    // a parent widget (each a window of its own, hidden behind it): they
    // move into this one.
    for (Window* child : window.Children()) {
        QWidget* childWidget = WidgetOf(*child);
        if (!childWidget || childWidget->parentWidget() == widget) continue;
        childWidget->setParent(widget, Qt::Widget);
        ShowState(*child, *childWidget);
    }
}

void QtBackend::Forget(const Window& window) {
    auto it = widgets_.find(&window);
    if (it == widgets_.end()) return;
    if (QWidget* widget = it->second.data()) {
        windows_.erase(widget);
        widget->hide();
        // Later: the widget may be inside its own signal (a button whose
        // click destroyed its dialog).
        widget->deleteLater();
    }
    widgets_.erase(it);
}

void QtBackend::WindowDestroyed(Window& window) {
    ShowingModel showing(*this);
    const WindowHandle handle = window.Handle();
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (std::get<0>(it->first) == handle.slot && std::get<1>(it->first) == handle.generation) {
            Discard(it->second);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    Forget(window);
}

void QtBackend::WindowChanged(Window& window, Change change) {
    QWidget* widget = WidgetOf(window);
    if (!widget) return;
    ShowingModel showing(*this);
    if (change == Change::Parent) {
        Window* parentWindow = window.GetParent();
        QWidget* parent = parentWindow ? WidgetOf(*parentWindow) : nullptr;
        if (widget->parentWidget() != parent) {
            const Qt::WindowFlags flags = parent ? Qt::Widget : Qt::Window;
            widget->setParent(parent, flags);
            ShowState(window, *widget);
        }
        return;
    }
    ShowChange(window, *widget, change);
    if (change == Change::Style) {
        // The border may have come or gone: it moves the client area.
        widget->update();
        for (Window* child : window.Children())
            if (QWidget* childWidget = WidgetOf(*child)) ShowChange(*child, *childWidget, Change::Geometry);
    }
}

void QtBackend::UserAction(WindowHandle handle, const std::function<void(Window&)>& action) {
    if (showingModel_ > 0) return;
    Window* window = handle.Resolve();
    if (!window) return;
    action(*window);
    if (Window* still = handle.Resolve()) {
        if (QWidget* widget = WidgetOf(*still)) {
            ShowingModel showing(*this);
            ShowState(*still, *widget);
        }
    }
    EndFinishedLoops();
}

void QtBackend::EndFinishedLoops() {
    for (const ModalLoop& entry : loops_) {
        Window* window = entry.dialog.Resolve();
        if (!window || static_cast<Dialog*>(window)->IsModalEnded()) entry.loop->quit();
    }
}

void QtBackend::RunModal(Dialog& dialog) {
    // What OnInitDialog queued (bar refreshes, posted messages) shows
    // before the dialog does.
    DrainPosted();
    if (dialog.IsModalEnded()) return;
    QEventLoop loop;
    loops_.push_back({dialog.Handle(), &loop});
    if (QWidget* widget = WidgetOf(dialog)) {
        ShowingModel showing(*this);
        if (!widget->isVisible()) widget->setWindowModality(Qt::ApplicationModal);
        ShowChange(dialog, *widget, Change::Visibility);
    }
    if (!dialog.IsModalEnded()) loop.exec(QEventLoop::DialogExec);
    loops_.pop_back();
    EndFinishedLoops();  // an outer dialog may have ended meanwhile
}

int QtBackend::ShowMessageBox(const MessageBoxRequest& request) {
    const int answer = RunMessageBox(*this, request);
    EndFinishedLoops();
    return answer;
}

int QtBackend::BrowseFolder(Window* owner, FolderPicker& picker, std::string& chosen) {
    const int result = RunFolderPicker(OwnerWidget(owner), picker, chosen);
    EndFinishedLoops();
    return result;
}

bool QtBackend::ChooseFile(Window* owner, const FileDialogRequest& request, std::string& path) {
    const bool chosen = RunFileDialog(OwnerWidget(owner), request, path);
    EndFinishedLoops();
    return chosen;
}

int QtBackend::TrackPopupMenu(Window* owner, const std::vector<MenuItem>& items) {
    const int id = RunPopupMenu(OwnerWidget(owner), items);
    EndFinishedLoops();
    return id;
}

void QtBackend::Wake() {
    // Any thread. One queued drain at a time: the drain clears the flag
    // before it reads the queue, so nothing queued later is missed.
    if (wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(&dispatcher_, [this] { DrainPosted(); }, Qt::QueuedConnection);
}

void QtBackend::DrainPosted() {
    wakePending_ = false;
    ui::ProcessPostedMessages();
    EndFinishedLoops();
}

void QtBackend::SetTimer(Window& window, int id, unsigned ms) {
    KillTimer(window, id);
    const WindowHandle handle = window.Handle();
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(static_cast<int>(std::max(1u, ms)));
    QObject::connect(timer.get(), &QTimer::timeout, &dispatcher_, [this, handle, id] {
        ui::FireTimer(handle, id);
        EndFinishedLoops();
    });
    timer->start();
    timers_[{handle.slot, handle.generation, id}] = std::move(timer);
}

void QtBackend::KillTimer(Window& window, int id) {
    const WindowHandle handle = window.Handle();
    auto it = timers_.find({handle.slot, handle.generation, id});
    if (it == timers_.end()) return;
    Discard(it->second);
    timers_.erase(it);
}

void QtBackend::RepaintNow(Window& window) {
    QWidget* widget = WidgetOf(window);
    if (!widget) return;
    ShowingModel showing(*this);
    ShowChange(window, *widget, Change::Content);
    widget->repaint();
}

Rect QtBackend::DesktopRect() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 1920, 1080};
    const QRect g = screen->availableGeometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

std::unique_ptr<GLSurface> QtBackend::CreateGLSurface(GLView&) { return std::make_unique<QtGLSurface>(); }

}  // namespace ui::qt
