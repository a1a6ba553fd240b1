#pragma once
// The physical memory available to a calculation, as the sparse path and
// the skyline solution ask for it, and the kernel's budget for a store kept
// in core.

#include "elemsolver_export.h"

namespace elemsolver {

// What a calculation leaves to the system of the available memory.
inline constexpr long long kReservedMemoryBytes = 100000000;

// Bytes available now: MemAvailable of /proc/meminfo (0 when unknown), or
// what a source installed with SetAvailableMemorySource answers.
long long AvailablePhysicalMemory();

// The largest store kept in one block in core, in bytes: above it the
// blocks are cut.
inline constexpr long long kLargestBlockBytes = 0x6400007;

// Bytes a symmetric solution in one block takes: the profile of `profile`
// doubles, the loads and pivots of neq equations and nc load cases, and
// the block tables.
long long InCoreBytes(long long profile, long long neq, long long nc, long long blocks);
// Whether that solution fits the budget: one block of at most
// kLargestBlockBytes, within the available memory less the reserve.
bool FitsInCore(long long profile, long long neq, long long nc, long long blocks);

// Replaces the source of AvailablePhysicalMemory; null restores
// /proc/meminfo. For tests that need a machine of a given size.
using AvailableMemorySource = long long (*)();
ELEMSOLVER_EXPORT void SetAvailableMemorySource(AvailableMemorySource source);

}  // namespace elemsolver
