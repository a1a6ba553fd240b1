// View tool bars and the frame that carries them.

#include "spacekernel/view_frame.h"

// Creates the bar window just wide enough for its buttons and separators, then the buttons from
// left to right. Returns false if the bar id has no buttons or the bar already exists, so a second
// call cannot double them.
bool CViewToolBar::CreateBar(ui::Window* parent, int barId, ui::Point at, ui::Window* target) {
    const std::vector<int> ids = ViewToolBarButtons(barId);
    if (ids.empty() || IsCreated()) return false;
    // The pictures must be registered before SetImage refers to them by name.
    RegisterViewToolIcons();
    const int size = ViewToolBarButtonSize(barId);
    int width = 0;
    for (int id : ids) width += id == 0 ? kSeparatorWidth : size;
    if (!Create(parent, {at.x, at.y, at.x + width, at.y + size}, barId, ui::style::Child)) return false;
    barId_ = barId;
    target_ = target;
    int x = 0;
    for (int id : ids) {
        if (id == 0) {
            x += kSeparatorWidth;
            continue;
        }
        auto button = std::make_unique<ui::Button>();
        button->Create(this, {x, 0, x + size, size}, id, ui::style::Child);
        button->SetImage(ViewToolIconName(id, size));
        button->SetTooltip(ViewTooltip(id));
        // A button's click without its own handler comes here as a command.
        OnCommand(id, [this, id] {
            if (target_) target_->SendCommand(id);
        });
        // The map owns the button and is what GetButton and UpdateButtons search.
        buttons_[id] = std::move(button);
        x += size;
    }
    return true;
}

ui::Button* CViewToolBar::GetButton(int commandId) const {
    const auto it = buttons_.find(commandId);
    return it == buttons_.end() ? nullptr : it->second.get();
}

void CViewToolBar::UpdateButtons() {
    // Without a state callback the buttons keep the state they have.
    if (!update_) return;
    for (auto& [id, button] : buttons_) {
        const ButtonState state = update_(id);
        button->Enable(state.enabled);
        button->SetCheck(state.checked ? 1 : 0);
    }
}

CYqCADFrameBase::~CYqCADFrameBase() {
    // The bars are members: they go before the frame's children would.
    m_wndToolBar2.Destroy();
    m_wndToolBar1.Destroy();
}

// The bars must exist before UpdateToolBar can put them side by side.
void CYqCADFrameBase::OnCreated() {
    CreateToolBar();
    CreateStatusBar();
    UpdateToolBar();
    m_ViewMenu = ViewMenu(view3d_res::kViewMenu);
}

// The second bar is first placed under the first one; UpdateToolBar then moves it up beside it.
// Returns -1 if either bar fails.
int CYqCADFrameBase::CreateToolBar() {
    if (!m_wndToolBar1.CreateBar(this, view3d_res::kViewBar, {0, 0}, this)) return -1;
    const ui::Rect first = m_wndToolBar1.GetRect();
    if (!m_wndToolBar2.CreateBar(this, view3d_res::kNavigateBar, {0, first.bottom}, this)) return -1;
    return 1;
}

int CYqCADFrameBase::CreateStatusBar() { return 1; }

int CYqCADFrameBase::UpdateToolBar() {
    // OnCreated does not stop when a bar fails, so both are checked before their rectangles are
    // used.
    if (m_wndToolBar1.IsCreated() && m_wndToolBar2.IsCreated()) DockControlBarLeftOf(m_wndToolBar2, m_wndToolBar1);
    return 1;
}

// Moves bar to the right edge of leftOf and keeps its size. If leftOf ends at x 200 with top 0, a
// bar of 150 by 24 goes to (200, 0, 350, 24).
void CYqCADFrameBase::DockControlBarLeftOf(CViewToolBar& bar, const CViewToolBar& leftOf) {
    const ui::Rect row = leftOf.GetRect();
    const ui::Rect r = bar.GetRect();
    bar.Move({row.right, row.top, row.right + r.Width(), row.top + r.Height()});
}
