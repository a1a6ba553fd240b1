// Test helper for the runner tests, installed as "QuayHost" in a scratch
// install folder. Writes its arguments, one per line after their count, to
// a file named after its process id in $ARGV_RECORD_DIR (written under a
// temporary name, then renamed, so it appears whole).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* folder = std::getenv("ARGV_RECORD_DIR");
    if (folder == nullptr) return 125;
    std::string report = std::to_string(argc) + "\n";
    for (int i = 0; i < argc; ++i) report += std::string(argv[i]) + "\n";

    const std::string path = std::string(folder) + "/" + std::to_string(getpid());
    const std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return 126;
    const bool written = std::fwrite(report.data(), 1, report.size(), file) == report.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) return 126;
    return 0;
}
