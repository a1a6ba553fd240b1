#pragma once
// The launcher's version texts and the data-version check.

#include <string>
#include <string_view>

#include "launcher/quay_bench_data.h"

// The software version text made from a version block: major.minor, "PB"
// and the product version's third field when it is not "0", "_" and the
// file version's third field ("1.0.70320.3" with "1.0.2.0" gives
// "1.0PB2_70320"). The program data version when the file version has no
// second dot or either version is empty.
std::string GetSoftwareVersion(std::string_view fileVersion, std::string_view productVersion);

// The launcher's own software version, from its version information.
std::string GetSoftwareVersion();

// Compares the program data version with the stored one, field by field
// over the dot-separated numbers (empty fields skipped, a missing field
// -1): 1 when the program's is newer, 0 when equal, -1 when the work path
// holds data of a newer version.
int CompareDataVersion(const CQuayBenchData& data);
