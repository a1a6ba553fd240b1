// The input check of the earth-pressure run. Every failure is reported.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <calcframe/messages.h>
#include <toolframe/tool_values.h>

#include "earththrust/tuyali_ji_suan.h"

namespace {

// Decides whether a calculation may run and, in host mode without earthquake, derives the
// construction-phase backfill first. CheckData is the entry and examines the phases through
// CheckPhase. CheckPhase calls CheckNumbers, which goes on to CheckRanges only when the numbers
// are usable, and then compares the layers with the wall height and ground slope. That order
// matters because a nan would slip through the later sums and comparisons. Each step reports its
// own failures and returns 1 for pass or 0 for fail, and checkFailed carries a failed result over
// to the next CheckData call.
constexpr double kThicknessTolerance = 0.0001;

// Reports a number the formulas cannot take, with the phase when named.
void ReportInvalid(const char* phase, const std::string& what) {
    if (phase)
        tell_error1(0, "%s期%s，不计算土压力!", phase, what);
    else
        tell_error1(0, "%s，不计算土压力!", what);
}

}  // namespace

int CTuYaLiToolJiSuan::CheckNumbers(const CTuYaLiData& d, const char* phase) {
    // A damaged or edited file may carry nan, inf or ±1e308: every number
    // the calculation reads must be finite, the wall height positive.
    int ok = 1;
    // Clears ok but lets the scan go on, so one run lists all the unusable numbers instead of
    // stopping at the first.
    auto finite = [&](const std::string& label, double value) {
        if (toolframe::IsToolValue(value)) return;
        ReportInvalid(phase, label + "的值无效");
        ok = 0;
    };
    finite("墙高(m)", d.wallHeight);
    finite("墙背倾角(°)", d.wallAngle);
    finite("地面倾角(°)", d.groundSlope);
    finite("地面均载(kPa)", d.groundLoad);
    if (d.platformOn) {
        finite("卸荷点深度(m)", d.platformDepth);
        finite("卸荷板外伸长度(m)", d.platformOverhang);
        finite("卸荷板厚度(m)", d.platformThickness);
    }
    for (int g = 0; g < CTuYaLiData::kGroups; ++g) {
        const std::string group = "第" + std::to_string(g + 1) + "组";
        // The clamp keeps a damaged count from running the loop past the load table: a count of -3
        // examines nothing, and one above kMaxLoads examines kMaxLoads entries.
        const int concentrated = std::clamp(d.concentratedCount[g], 0, CTuYaLiData::kMaxLoads);
        for (int j = 0; j < concentrated; ++j) {
            const gravitymodel::CMTLoadJiZhong& load = d.JiZhong(g, j);
            for (double value : {load.x, load.y, load.Angle, load.Value})
                if (!toolframe::IsToolValue(value)) {
                    ReportInvalid(phase, group + "集中荷载第" + std::to_string(j + 1) + "个的参数无效");
                    ok = 0;
                    // Leaves only the loop over this load's values: one message per load is
                    // enough, and the next load is still examined.
                    break;
                }
        }
        const int distributed = std::clamp(d.distributedCount[g], 0, CTuYaLiData::kMaxLoads);
        for (int j = 0; j < distributed; ++j) {
            const gravitymodel::CMTLoadFenBuShuXiang& load = d.FenBu(g, j);
            for (double value : {load.StartX, load.Length, load.q1, load.q2})
                if (!toolframe::IsToolValue(value)) {
                    ReportInvalid(phase, group + "分布荷载第" + std::to_string(j + 1) + "个的参数无效");
                    ok = 0;
                    break;
                }
        }
    }
    // Bounded by the size of the depth array itself, so a wrong level count cannot index beyond
    // it.
    const int levels = std::clamp(d.levelCount, 0, static_cast<int>(d.levelDepth.size()));
    for (int i = 0; i < levels; ++i) finite("水位深度(m)", d.levelDepth[static_cast<std::size_t>(i)]);
    for (const CTuYaLiTuCeng* layers : {&d.backLayers, &d.frontLayers}) {
        for (std::size_t i = 0; i < layers->layers.size(); ++i) {
            const CStdTuCeng& layer = layers->layers[i];
            const std::string name = (layers == &d.backLayers ? "墙后填料第" : "墙前地层第") + std::to_string(i + 1) + "层";
            for (double value : {layer.thickness, layer.GamaAbove, layer.GamaBelow, layer.FaiAbove, layer.FaiBelow,
                                 layer.CAbove, layer.CBelow, layer.DeltaAbove, layer.DeltaBelow})
                if (!toolframe::IsToolValue(value)) {
                    ReportInvalid(phase, name + "的参数无效");
                    ok = 0;
                    break;
                }
        }
    }
    if (ok && d.wallHeight <= 0) {
        ReportInvalid(phase, "墙高(m)必须大于零");
        ok = 0;
    }
    // Ranges are judged only on numbers already found finite; the result then becomes the result
    // of the whole check.
    if (ok) ok = CheckRanges(d, phase);
    return ok;
}

int CTuYaLiToolJiSuan::CheckRanges(const CTuYaLiData& d, const char* phase) {
    // Values no soil or platform can have: a negative unit weight,
    // thickness, friction angle or cohesion (a weightless fill draws the
    // wall without pressure).
    using toolframe::ToolRange;
    // Holds the first range fault only. The platform is tested before the layers, and a non-empty
    // text stops the layer loops, so at most one range message appears per call.
    std::string fault;
    if (d.platformOn)
        fault = toolframe::FirstFieldFault({{"卸荷点深度(m)", d.platformDepth, ToolRange::NonNegative},
                                            {"卸荷板外伸长度(m)", d.platformOverhang, ToolRange::NonNegative},
                                            {"卸荷板厚度(m)", d.platformThickness, ToolRange::Positive}});
    for (const CTuYaLiTuCeng* layers : {&d.backLayers, &d.frontLayers}) {
        for (std::size_t i = 0; fault.empty() && i < layers->layers.size(); ++i) {
            const CStdTuCeng& layer = layers->layers[i];
            fault = toolframe::FirstFieldFault({{"厚度(m)", layer.thickness, ToolRange::NonNegative},
                                                {"水上重度(kN/m³)", layer.GamaAbove, ToolRange::NonNegative},
                                                {"水下重度(kN/m³)", layer.GamaBelow, ToolRange::NonNegative},
                                                {"水上内摩擦角(°)", layer.FaiAbove, ToolRange::NonNegative},
                                                {"水下内摩擦角(°)", layer.FaiBelow, ToolRange::NonNegative},
                                                {"水上粘聚力(kPa)", layer.CAbove, ToolRange::NonNegative},
                                                {"水下粘聚力(kPa)", layer.CBelow, ToolRange::NonNegative}});
            if (!fault.empty())
                fault = (layers == &d.backLayers ? "墙后填料第" : "墙前地层第") + std::to_string(i + 1) + "层" + fault;
        }
    }
    if (fault.empty()) return 1;
    ReportInvalid(phase, fault);
    return 0;
}

// Refills the construction layers from the backfill, leaving out the top `cut` metres. With wall
// heights 10 and 8 the cut is 2: layers of 1.5, 3 and 6 have bottoms at 1.5, 4.5 and 10.5, so the
// first is dropped, the second is kept with 4.5 - 2 = 2.5, and the third stays whole.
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
        // The tolerance also drops a layer that ends at the cut, which rounding could otherwise
        // keep as a sliver of almost no thickness.
        if (bottom <= cut + 0.00001) continue;
        layers.push_back(layer);
        // Only the first kept layer can straddle the cut; the layers below it keep their full
        // thickness.
        if (layers.size() == 1) layers.back().thickness = bottom - cut;
    }
}

int CTuYaLiToolJiSuan::CheckPhase(int phase) {
    const CTuYaLiData& d = *PhaseData(phase);
    // Phase names appear only in host mode without earthquake, where both
    // phases are examined.
    const bool named = data->standAlone == 0 && !data->seismic;
    const char* phaseName = phase == 0 ? "施工" : "使用";
    if (!CheckNumbers(d, named ? phaseName : nullptr)) return 0;
    // Starting from the largest double means that an empty layer list cannot trip the slope test;
    // the thickness test below is the one that catches it.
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
    // The tolerance absorbs rounding in the summed thicknesses: for a wall of 10, layers totalling
    // 9.99995 pass and 9.9995 fail.
    if (thickness + kThicknessTolerance < d.wallHeight)
        fail("墙后填料缺失，土层信息不完整", "%s期墙后填料缺失，土层信息不完整");
    // The Coulomb and Rankine roots need the ground slope within φ; under
    // earthquake the slope and the seismic angle together.
    if (d.groundSlope > faiMin)
        fail("地面倾角>土层内摩擦角，程序不支持这种计算!", "%s期地面倾角>土层内摩擦角，程序不支持这种计算!");
    if (phase == 1 && d.seismic) {
        bool tooSteep = false;
        // Each seismic angle is compared with the friction angle of the same side of the water
        // level. With a slope of 10° and an AngleAbove of 5°, a layer needs a FaiAbove of at least
        // 15°.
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
    // The flag is cleared before the phases are examined again, so this message answers a failure
    // of the previous call and is given once for it.
    if (checkFailed) {
        checkFailed = 0;
        tell_error1(-1111, "");
    }
    if (!data) return 0;
    int ok = 1;
    if (buildData && data->standAlone == 0 && !data->seismic) {
        // Has to come before CheckPhase(0), so that the phase is judged on layers cut from the
        // present backfill and not on those of an earlier run.
        BuildConstructionLayers();
        ok = CheckPhase(0);
    }
    // CheckPhase stands left of && so that it runs even when the construction phase failed, and
    // the user sees the faults of both phases.
    ok = CheckPhase(1) && ok;
    if (!ok) checkFailed = 1;
    return ok;
}
