// The shell's controls, layout helpers and module switches.

#include "dialogshell/shell_controls.h"

namespace {
int g_forOcxUse = 0;
constexpr int kMinTabWidth = 20;
}  // namespace

void* G_hinstRE41 = nullptr;

void Set_DialogShell_ForOcxUse(int flag) { g_forOcxUse = flag; }
int DialogShell_ForOcxUse() { return g_forOcxUse; }

void CEnTabCtrl::OnCreated() { SetMinTabWidth(kMinTabWidth); }

int CButtonST::OffsetColor(int slot, int offset) {
    const int previous = ColorOffset(slot);
    offsets_[slot] = offset;
    Invalidate();
    return previous;
}

int CButtonST::ColorOffset(int slot) const {
    auto it = offsets_.find(slot);
    return it == offsets_.end() ? 0 : it->second;
}

int MoveTabToBtn(int placeholderId, ui::Window* page, CTableWnd* grid) {
    if (!grid || !grid->IsCreated()) return 0;
    ui::Window* placeholder = grid->Placeholder();
    if (!placeholder && page) placeholder = page->GetDlgItem(placeholderId);
    if (!placeholder || placeholder == grid) return 0;
    grid->Move(placeholder->GetRect());
    return 1;
}

int MoveWndToBtn(ui::Window* wnd, int placeholderId) {
    ui::Window* parent = wnd ? wnd->GetParent() : nullptr;
    ui::Window* placeholder = parent ? parent->GetDlgItem(placeholderId) : nullptr;
    if (!placeholder || placeholder == wnd) return 0;
    wnd->Move(placeholder->GetRect());
    return 1;
}
