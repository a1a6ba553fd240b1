/*
 * Builds a strip of buttons across the top of an owner window from descriptions registered under a
 * resource id. The description must be registered and the bar created before loading, which
 * replaces the buttons and fits the strip to the owner's width. Commands the bar does not handle
 * itself go on to the owner.
 */
#include "dialogshell/tool_bar.h"

#include <map>
#include <memory>

#include <ui/controls.h>

namespace {

constexpr int kStripPadding = 2;
constexpr int kSeparatorGap = 8;

// A function-local static is built on first use, so registering also works during static
// initialisation.
std::map<int, ToolBarResource>& Resources() {
    static std::map<int, ToolBarResource> resources;
    return resources;
}

}  // namespace

// A resource without buttons removes the entry for its id.
void RegisterToolBarResource(int resourceId, ToolBarResource resource) {
    if (resource.buttons.empty())
        Resources().erase(resourceId);
    else
        Resources()[resourceId] = std::move(resource);
}

bool CToolBar::CreateEx(ui::Window* owner, int id) {
    if (!owner || IsCreated()) return false;
    return Create(owner, {0, 0, owner->ClientRect().Width(), height_}, id, ui::style::Child);
}

int CToolBar::LoadToolBar(int resourceId) {
    const auto found = Resources().find(resourceId);
    if (!IsCreated() || found == Resources().end()) return 0;
    // Reached only once the new resource is found, so an unknown id leaves the present buttons
    // alone.
    for (auto& button : buttons_) button->Destroy();
    buttons_.clear();
    const ToolBarResource& resource = found->second;
    height_ = resource.buttonSize.cy + 2 * kStripPadding;
    int x = kStripPadding;
    for (const ToolBarButton& entry : resource.buttons) {
        // Command id 0 marks a gap and makes no button. With buttons 16 wide, two of them start at
        // 2 and 18, and one after a gap starts at 42.
        if (entry.commandId == 0) {
            x += kSeparatorGap;
            continue;
        }
        auto button = std::make_unique<ui::Button>();
        button->Create(this, {x, kStripPadding, x + resource.buttonSize.cx, kStripPadding + resource.buttonSize.cy},
                       entry.commandId, ui::style::Child, entry.text);
        button->SetTooltip(entry.tip);
        x += resource.buttonSize.cx;
        buttons_.push_back(std::move(button));
    }
    FitToOwner();
    return 1;
}

void CToolBar::FitToOwner() {
    if (ui::Window* owner = GetParent()) Move({0, 0, owner->ClientRect().Width(), height_});
}

void CToolBar::OnUnhandledCommand(int id) {
    if (ui::Window* owner = GetParent()) owner->SendCommand(id);
}
