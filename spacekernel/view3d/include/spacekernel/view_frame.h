#pragma once
// The tool bars and the frame of the 3D views on the ui model.
//
// CViewToolBar: a row of picture buttons of one bar resource (16 or 18
// pixels, own pictures, tool tips from the string table); a click sends the
// button's command to the target window; a callback says which buttons are
// enabled and checked. CYqCADFrameBase: a top-level window with the view
// bars 4395 and 4397 in one row (the second right after the first) and the
// view menu 4399, and no status bar.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <ui/controls.h>
#include <ui/window.h>

#include "spacekernel/view_resources.h"

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CViewToolBar : public ui::Window {
public:
    static constexpr int kSeparatorWidth = 6;

    struct ButtonState {
        bool enabled = true;
        bool checked = false;
    };
    using UpdateHandler = std::function<ButtonState(int commandId)>;

    // The bar of resource barId as a child of parent with its top left at
    // `at`, sending commands to target; false for an unknown bar or when
    // already created.
    bool CreateBar(ui::Window* parent, int barId, ui::Point at, ui::Window* target);
    int BarId() const { return barId_; }
    // The button of a command, null when the bar has none.
    ui::Button* GetButton(int commandId) const;

    void SetUpdateHandler(UpdateHandler handler) { update_ = std::move(handler); }
    // Enables and checks every button as the handler says.
    void UpdateButtons();

private:
    int barId_ = 0;
    ui::Window* target_ = nullptr;
    UpdateHandler update_;
    std::map<int, std::unique_ptr<ui::Button>> buttons_;
};

class SPACEKERNEL_EXPORT CYqCADFrameBase : public ui::Window {
public:
    CYqCADFrameBase() = default;
    ~CYqCADFrameBase() override;

    // Both bars from the top left, commands to this frame; −1 when a bar
    // cannot be made, else 1.
    virtual int CreateToolBar();
    // The frame has no status bar: 1.
    virtual int CreateStatusBar();
    // Puts the second bar in the first bar's row, directly after it: 1.
    virtual int UpdateToolBar();
    // Places bar in leftOf's row starting at its right edge.
    void DockControlBarLeftOf(CViewToolBar& bar, const CViewToolBar& leftOf);

    std::uint32_t m_nReserved = 0;
    CViewToolBar m_wndToolBar1;
    CViewToolBar m_wndToolBar2;
    std::vector<view3d_res::MenuEntry> m_ViewMenu;

protected:
    void OnCreated() override;
};
