#pragma once
// Driving skin windows in tests: clicks, double clicks and typing by
// control name go through hit testing at the control's centre and through
// the window model's user input, as a user's would (a disabled window
// refuses them). A window that is not shown yet takes them directly.
// Posted messages are delivered after each action.

#include <functional>
#include <string>

#include <ui/script_backend.h>

#include "skinui/controls.h"
#include "skinui/window.h"

#include "skinui_export.h"

namespace skinui {

class SKINUI_EXPORT SkinDriver {
public:
    explicit SkinDriver(CWindowWnd& window) : window_(window) {}

    CWindowWnd& Window() const { return window_; }
    CControlUI* Find(const std::string& name) const;

    // False when the control is missing, not shown, or the input was
    // refused.
    bool Click(const std::string& name);
    bool DoubleClick(const std::string& name);
    bool Hover(const std::string& name);
    bool ClickAt(POINT point);
    // Clicks the edit, then types `text` at its end.
    bool Type(const std::string& name, const std::string& text);
    bool Key(int virtualKey);
    // Delivers the posted messages.
    void Pump();

    std::string Text(const std::string& name) const;
    RECT Pos(const std::string& name) const;
    bool Selected(const std::string& name) const;

private:
    bool Mouse(unsigned msg, POINT point);

    CWindowWnd& window_;
};

// Answers the modal runs of skin windows of `windowClassName`.
SKINUI_EXPORT void OnSkinWindow(ui::ScriptBackend& script, const std::string& windowClassName,
                  std::function<void(SkinDriver&)> handler, bool everyOpening = false);

}  // namespace skinui
