#pragma once
// How many threads a parallel loop of the calculations runs. Every such loop
// asks here, so one setting governs them all.

#include "winport_export.h"

namespace winport {

// The environment variable that sets the count for every parallel loop.
inline constexpr const char* kThreadsVariable = "QUAY_THREADS";
// More threads than this are never started, whatever the variable says.
inline constexpr int kMaxWorkerThreads = 1024;

// The number of threads a parallel loop uses when its caller asks for none
// in particular: the value of QUAY_THREADS when it is a whole number from 1
// on (at most kMaxWorkerThreads), else the number of CPUs this process may
// run on (its affinity mask, so a process confined by `taskset -c 0,1` runs
// two), never less than 1.
WINPORT_EXPORT int WorkerThreadCount();

// `wanted` when it is positive (a caller that fixes the count, such as a
// test), else WorkerThreadCount().
WINPORT_EXPORT int WorkerThreadCount(int wanted);

}  // namespace winport
