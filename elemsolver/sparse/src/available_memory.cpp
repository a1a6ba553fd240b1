/*
 * Answers how much memory a calculation may use and whether a one-block solution fits into it. The
 * figure is read afresh on each request, from an installed source if there is one.
 */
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
        // The field is in kilobytes: 2048 gives 2097152.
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

long long InCoreBytes(long long profile, long long neq, long long nc, long long blocks) {
    return (profile + neq * (nc + 1) + 2) * 8 + neq * 8 + blocks * 12LL + 20;
}

// Where the available memory is unknown it counts as 0, the budget turns negative and nothing
// fits.
bool FitsInCore(long long profile, long long neq, long long nc, long long blocks) {
    return profile * 8 <= kLargestBlockBytes &&
           InCoreBytes(profile, neq, nc, blocks) <= AvailablePhysicalMemory() - kReservedMemoryBytes;
}

}  // namespace elemsolver
