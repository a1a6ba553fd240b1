#pragma once
// The dialog templates of the column section tool with the ids of their
// controls.

#include <ui/dialog.h>

namespace zjmpage {

// Input page.
inline constexpr int kInputPageId = 226;
inline constexpr int kSketchId = 1000;
inline constexpr int kTabId = 1007;
inline constexpr int kPictureId = 204;
inline constexpr int kPromptId = 1005;
// " 设计信息".
inline constexpr int kDesignPageId = 225;
inline constexpr int kGeometryTableId = 1105;
inline constexpr int kLoadsTableId = 201;
inline constexpr int kGradesTableId = 202;
inline constexpr int kAxisTableId = 203;  // a placeholder nothing fills
inline constexpr int kYylCheckId = 20000;
inline constexpr int kYylButtonId = 20001;
// " 选筋信息".
inline constexpr int kSelectionPageId = 227;
inline constexpr int kRangeTableId = 205;
inline constexpr int kOtherTableId = 206;
inline constexpr int kContentTableId = 1104;

const ui::DialogTemplate& InputPageTemplate();
const ui::DialogTemplate& DesignPageTemplate();
const ui::DialogTemplate& SelectionPageTemplate();

}  // namespace zjmpage
