/*
 * Answers questions about a tool code by walking the tool table. Plug-in tools and outside
 * programs are kept apart: a code gets its path from LookUpTool or from OutsideProgramPath, never
 * from both.
 */
#include "launcher/tool_registry.h"

#include <winport/paths.h>

namespace {

const ToolTableRow* FindRow(std::string_view code) {
    for (const ToolTableRow& row : kToolTable) {
        if (code == row.code) return &row;
    }
    return nullptr;
}

}  // namespace

bool IsOutsideProgramCode(std::string_view code) { return code == "FF" || code == "HMKT"; }

bool LookUpTool(std::string_view code, std::string& pluginPath, std::string& entryExport,
                std::string& displayName) {
    const ToolTableRow* row = FindRow(code);
    // Returns before touching path and export, so a caller may preset them, as MakeHostCommandLine
    // does.
    if (row == nullptr || IsOutsideProgramCode(code)) {
        displayName.clear();
        return false;
    }
    pluginPath = winport::PluginFilePath(row->pluginPath);
    entryExport = row->entryExport;
    displayName = row->displayName;
    return true;
}

std::string ToolDisplayName(std::string_view code) {
    const ToolTableRow* row = FindRow(code);
    return row != nullptr ? row->displayName : "";
}

std::string OutsideProgramPath(std::string_view code) {
    if (!IsOutsideProgramCode(code)) return {};
    // The row is used without a null check, so FF and HMKT must stay in the table.
    return winport::PluginFilePath(FindRow(code)->pluginPath);
}
