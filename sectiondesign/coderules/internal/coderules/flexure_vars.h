#pragma once
// The named flexure results ("Wan." keys) and the ξ comparison texts that
// the flexure designs of both editions write.

#include <string>
#include <string_view>

#include <calcframe/var_store.h>

namespace coderules {

// One of the flag keys ("Wan.bDanJin", "Wan.bChaoJM", …) with its label.
void SetFlexureFlag(CVarStore& store, std::string_view key, int value);
// "Wan.Ksai" … "Wan.rou_max" in their order; "Wan.x" is ξ·depth.
void SetFlexureValues(CVarStore& store, float ksi, float ksib, float depth, float rouMin,
                      float rouMinYa, float rouMax);
// "Wan.RTF.Ksai" of a single design (capped: αs was held at αsb) and of a
// double design.
std::string KsaiSingleText(float ksi, float ksib, float epsArg, bool capped);
std::string KsaiDoubleText(float ksi, float ksib);

}  // namespace coderules
