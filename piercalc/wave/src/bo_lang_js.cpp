// Wave forces on a pile by the code formulas: point forces, totals,
// correction coefficients, the governing force and its curve.

#include "piercalc/bo_lang_js.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "wave_length.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Crest height factor μ by H/d from 0 in steps of 0.05.
constexpr double kMu[17] = {0.5,  0.535, 0.565, 0.59,  0.615, 0.64, 0.66, 0.68, 0.7,
                            0.72, 0.735, 0.75,  0.76,  0.77,  0.775, 0.78, 0.79};

// α and β: rows H/d = 0.1 … 0.7, columns d/L = 0.02 … 0.36.
constexpr double kAfa[7][18] = {
    {2.75, 2.0, 1.6, 1.3, 1.18, 1.12, 1.1, 1.08, 1.08, 1.06, 1.05, 1.05, 1.04, 1.04, 1.03, 1.03, 1.02, 1.02},
    {2.75, 2.0, 1.62, 1.48, 1.32, 1.28, 1.22, 1.18, 1.16, 1.15, 1.14, 1.1, 1.09, 1.08, 1.06, 1.04, 1.02, 1.02},
    {2.75, 2.16, 1.83, 1.64, 1.52, 1.42, 1.32, 1.3, 1.21, 1.2, 1.18, 1.13, 1.12, 1.1, 1.1, 1.1, 1.1, 1.1},
    {2.75, 2.3, 2.05, 1.85, 1.7, 1.6, 1.51, 1.4, 1.35, 1.31, 1.28, 1.2, 1.19, 1.17, 1.15, 1.12, 1.1, 1.1},
    {2.8, 2.4, 2.2, 2.0, 1.89, 1.8, 1.68, 1.52, 1.48, 1.4, 1.32, 1.3, 1.28, 1.22, 1.18, 1.12, 1.1, 1.1},
    {2.82, 2.58, 2.39, 2.25, 2.09, 1.92, 1.85, 1.72, 1.62, 1.51, 1.48, 1.4, 1.3, 1.22, 1.18, 1.12, 1.1, 1.1},
    {2.85, 2.75, 2.62, 2.46, 2.38, 2.2, 2.05, 1.9, 1.8, 1.7, 1.58, 1.4, 1.3, 1.22, 1.18, 1.12, 1.1, 1.1},
};
// TwoSeekTableBase computes indices from the fixed steps 0.1 and 0.02, so a new row or column must
// keep that grid. Both tables share the shape 7 by 18 because CorrectionTable copies them into
// m_fTab.
constexpr double kBeta[7][18] = {
    {3.3, 2.46, 1.75, 1.4, 1.2, 1.16, 1.12, 1.1, 1.08, 1.06, 1.04, 1.02, 1.01, 1.0, 1.0, 1.0, 1.0, 1.0},
    {3.3, 2.46, 1.82, 1.6, 1.42, 1.32, 1.28, 1.2, 1.16, 1.14, 1.12, 1.1, 1.08, 1.06, 1.05, 1.04, 1.04, 1.04},
    {3.3, 2.58, 2.18, 1.9, 1.68, 1.5, 1.42, 1.32, 1.28, 1.2, 1.16, 1.14, 1.12, 1.1, 1.08, 1.06, 1.04, 1.04},
    {3.3, 2.86, 2.5, 2.24, 1.95, 1.72, 1.6, 1.5, 1.4, 1.32, 1.25, 1.2, 1.16, 1.14, 1.12, 1.12, 1.1, 1.08},
    {3.3, 3.1, 2.82, 2.58, 2.28, 2.0, 1.8, 1.68, 1.52, 1.42, 1.38, 1.32, 1.28, 1.25, 1.2, 1.12, 1.1, 1.08},
    {3.64, 3.48, 3.2, 2.91, 2.6, 2.28, 2.08, 1.86, 1.72, 1.6, 1.52, 1.46, 1.35, 1.25, 1.2, 1.12, 1.1, 1.08},
    {3.94, 3.8, 3.58, 3.38, 3.0, 2.58, 2.3, 2.08, 1.9, 1.74, 1.6, 1.48, 1.35, 1.25, 1.2, 1.12, 1.1, 1.08},
};
// γP and γM by d/L from 0.04 in steps of 0.01.
constexpr double kYp[17] = {2.45, 2.15, 1.85, 1.68, 1.5, 1.35, 1.26, 1.18, 1.11, 1.06, 1.02, 1.01, 1.0, 1.0, 1.0, 1.0, 1.0};
// Seventeen entries from 0.04 end at d/L = 0.20, the upper limit InertiaFactor admits. The last
// value is 1, so the factor meets the uncorrected range without a jump.
constexpr double kYm[17] = {2.75, 2.4, 2.1, 1.85, 1.68, 1.52, 1.4, 1.3, 1.2, 1.15, 1.1, 1.05, 1.03, 1.02, 1.0, 1.0, 1.0};

const char kNoSection[] = "不存在该截面！";

}  // namespace

CBoLangJs::CBoLangJs() = default;

CBoLangJs::~CBoLangJs() = default;

int CBoLangJs::SetBaseValue(float d, float bedElevation, float waterLevel, float b, float value5) {
    m_fD = d;
    m_fNiMianBG = bedElevation;
    m_fShuiWei = waterLevel;
    m_fB = b;
    m_fBaseValue5 = value5;
    return 1;
}

int CBoLangJs::SetBLValue(float l, float t, float h, float gamma, PDQW_GJ_SECTION section) {
    m_fL = l;
    m_fT = t;
    m_fH = h;
    m_fGama = gamma;
    m_nJieMian = section;
    switch (section) {
    case 0:
    case 1:
    case 3:
        m_fCd = 2.0;
        m_fCm = 2.2;
        break;
    case 2:
    case 4:
        m_fCd = 1.2;
        m_fCm = 2.0;
        break;
    default:
        tell_error(201, kNoSection);
        break;
    }
    return 1;
}

int CBoLangJs::SetSLValue(float cw, float v, float rho, int half) {
    m_fCw = cw;
    m_fV = v;
    m_fRou = rho;
    m_nSLHalf = half;
    return 1;
}

// Uses the period and the depth, so SetBaseValue and SetBLValue come first. The length goes to the
// caller's l; storing it as m_fL is the caller's step.
int CBoLangJs::JsSheJiL(double& l) { return piercalc::DesignWaveLength(m_fT, Depth(), m_fEps, l); }

// 1 means D/L is at most 0.2, for example D = 10 with L = 60. The result 0 covers both a wider
// pile and a missing wave length; the latter also raises a message.
int CBoLangJs::IfDIsSmall() {
    if (m_fL < m_fEps) {
        tell_error(201, "计算设计波长错误，请检查参数是否合理!");
        return 0;
    }
    return m_fD / m_fL <= 0.2 ? 1 : 0;
}

// Area for the inertia force: a rectangle for section 1, a circle of diameter m_fD for 2 and 4, a
// square for 0 and 3. Any other value is reported and gives 0, which removes the inertia force.
double CBoLangJs::SectionArea() const {
    switch (m_nJieMian) {
    case 1:
        return m_fB * m_fD;
    case 2:
    case 4:
        return kPi * m_fD * m_fD / 4.0;
    case 0:
    case 3:
        return m_fD * m_fD;
    default:
        tell_error(201, kNoSection);
        return 0.0;
    }
}

// Crest height above still water, μ·H. With H = 2 and d = 8 the ratio 0.25 gives μ = 0.64 and a
// crest of 1.28. Ratios above 0.8 keep the last factor, 0.79.
double CBoLangJs::JsYetamax() const {
    const double d = Depth();
    // A dry bed reads the table beyond its end.
    const double ratio = d > m_fEps ? m_fH / d : 1.0;
    double mu = 0.0;
    OneSeekTableBase(ratio, 0.0, 0.05, 17, kMu, mu);
    return mu * m_fH;
}

// Largest drag per unit length at height z above the bed. GetZongpD holds the integral of this
// expression in closed form, so a change here must be carried over there and into GetZongMD.
double CBoLangJs::GetpD(double z) const {
    if (m_fL <= m_fEps) return 0.0;
    const double k = 2.0 * kPi / m_fL;
    const double d = Depth();
    const double c = std::cosh(k * z);
    const double denominator = std::sinh(k * d) * std::cosh(k * d);
    // A dry bed has no orbital motion (and no finite ratio).
    if (std::fabs(denominator) <= m_fEps) return 0.0;
    return m_fCd * m_fGama * m_fD * kPi * m_fH * m_fH / (4.0 * m_fL) * std::fabs(c * c / denominator);
}

// Largest inertia force per unit length at height z above the bed; GetZongpI and GetZongMI are its
// integrals. The divisor is a cosh and never below 1, so a dry bed needs no guard of its own.
double CBoLangJs::GetpI(double z) const {
    if (m_fL <= m_fEps) return 0.0;
    const double k = 2.0 * kPi / m_fL;
    return m_fCm * m_fGama * SectionArea() * kPi * m_fH / m_fL * std::cosh(k * z) / std::cosh(k * Depth());
}

namespace {

// numerator / denominator, the division left out when the denominator is
// not above eps.
double DivideAbove(double numerator, double denominator, double eps) {
    // On a dry bed the sinh divisors of K1 and K3 are 0, which is the case caught here. The cosh
    // divisors of K2 and K4 are at least 1.
    return denominator > eps ? numerator / denominator : numerator;
}

}  // namespace

// Integral of GetpD from z1 to z2, both heights above the bed. It uses cosh² = (1 + cosh of the
// double argument) / 2, which is why a is 4π/L and not 2π/L.
double CBoLangJs::GetZongpD(double z1, double z2) {
    double k1 = 0.0;
    if (m_fL > m_fEps) {
        const double a = 4.0 * kPi / m_fL;
        k1 = DivideAbove(a * (z2 - z1) + std::sinh(a * z2) - std::sinh(a * z1), 8.0 * std::sinh(a * Depth()), m_fEps);
    }
    if (m_pFile) m_pFile->Printf("K1 = %f\n", k1);
    return m_fCd * (m_fGama / 2.0) * m_fD * m_fH * m_fH * k1;
}

// Integral of GetpD times the lever z - z1, so the moment is about the lower end z1 and not about
// the bed.
double CBoLangJs::GetZongMD(double z1, double z2) {
    double k3 = 0.0;
    if (m_fL > m_fEps) {
        const double a = 4.0 * kPi / m_fL;
        const double dz = z2 - z1;
        const double top = kPi * dz / (8.0 * m_fL) * std::sinh(a * z2) + kPi * kPi * dz * dz / (4.0 * m_fL * m_fL) -
                           (std::cosh(a * z2) - std::cosh(a * z1)) / 32.0;
        k3 = DivideAbove(top, std::sinh(a * Depth()), m_fEps);
    }
    if (m_pFile) m_pFile->Printf("K3 = %f\n", k3);
    return m_fCd * m_fGama * m_fD * m_fH * m_fH * m_fL / (2.0 * kPi) * k3;
}

// Integral of GetpI from z1 to z2. The factor L/(2π) from integrating cosh cancels the π/L of
// GetpI and leaves H/2.
double CBoLangJs::GetZongpI(double z1, double z2) {
    double k2 = 0.0;
    if (m_fL > m_fEps) {
        const double k = 2.0 * kPi / m_fL;
        k2 = DivideAbove(std::sinh(k * z2) - std::sinh(k * z1), std::cosh(k * Depth()), m_fEps);
    }
    if (m_pFile) m_pFile->Printf("K2 = %f\n", k2);
    return m_fCm * (m_fGama / 2.0) * SectionArea() * m_fH * k2;
}

// Moment of GetpI about z1, found by integration by parts: the first term takes the full lever at
// z2, the cosh difference removes the excess.
double CBoLangJs::GetZongMI(double z1, double z2) {
    double k4 = 0.0;
    if (m_fL > m_fEps) {
        const double k = 2.0 * kPi / m_fL;
        const double top = k * (z2 - z1) * std::sinh(k * z2) - (std::cosh(k * z2) - std::cosh(k * z1));
        k4 = DivideAbove(top, std::cosh(k * Depth()), m_fEps);
    }
    if (m_pFile) m_pFile->Printf("K4 = %f\n", k4);
    return m_fCm * m_fGama * SectionArea() * m_fH * m_fL / (4.0 * kPi) * k4;
}

// Table with even steps, held at its end values outside the range. In kYp, d/L = 0.065 lies
// halfway between 1.85 and 1.68 and gives 1.765.
int CBoLangJs::OneSeekTableBase(double x, double x0, double dx, int n, const double* values, double& result) const {
    const double last = x0 + dx * (n - 1);
    if (x > last) {
        result = values[n - 1];
    } else if (x < x0 + m_fEps) {
        result = values[0];
    } else {
        // The limit n - 2 keeps the upper neighbour inside the table when x is exactly the last
        // abscissa.
        const int i = std::min(static_cast<int>((x - x0) / dx), n - 2);
        const double xi = x0 + dx * i;
        result = values[i] + (values[i + 1] - values[i]) * (x - xi) / dx;
    }
    return 1;
}

namespace {

// Lower index of the neighbouring pair holding f (0-based, 0 … n − 1) and
// the fraction towards the next.
int Bracket(double f, int n, double& t) {
    // The index stops at n - 2, so the last grid value is reached with t = 1 instead of reading
    // past the end.
    const int i = std::clamp(static_cast<int>(std::floor(f)), 0, std::max(n - 2, 0));
    t = f - i;
    return i;
}

}  // namespace

int CBoLangJs::TwoSeekTableBase(double x, double y, int rows, int cols, double& result) const {
    x = std::clamp(x, 0.1, 0.1 * rows);
    y = std::clamp(y, 0.02, 0.02 * cols);
    double tx = 0.0, ty = 0.0;
    const int r = Bracket(x / 0.1 - 1.0, rows, tx);
    const int c = Bracket(y / 0.02 - 1.0, cols, ty);
    const int c2 = std::min(c + 1, cols - 1);
    const int r2 = std::min(r + 1, rows - 1);
    const double low = m_fTab[r][c] + (m_fTab[r][c2] - m_fTab[r][c]) * ty;
    const double high = m_fTab[r2][c] + (m_fTab[r2][c2] - m_fTab[r2][c]) * ty;
    result = low + (high - low) * tx;
    return 1;
}

// Gives α or β. The return value is 1 when the table was read and 0 otherwise, yet value is set on
// every path: 1 where no correction applies, 0 without a depth or wave length. GetZongPM uses
// value and ignores the return, so a 0 removes the drag there.
int CBoLangJs::CorrectionTable(const double (&table)[7][18], double& value) {
    const double d = Depth();
    if (d < m_fEps || m_fL < m_fEps) {
        value = 0.0;
        return 0;
    }
    const double hd = m_fH / d;
    const double dl = d / m_fL;
    // The limit from which the factor is 1 depends on the wave height: d/L = 0.2 for H/d up to
    // 0.2, and 0.35 for higher waves.
    const bool low = hd <= 0.2 + m_fEps;
    if ((low && dl >= 0.2 - m_fEps) || (!low && dl >= 0.35 - m_fEps)) {
        value = 1.0;
        return 0;
    }
    std::copy(&table[0][0], &table[0][0] + 7 * 18, &m_fTab[0][0]);
    TwoSeekTableBase(hd, dl, 7, 18, value);
    return 1;
}

int CBoLangJs::Getafa(double& afa) { return CorrectionTable(kAfa, afa); }

int CBoLangJs::Getbeta(double& beta) { return CorrectionTable(kBeta, beta); }

int CBoLangJs::InertiaFactor(const double (&table)[17], double& value) const {
    const double d = Depth();
    if (d < m_fEps || m_fL < m_fEps) {
        value = 1.0;
        return 0;
    }
    const double hd = m_fH / d;
    const double dl = d / m_fL;
    const bool low = hd <= 0.2 + m_fEps;
    if ((low && dl >= 0.2 - m_fEps) || (!low && dl >= 0.35 - m_fEps) || dl < 0.04 - m_fEps || dl > 0.2 + m_fEps) {
        value = 1.0;
        return 1;
    }
    OneSeekTableBase(dl, 0.04, 0.01, 17, table, value);
    return 1;
}

int CBoLangJs::GetYp(double& yp) { return InertiaFactor(kYp, yp); }

int CBoLangJs::GetYm(double& ym) { return InertiaFactor(kYm, ym); }

int CBoLangJs::OutZhongjianRes(const char* name, double value) {
    if (m_pFile) m_pFile->Printf("%s =  %f\n", name, value);
    return 1;
}

void CBoLangJs::Report(const char* text) {
    if (m_pFile) m_pFile->Puts(text);
}

// Turns m_fAngle from degrees into a cosine and tells whether the angle is below 90°, so that
// callers can divide by it. A vertical pile also returns true, with a cosine of 1 that changes
// nothing.
bool CBoLangJs::Inclined(double& cosTheta) const {
    const double theta = m_fAngle * kPi / 180.0;
    cosTheta = std::cos(theta);
    return kPi / 2.0 - theta > m_fEps;
}

// Fills points with heights above bedElevation, from the top down, an order the integrations rely
// on. The member is cut at the surface waterLevel + eta. The list stays empty if the member starts
// above that surface or below the bed. m_nDivUp and m_nDivDown must be at least 1, since they are
// divisors.
int CBoLangJs::SetJsPoint(std::vector<float>& points, double zBottom, double zTop, double bedElevation,
                          double waterLevel, double eta) const {
    points.clear();
    const double z1 = zBottom - bedElevation;
    if (zBottom - (waterLevel + eta) > m_fEps || z1 <= -m_fEps) return 0;
    if (zTop - (waterLevel + eta) > -m_fEps) zTop = waterLevel + eta;
    if (zBottom - waterLevel > -m_fEps && zTop - zBottom > m_fEps) {
        for (int n = m_nDivUp; n >= 0; --n)
            points.push_back(static_cast<float>(z1 + (zTop - zBottom) * n / m_nDivUp));
        return 1;
    }
    double end = zTop;
    if (zTop - waterLevel > -m_fEps) {
        // This loop stops at n = 1 because the next one starts at still water, so that point
        // appears once. With two divisions each, bed -10, water 0, eta 1 and a member from -10 to
        // 5, the heights are 11, 10.5, 10, 5 and 0.
        const double d = waterLevel - bedElevation;
        for (int n = m_nDivUp; n >= 1; --n)
            points.push_back(static_cast<float>(d + (zTop - waterLevel) * n / m_nDivUp));
        end = waterLevel;
    }
    for (int n = m_nDivDown; n >= 0; --n)
        points.push_back(static_cast<float>(z1 + (end - zBottom) * n / m_nDivDown));
    return 1;
}

// Forms the drag and inertia totals, corrects them if asked, combines them into the governing
// force and moment, and leaves the matching curve in m_cPtZ and m_cPtP. m_fXsM and m_bGuanXing
// describe that curve, so they are valid together with it.
int CBoLangJs::GetZongPM(double zBottom, double zTop, double& pMax, double& mMax, int correct) {
    if (zTop - zBottom < -1e-5) {
        m_cPtZ.clear();
        m_cPtP.clear();
        pMax = mMax = 0.0;
        return 0;
    }
    double eta = JsYetamax();
    OutZhongjianRes("波峰在静水面以上的高度(m)Ytmax", eta);
    const double d = Depth();
    const double z1 = zBottom - m_fNiMianBG;
    const double crest = d + eta;
    if (z1 > crest - m_fEps) {
        pMax = mMax = 0.0;
        return 0;
    }
    double z2 = zTop - m_fNiMianBG;
    if (z2 > crest - m_fEps) z2 = crest;
    const double pd = GetZongpD(z1, z2);
    const double md = GetZongMD(z1, z2);
    double pi = 0.0, mi = 0.0;
    // The inertia force peaks when the surface is near mid-height of the wave, so it is integrated
    // to H/2 below the crest. With d = 8, H = 2 and a crest of 1.28 it ends at 8.28, while the
    // drag reaches 9.28.
    const double inertiaTop = d + eta - m_fH / 2.0;
    if (z1 <= inertiaTop - m_fEps) {
        const double top = z2 - inertiaTop > -m_fEps ? inertiaTop : z2;
        pi = GetZongpI(z1, top);
        mi = GetZongMI(z1, top);
    }

    double afa = 1.0, beta = 1.0, yp = 1.0, ym = 1.0;
    if (correct) {
        Getafa(afa);
        Getbeta(beta);
        GetYp(yp);
        GetYm(ym);
    }
    const double pd1 = afa * pd, md1 = beta * md, pi1 = yp * pi, mi1 = ym * mi;

    // With drag ∝ cos² and inertia ∝ sin, the sum peaks inside the cycle unless the drag is below
    // half the inertia; then inertia alone governs. The moment follows the branch chosen by the
    // force.
    const bool inertia = pd1 < 0.5 * pi1 - m_fEps;
    double c = 1.0, m = 1.0;
    if (inertia) {
        pMax = pi1;
        mMax = mi1;
    } else {
        if (pd1 > m_fEps) {
            // Peak of the combined force. Drag 40 and inertia 60 give 40 * (1 + 0.25 * 2.25) =
            // 62.5. At drag 30 the formula gives 60, the inertia force itself, so the two branches
            // meet.
            c = 1.0 + 0.25 * (pi1 / pd1) * (pi1 / pd1);
            pMax = c * pd1;
        } else {
            pMax = 0.0;
        }
        if (md1 > m_fEps) {
            m = 1.0 + 0.25 * (mi1 / md1) * (mi1 / md1);
            mMax = m * md1;
        } else {
            mMax = 0.0;
        }
    }
    double cosTheta = 1.0;
    if (Inclined(cosTheta)) mMax /= cosTheta;

    // The curve must end where the inertia integrals ended, so the surface drops by H/2 before the
    // points are set.
    if (inertia) eta -= m_fH / 2.0;
    SetJsPoint(m_cPtZ, zBottom, zTop, m_fNiMianBG, m_fShuiWei, eta);
    m_cPtP.resize(m_cPtZ.size());
    for (std::size_t i = 0; i < m_cPtZ.size(); ++i)
        m_cPtP[i] = static_cast<float>(inertia ? c * yp * GetpI(m_cPtZ[i]) : c * afa * GetpD(m_cPtZ[i]));

    m_bGuanXing = inertia ? 1 : 0;
    if (inertia) {
        if (yp > m_fEps) m_fXsM = ym / yp;
    } else {
        // The curve carries the force factors c and α, but the moment needs m and β. This ratio
        // lets JiSuanM correct a moment integrated from the curve: with α = 1.25, β = 1.5 and c =
        // m it is 1.2.
        m_fXsM = (afa > m_fEps ? beta / afa : 1.0) * (c > m_fEps ? m / c : 1.0);
    }

    if (correct) {
        Report("\n考虑修正后的结果:\n");
    } else {
        Report("\n-----------------\n");
        Report("没有修正的结果:\n");
    }
    OutZhongjianRes("afa系数", afa);
    OutZhongjianRes("beta系数", beta);
    OutZhongjianRes("YpI系数", yp);
    OutZhongjianRes("YmI系数", ym);
    Report("---------------------------\n");
    Report(inertia ? "波浪力以惯性力为准\n" : "波浪力以速度力为准\n");
    Report("按规范公式修正后的结果:\n");
    OutZhongjianRes("速度力总合力pD", pd1);
    OutZhongjianRes("速度力的总弯矩MD", md1);
    OutZhongjianRes("惯性力总合力pI", pi1);
    OutZhongjianRes("惯性力的总弯矩MI", mi1);
    OutZhongjianRes("波浪力合力Pmax", pMax);
    OutZhongjianRes("波浪力合弯矩Mmax", mMax);
    Report("下面是以曲线点为准计算出来的结果:\n");
    return 1;
}

namespace {

// The curve above the cut at height h: the last index above it (-1 when
// the first point is not above), and whether a point at or below follows.
int LastAbove(const std::vector<float>& z, int count, double h, double eps) {
    // Relies on heights that fall along the curve; the walk ends at the first point not above h by
    // more than eps.
    int i = -1;
    while (i + 1 < count && z[static_cast<std::size_t>(i + 1)] > h + eps) ++i;
    return i;
}

}  // namespace

// Force on the part of the curve above a section: whole trapezoids first, then the piece down to
// the cut. Heights 10, 8, 6 with values 4, 2, 0 and a cut at 7 give 6 + 1.5 = 7.5. A cut at or
// above the top point returns 0, and one below the last point takes the whole curve.
int CBoLangJs::JiSuanH(float& p, float elevation, float bedElevation, int count, const std::vector<float>& z,
                       const std::vector<float>& values) {
    count = std::min({count, static_cast<int>(z.size()), static_cast<int>(values.size())});
    const double h = static_cast<double>(elevation) - bedElevation;
    const int i = count >= 1 ? LastAbove(z, count, h, m_fEps) : -1;
    if (i < 0) {
        p = 0.0f;
        return 0;
    }
    double sum = 0.0;
    for (int j = 0; j < i; ++j)
        sum += (values[j] + values[j + 1]) * (static_cast<double>(z[j]) - z[j + 1]) / 2.0;
    if (i + 1 < count) {
        const double s = static_cast<double>(z[i]) - z[i + 1];
        double g = z[i] - h;
        double pc = 0.0;
        // Two points at the same height have no interval to interpolate in, so the piece is
        // dropped instead of dividing by zero.
        if (s <= m_fEps)
            g = 0.0;
        else
            pc = values[i + 1] + (static_cast<double>(values[i]) - values[i + 1]) * (s - g) / s;
        sum += (pc + values[i]) * g / 2.0;
    }
    double cosTheta = 1.0;
    if (Inclined(cosTheta)) sum /= cosTheta;
    p = static_cast<float>(sum);
    OutZhongjianRes("水平力合力Pmax", p);
    return 1;
}

// Moment about the section of the force JiSuanH adds up. Each interval is a rectangle of the lower
// value plus a triangle whose centroid lies two thirds up. For the heights and values 10, 8, 6 and
// 4, 2, 0 with a cut at 7 the sum is 13.5.
int CBoLangJs::JiSuanM(float& m, float elevation, float bedElevation, int count, const std::vector<float>& z,
                       const std::vector<float>& values, float xsM) {
    count = std::min({count, static_cast<int>(z.size()), static_cast<int>(values.size())});
    const double h = static_cast<double>(elevation) - bedElevation;
    const int i = count >= 1 ? LastAbove(z, count, h, m_fEps) : -1;
    if (i < 0) {
        m = 0.0f;
        return 0;
    }
    double sum = 0.0;
    for (int j = 0; j < i; ++j) {
        const double delta = static_cast<double>(z[j]) - z[j + 1];
        const double lever = z[j + 1] - h;
        sum += values[j + 1] * delta * (lever + delta / 2.0) +
               (static_cast<double>(values[j]) - values[j + 1]) * delta / 2.0 * (lever + 2.0 * delta / 3.0);
    }
    if (i + 1 < count) {
        const double s = static_cast<double>(z[i]) - z[i + 1];
        double g = z[i] - h;
        double pc = 0.0;
        if (s <= m_fEps)
            g = 0.0;
        else
            pc = values[i + 1] + (static_cast<double>(values[i]) - values[i + 1]) * (s - g) / s;
        sum += pc * g * g / 2.0 + (values[i] - pc) * g / 2.0 * (2.0 * g / 3.0);
    }
    double cosTheta = 1.0;
    // On an inclined pile both the loaded length and the lever grow by 1/cos, hence the square;
    // JiSuanH divides once. At 60° the force doubles and the moment becomes four times as large.
    if (Inclined(cosTheta)) sum /= cosTheta * cosTheta;
    sum *= xsM;
    m = static_cast<float>(sum);
    OutZhongjianRes("弯矩修正系数xsM", xsM);
    Report("注意斜桩的总弯矩需要考虑倾角的影响\n");
    OutZhongjianRes("桩倾角afa", m_fAngle);
    OutZhongjianRes("总弯矩Mmax", m);
    return 1;
}

// Uplift from the head of the crest above the slab's underside, times the width. Water at 2, a
// crest of 1.28, an underside at 3, γ = 10.25 and a width of 2 give 0.28 * 10.25 * 2 = 5.74. If
// the crest does not reach the underside, f is 0 and so is the return value.
int CBoLangJs::GetBanFuTuoLi(double bottomElevation, double width, double& f) {
    const double x = m_fShuiWei + JsYetamax() - bottomElevation;
    if (x >= m_fEps) {
        f = x * m_fGama * width;
        return 1;
    }
    f = 0.0;
    return 0;
}
