// shellrun <module.so> <export> <dir> [title]: runs a tool entry headless in
// an example folder and prints the run. Exit 0 when the calculation
// completed, 1 when it did not, 2 on a usage or load error.

#include <cstdio>
#include <string>

#include <dialogshell/shell_runner.h>
#include <winport/module.h>
#include <winport/paths.h>

namespace {

using Entry = int (*)(ui::Window*, const char*, const char*);

int Usage(const char* message) {
    std::fprintf(stderr, "shellrun: %s\nusage: shellrun <module.so> <export> <dir> [title]\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) return Usage("wrong number of arguments");
    const std::string modulePath = argv[1];
    if (modulePath.empty() || modulePath.front() != '/') return Usage("the module path must be absolute");
    const std::string folder = winport::AsFolder(argv[3]);
    if (folder.empty()) return Usage("the example folder is empty");
    if (!winport::CreateFolders(folder)) return Usage("the example folder cannot be created");
    const std::string title = argc == 5 ? argv[4] : "";

    winport::Module module;
    if (!module.Load(modulePath)) {
        std::fprintf(stderr, "shellrun: %s\n", module.Error().c_str());
        return 2;
    }
    auto entry = reinterpret_cast<Entry>(module.Find(argv[2]));
    if (!entry) {
        std::fprintf(stderr, "shellrun: %s\n", module.Error().c_str());
        return 2;
    }
    dialogshell::RunOptions options;
    options.folder = folder;
    const dialogshell::HeadlessRun run =
        dialogshell::RunHeadless([&] { return entry(nullptr, folder.c_str(), title.c_str()); }, options);
    std::fputs(dialogshell::DescribeRun(run).c_str(), stdout);
    return run.record.calculated || run.record.reopened ? 0 : 1;
}
