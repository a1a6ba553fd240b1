#pragma once
// The physical memory available to a calculation, as the sparse path and
// the memory-sized skyline entry ask for it.

#include "elemsolver_export.h"

namespace elemsolver {

// What a calculation leaves to the system of the available memory.
inline constexpr long long kReservedMemoryBytes = 100000000;

// Bytes available now: MemAvailable of /proc/meminfo (0 when unknown), or
// what a source installed with SetAvailableMemorySource answers.
long long AvailablePhysicalMemory();

// Replaces the source of AvailablePhysicalMemory; null restores
// /proc/meminfo. For tests that need a machine of a given size.
using AvailableMemorySource = long long (*)();
ELEMSOLVER_EXPORT void SetAvailableMemorySource(AvailableMemorySource source);

}  // namespace elemsolver
