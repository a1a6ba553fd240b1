// Stirrups of columns by the 1998 rules: one direction at a time (the
// section-size limit, tension or compression, the minimum), or both
// directions together by a search on the stirrup area.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <sectiondesign/pj_yyl_param.h>

#include <coderules/rule_common.h>
#include <coderules/shear_direction.h>

#include "sectiondesign/pj_column_98.h"

using coderules::kColourMark;
using coderules::SectionSizeKey;
using coderules::ShearDirection;
using coderules::ShearDirectionOf;
using coderules::ShearSymbol;
using coderules::StirrupAreaDescription;
using coderules::StirrupAreaKey;
using coderules::StirrupMinimumKey;
using coderules::kFullSpace;

namespace {

constexpr const char* kSectionDescription = "柱截面尺寸是否不足";
constexpr const char* kStirrupMinimumDescription = "抗剪箍筋构造配筋";
// The biaxial search: tolerance of the stirrup area (mm²/mm) and its cap.
constexpr float kBiaxialTolerance = 0.01f;
constexpr int kBiaxialSteps = 1000;
// Shear span ratios of the biaxial case.
constexpr float kBiaxialSpanMin = 1.0f;
constexpr float kBiaxialSpanMax = 3.0f;

}  // namespace

void PJ_COLUMN_GangGong98::LaYaJian_x() {
    // A circle is checked as its equivalent square under the resultant of both shears, so the x
    // and y entries do the same work and both store into Avx. For other sections the depth is the
    // side along the shear: b for x, h for y.
    if (sectionType == COLUMNJM_YX) {
        float side = 0;
        TransForm_Yuan_To_Fang(D, side);
        const float V = std::sqrt(Vx * Vx + Vy * Vy);
        Dan_LaYaJian(side, side, l0, V, N, &Avx, "全截面");
    } else {
        Dan_LaYaJian(h, b, l0, Vx, N, &Avx, "X向");
    }
}

void PJ_COLUMN_GangGong98::LaYaJian_y() {
    if (sectionType == COLUMNJM_YX) {
        float side = 0;
        TransForm_Yuan_To_Fang(D, side);
        const float V = std::sqrt(Vx * Vx + Vy * Vy);
        Dan_LaYaJian(side, side, l0, V, N, &Avx, "全截面");
    } else {
        Dan_LaYaJian(b, h, l0, Vy, N, &Avy, "Y向");
    }
}

void PJ_COLUMN_GangGong98::LaYaJian_xy(float a, float bWeight) { Shuang_LaYaJian(a, bWeight); }

void PJ_COLUMN_GangGong98::Dan_LaYaJian(float s, float t, float l0Arg, float V, float /*NArg*/, float* Av,
                                        const char* dir) {
    // fc is swapped for the shear strength during the size check and the area formulas, then put
    // back before the minimum is applied. The called methods read the member, so an early exit
    // between these points would leave the wrong strength behind.
    Ini_CJCX();
    const float fcKept = fc;
    Get_Sheer_fc(conGrade, fc);
    V = std::fabs(V);
    // The input axial force, not the design force.
    YanSuan_JianJM(s, t, l0Arg, V, NIn, Av, dir);
    // A positive input force is tension; zero goes to the compression formula, where its term
    // vanishes.
    if (NIn > 0)
        Dan_LaJian(s, t, l0Arg, V, NIn, Av, dir);
    else
        Dan_YaJian(s, t, l0Arg, V, NIn, Av, dir);
    fc = fcKept;

    ApplyStirrupMinimum(s, Av, dir);
}

void PJ_COLUMN_GangGong98::ApplyStirrupMinimum(float s, float* Av, const char* dir) {
    // Raises the area to s * rou_v_min: a width of 400 with a ratio of 0.002 needs 0.8. The
    // compression formula can give a negative area, and this step is what lifts it. The message
    // comes before the assignment so that it shows the computed value.
    const ShearDirection d = ShearDirectionOf(dir);
    const float avMin = s * rou_v_min;
    if (*Av < avMin) {
        bGZPJ[0] = 1;
        std::string text;
        if (d == ShearDirection::kX)
            text = calcframe::FormatTyped("%s箍筋构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n", dir,
                                          *Av / s * 100, avMin / s * 100);
        else if (d == ShearDirection::kY)
            text = calcframe::FormatTyped("%s箍筋构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n", dir,
                                          *Av / s * 100, avMin / s * 100);
        else
            text = calcframe::FormatTyped("%s箍筋构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", dir,
                                          *Av / (2 * D) * 100, avMin / (2 * D) * 100);
        SetMsg(3, text);
        *Av = avMin;
    }
    // bCJCX[1] was set by the size check, so this must run after it.
    varJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", bCJCX[1] ? 1 : 0);
    varJianNiu.SetVar(StirrupMinimumKey(d), kStirrupMinimumDescription, "%d", bGZPJ[0] ? 1 : 0);
}

void PJ_COLUMN_GangGong98::YanSuan_JianJM(float s, float t, float /*l0Arg*/, float V, float /*NArg*/,
                                          float* /*Av*/, const char* dir) {
    // In the seismic case the size check and both area formulas return without writing *Av, so the
    // value the caller left there goes on to the minimum.
    if (bSeismic) return;
    const ShearDirection d = ShearDirectionOf(dir);
    const float v = std::fabs(V) / gammaRE_v;
    // With fc = 14.3, s = 400, t = 500, as = 40 and invGammaD = 0.8 the limit is 0.8 * 0.25 * 14.3
    // * 400 * 460 = 526240, about 526 kN. Exceeding it sets a flag and a message, but the stirrup
    // design still runs.
    const float limit = invGammaD * 0.25f * fc * s * (t - as);
    const std::string symbol = ShearSymbol(d);
    if (v <= limit) {
        // The symbol becomes part of the format string, so it must not contain a percent sign.
        varJianNiu.SetVar(SectionSizeKey(d), kSectionDescription,
                          symbol + "=%.2fkN < (1/γ`d~)0.25~f`c~bh`0~=%.2fkN 截面满足", v / 1000, limit / 1000);
        return;
    }
    bCJCX[1] = 1;
    SetMsg(1, calcframe::FormatTyped("%s抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", dir, v / 1000,
                                     limit / 1000));
    varJianNiu.SetVar(SectionSizeKey(d), kSectionDescription,
                      kColourMark + symbol + "=%.2fkN > (1/γ`d~)0.25~f`c~bh`0~=%.2fkN 截面不足!", v / 1000,
                      limit / 1000);
}

void PJ_COLUMN_GangGong98::Dan_LaJian(float s, float t, float /*l0Arg*/, float V, float NArg, float* Av,
                                      const char* dir) {
    if (bSeismic) return;
    const float t0 = t - as;
    float alfah = 1;
    Get_alfah(t, alfah);
    const float n = std::fabs(NArg);
    // Tension reduces the concrete share, but not below zero. With jkb = 1.5, alfah = 1, fc =
    // 14.3, s = 400, t0 = 460 and invGammaD = 0.8 the concrete gives 140331; a force of 300000
    // takes off 60000 and leaves 80331, while 800000 would take off 160000 and leave zero.
    const float vc = std::max(0.2f / (jkb + 1.5f) * alfah * fc * s * t0 * invGammaD - 0.2f * n, 0.0f);
    // For V = 200000 and fyv = 210 the example gives 119669 / 96600 = 1.239, shown as 1239 per
    // metre. The minimum is 0.03 * 14.3 * 400 / 210 = 0.817, so the computed area stands.
    const float computed = (V - vc) / (invGammaD * 1.25f * fyv * t0);
    const float minimum = 0.03f * fc * s / fyv;
    *Av = std::max(computed, minimum);

    const ShearDirection d = ShearDirectionOf(dir);
    std::string format;
    // The text must show the formula that governed. The minimum is tested first, as it can
    // override either of the others, then the case where tension has used up the concrete share.
    if (computed < minimum) {
        format = d == ShearDirection::kX   ? "Asvx=0.03f`c~*h*b`0~/(f`yv~*b`0~)=%.0fmm^2~/m"
                 : d == ShearDirection::kY ? "Asvy=0.03f`c~*b*h`0~/(f`yv~*h`0~)=%.0fmm^2~/m"
                                           : "Asv=0.03f`c~*b*h`0~/(f`yv~*h`0~)=%.0fmm^2~/m，按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f]。";
    } else if (vc < eps) {
        format = d == ShearDirection::kX   ? "Asvx=(Vγ`d~)/(1.25*f`yv~*b`0~)=%.0fmm^2~/m"
                 : d == ShearDirection::kY ? "Asvy=(Vγ`d~)/(1.25*f`yv~*h`0~)=%.0fmm^2~/m"
                                           : "Asv=(Vγ`d~)/(1.25*f`yv~*h`0~)=%.0fmm^2~/m，按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f]";
    } else {
        format = d == ShearDirection::kX
                     ? "Asvx=((V+0.2N)γ`d~-(0.2/(λ+1.5))α`h~*f`c~*h*b`0~)/(1.25f`yv~*b`0~)=%.0fmm^2~/m"
                 : d == ShearDirection::kY
                     ? "Asvy=((V+0.2N)γ`d~-(0.2/(λ+1.5))α`h~*f`c~*b*h`0~)/(1.25f`yv~*h`0~)=%.0fmm^2~/m"
                     : "Asv=((V+0.2N)γ`d~-(0.2/(λ+1.5))α`h~*f`c~*b*h`0~)/(1.25f`yv~*h`0~)=%.0fmm^2~/m，按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f]";
    }
    // The whole-section formats have two more placeholders, for the side and the effective depth
    // of the equivalent square, so the argument lists have to differ.
    if (d == ShearDirection::kWhole)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d), format, *Av * 1000, s, t0);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d), format, *Av * 1000);
}

void PJ_COLUMN_GangGong98::Dan_YaJian(float s, float t, float /*l0Arg*/, float V, float NArg, float* Av,
                                      const char* dir) {
    const float t0 = t - as;
    const float area = s * t;
    float alfah = 1;
    Get_alfah(t, alfah);
    float n = std::fabs(NArg);
    std::string suffix;
    // The helpful effect of compression is capped: with fc = 14.3 and a 400 by 500 section, a
    // force above 858000 counts as 858000, and the suffix tells the reader so.
    if (n > 0.3f * fc * area) {
        n = 0.3f * fc * area;
        suffix = calcframe::FormatTyped("，N>0.3fcA，取N=0.3fcA=%.0fkN", n / 1000);
    }
    if (bSeismic) return;
    // With V = 300000, n = 858000, invGammaD = 0.8 and a concrete share of 175413, the area is
    // (239940 / 0.8 - 175413) / 120750 = 1.031. Where concrete and compression carry the shear
    // alone the result is negative, and ApplyStirrupMinimum corrects it afterwards.
    const float vc = 0.2f / (jkb + 1.5f) * alfah * fc * s * t0;
    *Av = ((V - 0.07f * n) / invGammaD - vc) / (1.25f * fyv * t0);

    const ShearDirection d = ShearDirectionOf(dir);
    if (d == ShearDirection::kX)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvx=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~h*b`0~+0.07Nγ`d~))/(1.25f`yv~b`0~)=%.0fmm^2~/m%s",
                          *Av * 1000, suffix);
    else if (d == ShearDirection::kY)
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asvy=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~bh`0~+0.07Nγ`d~))/(1.25f`yv~h`0~)=%.0fmm^2~/m%s",
                          *Av * 1000, suffix);
    else
        varJianNiu.SetVar(StirrupAreaKey(d), StirrupAreaDescription(d),
                          "Asv=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~bh`0~+0.07Nγ`d~))/(1.25f`yv~h`0~)=%.0fmm^2~/m，按等惯性矩、等面积的小值转换为方形[b=%.0f，h`0~=%.0f%s]计算。",
                          *Av * 1000, s, t0, suffix);
}

// The two weights fix the proportion of Avy to Avx. Both must be above zero, since each ends up as
// a divisor in one of the branches that set the starting areas.
void PJ_COLUMN_GangGong98::Shuang_LaYaJian(float a, float bWeight) {
    Ini_CJCX();
    const float h0 = h - as;
    const float b0 = b - as;
    const float vxAbs = std::fabs(Vx);
    const float vyAbs = std::fabs(Vy);
    // The angle of the resultant shear, 0…π/2 whatever the signs; a
    // direction without shear has exactly no share.
    const float theta = std::atan2(vyAbs, vxAbs);
    const float resultant = std::hypot(vxAbs, vyAbs);
    // The shares come from the components and not from theta, so a direction without shear gets an
    // exact zero and its check becomes 0 <= 0. Shears of 30 and 40 give 0.6 and 0.8; with no shear
    // at all the shares are 1 and 0.
    const float cosTheta = resultant > 0 ? vxAbs / resultant : 1.0f;
    const float sinTheta = resultant > 0 ? vyAbs / resultant : 0.0f;
    const float vxLimit = betac * 0.25f * fc * h * b0 * cosTheta / gammaRE_v;
    const float vyLimit = betac * 0.25f * fc * b * h0 * sinTheta / gammaRE_v;
    const std::string suffix = bSeismic ? "/γ`d~" : "";

    const float vx = vxAbs / gammaRE_v;
    if (vx <= vxLimit) {
        varJianNiu.SetVar("Zhu.Jian.RTF.JieMian_X", kSectionDescription,
                          "V`x~=%.2fkN < 0.25β`c~f`c~hb`0~cosθ%s=%.2fkN 截面满足", vx / 1000, suffix, vxLimit / 1000);
    } else {
        bCJCX[1] = 1;
        SetMsg(1, calcframe::FormatTyped("双向受剪x向抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", vx / 1000,
                                         vxLimit / 1000));
        varJianNiu.SetVar("Zhu.Jian.RTF.JieMian_X", kSectionDescription,
                          std::string(kFullSpace) + kColourMark + "V`x~=%.2fkN > 0.25β`c~f`c~hb`0~cosθ%s=%.2fkN 截面不足!",
                          vx / 1000, suffix, vxLimit / 1000);
    }
    const float vy = vyAbs / gammaRE_v;
    if (vy <= vyLimit) {
        varJianNiu.SetVar("Zhu.Jian.RTF.JieMian_Y", kSectionDescription,
                          "V`y~=%.2fkN < 0.25β`c~f`c~bh`0~sinθ%s=%.2fkN 截面满足", vy / 1000, suffix, vyLimit / 1000);
    } else {
        bCJCX[1] = 1;
        // The y text is joined to strMsg[1] so that the x message survives when both directions
        // fail.
        SetMsg(1, strMsg[1] + calcframe::FormatTyped("双向受剪y向抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n",
                                                     vy / 1000, vyLimit / 1000));
        varJianNiu.SetVar("Zhu.Jian.RTF.JieMian_Y", kSectionDescription,
                          std::string(kFullSpace) + kColourMark + "V`y~=%.2fkN > 0.25β`c~f`c~bh`0~sinθ%s=%.2fkN 截面不足!",
                          vy / 1000, suffix, vyLimit / 1000);
    }

    // Shear spans from the input forces; a direction without shear takes the
    // upper bound.
    const auto span = [](float moment, float shear, float depth) {
        // Zero shear or depth would divide by zero, hence the early return. A moment of 100000000
        // with a shear of 100000 and a depth of 460 gives 2.17, within the bounds; a ratio of 4
        // would be cut to 3.
        if (shear == 0 || depth == 0) return kBiaxialSpanMax;
        return std::clamp(moment / shear / depth, kBiaxialSpanMin, kBiaxialSpanMax);
    };
    const float lambdaX = span(MyIn, VxIn, b0);
    const float lambdaY = span(MxIn, VyIn, h0);
    // The member itself is overwritten with the capped magnitude, so the sign of the force is gone
    // from here on.
    N = std::min(std::fabs(N), 0.3f * fc * b * h);

    const float b1 = b - 2 * (as - 10);
    const float h1 = h - 2 * (as - 10);
    // The minimum refers to the core sides b1 and h1. With b = h = 500, as = 40 and a ratio of
    // 0.002 both are 440, and the area is 500 / 880 = 0.568.
    const float avMin = rou_v_min * b * h / (b1 + h1);
    const float ratio = bWeight / a;
    // The direction with the smaller weight starts at the minimum and the other is scaled up, so
    // neither starts below it. Weights of 2 and 1 give Avx = 1.136 and Avy = 0.568.
    if (bWeight <= a) {
        Avy = avMin;
        Avx = Avy / ratio;
    } else {
        Avx = avMin;
        Avy = ratio * Avx;
    }
    const float yOverX = Avy / Avx;
    const float tanTheta = std::tan(theta);

    int step = 0;
    // The search moves Avx alone, and Avy is recomputed from the fixed proportion after each step.
    // Once both directions carry their shear the steps refine the area to the tolerance. A failed
    // step or the step cap raises an error and leaves the last areas in place.
    for (;; ++step) {
        const float vux = 1.75f / (lambdaX + 1) * ft * h * b0 + b0 * fyv * Avx + 0.07f * N;
        const float vuy = 1.75f / (lambdaY + 1) * ft * b * h0 + h0 * fyv * Avy + 0.07f * N;
        // A direction without shear needs no share of the interaction.
        const float capX = vxAbs > 0 && vyAbs > 0 ? vux / std::sqrt(1 + (tanTheta * vux / vuy) * (tanTheta * vux / vuy)) : vux;
        // Capacities in the two directions interact as an ellipse. If vux and vuy are both 100 kN
        // and the shears are equal, each direction can use 70.7 kN.
        const float capY = vxAbs > 0 && vyAbs > 0 ? vuy / std::sqrt(1 + (vuy / (vux * tanTheta)) * (vuy / (vux * tanTheta))) : vuy;
        const bool sufficient = vxAbs <= capX && vyAbs <= capY;
        const int state = BisectSearchStep(&Avx, sufficient ? 1 : 0, kBiaxialTolerance, step);
        Avy = yOverX * Avx;
        if (state == 1) break;
        if (state == -1 || step + 1 > kBiaxialSteps) {
            tell_error(201, "Can't Find value in Shuang_LaYaJian!");
            break;
        }
    }

    // A step count above zero means the search had to move away from the starting areas, so the
    // minimum did not govern. Zero means that it ended on the first pass.
    if (step > 0) {
        varJianNiu.SetVar("Zhu.Jian.bGouZao_X", kStirrupMinimumDescription, "%d", 0);
        varJianNiu.SetVar("Zhu.Jian.bGouZao_Y", kStirrupMinimumDescription, "%d", 0);
    } else {
        bGZPJ[0] = 1;
        const float coreShare = (b1 + h1) / (b * h) * 100;
        // The direction with the smaller area is the one that was set to the minimum, so it is the
        // one reported; equal areas flag both. coreShare turns the area back into a percentage:
        // 0.568 * 880 / 250000 * 100 = 0.2.
        if (Avx > Avy) {
            SetMsg(3, calcframe::FormatTyped("y向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Avy * coreShare));
            varJianNiu.SetVar("Zhu.Jian.bGouZao_Y", kStirrupMinimumDescription, "%d", 1);
        } else if (Avx < Avy) {
            SetMsg(3, calcframe::FormatTyped("x向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Avx * coreShare));
            varJianNiu.SetVar("Zhu.Jian.bGouZao_X", kStirrupMinimumDescription, "%d", 1);
        } else {
            SetMsg(3, calcframe::FormatTyped("箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Avx * coreShare));
            varJianNiu.SetVar("Zhu.Jian.bGouZao_X", kStirrupMinimumDescription, "%d", 1);
            varJianNiu.SetVar("Zhu.Jian.bGouZao_Y", kStirrupMinimumDescription, "%d", 1);
        }
    }
    varJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", bCJCX[1] ? 1 : 0);
}
