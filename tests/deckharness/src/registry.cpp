// The command and fixture registries.

#include "deckharness/registry.h"

#include <map>

namespace deckharness {

namespace {

// Keeps commands and fixtures in two name-sorted maps, filled by the constructors of static
// registration objects and read by Fixtures and Run.
struct Command {
    std::string usage;
    CommandFn run;
};

std::map<std::string, Command>& CommandMap() {
    // Built on first use, so a registration object in another source file can be constructed
    // before this one's statics.
    static std::map<std::string, Command> commands;
    return commands;
}

std::map<std::string, FixtureFn>& FixtureMap() {
    static std::map<std::string, FixtureFn> fixtures;
    return fixtures;
}

}  // namespace

RegisterCommand::RegisterCommand(std::string name, std::string usage, CommandFn run) {
    // emplace keeps the first entry, so a repeated name does not replace it.
    CommandMap().emplace(std::move(name), Command{std::move(usage), std::move(run)});
}

RegisterFixture::RegisterFixture(std::string name, FixtureFn write) {
    FixtureMap().emplace(std::move(name), std::move(write));
}

std::vector<std::pair<std::string, FixtureFn>> Fixtures() { return {FixtureMap().begin(), FixtureMap().end()}; }

int Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc >= 2) {
        const auto it = CommandMap().find(argv[1]);
        // With argc 2 both pointers are equal and the command gets an empty list.
        if (it != CommandMap().end()) return it->second.run(std::vector<std::string>(argv + 2, argv + argc), out, err);
    }
    err << "usage: deckharness <command> ...\n";
    for (const auto& [name, command] : CommandMap()) err << "  " << name << " " << command.usage << "\n";
    return 2;
}

}  // namespace deckharness
