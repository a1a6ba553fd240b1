#pragma once
// The Qt backend: one widget per model window, model notices applied to the
// widgets, user signals fed back through ui::UserInput, modal loops as
// nested QEventLoops, posted messages and timers in Qt's event loop.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/backend.h"
#include "ui/dialog.h"

class QEventLoop;
class QTimer;

namespace ui::qt {

class QtBackend final : public ui::Backend {
public:
    QtBackend();
    ~QtBackend() override;

    void WindowCreated(Window& window) override;
    void WindowDestroyed(Window& window) override;
    void WindowChanged(Window& window, Change change) override;
    void RunModal(Dialog& dialog) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    int BrowseFolder(Window* owner, FolderPicker& picker, std::string& chosen) override;
    bool ChooseFile(Window* owner, const FileDialogRequest& request, std::string& path) override;
    int TrackPopupMenu(Window* owner, const std::vector<MenuItem>& items) override;
    void Wake() override;
    void SetTimer(Window& window, int id, unsigned ms) override;
    void KillTimer(Window& window, int id) override;
    void RepaintNow(Window& window) override;
    Rect DesktopRect() const override;
    // The widget's context, bound when the widget is made.
    std::unique_ptr<GLSurface> CreateGLSurface(GLView& view) override;

    QWidget* WidgetOf(const Window& window) const;
    // The model window of `widget` or of its nearest mapped ancestor.
    Window* WindowOf(const QWidget* widget) const;
    // The top-level widget a request's owner stands for, or null.
    QWidget* OwnerWidget(const Window* owner) const;

    // Runs a user action on the window behind `handle` (nothing when it is
    // gone), then shows the model's state again on its widget (a refused or
    // partial action leaves no trace in the widget) and ends the modal loops
    // whose dialog ended.
    void UserAction(WindowHandle handle, const std::function<void(Window&)>& action);
    // Quits the loops of modal dialogs that ended; inner loops return first.
    void EndFinishedLoops();

private:
    using TimerKey = std::tuple<std::uint32_t, std::uint32_t, int>;
    struct ModalLoop {
        WindowHandle dialog;
        QEventLoop* loop = nullptr;
    };

    // Marks the time the backend shows a model change: signals Qt emits
    // meanwhile (a hidden focus widget passes the focus on and its
    // neighbour selects a row) are side effects, not user actions.
    class ShowingModel {
    public:
        explicit ShowingModel(QtBackend& backend) : backend_(backend) { ++backend_.showingModel_; }
        ~ShowingModel() { --backend_.showingModel_; }
        ShowingModel(const ShowingModel&) = delete;
        ShowingModel& operator=(const ShowingModel&) = delete;

    private:
        QtBackend& backend_;
    };

    void DrainPosted();
    void Forget(const Window& window);

    std::unordered_map<const Window*, QPointer<QWidget>> widgets_;
    std::unordered_map<const QWidget*, Window*> windows_;
    std::vector<ModalLoop> loops_;
    std::map<TimerKey, std::unique_ptr<QTimer>> timers_;
    QObject dispatcher_;  // receives the wake-ups from any thread
    std::atomic<bool> wakePending_{false};
    int showingModel_ = 0;
};

}  // namespace ui::qt
