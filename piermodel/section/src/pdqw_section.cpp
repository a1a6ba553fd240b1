// Section properties of the fifteen shape codes.

#include <cmath>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_section.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPiOver64 = 0.04908738521234052;

// In this file only TFamily asks this, to choose two or three strips; GetJieMianCS sends codes 8
// and 10 elsewhere.
bool HasLayer(int code) { return code == 8 || code == 9 || code == 10 || code == 12 || code == 14; }

// Height of the centroid over a section's area: 0 without area.
double Over(double value, double area) { return area != 0.0 ? value / area : 0.0; }

}  // namespace

double CPDQWSection::GetAs() const {
    // Both haunches as one full rectangle: for code 5 with the default sizes (1600 − 1000)·100 =
    // 60000, which with flange 480000 and web 1200000 gives 1740000. TFamily counts two triangles
    // of 15000 instead and gets 1710000.
    const double tHaunch = (Bt - B) * Ht2;
    switch (TYPE) {
    case 0:
        return B * B;
    case 1:
        return B * H;
    case 2:
        return kQuarterPi * B * B;
    case 3:
        return B * B - kQuarterPi * H * H;
    case 4:
        return kQuarterPi * B * B - kQuarterPi * H * H;
    case 5:
    case 11:
    case 13:
        return tHaunch + Bt * Ht1 + B * (H - Ht1);
    case 9:
    case 12:
    case 14:
        return tHaunch + Bt * Ht1 + B * (H - Ht1) + BXJ * HXJ;
    case 6:
    case 10: {
        const double a = tHaunch + Bt * Ht1 + B * (H - Ht1 - Hd1) + (Bd - B) * Hd2;
        return TYPE == 10 ? a + BXJ * HXJ : a;
    }
    case 7:
        return (Bd - B) * Hd2 + Hd1 * Bd + B * (H - Hd1);
    case 8:
        return B * H + BXJ * HXJ;
    default:
        return 0.0;
    }
}

void CPDQWSection::GetLJCS(double w, double h, double& a, double& Ix, double& Iy) const {
    // The moments are about the triangle's own centroid, a third of each leg from the right angle.
    // That is why callers place it with w / 3 and a third of the haunch height, and add the a·d²
    // terms themselves.
    a = w * h / 2.0;
    Ix = w * h * h * h / 36.0;
    Iy = h * w * w * w / 36.0;
}

double CPDQWSection::GetJieMianCS(double& A, double& Ix, double& Iy) const {
    // Clearing first lets an unknown code leave zeros behind.
    A = Ix = Iy = 0.0;
    switch (TYPE) {
    case 0:
        A = B * B;
        Ix = Iy = B * B * B * B / 12.0;
        return B / 2.0;
    case 1:
        A = B * H;
        Ix = B * H * H * H / 12.0;
        Iy = B * B * B * H / 12.0;
        return H / 2.0;
    case 2:
        A = kQuarterPi * B * B;
        Ix = Iy = kPiOver64 * B * B * B * B;
        return B / 2.0;
    case 3:
        A = B * B - kQuarterPi * H * H;
        Ix = Iy = B * B * B * B / 12.0 - kPiOver64 * H * H * H * H;
        return B / 2.0;
    case 4:
        A = kQuarterPi * (B * B - H * H);
        Ix = Iy = kPiOver64 * (B * B * B * B - H * H * H * H);
        return B / 2.0;
    case 8: {
        // Strips are listed from the bottom up, so the layer sits on top of the body. With the
        // default sizes the centroid is (1500000·750 + 360000·1800) / 1860000 ≈ 953.
        const double b[2] = {B, BXJ};
        const double h[2] = {H, HXJ};
        return GetA_Ix_Iy_All(2, b, h, A, Ix, Iy);
    }
    case 5:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
        return TFamily(A, Ix, Iy);
    case 6:
    case 10:
        return IFamily(A, Ix, Iy);
    case 7:
        return InvertedT(A, Ix, Iy);
    default:
        return 0.0;
    }
}

double CPDQWSection::TFamily(double& A, double& Ix, double& Iy) const {
    const double b[3] = {B, Bt, BXJ};
    // Web, flange, then layer, bottom to top; H covers only the first two, and the layer's height
    // comes on top of it.
    const double h[3] = {H - Ht1, Ht1, HXJ};
    double A0 = 0, Ix0 = 0, Iy0 = 0;
    const double y0 = GetA_Ix_Iy_All(HasLayer(TYPE) ? 3 : 2, b, h, A0, Ix0, Iy0);
    const double w = std::fabs(Bt - B) / 2.0;
    double a = 0, ix = 0, iy = 0;
    GetLJCS(w, Ht2, a, ix, iy);
    // The haunch hangs under the flange with its right angle at the top, so its centroid is a
    // third of Ht2 below the flange: 1500 − 300 − 33.3 = 1166.7 by default.
    const double yt = H - Ht1 - Ht2 / 3.0;
    const double n = (TYPE == 5 || TYPE == 9) ? 2.0 : 1.0;
    A = A0 + n * a;
    // For code 5 with the default sizes the two strips have y0 ≈ 814.3, and the two haunches of
    // 15000 at 1166.7 lift the centroid to about 820.5.
    const double yc = Over(n * a * yt + A0 * y0, A);
    if (A == 0.0) {
        A = Ix = Iy = 0.0;
        return 0.0;
    }
    Iy = Iy0 + n * (a * (B / 2.0 + w / 3.0) * (B / 2.0 + w / 3.0) + iy);
    // The strips' Ix0 is about y0, so it is moved to the common centroid yc before the haunches,
    // shifted the same way, are added. This needs the final yc.
    Ix = Ix0 + A0 * (yc - y0) * (yc - y0) + n * (a * (yc - yt) * (yc - yt) + ix);
    return yc;
}

double CPDQWSection::IFamily(double& A, double& Ix, double& Iy) const {
    const double b[4] = {Bd, B, Bt, BXJ};
    // The web takes what the two flanges leave of H, 1500 − 300 − 300 = 900 by default; the layer
    // strip is used only by code 10.
    const double h[4] = {Hd1, H - Hd1 - Ht1, Ht1, HXJ};
    double A0 = 0, Ix0 = 0, Iy0 = 0;
    const double y0 = GetA_Ix_Iy_All(TYPE == 10 ? 4 : 3, b, h, A0, Ix0, Iy0);
    const double w1 = std::fabs(Bt - B) / 2.0, w2 = std::fabs(Bd - B) / 2.0;
    double a1 = 0, ix1 = 0, iy1 = 0, a2 = 0, ix2 = 0, iy2 = 0;
    GetLJCS(w1, Ht2, a1, ix1, iy1);
    GetLJCS(w2, Hd2, a2, ix2, iy2);
    const double y1 = H - Ht1 - Ht2 / 3.0;
    // The lower haunch stands on the bottom flange, so its centroid is a third of its height above
    // Hd1, whereas the upper one is measured down from the top flange.
    const double y2 = Hd1 + Hd2 / 3.0;
    A = A0 + 2.0 * (a1 + a2);
    // The check must come before the division that finds yc.
    if (A == 0.0) {
        A = Ix = Iy = 0.0;
        return 0.0;
    }
    const double yc = (2.0 * (a1 * y1 + a2 * y2) + A0 * y0) / A;
    const double e1 = B / 2.0 + w1 / 3.0, e2 = B / 2.0 + w2 / 3.0;
    Iy = Iy0 + 2.0 * (a1 * e1 * e1 + iy1 + a2 * e2 * e2 + iy2);
    Ix = Ix0 + A0 * (yc - y0) * (yc - y0) + 2.0 * (a1 * (yc - y1) * (yc - y1) + ix1 + a2 * (yc - y2) * (yc - y2) + ix2);
    return yc;
}

double CPDQWSection::InvertedT(double& A, double& Ix, double& Iy) const {
    const double b[2] = {Bd, B};
    const double h[2] = {Hd1, H - Hd1};
    double A0 = 0, Ix0 = 0, Iy0 = 0;
    const double y0 = GetA_Ix_Iy_All(2, b, h, A0, Ix0, Iy0);
    const double w = std::fabs(Bd - B) / 2.0;
    double a = 0, ix = 0, iy = 0;
    GetLJCS(w, Hd2, a, ix, iy);
    // The haunches rise from the wide bottom strip, so the third is added to Hd1.
    const double y2 = Hd1 + Hd2 / 3.0;
    A = A0 + 2.0 * a;
    if (A == 0.0) {
        A = Ix = Iy = 0.0;
        return 0.0;
    }
    const double yc = (2.0 * a * y2 + A0 * y0) / A;
    const double e = B / 2.0 + w / 3.0;
    Iy = Iy0 + 2.0 * (a * e * e + iy);
    Ix = Ix0 + A0 * (yc - y0) * (yc - y0) + 2.0 * (a * (yc - y2) * (yc - y2) + ix);
    return yc;
}

// ---- pile section ------------------------------------------------------------

CPDQWSection_Z::CPDQWSection_Z() {
    B = 820;
    H = 760;
}

double CPDQWSection_Z::GetU() const { return (TYPE == 0 || TYPE == 3) ? 4.0 * B : M_PI * B; }

double CPDQWSection_Z::GetAd() const {
    // The outer outline counts and the hole is ignored: B = 820 with code 3 gives 672400, while
    // GetAs with H = 760 gives about 218754.
    if (TYPE == 0 || TYPE == 3) return B * B;
    if (TYPE == 2 || TYPE == 4) return kQuarterPi * B * B;
    return 0.0;
}

double CPDQWSection_Z::GetIp() const {
    double A = 0, Ix = 0, Iy = 0;
    GetJieMianCS(A, Ix, Iy);
    return Ix;
}

double CPDQWSection_Z::Geti() const {
    const double ratio = Over(GetIp(), GetAs());
    // A ratio that is zero or negative gives 0, which keeps the square root defined.
    return ratio > 0.0 ? std::sqrt(ratio) : 0.0;
}

// Half of B is the distance to the outermost fibre of the square and round codes; a solid 820
// square gives 820³ / 6.
double CPDQWSection_Z::GetW() const { return Over(GetIp(), B / 2.0); }

// ---- beam section ------------------------------------------------------------

CPDQWSection_L::CPDQWSection_L() { TYPE = 1; }

double CPDQWSection_L::GetB_Top() const { return (TYPE == 5 || TYPE == 6 || (TYPE >= 9 && TYPE <= 14)) ? Bt : B; }

double CPDQWSection_L::GetB_Bottom() const { return (TYPE == 6 || TYPE == 10) ? Bd : B; }

void CPDQWSection_L::GetJieMianCS_NoDieHe(double& A, double& Ix, double& yc) { GetJieMianCS_BanDieHe(A, Ix, yc, 0.0); }

void CPDQWSection_L::GetJieMianCS_QuanDiHe(double& A, double& Ix, double& yc) {
    double Iy = 0;
    yc = GetJieMianCS(A, Ix, Iy);
}

void CPDQWSection_L::GetJieMianCS_BanDieHe(double& A, double& Ix, double& yc, double h) {
    // The thickness travels through the member HXJ, so the section is changed during the call and
    // must not be used elsewhere meanwhile. For code 8 with default sizes, h = 0, 300 and 600 give
    // areas 1500000, 1680000 and 1860000. Codes without a layer give the same result for each h.
    const double kept = HXJ;
    HXJ = h;
    GetJieMianCS_QuanDiHe(A, Ix, yc);
    HXJ = kept;
}
