// Stirrups of one shear direction by the 2011 rules: the section-size
// limit, tension or compression, and the minimum.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <calcframe/typed_format.h>

#include <coderules/rule_common.h>
#include <coderules/shear_notes.h>

#include "sectiondesign/pj_column_2011.h"

using calcframe::FormatTyped;
using coderules::kColourMark;

namespace {

enum class StirrupDirection { kX, kY, kWhole };

StirrupDirection StirrupDirectionOf(const char* dir) {
    const std::string_view word = dir ? dir : "";
    if (word == "X向") return StirrupDirection::kX;
    if (word == "Y向") return StirrupDirection::kY;
    return StirrupDirection::kWhole;
}

const char* PickByDirection(StirrupDirection d, const char* x, const char* y, const char* whole) {
    return d == StirrupDirection::kX ? x : d == StirrupDirection::kY ? y : whole;
}

const char* StirrupAreaKey(StirrupDirection d) {
    return PickByDirection(d, "Zhu.Jian.RTF.Avx", "Zhu.Jian.RTF.Avy", "Zhu.Jian.RTF.Av");
}
const char* StirrupAreaDescription(StirrupDirection d) {
    return PickByDirection(d, "X向箍筋面积计算", "Y向箍筋面积计算", "圆箍筋面积计算");
}

// The tension of the shear formulas does not lower Vc below this.
constexpr float kStirrupTensionFactor = 0.2f;
// The compression counted in the shear formulas is at most this share of
// fc·A.
constexpr float kStirrupCompressionShare = 0.3f;

}  // namespace

void PJ_COLUMN_GangGong2011::Dan_LaYaJian(float s, float t, float l0Arg, float V, float /*NArg*/, float* Av,
                                          const char* dir) {
    Ini_CJCX();
    V = std::fabs(V);
    // The unfactored axial force, not the design force.
    YanSuan_JianJM(s, t, l0Arg, V, NIn, Av, dir);
    if (NIn > 0)
        Dan_LaJian(s, t, l0Arg, V, NIn, Av, dir);
    else
        Dan_YaJian(s, t, l0Arg, V, NIn, Av, dir);

    const StirrupDirection d = StirrupDirectionOf(dir);
    const float avMin = s * rou_v_min;
    if (*Av < avMin) {
        bGZPJ[0] = 1;
        std::string text;
        if (d == StirrupDirection::kX)
            text = FormatTyped("%s箍筋构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n", dir, *Av / s * 100,
                               avMin / s * 100);
        else if (d == StirrupDirection::kY)
            text = FormatTyped("%s箍筋构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n", dir, *Av / s * 100,
                               avMin / s * 100);
        else
            text = FormatTyped("%s箍筋构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", dir,
                               *Av / (2 * D) * 100, avMin / (2 * D) * 100);
        SetMsg(3, text);
        *Av = avMin;
    }
    varJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", bCJCX[1] ? 1 : 0);
    varJianNiu.SetVar(PickByDirection(d, "Zhu.Jian.bGouZao_X", "Zhu.Jian.bGouZao_Y", "Zhu.Jian.bGouZao_O"),
                      "抗剪箍筋构造配筋", "%d", bGZPJ[0] ? 1 : 0);
}

void PJ_COLUMN_GangGong2011::YanSuan_JianJM(float s, float t, float /*l0Arg*/, float V, float /*NArg*/,
                                            float* /*Av*/, const char* dir) {
    if (bSeismic) return;
    const StirrupDirection d = StirrupDirectionOf(dir);
    const float v = std::fabs(V) / gammaRE_v;
    const float factor = coderules::ShearSectionFactor(Get_hw() / s);
    const float h0 = t - as;
    const float limit = static_cast<float>(factor * invGammaD * Get_Betac() * fc * s * h0);
    const char* key = PickByDirection(d, "Zhu.Jian.RTF.JieMian_X", "Zhu.Jian.RTF.JieMian_Y", "Zhu.Jian.RTF.JieMian_O");
    const std::string symbol = PickByDirection(d, "V`x~", "V`y~", "V`c~");
    if (v <= limit) {
        varJianNiu.SetVar(key, "柱截面尺寸是否不足", symbol + "=%.2fkN < (1/γ`d~)%.2fβ`c~f`c~bh`0~=%.2fkN 截面满足",
                          v / 1000, factor, limit / 1000);
        return;
    }
    bCJCX[1] = 1;
    SetMsg(1, FormatTyped("%s抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", dir, v / 1000, limit / 1000));
    varJianNiu.SetVar(key, "柱截面尺寸是否不足",
                      kColourMark + symbol + "=%.2fkN > (1/γ`d~)%.2fβ`c~f`c~bh`0~=%.2fkN 截面不足!", v / 1000,
                      factor, limit / 1000);
}

void PJ_COLUMN_GangGong2011::Dan_LaJian(float s, float t, float /*l0Arg*/, float V, float NArg, float* Av,
                                        const char* dir) {
    if (bSeismic) return;
    const float h0 = t - as;
    const float lambda = Get_Jkb();
    const float concrete = invGammaD * (1.75f / (lambda + 1.5f)) * Get_Betah(h0) * ft * s * h0 -
                           kStirrupTensionFactor * std::fabs(NArg);
    const float vc = std::max(concrete, 0.0f);
    const float computed = (V - vc) / (invGammaD * fyv * h0);
    const float minimum = 0.36f * ft * s / fyv;
    *Av = std::max(computed, minimum);

    const StirrupDirection d = StirrupDirectionOf(dir);
    const char* format = nullptr;
    if (minimum > computed)
        format = PickByDirection(d, "Asvx=0.36f`t~*h*b`0~/(f`yv~*b`0~)=%.0fmm^2~/m",
                                 "Asvy=0.36f`t~*b*h`0~/(f`yv~*h`0~)=%.0fmm^2~/m", nullptr);
    else if (vc >= 1e-6f)
        format = PickByDirection(
            d, "Asvx=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*h*b`0~)/(f`yv~*b`0~)=%.0fmm^2~/m",
            "Asvy=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*b*h`0~)/(f`yv~*h`0~)=%.0fmm^2~/m", nullptr);
    else
        format = PickByDirection(d, "Asvx=(Vγ`d~)/(f`yv~*b`0~)=%.0fmm^2~/m", "Asvy=(Vγ`d~)/(f`yv~*h`0~)=%.0fmm^2~/m",
                                 nullptr);
    if (d == StirrupDirection::kWhole)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asv=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*b*h`0~)/(f`yv~*h`0~)=%.0fmm^2~/m，"
                          "按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f]",
                          *Av * 1000, s, h0);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d), format, *Av * 1000);
}

void PJ_COLUMN_GangGong2011::Dan_YaJian(float s, float t, float /*l0Arg*/, float V, float NArg, float* Av,
                                        const char* dir) {
    if (bSeismic) return;
    const float h0 = t - as;
    float area = 0;
    Get_JMArea(sectionType, area);
    const float limit = kStirrupCompressionShare * fc * area;
    float n = std::fabs(NArg);
    std::string suffix;
    if (n > limit) {
        n = limit;
        suffix = FormatTyped("，N>0.3fcA，取N=0.3fcA=%.0fkN", limit / 1000);
    }
    const float vc = (1.75f / (Get_Jkb() + 1.5f)) * Get_Betah(h0) * ft * s * h0;
    *Av = ((V - 0.07f * n) / invGammaD - vc) / (h0 * fyv);

    const StirrupDirection d = StirrupDirectionOf(dir);
    if (d == StirrupDirection::kX)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvx=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~h*b`0~+0.07Nγ`d~))/(f`yv~b`0~)=%.0fmm^2~/m%s", *Av * 1000,
                          suffix);
    else if (d == StirrupDirection::kY)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvy=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~bh`0~+0.07Nγ`d~))/(f`yv~h`0~)=%.0fmm^2~/m%s", *Av * 1000,
                          suffix);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asv=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~bh`0~+0.07Nγ`d~))/(f`yv~h`0~)=%.0fmm^2~/m，"
                          "按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f%s]计算。",
                          *Av * 1000, s, h0, suffix);
}
