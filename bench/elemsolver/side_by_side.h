#pragma once
// The skyline solver beside Eigen's SimplicialLDLT and CHOLMOD's supernodal
// factorization in the same process, on the same grids, in alternating
// rounds (bench/common/alternating_rounds.h).

namespace benchgrid {

// Registers the cases "SideBySide/neq:5k", ":50k" and ":200k".
void RegisterSideBySide();
// Prints the peers' BLAS and threads, the ratios and the flop counts of
// the cases that ran; false when a ratio that ran misses its goal.
bool PrintSideBySide();

}  // namespace benchgrid
