#pragma once
// Controls and layout helpers of the dialog shell's pages.

#include <map>
#include <string_view>

#include <calcframe/table_wnd.h>
#include <ui/controls.h>

#include "dialogshell_export.h"

// The pages' tab control: tabs at least 20 pixels wide. The pages it
// carries grow and shrink with it.
class DIALOGSHELL_EXPORT CEnTabCtrl : public ui::TabControl {
protected:
    void OnCreated() override;
    void OnSize(ui::Size client) override;

private:
    ui::Size m_client;
};

// A push button with colours per state and an image.
class DIALOGSHELL_EXPORT CButtonST : public ui::Button {
public:
    // Brightness offset of one colour slot (background or text, with or
    // without the pointer over it); returns the previous offset.
    int OffsetColor(int slot, int offset);
    int ColorOffset(int slot) const;
    void SetIcon(std::string_view imageName) { SetImage(imageName); }

private:
    std::map<int, int> offsets_;
};

// Fits a grid to the rectangle of the placeholder it was created over (or
// of the page's control with that id): 1, or 0 when there is none.
DIALOGSHELL_EXPORT int MoveTabToBtn(int placeholderId, ui::Window* page, CTableWnd* grid);
// Fits a window to the rectangle of its parent's control `placeholderId`.
DIALOGSHELL_EXPORT int MoveWndToBtn(ui::Window* wnd, int placeholderId);

// Records the module-state switch of the tool entries.
DIALOGSHELL_EXPORT void Set_DialogShell_ForOcxUse(int flag);
int DialogShell_ForOcxUse();
// The rich-edit library handle of the original; there is no such library
// here, so it stays null.
extern void* G_hinstRE41;
