#pragma once
// Sections shared by the stability tests: the φ = 0 slope of the given-circle
// example, one soil layer record, and the fixture folder.

#include <string>

#include "stabilityarc/zhengti_data.h"

namespace zttest {

std::string Fixture(const std::string& relative);

// A soil record of one unit weight above water, γsat and γ′, c and φ the
// same above and below water.
gravitymodel::CMTBZDC Soil(const char* name, double bottom, double gamma, double gammaSat, double gammaBelow,
                           double c, double fai);

// A 1:2 slope 10 m high from (0, 0) to (20, 10), level ground on both
// sides, one borehole of c = 20 kPa, φ = 0, γ = 18 kN/m³ to −30, water far
// below, the excavation line on the ground but for a fill pocket 2 cm deep
// at x 30 … 32 (the check wants a fill region); the given circle centre
// (5, 20), radius 22, γ0 = γR = γs = 1, total stress, simple slices of the
// width given.
void Phi0Slope(CZhengTiWenDingData& data, gravitymodel::CSoilLayerDomain& domain, double sliceWidth);

}  // namespace zttest
