// tooltable: every tool of the tool table that runs in the host, one line
// "<plug-in file relative to the install folder> <entry export>" each, as
// the host looks them up. The plug-in interface check reads it.

#include <cstdio>
#include <string>

#include <launcher/tool_registry.h>

int main() {
    for (const ToolTableRow& row : kToolTable) {
        std::string pluginFile;
        std::string entryExport;
        std::string displayName;
        if (LookUpTool(row.code, pluginFile, entryExport, displayName))
            std::printf("%s %s\n", pluginFile.c_str(), entryExport.c_str());
    }
    return 0;
}
