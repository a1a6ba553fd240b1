#include "winport/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <system_error>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace winport {

namespace {

// posix_spawn attributes and file actions, destroyed on every path.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawnattr_init(&attr_);
        posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attr_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // The child starts with no blocked signals and default handlers, and
    // inherits only stdin, stdout and stderr of our descriptors.
    int Prepare(bool newSession) {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (newSession) flags |= POSIX_SPAWN_SETSID;
        if (int rc = posix_spawnattr_setflags(&attr_, flags)) return rc;
        if (int rc = posix_spawnattr_setsigmask(&attr_, &none)) return rc;
        if (int rc = posix_spawnattr_setsigdefault(&attr_, &all)) return rc;
        return posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    }

    const posix_spawnattr_t* Attr() const { return &attr_; }
    const posix_spawn_file_actions_t* Actions() const { return &actions_; }

private:
    posix_spawnattr_t attr_;
    posix_spawn_file_actions_t actions_;
};

std::string StartError(const std::string& program, int error) {
    return "cannot start \"" + program + "\": " + std::strerror(error);
}

// Starts the program; the child's pid, or -1 with `error` set.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, bool newSession,
            std::string& error) {
    if (program.empty()) {
        error = "cannot start a program: no program name given";
        return -1;
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    if (int rc = setup.Prepare(newSession)) {
        error = StartError(program, rc);
        return -1;
    }
    pid_t pid = -1;
    // Only a bare name is looked up in PATH; a path is used as it is.
    const bool searchPath = program.find('/') == std::string::npos;
    const int rc = searchPath
                       ? posix_spawnp(&pid, program.c_str(), setup.Actions(), setup.Attr(), argv.data(), environ)
                       : posix_spawn(&pid, program.c_str(), setup.Actions(), setup.Attr(), argv.data(), environ);
    if (rc != 0) {
        error = StartError(program, rc);
        return -1;
    }
    return pid;
}

// Waits for the child to end: its exit code (-1 when a signal ended it)
// and the signal (0 when none did).
ProcessEnd WaitForEnd(pid_t pid) {
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid, &status, 0);
    } while (result < 0 && errno == EINTR);
    if (result != pid) return {};
    if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
    return {-1, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

}  // namespace

ProcessResult RunAndWait(const std::string& program, const std::vector<std::string>& args) {
    ProcessResult result;
    const pid_t pid = Spawn(program, args, false, result.error);
    if (pid < 0) return result;
    result.started = true;
    result.exitCode = WaitForEnd(pid).exitCode;
    return result;
}

bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                   std::string* error, std::function<void(const ProcessEnd&)> onEnd) {
    std::string message;
    // A session of its own, so that a signal to our terminal's process group
    // does not end it with us.
    const pid_t pid = Spawn(program, args, true, message);
    if (pid < 0) {
        if (error != nullptr) *error = std::move(message);
        return false;
    }
    try {
        std::thread([pid, onEnd = std::move(onEnd)] {
            const ProcessEnd end = WaitForEnd(pid);
            if (onEnd) onEnd(end);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the child still runs and is reaped when we end.
    }
    return true;
}

}  // namespace winport
