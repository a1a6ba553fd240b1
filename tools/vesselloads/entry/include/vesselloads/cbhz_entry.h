#pragma once
// The ship-load tool's entries: the descriptors, the stand-alone run and the
// host-mode run for the gravity-wharf design program, which takes the
// berth, levels, current, winds and ships from its project and scheme and
// gets the mooring force back into the scheme's cross-section.

#include "vesselloads/cbhz_data.h"

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

namespace vesselloads {

inline constexpr const char* kToolCode = "CBHZ";

void DescribeStandAlone(CChuanBoHeZaiData& data);
void DescribeHost(CChuanBoHeZaiData& data);

// The project's port category, wharf type, levels, winds, current and
// ships (into ship record A of the blocks, the port category into their
// current records) and the scheme's front bottom; the blocks' other values
// stay.
void TakeOverFromHost(CChuanBoHeZaiData& data, const gravitymodel::CGRQWGongCheng& project,
                      const gravitymodel::CGRQWFangAn& scheme);

// The shell's result.
int RunStandAlone(const char* workPath, const char* title);
// Always 1. The data file is saved whatever the shell did; the scheme's
// ship-load record is replaced only when this call computed the loads.
int RunHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
            const char* title);

}  // namespace vesselloads
