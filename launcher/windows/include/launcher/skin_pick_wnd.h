#pragma once
// The skin picker: a small popup of colour swatches ("SButtonUI" controls
// named SKIN_BTN_SIDECOLOR or SKIN_BTN_MAINCOLOR, whose two background
// colours are the offered pair). A click recolours the settings dialog and,
// through it, the main window. Escape closes it; Enter does nothing.

#include <string>

#include <skinui/window_impl_base.h>

namespace launcher {

class CDlgBase;

class CSkinPickWnd : public skinui::WindowImplBase {
public:
    CSkinPickWnd(skinui::RECT position, CDlgBase* owner);

    std::string GetWindowClassName() const override { return "SkinPickWnd"; }
    unsigned GetClassStyle() const override { return skinui::CS_DBLCLKS; }
    void Notify(skinui::TNotifyUI& msg) override;

    void SetPosition(skinui::RECT position) { position_ = position; }
    bool IsClosed() const { return closed_; }

protected:
    std::string GetSkinFile() const override { return "Skin.xml"; }
    void InitWindow() override;

private:
    skinui::RECT position_;
    CDlgBase* owner_;
    bool closed_ = false;
};

}  // namespace launcher
