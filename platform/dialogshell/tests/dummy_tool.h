#pragma once
// The dummy tool's ids and exports (loaded by path in the tests).

namespace ui {
class Window;
}

inline constexpr int kDummyInputTemplate = 30300;
inline constexpr int kDummyTableId = 1103;
inline constexpr int kDummyFigureTemplate = 30301;
inline constexpr int kDummyTablePageTemplate = 30302;
inline constexpr int kDummyTablePageHeight = 160;  // dialog units
// The JiSuan answer of a run the engineer cancels in the tool's own dialog.
inline constexpr int kDummyCancelled = 2;

extern "C" {
using DummyEntry = int (*)(ui::Window*, const char*, const char*);
using DummyLog = const char* (*)();
// Clears the log and sets what CheckData and JiSuan answer and whether the
// entry runs the shell stand-alone.
using DummyReset = void (*)(int checkData, int jiSuan, int standAlone);
// After a reset: 1 makes JiSuan write report 0 itself (CreateJss answers −1).
using DummyDocumentInJiSuan = void (*)(int on);
// After a reset: the entry also hands the shell a figure page and a table
// page; the figure page's template has the caption `figureCaption` (may be
// empty). Null: no such pages.
using DummyResultPages = void (*)(const char* figureCaption);
// After DummyResultPages: 1 makes the table page's one control a hidden
// placeholder (a page that shows nothing).
using DummyEmptyTablePage = void (*)(int on);
// After a reset: 1 gives the shell no result object (a tool that keeps no
// result file).
using DummyNoResult = void (*)(int on);
}
