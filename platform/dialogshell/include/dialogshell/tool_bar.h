#pragma once
// A flat strip of push buttons across the top of its owner. The host
// registers each toolbar's buttons under a resource id; a press is the
// command of the button's id at the owner.

#include <string>
#include <vector>

#include <ui/window.h>

#include "dialogshell_export.h"

struct ToolBarButton {
    int commandId = 0;   // 0: a separator gap
    std::string text;
    std::string tip;
};

struct ToolBarResource {
    ui::Size buttonSize{60, 22};
    std::vector<ToolBarButton> buttons;
};

// Registers (or replaces) the toolbar of `resourceId`; an empty resource
// removes it. UI thread only.
DIALOGSHELL_EXPORT void RegisterToolBarResource(int resourceId, ToolBarResource resource);

// Control id of a frame's standard toolbar.
inline constexpr int AFX_IDW_TOOLBAR = 0xE800;

class DIALOGSHELL_EXPORT CToolBar : public ui::Window {
public:
    // Creates the strip as a child of `owner` at its top. False when the
    // owner is missing or the strip exists already.
    bool CreateEx(ui::Window* owner, int id = AFX_IDW_TOOLBAR);
    // Builds the buttons of the registered resource: 1, or 0 when none is
    // registered under `resourceId` or the strip is not created.
    int LoadToolBar(int resourceId);
    // Stretches the strip across the owner's client width.
    void FitToOwner();
    int StripHeight() const { return height_; }

protected:
    void OnUnhandledCommand(int id) override;

private:
    std::vector<std::unique_ptr<ui::Window>> buttons_;
    int height_ = 26;
};
