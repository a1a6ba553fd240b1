#include "winport/worker_threads.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace winport {

namespace {

// The count QUAY_THREADS sets, or 0 when it is unset or not a whole number
// from 1 on.
int ThreadsFromEnvironment() {
    const char* text = std::getenv(kThreadsVariable);
    if (text == nullptr) return 0;
    const char* end = text + std::strlen(text);
    long value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end || value < 1) return 0;
    return static_cast<int>(std::min<long>(value, kMaxWorkerThreads));
}

// The CPUs of the calling thread's affinity mask; the mask is sized for
// machines of any width.
int AllowedCpus() {
    for (int cpus = CPU_SETSIZE; cpus <= 1 << 16; cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr) break;
        const std::size_t bytes = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(bytes, set);
        const bool read = sched_getaffinity(0, bytes, set) == 0;
        const int count = read ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (read) return count;
        if (errno != EINVAL) break;
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

int WorkerThreadCount() {
    const int set = ThreadsFromEnvironment();
    if (set > 0) return set;
    return std::clamp(AllowedCpus(), 1, kMaxWorkerThreads);
}

int WorkerThreadCount(int wanted) { return wanted > 0 ? wanted : WorkerThreadCount(); }

}  // namespace winport
