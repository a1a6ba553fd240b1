// The dialog templates of the column section tool, laid out for "宋体" 10
// and mapped through the ten-point base.

#include "columnsection/zjm_templates.h"

#include <toolframe/ten_point_template.h>

namespace zjmpage {

namespace {
using ui::Kind;
namespace st = ui::style;
// These controls only hold a place and an id for CreateEasyTable, so they are neither seen nor
// usable themselves.
constexpr unsigned kZjmGridPlaceholder = st::Hidden | st::Disabled;
const ui::DialogFont kZjmFont{"宋体", 10};
}  // namespace

// Built on the first call and kept for the whole program, so the returned reference stays valid;
// the other two templates work the same way. The columns end level: the picture at 197 + 125 = 322
// and the prompt at 203 + 119 = 322.
const ui::DialogTemplate& InputPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kInputPageId, "", {457, 327}, kZjmFont, st::Child,
        {{kSketchId, Kind::PushButton, "DXF", {5, 5, 230, 189}, st::Hidden},
         {kTabId, Kind::Static, "Tab1", {241, 5, 210, 195}},
         {kPictureId, Kind::PushButton, "WMF", {5, 197, 230, 125}, st::Hidden},
         {kPromptId, Kind::RichText, "", {241, 203, 210, 119}, st::ReadOnly | st::MultiLine}}});
    return tmpl;
}

// The loads table ends at 83 + 115 = 198, level with the grades table at 5 + 193. The axis
// placeholder lies inside the grades area, 102 to 146 within 69 to 158, and stays hidden.
const ui::DialogTemplate& DesignPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kDesignPageId, "", {216, 182}, kZjmFont, st::Child,
        {{kGeometryTableId, Kind::PushButton, "TAB", {5, 3, 77, 64}, kZjmGridPlaceholder},
         {kLoadsTableId, Kind::PushButton, "TAB", {83, 3, 115, 64}, kZjmGridPlaceholder},
         {kGradesTableId, Kind::PushButton, "TAB", {5, 69, 193, 89}, kZjmGridPlaceholder},
         {kAxisTableId, Kind::PushButton, "IDC_BTN_TAB_DINGWEI", {5, 102, 63, 44}, kZjmGridPlaceholder},
         {kYylCheckId, Kind::CheckBox, "设置预应力钢筋", {21, 160, 80, 10}, st::TabStop},
         {kYylButtonId, Kind::PushButton, "预应力参数", {116, 160, 70, 14}, st::TabStop}}});
    return tmpl;
}

// The upper table spans 3 to 171, and the lower pair fills the same width: 3 to 78 and 82 to 171.
// A change to one width needs the others adjusted.
const ui::DialogTemplate& SelectionPageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kSelectionPageId, "", {176, 157}, kZjmFont, st::Child,
        {{kRangeTableId, Kind::PushButton, "TAB", {3, 5, 168, 45}, kZjmGridPlaceholder},
         {kOtherTableId, Kind::PushButton, "TAB", {3, 53, 75, 97}, kZjmGridPlaceholder},
         {kContentTableId, Kind::PushButton, "TAB", {82, 53, 89, 97}, kZjmGridPlaceholder}}});
    return tmpl;
}

}  // namespace zjmpage
