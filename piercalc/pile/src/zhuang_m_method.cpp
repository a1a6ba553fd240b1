// The pile's inclination, lengths, calculation width and the m method with
// layered soil: weighted m, relative stiffness length T and fixity depth.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include "piercalc/js_base_zhuang.h"

namespace {

// Turns the pile's slope and elevations into a free length and an embedded depth, then solves for
// the soil's average m and the relative stiffness length T, which depend on each other. Get_t
// calls Get_T, which calls Get_m, and that loop alternates ComputeT with Compute_m until T
// settles. The stage number is shared state: through the two IsUse tests it decides which wall
// Select_Ip takes, so it must be set before T is computed. Calc_T does this for stages 1, 2 and 3
// in turn.
constexpr float kHalfPi = 1.5707964f;
constexpr float kBentPlaneDegree = 0.01745329f;
constexpr float kBigT = 1e20f;
constexpr float kTStep = 0.005f;
constexpr int kMaxRounds = 10000;
constexpr float kDepthFactor = 1.8f;  // x = 1.8 T

}  // namespace

// ---- inclination and moduli ----

float CJsBase_Zhuang::GetRuTuAngle() const {
    if (m_Zhuang.ZZ) return 0.0f;
    const float pb = static_cast<float>(m_Zhuang.PB);
    // The angle from the vertical has the tangent 1 / PB: a PB of 4 gives about 14 degrees. A PB
    // near 0 cannot be divided by and counts as horizontal.
    return std::fabs(pb) >= 1e-5f ? std::atan(1.0f / pb) : kHalfPi;
}

void CJsBase_Zhuang::SetZhuangPoBi() {
    while (m_Zhuang.ALFA < 0) m_Zhuang.ALFA += 360.0;
    while (m_Zhuang.ALFA > 360.0) m_Zhuang.ALFA -= 360.0;
    // Beyond 180 degrees the pile leans the other way in the bent plane.
    if (m_Zhuang.ALFA > 180.0) m_Zhuang.PB = -std::fabs(m_Zhuang.PB);
}

void CJsBase_Zhuang::SetZhuangE() {
    if (GetZhuangType() == PDQW_ZHUANG_GANGGUAN) {
        m_fEs = 20.6f;
        return;
    }
    Con_Prop prop = m_Mat.prop;
    if (!m_Mat.CS) get_rc_property(m_Mat.HNT, &prop);
    // Brings Ec to units of 10000, the same in which steel is given as 20.6: an Ec of 32500
    // becomes 3.25.
    m_fEc = prop.Ec * 0.0001f;
}

// ---- lengths ----

int CJsBase_Zhuang::JiSuanL0(float& L0) const {
    L0 = m_fDingBG - GetNiMianBG();
    if (L0 < m_fTolerance) {
        L0 = 0.0f;
        return 0;
    }
    return 1;
}

int CJsBase_Zhuang::JiSuanLt(float& Lt) const {
    const float theta = GetRuTuAngle();
    if (theta > kHalfPi - m_fTolerance) {
        tell_error(201, "桩于垂线夹角太大，桩不能水平!");
        Lt = 0.0f;
        return 0;
    }
    float L0 = 0.0f;
    // The return value is not needed: L0 is set to 0 when the head is not above the mudline, and
    // the whole vertical height then counts as embedded.
    JiSuanL0(L0);
    Lt = m_fL * std::cos(theta) - L0;
    if (Lt < m_fTolerance) {
        Lt = 0.0f;
        tell_error(201, "桩入土深度应大于零");
        return 0;
    }
    return 1;
}

float CJsBase_Zhuang::Get_L0() {
    JiSuanL0(m_fL0);
    return m_fL0;
}

float CJsBase_Zhuang::Get_Lt() {
    JiSuanLt(m_fLt);
    return m_fLt;
}

void CJsBase_Zhuang::Get_x0y0(float& x0, float& y0, float& h) {
    const float theta = GetRuTuAngle();
    const float L0 = Get_L0();
    h = m_fL * std::cos(theta) / 3.0f;
    x0 = L0 * std::tan(theta) - m_fL * std::sin(theta);
    y0 = m_fL * std::cos(theta) - L0;
}

float CJsBase_Zhuang::Get_ZhuangLen_PaiJia() {
    const float h = Get_L0() + m_ft;
    const float theta = GetRuTuAngle();
    if (std::fabs(theta) < 1e-5f) return h;
    // Only the part of the lean lying in the bent plane counts: h = 20, a tangent of 0.25 and an
    // ALFA of 90 degrees give 5 across and a length of about 20.6.
    const float across = h * std::tan(std::fabs(theta)) * std::sin(static_cast<float>(m_Zhuang.ALFA) * kBentPlaneDegree);
    return std::sqrt(h * h + across * across);
}

float CJsBase_Zhuang::Getb0() const {
    const float d = GetD();
    const int type = GetZhuangType();
    const float k = (type >= PDQW_ZHUANG_PHC && type <= PDQW_ZHUANG_GANGGUAN) ? 0.9f : 1.0f;
    // Both formulas give 2k at d = 1. Thin piles meet the cap below: d = 0.4 with k = 1 gives 1.1,
    // cut to 0.8.
    const float b0 = d > 0.99999f ? k * (d + 1.0f) : k * (1.5f * d + 0.5f);
    return std::min(b0, 2.0f * d);
}

// ---- section in use ----

int CJsBase_Zhuang::IsUseJsBiHou() const { return GetZhuangType() == PDQW_ZHUANG_GANGGUAN && m_nJieDuan == 2; }

int CJsBase_Zhuang::IsUseSGQJsBiHou() const {
    return GetZhuangType() == PDQW_ZHUANG_GANGGUAN && m_Zhuang.BJM && m_nJieDuan == 1;
}

float CJsBase_Zhuang::GetJieMianPara_GGZ_ZDY(int kind, float t) const {
    CPDQWSection_Z ring;
    ring.TYPE = 4;
    ring.B = m_Zhuang.sect.B;
    ring.H = m_Zhuang.sect.B - 2.0 * (t < 1e-5f ? 0.0f : t);
    switch (kind) {
    case 0: return static_cast<float>(ring.GetAs() * 1e-6);
    case 1: return static_cast<float>(ring.GetIp() * 1e-12);
    case 2: return static_cast<float>(ring.Geti() * 0.001);
    case 3: return static_cast<float>(ring.GetW() * 1e-9);
    default: return 0.0f;
    }
}

float CJsBase_Zhuang::Select_Ip() {
    const float L0 = Get_L0();
    if (IsUseJsBiHou()) return GetJieMianPara_GGZ_JS(1);
    if (IsUseSGQJsBiHou()) return GetJieMianPara_GGZ_JS_SGQ(1);
    return GetIp(L0 / CosTheta());
}

float CJsBase_Zhuang::Select_T() const {
    if (IsUseJsBiHou()) return m_fT_JS;
    if (IsUseSGQJsBiHou()) return m_fT_SGQ;
    return m_fT;
}

float CJsBase_Zhuang::Select_mg() const {
    if (IsUseJsBiHou()) return m_fm_JS;
    if (IsUseSGQJsBiHou()) return m_fm_SGQ;
    return m_fm;
}

// ---- m method ----

float CJsBase_Zhuang::ComputeT(float m) {
    Get_L0();
    const float E = Get_Ep();
    const float Ip = Select_Ip();
    const float c = Getb0() * m;
    // E = 3.2, Ip = 0.01, a width of 2 and m = 5 give 320 / 10 = 32, whose fifth root is T = 2.
    if (c > m_fTolerance) return std::pow(E * 10000.0f * Ip / c, 0.2f);
    tell_error(201, "m值或者桩几何参数错误");
    return kBigT;
}

// Averages the layers' m over the depth x. A result of 0 means that m_fm has already been set from
// a layer's top and the caller must stop iterating.
int CJsBase_Zhuang::Compute_m(float x, float& m, int& iteration) {
    Get_L0();
    const int n = GetNumTuCeng();
    m = 0.0f;
    if (n == 0) return 1;
    // A soil column shorter than x: the last layer reaches below x.
    float thickness[kMaxLayers];
    for (int i = 0; i < n; ++i) thickness[i] = GetThickTuCeng(i);
    if (GetThickTuCeng_ToTal() < x + m_fTolerance) thickness[n - 1] = x;
    const bool nearLimit = iteration == m_nIterLimit - 1;
    float h = 0.0f;
    for (int i = 0; i < n; ++i) {
        float t = thickness[i];
        if (h + t > x + m_fTolerance) t = x - h;
        // Each layer weighs by the growth of the squared depth, (h + t)^2 - h^2: 2 m with m = 3
        // above 2 m with m = 5 give (12 + 60) / 16 = 4.5.
        m = (m * h * h + GetMTuCeng(i) * (2.0f * h + t) * t) / sqr(h + t);
        const float top = h;
        h += t;
        if (nearLimit) {
            tell_error(7, "土层参数m值相差悬殊，m值计算误差可能较大");
            // A layer so stiff that T falls short of its top: m from the
            // top's depth, when the top lies below the mudline.
            if (top > m_fTolerance && kDepthFactor * ComputeT(m) < top + m_fTolerance) {
                const float D = GetD();
                // The formula of ComputeT solved for m at 1.8 T = top, with the width cap 2D in
                // place of b0.
                m = Get_Ep() * 10000.0f * Select_Ip() / (2.0f * D * std::pow(top / kDepthFactor, 5.0f));
                m_fm = m;
                return 0;
            }
        }
        if (h >= x - m_fTolerance) break;
    }
    return 1;
}

// Starts from the first layer's m and repeats m to T to averaging depth 1.8 T to m. Returns 1 when
// T changes by at most 0.005, 0 when Compute_m broke off, and a negative value on failure.
int CJsBase_Zhuang::Get_m() {
    if (GetNumTuCeng() == 0) {
        m_fm = m_fTolerance;
        tell_error(201, "m加权平均值等于零，无法计算");
        return -1;
    }
    float m = GetMTuCeng(0);
    float T = ComputeT(m);
    float rememberedM = m;
    int rounds = 0;
    while (std::fabs(T) > kTStep && rounds < kMaxRounds) {
        const float rememberedT = T;
        rememberedM = m;
        ++rounds;
        const int walked = Compute_m(kDepthFactor * T, m, rounds);
        T = ComputeT(m);
        if (walked == 0) {
            tell_error(6, "跳出循环");
            return 0;
        }
        if (std::fabs(rememberedT - T) <= kTStep) break;
        if (rounds == kMaxRounds) {
            tell_error(201, "m加权平均值,计算错值");
            return -2;
        }
    }
    if (rememberedM > m_fTolerance) {
        // After a converged round this is the m that entered the round; its T lies within 0.005 of
        // the newest one.
        m_fm = rememberedM;
        return 1;
    }
    m_fm = m_fTolerance;
    tell_error(201, Get_Ep() < m_fTolerance ? "桩弹性模量等于零，请修改桩材料参数" : "m加权平均值等于零，无法计算");
    return -1;
}

int CJsBase_Zhuang::Get_T() {
    const int r = Get_m();
    // A result of 0 is usable too, because Compute_m has then stored m_fm itself.
    if (r != 1 && r != 0) {
        m_fT = 0.0f;
        return 0;
    }
    m_fT = ComputeT(m_fm);
    return 1;
}

int CJsBase_Zhuang::Get_t() {
    if (Get_T() != 1) return 0;
    m_ft = m_fEta * m_fT;
    return 1;
}

int CJsBase_Zhuang::Calc_T() {
    SetJieDuan(1);
    Get_T();
    m_fm_SGQ = m_fm;
    m_fT_SGQ = m_fT;
    SetJieDuan(2);
    Get_T();
    m_fm_JS = m_fm;
    m_fT_JS = m_fT;
    // Stage 3 runs last so that m_fm and m_fT keep its values; the return to stage 2 recomputes
    // nothing.
    SetJieDuan(3);
    Get_T();
    SetJieDuan(2);
    return 1;
}

float CJsBase_Zhuang::Getm(float x) const {
    const int n = GetNumTuCeng_HuiTian();
    if (n == 0) return 0.0f;
    // Bottom elevations fall with i, so the first bottom below x belongs to the layer that holds
    // x. An x below them all gets the last layer.
    for (int i = 0; i < n; ++i)
        if (m_fDiBG_HuiTian[i] < x) return GetMTuCeng_HuiTian(i);
    return GetMTuCeng_HuiTian(n - 1);
}
