#pragma once
// The script backend: runs dialogs without a display, for tests and the
// headless tool runner.
//
//   ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
//   ui::ScopedBackend installed(script);
//   script.OnDialog(221, [](ui::ScriptDialog& d) {
//       d.Select(1113, 0);
//       d.Click(ui::IDOK);
//   });
//   script.AnswerBox(ui::IDYES, "警告");
//   ... run the code under test ...
//   EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
//
// Dialog handlers are matched by template id or caption, in registration
// order; a handler runs once unless registered for every opening. Boxes,
// pickers, file requests and menus take queued answers. Timers run on a
// fake clock that only AdvanceTime moves.
//
// Errors: an unscripted dialog, an unanswered question, a refused action or
// a dialog left open after its handler. Each gets the default (IDCANCEL for
// dialogs, the default button for boxes, cancel for pickers, file requests
// and menus) and is recorded; CheckDone() fails while any is recorded. In
// lenient mode (the default, for batch runs) each is also logged to stderr.
//
// The transcript lists, one line each: dialogs opened (id, caption) and
// ended (result), boxes (caption, text, flags, answer), pickers, file
// requests, menus, refused actions and errors.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/backend.h"
#include "ui/dialog.h"
#include "ui/gl_view.h"
#include "ui/table.h"

#include "ui_export.h"

namespace ui {

class ScriptBackend;

// A table of a scripted dialog; each action goes through ui::UserInput.
class UI_EXPORT ScriptTable {
public:
    ScriptTable(ScriptBackend& backend, TableView* view, int id);
    bool Commit(int row, int column, const std::string& text);
    bool Choose(int row, int column, int index);
    bool Toggle(int row, int column);
    bool Press(int row, int column);
    bool Select(int row, int column);
    bool RowMenu(int row, int commandId);
    std::string Text(int row, int column) const;
    TableView* View() const { return view_; }

private:
    bool Ready(std::string_view action) const;

    ScriptBackend& backend_;
    TableView* view_;
    int id_;
};

// The script's view of one dialog (or page). Controls are found by id
// among the dialog's own controls; pages are reached with Page().
class UI_EXPORT ScriptDialog {
public:
    ScriptDialog(ScriptBackend& backend, Dialog& dialog);

    Dialog& GetDialog() const { return dialog_; }
    ScriptBackend& Backend() const { return backend_; }
    // A page (child dialog) by template id anywhere below this dialog.
    std::optional<ScriptDialog> Page(int templateId) const;
    // The control, or null.
    Window* Item(int id) const;

    // User actions; false when refused or when the control is missing (both
    // recorded as errors).
    bool SetText(int id, std::string_view text);
    bool Click(int id);
    // Clicks the check box or radio when its state differs.
    bool Check(int id, bool checked = true);
    // Combo, list view or tab control.
    bool Select(int id, int index);
    bool Scroll(int id, ScrollCode code);
    bool Mouse(int id, const MouseEvent& event);
    // Enter and Esc at the focus window when it lies in this dialog, else at
    // the dialog.
    bool PressEnter();
    bool PressEscape();
    // Tab (Shift+Tab with `backward`) at the focus window when it lies in
    // this dialog, else at the dialog.
    bool PressTab(bool backward = false);
    // A click that gives the control (0: the dialog) the focus.
    bool Focus(int id);
    // The close box.
    bool Close();
    ScriptTable Table(int id);

    // Pumps posted messages until the dialog's modal run ends or the timeout
    // passes; the result, or nothing on timeout.
    std::optional<int> WaitForEnd(std::chrono::milliseconds timeout);

    // Read-back.
    std::string Caption() const;
    std::string Text(int id) const;
    int Checked(int id) const;          // -1 when not a button
    int CurSel(int id) const;           // combo, list, tab; -1 none
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;

private:
    Window* Require(int id, std::string_view action) const;
    Window& KeyTarget() const;

    ScriptBackend& backend_;
    Dialog& dialog_;
};

class UI_EXPORT ScriptBackend : public Backend {
public:
    enum class Mode { Strict, Lenient };
    using DialogHandler = std::function<void(ScriptDialog&)>;

    explicit ScriptBackend(Mode mode = Mode::Lenient);
    ~ScriptBackend() override;

    // Dialog handlers.
    void OnDialog(int templateId, DialogHandler handler, bool everyOpening = false);
    void OnDialog(std::string caption, DialogHandler handler, bool everyOpening = false);

    // Queued answers, used in order. A box answer may be kept for boxes
    // whose caption equals `caption` and whose text contains `textPart`
    // (empty: any).
    void AnswerBox(int answer, std::string caption = {}, std::string textPart = {});
    void AnswerFolder(std::string path);
    void CancelFolder();
    void AnswerFile(std::string path);
    void CancelFile();
    // 0 dismisses the menu.
    void AnswerMenu(int commandId);

    // The fake clock: fires every timer that falls due, in time order.
    void AdvanceTime(std::chrono::milliseconds ms);
    std::chrono::milliseconds Now() const { return now_; }

    void SetDesktopRect(const Rect& rect) { desktop_ = rect; }
    // Off: a repaint is counted but nothing is painted (a batch run that
    // shows no window has no one to paint for). On by default.
    void SetPainting(bool on) { painting_ = on; }
    // Makes the surfaces of GL views created from now on (tests install
    // offscreen ones); without a factory GL views have no context.
    using GLSurfaceFactory = std::function<std::unique_ptr<GLSurface>(GLView&)>;
    void SetGLSurfaceFactory(GLSurfaceFactory factory) { glSurfaceFactory_ = std::move(factory); }
    int RepaintCount(const Window& window) const;

    const std::vector<std::string>& Transcript() const { return transcript_; }
    std::string TranscriptText() const;
    const std::vector<std::string>& Errors() const { return errors_; }
    std::string ErrorText() const;
    // True when no error was recorded and every queued answer and one-time
    // handler was used (an unused one is recorded as an error).
    bool CheckDone();

    // Records an error (the script's own, e.g. a missing control).
    void Error(std::string message);
    void Record(std::string line);

    // Backend.
    void WindowDestroyed(Window& window) override;
    void RunModal(Dialog& dialog) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    int BrowseFolder(Window* owner, FolderPicker& picker, std::string& chosen) override;
    bool ChooseFile(Window* owner, const FileDialogRequest& request, std::string& path) override;
    int TrackPopupMenu(Window* owner, const std::vector<MenuItem>& items) override;
    void Wake() override {}
    void SetTimer(Window& window, int id, unsigned ms) override;
    void KillTimer(Window& window, int id) override;
    void RepaintNow(Window& window) override;
    Rect DesktopRect() const override { return desktop_; }
    void InputRefused(Window& window, std::string_view action) override;
    std::unique_ptr<GLSurface> CreateGLSurface(GLView& view) override;

private:
    struct HandlerEntry {
        int templateId = 0;
        std::string caption;
        DialogHandler handler;
        bool every = false;
        bool used = false;
    };
    struct BoxAnswer {
        int answer = 0;
        std::string caption;
        std::string textPart;
    };
    struct Timer {
        WindowHandle window;
        int id = 0;
        std::chrono::milliseconds interval{0};
        std::chrono::milliseconds due{0};
        std::uint64_t order = 0;
    };

    Mode mode_;
    std::vector<HandlerEntry> handlers_;
    std::deque<BoxAnswer> boxAnswers_;
    std::deque<std::optional<std::string>> folderAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<int> menuAnswers_;
    std::vector<Timer> timers_;
    std::uint64_t timerOrder_ = 0;
    std::chrono::milliseconds now_{0};
    Rect desktop_{0, 0, 1920, 1080};
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> repaints_;
    bool painting_ = true;
    std::vector<std::string> transcript_;
    std::vector<std::string> errors_;
    GLSurfaceFactory glSurfaceFactory_;
};

// A string quoted for transcripts: "..." with \, " and line breaks escaped.
UI_EXPORT std::string Quote(std::string_view text);

}  // namespace ui
