#pragma once
// The model window behind a skin window: a dialog of the window model
// without controls of its own, so that modal runs, posted messages, focus
// and the owner's disabling are the window model's. Mouse and key input
// reaching it (ui::UserInput) goes to the skin window as its messages.
// Renderers find the skin window through SkinWindowOf.

#include <string>

#include <ui/dialog.h>

#include "skinui_export.h"

namespace skinui {

class CWindowWnd;

enum class HostKind { Normal, Tool, Menu };

class SKINUI_EXPORT SkinHost : public ui::Dialog {
public:
    SkinHost(CWindowWnd& window, int templateId);
    ~SkinHost() override;

    CWindowWnd* SkinWindow() const { return window_; }
    HostKind GetHostKind() const { return hostKind_; }
    void SetHostKind(HostKind kind) { hostKind_ = kind; }

    // Text the user typed into the edit `name` of the skin; false when the
    // window or the edit does not take it.
    bool EnterEditText(const std::string& name, const std::string& text);
    // The window was moved by the user (caption drag) to this screen point.
    void UserMoved(int x, int y);

    void OnMouse(const ui::MouseEvent& event) override;
    void OnKey(const ui::KeyEvent& event) override;
    bool PreTranslateKey(const ui::KeyEvent& event) override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // Registers the handler of a posted message number once.
    void ListenFor(unsigned msg);
    void Detach() { window_ = nullptr; }

protected:
    void OnDestroying() override;

private:
    CWindowWnd* window_;
    HostKind hostKind_ = HostKind::Normal;
    bool mouseInside_ = false;
};

// The skin window a model window stands for, or null.
CWindowWnd* SkinWindowOf(const ui::Window& window);
// The template id of every skin window of a class ("DlgMain"): scripts
// answer its modal runs by this id.
int SkinTemplateId(const std::string& windowClassName);

}  // namespace skinui
