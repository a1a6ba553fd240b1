// Test stand-in for the outside programs of FF and HMKT. Sleeps a little,
// so a caller that does not wait would return first, then writes its
// argument count, its first argument and its current folder to the file
// named by $QUAY_RECORD (under a temporary name, then renamed).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const char* target = std::getenv("QUAY_RECORD");
    if (target == nullptr) return 125;
    char cwd[4096];
    const std::string report = "program=" + std::string(argv[0]) + "\nargc=" + std::to_string(argc) +
                               "\ncwd=" + (::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?") + "\n";
    const std::string temporary = std::string(target) + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return 126;
    const bool written = std::fwrite(report.data(), 1, report.size(), file) == report.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), target) != 0) return 126;
    return 0;
}
