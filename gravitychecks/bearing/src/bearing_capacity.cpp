/*
 * Computes the bearing capacity Fk by comparing, interval by interval, the soil's limit pressure
 * with the scaled applied pressure. The pointer form of GetFk picks the target and calls the
 * reference form, which has FormQJArray fill the intervals and then sums them. The result object
 * carries the state between steps: width, forces, surcharge and γh must be in it before the
 * PreGetpz methods read them, and their factors before Getpz_JunZhi runs. Layered soil is first
 * reduced to one averaged set of parameters and then takes the uniform-soil formula.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "bearing_internal.h"
#include "gravitychecks/dijichengzaili.h"

using bearing_internal::kBearingDegree;

double CDiJiChengZaiLiJiSuan::GetBe() const {
    // The bed widens the load by its thickness on both sides: a 10 m structure on a 1 m bed gives
    // 12 m.
    return widthFromSpread ? 2 * bedThickness + structureWidth : givenWidth;
}

double CDiJiChengZaiLiJiSuan::Getpv1() const {
    if (!pressureFromSpread) return pressureRight;
    const double Be = GetBe();
    // Scaling by structureWidth / Be keeps the total force while it spreads: 240 kPa over 10 m
    // becomes 200 kPa over 12 m. The weight of the bed comes on top.
    return (Be != 0 ? basePressureRight * structureWidth / Be : 0.0) + bedUnitWeight * bedThickness;
}

double CDiJiChengZaiLiJiSuan::Getpv2() const {
    if (!pressureFromSpread) return pressureLeft;
    const double Be = GetBe();
    return (Be != 0 ? basePressureLeft * structureWidth / Be : 0.0) + bedUnitWeight * bedThickness;
}

double CDiJiChengZaiLiJiSuan::GetVk() const { return (Getpv1() + Getpv2()) * GetBe() / 2; }

double CDiJiChengZaiLiJiSuan::GetVd() const { return GetVk() * verticalFactor; }

double CDiJiChengZaiLiJiSuan::GetDelt() const {
    const double Vk = GetVk();
    // Returning first avoids 0/0 when there is neither horizontal nor vertical force.
    if (horizontalForce == 0) return 0.0;
    return std::atan(horizontalForce / Vk);
}

double CDiJiChengZaiLiJiSuan::Getgamah() { return 1.3; }

int CDiJiChengZaiLiJiSuan::IsFaiZero(double x) { return x >= 0.001 ? 0 : 1; }

double CDiJiChengZaiLiJiSuan::GetDeltJunZhi(double a, double b, double c, double d, double e, double fai) {
    // No horizontal force: no inclination, also when nothing stands against it.
    if (a * b == 0) return 0.0;
    // In the call order used here this is γh·Hk / (Vk + Be·c / tan φ). It divides by tan φ, so
    // callers rule out friction-free soil first.
    return std::atan(a * b / (d * e / std::tan(fai) + c));
}

double CDiJiChengZaiLiJiSuan::GetLamda(double a, double b, double c, double fai, double d) {
    return a * b / (d * std::tan(fai) + c);
}

void CDiJiChengZaiLiJiSuan::PreGetpz_JunZhi(CDiJiCZL_Result& result) const {
    const double c = result.cohesion;
    const double Hk = result.horizontalForce;
    const double Be = result.effectiveWidth;
    const double gh = result.gammaH;
    if (!IsFaiZero(result.frictionAngle)) {
        const double fai = result.frictionAngle * kBearingDegree;
        const double dp = GetDeltJunZhi(gh, Hk, result.verticalForce, Be, c, fai);
        // A NaN inclination is stored as 0, yet the comparison below still rejects it, so the
        // factors stay 0 and so does the limit pressure.
        result.deltaPrime = std::isnan(dp) ? 0.0 : dp / kBearingDegree;
        result.factorNc = result.factorNq = result.factorNgamma = 0.0;
        result.alpha = result.lambda = 0.0;
        // Steeper than the friction angle the mechanism has no solution: the
        // factors stay 0 and the report states the failure.
        if (!(dp <= fai)) return;
        const double t = std::tan(dp);
        const double tf = std::tan(fai);
        const double sf = std::sin(fai);
        const double r = t / tf;
        // With dp no larger than φ, a forward load has r of at most 1 and the square root stays
        // real. Without horizontal force α is φ/2 + 45°, and Nq reduces to tq²·e^(π·tan φ): for φ
        // = 30° about 18.4, with Nc about 30.1.
        const double alpha = fai / 2 + std::atan((std::sqrt(1 - r * r) - t) / (1 + t / sf));
        const double tq = std::tan(std::numbers::pi / 4 + fai / 2);
        const double Nq = std::exp((2 * alpha + std::numbers::pi / 2 - fai) * tf) * (1 + sf * std::sin(2 * alpha - fai)) *
                          tq * tq / (1 + sf);
        const double Nc = (Nq - 1) / tf;
        const double lambda = GetLamda(result.unitWeight, Be, c, fai, result.surcharge);
        const double root = std::sqrt(1 + 0.8 * (tf - 0.7 * (1 - t)) + lambda * (tf - t));
        const double Ngamma = 1.25 * (1 + 1 / root) * (Nc * tf + 1 + 0.28 + t) *
                              std::tan(fai - 0.72 * dp * (0.9455 + 0.55 * t));
        result.alpha = alpha / kBearingDegree;
        result.factorNc = Nc;
        result.factorNq = Nc * tf + 1;
        result.lambda = lambda;
        result.factorNgamma = Ngamma;
    } else {
        // No horizontal force: κ = 0 also on soil without strength.
        const double kappa = gh * Hk == 0 ? 0.0 : gh * Hk / (c * Be);
        result.kappa = kappa;
        // κ = 0 gives 2 + π, about 5.142. From κ = 1 upwards, including the infinite κ of soil
        // without cohesion under a horizontal force, Ns is 0.
        result.factorNs = kappa < 1 ? 1 + std::numbers::pi / 2 + 2 * std::atan(std::sqrt((1 - kappa) / (1 + kappa))) +
                                          std::sqrt(1 - kappa * kappa)
                                    : 0.0;
    }
}

double CDiJiChengZaiLiJiSuan::Getpz_JunZhi(double x, const CDiJiCZL_Result& result) {
    if (IsFaiZero(result.frictionAngle)) return result.factorNs * result.cohesion + result.surcharge;
    if (!(result.deltaPrime <= result.frictionAngle)) return 0.0;
    // With friction the limit pressure grows linearly with x, the distance from the left end;
    // without friction it is the same for every interval.
    return result.factorNgamma * result.unitWeight * x + result.factorNc * result.cohesion +
           result.factorNq * result.surcharge;
}

// Looks for the depth Z whose averaged soil parameters give back a stressed depth Zc equal to Z.
// It starts from the full thickness H and moves up or down by a step that is halved each pass.
// With H = 8 and Zc staying near 3, Z runs 8, 4, 2, 3.
void CDiJiChengZaiLiJiSuan::PreGetpz_MultyCeng(CDiJiCZL_Result& result) const {
    gravitymodel::CMTDiZhi cut;
    gravitymodel::GenNewDiZhiFromBG(geology, loadLevel, cut);
    const gravitymodel::CMTBZZK& hole = cut.Holes[0];
    const double Be = result.effectiveWidth;
    const double H = hole.GetHAll();
    double Z = H;
    double step = H / 2;
    bool firstPass = true;
    double gamma = 0, c = 0, fai = 0;
    for (;;) {
        double faiDeg = 0;
        hole.GetPingJunZhi(Z, 0, gamma, c, faiDeg);
        fai = faiDeg * kBearingDegree;
        if (IsFaiZero(fai)) {
            // Without friction the weakest cohesion governs: the smaller of the average and each
            // used layer's CAbove. The unit weight is not set, since the friction-free formula
            // does not read it.
            double cu = c;
            for (int k = 0; k < hole.UsedLayers(); ++k) cu = std::min(cu, hole.Layers[static_cast<std::size_t>(k)].CAbove);
            result.cohesion = cu;
            result.depthZmax = Z;
            result.frictionAngle = 0.0;
            return;
        }
        const double dp = GetDeltJunZhi(result.gammaH, result.horizontalForce, result.verticalForce, Be, c, fai);
        const double ratio = std::sin(dp) / std::sin(fai);
        // A load steeper than the friction angle: no stressed depth; the
        // factors then report the failure.
        if (!(ratio <= 1)) break;
        const double theta = fai / 2 + std::numbers::pi / 4 - dp / 2 - std::asin(ratio) / 2;
        const double P = std::pow(GetLamda(gamma, Be, c, fai, result.surcharge), 0.75);
        // Without cohesion and surcharge λ, and so P, is infinite; P / (P + 4.8) would then be
        // NaN, so its limit 1 is used.
        const double shape = std::isinf(P) ? 1.0 : P / (P + 4.8);
        const double Zc = Be * std::sin(theta) * std::exp(theta * std::tan(fai)) * std::exp(-0.87 * shape);
        if (std::fabs(Zc - Z) < 0.001) break;
        if (Zc > Z) {
            if (firstPass) break;  // the whole thickness is stressed
            Z += step;
        } else {
            Z -= step;
        }
        step /= 2;
        // Bounds the search even if Zc never settles within 0.001 of Z.
        if (step < 0.001) break;
        firstPass = false;
    }
    result.depthZmax = Z;
    result.cohesion = c;
    result.unitWeight = gamma;
    result.frictionAngle = fai / kBearingDegree;
}

void CDiJiChengZaiLiJiSuan::FormQJArray(CDiJiCZL_Result& result) {
    // A negative count is treated as zero, which leaves no intervals and both sums at 0.
    const int n = std::max(intervalCount, 0);
    result.intervals.clear();
    result.intervals.resize(static_cast<std::size_t>(n));
    const double Be = GetBe();
    result.effectiveWidth = Be;
    result.verticalForce = GetVk();
    result.horizontalForce = horizontalForce;
    result.surcharge = surcharge;
    result.gammaH = Getgamah();
    const double dB = n > 0 ? Be / n : 0.0;
    const double pv1 = Getpv1();
    const double pv2 = Getpv2();
    const bool nonUniform = soilMode != 0 && soilMode != 1;
    if (soilMode == 0) {
        const gravitymodel::CMTBZDC& layer = geology.Holes[0].Layers[0];
        result.unitWeight = layer.GamaBelow;
        result.cohesion = layer.CAbove;
        result.frictionAngle = layer.FaiAbove;
        PreGetpz_JunZhi(result);
    } else if (soilMode == 1) {
        PreGetpz_MultyCeng(result);
        PreGetpz_JunZhi(result);
    }
    for (int i = 0; i < n; ++i) {
        CDiJiCZL_QuJian& interval = result.intervals[static_cast<std::size_t>(i)];
        interval.startX = i * dB;
        interval.endX = (i + 1) * dB;
        const double middle = (interval.startX + interval.endX) / 2;
        // Runs linearly from pv2 at the left end to pv1 at the right. With the default inputs the
        // first middle is 0.775 m, giving 0.3 + 0.1 · 11.625 / 12.4 = 0.394 kPa.
        interval.appliedPressure = Be != 0 ? pv1 + (pv2 - pv1) * (Be - middle) / Be : (pv1 + pv2) / 2;
        interval.originX = loadLeftX;
        interval.originZ = loadLevel;
        interval.capacityPressure = nonUniform ? Getpz_FeiJunZhi(result, i) : Getpz_JunZhi(middle, result);
    }
}

double CDiJiChengZaiLiJiSuan::GetFk(CDiJiCZL_Result& result) {
    // Marks the section as not built, so one from an earlier calculation is not taken for the
    // current geology.
    sectionBuilt_ = false;
    FormQJArray(result);
    double Pz = 0.0;
    for (const CDiJiCZL_QuJian& q : result.intervals) Pz += (q.endX - q.startX) * q.capacityPressure;
    result.capacitySum = Pz;
    const double Vd = GetVd();
    // A vertical force of almost nothing gives K = 0 instead of a huge ratio, and every scaled
    // pressure becomes 0.
    const double K = Vd > 1e-5 ? Pz / Vd : 0.0;
    result.kStar = K;
    double Fk = 0.0;
    for (CDiJiCZL_QuJian& q : result.intervals) {
        q.scaledPressure = K * q.appliedPressure;
        // Strength left over in one interval cannot help another. Two 1 m intervals with pz 100
        // and 300, pv 100 each and Vd = 200 give K = 2 and Fk = 100 + 200 = 300, although Pz is
        // 400.
        Fk += (q.endX - q.startX) * std::min(q.capacityPressure, q.scaledPressure);
    }
    return Fk;
}

double CDiJiChengZaiLiJiSuan::GetFk(CDiJiCZL_Result* result) {
    CDiJiCZL_Result scratch;
    CDiJiCZL_Result& target = result ? *result : scratch;
    const double Fk = GetFk(target);
    target.bearingCapacity = Fk;
    return Fk;
}
