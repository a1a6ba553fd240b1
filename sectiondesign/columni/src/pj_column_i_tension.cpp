// Eccentric tension of I sections with tendons: the small eccentricity by
// the rectangle's couples, the large one by trials of the compression zone
// in the compressed flange, the web and the tension flange, each with its
// compression-side tendons chosen first.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_i.h"
#include "sectiondesign/restore_on_exit.h"

using coderules::kAsOneWayDescription;
using coderules::kLaYaTypeDescription;
using coderules::kLaYaTypeRtfDescription;

// Finds the tendon area for an axial tension with bending. The large eccentricity assumes a
// compression zone, solves for x and moves to the next zone when x lies beyond the assumed one.
// Ap_ya, e and e1 are left in the member as by-products.
void PJ_COLUMN_I_GangGong2011::Dan_PianLa(double hArg, double M, double NArg, double* AsOut, double* ApOut) {
    // The residuals in GetEquation read h and N from the member, so both must hold this
    // direction's values while the solver runs.
    RestoreOnExit<float> depth(h, static_cast<float>(hArg));
    RestoreOnExit<float> axial(N, static_cast<float>(NArg));
    // Without tendons only the description is recorded. AsOut and ApOut are not written, so the
    // caller must have initialised them.
    if (!IsPrestressed()) {
        varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", "对称配筋不区分大小偏拉");
        varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeDescription, "%s", "对称配筋不区分大小偏拉");
        return;
    }
    const double shifted = NArg >= 1e-7 ? NArg + 0.01 : NArg - 0.01;
    const double e0 = std::fabs(M / shifted);
    const double A1 = Get_Alfa1() * fc;
    const double fpy = propP.fy;
    const double S = sigmaP0Fpy;
    const double h0 = h - ap;
    const double h0Comp = h - ap1;
    const double eComp = h / 2.0 + e0 - ap1;
    e1 = static_cast<float>(eComp);
    // Distance from mid-depth to the tension tendons. A force within it acts between the two steel
    // layers. With h = 600, ap = 50 and e0 = 300 the limit is 250, so the eccentricity is large
    // and e becomes 50.
    const double boundary = h / 2.0 - ap;
    const bool large = e0 > boundary;
    double area = 0;
    if (!large) {
        PJ_COLUMN_GangGong2011::Dan_PianLa(h, M, shifted, AsOut, ApOut);
        if (ApOut) area = *ApOut;
    } else {
        e = e0 - boundary;
        const double ksiB = csi_b;
        const double web = b;
        const double top = (double(bf_ya) - web) * hf_ya * (h0 - hf_ya / 2.0);
        // Moment of the balanced compression block for unit width and unit stress; each trial
        // multiplies it by its own width.
        const double block = h0 * h0 * ksiB * (1 - ksiB / 2);
        const double perTendon = (h0 - ap1) * -S;
        // The compression-side tendons of a trial: the minimum, or what the
        // concrete at the balanced depth leaves of the moment.
        const auto chooseCompressionTendons = [&](double concreteMoment) {
            Ap_ya = std::max(dYYLArg, (shifted * e - A1 * concreteMoment) / perTendon);
        };
        // For x < 2a'p the moment is taken about the compression-side tendons, which drop out.
        // With a force of 200000 N, eComp = 550, fpy = 1000 and a lever of 500 this gives 220 mm².
        const auto couple = [&] { return shifted * eComp / (fpy * (h0Comp - ap)); };
        // Force balance along the axis: the tendons carry the external tension plus both
        // compression forces. The argument is the area of the compression zone; A1 turns it into a
        // force.
        const auto byForce = [&](double concreteForce) {
            return std::max(dYYLArg, (shifted - S * Ap_ya + A1 * concreteForce) / fpy);
        };
        double u[2] = {0, 0};
        // Ap_ya enters the residual, so it has to be chosen before each solve and chosen again
        // whenever the zone changes.
        chooseCompressionTendons(block * bf_ya);
        // A nonzero return means that no x was found. The step is then documented as failed and
        // area stays 0.
        if (LNEquationsSolveRaphson2(1, u, LNEQ_I_LA_FLANGE, nullptr, nullptr) != 0) {
            AddDoc(FORMULA_I_DAPIANLA_TOP, 0, "x", u[0], "此为大偏拉");
        } else {
            AddDoc(FORMULA_I_DAPIANLA_TOP, 1, "x", u[0], "此为大偏拉");
            // The root counts only if it lies in the flange assumed for it; a deeper one means the
            // web takes part, and the trial is repeated.
            if (u[0] <= hf_ya) {
                if (u[0] < 2 * ap1) {
                    area = couple();
                    AddDoc(FORMULA_JX_DAPIANLA_YES, 1, "Ap", area, "受压区在上翼缘，且x < 2a'p");
                } else {
                    area = byForce(bf_ya * u[0]);
                    AddDoc(FORMULA_JX_DAPIANLA_NO_AGAIN, 1, "Ap", area, "受压区在上翼缘，且x >= 2a'p");
                }
            } else {
                chooseCompressionTendons(block * web + top);
                if (LNEquationsSolveRaphson2(1, u, LNEQ_I_LA_WEB, nullptr, nullptr) != 0) {
                    AddDoc(FORMULA_I_DAPIANLA_FUBAN, 0, "x", u[0], "");
                } else {
                    AddDoc(FORMULA_I_DAPIANLA_FUBAN, 1, "x", u[0], "进入腹板重新计算");
                    const double topForce = (double(bf_ya) - web) * hf_ya;
                    // Beyond h − hf_la the compression reaches into the tension flange, and the
                    // web equation no longer holds.
                    if (u[0] <= h - hf_la) {
                        if (u[0] < 2 * ap1) {
                            area = couple();
                            AddDoc(FORMULA_JX_DAPIANLA_YES, 1, "Ap", area, "受压区在腹板，且x < 2a'p");
                        } else {
                            area = byForce(web * u[0] + topForce);
                            AddDoc(FORMULA_I_DAPIANLA_FUBAN_NO, 1, "Ap", area, "受压区在腹板，且x >= 2a'p");
                        }
                    } else {
                        // The flange depth m comes from the web trial's x, which is an estimate
                        // used only to choose the tendons; the solve that follows finds x anew.
                        // With x = 550, h = 600 and hf_la = 100, m is 50.
                        const double m = u[0] + hf_la - h;
                        chooseCompressionTendons(block * web + top +
                                                 (double(bf_la) - web) * m * (hf_la - ap - m / 2));
                        if (LNEquationsSolveRaphson2(1, u, LNEQ_I_LA_BOTTOM, nullptr, nullptr) != 0) {
                            AddDoc(FORMULA_I_DAPIANLA_BOT, 0, "x", u[0], "");
                        } else {
                            AddDoc(FORMULA_I_DAPIANLA_BOT, 1, "x", u[0], "进入下翼缘重新计算");
                            // A zone deeper than the section cannot balance the forces: an error
                            // is reported and area stays 0.
                            if (u[0] > h) {
                                tell_error1(1, "截面强度不够，修改截面参数后再计算!");
                            } else if (u[0] < 2 * ap1) {
                                area = couple();
                                AddDoc(FORMULA_JX_DAPIANLA_YES, 1, "Ap", area, "受压区在下翼缘，且x < 2a'p");
                            } else {
                                area = byForce(web * u[0] + topForce + (double(bf_la) - web) * (u[0] + hf_la - h));
                                AddDoc(FORMULA_I_DAPIANLA_BOT_NO, 1, "Ap", area, "受压区在下翼缘，且x >= 2a'p");
                            }
                        }
                    }
                }
            }
        }
        if (ApOut) *ApOut = area;
    }
    varWan.SetVar("Zhu.Wan.LaYaType", kLaYaTypeDescription, "%s", large ? "大偏拉" : "小偏拉");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", kLaYaTypeRtfDescription, "%s偏心受拉，e`0~=%.0fmm %s h/2-a`%s~=%.0fmm。",
                  large ? "大" : "小", e0, large ? ">" : "≤", "p", boundary);
    if (AsOut) varWan.SetVar("Zhu.Wan.RTF.As", kAsOneWayDescription, "A`s~=%.0fmm^2~", *AsOut);
    if (ApOut) varWan.SetVar("Zhu.Wan.RTF.Ap", kAsOneWayDescription, "A`p~=%.0fmm^2~", *ApOut);
}
