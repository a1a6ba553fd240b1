#pragma once
// The reinforcement ranges of a slab section: bar diameters and spacings
// (minimum, optimum, maximum, mm) and the general setting's diameter limit.

#include <string>

// 1 when every test passes (message empty); 0 at the first failure with
// its text in `message`. Mode 1: every diameter stays below the limit; 2
// or more: every diameter reaches it; any other mode: the limit is not
// used. The optimum spacing is not compared.
int CheckSlabGangJinRange(std::string& message, int limit, int mode, const int* diameters, const int* spacings);
