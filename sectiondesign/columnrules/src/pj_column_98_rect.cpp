// The longitudinal steel of rectangles by the 1998 column rules: the entry,
// the two bending directions, the one-way cases, the split of a
// whole-section area over the faces and the constructive checks.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/typed_format.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_98.h"

using coderules::kAsAxialDescription;
using coderules::kAsOneWayDescription;
using coderules::kLaYaTypeDescription;
using coderules::kLaYaTypeRtfDescription;

namespace {

// The tension strength of the axial and eccentric tension formulas.
constexpr float kTensionSteelCap = 310.0f;
// Moments below it count as absent (N·mm).
constexpr float kMomentFloor = 1.0f;

}  // namespace

// The flags are cleared before the design because the later checks only raise them. A shape that
// is neither rectangle nor circle gets the reset and no steel.
void PJ_COLUMN_GangGong98::PianLaYa() {
    Ini_CJCX();
    ClearDesignFlags();
    if (sectionType == COLUMNJM_JX)
        PianLaYa_JX();
    else if (sectionType == COLUMNJM_YX)
        PianLaYa_YX();
}

void PJ_COLUMN_GangGong98::ClearDesignFlags() {
    varWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件竖向(上下)压边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件水平向(左右)压边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件竖向(上下)拉边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件水平向(左右)拉边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
}

// Bending in one direction is designed twice, for moment with force and for force alone, and
// Div_As keeps the larger area per face. With both moments each direction is designed separately
// under the full N and writes its face area directly. Without moments only the axial design
// remains. The minimum and maximum checks come last, on the finished Asx and Asy.
void PJ_COLUMN_GangGong98::PianLaYa_JX() {
    float area = 0;
    Get_JMArea(sectionType, area);
    const bool hasMx = std::fabs(Mx) > kMomentFloor;
    const bool hasMy = std::fabs(My) > kMomentFloor;
    double asM = 0;
    double asN = 0;
    if (hasMx && std::fabs(My) < kMomentFloor) {
        Dan_PianLaYa(b, h, l0, Mx, N, &asM);
        Dan_ZhouLaYa(h, b, l0, N, &asN);
        Div_As(b, h, static_cast<float>(asN), static_cast<float>(asM), 0);
    } else if (hasMy && std::fabs(Mx) < kMomentFloor) {
        // My bends the section across b, so width and depth change places.
        Dan_PianLaYa(h, b, l0, My, N, &asM);
        Dan_ZhouLaYa(b, h, l0, N, &asN);
        Div_As(b, h, static_cast<float>(asN), 0, static_cast<float>(asM));
    } else if (hasMx && hasMy) {
        Dan_PianLaYa(b, h, l0, Mx, N, &Asx);
        Dan_PianLaYa(h, b, l0, My, N, &Asy);
    } else {
        Dan_ZhouLaYa(b, h, l0, N, &asN);
        Div_As(b, h, static_cast<float>(asN), 0, 0);
    }
    CheckGouZaoPJ();
}

// Positive force is tension; zero goes to compression. A negative area means the concrete alone
// carries the force, and becomes 0.
void PJ_COLUMN_GangGong98::Dan_ZhouLaYa(double bArg, double hArg, double l0Arg, double NArg,
                                        double* AsOut, double* /*second*/) {
    if (NArg > 0)
        Dan_ZhouLa(NArg, AsOut);
    else
        Dan_ZhouYa(bArg, hArg, l0Arg, NArg, AsOut);
    if (*AsOut < 0) *AsOut = 0;
}

// The cap applies to a local copy, so fy itself is unchanged. N = 620000 with fy = 360 is designed
// at 310 and needs 2000 mm².
void PJ_COLUMN_GangGong98::Dan_ZhouLa(double NArg, double* AsOut, double* /*second*/) {
    const float fyTension = std::min(fy, kTensionSteelCap);
    *AsOut = NArg / fyTension;
    varWan.SetVar("Zhu.Wan.RTF.AsAll", kAsAxialDescription, "As=N/fy=%.0fmm^2~", *AsOut);
}

// The steel takes what N/φ leaves after the concrete's share A*fc. The result may be negative
// here; Dan_ZhouLaYa clamps it.
void PJ_COLUMN_GangGong98::Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg,
                                      double* AsOut, double* /*second*/) {
    const double n = std::fabs(NArg);
    float area = 0;
    double fai = 0;
    if (sectionType == COLUMNJM_JX) {
        Get_JMArea(COLUMNJM_JX, area);
        fai = GetFaiByi(bArg, hArg, 0, l0Arg, 0);
    } else if (sectionType == COLUMNJM_YX) {
        Get_JMArea(COLUMNJM_YX, area);
        fai = GetFaiByi(bArg, hArg, D, l0Arg, 0);
    } else {
        return;
    }
    *AsOut = (n / fai - area * fc) / fy1;
    varWan.SetVar("Zhu.Wan.RTF.AsAll", kAsAxialDescription, "As=(N/φ-fc*A)/fy=%.0fmm^2~", *AsOut);
    // Above 3% the concrete displaced by the bars no longer passes as negligible, so each bar
    // counts with fy1 - fc. With A = 160000, fc = 15, fy1 = 310, φ = 1 and N = 4000000 the first
    // result is 5161 mm², or 3.2%, and the second 5424 mm².
    if (*AsOut / area > 0.03) {
        *AsOut = (n / fai - area * fc) / (fy1 - fc);
        varWan.SetVar("Zhu.Wan.RTF.AsAll", kAsAxialDescription, "As=(N/φ-fc*A)/(fy-fc)=%.0fmm^2~", *AsOut);
    }
    varWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
}

// Only the size of M counts, as the steel is symmetric. The nudge below also keeps M/N finite in
// both branches. Unlike Dan_ZhouLaYa, this does not clamp a negative area; the caller's Div_As or
// the face minimum lifts it.
void PJ_COLUMN_GangGong98::Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M,
                                        double NArg, double* AsOut) {
    M = std::fabs(M);
    // A vanishing axial force is designed as 1 N (no force: compression).
    if (std::fabs(NArg) < eps) NArg = NArg > 0 ? NArg + 1 : NArg - 1;
    if (NArg >= 0)
        Dan_PianLa(hArg, M, NArg, AsOut);
    else
        Dan_PianYa(bArg, hArg, l0Arg, M, NArg, AsOut);
}

void PJ_COLUMN_GangGong98::Dan_PianLa(double hArg, double M, double NArg, double* AsOut,
                                      double* /*second*/) {
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "对称配筋不区分大小偏拉");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeDescription, "%s", "对称配筋不区分大小偏拉");
    // Get_e and the formula work on members, so fy is lowered in place and must be restored before
    // leaving; an early return in between would keep the cap for later designs.
    const float fyKept = fy;
    if (fy > kTensionSteelCap) {
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription,
                      "偏心受拉，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。", fy);
        fy = kTensionSteelCap;
    }
    // Tension takes no amplification, hence η = 1. With N = 200000, e = 430, h = 500, as = 40 and
    // fy = 310, the lever is 420 and As = 661 mm².
    Get_e(static_cast<float>(hArg), static_cast<float>(M), static_cast<float>(NArg), 1.0f);
    *AsOut = NArg * e / ((hArg - 2 * as) * fy);
    fy = fyKept;
    varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription, "%s", "As=N*e'/fy/(h`0~'-as)");
}

// Finds η and e first, then compares the force with the balanced one to choose between small and
// large eccentricity. It overwrites the member e, so a second direction must not rely on the first
// one's value.
void PJ_COLUMN_GangGong98::Dan_PianYa(double bArg, double hArg, double l0Arg, double M,
                                      double NArg, double* AsOut) {
    const double h0 = hArg - as;
    const double n = std::fabs(NArg);
    const double e0 = M / n;
    float area = 0;
    Get_JMArea(sectionType, area);
    float aita = 1;
    Get_aita(static_cast<float>(e0 + ea), static_cast<float>(hArg), static_cast<float>(h0), area,
             static_cast<float>(n), aita);
    // Get_aita judges slenderness by the member l0 and the depth it is given; this repeats the
    // test with the caller's l0Arg, and with D for a circle.
    if ((sectionType == COLUMNJM_JX && l0Arg / hArg <= 8) || (sectionType == COLUMNJM_YX && l0Arg / D <= 8))
        aita = 1;
    Get_e(static_cast<float>(hArg), static_cast<float>(M), static_cast<float>(n), aita);

    // With symmetric steel at yield on both faces the bar forces cancel, so the concrete block
    // alone balances N. With b = 300, fc = 15, h0 = 460 and ξb = 0.55, nb is 1138500 N; a force of
    // 900000 N stays below it and gives x = 200 mm.
    const double nb = bArg * fc * h0 * csi_b;
    // The small-eccentricity design writes its own type and formula texts, so it returns before
    // the large-eccentricity ones below.
    if (n > nb) {
        double ksi = 0;
        Dan_PianYa_JX_Xiao(bArg, h0, ksi, e, n, AsOut);
        return;
    }
    const double x = n / (bArg * fc);
    // A block shallower than 2*as1 lies too near the compression bars for them to reach their
    // strength, so moments are taken about those bars, with lever h0 - as1.
    if (x < 2 * as1) {
        *AsOut = n * std::fabs((e0 + ea) * aita - hArg / 2 + as1) / ((h0 - as1) * fy);
        varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription,
                      "As=N*(η*e0-0.5*h+0.5*x)/(fy*(h`0~-as'))=%.0f", *AsOut);
    } else {
        // Moments about the tension steel: the block carries ξ(1 - 0.5ξ)*fc*b*h0², and the steel
        // pair the rest.
        const double ksi = x / h0;
        *AsOut = (n * e - ksi * (1 - 0.5 * ksi) * fc * bArg * h0 * h0) / ((h0 - as1) * fy1);
        varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription,
                      "As=(N*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f", *AsOut);
    }
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "大偏压");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription,
                  "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, x / h0, csi_b);
}

// Asx and Asy are each the area of one face, hence the halving. With b = 300, h = 500 and 4000 mm²
// in all, the share is 0.375, so Asx = 750 and Asy = 1250, and twice their sum is 4000 again. Both
// members are overwritten; AsX and AsY act as lower bounds.
int PJ_COLUMN_GangGong98::Div_As(float bArg, float hArg, float AsAll, float AsX, float AsY) {
    const float share = bArg / (bArg + hArg);
    Asx = std::max(AsX, AsAll * share / 2);
    Asy = std::max(AsY, AsAll * (1 - share) / 2);
    return 1;
}

// Leaves the whole-section area in As and does not touch Asx or Asy. The minimum is applied first,
// so the maximum is tested on the raised area. Too much steel is only reported, not cut.
void PJ_COLUMN_GangGong98::ZhouLaYa() {
    Ini_CJCX();
    const double area = sectionType == COLUMNJM_YX ? std::numbers::pi * b * b : double(b) * h;
    double area0 = 0;
    Dan_ZhouLaYa(b, h, l0, N, &area0);
    if (rou_min_all * area > area0) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("轴压纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n",
                                         area0 / area * 100, rou_min_all * 100));
        area0 = rou_min_all * area;
    }
    if (rou_max_all * area < area0) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("轴压纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n",
                                         area0 / area * 100, rou_max_all * 100));
    }
    As = area0;
}

// Pure axial force is checked on the gross area and as a total. Any other loading uses the area
// over h - as, first per face and then in total, because raising a face also raises the total.
void PJ_COLUMN_GangGong98::CheckGouZaoPJ() {
    float area = 0;
    Get_PJArea(sectionType, area);
    double total = 0;
    const bool pureAxial = std::fabs(N) > eps && std::fabs(Mx) < eps && std::fabs(My) < eps;
    if (pureAxial) {
        float gross = 0;
        Get_JMArea(sectionType, gross);
        total = 2 * Asx + 2 * Asy;
        if (gross * rou_min_all > total) {
            bGZPJ[0] = 1;
            SetMsg(3, calcframe::FormatTyped("轴心受力纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n",
                                             total / gross * 100, rou_min_all * 100));
            total = gross * rou_min_all;
            varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
        }
        Div_As(b, h, static_cast<float>(total), 0, 0);
    } else {
        const bool tension = N >= negEps;
        const float faceMin = tension ? rou_min_la : rou_min_one;
        const char* upDown = tension ? "受拉构件上下构造配筋" : "受压构件上下构造配筋";
        const char* leftRight = tension ? "受拉构件左右构造配筋" : "受压构件左右构造配筋";
        // The key of the member's kind first.
        const auto markFaces = [&](const char* laKey, const char* yaKey, const char* description) {
            varWan.SetVar(tension ? laKey : yaKey, description, "%d", 1);
            varWan.SetVar(tension ? yaKey : laKey, description, "%d", 1);
        };
        if (area * faceMin > Asx) {
            bGZPJ[0] = 1;
            SetMsg(3, calcframe::FormatTyped("x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
                                             Asx / area * 100, faceMin * 100));
            Asx = area * faceMin;
            markFaces("Zhu.Wan.bGouZaoLa_X", "Zhu.Wan.bGouZaoYa_X", upDown);
        }
        if (area * faceMin > Asy) {
            bGZPJ[1] = 1;
            SetMsg(4, calcframe::FormatTyped("y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
                                             Asy / area * 100, faceMin * 100));
            Asy = area * faceMin;
            markFaces("Zhu.Wan.bGouZaoLa_Y", "Zhu.Wan.bGouZaoYa_Y", leftRight);
        }
        total = 2 * Asx + 2 * Asy;
        if (area * rouMinInput > total) {
            bGZPJ[2] = 1;
            SetMsg(5, calcframe::FormatTyped("全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n",
                                             total / area * 100, rouMinInput * 100));
            total = area * rouMinInput;
            // The new split follows the side lengths alone and may drop a face below its own
            // minimum, so both are lifted again. With b = 300, h = 500, area = 138000, a face
            // minimum of 0.2% and 1% overall, Asx would be 259 mm² and returns to 276.
            Div_As(b, h, static_cast<float>(total), 0, 0);
            Asx = std::max<double>(Asx, area * faceMin);
            Asy = std::max<double>(Asy, area * faceMin);
            varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
        }
    }
    if (area * rou_max_all < total) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n",
                                         total / area * 100, rou_max_all * 100));
        varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
    }
}
