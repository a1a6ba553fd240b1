// Test helper for the process tests: argv_echo <report file> <exit code|"signal"> [args...]
// Writes a report and ends with the given exit code, or by SIGTERM. The
// report (written to a temporary name, then renamed, so it appears whole):
//   line 1: this process's id
//   line 2: how many descriptors above stderr it inherited
//   then each argument on its own line.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

int InheritedDescriptors() {
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > STDERR_FILENO && fd != dirfd(dir)) ++count;
    }
    closedir(dir);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 125;
    const int inherited = InheritedDescriptors();
    std::string report = std::to_string(getpid()) + "\n" + std::to_string(inherited) + "\n";
    for (int i = 3; i < argc; ++i) report += std::string(argv[i]) + "\n";

    const std::string path = argv[1];
    const std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return 126;
    const bool written = std::fwrite(report.data(), 1, report.size(), file) == report.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) return 126;

    if (std::strcmp(argv[2], "signal") == 0) std::raise(SIGTERM);
    return std::atoi(argv[2]);
}
