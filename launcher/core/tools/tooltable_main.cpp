// tooltable: every tool of the tool table that runs in the host, one line
// "<code> <plug-in file relative to the install folder> <entry export>"
// each, as the host looks them up. The plug-in interface check and the
// release smoke run (scripts/release-smoke.sh) read it.

#include <cstdio>
#include <string>

#include <launcher/tool_registry.h>

int main() {
    for (const ToolTableRow& row : kToolTable) {
        std::string pluginFile;
        std::string entryExport;
        std::string displayName;
        if (LookUpTool(row.code, pluginFile, entryExport, displayName))
            std::printf("%s %s %s\n", row.code, pluginFile.c_str(), entryExport.c_str());
    }
    return 0;
}
