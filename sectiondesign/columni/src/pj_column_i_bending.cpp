// One bending direction of an I section: the dispatch by the axial force,
// pure bending by trials down the section, and eccentric tension of
// symmetric bars.

#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_i.h"
#include "sectiondesign/restore_on_exit.h"

using calcframe::FormatTyped;
using coderules::kLaYaTypeDescription;
using coderules::kLaYaTypeRtfDescription;

namespace {

// The tension strength of the bars in eccentric tension.
constexpr float kITensionSteelCap = 310.0f;

}  // namespace

// The sign of the axial force picks the method: negative is compression, positive is tension, and
// a magnitude below eps is pure bending. In tension only the bars get an area; ApOut is left as it
// was.
void PJ_COLUMN_I_GangGong2011::Dan_PianLaYa(double bArg, double hArg, double /*l0Arg*/, double M, double NArg,
                                            double* AsOut, double* ApOut) {
    const double h0 = hArg - as;
    const double moment = std::fabs(M);
    // This test has to come before e0, which divides by the axial force.
    if (std::fabs(NArg) < eps) {
        Dan_Wan_I(bArg, hArg, moment, AsOut, ApOut);
        return;
    }
    const float e0 = static_cast<float>(moment / std::fabs(NArg));
    if (NArg < 0) {
        double ksi = 0;
        Dan_PianYa_I(bArg, hArg, e0, NArg, &ksi, AsOut, ApOut);
    } else {
        // fy is a member that other operations read, so the capped value used below must be undone
        // before leaving.
        const float fyKept = fy;
        const double t = hArg / 2 - as;
        // Up to this eccentricity the force acts between the two layers of steel and both are in
        // tension; only this case caps the bar strength.
        if (e0 <= t) {
            varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "小偏拉");
            varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。",
                          e0, t);
            if (fy > kITensionSteelCap) {
                varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription,
                              "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。", e0, t,
                              fy);
                fy = kITensionSteelCap;
            }
        } else {
            varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "大偏拉");
            varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。",
                          e0, t);
        }
        // e is the arm from the force to the farther steel, and moments about that steel give the
        // area of the nearer, more loaded side. With N = 200 kN, e0 = 100, h = 600, as = 40 and fy
        // = 300, e is 360 and the area is 200000·360 / (300·520) = 462 mm².
        e = e0 + hArg / 2 - as;
        if (AsOut) *AsOut = std::fabs(NArg) * e / (fy * (h0 - as));
        fy = fyKept;
    }
    if (AsOut && *AsOut < 0) *AsOut = 0;
}

void PJ_COLUMN_I_GangGong2011::Dan_Wan_I(double bArg, double hArg, double M, double* AsOut, double* ApOut) {
    // Without an axial force the moment term of the systems is Mx.
    RestoreOnExit<float> moment(Mx, static_cast<float>(M));
    const double h0 = h - Get_a(1);
    const auto ksiText = [&](double x) {
        const double ksi = x / h0;
        return FormatTyped("ξ=%.3f %s ξ`b~=%.3f", ksi, ksi <= csi_b ? "<" : ">", csi_b);
    };
    double u[2] = {0, 0};
    bool failed = false;
    PJ_FORMULA_TYPE lastTrial = FORMULA_I_DAPIANYA_TOP;
    int converged = 0;
    {
        // With b widened to the flange, the rectangle's equations describe a compression zone that
        // stays inside the flange. The block ends before the web trial so that b is the web width
        // again.
        RestoreOnExit<float> width(b, bf_ya);
        converged = LNEquationsSolveRaphson2(2, u, LNEQ_JX_DA, nullptr, nullptr) == 0;
    }
    if (!converged) {
        u[0] = u[1] = 0;
        AddDoc(FORMULA_I_DAPIANYA_TOP, 0, "x", 0, "");
    } else if (u[0] <= hf_ya) {
        AddDoc(FORMULA_I_DAPIANYA_TOP, 1, "x", u[0], ksiText(u[0]));
    } else {
        // A root deeper than the flange contradicts the rectangle assumed for it, so x is sought
        // again with the web included, starting from the underside of the flange.
        AddDoc(FORMULA_I_DAPIANYA_TOP, 1, "x", u[0], "进入腹板预算");
        RestoreOnExit<float> width(b, static_cast<float>(bArg));
        RestoreOnExit<float> depth(h, static_cast<float>(hArg));
        double web[2] = {hf_ya, 0};
        lastTrial = FORMULA_I_DAPIANYA_FUBAN;
        if (LNEquationsSolveRaphson2(2, web, LNEQ_I_DA_WEB, nullptr, nullptr) != 0) {
            AddDoc(FORMULA_I_DAPIANYA_FUBAN, 0, "x", 0, "");
            failed = true;
        } else if (web[0] <= h - hf_la) {
            AddDoc(FORMULA_I_DAPIANYA_FUBAN, 1, "x", web[0], ksiText(web[0]));
        } else {
            AddDoc(FORMULA_I_DAPIANYA_FUBAN, 1, "x", web[0], "进入下翼缘预算");
            // The next search starts at the inner face of the tension flange, the upper end of the
            // zone just ruled out.
            web[0] = h - hf_la;
            web[1] = 0;
            lastTrial = FORMULA_I_DAPIANYA_BOT;
            if (LNEquationsSolveRaphson2(2, web, LNEQ_I_DA_BOTTOM, nullptr, nullptr) != 0) {
                AddDoc(FORMULA_I_DAPIANYA_BOT, 0, "x", 0, "");
                failed = true;
            } else {
                AddDoc(FORMULA_I_DAPIANYA_BOT, 1, "x", web[0], ksiText(web[0]));
            }
        }
        u[0] = web[0];
        u[1] = web[1];
    }
    // Leaving here, or at the ξb test below, writes no area, so the caller's outputs keep their
    // values.
    if (failed) {
        tell_error1(100, "截面强度不够, 修改截面参数后再计算!");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "%s", "纯弯");
        return;
    }
    const double x = u[0];
    const double ksi = x / h0;
    // Beyond ξb the tension steel would not yield before the concrete crushes, and the solved area
    // assumes that it does.
    if (ksi > csi_b) {
        tell_error1(100, "相对受压区高度不满足！");
        return;
    }
    // When x is less than twice the compression steel's cover, that steel cannot be counted on to
    // yield. The area then comes from the couple of the two steels: with M = 180e6 N·mm, strength
    // 1000 and h − ap − ap1 = 520 it is 346 mm². Otherwise the second unknown of the last solved
    // system is used.
    if (IsPrestressed() && ApOut) {
        double area = u[1];
        PJ_FORMULA_TYPE kind = lastTrial;
        if (2 * ap1 > x) {
            area = M / propP.fy / (h - ap - ap1);
            kind = FORMULA_I_DAPIANYA_NO;
        }
        *ApOut = area;
        AddDoc(kind, 1, "Ap", area, "");
    } else if (!IsPrestressed() && AsOut) {
        *AsOut = 2 * as1 > x ? M / (fy * (h0 - as1)) : u[1];
    }
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "纯弯");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x,
                  ksi, csi_b);
}
