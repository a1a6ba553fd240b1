#pragma once
// Message numbers that pages, tables, previews and worker threads exchange,
// and the command ids of the standard buttons. Messages are plain numbers
// sent with Window::Send or posted with ui::Post; the layer's own
// notifications (clicks, edits, selections) are not messages.

#include "ui/types.h"

namespace ui {

// Standard command ids (also the results of modal dialogs and boxes).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// First message number free for the program's own use.
inline constexpr unsigned WM_USER = 0x400;

// Re-read the data into a page (or rebuild it). wParam and lParam are
// passed on unchanged when a sub-page forwards it.
inline constexpr unsigned kMsgRefresh = 0x1601;
// Sent to a table: move the edit box on to the next edit position.
inline constexpr unsigned kMsgNextEditPos = 0x1603;
// From a calculation-time table to its input page: wParam says which row
// changed (1 any row, 2 the water-level row, 3 the crane-case row).
inline constexpr unsigned kMsgTimeTableChanged = 0x1608;
// A table's data changed; the page redraws its sketch. wParam 0, lParam 0.
inline constexpr unsigned kMsgDataChanged = 0x1610;
// A table's current row changed: wParam the row counted from 1, lParam the
// table (its Window*).
inline constexpr unsigned kMsgRowSelected = 0x1611;
// From a button cell: wParam MAKEWPARAM(column, row) (both from 1), lParam
// the cell's code. From a change reaction: wParam the reaction's code,
// lParam 0.
inline constexpr unsigned kMsgCellButton = 0x1617;
// The piece count of a slab changed.
inline constexpr unsigned kMsgPieceCount = 0x1619;
// A point was picked in a preview window (wParam 1).
inline constexpr unsigned kMsgPicked = 0x1680;
// Posted by a worker thread to its progress dialog when the work is done:
// wParam 0, lParam the dialog's result.
inline constexpr unsigned kMsgWorkDone = 0x4D0;
// Posted by the launcher's popup menu to its main window (WM_USER + 121):
// the item's name is the text payload (ui::CurrentPayload()).
inline constexpr unsigned kMsgMenuCommand = WM_USER + 121;
// A splitter moved: refit the windows to their placeholders.
inline constexpr unsigned kMsgSplitterMoved = 2024;

}  // namespace ui
