#pragma once
// The contract between the tool host and a tool plug-in: the entry export
// the host looks up by name, in one of three shapes chosen by the tool
// code. The window is the host's (null while it has none; no entry uses
// it); the strings are UTF-8 and valid for the length of the call; the
// host ignores the result.
//
//   QUAY_TOOL_ENTRY int ZADEZUZ_TuYaLi(ui::Window* window, const char* workPath, const char* title);

#include <string_view>

namespace ui {
class Window;
}

// Makes a function an entry export: C linkage, visible outside the plug-in.
#define QUAY_TOOL_ENTRY extern "C" __attribute__((visibility("default")))

// (window, work path, title): every plug-in tool but the three below.
using ToolEntryFn = int (*)(ui::Window* window, const char* workPath, const char* title);
// (window, work path, database path, title): PHC and DGZ. The database is
// the plug-in folder's "DataBase/标准构件.db".
using ToolEntryWithDatabaseFn = int (*)(ui::Window* window, const char* workPath, const char* databasePath,
                                        const char* title);
// (window, title): BHZ, which works without a work folder.
using ToolEntryTitleOnlyFn = int (*)(ui::Window* window, const char* title);

enum class ToolEntryShape {
    WorkPathTitle,
    WorkPathDatabaseTitle,
    TitleOnly,
    OutsideProgram,  // FF and HMKT: a program the host starts, no entry
};

inline ToolEntryShape EntryShapeOf(std::string_view code) {
    if (code == "FF" || code == "HMKT") return ToolEntryShape::OutsideProgram;
    if (code == "BHZ") return ToolEntryShape::TitleOnly;
    if (code == "PHC" || code == "DGZ") return ToolEntryShape::WorkPathDatabaseTitle;
    return ToolEntryShape::WorkPathTitle;
}
