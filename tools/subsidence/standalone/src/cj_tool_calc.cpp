// The stand-alone settlement tool's check, calculation and result file.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <toolframe/tool_values.h>

#include "subsidence/cj_tool_calc.h"

namespace subsidence {

namespace {
// Net intensities below this are no load.
constexpr double kNoLoad = 1e-5;

// A load counts only by what it adds beyond the excavated soil: 30 kPa over 18 kPa removed gives
// 12, while 10 kPa over 18 gives 0 and not -8.
double NetIntensity(double q, double removed) {
    const double net = q - removed;
    return net < kNoLoad ? 0.0 : net;
}

using toolframe::ToolRange;

// Why the cell of `label` cannot hold `value`, or empty.
std::string CellFault(const std::string& label, double value, ToolRange range) {
    const toolframe::ToolField field{label.c_str(), value, range};
    return toolframe::HoldsToolValue(field) ? std::string() : toolframe::ToolFieldFault(field);
}

// The refusal of the first soil cell of the layers in use that the
// calculation cannot take, or empty: the bottom elevations, the unit
// weights, the pre-consolidation pressure of a soil that is not normally
// consolidated, the consolidation coefficient of a run over time, and every
// point of the e-p curves, as the tables show them.
std::string FirstLayerFault(const gravitymodel::CMTBZZK& hole, bool preConsolidated, bool overTime) {
    // The first fault ends the search, so layers are checked from the top and cells in a fixed
    // order. Layers beyond UsedLayers() are not looked at.
    for (int i = 0; i < hole.UsedLayers(); ++i) {
        const gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(i)];
        const std::string row = calcframe::FormatTyped("第%d层", i + 1);
        std::string found = CellFault(row + "层底标高(m)", layer.BottomElev, ToolRange::Any);
        if (found.empty()) found = CellFault(row + "重度(kN/m3)", layer.GamaAbove, ToolRange::NonNegative);
        if (found.empty()) found = CellFault(row + "浮重度(kN/m3)", layer.GamaBelow, ToolRange::NonNegative);
        // The pressure is checked only when the caller says the soil state needs it, so a bad
        // value in an unused cell does not block the run.
        if (found.empty() && preConsolidated)
            found = CellFault(row + "前期固结压力(kPa)", layer.PreConsolidationP, ToolRange::NonNegative);
        if (found.empty() && overTime) found = CellFault(row + "竖向固结系数", layer.Cv, ToolRange::NonNegative);
        const gravitymodel::CTuCengEP& curve = layer.EpCurve;
        // The two columns may differ in length; the shorter one bounds the index into both.
        const std::size_t points = std::min(curve.Pressures.size(), curve.VoidRatios.size());
        for (std::size_t k = 0; k < points && found.empty(); ++k) {
            const std::string level = calcframe::FormatTyped("%se-p曲线第%d级", row, static_cast<int>(k + 1));
            found = CellFault(level + "压力(kPa)", curve.Pressures[k], ToolRange::NonNegative);
            if (found.empty()) found = CellFault(level + "孔隙比", curve.VoidRatios[k], ToolRange::NonNegative);
        }
        if (!found.empty()) return found;
    }
    return {};
}

// The refusal of the first side-load cell the calculation cannot take, or
// empty: the start, a width above zero, intensities of zero or more.
std::string FirstSideLoadFault(const std::vector<gravitymodel::CMTChenJiangLoad>& loads) {
    // The four texts of a load are all built before the inner loop starts, and the first that is
    // not empty is returned, so the order in the braces is the order of reporting.
    for (std::size_t j = 0; j < loads.size(); ++j) {
        const gravitymodel::CMTChenJiangLoad& load = loads[j];
        const std::string row = calcframe::FormatTyped("第%d个边载", static_cast<int>(j + 1));
        for (const std::string& found : {CellFault(row + "起点位置(m)", load.x, ToolRange::Any),
                                         CellFault(row + "分布宽度(m)", load.Width, ToolRange::Positive),
                                         CellFault(row + "P0(kPa)", load.q1, ToolRange::NonNegative),
                                         CellFault(row + "P1(kPa)", load.q2, ToolRange::NonNegative)})
            if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

int CChenJiangToolResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    return file && CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CChenJiangToolResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

int CChenJiangToolJiSuan::CheckData() {
    const CChenJiangToolData& d = Data();
    std::vector<std::string> messages;
    // Gives at most one message, for the first bad field in this list. The month count is checked
    // even when the time switch is off. The later checks run regardless, so one call can report
    // several kinds of fault.
    if (const std::string fault = toolframe::FirstFieldFault({{"地面标高(m)", d.groundLevel},
                                                              {"原地面标高(m)", d.naturalGround},
                                                              {"水位标高(m)", d.waterLevel},
                                                              {"基础底宽(m)", d.baseWidth, ToolRange::Positive},
                                                              {"P0(kPa)", d.p0, ToolRange::NonNegative},
                                                              {"P1(kPa)", d.p1, ToolRange::NonNegative},
                                                              {"τ(kPa)", d.tau},
                                                              {"压缩层应力比", d.stressRatio, ToolRange::Positive},
                                                              {"修正系数ms", d.ms, ToolRange::Positive},
                                                              {"计算点位置(m)", d.pointX},
                                                              {"月数", d.months, ToolRange::NonNegative}});
        !fault.empty())
        messages.push_back("错误！" + fault + "\n");
    const gravitymodel::CMTBZZK& hole = d.borehole;
    const int layers = hole.UsedLayers();
    // The flags mirror what the run uses: any state other than 0 needs the pre-consolidation
    // pressure, and only a time switch of exactly 1 needs the consolidation coefficient.
    if (const std::string fault = FirstLayerFault(hole, d.soilState != 0, d.atTime == 1); !fault.empty())
        messages.push_back("错误！" + fault + "\n");
    if (const std::string fault = FirstSideLoadFault(d.sideLoads); !fault.empty())
        messages.push_back("错误！" + fault + "\n");
    // Equal levels pass and mean that nothing was excavated.
    if (d.naturalGround < d.groundLevel) messages.emplace_back("错误！原地面标高不能低于地面标高\n");
    // The layer count is tested first because the index would otherwise run below zero. With the
    // ground at -1, a lowest bottom of -0.5 is refused and one of -1 passes.
    if (layers > 0 && hole.Layers[static_cast<std::size_t>(layers - 1)].BottomElev > d.groundLevel)
        messages.emplace_back("错误！地面标高不能低于最下层地层底标高\n");
    // Bottoms must not rise from one layer to the next; equal bottoms pass. Only the first
    // offending pair is reported.
    for (int i = 0; i + 1 < layers; ++i)
        if (hole.Layers[static_cast<std::size_t>(i)].BottomElev < hole.Layers[static_cast<std::size_t>(i + 1)].BottomElev) {
            messages.push_back(calcframe::FormatTyped("错误！第%d地层层底标高不能低于第%d地层\n", i + 1, i + 2));
            break;
        }
    const std::size_t n = d.sideLoads.size();
    // Each pair is compared once, and every overlapping pair gets its own message.
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t k = j + 1; k < n; ++k) {
            const gravitymodel::CMTChenJiangLoad& a = d.sideLoads[j];
            const gravitymodel::CMTChenJiangLoad& b = d.sideLoads[k];
            // Loads that only touch are allowed: one at -8 of width 4 ends at -4, so a neighbour
            // starting at -4 passes and one starting at -5 overlaps.
            if (a.x + a.Width > b.x && a.x < b.x + b.Width)
                messages.push_back(calcframe::FormatTyped("错误！第%d个边载不能与%d个边载重叠\n",
                                                          static_cast<int>(j + 1), static_cast<int>(k + 1)));
        }
    if (messages.empty()) return 1;
    tell_error1(-1111, "");
    // The message goes in as an argument and not as the format, so a percent sign in it is not
    // interpreted.
    for (const std::string& message : messages) tell_error1(100, "%s", message);
    return 0;
}

double CChenJiangToolJiSuan::ExcavatedStress() const {
    const CChenJiangToolData& d = Data();
    // Works on a copy, so this const method can set the mouth to the natural ground without
    // changing the input data.
    gravitymodel::CMTBZZK hole = d.borehole;
    hole.TopElev = d.naturalGround;
    return hole.GetSimgac(d.groundLevel, d.waterLevel);
}

int CChenJiangToolJiSuan::JiSuan() {
    CChenJiangToolData& d = Data();
    // The borehole's own mouth and position are overwritten in the input data, so this must come
    // before SetDiCeng hands the borehole to the kernel.
    d.borehole.TopElev = d.naturalGround;
    d.borehole.Position = d.pointX;

    CMTChenJiangJiSuan calc;
    calc.m_dJiChuBG = d.groundLevel;
    calc.m_dShuiWei = d.waterLevel;
    calc.m_dFenCengH = kToolSliceThickness;
    calc.m_dMs = d.ms;
    calc.m_dYingLiBi = d.stressRatio;
    calc.m_DiJiState = static_cast<DIJI_STATE>(d.soilState);

    // The same excavated stress is taken off the base pressures and the side loads; the horizontal
    // load tau is passed on unreduced.
    const double removed = ExcavatedStress();
    calc.AddChuiZhiTiaoLoad(0.0, d.baseWidth, d.groundLevel, NetIntensity(d.p0, removed),
                            NetIntensity(d.p1, removed), 0.0, 0.0);
    calc.AddShuiPingLoad(0.0, d.baseWidth, d.groundLevel, d.tau, 0.0, 0.0);
    // Side loads act at their own elevation y, while the base loads act at the ground level.
    for (const gravitymodel::CMTChenJiangLoad& load : d.sideLoads)
        calc.AddChuiZhiTiaoLoad(load.x, load.Width, load.y, NetIntensity(load.q1, removed),
                                NetIntensity(load.q2, removed), 0.0, 0.0);

    calc.SetDiCeng(d.borehole);
    calc.JiSuanFinal(Res());
    // Uses the same kernel object and result as the final settlement, after it. The kernel takes
    // seconds: 1.5 months become 3888000.
    if (d.atTime == 1) calc.JiSuanSomeTime(d.months * kSecondsPerMonth, Res());
    return 1;
}

double CompressionModulus(const gravitymodel::CTuCengEP& curve) {
    if (curve.Pressures.empty() || curve.VoidRatios.empty()) return 0.0;
    const double e100 = curve.Get_e(100.0);
    const double e200 = curve.Get_e(200.0);
    // The factor 0.1 is the step from 100 to 200 kPa in MPa. With void ratios 0.80 and 0.75 the
    // result is 1.80 · 0.1 / 0.05 = 3.6 MPa. The threshold keeps a flat or rising curve from
    // giving a division by zero or a negative modulus.
    return e100 - e200 > 1e-9 ? (1 + e100) * 0.1 / (e100 - e200) : 0.0;
}

}  // namespace subsidence
