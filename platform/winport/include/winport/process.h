#pragma once
// Starting other programs: an argument list is passed as it is (posix_spawn,
// never a shell), so spaces and commas in arguments are safe.

#include <functional>
#include <string>
#include <vector>

#include "winport_export.h"

namespace winport {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;    // exit status, or -1 when killed by a signal
    std::string error;    // why it could not start
};

// Starts `program` (a path, or a name looked up in PATH when it has no '/')
// with `args` (argv[1..]) and waits for it to end.
WINPORT_EXPORT ProcessResult RunAndWait(const std::string& program, const std::vector<std::string>& args);

// How a program ended.
struct ProcessEnd {
    int exitCode = -1;  // exit status, or -1 when killed by a signal
    int signal = 0;     // the signal that ended it; 0 when none did
};

// Starts `program` without waiting. The child is reaped in the background,
// so it never lingers as a zombie; it may outlive this process. `onEnd`,
// when given, is called on the reaping thread once the child has ended.
// False with `error` set when it could not start.
WINPORT_EXPORT bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                   std::string* error = nullptr, std::function<void(const ProcessEnd&)> onEnd = {});

}  // namespace winport
