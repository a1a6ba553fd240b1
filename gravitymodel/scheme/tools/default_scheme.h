#pragma once
// The default gravity-wharf project and scheme that the tools' host-mode
// tests read: the project with its defaults (materials from the program
// folder), the scheme's caisson section placed at the project's levels and
// brought up to date.

#include <filesystem>
#include <string>

#include "gravitymodel/grqw_fangan.h"
#include "gravitymodel/grqw_gongcheng.h"

namespace gravitymodel {

void MakeDefaultScheme(const CGRQWGongCheng& project, CGRQWFangAn& scheme);

// The bytes of the project file and of the scheme record.
std::string ProjectBytes(const CGRQWGongCheng& project);
std::string SchemeBytes(const CGRQWFangAn& scheme);

// Writes project.txt and scheme.txt into the folder. 1, or 0 when a file
// cannot be written.
int WriteDefaultScheme(const std::filesystem::path& folder);

}  // namespace gravitymodel
