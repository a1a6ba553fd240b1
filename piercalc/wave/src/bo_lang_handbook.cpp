// The handbook pressure method, the current force and the combined
// wave-current force of the pile wave class.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/text_file.h>

#include "piercalc/bo_lang_js.h"

namespace {

constexpr double kG = 9.8;

// CD and CM by the Keulegan-Carpenter number.
constexpr int kKcPoints = 12;
// The spacing is uneven, so SeekTable walks to the interval instead of computing an index. The
// values must rise strictly because it divides by their differences, and each entry belongs by
// index to its kKcCd and kKcCm values.
constexpr double kKc[kKcPoints] = {5.0, 7.8, 10.0, 11.5, 12.5, 13.7, 15.0, 17.0, 20.0, 25.0, 30.0, 35.0};
constexpr double kKcCd[kKcPoints] = {0.76, 1.0, 1.34, 1.5, 1.58, 1.58, 1.5, 1.44, 1.28, 1.24, 1.22, 1.18};
constexpr double kKcCm[kKcPoints] = {2.0, 1.74, 1.62, 1.58, 1.5, 1.46, 1.4, 1.37, 1.36, 1.36, 1.36, 1.38};

}  // namespace

// z is a depth below still water, not a height above the bed, and a point above still water is
// taken at z = 0. The pressure comes from the squared velocity at m_fX, so its direction is lost.
// Without a wave length or a period, u and p stay 0.
int CBoLangJs::Get_DSYL_ShouCe(double z, double& p) {
    if (z < 0.0) z = 0.0;
    const double d = Depth();
    double u = 0.0;
    if (m_fL > m_fEps && m_fT > m_fEps) {
        const double k = 2.0 * std::numbers::pi / m_fL;
        const double s = std::sinh(k * d);
        // A dry bed has no orbital motion.
        if (s > m_fEps) u = std::numbers::pi * m_fH / m_fT * std::cosh(k * (d - z)) / s * std::cos(k * m_fX);
    }
    p = 0.086734693877551 * m_fGama * u * u;
    OutZhongjianRes("计算点距静水面的距离z", z);
    OutZhongjianRes("水质点的水平分速度u", u);
    OutZhongjianRes("计算动水压力P", p);
    return 1;
}

// Splits a linear pressure block into a rectangle and a triangle and takes moments about a level
// z0 above the block's top edge. The triangle's centroid lies nearer the larger pressure. With D =
// 1, h = 3, z0 = 1, p1 = 0 and p2 = 10, f is 15 and m is 15 * 3 = 45.
int CBoLangJs::Get_JuXing_HeLi_WanJu(double p1, double p2, double h, double z0, double& f, double& m) {
    f = m_fD * h * (p1 + p2) / 2.0;
    const double triangleLever = p2 >= p1 ? z0 + 2.0 * h / 3.0 : z0 + h / 3.0;
    m = m_fD * h * (std::min(p1, p2) * (z0 + h / 2.0) + 0.5 * std::fabs(p2 - p1) * triangleLever);
    if (m_pFile) m_pFile->Printf("计算合力 = %f,弯矩 = %f\n", f, m);
    return 1;
}

// Cuts the member at still water and at the wave surface into blocks of linear pressure, once for
// the wave's static part and once for the velocity part, and sums them. The block moments refer to
// zTop; the end moves the total to zBottom.
int CBoLangJs::GetZongPM_ShouCe(double zBottom, double zTop, double& p, double& m) {
    const double d = Depth();
    const double wl = m_fShuiWei;
    double eta = 0.0;
    if (m_fL > m_fEps) {
        const double k = 2.0 * std::numbers::pi / m_fL;
        const double s = std::sinh(k * d);
        const double second = s > m_fEps ? std::numbers::pi * m_fH * m_fH / (8.0 * m_fL) * std::cosh(k * d) *
                                               (std::cosh(2.0 * k * d) + 2.0) / (s * s * s)
                                         : 0.0;
        eta = m_fH / 2.0 * std::cos(k * m_fX) + second * std::cos(2.0 * k * m_fX);
    }
    const double ps = m_fGama * eta;
    OutZhongjianRes("水的重度γ", m_fGama);
    OutZhongjianRes("波面在静水面上的高程η", eta);
    OutZhongjianRes("计算静水压力Ps", ps);
    const double h = zTop - zBottom;
    // Without a crest above still water the blocks there have no height:
    // they are left out instead of dividing by η.
    const bool crest = eta >= m_fEps;

    double sumF = 0.0, sumM = 0.0;
    auto block = [&](double upper, double lower, double height, double below) {
        double f = 0.0, mm = 0.0;
        Get_JuXing_HeLi_WanJu(upper, lower, height, below, f, mm);
        sumF += f;
        sumM += mm;
    };
    // Each call also writes its depth, velocity and pressure to the report. Callers therefore keep
    // the still water value in p0 and reuse it.
    auto dynamic = [&](double depth) {
        double value = 0.0;
        Get_DSYL_ShouCe(depth, value);
        return value;
    };
    auto levels = [&](double top, double bottom) {
        if (!m_pFile) return;
        m_pFile->Printf("顶部计算点标高：%.3f\n", top);
        m_pFile->Printf("底部计算点标高：%.3f\n", bottom);
    };

    if (wl > zTop) {
        Report("静水面高于顶部标高\n");
        block(ps, ps, h, 0.0);
        levels(zTop, zBottom);
        const double top = dynamic(wl - zTop);
        block(top, dynamic(wl - zBottom), h, 0.0);
    } else if (wl + eta > zTop) {
        Report("波浪高高于顶部标高\n");
        if (wl > zBottom) {
            Report("静水面高于底部标高\n");
            // Above still water the static pressure falls linearly from ps to 0 at the wave
            // surface. With η = 2, still water at 10 and zTop at 11, half of ps is left at the
            // top.
            if (crest) block(ps * (eta + wl - zTop) / eta, ps, zTop - wl, 0.0);
            block(ps, ps, wl - zBottom, zTop - wl);
            const double p0 = dynamic(0.0);
            if (crest) block(p0, p0, zTop - wl, 0.0);
            levels(wl, zBottom);
            block(p0, dynamic(wl - zBottom), wl - zBottom, zTop - wl);
        } else {
            Report("静水面低于底部标高\n");
            if (crest) block(ps * (eta + wl - zTop) / eta, ps * (eta + wl - zBottom) / eta, h, 0.0);
            levels(wl, wl);
            if (crest) {
                const double p0 = dynamic(0.0);
                block(p0, p0, h, 0.0);
            }
        }
    } else {
        Report("波浪高低于顶部标高\n");
        if (wl > zBottom) {
            Report("静水面高于底部标高\n");
            if (crest) block(0.0, ps, eta, zTop - wl - eta);
            block(ps, ps, wl - zBottom, zTop - wl);
            const double p0 = dynamic(0.0);
            if (crest) block(p0, p0, eta, zTop - wl - eta);
            block(p0, dynamic(wl - zBottom), wl - zBottom, zTop - wl);
        } else {
            Report("静水面低于底部标高\n");
            if (crest && eta + wl > zBottom) {
                Report("波浪高高于底部标高\n");
                const double e = eta + wl - zBottom;
                // The triangle is cut off at the member's bottom, e below the surface. With η = 2
                // and e = 0.5 the lower edge carries a quarter of ps.
                block(0.0, ps * e / eta, e, h - e);
                const double p0 = dynamic(0.0);
                block(p0, p0, e, h - e);
            }
        }
    }
    p = sumF;
    // A force y below the top has the lever h - y about the bottom, hence p * h - sumM. For h = 4,
    // p = 15 and sumM = 45 this leaves 15.
    m = p == 0.0 ? 0.0 : p * h - sumM;
    return 1;
}

// The wetted length runs from the bed, or from zBottom if that is higher, up to still water or
// zTop, whichever is lower. With the bed at -10, zBottom -12, zTop 3 and water at 2 it is 12, and
// the force acts at -4 (half) or -2 (two thirds). zAction is set even when the member is dry and 0
// is returned.
int CBoLangJs::JsSL(double zBottom, double zTop, double& fw, double& zAction) {
    const double bottom = zBottom - m_fNiMianBG <= m_fEps ? m_fNiMianBG : zBottom;
    const double l = m_fShuiWei - zTop > m_fEps ? zTop - bottom : m_fShuiWei - bottom;
    zAction = m_nSLHalf ? bottom + l / 2.0 : bottom + 2.0 * l / 3.0;
    if (l < -m_fEps) {
        fw = 0.0;
        if (m_pFile) {
            m_pFile->Printf("构件在水中高度L(m)：%f\n", l);
            m_pFile->Puts("构件在水中高度小于0，所以阻水面积小于0。不计算水流力。\n");
        }
        return 0;
    }
    const double a = l * m_fD;
    fw = m_fCw * (m_fRou / 2.0) * m_fV * m_fV * a;
    if (m_pFile) {
        calcframe::TextFile& f = *m_pFile;
        f.Puts("1.计算条件：              \n");
        f.Printf("  构件计算宽度D(m)：    %.3f\n", m_fD);
        f.Printf("  构件在水中高度L(m)：  %.3f\n", l);
        f.Printf("  构件在与流向垂直平面上的投影面积A(m2)：   %.3f\n", a);
        f.Printf("  A = %.3f * %.3f = %.3f(m2)\n\n", m_fD, l, a);
        f.Printf("  水流阻力系数Cw：      %.3f\n", m_fCw);
        f.Printf("  水密度ρ(t/m3)：      %.3f\n", m_fRou);
        f.Printf("  水流设计流速V(m/s)：  %.3f\n\n", m_fV);
        f.Puts("2.计算结果：              \n");
        f.Printf("  水流力标准值Fw(kN)：  %.3f\n", fw);
        f.Printf("  Fw = %.3f * %.3f/2 * %.3f^2 * %.3f = %.3f(kN)\n", m_fCw, m_fRou, m_fV, a, fw);
        f.Printf("  合力作用点标高(m) = %.3f(m)\n", zAction);
    }
    return 1;
}

double CBoLangJs::Omega() const { return m_fT > m_fEps ? 2.0 * std::numbers::pi / m_fT : 0.0; }

// Finds the wave number on a current from (ω - kU)² = g·k·tanh(kd) by walking k up from 0. m_fK is
// written on success alone; JisuanKC and Jisuanpzt read it, so this must run before them.
int CBoLangJs::Jisuank1() {
    const double omega = Omega();
    const double u = m_fV;
    const double d = Depth();
    auto dispersion = [&](double k) { return (omega - k * u) * (omega - k * u) - kG * k * std::tanh(k * d); };
    double k = 0.0;
    double previous = omega * omega;
    double step = 0.1 * omega;
    for (int n = 0; std::fabs(previous) > m_fEps; ++n) {
        if (n >= 10000) return 0;
        const bool above = previous > m_fEps;
        k += above ? step : -step;
        const double f = dispersion(k);
        // Once the root is passed the step shrinks to a fifth and k walks back, so the root is
        // closed in from both sides. At ω = 1 the steps are 0.1, 0.02, 0.004 and so on.
        if (above && f < m_fEps) step *= 0.2;
        previous = f;
    }
    m_fK = k;
    return 1;
}

int CBoLangJs::JisuanKC(double& kc) const {
    if (m_fD < m_fEps) {
        kc = 0.0;
        return 0;
    }
    const double u = std::fabs(m_fV);
    const double denominator = m_fT * std::tanh(m_fK * Depth());
    const double um = denominator > m_fEps ? std::numbers::pi * m_fH / denominator : 0.0;
    const double theta = um > m_fEps ? std::acos(std::min(u / um, 1.0)) : 0.0;
    if (u - um >= m_fEps)
        kc = std::numbers::pi * m_fT * u / m_fD;
    else
        kc = m_fT / m_fD * (u * (std::numbers::pi - theta) + um * std::sin(theta));
    return 1;
}

double CBoLangJs::SeekTable(double x, const double* xs, const double* ys, int n) {
    if (x <= xs[0]) return ys[0];
    if (x >= xs[n - 1]) return ys[n - 1];
    int i = 0;
    while (i + 2 < n && x > xs[i + 1]) ++i;
    return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
}

int CBoLangJs::GetCdCm(double& cd, double& cm) const {
    double kc = 0.0;
    const int result = JisuanKC(kc);
    cd = SeekTable(kc, kKc, kKcCd, kKcPoints);
    cm = SeekTable(kc, kKc, kKcCm, kKcPoints);
    return result;
}

// Force per unit length at height z above the bed and time t, drag plus inertia. u * |u| keeps the
// sign of the flow. On a dry bed shape is 0, which leaves the drag of the current.
double CBoLangJs::Jisuanpzt(double z, double t) const {
    double cd = 0.0, cm = 0.0;
    GetCdCm(cd, cm);
    const double omega = m_fT > m_fEps ? 2.0 * std::numbers::pi / m_fT : 2.0 * std::numbers::pi;
    const double k = m_fK;
    const double sigma = omega - k * m_fV;
    const double s = std::sinh(k * Depth());
    const double shape = s > m_fEps ? std::cosh(k * z) / s : 0.0;
    const double u = m_fV + sigma * m_fH / 2.0 * shape * std::cos(omega * t);
    const double a = -(sigma * sigma * m_fH / 2.0) * shape * std::sin(omega * t);
    return cd * m_fGama / (2.0 * kG) * m_fD * u * std::fabs(u) + cm * (m_fGama / kG) * (std::numbers::pi * m_fD * m_fD / 4.0) * a;
}

int CBoLangJs::SetJsPoint1(double zBottom, double zTop, double t, double eta) {
    const double omega = m_fT > m_fEps ? 2.0 * std::numbers::pi / m_fT : 2.0 * std::numbers::pi;
    // The surface uses the same fallback for ω as Jisuanpzt, so the water level and the velocities
    // stay in phase.
    return SetJsPoint(m_cPtZ, zBottom, zTop, m_fNiMianBG, m_fShuiWei, eta * std::cos(omega * t));
}

// Integrates the force curve at time t by trapezoids, from the top point down, with moments about
// zBottom. It overwrites m_cPtZ and m_cPtP, and returns 0 with zero results when no part of the
// member is under the momentary surface.
int CBoLangJs::JisuanPtMt(double zBottom, double zTop, double t, double eta, double& p, double& m) {
    m_cPtZ.clear();
    m_cPtP.clear();
    SetJsPoint1(zBottom, zTop, t, eta);
    p = m = 0.0;
    if (m_cPtZ.empty()) return 0;
    const double z1 = zBottom - m_fNiMianBG;
    m_cPtP.reserve(m_cPtZ.size());
    for (float z : m_cPtZ) m_cPtP.push_back(static_cast<float>(Jisuanpzt(z, t)));
    for (std::size_t i = 1; i < m_cPtZ.size(); ++i) {
        const double a = (static_cast<double>(m_cPtZ[i - 1]) - m_cPtZ[i]) * (m_cPtP[i] + m_cPtP[i - 1]) / 2.0;
        p += a;
        m += a * ((static_cast<double>(m_cPtZ[i - 1]) + m_cPtZ[i]) / 2.0 - z1);
    }
    double cosTheta = 1.0;
    if (Inclined(cosTheta)) m /= cosTheta;
    return 1;
}

// Samples one period in 100 steps and keeps the time with the largest absolute force, or moment
// when m_nMaxBy is not 1. p and m belong to that same time, so the other one need not be its own
// maximum.
int CBoLangJs::JisuanBoliuPM(double zBottom, double zTop, double& t, double& p, double& m) {
    const double eta = JsYetamax();
    if (!Jisuank1()) {
        t = p = m = 0.0;
        return 0;
    }
    t = 0.0;
    p = m = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double ti = i * 0.01 * m_fT;
        double pi = 0.0, mi = 0.0;
        JisuanPtMt(zBottom, zTop, ti, eta, pi, mi);
        const bool byForce = m_nMaxBy == 1;
        const double candidate = byForce ? pi : mi;
        const double best = byForce ? p : m;
        if (std::fabs(candidate) - std::fabs(best) > m_fEps) {
            t = ti;
            p = pi;
            m = mi;
        }
    }
    double pFinal = 0.0, mFinal = 0.0;
    // The search leaves the curve of the last sampled time in the members; this run restores the
    // curve of the governing time. Its totals are not needed.
    JisuanPtMt(zBottom, zTop, t, eta, pFinal, mFinal);
    return 1;
}
