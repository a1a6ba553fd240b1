#pragma once
// The committed scheme (pier-default/pier.xml and pier.cb): the segment
// fixture's platform in front, a rear platform of one segment, both crane
// states on its rails, two machines of each kind, the three-stratum soil
// profile and the two ships of the site fixture.

#include <piermodel/pdqw_fangan.h>

namespace pierharness {

inline constexpr const char* kPierDefaultFolder = "pier-default";

void BuildPierScheme(CPDQWFAData& data);
// The deck top and the lower 3D extent the host keeps beside the file (the
// project file holds neither).
void SetPierLevels(CPDQWFAData& data);

}  // namespace pierharness
