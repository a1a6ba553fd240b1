// Eccentric compression of I sections: the large-eccentric trials from the
// compressed flange down to the region that holds ξb·h0, then the
// small-eccentric trials from there to the whole depth, each documented.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_i.h"
#include "sectiondesign/restore_on_exit.h"

using calcframe::FormatTyped;

namespace {

// Roots are iterated numbers, so one that belongs on a border may come out slightly beyond it.
// This tolerance keeps it in the upper zone instead of rejecting it.
constexpr double kIRegionSlack = 0.00001;

const char* IAreaLabel(bool prestressed) { return prestressed ? "A`p~=A'`p~" : "A`s~=A'`s~"; }

}  // namespace

// A prestressed member whose caller passes no ApOut gets its area through AsOut.
void PJ_COLUMN_I_GangGong2011::PutArea(double area, double* AsOut, double* ApOut) const {
    if (IsPrestressed() && ApOut)
        *ApOut = area;
    else if (AsOut)
        *AsOut = area;
}

// With h = 600, both flanges 100, ξb = 0.55 and h0 = 560 the limit depth is 308, between 100 and
// 500, so the result is 2. A limit exactly at the underside of the upper flange counts as web, and
// one exactly at the lower flange counts as 3.
int PJ_COLUMN_I_GangGong2011::GetIStartRegion(double ksiB, double h0) const {
    const double balanced = ksiB * h0;
    if (hf_ya > balanced) return 1;
    if (balanced < h - hf_la) return 2;
    return 3;
}

// The eccentricity is rebuilt into a moment as e0 times the magnitude of N, so the sign of N does
// not matter here. The factor aita must be computed before Get_e, which takes it as an argument.
void PJ_COLUMN_I_GangGong2011::Dan_PianYa_I(double /*bArg*/, double hArg, double e0, double NArg, double* ksi,
                                            double* AsOut, double* ApOut) {
    const double h0 = h - Get_a(1);
    const double n = std::fabs(NArg);
    float area = 0;
    Get_JMArea(sectionType, area);
    float aita = 1.0f;
    Get_aita(static_cast<float>(e0 + ea), static_cast<float>(hArg), static_cast<float>(h0), area,
             static_cast<float>(n), aita);
    Get_e(hArg, e0 * n, n, aita, 1);
    Get_e(hArg, e0 * n, n, aita, 0);

    double x = 0;
    int r = CalIDaPianYaX(&x, AsOut, ApOut);
    // Both negative and zero results of the large-eccentric trials lead to the small-eccentric
    // ones; only 1 ends the search.
    if (r != 1) r = CalIXiaPianYaX(&x, AsOut, ApOut);
    // Without a solution neither the areas nor ksi are written.
    if (r != 1) {
        tell_error1(100, "截面强度不够, 修改截面参数后再计算!");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription, "%s", "偏心受压");
        return;
    }
    if (IsPrestressed() && ApOut)
        varWan.SetVar("Zhu.Wan.RTF.Ap", coderules::kAsOneWayDescription, "A'`p~=%.0fmm^2~", *ApOut);
    else if (AsOut)
        varWan.SetVar("Zhu.Wan.RTF.As", coderules::kAsOneWayDescription, "A'`s~=%.0fmm^2~", *AsOut);
    const double relative = x / h0;
    if (ksi) *ksi = relative;
    const bool large = csi_b > relative;
    varWan.SetVar("Zhu.Wan.LaYaType", coderules::kLaYaTypeDescription, "%s", large ? "大偏压" : "小偏压");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription,
                  large ? "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。"
                        : "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。",
                  x, relative, csi_b);
}

int PJ_COLUMN_I_GangGong2011::CalIDaPianYaX(double* x, double* AsOut, double* ApOut) {
    double area = 0;
    const int r = IDaPianYaTrials(false, nullptr, nullptr, x, area);
    if (r == 1) PutArea(area, AsOut, ApOut);
    return r;
}

// NuOut is dereferenced at once and must not be null. It is written only when the result is 1.
int PJ_COLUMN_I_GangGong2011::CalIDaPianYaNu(double* x, double* NuOut, const double* AsIn, const double* ApIn) {
    return IDaPianYaTrials(true, AsIn, ApIn, x, *NuOut);
}

// Walks down the section one region at a time, solving each region's system and accepting the
// first root that lies inside the region and does not exceed ξb·h0. Design and check differ in the
// system chosen and in the second unknown, which is an area or a capacity.
int PJ_COLUMN_I_GangGong2011::IDaPianYaTrials(bool check, const double* AsIn, const double* ApIn, double* x,
                                              double& value) {
    const bool prestressed = IsPrestressed();
    const double h0 = h - Get_a(1);
    const double aComp = prestressed ? ap1 : as1;
    const std::string label = check ? "N`u~" : IAreaLabel(prestressed);
    const char* unit = check ? "N" : "mm^2~";
    const PJ_PIANYA_REGION regions[3] = {PIANYA_REGION_I_FLANGE, PIANYA_REGION_I_WEB, PIANYA_REGION_I_BOTTOM_H};
    const PJ_FORMULA_TYPE pictures[3] = {FORMULA_I_DAPIANYA_TOP, FORMULA_I_DAPIANYA_FUBAN, FORMULA_I_DAPIANYA_BOT};
    const char* intervals[3] = {"[0, h`f~]", "[h`f~, h-h`f~]", "[h-h`f~, h]"};
    // Regions wholly below ξb·h0 cannot hold a large-eccentric root, so they are not tried.
    const int count = GetIStartRegion(csi_b, h0);
    *x = 0;
    int result = -1;
    std::vector<double> roots;
    std::vector<double> seconds;
    std::string reason;
    for (int k = 0; k < count; ++k) {
        // After the last region the text announces the small-eccentric trial of the same interval,
        // because IXiaoPianYaTrials starts in the region where these trials stop.
        const bool last = k + 1 == count;
        if (!IPianYaRegionX(regions[k], 0, check ? 1 : 0, roots, seconds, AsIn, ApIn)) {
            result = -1;
            AddDoc(pictures[k], 0, "", 0,
                   last ? FormatTyped("假定 按中和轴x在区间%s的小偏压 重新计算\n", intervals[k])
                        : FormatTyped("假定按 中和轴x在区间%s的大偏压 重新计算\n", intervals[k + 1]));
            continue;
        }
        for (std::size_t i = 0; i < roots.size(); ++i) {
            *x = roots[i];
            // x is overwritten by rejected roots too. After the loop it holds the last one, which
            // is documented together with the reason it failed.
            if (!IPianYaRegionIsOk(regions[k], *x, 0, reason)) continue;
            // A compressed depth up to twice the cover leaves the compression steel short of
            // yield, so the second unknown is shown in the text but not used. Moments about that
            // steel give the value instead: n = 500000, e1 = 140, fy = 360 and a steel spacing of
            // 520 give 70000000 / 187200 = 374 mm².
            if (regions[k] == PIANYA_REGION_I_FLANGE && 2 * aComp >= *x) {
                const double n = std::fabs(N);
                std::string text;
                if (check) {
                    const double steel = prestressed ? propP.fy * (ApIn ? *ApIn : 0) * (h - ap - ap1)
                                                     : fy * (AsIn ? *AsIn : 0) * (h - as - as1);
                    value = steel / e1;
                    text = FormatTyped("%s = %.3f%s。\n构件为大偏心受压。\n", label, seconds[i], unit);
                    text += prestressed ? "0<x<2a'`p~，按5.2.5重新计算N`u~\n" : "0<x<2a'`s~，按5.2.5重新计算N`u~\n";
                } else {
                    value = prestressed ? n * e1 / (propP.fy * (h - ap - ap1)) : n * e1 / (fy * (h - as - as1));
                    text = FormatTyped("%s = %.3f%s。\n构件为大偏心受压。", label, seconds[i], unit);
                    text += prestressed ? "\n0<x<2a'`p~，按5.2.5重新计算Ap" : "\n0<x<2a'`s~，按5.2.5重新计算As";
                }
                AddDoc(pictures[k], 1, "x", *x, text);
                AddDoc(FORMULA_JX_DAPIANYA_NO, 1, label, value, "");
            } else {
                // A negative second unknown in design means the concrete needs no help from the
                // steel, so the area is set to zero.
                value = seconds[i] > 0 ? seconds[i] : 0;
                AddDoc(pictures[k], 1, "x", *x,
                       FormatTyped("%s = %.3f%s。\nx<ξ`b~h`0~=%.3f,构件为大偏心受压。\n", label, seconds[i], unit,
                                   csi_b * h0));
            }
            return 1;
        }
        // Separates a region with unsuitable roots (0) from one without roots (−1); a later region
        // overwrites it.
        result = 0;
        AddDoc(pictures[k], 1, "x", *x,
               last ? FormatTyped("%s,非解,假定 按中和轴x在区间%s的小偏压 重新计算\n", reason, intervals[k])
                    : FormatTyped("%s,非解,假定按 中和轴x在区间%s的大偏压 重新计算\n", reason, intervals[k + 1]));
    }
    return result;
}

int PJ_COLUMN_I_GangGong2011::CalIXiaPianYaX(double* x, double* AsOut, double* ApOut) {
    double area = 0;
    const int r = IXiaoPianYaTrials(false, nullptr, nullptr, x, area);
    if (r == 1) PutArea(area, AsOut, ApOut);
    return r;
}

int PJ_COLUMN_I_GangGong2011::CalIXiaPianYaNu(double* x, double* NuOut, const double* AsIn, const double* ApIn) {
    return IXiaoPianYaTrials(true, AsIn, ApIn, x, *NuOut);
}

// Continues where the large-eccentric trials end, now asking for roots beyond ξb·h0. If the last
// region only yields a root past its far end, the section counts as wholly compressed and the
// three closed formulas replace the solved value.
int PJ_COLUMN_I_GangGong2011::IXiaoPianYaTrials(bool check, const double* AsIn, const double* ApIn, double* x,
                                                double& value) {
    const bool prestressed = IsPrestressed();
    const double h0 = h - Get_a(1);
    const double Xu = GetXu();
    const std::string label = check ? "N`u" : IAreaLabel(prestressed);
    const char* unit = check ? "N" : "mm^2~";
    PJ_PIANYA_REGION regions[4] = {PIANYA_REGION_I_FLANGE, PIANYA_REGION_I_WEB, PIANYA_REGION_I_BOTTOM,
                                   PIANYA_REGION_XU_H};
    PJ_FORMULA_TYPE pictures[4] = {FORMULA_I_XIAOPIANYA_TOP_SIMU, FORMULA_I_XIAOPIANYA_FUBAN,
                                   FORMULA_I_XIAOPIANYA_BOT, FORMULA_I_XIAOPIANYA_BOT_XU_H};
    const char* intervals[4] = {"[0, h`f~]", "[h`f~, h-h`f~]", "[h-h`f~, X`u~]", "[X`u~, h]"};
    // The tables above assume that Xu lies within the depth. When it lies beyond, the two limits
    // change places: for h = 600, Xu = 650 and a 100 mm flange the last regions become 500 to 600
    // and 600 to 650.
    if (h < Xu) {
        regions[2] = PIANYA_REGION_I_BOTTOM_H;
        regions[3] = PIANYA_REGION_H_XU;
        intervals[2] = "[h-h`f~, h]";
        intervals[3] = "[h, X`u~]";
        pictures[3] = FORMULA_I_XIAOPIANYA_BOT_H_XU;
    }
    if (useSimplifiedFormula == 1) pictures[0] = FORMULA_I_XIAOPIANYA_TOP_SIMP;

    int result = -1;
    std::vector<double> roots;
    std::vector<double> seconds;
    std::string reason;
    // The result of GetIStartRegion counts from 1, the tables from 0. Shallower regions end before
    // ξb·h0 and cannot hold a small-eccentric root.
    for (int k = GetIStartRegion(csi_b, h0) - 1; k < 4; ++k) {
        const bool last = k == 3;
        if (!IPianYaRegionX(regions[k], 1, check ? 1 : 0, roots, seconds, AsIn, ApIn)) {
            result = -1;
            AddDoc(pictures[k], 0, "", 0,
                   last ? std::string() : FormatTyped("假定按 中和轴x在区间%s的小偏压 重新计算\n", intervals[k + 1]));
            continue;
        }
        for (std::size_t i = 0; i < roots.size(); ++i) {
            *x = roots[i];
            if (!IPianYaRegionIsOk(regions[k], *x, 1, reason)) continue;
            AddDoc(pictures[k], 1, "x", *x,
                   FormatTyped("%s = %.3f%s。\nx>ξ`b~h`0~=%.3f,构件为小偏心受压。\n", label, seconds[i], unit,
                               csi_b * h0));
            value = seconds[i] > 0 ? seconds[i] : 0;
            return 1;
        }
        result = 0;
        if (!last) {
            AddDoc(pictures[k], 1, "x", *x,
                   FormatTyped("%s,非解,假定按 中和轴x在区间%s的小偏压 重新计算\n", reason, intervals[k + 1]));
            continue;
        }
        // The far end is h or Xu, whichever is the upper limit of the last region. Only the last
        // root is tested, since x still holds it.
        const bool toDepth = regions[3] == PIANYA_REGION_XU_H;
        const bool beyond = toDepth ? *x > h : *x > Xu;
        // The root fell short of the region or of ξb·h0, so there is no solution and 0 is
        // returned.
        if (!beyond) {
            AddDoc(pictures[k], 1, "x", *x, reason + ",非解。\n");
            break;
        }
        std::string text = toDepth ? FormatTyped("x≥h=%.3f, 构件为小偏心受压。\n", h)
                                   : FormatTyped("x≥X`u~=%.3f, 构件为小偏心受压。\n", Xu);
        if (check) {
            text += "按竖向力公式、对拉筋取矩、对压筋取矩分别计算承载力，并取最大值。";
            AddDoc(pictures[k], 1, "x", *x, text);
            // A null pointer for the chosen steel counts as no steel, leaving the concrete alone.
            const double* given = prestressed && ApIn ? ApIn : AsIn;
            value = GetXiaoPianYaNu(given ? *given : 0, nullptr);
        } else {
            text += "按竖向力公式、对拉筋取矩、对压筋取矩分别计算钢筋面积，并取最大值。";
            AddDoc(pictures[k], 1, "x", *x, text);
            // Uses e and e1 as set before the trials, and the result is not raised to zero when
            // negative.
            value = GetXiaoPianYaAs(nullptr);
            AddDoc(FORMULA_I_XIAOPIANYA_AS, 1, label, value, "");
        }
        return 1;
    }
    return result;
}

// Neighbouring regions share a border: the strict lower limit and the slightly widened upper one
// give a root on it to the shallower region. With a 100 mm flange, x = 100 passes as flange and
// fails as web. On success reason is left unchanged, so it must be read only after a 0.
int PJ_COLUMN_I_GangGong2011::IPianYaRegionIsOk(PJ_PIANYA_REGION region, double x, int small, std::string& reason) {
    const double Xu = GetXu();
    const double bottom = double(h) - hf_la;
    double lower = 0;
    double upper = 0;
    std::string lowerReason;
    std::string upperReason;
    switch (region) {
    case PIANYA_REGION_I_FLANGE:
        upper = hf_ya;
        lowerReason = "x≤0.0";
        upperReason = FormatTyped("x>h`f~=%.3f", upper);
        break;
    case PIANYA_REGION_I_WEB:
        lower = hf_ya;
        upper = bottom;
        lowerReason = FormatTyped("x≤h`f~=%.3f", lower);
        upperReason = FormatTyped("x>h-h`f~=%.3f", upper);
        break;
    case PIANYA_REGION_I_BOTTOM_H:
    case PIANYA_REGION_I_BOTTOM:
        lower = bottom;
        upper = region == PIANYA_REGION_I_BOTTOM ? Xu : h;
        lowerReason = FormatTyped("x≤h-h`f~=%.3f", lower);
        upperReason = region == PIANYA_REGION_I_BOTTOM ? FormatTyped("x>X`u~=%.3f", upper)
                                                       : FormatTyped("x>h=%.3f", upper);
        break;
    case PIANYA_REGION_XU_H:
        lower = Xu;
        upper = h;
        lowerReason = FormatTyped("x≤X`u~=%.3f", lower);
        upperReason = FormatTyped("x>h=%.3f", upper);
        break;
    case PIANYA_REGION_H_XU:
        lower = h;
        upper = Xu;
        lowerReason = FormatTyped("x≤h~=%.3f", lower);
        upperReason = FormatTyped("x>X`u~=%.3f", upper);
        break;
    default: return 0;
    }
    bool inside = true;
    // The negated comparisons here and below also reject a NaN root.
    if (!(x > lower)) {
        inside = false;
        reason = lowerReason;
    }
    if (!(x < upper + kIRegionSlack)) {
        inside = false;
        reason = upperReason;
    }
    if (!inside) return 0;
    // The split at ξb·h0 leaves no gap: with a limit depth of 308, x = 308 is accepted as
    // large-eccentric and refused as small-eccentric.
    const double balanced = csi_b * (h - Get_a(1));
    if (small && !(x > balanced)) {
        reason = FormatTyped("x≤ξ`b~h`0~=%.3f", balanced);
        return 0;
    }
    if (!small && x > balanced) {
        reason = FormatTyped("x>ξ`b~h`0~=%.3f", balanced);
        return 0;
    }
    return 1;
}

// Both lists are emptied first, so a region without roots returns 0 and empty lists. Entry i of
// seconds belongs to entry i of roots, and the callers rely on that pairing.
int PJ_COLUMN_I_GangGong2011::IPianYaRegionX(PJ_PIANYA_REGION region, int small, int check,
                                             std::vector<double>& roots, std::vector<double>& seconds,
                                             const double* AsIn, const double* ApIn) {
    roots.clear();
    seconds.clear();
    if (region == PIANYA_REGION_I_FLANGE) {
        // The compressed flange works as a rectangle of its width.
        RestoreOnExit<float> width(b, bf_ya);
        return PianYaRegionX(PIANYA_REGION_0_H, small, check, roots, seconds, AsIn, ApIn);
    }
    PJ_LNEQUATION_TYPE type = LNEQ_JX_DA;
    // Flags small and check select among four systems for the web and for the flange zone ending
    // at h. The remaining regions occur only in small-eccentric trials, so there only check
    // matters.
    switch (region) {
    case PIANYA_REGION_I_WEB:
        type = small ? (check ? LNEQ_I_XIAO_CHECK_WEB : LNEQ_I_XIAO_WEB) : (check ? LNEQ_I_DA_CHECK_WEB : LNEQ_I_DA_WEB);
        break;
    case PIANYA_REGION_I_BOTTOM_H:
        type = small ? (check ? LNEQ_I_XIAO_CHECK_BOTTOM : LNEQ_I_XIAO_BOTTOM)
                     : (check ? LNEQ_I_DA_CHECK_BOTTOM : LNEQ_I_DA_BOTTOM);
        break;
    // Solves the same system as the small-eccentric case of the zone ending at h; the two differ
    // only in the upper limit that IPianYaRegionIsOk applies.
    case PIANYA_REGION_I_BOTTOM: type = check ? LNEQ_I_XIAO_CHECK_BOTTOM : LNEQ_I_XIAO_BOTTOM; break;
    case PIANYA_REGION_XU_H: type = check ? LNEQ_I_XIAO_CHECK_XU_H : LNEQ_I_XIAO_XU_H; break;
    case PIANYA_REGION_H_XU: type = check ? LNEQ_I_XIAO_CHECK_H_XU : LNEQ_I_XIAO_H_XU; break;
    default: return 0;
    }
    LNEquationsSoveRaphsonAll(roots, seconds, type, AsIn, ApIn);
    return roots.empty() ? 0 : 1;
}

// Takes the whole section as compressed, with equal steel on both sides, and solves for the area
// in three ways: from the force balance, from moments about the tension steel using e, and from
// moments about the compression steel using e1. The largest area satisfies all three demands. Both
// distances must be set beforehand.
double PJ_COLUMN_I_GangGong2011::GetXiaoPianYaAs(double* three) {
    const bool prestressed = IsPrestressed();
    const double sigmaP0 = GetSigmap0();
    const double s = prestressed ? propP.fy1 - sigmaP0 : fy1;
    const double sComp = prestressed ? sigmaP0Fpy : -fy1;
    const double a = prestressed ? ap : as;
    const double aComp = prestressed ? ap1 : as1;
    const double h0 = h - a;
    const double A1 = Get_Alfa1() * fc;
    const double n = std::fabs(N);
    const double web = b;
    const double top = (double(bf_ya) - web) * hf_ya;
    const double low = (double(bf_la) - web) * hf_la;
    // For bars the force form divides by 2·f′y: n = 3008000, α1·fc = 14.3, 160000 mm² and f′y =
    // 360 give 720000 / 720 = 1000 mm². In the moment forms each concrete part has its own arm;
    // the lower flange's, hf_la/2 − a, is only 10 mm for a 100 mm flange with steel at 40. All
    // three are negative when the concrete suffices.
    const double values[3] = {
        (n - A1 * SectionArea()) / (s - sComp),
        (n * e - A1 * (web * h * (h0 - h / 2.0) + top * (h0 - hf_ya / 2.0) + low * (hf_la / 2.0 - a))) /
            (-sComp * (h0 - aComp)),
        (n * e1 - A1 * (web * h * (h / 2.0 - aComp) + top * (hf_ya / 2.0 - aComp) + low * (h - hf_la / 2.0 - aComp))) /
            (s * (h0 - aComp))};
    if (three) std::copy(values, values + 3, three);
    return *std::max_element(values, values + 3);
}
