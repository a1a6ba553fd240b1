/*
 * Counts the entries of /proc/self/task, one per live thread of the process, and polls that count
 * every 2 ms until it is down to a target or the time limit passes.
 */
#include "qbtest/other_threads.h"

#include <filesystem>
#include <system_error>
#include <thread>

namespace qbtest {

int ThreadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

void WaitForThreadsToEnd(int count, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ThreadCount() > count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace qbtest
