#pragma once

#include <chrono>

// Threads a library started and is ending when the test's main returns: the
// leak check at exit runs while such a thread frees its data and reports
// the data as lost. A main calls ThreadCount() before it starts the
// library and WaitForThreadsToEnd() with that count before it returns.
namespace qbtest {

// The threads of this process (1 when only the main thread runs).
int ThreadCount();

// Waits until no more than `count` threads run, or `limit` has passed.
void WaitForThreadsToEnd(int count, std::chrono::milliseconds limit = std::chrono::milliseconds(300));

}  // namespace qbtest
