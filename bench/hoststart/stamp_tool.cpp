// A tool that returns at once: its entry prints the monotonic clock in
// nanoseconds on stdout, so that the starter knows when it was called.

#include <cstdio>
#include <ctime>

#include "tool_entry.h"

QUAY_TOOL_ENTRY int ZADEZUZ_TuYaLi(ui::Window*, const char*, const char*) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("entry_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    return 1;
}
