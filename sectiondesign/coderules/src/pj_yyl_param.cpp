/*
 * Works out the stress that prestressing puts into a beam section, treating steel as an equivalent
 * area of concrete. GetSigpc drives the chain: tendon stresses feed the force GetNp0 and its
 * eccentricity Getep0, while GetA0, Getz0 and GetI0 give the area, centroid and inertia that
 * resist it. The concrete shape comes in through GetA, Getz and GetI, and heights are measured
 * from the tension edge.
 */
#include "sectiondesign/pj_yyl_param.h"

double PJ_YYLParam::GetA(int /*side*/) { return 0; }
double PJ_YYLParam::Getz() { return 0; }
double PJ_YYLParam::GetI(double /*y*/) { return 0; }

// A nonzero iZhangLa yields 0; otherwise a σcon of 1000 less a loss of 200 leaves 800.
double PJ_YYLParam::GetSigmap0() { return iZhangLa ? 0.0 : sigma_con - sigma_l; }

double PJ_YYLParam::GetSigc(double M, double N, double A, double I, double y) const {
    return N / A + M * y / I;
}

double PJ_YYLParam::CalI(int n, const double* widths, const double* heights, double y) const {
    double sum = 0;
    double base = 0;
    for (int i = 0; i < n; ++i) {
        const double w = widths[i];
        const double t = heights[i];
        // Layers are stacked upward from base, and each adds its own inertia plus area times
        // squared arm to the axis at y. One layer 200 × 500 about y = 0 gives 2.08e9 + 6.25e9 =
        // 8.33e9.
        const double arm = base + t / 2 - y;
        sum += w * t * t * t / 12 + w * t * arm * arm;
        base += t;
    }
    return sum;
}

double PJ_YYLBeam_GangGong2011::GetSigmap0y() const {
    return iZhangLa ? 0.0 : sigma_con1 - sigma_l1;
}

double PJ_YYLBeam_GangGong2011::GetA0(double Ec, double Es, double apArea, double ap1Area,
                                      double asArea, double as1Area) {
    const double A = GetA(1);
    // Steel counts at its modulus ratio and its place is taken out of the concrete: A 100000 with
    // 1000 of bars at a ratio of 8 gives 8000 + 99000 = 107000.
    return (asArea + as1Area) * Es / Ec + (apArea + ap1Area) * propP.Es / Ec +
           (A - asArea - as1Area - apArea - ap1Area);
}

double PJ_YYLBeam_GangGong2011::GetAn(double Ec, double Es, double apArea, double ap1Area,
                                      double asArea, double as1Area) {
    const double A = GetA(1);
    // Tendons are only deducted here, unlike in GetA0.
    return (asArea + as1Area) * Es / Ec + (A - asArea - as1Area - apArea - ap1Area);
}

double PJ_YYLBeam_GangGong2011::Getz0(double h, double Ec, double Es, double asDist,
                                      double as1Dist, double apArea, double ap1Area,
                                      double asArea, double as1Area) {
    const double A = GetA(1);
    const double z = Getz();
    const double aEs = Es / Ec;
    const double aEp = propP.Es / Ec;
    // A·z already counts concrete where the steel lies, hence the ratio minus 1. Compression-side
    // distances run from the other edge and are turned into heights with h.
    const double moment = A * z + (aEs - 1) * as1Area * (h - as1Dist) +
                          (aEp - 1) * ap1Area * (h - ap1) + (aEs - 1) * asArea * asDist +
                          (aEp - 1) * apArea * ap;
    return moment / GetA0(Ec, Es, apArea, ap1Area, asArea, as1Area);
}

double PJ_YYLBeam_GangGong2011::GetI0(double h, double Ec, double Es, double asDist,
                                      double as1Dist, double apArea, double ap1Area,
                                      double asArea, double as1Area) {
    const double A = GetA(1);
    const double z = Getz();
    const double z0 = Getz0(h, Ec, Es, asDist, as1Dist, apArea, ap1Area, asArea, as1Area);
    const double aEs = Es / Ec;
    const double aEp = propP.Es / Ec;
    auto sq = [](double v) { return v * v; };
    return GetI(z) + A * sq(z - z0) + (aEp - 1) * apArea * sq(z0 - ap) +
           (aEs - 1) * asArea * sq(z0 - asDist) + (aEp - 1) * ap1Area * sq(h - z0 - ap1) +
           (aEs - 1) * as1Area * sq(h - z0 - as1Dist);
}

double PJ_YYLBeam_GangGong2011::GetNp0(double apArea, double ap1Area, double asArea,
                                       double as1Area) {
    // The sigma_l5 terms of the ordinary bars work against the tendons and reduce the force.
    return GetSigmap0() * apArea + GetSigmap0y() * ap1Area - sigma_l5 * asArea -
           sigma_l5_1 * as1Area;
}

double PJ_YYLBeam_GangGong2011::Getep0(double h, double Ec, double Es, double asDist,
                                       double as1Dist, double apArea, double ap1Area,
                                       double asArea, double as1Area) {
    const double z0 = Getz0(h, Ec, Es, asDist, as1Dist, apArea, ap1Area, asArea, as1Area);
    // Tendon forces on the tension side of z0 count positive, those on the compression side
    // negative; the bars carry the opposite signs.
    const double moment = GetSigmap0() * apArea * (z0 - ap) -
                          GetSigmap0y() * ap1Area * (h - z0 - ap1) -
                          sigma_l5 * asArea * (z0 - asDist) +
                          sigma_l5_1 * as1Area * (h - z0 - as1Dist);
    // Needs a nonzero total force.
    return moment / GetNp0(apArea, ap1Area, asArea, as1Area);
}

double PJ_YYLBeam_GangGong2011::GetSigpc(double h, double Ec, double Es, double asDist,
                                         double as1Dist, double apArea, double ap1Area,
                                         double asArea, double as1Area) {
    const double A0 = GetA0(Ec, Es, apArea, ap1Area, asArea, as1Area);
    const double z0 = Getz0(h, Ec, Es, asDist, as1Dist, apArea, ap1Area, asArea, as1Area);
    const double I0 = GetI0(h, Ec, Es, asDist, as1Dist, apArea, ap1Area, asArea, as1Area);
    const double Np0 = GetNp0(apArea, ap1Area, asArea, as1Area);
    const double ep0 = Getep0(h, Ec, Es, asDist, as1Dist, apArea, ap1Area, asArea, as1Area);
    // Stress at the tension edge, z0 away from the centroid, with compression positive.
    return Np0 / A0 + Np0 * ep0 * z0 / I0;
}
