#pragma once
// The soil domain of the geology tests: two boreholes at x 0 and 20, three
// layers with bottoms −5, −10, −20 under a top at 0. Left column (0, y)
// numbered 1–4 and right column (20, y) numbered 5–8 for y = 0, −5, −10,
// −20; region k (named namePrefix + (k + 1)) is the rectangle between two
// boundaries.

#include <string>

#include "gravitymodel/soil_domain.h"

namespace gm_test {

inline gravitymodel::CSoilLayerDomain ThreeLayers(const std::string& namePrefix) {
    gravitymodel::CSoilLayerDomain d;
    const double ys[4] = {0, -5, -10, -20};
    for (int k = 0; k < 4; ++k) d.NodesFix.push_back({k + 1, 0.0, ys[k]});
    for (int k = 0; k < 4; ++k) d.NodesFix.push_back({k + 5, 20.0, ys[k]});
    for (int k = 0; k < 3; ++k) {
        gravitymodel::CDomainTuCeng layer;
        layer.Name = namePrefix + std::to_string(k + 1);
        layer.NodeNos = {k + 1, k + 2, k + 6, k + 5};
        d.Layers.push_back(layer);
    }
    return d;
}

}  // namespace gm_test
