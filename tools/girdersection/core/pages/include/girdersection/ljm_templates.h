/*
 * The control ids are written down once here, so that the templates that place the controls and
 * the pages that look them up or attach tables to them use the same numbers. Each of the four
 * functions hands out a reference to one template that is built on its first call and then kept,
 * so the pages can pass it straight to their base class.
 */
#pragma once
// The dialog templates of the beam section tool with the ids of their
// controls.

#include <ui/dialog.h>

namespace ljmpage {

// Input page.
inline constexpr int kInputPageId = 226;
inline constexpr int kSketchId = 1000;
inline constexpr int kTabId = 1007;
inline constexpr int kPictureId = 204;
inline constexpr int kPromptId = 1005;
// " 设计信息".
inline constexpr int kDesignPageId = 225;
inline constexpr int kTypeTableId = 203;
inline constexpr int kLoadsTableId = 201;
inline constexpr int kGeometryTableId = 1105;
inline constexpr int kGradesTableId = 202;
inline constexpr int kAsbCheckId = 19003;
inline constexpr int kAsbButtonId = 19004;
inline constexpr int kYylCheckId = 19001;
inline constexpr int kYylButtonId = 19002;
// " 选筋信息".
inline constexpr int kSelectionPageId = 227;
inline constexpr int kRangeTableId = 205;
inline constexpr int kOtherTableId = 206;
inline constexpr int kContentTableId = 1104;
// "现浇下横梁参数".
inline constexpr int kCrossBeamDialogId = 19001;
// Equal to kYylButtonId, as kCrossBeamDialogId is to kYylCheckId; the controls sit in different
// templates.
inline constexpr int kCrossBeamTableId = 19002;

const ui::DialogTemplate& InputPageTemplate();
const ui::DialogTemplate& DesignPageTemplate();
const ui::DialogTemplate& SelectionPageTemplate();
const ui::DialogTemplate& CrossBeamTemplate();

}  // namespace ljmpage
