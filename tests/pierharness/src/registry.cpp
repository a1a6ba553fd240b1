// The command and fixture registries.

#include "pierharness/registry.h"

#include <algorithm>
#include <map>

namespace pierharness {

namespace {

// A local static is created on first use, so registering objects in other source files can call
// this during start-up in whatever order they are initialised.
std::vector<Command>& CommandList() {
    static std::vector<Command> commands;
    return commands;
}

std::map<std::string, FixtureFn>& FixtureMap() {
    static std::map<std::string, FixtureFn> fixtures;
    return fixtures;
}

}  // namespace

RegisterCommand::RegisterCommand(std::string name, std::string usage, CommandFn run) {
    CommandList().push_back({std::move(name), std::move(usage), std::move(run)});
}

// emplace keeps the first writer registered under a name and drops a later one.
RegisterFixture::RegisterFixture(std::string name, FixtureFn write) {
    FixtureMap().emplace(std::move(name), std::move(write));
}

const std::vector<Command>& Commands() { return CommandList(); }

std::vector<std::pair<std::string, FixtureFn>> Fixtures() {
    return {FixtureMap().begin(), FixtureMap().end()};
}

// Hands the command only the arguments after its name and returns its exit code. A missing or
// unknown name lists the commands on err and returns 2.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc >= 2) {
        const std::string name = argv[1];
        for (const Command& c : Commands())
            if (c.name == name) return c.run(std::vector<std::string>(argv + 2, argv + argc), out, err);
    }
    // Sorting pointers leaves the registry itself in its order of registration.
    std::vector<const Command*> sorted;
    for (const Command& c : Commands()) sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(), [](const Command* a, const Command* b) { return a->name < b->name; });
    err << "usage: pierharness <command> ...\n";
    for (const Command* c : sorted) err << "  " << c->name << " " << c->usage << "\n";
    return 2;
}

}  // namespace pierharness
