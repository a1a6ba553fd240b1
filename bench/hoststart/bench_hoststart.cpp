// Starts QuayHost 20 times on a tool that returns at once and prints the
// median time from the start of the program to the tool's entry call: for
// a tool linking SpaceKernel, ElemSolver, GravityModel, SectionDesign and
// CalcFrame, and for a bare tool (the host's own start-up), and their
// difference (what loading the libraries costs). The host runs on Qt's
// offscreen platform in the batch shell, from a scratch install folder.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program_copy.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kStarts = 20;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the host once; the nanoseconds from its start to the entry call.
std::optional<long long> StartToEntry(const std::string& host, const std::string& argument) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(host.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = 0;
    const long long start = MonotonicNs();
    const int spawned = posix_spawn(&child, host.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(out[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t at = output.find("entry_ns=");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return std::nullopt;
    return std::atoll(output.c_str() + at + 9) - start;
}

double MedianMs(std::vector<long long> times) {
    std::sort(times.begin(), times.end());
    return (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2e6;
}

}  // namespace

int main() {
    char pattern[] = "/tmp/hoststart-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    const fs::path scratch = pattern;
    const fs::path install = scratch / "install";
    fs::create_directories(install / "GRQW");
    fs::create_directories(scratch / "runtime");
    fs::permissions(scratch / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    // The host finds its install folder from its own path: a copy of it,
    // with the build's libraries beside it.
    if (!winport_test::CopyProgramWithLibraries(QUAYHOST_PROGRAM, (install / "QuayHost").string())) {
        std::fprintf(stderr, "bench_hoststart: cannot copy QuayHost into %s\n", install.c_str());
        fs::remove_all(scratch);
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUAY_SHELL", "batch", 1);
    setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);

    // The two tools take turns, so that a busy machine slows both alike.
    const fs::path plugin = install / "GRQW" / "EarthThrust.so";
    const std::string argument =
        (scratch / "work/").string() + ",TYL," + plugin.string() + ",ZADEZUZ_TuYaLi,start";
    std::vector<long long> libs, bare;
    for (int run = 0; run < kStarts; ++run) {
        for (auto [tool, times] : {std::pair{LIBS_TOOL, &libs}, std::pair{BARE_TOOL, &bare}}) {
            fs::copy_file(tool, plugin, fs::copy_options::overwrite_existing);
            const auto time = StartToEntry((install / "QuayHost").string(), argument);
            if (!time) {
                std::fprintf(stderr, "bench_hoststart: QuayHost did not reach the entry of %s\n", tool);
                fs::remove_all(scratch);
                return 1;
            }
            times->push_back(*time);
        }
    }
    fs::remove_all(scratch);
    const double libsMs = MedianMs(libs), bareMs = MedianMs(bare);
    std::printf("QuayHost start to entry, median of %d: tool with the five libraries %.1f ms, "
                "bare tool %.1f ms, libraries %.1f ms\n",
                kStarts, libsMs, bareMs, libsMs - bareMs);
    return 0;
}
