// The popup menu.

#include "skinui/menu.h"

#include "skinui/host.h"

namespace skinui {

// Opens a popup menu at a point and reports the chosen item to the main window. Init stores its
// arguments before it creates the window, InitWindow applies the check marks from the map, and
// Notify closes the menu on a click and posts WM_MENUCLICK with the item's name.
void CMenuWnd::Init(CMenuElementUI*, std::string xml, POINT point, CPaintManagerUI* mainManager,
                    std::map<std::string, bool>* checks) {
    xml_ = std::move(xml);
    point_ = point;
    mainManager_ = mainManager;
    checks_ = checks;
    CWindowWnd* owner = mainManager != nullptr ? mainManager->GetPaintWindow() : nullptr;
    if (!Create(owner, "", WS_POPUP, WS_EX_TOOLWINDOW, point.x, point.y, 0, 0)) return;
    Host().SetHostKind(HostKind::Menu);
    ShowWindow(true);
}

void CMenuWnd::InitWindow() {
    if (checks_ == nullptr || paintManager_.GetRoot() == nullptr) return;
    paintManager_.GetRoot()->FindControl([this](CControlUI& c) {
        if (auto* item = dynamic_cast<CMenuElementUI*>(&c)) {
            auto it = checks_->find(item->GetName());
            if (it != checks_->end()) item->Selected(it->second);
        }
        // Never reporting a match turns the search into a walk over the tree.
        return false;
    });
}

void CMenuWnd::Notify(TNotifyUI& msg) {
    if (msg.sType != "click" || dynamic_cast<CMenuElementUI*>(msg.pSender) == nullptr) return;
    // The name and the target window are fetched before Close, so the post needs nothing from the
    // menu afterwards.
    const std::string item = msg.pSender->GetName();
    CWindowWnd* main = mainManager_ != nullptr ? mainManager_->GetPaintWindow() : nullptr;
    Close(IDOK);
    if (main != nullptr) main->PostMessage(WM_MENUCLICK, 0, 0, item);
}

}  // namespace skinui
