// The input check of the earth-pressure run. Every failure is reported.

#include <algorithm>
#include <limits>

#include <calcframe/messages.h>

#include "earththrust/tuyali_ji_suan.h"

namespace {
constexpr double kThicknessTolerance = 0.0001;
}  // namespace

void CTuYaLiToolJiSuan::BuildConstructionLayers() {
    std::vector<CStdTuCeng>& layers = buildData->backLayers.layers;
    layers.clear();
    buildData->standAlone = 0;
    buildData->zeroFrictionAboveCover = data->zeroFrictionAboveCover;
    // The construction wall stands in the same backfill with its top D lower.
    const double cut = data->wallHeight - buildData->wallHeight;
    double bottom = 0.0;
    for (const CStdTuCeng& layer : data->backLayers.layers) {
        bottom += layer.thickness;
        if (bottom <= cut + 0.00001) continue;
        layers.push_back(layer);
        if (layers.size() == 1) layers.back().thickness = bottom - cut;
    }
}

int CTuYaLiToolJiSuan::CheckPhase(int phase) {
    const CTuYaLiData& d = *PhaseData(phase);
    // Phase names appear only in host mode without earthquake, where both
    // phases are examined.
    const bool named = data->standAlone == 0 && !data->seismic;
    const char* phaseName = phase == 0 ? "施工" : "使用";
    double faiMin = std::numeric_limits<double>::max();
    double thickness = 0.0;
    for (const CStdTuCeng& layer : d.backLayers.layers) {
        faiMin = std::min({faiMin, layer.FaiAbove, layer.FaiBelow});
        thickness += layer.thickness;
    }
    int ok = 1;
    auto fail = [&](const char* plain, const char* withPhase) {
        if (named)
            tell_error1(0, withPhase, phaseName);
        else
            tell_error1(0, plain);
        ok = 0;
    };
    if (thickness + kThicknessTolerance < d.wallHeight)
        fail("墙后填料缺失，土层信息不完整", "%s期墙后填料缺失，土层信息不完整");
    // The Coulomb and Rankine roots need the ground slope within φ; under
    // earthquake the slope and the seismic angle together.
    if (d.groundSlope > faiMin)
        fail("地面倾角>土层内摩擦角，程序不支持这种计算!", "%s期地面倾角>土层内摩擦角，程序不支持这种计算!");
    if (phase == 1 && d.seismic) {
        bool tooSteep = false;
        for (const CStdTuCeng& layer : d.backLayers.layers)
            tooSteep = tooSteep || d.groundSlope + d.seismicData.AngleAbove > layer.FaiAbove ||
                       d.groundSlope + d.seismicData.AngleBelow > layer.FaiBelow;
        if (tooSteep)
            fail("地面倾角与地震角之和>土层内摩擦角，程序不支持这种计算!",
                 "%s期地面倾角与地震角之和>土层内摩擦角，程序不支持这种计算!");
    }
    return ok;
}

int CTuYaLiToolJiSuan::CheckData() {
    AdoptWiring();
    if (checkFailed) {
        checkFailed = 0;
        tell_error1(-1111, "");
    }
    if (!data) return 0;
    int ok = 1;
    if (buildData && data->standAlone == 0 && !data->seismic) {
        BuildConstructionLayers();
        ok = CheckPhase(0);
    }
    ok = CheckPhase(1) && ok;
    if (!ok) checkFailed = 1;
    return ok;
}
