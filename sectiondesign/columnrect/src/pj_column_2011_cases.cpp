// The force cases of a symmetric rectangle by the 2011 rules: the split by
// which moments act, axial tension and compression, eccentric tension and
// pure bending; bars for ordinary members, tendons for prestressed ones.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_2011.h"
#include "sectiondesign/restore_on_exit.h"

using coderules::kAsAxialDescription;
using coderules::kAsOneWayDescription;
using coderules::kLaYaTypeDescription;
using coderules::kLaYaTypeRtfDescription;

namespace {

// Above this share of the section the bars displace concrete.
constexpr double kDisplacingRatio = 0.03;
// The axial force of eccentric tension is moved off zero by this (N).
constexpr double kTensionShift = 0.01;
// From this value upwards the shift is added, below it the shift is subtracted, so the shifted
// force is never zero.
constexpr double kTensionSide = 1e-7;

}  // namespace

// Chooses the calculation by which moments exceed eps. With one moment, the bending area and the
// axial area are found separately and then distributed over the faces. With two, each direction is
// designed for its own moment and the full N, and the results go straight into the member's areas.
void PJ_COLUMN_GangGong2011::PianLaYa_JX() {
    // Entries of an earlier run must not mix with those of this one.
    capacityDocs.clear();
    const bool prestressed = IsPrestressed();
    if (prestressed) Apx = Apy = 0;
    double asX = 0, asY = 0, asAll = 0, apAll = 0;
    bool distribute = true;
    // Tendons of the axial part only where the member is not held in
    // compression by its prestress.
    const bool axialTendons = N > 0 || sigmaP0Fpy < 0;
    if (std::fabs(My) < eps && std::fabs(Mx) > eps) {
        if (prestressed) {
            Dan_PianLaYa(b, h, l0, Mx, N, nullptr, &Apx);
            // The section is symmetric, so the direction without a moment receives the same area
            // before the distribution.
            Apy = Apx;
            if (axialTendons) Dan_ZhouLaYa(h, b, l0, N, nullptr, &apAll);
        } else {
            Dan_PianLaYa(b, h, l0, Mx, N, &asX, nullptr);
            asY = asX;
            Dan_ZhouLaYa(h, b, l0, N, &asAll, nullptr);
        }
    } else if (std::fabs(Mx) < eps && std::fabs(My) > eps) {
        if (prestressed) {
            Dan_PianLaYa(h, b, l0, My, N, nullptr, &Apy);
            Apx = Apy;
            if (axialTendons) Dan_ZhouLaYa(b, h, l0, N, nullptr, &apAll);
        } else {
            Dan_PianLaYa(h, b, l0, My, N, &asY, nullptr);
            asX = asY;
            Dan_ZhouLaYa(b, h, l0, N, &asAll, nullptr);
        }
    } else if (std::fabs(Mx) <= eps || std::fabs(My) <= eps) {
        // Both single-moment branches have failed here, so there is no bending to design for and
        // the axial area stands alone.
        if (prestressed)
            Dan_ZhouLaYa(b, h, l0, N, nullptr, &apAll);
        else
            Dan_ZhouLaYa(b, h, l0, N, &asAll, nullptr);
    } else {
        // Each biaxial area already includes the axial force; distributing an axial share as well
        // would count it twice.
        distribute = false;
        if (prestressed) {
            Dan_PianLaYa(b, h, l0, Mx, N, nullptr, &Apx);
            Dan_PianLaYa(h, b, l0, My, N, nullptr, &Apy);
        } else {
            Dan_PianLaYa(b, h, l0, Mx, N, &Asx, nullptr);
            Dan_PianLaYa(h, b, l0, My, N, &Asy, nullptr);
        }
    }
    if (distribute) {
        if (!prestressed)
            Div_As(b, h, static_cast<float>(asAll), static_cast<float>(asX), static_cast<float>(asY));
        else if (axialTendons)
            Div_Ap(b, h, apAll, Apx, Apy);
    }
    if (!prestressed) CheckGouZaoPJ();
}

// Distributes tendons with the bar routine, which delivers its result in Asx and Asy. The bar
// areas are therefore saved first and put back once the result has been moved to Apx and Apy. With
// a result other than 1, Apx and Apy keep their values.
int PJ_COLUMN_GangGong2011::Div_Ap(double bArg, double hArg, double ApAll, double ApX, double ApY) {
    const double keptX = Asx;
    const double keptY = Asy;
    const int result = Div_As(static_cast<float>(bArg), static_cast<float>(hArg), static_cast<float>(ApAll),
                              static_cast<float>(ApX), static_cast<float>(ApY));
    if (result == 1) {
        Apx = Asx;
        Apy = Asy;
        Asx = keptX;
        Asy = keptY;
    }
    return result;
}

// ---- axial force ----

void PJ_COLUMN_GangGong2011::Dan_ZhouLaYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                                          double* ApOut) {
    // The member's N decides between tension and compression, while NArg supplies the amount, so
    // the two must agree in sign. Zero counts as compression.
    const bool tension = N > 0;
    if (tension)
        Dan_ZhouLa(NArg, AsOut, ApOut);
    else
        Dan_ZhouYa(bArg, hArg, l0Arg, NArg, AsOut, ApOut);
    // A negative area means that the concrete alone carries the load, so no steel is required.
    if (AsOut && *AsOut < 0) *AsOut = 0;
    if (ApOut && *ApOut < 0) *ApOut = 0;
    if (ApOut)
        AddDoc(tension ? FORMULA_ZHOULA : FORMULA_ZHOUYA, 1, "Ap", *ApOut, "该面积为根据轴力计算的钢筋面积。");
}

// Concrete carries nothing in axial tension, so the steel takes the whole force: bars alone,
// tendons alone, or both in the fixed ratio ratioAsAp.
void PJ_COLUMN_GangGong2011::Dan_ZhouLa(double NArg, double* AsOut, double* ApOut) {
    std::string barText;
    std::string tendonText;
    if (!IsPrestressed() && AsOut) {
        *AsOut = NArg / fy;
        barText = calcframe::FormatTyped("A`s~=N/f`y~=%.0fmm^2~", *AsOut);
    }
    if (IsPrestressed() && ApOut) {
        // With a ratio the bars take their part. For N = 600000, fpy = 1000, fy = 400 and a ratio
        // of 0.5, Ap is 600000 / 1200 = 500 and As is 250. This branch needs both pointers;
        // without AsOut it writes neither area.
        if (ratioAsAp < eps) {
            *ApOut = NArg / propP.fy;
            tendonText = calcframe::FormatTyped("A`p~=N/f`py~=%.0fmm^2~", *ApOut);
        } else if (AsOut && ratioAsAp > 0) {
            *ApOut = NArg / (propP.fy + ratioAsAp * fy);
            tendonText = calcframe::FormatTyped("A`p~=%.0fmm^2~", *ApOut);
            *AsOut = ratioAsAp * *ApOut;
            barText = calcframe::FormatTyped("A`s~=%.0fmm^2~", *AsOut);
        }
    }
    varWan.SetVar("Zhu.Wan.RTF.AsAll", kAsAxialDescription, "%s",
                  IsPrestressed() && ApOut ? tendonText : barText);
}

// The steel takes what the concrete leaves of the load after division by the stability factor and
// 0.9. The result can be negative; Dan_ZhouLaYa raises it to zero.
void PJ_COLUMN_GangGong2011::Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                                        double* ApOut) {
    float area = 0;
    Get_JMArea(sectionType, area);
    const double fai = GetFaiByi(bArg, hArg, D, l0Arg, IsPrestressed() ? 1 : 0);
    const float rest = static_cast<float>(std::fabs(NArg) / fai / 0.9 - fc * area);
    std::string barText;
    std::string tendonText;
    if (!IsPrestressed() && AsOut) {
        *AsOut = rest / fy1;
        // Above 3 % the concrete displaced by the bars is deducted. With rest = 2000000, fy1 =
        // 360, fc = 14.3 and an area of 160000, the first result of 5556 mm² is 3.47 %, so it
        // becomes 2000000 / 345.7 = 5785.
        if (*AsOut / area > kDisplacingRatio) {
            *AsOut = rest / (fy1 - fc);
            barText = calcframe::FormatTyped("A'`s~=(N/0.9φ-f`c~A)/(f'`y~-f`c~)=%.0fmm^2~", *AsOut);
        } else {
            barText = calcframe::FormatTyped("A`s~'=(N/0.9φ-f`c~A)/f`y~'=%.0fmm^2~", *AsOut);
        }
    }
    if (IsPrestressed() && ApOut) {
        // sigmaP0Fpy is negative where the tendons can still take compression, hence the minus
        // sign: a rest of 300000 and a value of −200 give 1500 mm².
        if (ratioAsAp < eps) {
            *ApOut = -rest / sigmaP0Fpy;
            tendonText = calcframe::FormatTyped("A'`p~=(N/0.9φ-f`c~A)/(f'`py~-σ'`p0~)=%.0fmm^2~", *ApOut);
        } else if (AsOut && ratioAsAp > 0) {
            *ApOut = rest / (ratioAsAp * fy1 - sigmaP0Fpy);
            *AsOut = ratioAsAp * *ApOut;
            tendonText = calcframe::FormatTyped("A`p~=%.0fmm^2~", *ApOut);
            barText = calcframe::FormatTyped("A`s~=%.0fmm^2~", *AsOut);
        }
    }
    varWan.SetVar("Zhu.Wan.RTF.AsAll", kAsAxialDescription, "%s", IsPrestressed() ? tendonText : barText);
    varWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
}

// ---- one bending direction ----

void PJ_COLUMN_GangGong2011::Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg,
                                          double* AsOut, double* ApOut) {
    // The steel is symmetric, so the sign of the moment makes no difference and the cases below
    // can rely on a positive value.
    const double moment = std::fabs(M);
    // This test must come first, because the eccentricity M/N has no meaning without an axial
    // force.
    if (std::fabs(NArg) < eps) {
        Dan_Wan(bArg, hArg, l0Arg, moment, AsOut, ApOut);
    } else if (NArg >= 0) {
        // The width of the direction stands for the member's.
        RestoreOnExit<float> width(b, static_cast<float>(bArg));
        Dan_PianLa(hArg, moment, NArg, AsOut, ApOut);
    } else {
        Dan_PianYa(bArg, hArg, l0Arg, moment, NArg, AsOut, ApOut);
    }
}

// Works for bars and tendons with one set of symbols, chosen at the start. The result goes to
// ApOut for a prestressed member and to AsOut otherwise; the other output is not written.
void PJ_COLUMN_GangGong2011::Dan_PianLa(double hArg, double M, double NArg, double* AsOut, double* ApOut) {
    const bool prestressed = IsPrestressed();
    const double shifted = NArg >= kTensionSide ? NArg + kTensionShift : NArg - kTensionShift;
    const double e0 = std::fabs(M / shifted);
    const double a = prestressed ? ap : as;
    const double aComp = prestressed ? ap1 : as1;
    const double f = prestressed ? propP.fy : fy;
    const double sComp = prestressed ? -sigmaP0Fpy : fy1;
    const double h0 = hArg - a;
    const double h0Comp = hArg - aComp;
    const double eComp = hArg / 2 + e0 - aComp;
    e1 = static_cast<float>(eComp);
    const double t = hArg / 2 - a;
    // The force lies outside the two steel layers beyond this limit, and only then does a
    // compression zone form.
    const bool large = e0 > t;
    double area = 0;
    if (large) {
        e = e0 - t;
        const double C = Get_Alfa1() * fc * b;
        const double ksiB = csi_b;
        // Compression steel needed if the concrete works at its balanced depth. A negative value
        // means the concrete is sufficient; bars then fall to zero and tendons to the minimum
        // dYYLArg.
        double compArea = (shifted * e - C * h0 * h0 * ksiB * (1 - ksiB / 2)) / ((h0 - aComp) * sComp);
        compArea = std::max(compArea, prestressed ? dYYLArg : 0.0);
        // Solves m = ξ(1 − ξ/2) for ξ, where m is the remaining moment divided by C·h0². For m =
        // 0.18, q is 0.64 and ξ is 0.2. A negative q is cut to 0, which gives ξ = 1.
        double q = 1 - 2 * (shifted * e - sComp * compArea * (h0 - aComp)) / (C * h0 * h0);
        if (q <= 0) q = 0;
        double ksi = 1 - std::sqrt(q);
        // ξ turns negative when the compression steel at its minimum already exceeds the moment; x
        // is then taken as zero.
        if (ksi <= 0) ksi = 0;
        const double x = ksi * h0;
        if (prestressed) AddDoc(FORMULA_JX_DAPIANLA, 1, "x", x, "此为大偏心受拉");
        // With so shallow a zone the compression steel cannot be counted on to yield, so moments
        // are taken about it and its stress drops out.
        if (x < 2 * aComp) {
            area = shifted * eComp / f / (h0Comp - a);
            if (prestressed) AddDoc(FORMULA_JX_DAPIANLA_YES, 1, "Ap", area, "x < 2a`p~");
        } else {
            area = (sComp * compArea + shifted + C * x) / f;
            if (prestressed) AddDoc(FORMULA_JX_DAPIANLA_NO, 1, "Ap", area, "x >= 2a`p~");
        }
    } else {
        e = hArg / 2 - e0 - a;
        // Each face is found from moments about the other, and the larger one serves both because
        // the steel is symmetric. With hArg = 600, both covers 50 and e0 = 100, the arms are 150
        // and 350; a force of 200000 and f = 400 then give 350 mm².
        area = shifted * std::max(e, eComp) / f / (hArg - a - aComp);
        if (prestressed) AddDoc(FORMULA_JX_XIAOPIANLA, 1, "Ap", area, "此为小偏心受拉");
    }
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", large ? "大偏拉" : "小偏拉");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "%s偏心受拉，e`0~=%.0fmm %s h/2-a`%s~=%.0fmm。",
                  large ? "大" : "小", e0, large ? ">" : "≤", prestressed ? "p" : "s", t);
    if (prestressed) {
        if (ApOut) *ApOut = area;
    } else if (AsOut) {
        *AsOut = area;
    }
    if (AsOut) varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription, "A`s~=%.0fmm^2~", *AsOut);
    if (ApOut) varWan.SetVar("Zhu.Wan.RTF.Ap", kAsOneWayDescription, "A`p~=%.0fmm^2~", *ApOut);
}

// Solves the large-eccentricity system for x and the area together, with the moment in place of
// N·e. On failure, or when x is too deep, it reports an error and returns without writing an area,
// so callers must initialise their outputs.
void PJ_COLUMN_GangGong2011::Dan_Wan(double bArg, double hArg, double /*l0Arg*/, double M, double* AsOut,
                                     double* ApOut) {
    RestoreOnExit<float> width(b, static_cast<float>(bArg));
    RestoreOnExit<float> depth(h, static_cast<float>(hArg));
    // The moment term of the equations is the member's Mx without an axial
    // force.
    RestoreOnExit<float> moment(Mx, static_cast<float>(M));
    // The depth has to be read after the replacement above, so that it belongs to the direction
    // being designed.
    const double h0 = h - Get_a(1);
    double u[2] = {0, 0};
    if (LNEquationsSolveRaphson2(2, u, LNEQ_JX_DA, nullptr, nullptr) != 0) {
        tell_error1(100, "截面强度不够, 修改截面参数后再计算!");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "%s", "偏心受压");
        AddDoc(FORMULA_JX_DAPIANYA, 0, "x", 0, "");
        return;
    }
    const double x = u[0];
    AddDoc(FORMULA_JX_DAPIANYA, 1, "x", x, "其中Ne按M取值。");
    const double ksi = x > 0 ? x / h0 : 0;
    // The system assumes that the tension steel yields, which holds only up to csi_b; a deeper
    // zone makes its area meaningless.
    if (static_cast<float>(ksi) > csi_b) {
        tell_error1(100, "相对受压区高度不满足!");
        return;
    }
    std::string barText;
    std::string tendonText;
    if (IsPrestressed()) {
        double area = u[1];
        if (x < 2 * ap1) {
            area = M / propP.fy / (h - ap - ap1);
            AddDoc(FORMULA_JX_DAPIANYA_NO, 1, "Ap", area, "");
        }
        if (ApOut) *ApOut = area;
        tendonText = calcframe::FormatTyped("A'`p~=%.0fmm^2~", area);
    } else {
        double area = u[1];
        // The solved area assumes yielding compression bars. Below 2a's moments about those bars
        // replace it: M = 100000000, a lever of 500 and fy = 400 give 500 mm².
        if (x < 2 * as1) area = M / ((h0 - as1) * fy);
        if (AsOut) *AsOut = area;
        barText = calcframe::FormatTyped("A'`s~=%.0fmm^2~", area);
    }
    varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription, "%s", barText);
    varWan.SetVar("Zhu.Wan.RTF.Ap", kAsOneWayDescription, "%s", tendonText);
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "纯弯");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "纯弯，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, ksi,
                  csi_b);
}
