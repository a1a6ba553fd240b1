#pragma once
// The descriptors of the earth-pressure tool and its stand-alone run.

#include "earththrust/tuyali_data.h"

namespace earththrust {

// Tool code of every descriptor (the registry's code is "TYL").
inline constexpr const char* kToolCode = "MTYL";

// Stand-alone: file stem "ZadeZuz_TYL", two figure tabs and one report tab;
// the back layers become one default layer as thick as the wall.
void DescribeStandAlone(CTuYaLiData& data);
// Host mode, static or seismic, with the host's crane-rail count (3: two
// load groups named "工艺1", "工艺2").
void DescribeHostStatic(CTuYaLiData& data, int craneRails);
void DescribeHostSeismic(CTuYaLiData& data, int craneRails);

// The stand-alone entry: the shell's result.
int RunStandAlone(const char* workPath, const char* title);

// The host-mode entries on the host's project and scheme (borrowed). Both
// return 0 when the scheme's section holds no soil region, before touching
// anything; the data file is saved whatever the shell returned. Static:
// the shell's result (0 for a null project or scheme); seismic: 1.
int RunHostStatic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                  const char* title);
int RunHostSeismic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                   const char* title);

}  // namespace earththrust
