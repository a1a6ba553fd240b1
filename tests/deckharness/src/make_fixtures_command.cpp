// make-fixtures <dir>: runs every fixture writer into the folder.

#include <filesystem>

#include "deckharness/registry.h"

namespace {

// Calls the registered writers in name order and stops at the first that fails, leaving the files
// already written in the folder; wrong arguments return 2, a failed writer 1.
int MakeFixtures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: deckharness make-fixtures <dir>\n";
        return 2;
    }
    // Passing ec keeps a failure here from throwing.
    std::error_code ec;
    std::filesystem::create_directories(args[0], ec);
    for (const auto& [name, write] : deckharness::Fixtures()) {
        if (!write(args[0], err)) {
            err << "fixture " << name << " failed\n";
            return 1;
        }
        out << name << "\n";
    }
    return 0;
}

const deckharness::RegisterCommand kMakeFixtures("make-fixtures", "<dir>", MakeFixtures);

}  // namespace
