// Eccentric compression of a symmetric rectangle: the trials of where the
// neutral axis lies (large eccentricity first, then two depth intervals of
// small eccentricity, then the three closed formulas when the axis lies
// beyond the section), for design (the area) and check (Nu).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_2011.h"
#include "sectiondesign/restore_on_exit.h"

using calcframe::FormatTyped;

namespace {

// Upper bounds of the regions are widened by this.
constexpr double kRegionSlack = 1e-5;

// The label of the solved quantity of the trials' texts.
const char* TrialLabel(bool check, bool prestressed) {
    if (check) return "N`u~";
    return prestressed ? "A`p~=A'`p~" : "A`s~=A'`s~";
}

}  // namespace

// Entries stay in call order, and the trials depend on that: the note of a failed trial is added
// before the entry of the trial that replaces it, so the list reads as the course of the
// calculation.
void PJ_COLUMN_GangGong2011::AddDoc(PJ_FORMULA_TYPE kind, int solved, std::string name, double value,
                                    std::string note) {
    CCapactiyDoc item;
    item.SetData(kind, solved, std::move(name), value, std::move(note));
    capacityDocs.push_back(std::move(item));
}

// ---- design ----

void PJ_COLUMN_GangGong2011::Dan_PianYa(double bArg, double hArg, double /*l0Arg*/, double M, double NArg,
                                        double* AsOut, double* ApOut) {
    // NArg must not be zero, because the eccentricity divides M by its magnitude. The
    // large-eccentricity trial goes first, and the small one runs when the first does not return
    // 1. If neither returns 1, an error is raised and both output pointers are left unwritten.
    const double h0 = hArg - Get_a(1);
    const double n = std::fabs(NArg);
    const double e0 = M / n;
    float area = 0;
    Get_JMArea(sectionType, area);
    float aita = 1.0f;
    Get_aita(static_cast<float>(e0 + ea), static_cast<float>(hArg), static_cast<float>(h0), area,
             static_cast<float>(n), aita);
    // The trials take the axial force and the depth from the members N and h rather than from
    // arguments, so the values of this call are placed there. The guards live to the end of the
    // method and therefore cover both trials.
    RestoreOnExit<float> axial(N, static_cast<float>(NArg));
    Get_e(hArg, M, n, aita, 1);
    Get_e(hArg, M, n, aita, 0);

    RestoreOnExit<float> depth(h, static_cast<float>(hArg));
    double x = 0;
    double A = 0;
    int r = CalJXDaPianYaX(bArg, x, &A);
    if (r != 1) r = CalJXXiaPianYaX(bArg, x, &A);
    // Only a prestressed member keeps the trials for its document.
    if (!IsPrestressed()) capacityDocs.clear();

    if (r != 1) {
        tell_error1(100, "截面强度不够, 修改截面参数后再计算!");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription, "%s", "偏心受压");
        return;
    }
    // When ApOut is null, a prestressed member falls through to the second branch and its area is
    // delivered through AsOut.
    if (IsPrestressed() && ApOut) {
        *ApOut = A;
        varWan.SetVar("Zhu.Wan.RTF.Ap", coderules::kAsOneWayDescription, "A'`p~=%.0fmm^2~", A);
    } else if (AsOut) {
        *AsOut = A;
        varWan.SetVar("Zhu.Wan.RTF.As", coderules::kAsOneWayDescription, "A'`s~=%.0fmm^2~", A);
    }
    // The relative depth decides which label is reported. With h0 = 460 and x = 200, ksi is 0.435,
    // which is under a csi_b of 0.518 and so gives large eccentricity; x = 300 gives 0.652 and
    // small eccentricity.
    const double ksi = x / h0;
    if (static_cast<float>(ksi) >= csi_b) {
        varWan.SetVar("Zhu.Wan.LaYaType", coderules::kLaYaTypeDescription, "%s", "小偏压");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription,
                      "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", x, ksi, csi_b);
    } else {
        varWan.SetVar("Zhu.Wan.LaYaType", coderules::kLaYaTypeDescription, "%s", "大偏压");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription,
                      "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, ksi, csi_b);
    }
}

int PJ_COLUMN_GangGong2011::CalJXDaPianYaX(double bArg, double& x, double* A) {
    return DaPianYaTrial(bArg, false, nullptr, nullptr, x, A);
}

int PJ_COLUMN_GangGong2011::CalJXXiaPianYaX(double bArg, double& x, double* A) {
    return XiaoPianYaTrials(bArg, false, nullptr, nullptr, x, A);
}

// The check overloads hand the given steel areas to the same trials that design uses with null
// areas. The flag decides what the last argument receives: the capacity here, the steel area in
// design.
int PJ_COLUMN_GangGong2011::CalJXDaPianYaX(double bArg, const double* AsIn, const double* ApIn, double& x,
                                           double* NuOut) {
    return DaPianYaTrial(bArg, true, AsIn, ApIn, x, NuOut);
}

int PJ_COLUMN_GangGong2011::CalJXXiaPianYaX(double bArg, const double* AsIn, const double* ApIn, double& x,
                                            double* NuOut) {
    return XiaoPianYaTrials(bArg, true, AsIn, ApIn, x, NuOut);
}

// ---- the trials ----

int PJ_COLUMN_GangGong2011::DaPianYaTrial(double bArg, bool check, const double* AsIn, const double* ApIn,
                                          double& x, double* out) {
    // Returns 1 when a root is accepted, 0 when there were roots but none fitted, and -1 when the
    // solver found none. The result is written to *out in the first case alone, while x also keeps
    // the last rejected root.
    RestoreOnExit<float> width(b, static_cast<float>(bArg));
    const bool prestressed = IsPrestressed();
    const double aComp = prestressed ? ap1 : as1;
    const double h0 = h - (check ? GivenCentroid(AsIn, ApIn) : Get_a(1));
    const std::string label = TrialLabel(check, prestressed);
    const char* unit = check ? "N" : "mm^2~";
    const double balanced = static_cast<double>(csi_b) * (h - Get_a(1));

    std::vector<double> roots;
    std::vector<double> seconds;
    if (!PianYaRegionX(PIANYA_REGION_0_H, 0, check ? 1 : 0, roots, seconds, AsIn, ApIn)) {
        AddDoc(FORMULA_JX_DAPIANYA, 0, "", 0, "假定按 小偏压 重新计算\n");
        return -1;
    }
    std::string reason;
    // The first root that passes the region test wins, so the order in which the solver delivers
    // roots matters. seconds[i] is the area or capacity that belongs to roots[i].
    for (std::size_t i = 0; i < roots.size(); ++i) {
        x = roots[i];
        if (!PianYaRegionIsOk(PIANYA_REGION_0_H, x, 0, reason)) continue;
        std::string text = FormatTyped("%s = %.3f%s。\nx<ξ`b~h`0~=%.3f,构件为大偏心受压。\n", label, seconds[i], unit,
                                       balanced);
        double value = 0;
        // At such a shallow depth the solver's value is replaced by moment equilibrium about the
        // compression-side steel, using e1. With as1 = 40 the limit is 80, so x = 60 comes here
        // and x = 100 does not.
        if (x <= 2 * aComp) {
            if (check) {
                // A null steel pointer counts as zero area, which makes the capacity zero.
                const double steel = prestressed ? propP.fy * (ApIn ? *ApIn : 0) : fy * (AsIn ? *AsIn : 0);
                value = steel * (h0 - aComp) / e1;
                text += prestressed ? "0<x<2a'`p~，按5.2.5重新计算N`u~\n" : "0<x<2a'`s~，按5.2.5重新计算N`u~\n";
            } else {
                // This is the check formula solved for the area. With n = 100000, e1 = 200, h =
                // 500, as = as1 = 40 and fy = 360 it gives 20000000 / (420 * 360) = 132.3; putting
                // that area into the check with h0 = 460 returns 100000.
                const double n = std::fabs(N);
                value = prestressed ? n * e1 / (propP.fy * (h - ap - ap1)) : n * e1 / ((h - as - as1) * fy);
                text += prestressed ? "0<x<2a'`p~，按5.2.5重新计算Ap\n" : "0<x<2a'`s~，按5.2.5重新计算As\n";
            }
            AddDoc(FORMULA_JX_DAPIANYA, 1, "x", x, text);
            AddDoc(FORMULA_JX_DAPIANYA_NO, 1, label, value, "");
        } else {
            // A negative solution means that no steel is needed, so it becomes zero. The text
            // built above still shows the value as solved.
            value = std::max(seconds[i], 0.0);
            AddDoc(FORMULA_JX_DAPIANYA, 1, "x", x, text);
        }
        *out = value;
        return 1;
    }
    // The reason and x shown here are those of the last root, since each rejected root overwrites
    // the one before.
    AddDoc(FORMULA_JX_DAPIANYA, 1, "x", x, FormatTyped("%s,非解,假定按 小偏压 重新计算\n", reason));
    return 0;
}

int PJ_COLUMN_GangGong2011::XiaoPianYaTrials(double bArg, bool check, const double* AsIn, const double* ApIn,
                                             double& x, double* out) {
    RestoreOnExit<float> width(b, static_cast<float>(bArg));
    const bool prestressed = IsPrestressed();
    const double Xu = GetXu();
    const std::string label = TrialLabel(check, prestressed);
    const char* unit = check ? "N" : "mm^2~";
    const double balanced = static_cast<double>(csi_b) * (h - Get_a(1));

    // The two intervals meet at the smaller of h and Xu. With h = 500, an Xu of 450 gives 0 to 450
    // and 450 to 500, while an Xu of 600 gives 0 to 500 and 500 to 600.
    PJ_PIANYA_REGION regions[2] = {PIANYA_REGION_0_XU, PIANYA_REGION_XU_H};
    PJ_FORMULA_TYPE pictures[2] = {FORMULA_JX_XIAOPIANYA_SIMU, FORMULA_JX_XIAOPIANYA_XU_H};
    const char* intervals[2] = {"[0, X`u~]", "[X`u~, h]"};
    if (h < Xu) {
        regions[0] = PIANYA_REGION_0_H;
        regions[1] = PIANYA_REGION_H_XU;
        intervals[0] = "[0, h]";
        intervals[1] = "[h, X`u~]";
        pictures[1] = FORMULA_I_XIAOPIANYA_BOT_H_XU;
    }
    // Just the first interval changes its picture, because PianYaRegionX uses the simplified
    // formula for regions that start at zero and not for the second interval.
    if (useSimplifiedFormula == 1) pictures[0] = FORMULA_JX_XIAOPIANYA_SIMP;

    x = 0;
    int result = -1;
    std::vector<double> roots;
    std::vector<double> seconds;
    std::string reason;
    for (int k = 0; k < 2; ++k) {
        // No root in the first interval still leads on to the second; no root in the second ends
        // the loop with -1.
        if (!PianYaRegionX(regions[k], 1, check ? 1 : 0, roots, seconds, AsIn, ApIn)) {
            result = -1;
            AddDoc(pictures[k], 0, "", 0,
                   k == 0 ? FormatTyped("假定按 中和轴x在区间%s的小偏压 重新计算\n", intervals[1]) : std::string());
            continue;
        }
        for (std::size_t i = 0; i < roots.size(); ++i) {
            x = roots[i];
            if (!PianYaRegionIsOk(regions[k], x, 1, reason)) continue;
            AddDoc(pictures[k], 1, "x", x,
                   FormatTyped("%s = %.3f%s。\nx>ξ`b~h`0~=%.3f,构件为小偏心受压。\n", label, seconds[i], unit, balanced));
            *out = seconds[i] > 0 ? seconds[i] : 0;
            return 1;
        }
        // There were roots but none was accepted. The first interval then hands over to the
        // second, and the second goes on to ask whether the axis lies beyond the section.
        result = 0;
        if (k == 0) {
            AddDoc(pictures[k], 1, "x", x,
                   FormatTyped("%s,非解,假定按 中和轴x在区间%s的小偏压 重新计算\n", reason, intervals[1]));
            continue;
        }
        const bool toDepth = regions[1] == PIANYA_REGION_XU_H;
        // x still holds the last root tried in the second interval. With h as the upper bound and
        // h = 500, a root of 520 failed the region test but counts as beyond, so the closed
        // formulas apply; a root that failed for another reason ends the search with 0.
        const bool beyond = toDepth ? x > h : x > Xu;
        if (!beyond) {
            AddDoc(pictures[k], 1, "x", x, reason + ",非解。\n");
            break;
        }
        std::string text = toDepth ? FormatTyped("x≥h=%.3f, 构件为小偏心受压。\n", h)
                                   : FormatTyped("x≥X`u~=%.3f, 构件为小偏心受压。\n", Xu);
        if (check) {
            text += "按竖向力公式、对拉筋取矩、对压筋取矩分别计算承载力，并取最大值。";
            AddDoc(pictures[k], 1, "x", x, text);
            const double* given = prestressed && ApIn ? ApIn : AsIn;
            *out = GetXiaoPianYaNu(given ? *given : 0, nullptr);
        } else {
            text += "按竖向力公式、对拉筋取矩、对压筋取矩分别计算钢筋面积，并取最大值。";
            AddDoc(pictures[k], 1, "x", x, text);
            *out = GetXiaoPianYaAs(nullptr);
            AddDoc(FORMULA_JX_XIAOPIANYA_AS, 1, label, *out, "");
        }
        return 1;
    }
    return result;
}

// Returns 1 for an acceptable root and leaves reason untouched; for a rejected root it returns 0
// and reason says which bound failed. An unknown region also returns 0, without a reason.
int PJ_COLUMN_GangGong2011::PianYaRegionIsOk(PJ_PIANYA_REGION region, double x, int small, std::string& reason) {
    const double Xu = GetXu();
    double lower = 0;
    double upper = 0;
    std::string lowerReason;
    std::string upperReason;
    switch (region) {
    case PIANYA_REGION_0_H:
        upper = h;
        lowerReason = "x≤0.0";
        upperReason = FormatTyped("x>h=%.3f", h);
        break;
    case PIANYA_REGION_H_XU:
        lower = h;
        upper = Xu;
        lowerReason = FormatTyped("x≤h~=%.3f", h);
        upperReason = FormatTyped("x>X`u~=%.3f", Xu);
        break;
    case PIANYA_REGION_0_XU:
        upper = Xu;
        lowerReason = "x≤0.0";
        upperReason = FormatTyped("x>X`u~=%.3f", Xu);
        break;
    case PIANYA_REGION_XU_H:
        lower = Xu;
        upper = h;
        lowerReason = FormatTyped("x≤X`u~=%.3f", Xu);
        upperReason = FormatTyped("x>h=%.3f", h);
        break;
    default: return 0;
    }
    bool inside = true;
    // The lower bound is excluded and the upper one included with its slack: for h = 500, a root
    // of 500.000005 passes and 500.001 does not. Both tests are written as negations so that a NaN
    // root, which fails every comparison, is rejected.
    if (!(x > lower)) {
        inside = false;
        reason = lowerReason;
    }
    if (!(x < upper + kRegionSlack)) {
        inside = false;
        reason = upperReason;
    }
    if (!inside) return 0;

    // Which side of the balanced depth, in single precision.
    const float balanced = csi_b * static_cast<float>(h - Get_a(1));
    const float depth = static_cast<float>(x);
    // A depth equal to the balanced one belongs to large eccentricity, so a root cannot satisfy
    // both kinds. With csi_b = 0.518 and an effective depth of 460 the border is 238.3: 230 passes
    // as large, 250 as small.
    if (small && depth <= balanced) {
        reason = FormatTyped("x≤ξ`b~h`0~=%.3f", balanced);
        return 0;
    }
    if (!small && depth > balanced) {
        reason = FormatTyped("x>ξ`b~h`0~=%.3f", balanced);
        return 0;
    }
    return 1;
}

int PJ_COLUMN_GangGong2011::PianYaRegionX(PJ_PIANYA_REGION region, int small, int check, std::vector<double>& roots,
                                          std::vector<double>& seconds, const double* AsIn, const double* ApIn) {
    // Both vectors are emptied first, so results of an earlier region cannot leak into this one,
    // and they are filled in step with each other. The two regions next to the far edge ignore the
    // small flag, having equations for small eccentricity alone.
    roots.clear();
    seconds.clear();
    PJ_LNEQUATION_TYPE type = LNEQ_JX_DA;
    switch (region) {
    case PIANYA_REGION_0_H:
    case PIANYA_REGION_0_XU:
        if (!small)
            type = check ? LNEQ_JX_DA_CHECK : LNEQ_JX_DA;
        else if (useSimplifiedFormula == 1)
            return SimplifiedXiaoPianYa(check, roots, seconds, AsIn, ApIn);
        else
            type = check ? LNEQ_JX_XIAO_CHECK : LNEQ_JX_XIAO;
        break;
    case PIANYA_REGION_H_XU: type = check ? LNEQ_JX_XIAO_CHECK_H_XU : LNEQ_JX_XIAO_H_XU; break;
    case PIANYA_REGION_XU_H: type = check ? LNEQ_JX_XIAO_CHECK_XU_H : LNEQ_JX_XIAO_XU_H; break;
    default: return 0;
    }
    LNEquationsSoveRaphsonAll(roots, seconds, type, AsIn, ApIn);
    return roots.empty() ? 0 : 1;
}

int PJ_COLUMN_GangGong2011::SimplifiedXiaoPianYa(int check, std::vector<double>& roots, std::vector<double>& seconds,
                                                 const double* AsIn, const double* ApIn) {
    const bool prestressed = IsPrestressed();
    const double C = Get_Alfa1() * fc * b;
    const double h0 = h - (check ? GivenCentroid(AsIn, ApIn) : Get_a(1));
    const double c0 = C * h0;
    const double aComp = check ? (AsIn ? as1 : ap1) : (prestressed ? ap1 : as1);
    const double beta1 = Get_Beta1();
    const double ksiB = csi_b;
    const double n = std::fabs(N);
    const double spread = (beta1 - ksiB) * (h0 - aComp);
    // Closed formula for the relative depth, without iteration. With C = 4290, h0 = 460, aComp =
    // 40, beta1 = 0.8, ksiB = 0.518, n = 1500000 and e = 300, spread is 118.44 and the denominator
    // about 2477000, so ksi is 0.711 and x is 327. A zero divisor clears solveOk and yields no
    // root.
    const double denominator = spread != 0 ? (n * e - 0.43 * c0 * h0) / spread + c0 : 0;
    if (spread == 0 || denominator == 0) {
        solveOk = 0;
        return 0;
    }
    const double ksi = ksiB + (n - ksiB * c0) / denominator;
    const double block = ksi * (1 - 0.5 * ksi);
    double second = 0;
    if (check) {
        // AsIn takes precedence over ApIn, and with both null the area is zero. sigmaP0Fpy enters
        // with its sign turned, so it stands where -fy1 would for ordinary bars.
        const double area = AsIn ? *AsIn : (ApIn ? *ApIn : 0);
        const double strength = AsIn ? fy1 : -sigmaP0Fpy;
        second = (block * c0 * h0 + strength * area * (h0 - aComp)) / e;
    } else {
        // Continuing the example above, the block takes about 415.9 million of the 450 million
        // moment, and the rest over 360 * 420 leaves about 225 of steel.
        const double m = n * e - block * C * h0 * h0;
        second = prestressed ? -m / ((h0 - ap1) * sigmaP0Fpy) : m / (fy1 * (h0 - as1));
    }
    roots.push_back(ksi * h0);
    seconds.push_back(second);
    solveOk = 1;
    return 1;
}

// ---- all of the section compressed ----

double PJ_COLUMN_GangGong2011::GetXiaoPianYaAs(double* three) {
    // Three equations give three areas with the full depth h in compression: axial force, moment
    // about the tension-side steel through e, and moment about the compression-side steel through
    // e1. The largest satisfies all three. An entry is negative where the concrete alone exceeds
    // the demand.
    const bool prestressed = IsPrestressed();
    const double C = Get_Alfa1() * fc * b * h;
    const double aComp = prestressed ? ap1 : as1;
    const double s = prestressed ? propP.fy1 - GetSigmap0() : fy1;
    const double h0 = h - (prestressed ? ap : as);
    const double g = prestressed ? sigmaP0Fpy : -fy1;
    const double n = std::fabs(N);
    const double values[3] = {(n - C) / (s - g), (n * e - C * (h0 - h / 2)) / (-g * (h0 - aComp)),
                              (n * e1 - C * (h / 2 - aComp)) / (s * (h0 - aComp))};
    if (three) std::copy(values, values + 3, three);
    return *std::max_element(values, values + 3);
}

double PJ_COLUMN_GangGong2011::GetXiaoPianYaNu(double A, double* three) {
    const bool prestressed = IsPrestressed();
    const double C = Get_Alfa1() * fc * b * h;
    const double aComp = prestressed ? ap1 : as1;
    const double s = prestressed ? propP.fy1 - GetSigmap0() : fy1;
    const double h0 = h - (prestressed ? ap : as);
    const double g = prestressed ? sigmaP0Fpy : -fy1;
    // Each entry is the matching equation of GetXiaoPianYaAs solved for the force. With C =
    // 2145000, s = 360, g = -360 and A = 1000 the first gives 2865000, and the area formula turns
    // that back into (2865000 - 2145000) / 720 = 1000.
    const double values[3] = {C + (s - g) * A, (C * (h0 - h / 2) - g * A * (h0 - aComp)) / e,
                              (C * (h / 2 - aComp) + s * A * (h0 - aComp)) / e1};
    if (three) std::copy(values, values + 3, three);
    return *std::max_element(values, values + 3);
}
