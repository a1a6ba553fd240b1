// The dialog templates of the beam section tool, laid out for "宋体" 10 and
// mapped through the ten-point base.

#include "girdersection/ljm_templates.h"

#include <toolframe/ten_point_template.h>

namespace ljmpage {

namespace {
using ui::Kind;
namespace st = ui::style;
// These controls only mark the place and id at which CreateEasyTable puts a table, so they are
// neither seen nor able to take input.
constexpr unsigned kGridPlaceholder = st::Hidden | st::Disabled;
const ui::DialogFont kLjmFont{"宋体", 10};
}  // namespace

// Two columns and two rows with a margin of 5: the left column ends at 5 + 230 = 235 and the right
// one runs from 241 to 448 of 453; the upper row ends at 231 and the lower one runs from 234 to
// 359 of 364.
const ui::DialogTemplate& InputPageTemplate() {
    // A static local is built on the first call and kept, so the returned reference stays valid
    // after the call.
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kInputPageId, "", {453, 364}, kLjmFont, st::Child,
        {{kSketchId, Kind::PushButton, "DXF", {5, 5, 230, 226}, st::Hidden},
         {kTabId, Kind::Static, "Tab1", {241, 5, 207, 226}},
         {kPictureId, Kind::PushButton, "WMF", {5, 234, 230, 125}, st::Hidden},
         {kPromptId, Kind::RichText, "", {241, 234, 207, 125}, st::ReadOnly | st::MultiLine}}});
    return tmpl;
}

// The tables in both columns end at the same height, 39 + 132 and 71 + 100 both giving 171, and
// the switches start below that at 175. A taller table needs the rows beneath it moved as well.
const ui::DialogTemplate& DesignPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kDesignPageId, "", {194, 204}, kLjmFont, st::Child,
        // The member-type grid is tall enough for its two rows without a
        // scroll bar; the geometry grid below gives it the room.
        {{kTypeTableId, Kind::PushButton, "TAB", {2, 4, 75, 33}, kGridPlaceholder},
         {kLoadsTableId, Kind::PushButton, "TAB", {87, 4, 103, 66}, kGridPlaceholder},
         {kGeometryTableId, Kind::PushButton, "TAB", {2, 39, 74, 132}, kGridPlaceholder},
         {kGradesTableId, Kind::PushButton, "TAB", {87, 71, 103, 100}, kGridPlaceholder},
         {kAsbCheckId, Kind::CheckBox, "设置弯起钢筋", {8, 178, 80, 10}, st::TabStop},
         {kAsbButtonId, Kind::PushButton, "弯起钢筋参数", {107, 175, 70, 12}, st::TabStop},
         {kYylCheckId, Kind::CheckBox, "设置预应力钢筋", {8, 193, 80, 10}, st::TabStop},
         {kYylButtonId, Kind::PushButton, "预应力参数", {107, 191, 70, 12}, st::TabStop}}});
    return tmpl;
}

// The lower tables together are as wide as the range table: 78 + 94 and 3 + 169 both end at 172.
// They start at 55, 5 below its end at 50.
const ui::DialogTemplate& SelectionPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kSelectionPageId, "", {176, 180}, kLjmFont, st::Child,
        {{kRangeTableId, Kind::PushButton, "TAB", {3, 5, 169, 45}, kGridPlaceholder},
         {kOtherTableId, Kind::PushButton, "TAB", {3, 55, 73, 120}, kGridPlaceholder},
         {kContentTableId, Kind::PushButton, "TAB", {78, 55, 94, 120}, kGridPlaceholder}}});
    return tmpl;
}

// A popup with its own caption, where the other three templates are child pages. The button ids
// matter: OnCellButton keeps the edits when DoModal gives IDOK and restores the data otherwise.
// The label has id -1 because no code looks it up.
const ui::DialogTemplate& CrossBeamTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kCrossBeamDialogId, "现浇下横梁参数", {164, 146}, kLjmFont,
        st::Popup | st::Caption | st::SysMenu | st::ModalFrame,
        {{-1, Kind::Static, "上截面参数", {7, 1, 80, 9}},
         {kCrossBeamTableId, Kind::PushButton, "TAB", {7, 11, 150, 109}, kGridPlaceholder},
         {ui::IDOK, Kind::PushButton, "确定", {30, 125, 45, 15}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取消", {90, 125, 45, 15}, st::TabStop}}});
    return tmpl;
}

}  // namespace ljmpage
