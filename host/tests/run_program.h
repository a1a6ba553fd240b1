#pragma once
// Runs a built program as the launcher would, with its stderr in a file,
// and waits for it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include <winport/text_file.h>

extern char** environ;

namespace host_test {

struct ProgramRun {
    int exitCode = -1;    // -1 when it did not end normally
    int signal = 0;       // the signal that ended it, if one did
    std::string errors;   // what the program wrote to stderr
};

// `environment`: "NAME=value" entries that replace ours (all of them) when
// given.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& errorFile, const std::vector<std::string>* environment = nullptr) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (environment != nullptr) {
        for (const auto& entry : *environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun run;
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                    environment != nullptr ? envp.data() : environ) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid) {
            if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    winport::ReadFileBytes(errorFile, run.errors);
    return run;
}

// Our environment with the named variables removed and `extra` added.
inline std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names,
                                                   const std::vector<std::string>& extra = {}) {
    std::vector<std::string> out;
    for (char** e = environ; *e != nullptr; ++e) {
        bool drop = false;
        for (const auto& name : names)
            drop = drop || (std::strncmp(*e, name.c_str(), name.size()) == 0 && (*e)[name.size()] == '=');
        if (!drop) out.emplace_back(*e);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

}  // namespace host_test
