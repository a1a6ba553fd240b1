#pragma once
// The calculation message sink. Calculation code reports messages, info
// lines and progress here; nothing blocks or prints. A GUI installs a view
// that shows them. Safe to call from any thread.
//
// Switch codes (text "TRUE" or "FALSE" exactly, anything else is ignored):
//   -1111        clears the messages and sets JS_ERROR_CODE to 0 (any text)
//   -8888, -8889 "FALSE" enters quiet mode, "TRUE" leaves it; one shared
//                depth that never goes below 0
//   -9999        "TRUE" hides the information window, "FALSE" shows it
// Switches are not recorded. A message with code >= 100 asks the view to
// show the window unless quiet or hidden.

#include <string>
#include <string_view>
#include <vector>

#include "calcframe/typed_format.h"

#include "calcframe_export.h"

namespace calcframe {

inline constexpr int kInfoCode = -2;  // code recorded for Show_JsInfo lines
// The least code of a message meant for the engineer (below it: trace and
// info lines); such a message shows the information window.
inline constexpr int kEngineerMessageCode = 100;

struct Message {
    int code = 0;
    std::string text;
    bool operator==(const Message&) const = default;
};

// Called with the sink's lock held, on the reporting thread: a view hands
// the calls over to its own thread and never calls the sink back from them.
class MessageView {
public:
    virtual ~MessageView() = default;
    virtual void Append(const Message& message) = 0;
    virtual void Clear() = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void SetWindowVisible(bool visible) = 0;
};

// Installs the view (null: headless). The caller keeps it alive until it
// is replaced.
CALCFRAME_EXPORT void SetMessageView(MessageView* view);

CALCFRAME_EXPORT std::vector<Message> Messages();
CALCFRAME_EXPORT int QuietDepth();
CALCFRAME_EXPORT int LastProgress();
// Forgets the messages, quiet depth, hidden state and progress and closes
// the information window (once per calculation).
CALCFRAME_EXPORT void ResetMessageState();

}  // namespace calcframe

CALCFRAME_EXPORT void tell_error(int code, std::string_view text);

template <class... Args>
void tell_error1(int code, std::string_view format, const Args&... args) {
    tell_error(code, calcframe::FormatTyped(format, args...));
}

template <class... Args>
void tell_error2(int code, std::string_view format, const Args&... args) {
    tell_error(code, calcframe::FormatTyped(format, args...));
}

CALCFRAME_EXPORT void Show_JsInfo(const std::string& text);
CALCFRAME_EXPORT void Show_JsProgress(int percent);  // clamped to 0..100
// Whether the information window is shown (never without a view).
CALCFRAME_EXPORT bool IsJsxxVisible();
