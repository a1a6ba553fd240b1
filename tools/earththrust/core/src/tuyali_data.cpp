// The earth-pressure data object's defaults.

#include <cmath>
#include <numbers>

#include <winport/format.h>

#include "earththrust/tuyali_data.h"

// Starts a data object with empty layer lists and numbered default names for loads and water
// levels, and converts a length along the wall back to a horizontal offset.
CTuYaLiData::CTuYaLiData() {
    backLayers.layers.clear();
    frontLayers.layers.clear();
    for (int j = 0; j < kMaxLoads; ++j)
        for (int g = 0; g < kGroups; ++g) {
            JiZhong(g, j).SetName(winport::Format("集中荷载%d", j + 1));
            FenBu(g, j).SetName(winport::Format("分布荷载%d", j + 1));
        }
    for (int k = 0; k < kMaxLevels; ++k) levelName[static_cast<std::size_t>(k)] = winport::Format("水位%d", k + 1);
}

// The length runs along the sloping back, hence the sine: 10 at 30° gives 5.
double CTuYaLiData::GetBackX(double length) const { return std::sin(wallAngle * std::numbers::pi / 180.0) * length; }
