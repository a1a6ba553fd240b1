// The pile's vertical capacity from the soil layers, its axial flexibility,
// the support stiffness of the head and below the fixity point, the
// equivalent axial rigidity, wall segments and core filling.

#include <algorithm>
#include <cmath>

#include <calcframe/rtf.h>
#include <materials/material_lookup.h>

#include "piercalc/js_base_zhuang.h"

namespace {

// Adds up the flexibilities of shaft and soil and inverts the sum into the stiffness of the pile's
// support. Get_Kv takes the shaft from the wall segments, split where the core filling ends, and
// the soil from the capacity computed by Get_Qk2. Flexibilities here are lengths per 1e6 units of
// force, so values near 1 are ordinary float sizes. Js_SupportXS runs the whole chain and leaves
// m_fSupportK, m_fQk, m_fL0 and the equivalent EA behind; Js_SupportXS_Easy later rebuilds the
// stiffness from that EA without walking the segments.
constexpr float kOneOverPi = 0.3183098861837907f;
constexpr float kSmallFlexibility = 1e-10f;
constexpr float kStiffFlexible = 1e10f;
constexpr float kSmallSpring = 1e-6f;
constexpr double kSmallDivisor = 1e-12;
constexpr float kSmallMagnitude = 1e-5f;

// Keeps a divisor away from zero without changing its sign; 0 itself becomes +least.
float AtLeastInMagnitude(float v, float least) {
    if (std::fabs(v) >= least) return v;
    return v < 0 ? -least : least;
}

// The varying-wall flag and inner diameter of a pile, restored on leaving
// however the computation ends.
class WallRestore {
public:
    explicit WallRestore(CPDQWZhuang& pile) : pile_(pile), bjm_(pile.BJM), inner_(pile.sect.H) {}
    ~WallRestore() {
        pile_.BJM = bjm_;
        pile_.sect.H = inner_;
    }
    WallRestore(const WallRestore&) = delete;
    WallRestore& operator=(const WallRestore&) = delete;

private:
    CPDQWZhuang& pile_;
    int bjm_;
    double inner_;
};

}  // namespace

float CJsBase_Zhuang::Get_Qk2(float x, CRTF* rtf) {
    const bool bored = GetZhuangType() == PDQW_ZHUANG_GUANZHU;
    const float U = GetU();
    float A = GetAd();
    if (rtf) {
        rtf->InsertText("桩身截面外周长：U = %.3fm\n", U);
        rtf->InsertText("桩端外周面积：A = %.3fm^2~\n", A);
    }
    if (!bored) {
        A *= m_fEtaR;
        if (rtf) rtf->InsertText("承载力折减系数：η = %.3f\n", m_fEtaR);
    }
    // The diameter of a circle with the perimeter U, which also gives square piles a size for the
    // factors below.
    const float d = kOneOverPi * U;
    const float cosTheta = CosTheta();
    const int n = GetNumTuCeng();
    float sum = 0.0f, depth = 0.0f;
    int last = -1;
    for (int i = 0; i < n && depth < x; ++i) {
        // Cuts the layer in which x lies, so that depth stops at x.
        const float l = std::min(GetThickTuCeng(i), x - depth);
        depth += l;
        last = i;
        const float qf = GetqskTuCeng(i);
        const CPDQWBZDC_CS& layer = m_DCCS[static_cast<std::size_t>(i)];
        const float psi = bored ? static_cast<float>(layer.GetPxsi(d)) : 1.0f;
        const float beta = bored && m_bZhuJiang ? static_cast<float>(layer.Further1) : 1.0f;
        // The vertical thickness is divided by the cosine to get the length along the shaft: U =
        // 2, l = 5 and qf = 30 add 300 on a vertical pile with factors of 1.
        sum += psi * beta * U * (l / cosTheta) * qf;
        if (!rtf) continue;
        if (!bored)
            rtf->InsertText("桩身穿过第%d层土：l = %.3fm, qf = %.3fkPa\n", i + 1, l, qf);
        else if (!m_bZhuJiang)
            rtf->InsertText("桩身穿过第%d层土：l = %.3fm, qf = %.3fkPa,ψs = %.3f\n", i + 1, l, qf, psi);
        else
            rtf->InsertText("桩身穿过第%d层土：l = %.3fm, qf = %.3fkPa,ψs = %.3f,βs = %.3f\n", i + 1, l, qf, psi,
                            beta);
    }
    // With no layer, or x not above 0, there is no bearing layer, and last would index in front of
    // the arrays.
    if (last < 0) return 0.0f;
    if (depth < x) sum += U * (x - depth) * GetqskTuCeng(last) / cosTheta;
    float qR = GetqpkTuCeng(last);
    if (bored) {
        const CPDQWBZDC_CS& layer = m_DCCS[static_cast<std::size_t>(last)];
        const float psi = static_cast<float>(layer.GetPxp(d));
        const float beta = m_bZhuJiang ? static_cast<float>(layer.Further2) : 1.0f;
        if (rtf) {
            if (m_bZhuJiang)
                rtf->InsertText("桩端：qR = %.3fkPa,ψp = %.3f,βp = %.3f\n", qR, psi, beta);
            else
                rtf->InsertText("桩端：qR = %.3fkPa,ψp = %.3f\n", qR, psi);
        }
        qR *= beta * psi;
    } else if (rtf) {
        rtf->InsertText("桩端：qR = %.3fkPa\n", qR);
    }
    return sum + A * qR;
}

float CJsBase_Zhuang::Get_Kv() {
    // The function has several returns, and each must give the pile its own wall back after the
    // change below.
    WallRestore restore(m_Zhuang);
    if (IsUseJsBiHou()) {
        // In the use stage the pile is computed with one uniform calculation wall. This must come
        // before the segments and areas are read, since they depend on both values.
        m_Zhuang.BJM = 0;
        m_Zhuang.sect.H = m_Zhuang.sect.B - 2.0 * m_fBiHouJS;
    }
    const bool hollow = GetJieMianType() == 3 || GetJieMianType() == 4;
    int n = 0;
    float lengths[kMaxWallSegments] = {};
    if (hollow) Get_BJM_GX_Para(n, lengths);
    const float E = Get_Ep() * 1e7f;
    const float A = GetAs(0.0f);
    if (IsDuanChengZhuang()) {
        if (hollow) return Get_K_GGZ_BJM(m_fL, m_fL, n, lengths);
        return m_fL / (E * 1e-6f * A);
    }
    Get_L0();
    Get_Lt();
    // A bent-frame pile keeps the m_fQk it already has.
    if (!m_bPaiJiaZhuang) m_fQk = m_bCalcQk ? Get_Qk2(m_fLt, nullptr) : m_fQkGiven;
    float q = m_fC * m_fQk;
    // A vanishing soil spring is replaced by 1, so the flexibility becomes 1e6 instead of
    // infinite.
    if (q < kSmallSpring) q = 1.0f;
    const float free = m_fL0 / CosTheta();
    const float K = hollow ? Get_K_GGZ_BJM(free, m_fL, n, lengths) : free / (E * 1e-6f * A);
    // Shaft and soil act in series, so flexibilities add: 0.5 for the shaft and a q of 2e6 give
    // 0.5 + 0.5 = 1.
    return K + 1.0f / (q * 1e-6f);
}

float CJsBase_Zhuang::Get_K_GGZ_BJM(float a, float b, int n, const float* lengths) const {
    const float Es = Get_Ep() * 10.0f;
    Con_Prop core = m_Mat.prop;
    if (!m_Mat.CSGX) get_rc_property(m_Mat.HNTGX, &core);
    const float Ecore = core.Ec * 0.001f;
    const float g = GetGuanXinLenTop();
    auto flexibility = [&](float length, float at) {
        const float steel = Es * GetAs(at);
        // The core carries load only in segments ending at or above its lower end g. This relies
        // on the caller having split the segments at g, since the whole length is taken with the
        // section at its end.
        return at <= g ? length / (steel + Ecore * GetAs_GX(at)) : length / steel;
    };
    float K = 0.0f, p = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float previous = p;
        p = std::min(p + lengths[i], b);
        if (p < a) {
            K += flexibility(lengths[i], p);
            continue;
        }
        // The segment holding a counts only down to a: lengths of 10 and 10 with a = 15 give 10 m
        // of the first and 5 m of the second.
        K += flexibility(a - previous, a);
        break;
    }
    return K;
}

// Turns the change points, measured from the top, into segment lengths: points 10 and 18 on a 30 m
// pile give 10, 8 and 12. The first point beyond the tip ends the list, with its segment cut at
// the tip.
void CJsBase_Zhuang::GetBJMPara(int& n, float* lengths) const {
    if (!m_Zhuang.BJM) {
        n = 1;
        lengths[0] = m_fL;
        return;
    }
    const int changes = std::clamp(m_Zhuang.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges);
    const int segments = std::min(changes + 1, kMaxWallSegments);
    n = 0;
    for (int i = 0; i < segments; ++i) {
        const float start = i == 0 ? 0.0f : static_cast<float>(m_Zhuang.s[i - 1]);
        const float end = i == segments - 1 ? m_fL : static_cast<float>(m_Zhuang.s[i]);
        lengths[n++] = std::min(end, m_fL) - start;
        if (end > m_fL) break;
    }
}

void CJsBase_Zhuang::Get_BJM_GX_Para(int& n, float* lengths) const {
    GetBJMPara(n, lengths);
    const float g = GetGuanXinLenTop();
    if (g <= 0.0f) return;
    float start = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float end = start + lengths[i];
        // Splits the segment in which the core ends: 10, 8, 12 with g = 14 become 10, 4, 4, 12. A
        // g on a boundary needs no split, and a full array is left as it is.
        if (g > start && g < end && n < kMaxWallSegments) {
            for (int k = n; k > i + 1; --k) lengths[k] = lengths[k - 1];
            lengths[i] = g - start;
            lengths[i + 1] = end - g;
            ++n;
            return;
        }
        start = end;
    }
}

int CJsBase_Zhuang::KaoLv_GX_SGQ() const {
    if (!IsKongXinZhuang() || !m_Zhuang.GX) return 0;
    // The stage flag m_bGX_SGQ has a say only when IsKaoLvGuanNeiShui holds; otherwise a filled
    // core counts regardless of it.
    return IsKaoLvGuanNeiShui() ? m_bGX_SGQ : 1;
}

float CJsBase_Zhuang::GetGuanXinLenTop() const {
    return KaoLv_GX_SGQ() ? static_cast<float>(m_Zhuang.GXLEN) : 0.0f;
}

float CJsBase_Zhuang::GetWeight_GX() const {
    return GetAs_GX(0.0f) * GetGuanXinLenTop() * static_cast<float>(m_Mat.GAMA);
}

float CJsBase_Zhuang::GetG_GuanXin() {
    // The weight of the core as the other stage counts it.
    m_bGX_SGQ = !m_bGX_SGQ;
    // Must be read while the flag is flipped. The flip is undone before the only return, so an
    // early return added in between would leave the stage reversed.
    const float g = GetGuanXinLenTop();
    float weight = 0.0f;
    if (GetZhuangType() == PDQW_ZHUANG_GANGGUAN) {
        int n = 0;
        float lengths[kMaxWallSegments] = {};
        GetBJMPara(n, lengths);
        float p = 0.0f;
        for (int i = 0; i < n && p < g; ++i) {
            const float end = p + lengths[i];
            // The core's area changes with the wall, so each segment is weighed with its own area,
            // and the last one only down to g.
            weight += GetAs_GX(std::min(end, g)) * (std::min(end, g) - p);
            p = end;
        }
        weight *= static_cast<float>(m_Mat.GAMA);
    } else {
        weight = GetAs_GX(0.0f) * g * static_cast<float>(m_Mat.GAMA);
    }
    m_bGX_SGQ = !m_bGX_SGQ;
    return weight;
}

int CJsBase_Zhuang::Get_SupportXS(float& k, int) {
    const float Kv = Get_Kv();
    // A Kv of 1 gives k = 100 and m_fSupportK = 1e6. A flexibility that is tiny or negative is
    // answered with the upper bound 1e10.
    k = Kv > kSmallFlexibility ? 100.0f / Kv : kStiffFlexible;
    m_fSupportK = k * 10000.0f;
    return 1;
}

float CJsBase_Zhuang::Js_SupportXS() {
    float k = 0.0f;
    Get_SupportXS(k, 0);
    // Reads the m_fSupportK, m_fQk and m_fL0 that the call above has just stored, so the order
    // matters.
    Get_EA_DengXiao();
    SetSupportXs();
    return k;
}

// Finds the EA that makes the free length and the soil spring together as stiff as m_fSupportK.
// With a support of 1e6, Qk times C of 2e6 and a free length of 10, the divisor is 1 - 0.5 and EA
// is 2e7.
float CJsBase_Zhuang::Get_EA_DengXiao() {
    if (IsDuanChengZhuang()) {
        m_fEA_DuanCheng = m_fSupportK * m_fL;
        return m_fEA_DuanCheng;
    }
    // The tip spring alone can match the stiffness: no length is left for
    // the shaft, and EA stays 0 rather than infinite.
    const double divisor = 1e6 / m_fSupportK - 1e6 / (static_cast<double>(m_fQk) * m_fC);
    const double free = m_fL0 / CosTheta();
    m_fEA_MoCa = std::fabs(divisor) < kSmallDivisor || !std::isfinite(divisor)
                     ? 0.0f
                     : static_cast<float>(free * 1e6 / divisor);
    return m_fEA_MoCa;
}

float CJsBase_Zhuang::Js_SupportXS_Easy() {
    float k = 0.0f;
    if (IsDuanChengZhuang()) {
        k = m_fEA_DuanCheng / AtLeastInMagnitude(m_fL, kSmallMagnitude);
    } else {
        const float EA = AtLeastInMagnitude(m_fEA_MoCa, kSmallMagnitude);
        const float QkC = AtLeastInMagnitude(m_fQk * m_fC, kSmallMagnitude);
        // The inverse of Get_EA_DengXiao: EA = 2e7, a free length of 10 and Qk times C of 2e6 give
        // 1e6 / (0.5 + 0.5) = 1e6. With no free length the EA term vanishes.
        k = 1e6f / ((m_fL0 / CosTheta()) * 1e6f / EA + 1e6f / QkC);
    }
    m_fSupportK = k;
    SetSupportXs();
    return k;
}

float CJsBase_Zhuang::Get_Kvp() {
    Get_t();
    Get_Lt();
    // Kept local, so m_fQk still holds the value that the equivalent EA is derived from.
    const float Qk = m_bCalcQk ? Get_Qk2(m_fLt, nullptr) : m_fQkGiven;
    float q = CosTheta() * Qk * m_fC;
    if (q < kSmallSpring) q = 1.0f;
    const float E = Get_Ep() * 1e7f;
    // The soil's flexibility less that of the shaft over the fixity depth m_ft. The difference can
    // reach zero or below, which Get_SptXSt turns into the upper bound.
    return 1.0f / (q * 1e-6f) - m_ft / (E * 1e-6f * GetAs(0.0f));
}

int CJsBase_Zhuang::Get_SptXSt(float& k) {
    const float v = Get_Kvp();
    k = v > kSmallFlexibility ? 100.0f / v : kStiffFlexible;
    return 1;
}
