// The chooser's layout.

#include "chooser_dialog.h"

namespace stockcatalog {

ui::DialogTemplate ChooserTemplate(int id, const char* caption) {
    using ui::Kind;
    namespace style = ui::style;
    // The list is not in the template because OnInitDialog creates it. It ends at 7 + 300 = 307
    // dialog units, so the buttons at 313 stay clear and leave a margin of 7 before 370.
    return ui::DialogTemplate{
        id, caption, {370, 166}, {"宋体", 9}, style::Caption | style::SysMenu | style::ModalFrame,
        {{kIdPick, Kind::PushButton, "选取", {313, 7, 50, 14}, style::Default | style::TabStop},
         {kIdNew, Kind::PushButton, "新增", {313, 27, 50, 14}, style::TabStop},
         {kIdEdit, Kind::PushButton, "修改", {313, 47, 50, 14}, style::TabStop},
         {kIdDelete, Kind::PushButton, "删除", {313, 67, 50, 14}, style::TabStop},
         {kIdCancel, Kind::PushButton, "取消", {313, 143, 50, 14}, style::TabStop}}};
}

}  // namespace stockcatalog
