// ui::ScriptBackend: scripted dialogs, queued answers, a fake clock and a
// transcript.

#include "ui/script_backend.h"

#include <algorithm>
#include <cstdio>

#include <winport/format.h>

#include "ui/painter.h"

namespace ui {
namespace {

// The id stays bare and the caption goes through Quote, so a caption holding spaces or line breaks
// still reads as one field of the transcript.
std::string DialogName(const Dialog& dialog) {
    return std::to_string(dialog.Template().id) + " " + Quote(dialog.GetText());
}

std::string ControlName(const Window& window) {
    return std::to_string(window.GetDlgCtrlID()) + " " + Quote(window.GetText());
}

// Both halves of the handle go into the key, so two windows that share a slot but differ in
// generation keep separate repaint counts.
std::pair<std::uint32_t, std::uint32_t> Key(const Window& window) {
    WindowHandle h = window.Handle();
    return {h.slot, h.generation};
}

}  // namespace

// Escapes backslash, quote, newline, carriage return and tab so that one call adds no line break
// to the transcript. Text of a, a quote, b and a newline comes out as "a\"b\n". Other characters
// pass through unchanged.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

ScriptBackend::ScriptBackend(Mode mode) : mode_(mode) {}

ScriptBackend::~ScriptBackend() = default;

// Entries keep their registration order, which is also the order RunModal tries them in. A
// non-zero id makes the entry match by template, and the empty caption is then not looked at.
void ScriptBackend::OnDialog(int templateId, DialogHandler handler, bool everyOpening) {
    handlers_.push_back({templateId, {}, std::move(handler), everyOpening, false});
}

// The zero template id is what tells RunModal and CheckDone to use the caption. The match is on
// the whole caption, not a part of it.
void ScriptBackend::OnDialog(std::string caption, DialogHandler handler, bool everyOpening) {
    handlers_.push_back({0, std::move(caption), std::move(handler), everyOpening, false});
}

// An empty caption or textPart places no condition on the box, so leaving both empty answers
// whichever box comes next.
void ScriptBackend::AnswerBox(int answer, std::string caption, std::string textPart) {
    boxAnswers_.push_back({answer, std::move(caption), std::move(textPart)});
}

void ScriptBackend::AnswerFolder(std::string path) { folderAnswers_.emplace_back(std::move(path)); }
// A null entry is a scripted cancel. It differs from an empty queue, which BrowseFolder reports as
// an error.
void ScriptBackend::CancelFolder() { folderAnswers_.emplace_back(std::nullopt); }
void ScriptBackend::AnswerFile(std::string path) { fileAnswers_.emplace_back(std::move(path)); }
void ScriptBackend::CancelFile() { fileAnswers_.emplace_back(std::nullopt); }
void ScriptBackend::AnswerMenu(int commandId) { menuAnswers_.push_back(commandId); }

void ScriptBackend::Record(std::string line) { transcript_.push_back(std::move(line)); }

// An error lands in the transcript at the point where it happened and also in the list that
// decides CheckDone. The move comes last because the lines before it still read the message.
void ScriptBackend::Error(std::string message) {
    if (mode_ == Mode::Lenient) std::fprintf(stderr, "script: %s\n", message.c_str());
    transcript_.push_back("error " + message);
    errors_.push_back(std::move(message));
}

std::string ScriptBackend::TranscriptText() const {
    std::string text;
    for (const std::string& line : transcript_) text += line + "\n";
    return text;
}

std::string ScriptBackend::ErrorText() const {
    std::string text;
    for (const std::string& line : errors_) text += line + "\n";
    return text;
}

// Reports whatever was scripted but not consumed, then drops it so that a second call does not
// report it again. The error list itself is kept, so once an error has been recorded the result
// stays false.
bool ScriptBackend::CheckDone() {
    for (const HandlerEntry& entry : handlers_)
        if (!entry.every && !entry.used)
            Error("dialog handler never used: " +
                  (entry.templateId ? std::to_string(entry.templateId) : Quote(entry.caption)));
    for (const BoxAnswer& answer : boxAnswers_) Error("box answer never used: " + std::to_string(answer.answer));
    if (!folderAnswers_.empty()) Error("folder answers never used");
    if (!fileAnswers_.empty()) Error("file answers never used");
    if (!menuAnswers_.empty()) Error("menu answers never used");
    // Handlers registered for every opening stay in force for later dialogs. They are also exempt
    // from the unused check above.
    std::erase_if(handlers_, [](const HandlerEntry& e) { return !e.every; });
    boxAnswers_.clear();
    folderAnswers_.clear();
    fileAnswers_.clear();
    menuAnswers_.clear();
    return errors_.empty();
}

// Plays a modal dialog without a message loop: the handler runs to its end inside this call, and
// the dialog has been told to end by the time the closing line is recorded.
void ScriptBackend::RunModal(Dialog& dialog) {
    Record("open " + DialogName(dialog));
    HandlerEntry* match = nullptr;
    for (HandlerEntry& entry : handlers_) {
        // A spent one-time handler is skipped, so two one-time handlers for the same template
        // serve its first and second opening in turn.
        if (entry.used && !entry.every) continue;
        bool matches = entry.templateId ? entry.templateId == dialog.Template().id : entry.caption == dialog.GetText();
        if (matches) {
            match = &entry;
            break;
        }
    }
    if (!match) {
        Error("unscripted dialog " + DialogName(dialog));
    } else {
        // Marked before the handler runs, so that the same dialog opened again from inside the
        // handler does not pick this one-time entry a second time.
        match->used = true;
        // The copy keeps the running function alive if a new registration moves the entries. From
        // here on match must not be used.
        DialogHandler handler = match->handler;  // handlers may register more
        ScriptDialog script(*this, dialog);
        handler(script);
        if (!dialog.IsModalEnded()) Error("dialog left open " + DialogName(dialog));
    }
    // Covers both the unscripted dialog and the handler that forgot to close it, so the caller
    // gets a cancel instead of a dialog that stays open.
    if (!dialog.IsModalEnded()) dialog.EndDialog(IDCANCEL);
    Record("end " + std::to_string(dialog.Template().id) + " " + std::to_string(dialog.GetModalResult()));
}

// Picks the answer for a box and records the box with the answer actually returned. Without a
// usable queued answer it returns the default for the flags and adds an error, so the program
// under script can carry on.
int ScriptBackend::ShowMessageBox(const MessageBoxRequest& request) {
    std::string line = "box " + Quote(request.caption) + " " + Quote(request.text) + " " +
                       winport::Format("0x%x", request.flags);
    // Takes the first queued answer whose conditions fit, not simply the front one. Answers meant
    // for different boxes can therefore wait in the queue together without blocking each other.
    auto it = std::find_if(boxAnswers_.begin(), boxAnswers_.end(), [&](const BoxAnswer& a) {
        return (a.caption.empty() || a.caption == request.caption) &&
               (a.textPart.empty() || request.text.find(a.textPart) != std::string::npos);
    });
    int answer = winport::DefaultAnswer(request.flags);
    if (it == boxAnswers_.end()) {
        Record(line + " -> " + std::to_string(answer));
        Error("unanswered box " + Quote(request.caption) + " " + Quote(request.text));
        return answer;
    }
    // Copied out first, because the erase makes the iterator invalid.
    int queued = it->answer;
    boxAnswers_.erase(it);
    // An answer that the box has no button for is already consumed here and is not tried on a
    // later box.
    if (!winport::IsValidAnswer(request.flags, queued)) {
        Record(line + " -> " + std::to_string(answer));
        Error("answer " + std::to_string(queued) + " is not a button of box " + Quote(request.text));
        return answer;
    }
    Record(line + " -> " + std::to_string(queued));
    return queued;
}

// Returns 1 and fills chosen only when the picker accepts the queued folder. The other paths
// return 0 and leave chosen as it was.
int ScriptBackend::BrowseFolder(Window*, FolderPicker& picker, std::string& chosen) {
    std::string line = "picker " + Quote(picker.caption) + " " + Quote(picker.initialFolder);
    if (folderAnswers_.empty()) {
        Record(line + " -> 0");
        Error("unanswered folder picker " + Quote(picker.caption));
        return 0;
    }
    std::optional<std::string> answer = std::move(folderAnswers_.front());
    folderAnswers_.pop_front();
    if (!answer) {
        Record(line + " -> 0");
        return 0;
    }
    std::string status;
    // The picker's own check runs just as for a user's choice, so a script cannot force a folder
    // the caller rejects. The status text it may write is dropped.
    if (!picker.OnFolderChanged(*answer, status)) {
        Record(line + " " + Quote(*answer) + " refused");
        Error("folder " + Quote(*answer) + " refused by the picker");
        return 0;
    }
    Record(line + " -> " + Quote(*answer));
    chosen = *answer;
    return 1;
}

// The path is written only on success. A scripted cancel returns false without an error, while an
// empty queue returns false and adds one.
bool ScriptBackend::ChooseFile(Window*, const FileDialogRequest& request, std::string& path) {
    std::string line = std::string(request.save ? "file save " : "file open ") + Quote(request.startFolder);
    if (fileAnswers_.empty()) {
        Record(line + " -> cancel");
        Error("unanswered file request " + Quote(request.title));
        return false;
    }
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    Record(line + " -> " + (answer ? Quote(*answer) : std::string("cancel")));
    if (!answer) return false;
    path = *answer;
    return true;
}

// Returns the chosen command id, or 0 for no choice. The items are recorded with their greyed
// state, so the transcript also shows what was on offer.
int ScriptBackend::TrackPopupMenu(Window*, const std::vector<MenuItem>& items) {
    std::string line = "menu";
    for (const MenuItem& item : items)
        line += " [" + std::to_string(item.id) + " " + Quote(item.text) + (item.greyed ? " greyed]" : "]");
    if (menuAnswers_.empty()) {
        Record(line + " -> 0");
        Error("unanswered menu");
        return 0;
    }
    int answer = menuAnswers_.front();
    menuAnswers_.pop_front();
    // A queued 0 means the menu is dismissed and skips the lookup. Other ids must name an item
    // that is present and not greyed.
    if (answer != 0) {
        auto it = std::find_if(items.begin(), items.end(), [&](const MenuItem& m) { return m.id == answer; });
        if (it == items.end() || it->greyed) {
            Record(line + " -> 0");
            Error("menu item " + std::to_string(answer) + " refused");
            return 0;
        }
    }
    Record(line + " -> " + std::to_string(answer));
    return answer;
}

// Drops what is kept under the window's handle. Without this, AdvanceTime would go on firing
// timers for a window that is gone.
void ScriptBackend::WindowDestroyed(Window& window) {
    WindowHandle handle = window.Handle();
    std::erase_if(timers_, [&](const Timer& t) { return t.window == handle; });
    repaints_.erase(Key(window));
}

// Setting an id that is already running replaces that timer, and its interval starts afresh from
// the current fake time.
void ScriptBackend::SetTimer(Window& window, int id, unsigned ms) {
    KillTimer(window, id);
    // At least one millisecond: with a zero interval the due time would never move on and the loop
    // in AdvanceTime would not end.
    std::chrono::milliseconds interval{std::max(1u, ms)};
    timers_.push_back({window.Handle(), id, interval, now_ + interval, timerOrder_++});
}

void ScriptBackend::KillTimer(Window& window, int id) {
    WindowHandle handle = window.Handle();
    std::erase_if(timers_, [&](const Timer& t) { return t.window == handle && t.id == id; });
}

// Moves the fake clock forward and fires due timers in time order. A 10 ms timer set at 0 and
// advanced by 25 fires at 10 and 20, after which the clock stands at 25 and the next firing is due
// at 30.
void ScriptBackend::AdvanceTime(std::chrono::milliseconds ms) {
    const std::chrono::milliseconds target = now_ + ms;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            // Equal due times are settled by the order number, which keeps runs repeatable.
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == timers_.end() || next->due > target) break;
        // The clock is set to the firing moment, so a timer set inside the handler counts from
        // there and not from the target.
        now_ = next->due;
        // Copying and re-arming come before FireTimer, because the handler may change the list and
        // leave next dangling.
        Timer fired = *next;
        next->due += next->interval;
        // A new number puts the timer behind those already waiting for the same moment. With a 10
        // ms timer set before a 20 ms one, the 20 ms timer goes first at 20.
        next->order = timerOrder_++;
        FireTimer(fired.window, fired.id);  // may set or kill timers
    }
    now_ = target;
}

// The count rises even when painting is off. With painting on, OnPaint really runs, but what the
// local painter gathers is discarded.
void ScriptBackend::RepaintNow(Window& window) {
    ++repaints_[Key(window)];
    if (!painting_) return;
    RecordingPainter painter;
    window.OnPaint(painter);
}

int ScriptBackend::RepaintCount(const Window& window) const {
    auto it = repaints_.find(Key(window));
    return it == repaints_.end() ? 0 : it->second;
}

// Without a factory the view gets a null surface.
std::unique_ptr<GLSurface> ScriptBackend::CreateGLSurface(GLView& view) {
    return glSurfaceFactory_ ? glSurfaceFactory_(view) : nullptr;
}

// UserInput arrives here through the backend when a target refuses an action, so a script that
// ignores a false result still fails in CheckDone.
void ScriptBackend::InputRefused(Window& window, std::string_view action) {
    Error("refused " + std::string(action) + " " + ControlName(window));
}

}  // namespace ui
