// The bearing tool's host-mode calculation and result.

#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <subsidence/bed_actions.h>
#include <subsidence/bed_host_reads.h>
#include <subsidence/exchange_files.h>
#include <ui/requests.h>

#include "bearingcheck/czl_host_calc.h"
#include "bearingcheck/czl_tool_calc.h"

namespace bearingcheck {

namespace {
// Turns each combination into one record in each of four parallel lists of its route, where index
// j is the combination's place in the data. CheckData comes first, as it bounds the inputs and
// prepares the borehole that CalcRoute hands on; JiSuan then refreshes the tabs and runs the
// routes. The exchange file and the report pair records with combinations by position alone, so
// the combination lists must not change after a calculation. CalcRoute also writes the wave state
// into the combinations themselves.
constexpr int kQuayWall = 0;  // the project's wharf type "岸壁"
}  // namespace

// CalcRoute and the report both ask here which side carries the larger stress, so a change moves
// the calculation and the printed values together.
bool IsMirrored(const CGRQWWDJSActionCombination& combination) {
    return combination.combType == mtcomb::kTransient && combination.hasBackfill == 0;
}

// A combination that is neither transient nor seismic gets the persistent factor.
double ResistanceFactor(const CDiJiCZLHostData& data, const CGRQWWDJSActionCombination& combination) {
    if (combination.combType == mtcomb::kTransient) return data.gammaRTransient;
    if (combination.combType == mtcomb::kSeismic) return data.gammaRSeismic;
    return data.gammaRPersistent;
}

int CDiJiCZLHostResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    return file && CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CDiJiCZLHostResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

// Only the bed-stress list is compared, since CalcRoute adds to it once per combination. A route
// with no combinations and no records matches as well.
bool CDiJiCZLHostResult::MatchesCombinations() const {
    if (!m_pData) return false;
    for (int r = 0; r < m_pData->RouteCount(); ++r)
        if (routes[static_cast<std::size_t>(r)].bedStresses.size() !=
            m_pData->routeCombinations[static_cast<std::size_t>(r)].size())
            return false;
    return true;
}

int CDiJiCZLHostResult::WriteDJYLExchange(const std::string& path) const {
    if (!m_pData) return 0;
    std::vector<subsidence::DJYLRoute> out(static_cast<std::size_t>(m_pData->RouteCount()));
    for (std::size_t r = 0; r < out.size(); ++r) {
        // The exchange routes hold plain pointers into the data and the result, which keep
        // ownership; they are used up before this method returns.
        for (const auto& combination : m_pData->routeCombinations[r]) out[r].combinations.push_back(combination.get());
        for (const CGRQWJiChuangYingLi& bed : routes[r].bedStresses) out[r].bedStresses.push_back(&bed);
    }
    return subsidence::WriteDJYLExchange(path, out);
}

int CDiJiCZLHostJiSuan::CheckData() {
    const CDiJiCZLHostData& d = Data();
    if (d.zoneCount < 1 || d.zoneCount > CDiJiChengZaiLiJiSuan::kMaxIntervals) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("分区数M的值%d不在1…%d之内，不计算地基承载力!", d.zoneCount,
                                                       CDiJiChengZaiLiJiSuan::kMaxIntervals));
        return 0;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(d.angleStep >= CDiJiChengZaiLiJiSuan::kMinSpiralStep && d.angleStep <= CDiJiChengZaiLiJiSuan::kMaxSpiralStep)) {
        ui::MessageBox(nullptr, calcframe::FormatTyped("极角增量(°)的值%g不在0.001…360之内，不计算地基承载力!", d.angleStep));
        return 0;
    }
    // Reached only when both checks pass. It changes the borehole in the data object, the one
    // CalcRoute passes to the bearing calculation.
    CopyStrengthToSecondPair(Data().borehole);
    return 1;
}

int CDiJiCZLHostJiSuan::JiSuan() {
    CDiJiCZLHostData& d = Data();
    d.UpdateDiJiCZLTabs();
    // The conditions run in order: the wharf type is read only with a project, and the routes run
    // only for a quay wall. JiSuan returns 1 either way, so the calculated mark tells whether
    // results exist.
    if (d.project && subsidence::HostWharfType(*d.project) == kQuayWall && CalcDiJiCZLRoutes())
        Result().calculated = 1;
    return 1;
}

int CDiJiCZLHostJiSuan::CalcDiJiCZLRoutes() {
    const CDiJiCZLHostData& d = Data();
    if (!d.project || !d.Section()) return 0;
    for (int r = 0; r < d.RouteCount(); ++r) CalcRoute(r);
    return 1;
}

void CDiJiCZLHostJiSuan::CalcRoute(int route) {
    CDiJiCZLHostData& d = Data();
    const gravitymodel::CGRQWGongCheng& project = *d.project;
    const gravitymodel::CGRQWDuanMianBase& section = *d.Section();
    const gravitymodel::CGRQWJiChuang& jc = section.JiChuang;
    CombinationList& combinations = d.routeCombinations[static_cast<std::size_t>(route)];
    CDiJiCZLHostResult::Route& out = Result().routes[static_cast<std::size_t>(route)];

    // 1: the base between the front toe and the heel, on the bed top.
    const double x1 = subsidence::HostToeX(section);
    const double B = subsidence::HostBaseWidth(section);
    const double x2 = x1 + B;
    const double baseLevel = subsidence::HostBedTop(project);
    // 2: fresh lists, one bearing result per combination.
    out.loads.clear();
    out.bedStresses.clear();
    // These two lists get their full length at once. In a bed-only run the entries keep their
    // start values, and the lists still line up with the stresses for the report.
    out.bearings.assign(combinations.size(), CDiJiCZL_Result{});
    out.failures.assign(combinations.size(), 0);

    subsidence::CBedActionEvaluator evaluator(project, section, d.scheme->StructureType);
    evaluator.bedThicknessEarth = true;
    for (std::size_t j = 0; j < combinations.size(); ++j) {
        CGRQWWDJSActionCombination& combination = *combinations[j];
        const bool mirrored = IsMirrored(combination);
        // The wave state the evaluation uses: a transient combination takes
        // the trough only with backfill in place.
        combination.waveState = combination.combType == mtcomb::kTransient ? combination.hasBackfill : 1;
        CDiJiYingLiResultOne lists;
        evaluator.EvaluateBedActions(route, combination, x1, baseLevel, d.calcLength, lists);
        out.loads.push_back(lists);

        CGRQWJiChuangYingLi bed;
        bed.baseLeftX = x1;
        bed.baseRightX = x2;
        bed.baseWidth = B;
        bed.vertical = lists.GetVK();
        bed.horizontal = lists.GetHk();
        bed.overturningMoment = lists.GetMo();
        bed.resistingMoment = lists.GetMR();
        bed.bedEarthHorizontal = lists.GetHk_TYLJC();
        // The forces and moments above must be set before this call; the edge pressures and the
        // resultant distance read below come from it.
        bed.CalYingLi(mirrored ? 1 : 0);
        // With 80 on the left and 220 on the right, a mirrored combination gives a maximum of 220
        // and a minimum of 80.
        const double sigmaMax = mirrored ? bed.pressureRight : bed.pressureLeft;
        const double sigmaMin = mirrored ? bed.pressureLeft : bed.pressureRight;
        bed.baseCheckOk = d.gammaSigma * d.gamma0 * sigmaMax <= d.bedCapacity ? 1 : 0;

        // The bed bottom: the spread width and its two stresses.
        const double b1 = jc.GetB1(B, bed.resultantDistance);
        double sa = 0, sb = 0, e = 0;
        // The call returns the spread width and fills sa, sb and e. sa belongs to the side of
        // sigmaMax, so the next lines swap the pair back to left and right for a mirrored
        // combination.
        bed.bedWidth = jc.GetJCDiYL(b1, sigmaMax, sigmaMin, sa, sb, e);
        bed.bedPressureLeft = mirrored ? sb : sa;
        bed.bedPressureRight = mirrored ? sa : sb;
        bed.bedLeftX = x1 - jc.GetLKSL();
        bed.bedRightX = x2 + jc.GetRKSL();

        if (d.bedOnly) {
            bed.bearingCheckOk = d.gammaSigmaBottom * d.gamma0 * sa <= d.trenchCapacity ? 1 : 0;
        } else {
            CDiJiChengZaiLiJiSuan calc;
            calc.progressParent = m_pPage;
            calc.soilMode = d.soilType;
            calc.widthFromSpread = 0;
            calc.pressureFromSpread = 0;
            calc.givenWidth = bed.bedWidth;
            calc.pressureLeft = mirrored ? sb : sa;
            calc.pressureRight = mirrored ? sa : sb;
            calc.horizontalForce = bed.horizontal + bed.bedEarthHorizontal;
            calc.checkFactorA = d.gamma0;
            calc.verticalFactor = d.gammaS;
            const double gammaR = ResistanceFactor(d, combination);
            calc.checkFactorB = gammaR;
            calc.intervalCount = d.zoneCount;
            calc.spiralStep = d.angleStep;
            calc.surcharge = d.sideLoad;
            calc.loadLevel = jc.GetGCBottom();
            calc.loadLeftX = bed.bedLeftX;
            calc.geology = project.DiZhi;
            // This must follow the assignment of the geology, which would otherwise overwrite the
            // input's borehole with the project's.
            calc.geology.Holes[0] = d.borehole;
            CDiJiCZL_Result& bearing = out.bearings[j];
            bed.designVertical = calc.GetVd();
            bed.bearingCapacity = calc.GetFk(&bearing);
            // γ0·Vd ≤ Fk/γR, compared without dividing by γR.
            bed.bearingCheckOk = d.gamma0 * bed.designVertical * gammaR <= bed.bearingCapacity ? 1 : 0;
            out.failures[j] = BearingFormulaFails(bearing) ? 1 : 0;
        }
        // push_back copies the record, so every field has to be set before this line.
        out.bedStresses.push_back(bed);
    }
}

}  // namespace bearingcheck
