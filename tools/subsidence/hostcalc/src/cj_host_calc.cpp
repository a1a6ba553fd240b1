// The host-mode settlement calculation and its result file.

#include "subsidence/cj_host_calc.h"

#include <algorithm>

#include <calcframe/text_file.h>
#include <gravitymodel/geology.h>
#include <gravitymodel/grqw_fangan.h>

#include "subsidence/bed_actions.h"
#include "subsidence/bed_host_reads.h"

namespace subsidence {

namespace {
// Seconds of a 30-day month.
constexpr double kHostSecondsPerMonth = 2592000.0;
// Widths up to this count as zero, which keeps the shear and crane loads from being divided by
// almost nothing.
constexpr double kNoBedWidth = 1e-5;
}  // namespace

int CChenJiangHostResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    return file && CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

// The result of Close is checked as well, so a failure reported only on closing also returns 0.
int CChenJiangHostResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

const gravitymodel::CGRQWDuanMian_ChenXiang* CChenJiangHostJiSuan::Section() const {
    const gravitymodel::CGRQWFangAn* scheme = Data().scheme;
    return scheme ? scheme->DuanMian.get() : nullptr;
}

int CChenJiangHostJiSuan::JiSuan() {
    if (!Data().project || !Section()) return 0;
    const int conditions = HostConditionCount(*Data().project);
    // Condition 0 has to run first: it builds the backfill loads that the later conditions reuse.
    for (int k = 0; k < conditions; ++k) ComputeCondition(k);
    return 1;
}

// Computes one condition from the wall's actions to the settlement of both toes. The steps depend
// on each other: actions give the bed-top stress, that gives the pressures at the bed bottom, and
// those load the settlement calculation. The caller has already made sure that project and section
// exist.
void CChenJiangHostJiSuan::ComputeCondition(int k) {
    CChenJiangHostData& d = Data();
    const gravitymodel::CGRQWGongCheng& project = *d.project;
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = *Section();
    CChenJiangHostResult::Condition& out = Result().conditions[static_cast<std::size_t>(k)];
    const CGRQWWDJSActionCombination& combination = d.combinations[static_cast<std::size_t>(k)];

    // 1-2: the base and the load items about its front toe.
    const double xToe = HostToeX(section);
    const double B = HostBaseWidth(section);
    const double xHeel = xToe + B;
    const double baseLevel = HostBedTop(project);
    // Starts from an empty result, so a repeated calculation does not add to the previous one.
    out.loads = CDiJiYingLiResultOne{};
    CBedActionEvaluator(project, section, d.scheme->StructureType)
        .EvaluateBedActions(k, combination, xToe, baseLevel, d.calcLength, out.loads);

    // 3: the bed-top stress; measured from the heel where the self-weight
    // moment is taken about the heel.
    CGRQWJiChuangYingLi& bed = out.bedStress;
    bed = CGRQWJiChuangYingLi{};
    bed.baseLeftX = xToe;
    bed.baseRightX = xHeel;
    bed.baseWidth = B;
    bed.vertical = out.loads.GetVKz();
    bed.horizontal = out.loads.GetHkz();
    bed.overturningMoment = out.loads.GetMoz();
    bed.resistingMoment = out.loads.GetMRz();
    // Must come after the forces and moments are set and before the spread below, which reads the
    // resultant distance and edge pressures of this record.
    bed.CalYingLi(CBedActionEvaluator::MomentAboutHeel(combination) ? 1 : 0);

    // 4: spread through the bed to its bottom.
    const gravitymodel::CGRQWJiChuang& jc = section.JiChuang;
    const double b1 = jc.GetB1(B, bed.resultantDistance);
    double e = 0;
    bed.bedWidth = jc.GetJCDiYL(b1, bed.pressureLeft, bed.pressureRight, bed.bedPressureLeft, bed.bedPressureRight, e);
    bed.bedLeftX = bed.baseLeftX - jc.GetLKSL();
    bed.bedRightX = bed.baseRightX + jc.GetRKSL();

    // 5-6: the net pressures at the bed bottom, floored at 0.
    const double H = jc.GetGCBottom();
    const double w = HostWaterElevation(project, combination.waterLevel);
    gravitymodel::CMTDiZhiPouMian profile;
    d.geology.GenPouMian(profile);
    gravitymodel::CMTBZZK at1, at2;
    // Each edge gets its own borehole from the profile, so sloping layers give different soil
    // stresses left and right.
    profile.GenAnyZKData(bed.bedLeftX, at1);
    profile.GenAnyZKData(bed.bedRightX, at2);
    // Only the pressure beyond the soil's own stress loads the ground: 150 against 180 gives 0,
    // not -30.
    const double p0 = std::max(0.0, bed.bedPressureLeft - at1.GetSimgac(H, w));
    const double p1 = std::max(0.0, bed.bedPressureRight - at2.GetSimgac(H, w));

    // 7-9: the settlement calculation with the wall's strips and the side loads.
    CMTChenJiangJiSuan calc;
    calc.m_bLoadBG = 1;
    calc.m_bDiCengPaiShui = d.drainage;
    calc.m_dFenCengH = d.sliceThickness;
    calc.m_dMs = d.ms;
    calc.m_dYingLiBi = d.stressRatio;
    calc.m_DiJiState = static_cast<DIJI_STATE>(d.soilState);
    calc.m_dShuiWei = w;
    calc.m_dJiChuBG = H;
    const double width = bed.bedRightX - bed.bedLeftX;
    calc.AddChuiZhiTiaoLoad(bed.bedLeftX, width, H, p0, p1, 0.0, 0.0);
    // The horizontal force is spread evenly over the bed bottom; a vanishing width gives 0 instead
    // of a division by zero.
    const double tau = width > kNoBedWidth ? out.loads.GetHkz() / width : 0.0;
    calc.AddShuiPingLoad(bed.bedLeftX, width, H, tau, 0.0, 0.0);
    // Has to precede the loop that copies the lists into the calculation. Only condition 0 asks
    // for the backfill, whose list is shared.
    BuildSideLoads(k, k == 0 ? 1 : 0);
    for (const auto* list : {&out.sideYard, &out.sideCrane, &out.sideCustom, &Result().sideFill})
        for (const gravitymodel::CMTChenJiangLoad& load : *list) calc.AddSideLoad(load);

    // 10-12: under the front toe and the rear toe.
    const double t = d.months * kHostSecondsPerMonth;
    // Both toes use the same loads and differ only in the borehole set here. With m_nDetail a
    // recording copy is run and kept as well; each condition overwrites it, so the last one's
    // copies remain. The settlement at time t is worked out after the final one, into the same
    // result.
    auto settle = [&](double x, CMTChenJiangJiSuan& kept, CMTChenJiangRes& res) {
        gravitymodel::CMTBZZK hole;
        profile.GenAnyZKData(x, hole);
        calc.SetDiCeng(hole);
        if (m_nDetail) {
            kept = calc;
            kept.m_bRecord = 1;
            kept.JiSuanFinal(res);
        }
        calc.JiSuanFinal(res);
        if (d.consolidation == 1) calc.JiSuanSomeTime(t, res);
    };
    settle(xToe, m_frontCalc, out.frontToe);
    settle(xHeel, m_rearCalc, out.rearToe);
}

// Refills the lists of condition k, clipping strips to a window behind the wall. Lists are cleared
// even when their switch is off, so a load type switched off leaves no old entries.
void CChenJiangHostJiSuan::BuildSideLoads(int k, int withFill) {
    CChenJiangHostData& d = Data();
    const gravitymodel::CGRQWGongCheng& project = *d.project;
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = *Section();
    CChenJiangHostResult::Condition& out = Result().conditions[static_cast<std::size_t>(k)];
    if (withFill) {
        Result().sideFill.clear();
        if (d.sideFill) BuildFillSideLoads();
    }

    const double Bs = HostBaseWidth(section);
    const double xRear = HostToeX(section) + Bs;
    // The window opens at the heel or the bed's right end, whichever lies further back, and closes
    // five base widths behind the heel. With the heel at 10, B = 10 and the bed ending at 12, it
    // runs from 12 to 60.
    const double start = std::max(xRear, section.JiChuang.GetRXD());
    const double end = xRear + 5 * Bs;
    auto ground = [&](double x) { return section.GroundLine.Get_XsY(x, 0); };
    // The part of [a, b] inside the window; false when none.
    auto overlap = [&](double a, double b, double& o1, double& o2) {
        o1 = std::max(a, start);
        o2 = std::min(b, end);
        return o2 > o1;
    };
    auto strip = [&](int kind, double o1, double o2, double q0, double q1) {
        gravitymodel::CMTChenJiangLoad load;
        load.Kind = kind;
        load.x = o1;
        load.Width = o2 - o1;
        // The strip acts at the ground level under its middle, even where the ground slopes.
        load.y = ground((o1 + o2) / 2);
        load.q1 = q0;
        load.q2 = q1;
        return load;
    };

    out.sideYard.clear();
    out.sideCrane.clear();
    out.sideCustom.clear();
    double o1 = 0, o2 = 0;
    if (d.sideYard)
        for (const HostStrip& y : HostYardLoads(project, k))
            if (overlap(y.x, y.x + y.width, o1, o2))
                out.sideYard.push_back(strip(0, o1, o2, kSideLoadFactor * y.q0, kSideLoadFactor * y.q0));
    if (d.sideCrane) {
        const HostCrane crane = HostCraneOf(section, k, section.GetTYLX(HostBedTop(project)));
        const double b = crane.bearingWidth;
        if (b > kNoBedWidth && overlap(crane.rearX - b / 2, crane.rearX + b / 2, o1, o2)) {
            // The largest rear force is spread over the bearing width: 500 over 2.5 gives 200, and
            // 120 after the factor. Clipping shortens the strip but keeps this intensity.
            const double q = kSideLoadFactor * *std::max_element(crane.rearV.begin(), crane.rearV.end()) / b;
            out.sideCrane.push_back(strip(0, o1, o2, q, q));
        }
    }
    if (d.sideCustom) {
        for (const HostPoint& p : HostCustomPoints(project, k))
            if (p.x > start && p.x < end) {
                gravitymodel::CMTChenJiangLoad load;
                load.Kind = 3;
                load.x = p.x;
                load.Width = 0;
                load.y = ground(p.x);
                // A point load has no width, so both values carry the factored force itself.
                load.q1 = load.q2 = kSideLoadFactor * p.force;
                out.sideCustom.push_back(load);
            }
        for (const HostStrip& s : HostCustomStrips(project, k))
            if (overlap(s.x, s.x + s.width, o1, o2)) {
                // Interpolates the strip's load at the clipped ends. A strip from 10 to 20 rising
                // from 20 to 40 and cut at 12 starts with 24, or 14.4 after the factor, and still
                // ends with 40, or 24.
                auto at = [&](double x) { return s.width > 0 ? s.q0 + (s.q1 - s.q0) * (x - s.x) / s.width : s.q0; };
                out.sideCustom.push_back(strip(2, o1, o2, kSideLoadFactor * at(o1), kSideLoadFactor * at(o2)));
            }
    }
}

}  // namespace subsidence
