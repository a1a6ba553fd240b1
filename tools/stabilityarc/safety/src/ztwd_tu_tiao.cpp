// The per-slice terms of the safety factor: sliding, seismic and the four
// resisting moments of the slice methods.

#include <cmath>

#include "stabilityarc/ztwd_tu_tiao.h"

namespace {

// Computes what one slice adds to the sums of ComputeK: sliding and seismic moments and one of
// four resisting moments. The moment terms are 0 for a slice without width, because slope and pore
// pressure divide by the width. UpdateKongYa has to run before GetMRYouJian and GetMRYouFuHe,
// which read the m_du it writes; the other two resisting terms work with m_dU directly.
constexpr double kNoWidth = 0.00001;
constexpr double kDegToRad = 0.017453292519943295;
// Below this the seismic range of elevations counts as none.
constexpr double kNoRange = 0.00001;
// A resisting denominator this small leaves the slice no resisting term.
constexpr double kNoDenominator = 0.00001;

bool NoWidth(const CZTWDTuTiao& t) { return std::fabs(t.Width()) <= kNoWidth; }

}  // namespace

double CZTWDTuTiao::Slope() const { return NoWidth(*this) ? 0.0 : (m_dYDi2 - m_dYDi1) / Width(); }

double CZTWDTuTiao::TanFai() const { return std::tan(m_dFai * kDegToRad); }

// With m_dWA = 40, width 2, m_dQ = 10 and m_dU = 0.75 this gives (20 + 10)·0.25 = 7.5.
void CZTWDTuTiao::UpdateKongYa() { m_du = NoWidth(*this) ? 0.0 : (m_dWA / Width() + m_dQ) * (1.0 - m_dU); }

double CZTWDTuTiao::GetMsd(double gamaS) const {
    if (NoWidth(*this)) return 0.0;
    return gamaS * (m_dW + m_dQ * Width()) * Slope() * Lever();
}

double CZTWDTuTiao::GetKesi(double y0, double ymax) const {
    constexpr double kBase = 2.0 / 3.0;
    if (m_dYg < y0 || ymax - y0 <= kNoRange) return kBase;
    // Grows linearly with elevation: for y0 = 0 and ymax = 10, a slice at 0 gets 2/3, at 5 gets 1
    // and at 10 gets 4/3.
    return kBase + kBase * (m_dYg - y0) / (ymax - y0);
}

double CZTWDTuTiao::GetPH(double kesi, double kh, double y0, double ymax) const {
    return GetKesi(y0, ymax) * (m_dQ * Width() + m_dWs) * kesi * kh;
}

double CZTWDTuTiao::GetMsdDiZhen(double kesi, double kh, double y0, double ymax) const {
    if (NoWidth(*this)) return 0.0;
    // The arm is vertical, from m_dYg up to the centre, so a slice whose m_dYg lies above the
    // centre counts negative.
    return GetPH(kesi, kh, y0, ymax) * (m_dYc - m_dYg);
}

double CZTWDTuTiao::GetG(double gamaR, double* tanFai) const {
    const double t = TanFai();
    if (tanFai != nullptr) *tanFai = t;
    const double h = t / gamaR;
    const double s = Slope();
    // The correction vanishes where the slope equals h. For s = 0.5 and h = 0.25 it is 0.0625 /
    // 1.0625, about 0.059, which raises the resisting term by about 6%.
    if (m_bHu == 1) return (s - h) * (s - h) / (1.0 + h * h);
    const double m = (m_dX1 + m_dX2) / 2 - m_dXc;
    const double o = Lever();
    const double A = (2 * s - h + h * s * s) / ((1.0 + h * h) * (1.0 + s * s));
    return A * (s - h + (1.0 + h * s) * m / o) - s * m / o;
}

double CZTWDTuTiao::GetMRZongJian() const {
    if (NoWidth(*this)) return 0.0;
    const double b = Width(), s = Slope();
    return (((m_dQ * b + m_dWA) * m_dU + m_dWB) * TanFai() + m_dC * b * (1.0 + s * s)) * Lever();
}

double CZTWDTuTiao::GetMRYouJian(double gamaR) const {
    if (NoWidth(*this)) return 0.0;
    const double b = Width(), s = Slope(), t = TanFai();
    const double denominator = 1.0 + s * t / gamaR;
    // A negative slope can bring the denominator to zero: s = -2, tan 0.5 and gamaR = 1 give 1 - 1
    // = 0. Dropping the term keeps inf out of the sum.
    if (std::fabs(denominator) <= kNoDenominator) return 0.0;
    return ((m_dQ * b + m_dW - m_du * b) * t + m_dC * b) * (1.0 + s * s) / denominator * Lever();
}

double CZTWDTuTiao::GetMRZongFuHe(double gamaR) const {
    if (NoWidth(*this)) return 0.0;
    const double b = Width();
    return (((m_dQ * b + m_dWA) * m_dU + m_dWB) * TanFai() + m_dC * b) * Lever() * (1.0 + GetG(gamaR));
}

double CZTWDTuTiao::GetMRYouFuHe(double gamaR) const {
    if (NoWidth(*this)) return 0.0;
    const double b = Width();
    return ((m_dQ * b + m_dW - m_du * b) * TanFai() + m_dC * b) * Lever() * (1.0 + GetG(gamaR));
}
