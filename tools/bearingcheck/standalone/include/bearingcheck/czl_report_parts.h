#pragma once
// Pieces the bearing-capacity documents share.

#include <string>
#include <vector>

#include <gravitychecks/dijichengzaili.h>

class CRTF;

namespace bearingcheck {

// The three standards of the document header.
const std::vector<std::string>& BearingDocumentCodes();

// Per interval of a non-uniform calculation: its centre (plane start x less
// the centre's offset, minus its depth), pz and pv, Δθ and δ, and the strip
// table; each line begins with `indent`.
void WriteIntervalDetails(CRTF* writer, const CDiJiCZL_Result& result, double startX, double angleStep,
                          const char* indent);

}  // namespace bearingcheck
