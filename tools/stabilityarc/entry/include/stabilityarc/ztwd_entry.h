#pragma once
// The stability tool's descriptors and its stand-alone and host-mode runs.

#include "stabilityarc/zhengti_data.h"

namespace stabilityarc {

inline constexpr const char* kToolCode = "ZTWD";

// Stand-alone: file stem "ZadeZuz_ZTWD", full name "整体稳定计算工具".
void DescribeStandAlone(CZhengTiWenDingData& data);
// Host mode: file stem "JiSuanZTWD", full name "整体稳定计算".
void DescribeHost(CZhengTiWenDingData& data);

// The stand-alone entry on a default project, scheme and caisson section
// whose soil domain is the fill domain, with the default example: the
// shell's result.
int RunStandAlone(const char* workPath, const char* title);
// The host-mode entry on the host's project and scheme (borrowed, never
// written): the data file "JiSuanZTWD.dat" is read, the geology taken from
// the project (the tool's seven soil values of the first borehole kept),
// the section translated; the data file is saved whatever the shell
// returned. The shell's result (0 for a null project or scheme).
int RunHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
            const char* title);

}  // namespace stabilityarc
