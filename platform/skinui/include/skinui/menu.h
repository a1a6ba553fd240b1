#pragma once
// The popup menu: a skin window built from a menu skin ("Menu_Main.xml"),
// opened at a screen point for a main window. Items are CMenuElementUI
// controls; a click on one closes the menu and posts WM_MENUCLICK to the
// main window with the item's name as the text. Check marks come from the
// main window's map, by item name.

#include <map>
#include <string>

#include "skinui/controls.h"
#include "skinui/window_impl_base.h"

#include "skinui_export.h"

namespace skinui {

class CMenuUI : public CVerticalLayoutUI {
public:
    std::string GetClass() const override { return "MenuUI"; }
};

class CMenuElementUI : public COptionUI {
public:
    std::string GetClass() const override { return "MenuElementUI"; }
    bool IsChecked() const { return IsSelected(); }
};

class SKINUI_EXPORT CMenuWnd : public WindowImplBase {
public:
    std::string GetWindowClassName() const override { return "MenuWnd"; }

    // Builds the menu from `xml` at `point` (screen) for the window of
    // `mainManager`, showing the check marks of `checks`. Null owner item:
    // a top-level menu.
    void Init(CMenuElementUI* ownerItem, std::string xml, POINT point, CPaintManagerUI* mainManager,
              std::map<std::string, bool>* checks);
    void Notify(TNotifyUI& msg) override;

protected:
    std::string GetSkinFile() const override { return xml_; }
    void InitWindow() override;

private:
    std::string xml_;
    POINT point_;
    CPaintManagerUI* mainManager_ = nullptr;
    std::map<std::string, bool>* checks_ = nullptr;
};

}  // namespace skinui
