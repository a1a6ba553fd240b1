// Capacity checks of I sections with given bars and tendons: eccentric
// compression by the zone trials, pure bending and eccentric tension by
// the compression zone found down the section. Moments in N·mm.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/messages.h>
#include <coderules/rule_common.h>

#include "sectiondesign/pj_column_i.h"
#include "sectiondesign/restore_on_exit.h"

namespace {

// Moves the axial force away from zero before it divides the moment. N = 0 falls below the 1e-7
// threshold and becomes −0.01, so the eccentricity is very large but finite.
constexpr double kIShift = 0.01;
constexpr double kITensionSide = 1e-7;

// The centroid of the given compression-side steel.
double CompressionCentroid(double as1, double ap1, double areaS, double areaP) {
    // The centroid is weighted by area: 1000 mm² at 40 mm and 500 mm² at 60 mm give 46.7 mm.
    // Without steel the distance is 0, not a division by zero.
    const double sum = areaS + areaP;
    return sum != 0 ? (as1 * areaS + ap1 * areaP) / sum : 0;
}

}  // namespace

// The axial force must not be zero, because the eccentricity divides by it. The distances e and e1
// have to be set before the trials, which read them from the members.
int PJ_COLUMN_I_GangGong2011::CheckPianYa(double M, const double* AsIn, const double* ApIn) {
    const double h0 = h - GivenCentroid(AsIn, ApIn);
    const double n = std::fabs(N);
    float area = 0;
    Get_JMArea(sectionType, area);
    const double ei = std::fabs(M / n) + ea;
    e0Round = ei;
    float aita = 1.0f;
    Get_aita(static_cast<float>(ei), h, static_cast<float>(h0), area, static_cast<float>(n), aita);
    aitaRound = aita;
    // The distances of the given steel (the bars' when only bars are given).
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    // These are the distances from the force to the tension steel and to the compression steel.
    // For an enlarged eccentricity of 400, h = 600 and both centroids at 40, e = 400 + 300 − 40 =
    // 660 and e1 = 400 − 300 + 40 = 140.
    e = std::fabs(aita * ei + h / 2.0 - GivenCentroid(AsIn, ApIn));
    e1 = static_cast<float>(std::fabs(aita * ei - h / 2.0 + CompressionCentroid(as1, ap1, areaS, areaP)));

    // The trials append to the document list, so it is saved here and put back afterwards whether
    // or not they succeed.
    const std::vector<CCapactiyDoc> kept = capacityDocs;
    double x = 0;
    double capacity = 0;
    int r = CalIDaPianYaNu(&x, &capacity, AsIn, ApIn);
    if (r != 1) r = CalIXiaPianYaNu(&x, &capacity, AsIn, ApIn);
    capacityDocs = kept;
    if (r != 1) {
        tell_error1(100, "截面强度不够，修改截面参数后再计算！");
        return 0;
    }
    // A small-eccentric root may lie beyond the section, where the whole depth is in compression;
    // the stress below is then taken at x = h.
    const double ksi = std::min(x, double(h)) / h0;
    const double sigmaP0 = GetSigmap0();
    // Below ξb the tendons yield. Above it their stress runs on a straight line through fy at ξb
    // and σp0 at β1: with ξb = 0.4, β1 = 0.8, fy = 1000 and σp0 = 600, ξ = 0.6 gives 800.
    if (ksi < csi_b) {
        sigmaP = propP.fy;
        capacityCase = 1;
    } else {
        sigmaP = sigmaP0 + (propP.fy - sigmaP0) / (csi_b - Get_Beta1()) * (ksi - Get_Beta1());
        capacityCase = 2;
    }
    xi = x / h0;
    Nu = capacity;
    return coderules::Carries(Nu, n) ? 1 : 0;
}

// The inverse of GetXiaoPianYaAs, with the same area A on each side. sComp is negative for bars,
// so subtracting it adds the compression steel. The moment forms divide by e and e1, which must be
// set and nonzero. With α1·fc = 14.3, 160000 mm², A = 1000 and f′y = 360 the force form gives
// 2288000 + 720000 = 3008000 N.
double PJ_COLUMN_I_GangGong2011::GetXiaoPianYaNu(double A, double* three) {
    const bool prestressed = IsPrestressed();
    const double sigmaP0 = GetSigmap0();
    const double s = prestressed ? propP.fy1 - sigmaP0 : fy1;
    const double sComp = prestressed ? sigmaP0Fpy : -fy1;
    const double a = prestressed ? ap : as;
    const double aComp = prestressed ? ap1 : as1;
    const double h0 = h - a;
    const double A1 = Get_Alfa1() * fc;
    const double web = b;
    const double top = (double(bf_ya) - web) * hf_ya;
    const double low = (double(bf_la) - web) * hf_la;
    const double values[3] = {
        A1 * SectionArea() + (s - sComp) * A,
        (A1 * (web * h * (h0 - h / 2.0) + top * (h0 - hf_ya / 2.0) + low * (hf_la / 2.0 - a)) - sComp * A * (h0 - aComp)) /
            e,
        (A1 * (web * h * (h / 2.0 - aComp) + top * (hf_ya / 2.0 - aComp) + low * (h - hf_la / 2.0 - aComp)) +
         s * A * (h0 - aComp)) /
            e1};
    if (three) std::copy(values, values + 3, three);
    return *std::max_element(values, values + 3);
}

int PJ_COLUMN_I_GangGong2011::CheckChunWan(double M, const double* AsIn, const double* ApIn) {
    capacityCase = 0;
    const double A1 = Get_Alfa1() * fc;
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    const double ac = GivenCentroid(AsIn, ApIn);
    const double h0 = h - ac;
    // The areas are given, so x is the only unknown and each system is solved with a size of one.
    double u[2] = {double(h), 0};
    {
        RestoreOnExit<float> width(b, bf_ya);
        if (LNEquationsSolveRaphson2(1, u, LNEQ_JX_DA_CHECK, AsIn, ApIn) != 0) return 0;
    }
    double x = u[0];
    if (x > hf_ya) {
        double web[2] = {10.0 * h, 0};
        if (LNEquationsSolveRaphson2(1, web, LNEQ_I_DA_CHECK_WEB, AsIn, ApIn) != 0) return 0;
        x = web[0];
        if (x > h - hf_la) {
            double bottom[2] = {10.0 * h, 0};
            if (LNEquationsSolveRaphson2(1, bottom, LNEQ_I_DA_CHECK_BOTTOM, AsIn, ApIn) != 0) return 0;
            x = bottom[0];
            // Even the full depth in compression cannot balance the tension steel.
            if (x > h) {
                tell_error1(100, "截面强度不够，修改截面参数后再计算！");
                return 0;
            }
        }
    }
    const double ksi = x > 0 ? x / h0 : 0;
    if (ksi > csi_b) return 0;

    const bool prestressed = IsPrestressed();
    const double aComp = prestressed ? ap1 : as1;
    const double fpy = propP.fy;
    const double S = sigmaP0Fpy;
    double capacity = 0;
    // In so shallow a zone the compression steel is not sure to yield, so moments are taken about
    // it and the concrete drops out.
    if (2 * aComp > x) {
        capacity = fpy * areaP * (h - ap - aComp);
        if (!prestressed) capacity += fy * areaS * (h - as - as1) + S * areaP * (ap1 - aComp);
    } else {
        const double steel = fy1 * areaS * (h0 - as1) - S * areaP * (h0 - ap1);
        const double web = b;
        if (x <= hf_ya) {
            capacity = A1 * bf_ya * x * (h0 - x / 2) + steel;
        } else {
            capacity = A1 * (web * x * (h0 - x / 2) + (double(bf_ya) - web) * hf_ya * (h0 - hf_ya / 2.0)) + steel;
            if (x > h - hf_la) {
                // m is the compressed part of the lower flange, and its arm runs from its middle
                // to the tension steel. With h = 600, hf_la = 100, x = 530 and ac = 40, m is 30
                // and the arm is 100 − 40 − 15 = 45.
                const double m = x + hf_la - h;
                capacity += A1 * (double(bf_la) - web) * m * (hf_la - ac - m / 2);
            }
        }
    }
    Mu = capacity;
    return coderules::Carries(Mu, std::fabs(M)) ? 1 : 0;
}

int PJ_COLUMN_I_GangGong2011::CheckPianLa(double M, const double* AsIn, const double* ApIn) {
    const double A1 = Get_Alfa1() * fc;
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    const double fpy = propP.fy;
    const double S = sigmaP0Fpy;
    const double shifted = N >= kITensionSide ? N + kIShift : N - kIShift;
    const double e0 = std::fabs(M / shifted);
    const double ac = GivenCentroid(AsIn, ApIn);
    const double acComp = CompressionCentroid(as1, ap1, areaS, areaP);
    const double h0 = h - ac;
    const double h0Comp = h - acComp;
    const double eComp = h / 2.0 + e0 - acComp;
    const double boundary = h / 2.0 - ac;
    // Moments about the compression-side steel: both yielding tension steels against the force at
    // its distance eComp.
    const double couple = (fy * areaS * (h0Comp - as) + fpy * areaP * (h0Comp - ap)) / eComp;
    double capacity = 0;
    // With h = 600 and ac = 40 the limit is 260 mm. Beyond it the force acts outside the tension
    // steel and part of the concrete is compressed; up to it both steels are in tension and the
    // concrete is ignored.
    if (e0 > boundary) {
        capacityCase = 3;
        e = e0 - boundary;
        // The solver takes its moment from Mx, so the checked moment stands in for it until this
        // block ends.
        RestoreOnExit<float> moment(Mx, static_cast<float>(M));
        const double steelForce = fy * areaS + fpy * areaP - fy1 * areaS + S * areaP;
        const double steelMoment = fy1 * areaS * (h0 - as1) - S * areaP * (h0 - ap1);
        const double web = b;
        const double top = (double(bf_ya) - web) * hf_ya;
        // The concrete force and moment of the zone that holds x.
        const auto zoneForce = [&](int zone, double x) {
            if (zone == 0) return bf_ya * x;
            double force = web * x + top;
            if (zone == 2) force += (double(bf_la) - web) * (x + hf_la - h);
            return force;
        };
        const auto zoneMoment = [&](int zone, double x) {
            if (zone == 0) return bf_ya * x * (h0 - x / 2);
            double moment = web * x * (h0 - x / 2) + top * (h0 - hf_ya / 2.0);
            if (zone == 2) {
                const double m = x + hf_la - h;
                moment += (double(bf_la) - web) * m * (hf_la - ac - m / 2);
            }
            return moment;
        };
        double ksi = 0;
        // Also records ξ, which is stored as xi later. A shallow zone uses the steel couple, a
        // zone up to ξb the balance of steel minus concrete force, and a deeper one is held at
        // ξb·h0 with moments taken about the tension steel.
        const auto capacityOf = [&](int zone, double x) {
            ksi = std::max(x / h0, 0.0);
            if (x < 2 * acComp) return couple;
            if (ksi <= csi_b) return steelForce - A1 * zoneForce(zone, x);
            const double balanced = csi_b * h0;
            return (A1 * zoneMoment(zone, balanced) + steelMoment) / e;
        };
        // Each root serves as the starting point for the next zone. If a solve fails, the capacity
        // stays 0.
        double u[2] = {0, 0};
        int converged = 0;
        {
            RestoreOnExit<float> width(b, bf_ya);
            converged = LNEquationsSolveRaphson2(2, u, LNEQ_JX_DALA_CHECK, AsIn, ApIn) == 0;
        }
        if (converged) {
            if (u[0] <= hf_ya) {
                capacity = capacityOf(0, u[0]);
            } else if (LNEquationsSolveRaphson2(2, u, LNEQ_I_LA_CHECK_WEB, AsIn, ApIn) == 0) {
                if (u[0] <= h - hf_la) {
                    capacity = capacityOf(1, u[0]);
                } else if (LNEquationsSolveRaphson2(2, u, LNEQ_I_LA_CHECK_BOTTOM, AsIn, ApIn) == 0) {
                    if (u[0] <= h)
                        capacity = capacityOf(2, u[0]);
                    else
                        tell_error1(1, "截面强度不够，修改截面参数后再计算");
                }
            }
        }
        xi = ksi;
    } else {
        capacityCase = 4;
        e = h / 2.0 - e0 - ac;
        // Either steel may govern, so moments are taken about both and the lower capacity counts.
        capacity = std::min(couple, (fy * areaS * (h0 - as1) + fpy * areaP * (h0 - ap1)) / e);
    }
    Nu = capacity;
    return coderules::Carries(Nu, std::fabs(N)) ? 1 : 0;
}
