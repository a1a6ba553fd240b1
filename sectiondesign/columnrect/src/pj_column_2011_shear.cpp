// Stirrups of one shear direction by the 2011 rules: the section-size
// limit, tension or compression, and the minimum.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <calcframe/typed_format.h>

#include <coderules/rule_common.h>
#include <coderules/shear_direction.h>
#include <coderules/shear_notes.h>

#include "sectiondesign/pj_column_2011.h"

using calcframe::FormatTyped;
using coderules::ByDirection;
using coderules::kColourMark;
using coderules::SectionSizeKey;
using coderules::ShearDirection;
using coderules::ShearDirectionOf;
using coderules::ShearSymbol;
using coderules::StirrupAreaDescription;
using coderules::StirrupAreaKey;

namespace {

// The tension of the shear formulas does not lower Vc below this.
constexpr float kStirrupTensionFactor = 0.2f;
// The compression counted in the shear formulas is at most this share of
// fc·A.
constexpr float kStirrupCompressionShare = 0.3f;

}  // namespace

// Checks the section size, computes Av for tension or compression by the sign of NIn, then applies
// the minimum. An NIn of 0 goes the compression way with no axial share. With bSeismic set, the
// three steps before the minimum return at once and leave Av as it came in.
void PJ_COLUMN_GangGong2011::Dan_LaYaJian(float s, float t, float l0Arg, float V, float /*NArg*/, float* Av,
                                          const char* dir) {
    Ini_CJCX();
    // The sign must go here, because Dan_LaJian and Dan_YaJian use V as given.
    V = std::fabs(V);
    // The unfactored axial force, not the design force.
    YanSuan_JianJM(s, t, l0Arg, V, NIn, Av, dir);
    if (NIn > 0)
        Dan_LaJian(s, t, l0Arg, V, NIn, Av, dir);
    else
        Dan_YaJian(s, t, l0Arg, V, NIn, Av, dir);

    // Must come last, since both branches overwrite Av.
    ApplyStirrupMinimum(s, Av, dir);
}

// s is the width and t the depth of the section in this direction. A section that is too small is
// only recorded, in bCJCX[1], the message and the note; the stirrups are still computed
// afterwards.
void PJ_COLUMN_GangGong2011::YanSuan_JianJM(float s, float t, float /*l0Arg*/, float V, float /*NArg*/,
                                            float* /*Av*/, const char* dir) {
    if (bSeismic) return;
    const ShearDirection d = ShearDirectionOf(dir);
    const float v = std::fabs(V) / gammaRE_v;
    const float factor = coderules::ShearSectionFactor(Get_hw() / s);
    const float h0 = t - as;
    const float limit = static_cast<float>(factor * invGammaD * Get_Betac() * fc * s * h0);
    const char* key = SectionSizeKey(d);
    const std::string symbol = ShearSymbol(d);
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
    // The tension share is subtracted without a limit and the result is then held at 0. A concrete
    // part of 150000 with N 1000000 gives 150000 - 200000, so vc is 0 and the stirrups carry all
    // of V.
    const float vc = std::max(concrete, 0.0f);
    const float computed = (V - vc) / (invGammaD * fyv * h0);
    // Av is an area per unit length, mm²/mm, and the notes show it times 1000 as mm²/m. With ft
    // 1.43, s 400 and fyv 270 the minimum is 0.763, shown as 763.
    const float minimum = 0.36f * ft * s / fyv;
    *Av = std::max(computed, minimum);

    const ShearDirection d = ShearDirectionOf(dir);
    const char* format = nullptr;
    // The note shows the formula that governed: the minimum, the full formula, or the one without
    // concrete when vc is 0. For kWhole the format is null and must not be used; the branch below
    // writes that note with its own text.
    if (minimum > computed)
        format = ByDirection(d, "Asvx=0.36f`t~*h*b`0~/(f`yv~*b`0~)=%.0fmm^2~/m",
                                 "Asvy=0.36f`t~*b*h`0~/(f`yv~*h`0~)=%.0fmm^2~/m", nullptr);
    else if (vc >= 1e-6f)
        format = ByDirection(
            d, "Asvx=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*h*b`0~)/(f`yv~*b`0~)=%.0fmm^2~/m",
            "Asvy=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*b*h`0~)/(f`yv~*h`0~)=%.0fmm^2~/m", nullptr);
    else
        format = ByDirection(d, "Asvx=(Vγ`d~)/(f`yv~*b`0~)=%.0fmm^2~/m", "Asvy=(Vγ`d~)/(f`yv~*h`0~)=%.0fmm^2~/m",
                                 nullptr);
    if (d == ShearDirection::kWhole)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asv=((V+0.2N)γ`d~-(1.75/(λ+1.5))β`h~*f`t~*b*h`0~)/(f`yv~*h`0~)=%.0fmm^2~/m，"
                          "按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f]",
                          *Av * 1000, s, h0);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d), format, *Av * 1000);
}

// Compression helps the concrete, so it lowers the computed Av. The result has no lower bound here
// and turns negative when the concrete alone carries V; the caller applies the minimum afterwards.
void PJ_COLUMN_GangGong2011::Dan_YaJian(float s, float t, float /*l0Arg*/, float V, float NArg, float* Av,
                                        const char* dir) {
    if (bSeismic) return;
    const float h0 = t - as;
    float area = 0;
    Get_JMArea(sectionType, area);
    const float limit = kStirrupCompressionShare * fc * area;
    float n = std::fabs(NArg);
    std::string suffix;
    // With fc 14.3 and an area of 240000 the limit is 1029600. An N of 1500000 is cut to that,
    // relieves V by 0.07 × 1029600 = 72072, and the note says so through suffix.
    if (n > limit) {
        n = limit;
        suffix = FormatTyped("，N>0.3fcA，取N=0.3fcA=%.0fkN", limit / 1000);
    }
    // invGammaD is left out because the next line divides V and the axial share by it instead;
    // Dan_LaJian multiplies its concrete part by it.
    const float vc = (1.75f / (Get_Jkb() + 1.5f)) * Get_Betah(h0) * ft * s * h0;
    *Av = ((V - 0.07f * n) / invGammaD - vc) / (h0 * fyv);

    const ShearDirection d = ShearDirectionOf(dir);
    if (d == ShearDirection::kX)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvx=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~h*b`0~+0.07Nγ`d~))/(f`yv~b`0~)=%.0fmm^2~/m%s", *Av * 1000,
                          suffix);
    else if (d == ShearDirection::kY)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvy=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~bh`0~+0.07Nγ`d~))/(f`yv~h`0~)=%.0fmm^2~/m%s", *Av * 1000,
                          suffix);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asv=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~bh`0~+0.07Nγ`d~))/(f`yv~h`0~)=%.0fmm^2~/m，"
                          "按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f%s]计算。",
                          *Av * 1000, s, h0, suffix);
}
