/*
 * Gives the input page, its tabs, the two copy dialogs and the result pages their template ids and
 * control ids, and hands out each dialog layout by reference. Each page's constructor passes its
 * template to its base class, then finds controls by these ids when it creates grids and routes
 * commands. An id is unique only inside one window: 1103 is the first grid on several pages, and
 * 1120 is both the span-copy button and the load-copy command.
 */
#pragma once
// The dialog templates of the beam tool's pages and dialogs, with the ids
// of their controls.

#include <ui/dialog.h>

namespace ldjxpage {

// Input page.
inline constexpr int kInputPageId = 226;
inline constexpr int kPreviewId = 1000;
inline constexpr int kPromptEditId = 1005;
inline constexpr int kInputTabId = 1007;
inline constexpr int kBitmapId = 1011;
// Geometry tab.
inline constexpr int kGeometryPageId = 225;
inline constexpr int kSpanCountGridId = 1103;
inline constexpr int kSpanGridId = 1104;
inline constexpr int kLeftEndGridId = 1105;
inline constexpr int kRightEndGridId = 1106;
inline constexpr int kFemGridId = 1107;
inline constexpr int kCopySpanButtonId = 1120;
// These two buttons share the numbers 222 and 221 with the loads page and the span-copy dialog,
// which does no harm because control ids and template ids are looked up separately.
inline constexpr int kTestLoadButtonId = 222;
inline constexpr int kTestSaveButtonId = 221;
// Span copy.
inline constexpr int kCopySpanDialogId = 221;
inline constexpr int kCopyTextId = 1133;
inline constexpr int kFromComboId = 1113;
inline constexpr int kToComboId = 1116;
inline constexpr int kCopyLengthCheckId = 1106;
inline constexpr int kCopyLoadsCheckId = 1107;
inline constexpr int kCopyLateralCheckId = 1108;
inline constexpr int kCopySupportCheckId = 1109;
// Loads tab.
inline constexpr int kLoadsPageId = 222;
inline constexpr int kFactorGridId = 1103;
inline constexpr int kCurrentSpanGridId = 1104;
inline constexpr int kLoadGridId = 1005;
inline constexpr int kSpanScrollId = 1132;
inline constexpr int kLoadMenuButtonId = 1121;
inline constexpr int kCopyLoadCommand = 1120;
inline constexpr int kDeleteLoadCommand = 1112;
// Load copy.
inline constexpr int kCopyLoadDialogId = 223;
// Machinery tab.
inline constexpr int kMachineryPageId = 922;
inline constexpr int kMachineGridId = 1103;
inline constexpr int kLimitGridId = 1104;
// Figure and table pages.
inline constexpr int kFigurePageId = 229;
inline constexpr int kFigureTabId = 1006;
inline constexpr int kTablePageId = 230;
inline constexpr int kFigureGridId = 1103;

// CLdjxInputTab::OnSize scales from the size in the tab's template, so changing a tab template's
// size also changes how its controls are fitted.
const ui::DialogTemplate& InputPageTemplate();
const ui::DialogTemplate& GeometryPageTemplate();
const ui::DialogTemplate& CopySpanTemplate();
const ui::DialogTemplate& LoadsPageTemplate();
const ui::DialogTemplate& CopyLoadTemplate();
const ui::DialogTemplate& MachineryPageTemplate();
const ui::DialogTemplate& FigurePageTemplate();
const ui::DialogTemplate& TablePageTemplate();

}  // namespace ldjxpage
