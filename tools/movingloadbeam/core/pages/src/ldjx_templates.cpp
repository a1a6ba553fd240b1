// The dialog templates of the beam tool, laid out for "宋体" 10 (template
// 230 for "宋体" 11) and mapped through the ten-point base.

#include "movingloadbeam/ldjx_templates.h"

#include <toolframe/ten_point_template.h>

namespace ldjxpage {

namespace {

using ui::Kind;
namespace st = ui::style;

// With both flags a control is neither drawn nor reachable by mouse or keyboard until both are
// cleared; its rectangle is still scaled with the rest.
constexpr unsigned kHiddenOff = st::Hidden | st::Disabled;
// Shared by the templates that go through AtTenPointBase; the table page names its own font
// because its units are scaled by another factor.
const ui::DialogFont kSongTen{"宋体", 10};

// A layout for "宋体" 11 scaled like the ten-point ones, by that font's
// base of 8 × 16 pixels against the platform's 6 × 12 (4/3), edges apart so
// adjacent controls stay adjacent.
int ElevenPointScaled(int dlu) { return (dlu * 4 + 1) / 3; }

// Works on its own copy of the layout. Edges are scaled and sizes taken from their difference: two
// controls 5 wide at 0 and 5 become 0 to 7 and 7 to 13. Scaling each width alone would give 7 and
// 7, and the second would end at 14 instead of 13.
ui::DialogTemplate AtElevenPointBase(ui::DialogTemplate layout) {
    layout.size = {ElevenPointScaled(layout.size.cx), ElevenPointScaled(layout.size.cy)};
    for (ui::ControlTemplate& control : layout.controls) {
        ui::DluRect& r = control.rect;
        // Both far edges are needed before x and y are overwritten below. For {5, 5, 100, 150}
        // they are 105 and 155, scaled to 140 and 207; x and y become 7, which leaves a size of
        // 133 by 200.
        const int right = ElevenPointScaled(r.x + r.cx), bottom = ElevenPointScaled(r.y + r.cy);
        r.x = ElevenPointScaled(r.x);
        r.y = ElevenPointScaled(r.y);
        r.cx = right - r.x;
        r.cy = bottom - r.y;
    }
    return layout;
}

}  // namespace

// The template is built on the first call and the same object is returned from then on, so the
// reference stays valid and the mapping is applied once. The other accessors here work the same
// way.
const ui::DialogTemplate& InputPageTemplate() {
    // Rectangles inside the braces are in units before the mapping, so edits belong there and not
    // in mapped values. The preview covers 0 to 111 in height and the tab area starts at 112,
    // which keeps the two from overlapping.
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kInputPageId, "", {452, 295}, kSongTen, st::Child,
        {{kInputTabId, Kind::Static, "Tab2", {0, 112, 452, 182}},
         {kPreviewId, Kind::PushButton, "DXF", {0, 0, 452, 111}, st::OwnerDraw},
         {kBitmapId, Kind::PushButton, "BMP", {0, 0, 10, 10}, st::Hidden},
         {kPromptEditId, Kind::RichText, "", {0, 0, 10, 10}, st::Hidden | st::ReadOnly | st::MultiLine}}});
    return tmpl;
}

// Only the ">>>" button starts out visible; its bottom edge, 147 + 14 = 161, matches the span
// grid's (27 + 134) and the page height. The "测-Load" button lies within the rectangle of
// kFemGridId, 382 to 447 by 27 to 80, so showing both at once would make them overlap.
const ui::DialogTemplate& GeometryPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kGeometryPageId, "", {452, 161}, kSongTen, st::Child,
        {{kSpanCountGridId, Kind::PushButton, "TAB0", {166, 5, 62, 14}, kHiddenOff},
         {kLeftEndGridId, Kind::PushButton, "TAB2", {20, 5, 62, 14}, kHiddenOff},
         {kRightEndGridId, Kind::PushButton, "TAB3", {293, 5, 62, 14}, kHiddenOff},
         {kSpanGridId, Kind::PushButton, "TAB1", {20, 27, 352, 134}, kHiddenOff},
         {kFemGridId, Kind::PushButton, "TAB4", {382, 27, 65, 53}, kHiddenOff},
         {kCopySpanButtonId, Kind::PushButton, ">>>", {423, 147, 24, 14}, st::TabStop},
         {kTestLoadButtonId, Kind::PushButton, "测-Load", {397, 63, 50, 14}, kHiddenOff},
         {kTestSaveButtonId, Kind::PushButton, "测-Save", {397, 84, 50, 14}, kHiddenOff},
         {kPreviewId, Kind::PushButton, "TU", {0, 0, 10, 10}, st::Hidden},
         {kBitmapId, Kind::PushButton, "BMP", {0, 0, 10, 10}, st::Hidden}}});
    return tmpl;
}

// The two combo boxes have the same ids as in CopyLoadTemplate, which lets CLdjxSpanRangeDialog
// fill and read them for both dialogs. Their height of 80 includes the dropped list, which is why
// it exceeds the 44 of the group box around them. Id -1 marks labels and frames that are not
// looked up. The lateral check box is hidden and disabled but still takes part in DoDataExchange,
// so the user cannot change m_bLateral here.
const ui::DialogTemplate& CopySpanTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kCopySpanDialogId, "拷贝跨数据", {178, 152}, kSongTen, st::Popup | st::Caption | st::SysMenu | st::ModalFrame,
        {{kCopyTextId, Kind::Static, "将当前跨复制到其它跨：", {10, 8, 158, 12}},
         {-1, Kind::GroupBox, "复制范围", {10, 22, 158, 44}},
         {-1, Kind::Static, "从", {18, 40, 12, 10}},
         {kFromComboId, Kind::ComboBox, "", {32, 37, 50, 80}, st::TabStop},
         {-1, Kind::Static, "到", {90, 40, 12, 10}},
         {kToComboId, Kind::ComboBox, "", {104, 37, 50, 80}, st::TabStop},
         {-1, Kind::GroupBox, "拷贝内容", {10, 70, 158, 50}},
         {kCopyLengthCheckId, Kind::CheckBox, "跨长截面", {18, 84, 60, 12}, st::TabStop},
         {kCopyLoadsCheckId, Kind::CheckBox, "荷载", {90, 84, 60, 12}, st::TabStop},
         {kCopyLateralCheckId, Kind::CheckBox, "侧向支撑", {18, 102, 60, 12}, kHiddenOff},
         {kCopySupportCheckId, Kind::CheckBox, "支座", {90, 102, 60, 12}, st::TabStop},
         {ui::IDOK, Kind::PushButton, "确   认", {20, 128, 50, 16}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取   消", {106, 128, 50, 16}, st::TabStop}}});
    return tmpl;
}

// The bitmap button is disabled but not hidden: it shows its picture and takes no clicks. The
// scroll bar begins at 412, exactly where the current-span grid ends (318 + 94), so the two have
// to be moved together.
const ui::DialogTemplate& LoadsPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kLoadsPageId, "", {452, 162}, kSongTen, st::Child,
        {{kFactorGridId, Kind::PushButton, "TAB0", {20, 0, 114, 88}, kHiddenOff},
         {kBitmapId, Kind::PushButton, "BMP", {20, 90, 114, 72}, st::Disabled},
         {kCurrentSpanGridId, Kind::PushButton, "TAB1", {318, 0, 94, 39}, kHiddenOff},
         {kSpanScrollId, Kind::ScrollBar, "", {412, 0, 8, 12}, st::Vertical},
         {kLoadGridId, Kind::PushButton, "TAB", {186, 51, 227, 110}, kHiddenOff},
         {kLoadMenuButtonId, Kind::PushButton, ">>>", {428, 148, 19, 14}, st::TabStop},
         {kCopyLoadCommand, Kind::PushButton, "复制荷载", {0, 0, 10, 10}, st::Hidden},
         {kDeleteLoadCommand, Kind::PushButton, "删除荷载", {0, 0, 10, 10}, st::Hidden}}});
    return tmpl;
}

// The text control is 24 high, twice that of CopySpanTemplate, which leaves room for a longer
// caption; CDlgLdjxCopyHeZai replaces the text with m_strCaption when the dialog opens.
const ui::DialogTemplate& CopyLoadTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kCopyLoadDialogId, "复制", {160, 114}, kSongTen, st::Popup | st::Caption | st::SysMenu | st::ModalFrame,
        {{kCopyTextId, Kind::Static, "将当前跨当前荷载复制到其它跨：", {8, 8, 146, 24}},
         {-1, Kind::GroupBox, "复制范围", {8, 34, 144, 44}},
         {-1, Kind::Static, "从", {14, 52, 12, 10}},
         {kFromComboId, Kind::ComboBox, "", {28, 49, 48, 80}, st::TabStop},
         {-1, Kind::Static, "到", {82, 52, 12, 10}},
         {kToComboId, Kind::ComboBox, "", {96, 49, 48, 80}, st::TabStop},
         {ui::IDOK, Kind::PushButton, "确   认", {14, 90, 50, 16}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取   消", {96, 90, 50, 16}, st::TabStop}}});
    return tmpl;
}

// All controls here start hidden, so nothing from the template appears until one is shown. The two
// grids share their left edge and width, and a gap of 10 separates them, from 93 to 103. The last
// button carries the bare id 1004, so a new control on this page must not take that number.
const ui::DialogTemplate& MachineryPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kMachineryPageId, "", {452, 161}, kSongTen, st::Child,
        {{kMachineGridId, Kind::PushButton, "TAB0", {20, 5, 240, 88}, kHiddenOff},
         {kLimitGridId, Kind::PushButton, "TAB1", {20, 103, 240, 39}, kHiddenOff},
         {kPreviewId, Kind::PushButton, "DXF", {0, 0, 10, 10}, st::Hidden},
         {kBitmapId, Kind::PushButton, "BMP", {0, 0, 10, 10}, st::Hidden},
         {1004, Kind::PushButton, "自动生成参考", {0, 0, 10, 10}, st::Hidden}}});
    return tmpl;
}

// The border takes one unit on each side, so 424 leaves 422 across: the preview's width and also
// the tab control's right edge, 1 + 421. A change to the page width has to be carried into both.
const ui::DialogTemplate& FigurePageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        // No caption: the page draws nothing of its own, so the shell keeps
        // it out of its tabs (hidden beside the table page).
        kFigurePageId, "", {424, 258}, kSongTen, st::Child | st::Border,
        {{kFigureTabId, Kind::TabControl, "Tab1", {1, 93, 421, 164}},
         // Within the border: the client is the template less its frame.
         {kPreviewId, Kind::PushButton, "DXF", {0, 0, 422, 92}, st::Hidden},
         {kBitmapId, Kind::PushButton, "BMP", {0, 0, 10, 10}, st::Hidden}}});
    return tmpl;
}

// The font and the scaling belong together: the 4/3 factor holds for this font only, so another
// font needs another factor. The page of 110 by 160 becomes 147 by 213, with each value rounded to
// the nearest unit.
const ui::DialogTemplate& TablePageTemplate() {
    static const ui::DialogTemplate tmpl = AtElevenPointBase(ui::DialogTemplate{
        kTablePageId, "", {110, 160}, {"宋体", 11}, st::Child,
        {{kFigureGridId, Kind::PushButton, "TABLE", {5, 5, 100, 150}, kHiddenOff},
         {kPreviewId, Kind::PushButton, "DXF", {0, 0, 10, 10}, st::Hidden},
         {kBitmapId, Kind::PushButton, "BMP", {0, 0, 10, 10}, st::Hidden}}});
    return tmpl;
}

}  // namespace ldjxpage
