/*
 * Derives weights, centroids, draught, buoyancy and metacentric height from the stored caisson
 * data. Ballast starts from the volume in a single cell, which is multiplied up to weights and
 * moments; these join the shell and the optional plate, and the total weight gives displaced
 * volume and draught. Every getter recalculates from the members, so a changed member takes effect
 * at once and no call order is needed. Several results divide by the water unit weight, the
 * waterplane area or the displaced volume, which must not be zero.
 */
#include <algorithm>
#include <cmath>

#include <winport/encoding.h>

#include "gravitychecks/fuyou_param.h"

namespace {

constexpr double kFloatTiny = 0.00001;
// π/4 serves two circle formulas: 4·(π/4)·r² for an area and (π/4)·r⁴ for a second moment.
constexpr double kQuarterPi = 0.7853981633974483;

}  // namespace

void CGRQWFuYouWenDingVXY::SetName(const std::string& text) { name = winport::CutToGbkBytes(text, kNameBytes); }

CGRQWFuYouWenDingParam::CGRQWFuYouWenDingParam() {
    // All ten entries are filled, not just those in use, so raising the row count meets usable
    // values.
    m_dHengQiangB.fill(1.0);
    m_dYaZaiH.fill(3.5);
}

int CGRQWFuYouWenDingParam::RowCount() const { return std::clamp(m_nHengQiang, 0, kMaxRows); }

void CGRQWFuYouWenDingParam::GetCellV(int i, double& V, double& y) const {
    V = y = 0.0;
    if (i < 0 || i >= RowCount()) return;
    const double h = m_dYaZaiH[static_cast<std::size_t>(i)];
    if (h < kFloatTiny) return;
    const double w = m_dHengQiangB[static_cast<std::size_t>(i)];
    const double c = m_dZongQiangL;
    const double d = m_dShuJiao;
    const double f = m_dDiJiaoB;
    const double hb = m_dDiJiaoH;
    const double g = std::sqrt(2.0) * d;
    // The expression equals 2·(f - d/2)², so only rounding can take it below zero; the max keeps
    // that from the square root.
    const double s = std::sqrt(std::max(0.0, (f - d) * (f - d) + f * f - g * g / 4));
    double sum = 0.0, moment = 0.0;
    const auto part = [&](double v, double height) {
        sum += v;
        moment += v * height;
    };
    // A haunch height of 0 always lands in this branch, so the division by hb below is not reached
    // with it.
    if (h > hb) {
        part((w * c - 2 * d * d) * (h - hb), hb + (h - hb) / 2);
        part((c - 2 * f) * (w - 2 * f) * hb, hb / 2);
        part(f * hb * (w - 2 * f) + f * hb * (c - 2 * f), 0.6666666666666666 * hb);
        part(2.6666666666666665 * (f * (f - d) / 2) * hb + 1.3333333333333333 * (g * s / 2) * hb, 0.75 * hb);
    } else {
        // Fill within the haunch: side wedges shrink with r and corners with r², so at half depth,
        // including the lower h, a corner holds one eighth of its full volume.
        const double r = h / hb;
        part((c - 2 * f) * (w - 2 * f) * h, h / 2);
        part(f * r * h * (w - 2 * f) + f * r * h * (c - 2 * f), 0.6666666666666666 * h);
        part(2.6666666666666665 * (f * (f - d) * r * r / 2) * h + 1.3333333333333333 * (g * s * r * r / 2) * h,
             0.75 * h);
    }
    V = sum;
    // The slab thickness moves the height from the cell floor to the caisson's underside, the base
    // of all moments.
    y = sum != 0 ? moment / sum + m_dDiBanH : m_dDiBanH;
}

void CGRQWFuYouWenDingParam::SetHYaZai(double h) {
    for (int i = 0; i < RowCount(); ++i) m_dYaZaiH[static_cast<std::size_t>(i)] = h;
}

double CGRQWFuYouWenDingParam::GetGYaZai() const {
    double G = 0.0;
    for (int i = 0; i < RowCount(); ++i) {
        double V = 0, y = 0;
        GetCellV(i, V, y);
        G += m_nZongQiang * V * m_dGamaYaZai;
    }
    return G;
}

double CGRQWFuYouWenDingParam::GetMGYaZai() const {
    double M = 0.0;
    for (int i = 0; i < RowCount(); ++i) {
        double V = 0, y = 0;
        GetCellV(i, V, y);
        M += m_nZongQiang * V * y * m_dGamaYaZai;
    }
    return M;
}

double CGRQWFuYouWenDingParam::GetycYaZai() const {
    const double G = GetGYaZai();
    return G > kFloatTiny ? GetMGYaZai() / G : 0.0;
}

double CGRQWFuYouWenDingParam::GetxcYaZai() const {
    double G = 0.0, M = 0.0;
    for (int i = 0; i < RowCount(); ++i) {
        double V = 0, y = 0;
        GetCellV(i, V, y);
        // The number of cells along the length is left out, as it would cancel in M / G.
        G += m_dGamaYaZai * V;
        M += m_dGamaYaZai * V * m_dQiangX[static_cast<std::size_t>(i)];
    }
    // No ballast: no centroid to divide out.
    return G != 0 ? M / G : 0.0;
}

double CGRQWFuYouWenDingParam::GetGFCB() const {
    if (m_bJuXing) return m_dGamaFCB * m_dBFCB * m_dLFCB * m_dHFCB;
    const double r = m_dBFCB / 2;
    return m_dGamaFCB * 4 * kQuarterPi * r * r * m_dHFCB;
}

// The plate lies on top of the caisson, so its centroid is half its thickness above m_dH.
double CGRQWFuYouWenDingParam::GetMGFCB() const { return GetGFCB() * (m_dHFCB / 2 + m_dH); }

double CGRQWFuYouWenDingParam::GetycFCB() const { return m_dH; }

double CGRQWFuYouWenDingParam::GetGAll(double gamma) const {
    return gamma * m_dV0 + GetGYaZai() + (m_bFengCangBan ? GetGFCB() : 0.0);
}

double CGRQWFuYouWenDingParam::GetMG(double gamma) const {
    return gamma * m_dV0 * m_dY0 + GetMGYaZai() + (m_bFengCangBan ? GetMGFCB() : 0.0);
}

double CGRQWFuYouWenDingParam::Getyc(double gamma) const {
    const double G = GetGAll(gamma);
    return G > kFloatTiny ? GetMG(gamma) / G : 0.0;
}

double CGRQWFuYouWenDingParam::GetA() const { return m_dA; }

double CGRQWFuYouWenDingParam::GetV(double gamma) const { return GetGAll(gamma) / m_dGamaW; }

// Counts the toes as fully submerged and spreads the rest over the waterplane: V = 1230, toes 30
// and area 150 give 8 m.
double CGRQWFuYouWenDingParam::GetT(double gamma) const { return (GetV(gamma) - m_dVZhi) / m_dA; }

double CGRQWFuYouWenDingParam::GetT() const { return GetT(m_dGama2); }

double CGRQWFuYouWenDingParam::GetI() const {
    if (m_bJuXing) return m_dL * m_dB * m_dB * m_dB / 12;
    const double r = m_dB / 2;
    return kQuarterPi * r * r * r * r;
}

// Free-surface loss, which only liquid ballast has. The default rectangle has 3 rows of 5 cells,
// each 1·1³/12, in total 1.25 m⁴.
double CGRQWFuYouWenDingParam::GetiAll() const {
    if (!m_bYeTi) return 0.0;
    if (!m_bJuXing) return kQuarterPi * m_dR * m_dR * m_dR * m_dR;
    double sum = 0.0;
    for (int i = 0; i < RowCount(); ++i) {
        const double w = m_dHengQiangB[static_cast<std::size_t>(i)];
        sum += m_nZongQiang * m_dZongQiangL * w * w * w / 12;
    }
    return sum;
}

double CGRQWFuYouWenDingParam::GetRou() const { return (GetI() - GetiAll()) / GetV(m_dGama1); }

double CGRQWFuYouWenDingParam::Getyw() const {
    const double V = GetV(m_dGama1);
    const double T = GetT(m_dGama1);
    return (T * (V - m_dVZhi) / 2 + m_dVZhi * m_dYZhi) / V;
}

double CGRQWFuYouWenDingParam::Getm() const { return GetRou() - (Getyc(m_dGama1) - Getyw()); }

double CGRQWFuYouWenDingParam::GetmLimit() const {
    if (m_bJinCheng) return 0.2;
    return m_bYeTi ? 0.4 : 0.3;
}

double CGRQWFuYouWenDingParam::GetF() const { return m_dH - GetT(); }

// The factor turns degrees into radians. The defaults give 3·tan 8° + 0.667 + 0.5 = 1.588 m.
double CGRQWFuYouWenDingParam::GetFLimit() const {
    return m_dB / 2 * std::tan(m_dQingJiao * 0.017453292519943295) + 0.6666666666666666 * m_dBoGao + m_dFuYuS;
}
