#pragma once
// A skin window that builds itself: on WM_CREATE it drops the caption
// style, initialises its paint manager, builds its skin file and attaches
// the tree. Escape closes it (Enter does nothing); subclasses handle
// clicks in Notify.

#include <string>

#include "skinui/builder.h"
#include "skinui/paint_manager.h"
#include "skinui/window.h"

#include "skinui_export.h"

namespace skinui {

class SKINUI_EXPORT WindowImplBase : public CWindowWnd, public INotifyUI, public IMessageFilterUI, public IDialogBuilderCallback {
public:
    WindowImplBase();
    ~WindowImplBase() override;

    CPaintManagerUI& PaintManager() { return paintManager_; }

    LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT MessageHandler(unsigned msg, WPARAM wParam, LPARAM lParam, bool& handled) override;
    std::unique_ptr<CControlUI> CreateControl(std::string_view) override { return nullptr; }
    void Notify(TNotifyUI&) override {}

protected:
    virtual std::string GetSkinFile() const = 0;
    // After the tree is attached.
    virtual void InitWindow() {}
    void OnFinalMessage() override;

    CPaintManagerUI paintManager_;
};

}  // namespace skinui
