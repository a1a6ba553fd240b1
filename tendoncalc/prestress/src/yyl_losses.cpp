// The prestress losses of one tendon position.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>

#include "tendoncalc/yyl.h"

namespace {

// The zero tolerance of the guards, held in single precision.
constexpr double kZero = static_cast<double>(1e-6f);

void SetBoth(tendoncalc::PrestressLosses& loss, int row, double value) {
    loss[row][0] = value;
    loss[row][1] = value;
}

}  // namespace

// NaN and infinity give 0, and the clamp keeps the value within int, since converting a double
// outside that range is undefined. A slip of 3.7 gives 3.
int CYYL_2011::Get_Loss1_a(CYYLData_2011& data) {
    const double a = data.dAnchorSlip;
    return std::isfinite(a) ? static_cast<int>(std::clamp(a, -1e9, 1e9)) : 0;
}

// The factor 0.001 turns the slip from mm to m. With a = 1 mm, Ep = 1.95e5, σcon = 1395, rc = 10
// m, μ = 0.55 and κ = 0.0014, the friction term is 0.0564 and lf = sqrt(195 / 1395 / 0.0564),
// about 1.57 m.
double CYYL::JS_lf(CYYLData_2011& data, double kappa, double mu) {
    const double friction = (data.dCurveRadius > 0 ? mu / data.dCurveRadius : 0) + kappa;
    // No length without tension or friction (and no division by them).
    if (!(sigcon > 0) || !(friction > 0)) return 0;
    return std::sqrt(std::fabs(data.dAnchorSlip * Ep * 0.001 / sigcon / friction));
}

void CYYL::PreLoss1(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    SetBoth(loss, 0, 0);
    // The return value is dropped and the slip is read from the data below, so the call matters
    // only for what an override may change there.
    Get_Loss1_a(data);
    if (std::fabs(static_cast<float>(data.dTendonLength)) < 1e-6f) {
        data.dTendonLength = 10;
        tell_error1(0, " 张拉端到锚固端的距离为 0! ");
    }
    // Straight tendon: slip over length, both in mm, times the modulus. 3 mm over 24 m with Ep =
    // 1.95e5 gives 24.4 N/mm².
    double s1 = data.dAnchorSlip / (data.dTendonLength * 1000) * Ep;
    if (data.nTensionMethod == 1 && data.dCurveRadius > kZero) {
        double kappa = 0, mu = 0;
        Get_MoCaXS(data, kappa, mu);
        const double lf = JS_lf(data, kappa, mu);
        // The loss falls linearly from its full value at the tensioning end to 0 at x = lf.
        // Testing lf > 0 first keeps x = 0 with lf = 0 from dividing by zero.
        if (lf > 0 && lf >= data.dDistX && sigcon > 0) {
            s1 = 2 * sigcon * lf * (mu / data.dCurveRadius + kappa) * (1 - data.dDistX / lf);
        } else {
            s1 = 0;
            tell_error1(0, "计算出的反向摩擦影响长度lf小于张拉端至计算截面的距离x！");
        }
    }
    SetBoth(loss, 0, s1);
}

void CYYL::PreLoss2(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    double s2 = 0;
    if (data.nTensionMethod == 1) {
        double kappa = 0, mu = 0;
        Get_MoCaXS(data, kappa, mu);
        const double e = kappa * data.dDistX + mu * data.dAngle * std::numbers::pi / 180;
        // Up to 0.2 the exponent itself serves as the loss ratio. κ = 0.0014 over 24 m without an
        // angle gives e = 0.0336, or 46.9 N/mm² of 1395; e = 0.3 takes the exponential and gives a
        // ratio of 0.259.
        s2 = e <= static_cast<double>(0.2f) ? e * sigcon : (1 - 1 / std::exp(e)) * sigcon;
    }
    SetBoth(loss, 1, s2);
}

void CYYL::PreLoss3(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    SetBoth(loss, 2, data.nTensionMethod == 0 ? 2 * data.dTempDiff : 0.0);
}

void CYYL_2011::PreLoss4(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    // A steel without strength has no relaxation ratio to speak of.
    const double r = fptk > 0 ? sigcon / fptk : 0;
    const bool single = data.nOverTension == 0;
    double s4 = 0;
    if (data.nSteelKind == 0 || data.nSteelKind == 1) {
        const double tol = kZero;
        // The tolerance keeps a ratio meant as exactly 0.5, 0.7 or 0.8 in the lower branch despite
        // rounding. The two low-relaxation lines meet at 0.7, both giving 0.025σcon. At 0.75 and
        // σcon = 1395 the loss is 48.8 there, and 125.6 for ordinary relaxation with
        // over-tensioning.
        if (r < static_cast<double>(0.5f) + tol) {
            s4 = 0;
        } else if (data.nRelaxation == 0) {
            if (r < static_cast<double>(0.7f) + tol) {
                s4 = 0.125 * (r - 0.5) * sigcon;
            } else if (r < static_cast<double>(0.8f) + tol) {
                s4 = 0.2 * (r - 0.575) * sigcon;
            } else {
                tell_error1(0, "计算应力松弛引起的损失σl4：张拉控制应力σcon=%.3f>0.8fptk。不满足规范要求。取损失为0。",
                            sigcon);
                s4 = 0;
            }
        } else {
            s4 = (single ? 0.4 : 0.36) * (r - 0.5) * sigcon;
        }
    } else if (data.nSteelKind >= 2 && data.nSteelKind <= 4) {
        s4 = (single ? 0.05 : 0.035) * sigcon;
    }
    // Only a negative σcon with kinds 2 to 4 can bring the value below zero.
    if (s4 < 0) s4 = 0;
    if (data.nDaysToLoad > 0) s4 *= data.fTimeRelaxation;
    SetBoth(loss, 3, s4);
}

void CYYL::PreLoss6(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    SetBoth(loss, 5, data.nTensionMethod == 1 && data.bSpiralRing == 1 ? 30.0 : 0.0);
}

// sigcon, sigconC, fptk and Ep must be set before this call. Row 4 is not written, so the caller
// has to fill it before summing the whole array.
void CYYL::PreLoss(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) {
    PreLoss1(data, loss);
    PreLoss2(data, loss);
    PreLoss3(data, loss);
    PreLoss4(data, loss);
    PreLoss6(data, loss);
    // Pretensioning counts temperature and relaxation in the first batch; post-tensioning counts
    // only anchorage and friction, though relaxation is already in row 3.
    if (data.nTensionMethod == 0) {
        sigmaLI = loss[0][0] + loss[1][0] + loss[2][0] + loss[3][0];
        sigmaLIC = loss[0][1] + loss[1][1] + loss[2][1] + loss[3][1];
    } else {
        sigmaLI = loss[0][0] + loss[1][0];
        sigmaLIC = loss[0][1] + loss[1][1];
    }
    if (sigmaLI > sigcon) sigmaLI = sigcon;
    // With sigconC still at its default 0, a positive compression-zone loss is cut to 0.
    if (sigmaLIC > sigconC) sigmaLIC = sigconC;
}

void CYYL_2011::PreLossTime(CYYLData_2011& data, double sigpc, double sigpcC, double rho, double rhoC,
                            double& sigl5, double& sigl5C) {
    const double eps = data.fShrinkageStrain * 1e-4;
    const double phi = data.fCreepCoef;
    // A concrete without modulus adds no creep term.
    const double ratio = Ec > 0 ? Ep / Ec : 0;
    // With a strain of 1 (1e-4), Ep = 1.95e5, Ep/Ec = 6, pc = 10, φ = 1 and ρ = 0.01, this is
    // (19.5 + 54) / 1.15, about 63.9 N/mm².
    auto loss = [&](double pc, double rh) { return (eps * Ep + 0.9 * ratio * pc * phi) / (1 + 15 * rh); };
    sigl5 = loss(sigpc, rho) * data.fTimeShrinkCreep;
    sigl5C = loss(sigpcC, rhoC) * data.fTimeShrinkCreep;
}
