#pragma once
// Random orders drawn from the library's own generator (the Windows rand
// recurrence), so a seed repeats a run.

#include "calcframe_export.h"

namespace calcframe {
// Reseeds the generator behind RandomArray; the default seed is 1.
CALCFRAME_EXPORT void SeedRandom(unsigned seed);
// Starts the generator again from the last seed given (1 when none was): a
// run that restarts it draws the same orders however many draws came
// before it in the process.
CALCFRAME_EXPORT void RestartRandom();
}  // namespace calcframe

// Writes a uniformly random permutation of 0 … n − 1 to out.
CALCFRAME_EXPORT void RandomArray(int n, int* out);
