/*
 * Computes the vertical pressure in layered silo fill. Get_SimgaZM_JuXing walks down the layers,
 * splits one at the water depth, and hands the pressure at the bottom of each part to the next as
 * its surcharge. For a deep cell, GetK and GetDelta turn friction angles into the inputs of
 * GetA_JuXing, whose result drives the exponential decay. Get_KM is a separate lookup of the
 * pressure coefficient at one depth.
 */
#include "gravitychecks/zhucang.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSiloDegree = 0.017453292519943295;
// The tolerance 1e-5 as the single-precision value the checks compare with.
constexpr double kSiloTiny = static_cast<double>(1e-5f);

}  // namespace

double CZhuCangYaLiJiSuan::Get_SigmaZ_ShenCang(double h, double gamma, double A, float q) {
    // Without wall friction nothing is carried by the walls: the limit of
    // Janssen's law for A → 0 is the plain overburden.
    if (A <= kSiloTiny) return Get_SigmaZ_QianCang(h, gamma, q);
    const double decay = std::exp(-A * h);
    // With gamma 10, A 0.1, h 10 and no surcharge this gives 100 * (1 - 0.368) = 63.2, against an
    // overburden of 100.
    return gamma / A * (1 - decay) + q * decay;
}

double CZhuCangYaLiJiSuan::Get_SigmaZ_QianCang(double h, double gamma, float q) { return gamma * h + q; }

// A cell of 4 by 6 counts as deep from a fill height of 9.
int CZhuCangYaLiJiSuan::IsShenCang_JuXing(double a, double b, double H) { return H >= 1.5 * std::max(a, b) ? 1 : 0; }

int CZhuCangYaLiJiSuan::IsShenCang_YuanXing(double d, double H) { return H >= 1.5 * d ? 1 : 0; }

double CZhuCangYaLiJiSuan::Get_SigmaX(double sigmaZ, float k) { return k * sigmaZ; }

double CZhuCangYaLiJiSuan::GetK(double fai) { return 1 - std::sin(fai * kSiloDegree); }

double CZhuCangYaLiJiSuan::GetDelta(double fai) { return 0.6666666666666666 * fai; }

double CZhuCangYaLiJiSuan::GetA_JuXing(double a, double b, double K, double delta) {
    const double area = a * b;
    if (area <= kSiloTiny) return 0.0;
    return std::tan(delta * kSiloDegree) * 2 * (a + b) * K / area;
}

double CZhuCangYaLiJiSuan::GetA_YuanXing(double d, double K, double delta) {
    if (d <= 0) return 0.0;
    return std::tan(delta * kSiloDegree) * K * 4 / d;
}

double CZhuCangYaLiJiSuan::Get_SimgaZM_JuXing(double z, double zw, int n, const double* h, const double* gammaA,
                                               const double* gammaB, const double* faiA, const double* faiB,
                                               double a, double b, double q0) {
    // A depth at or above the top of the fill gives 0, not q0.
    if (z <= kSiloTiny || n < 1 || !h || !gammaA || !gammaB || !faiA || !faiB) return 0.0;
    double total = 0.0;
    for (int i = 0; i < n; ++i) total += h[i];
    if (total <= kSiloTiny) return 0.0;
    // The whole fill height decides this, not z, so one law holds for every layer and depth.
    const bool deep = IsShenCang_JuXing(a, b, total) == 1;
    // One part of a layer from depth `from` to `to`, on top of sigma.
    const auto part = [&](double from, double to, double gamma, double K, double delta, double sigma) {
        const float q = static_cast<float>(sigma);
        if (!deep) return Get_SigmaZ_QianCang(to - from, gamma, q);
        return Get_SigmaZ_ShenCang(to - from, gamma, GetA_JuXing(a, b, K, delta), q);
    };
    double sigma = q0;
    double top = 0.0;
    for (int i = 0; i < n; ++i) {
        double bottom = top + h[i];
        const double kAbove = GetK(faiA[i]);
        const double kBelow = GetK(faiB[i]);
        const double delta = GetDelta(faiA[i]);
        const bool last = z < bottom;
        // The layer holding z is cut off there and ends the walk. A z below the fill returns the
        // pressure at its bottom.
        if (last) bottom = z;
        // For a layer from 2 to 5 with water at 3, the part 2-3 uses gammaA and 3-5 uses gammaB.
        // Water exactly on a boundary makes one part zero thick, which adds no pressure.
        if (top <= zw && zw <= bottom) {
            sigma = part(top, zw, gammaA[i], kAbove, delta, sigma);
            sigma = part(zw, bottom, gammaB[i], kBelow, delta, sigma);
        } else if (bottom < zw) {
            sigma = part(top, bottom, gammaA[i], kAbove, delta, sigma);
        } else {
            sigma = part(top, bottom, gammaB[i], kBelow, delta, sigma);
        }
        top = bottom;
        if (last) break;
    }
    return sigma;
}

double CZhuCangYaLiJiSuan::Get_KM(double z, double zw, int n, const double* h, const double* fai1,
                                  const double* fai2, int flag) {
    if (n < 1 || !h || !fai1 || !fai2) return 0.0;
    constexpr double kBoundary = 0.0001;
    int index = n - 1;
    double top = 0.0;
    for (int i = 0; i < n; ++i) {
        const double bottom = top + h[i];
        index = i;
        // With layers of 2 and 3, z = 2 gives the second layer without the flag. With it, the next
        // pass steps back to the first.
        if (std::fabs(z - bottom) <= kBoundary && i < n - 1 && !flag) index = i + 1;
        if (std::fabs(z - top) <= kBoundary && i > 0 && flag) index = i - 1;
        if (z < bottom) break;
        // Stands if the loop runs out, so a depth below the fill takes the last layer.
        index = n - 1;
        top = bottom;
    }
    // Here the first angle array applies below the water, the reverse of the order in
    // Get_SimgaZM_JuXing.
    const bool first = z - zw > 0.00001 || (std::fabs(z - zw) <= 0.00001 && flag);
    return GetK((first ? fai1 : fai2)[index]);
}
