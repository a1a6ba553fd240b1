// QuayHost: runs the one tool its command line names, then ends. The
// command line is one argument of five comma-separated fields (work path,
// tool code, plug-in path, entry export, title). Exit status 0 when the
// tool ran; otherwise one line on stderr says why.

#include <cstdio>
#include <string>

#include <winport/paths.h>

#include "quayhost/host.h"

int main(int argc, char** argv) {
    const HostCommandLine fields = SplitHostCommandLine(argc > 1 ? argv[1] : "");
    quayhost::HostServices services;
    services.installFolder = winport::InstallFolder();
    const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
    if (report.Ran()) return 0;
    std::fprintf(stderr, "QuayHost: %s\n", report.reason.c_str());
    return 1;
}
