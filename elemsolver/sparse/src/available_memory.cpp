#include "elemsolver/available_memory.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

namespace elemsolver {
namespace {

long long ReadMemAvailable() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) != 0) continue;
        std::istringstream fields(line.substr(13));
        long long kilobytes = 0;
        return fields >> kilobytes ? kilobytes * 1024 : 0;
    }
    return 0;
}

std::atomic<AvailableMemorySource> g_source{nullptr};

}  // namespace

long long AvailablePhysicalMemory() {
    const AvailableMemorySource source = g_source.load();
    return source ? source() : ReadMemAvailable();
}

void SetAvailableMemorySource(AvailableMemorySource source) { g_source.store(source); }

}  // namespace elemsolver
