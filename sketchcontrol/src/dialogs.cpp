// The about box and the property page of the control.
#include <ui/dialog.h>

#include "sketchcontrol/sketch_control.h"

namespace {

const ui::DialogFont kShellFont{"MS Shell Dlg", 8};

}  // namespace

const ui::DialogTemplate& AboutBoxTemplate() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ui::DialogTemplate tmpl{
        1,
        "关于 SketchControl Control",
        {260, 55},
        kShellFont,
        ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
        {{0, ui::Kind::Static, "", {10, 10, 20, 20}},  // the control's icon
         {0, ui::Kind::Static, "SketchControl Control, Version 1.0", {40, 10, 170, 8}},
         {0, ui::Kind::Static, "Linux build", {40, 25, 170, 8}},
         {ui::IDOK, ui::Kind::PushButton, "确定", {221, 7, 32, 16}, ui::style::Default | ui::style::TabStop}}};
    return tmpl;
}

const ui::DialogTemplate& PropPageTemplate() {
    // The caption is empty here; the text for the tab is handed out by PropPageTitle.
    static const ui::DialogTemplate tmpl{
        200, "", {250, 71}, kShellFont, 0, {{0, ui::Kind::Static, "暂未提供属性对话框设置属性功能", {120, 55, 123, 9}}}};
    return tmpl;
}

const char* PropPageTitle() { return "常规"; }

void CSketchControlCtrl::AboutBox() {
    // The box lives only for this call. DoModal's result is dropped, as the template's one button,
    // OK, leaves nothing to decide.
    ui::Dialog box(AboutBoxTemplate(), this);
    box.DoModal();
}
