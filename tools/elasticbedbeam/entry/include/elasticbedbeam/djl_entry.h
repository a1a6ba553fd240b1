#pragma once
// The elastic-foundation beam's entry: the descriptor that names the tool,
// its files and tabs, and the run of the calculation dialog shell with the
// input, figure and table pages, the crane-run dialog as the calculation's
// run seam and the documents as its documents step.

#include "elasticbedbeam/djl_data.h"

namespace elasticbedbeam {

inline constexpr const char* kToolCode = "DJL";

}  // namespace elasticbedbeam

// Code, names, file stem, flags and the four figure and two report tabs.
void SetDJLDescriptor(CDJLData* data);

// The export's work: design-code edition 2011, the work path for the call,
// the shell run modally. 1 whatever the engineer did.
int RunDJLTool(const char* workPath, const char* title);
