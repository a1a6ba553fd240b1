// gravityhost [--install DIR] <plug-in> <export> <fixture-dir> <work-dir> [title]
// Calls a tool's host-mode entry as the gravity-wharf design program would,
// on the project and scheme of the fixture folder, in the batch shell.
// Prints the entry's result and the work folder's files.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gravityhost/gravity_host.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_DEFAULT_INSTALL;  // the build's app/
    if (args.size() >= 2 && args[0] == "--install") {
        options.installFolder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 4 || args.size() > 5) {
        std::fprintf(stderr, "usage: gravityhost [--install DIR] <plug-in> <export> <fixture-dir> <work-dir> [title]\n");
        return 2;
    }
    options.plugin = args[0];
    options.entry = args[1];
    options.fixture = args[2];
    options.work = args[3];
    if (args.size() == 5) options.title = args[4];
    ::setenv("QUAY_SHELL", "batch", 1);

    const gravityhost::GravityHostRun run = gravityhost::RunGravityHostEntry(options);
    if (!run.called) {
        std::fprintf(stderr, "gravityhost: %s\n", run.error.c_str());
        return 1;
    }
    std::printf("%d\n", run.result);
    for (const auto& name : run.listing) std::printf("%s\n", name.c_str());
    return 0;
}
