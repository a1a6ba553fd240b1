#pragma once
// The deck harness's commands and fixture writers, each registered by a
// static object in its own source.

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace deckharness {

// A command: its arguments after the command name; the exit code.
using CommandFn = std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>;
// A fixture writer: writes its files into the folder; false on failure.
using FixtureFn = std::function<bool(const std::string& folder, std::ostream& err)>;

struct RegisterCommand {
    RegisterCommand(std::string name, std::string usage, CommandFn run);
};

struct RegisterFixture {
    RegisterFixture(std::string name, FixtureFn write);
};

// Writers in name order.
std::vector<std::pair<std::string, FixtureFn>> Fixtures();

// Runs argv[1] with the rest; the usage and 2 for an unknown command.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace deckharness
