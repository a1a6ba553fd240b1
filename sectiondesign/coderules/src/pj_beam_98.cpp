/*
 * Sets up material strengths and steel ratio limits for a beam section and designs its
 * longitudinal bars for bending, with or without compression steel. Ini or the SetCustom methods
 * load the materials and refresh the derived limits, set_value then takes the forces and the
 * section, and Bent_DJ or Bent_SJ works from that state. Both designs solve the relative depth ξ
 * from the moment, turn it into steel areas, raise these to the minimum and publish values and
 * texts in varWan. The flags and szMsg slots carry notes from a design to Out_CJCX and Out_GZPJ.
 */
#include "sectiondesign/pj_beam_98.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <materials/material_lookup.h>
#include <winport/encoding.h>

#include <coderules/flexure_vars.h>
#include <coderules/rule_common.h>

using coderules::kColourMark;
using coderules::kFullSpace;

using coderules::kSteelCap;
// ---- notes ----

void PJ_BEAM_GangGong98::SetMsgText(std::string& slot, std::string text) {
    slot = winport::CutToGbkBytes(text, kMsgBytes);
}

// Both bending designs start here, because flags or notes left from an earlier run would otherwise
// be written out with the new result.
void PJ_BEAM_GangGong98::Ini_CJCX() {
    bChaoXian1 = bChaoXian2 = 0;
    bGouZao1 = bGouZao2 = bGouZao3 = 0;
    for (auto& text : szMsg) text.clear();
}

int PJ_BEAM_GangGong98::if_CJCX() { return (bChaoXian1 || bChaoXian2) ? 1 : 0; }

void PJ_BEAM_GangGong98::Out_CJCX(calcframe::TextFile* f) {
    const int flags[2] = {bChaoXian1, bChaoXian2};
    for (int i = 0; i < 2; ++i) {
        if (flags[i]) coderules::WriteLimitText(f, szMsg[i]);
    }
}

int PJ_BEAM_GangGong98::if_GZPJ() { return (bGouZao1 || bGouZao2 || bGouZao3) ? 1 : 0; }

void PJ_BEAM_GangGong98::Out_GZPJ(calcframe::TextFile* f) {
    if (!f) return;
    const int flags[3] = {bGouZao1, bGouZao2, bGouZao3};
    for (int i = 0; i < 3; ++i)
        if (flags[i]) f->Puts(szMsg[2 + i]);
}

// ---- materials and limits ----

void PJ_BEAM_GangGong98::ApplyConcrete(float fcArg, float ftArg) {
    fc = fcArg;
    ft = ftArg;
    if (fc <= 0) {
        tell_error(201, "配筋计算时混凝土强度等级错误!");
        fc = 10;
    }
}

void PJ_BEAM_GangGong98::RecomputeBalanced() {
    Ksaib = JS_csi_b();
    // The value of M/(fc·b·h0²) at the limiting depth, where ξ(1 − 0.5ξ) is taken at Ksaib: 0.55
    // gives 0.55 × 0.725 = 0.399.
    Alfasb = Ksaib * (1 - 0.5f * Ksaib);
}

void PJ_BEAM_GangGong98::IniCommon(float rouMinYaPercent, int loadForm, float lambdaArg,
                                   float asArg, float as1Arg, BEAM_TYPE beamType,
                                   GouJianJM_TYPE jmType) {
    as = asArg;
    as1 = as1Arg;
    BeamType = beamType;
    JMType = jmType;
    if (as <= 0 || as1 <= 0) {
        tell_error(201, "配筋计算时 as 和 as' 错 !");
        as = as1 = 35;
    }
    // Percent becomes a fraction, 0.2 to 0.002. The given copy survives when default_min_PJ sets
    // rou_min_ya to 0.
    rou_min_ya = rou_min_ya_given = rouMinYaPercent / 100;
    T_eps = 0.001f;
    eps = 1e-6f;
    gamma_d_inv = 0.9090909f;
    iLoadForm = loadForm;
    lambda = lambdaArg;
}

void PJ_BEAM_GangGong98::FinishIni() {
    ApplyConcrete(fc, ft);
    if (fy <= 0 || fyv <= 0) {
        tell_error(210, "配筋计算时钢筋强度等级错误!");
        fy = fyv = 310;
    }
    // The strengths must be valid before this, and default_max_PJ needs the Ksaib it produces.
    RecomputeBalanced();
    default_min_PJ();
    default_max_PJ();
}

void PJ_BEAM_GangGong98::Ini(int gradeArg, int zjCode, int gjCode, int /*unused*/,
                             float rouMinYaPercent, int loadForm, float lambdaArg, float asArg,
                             float as1Arg, BEAM_TYPE beamType, GouJianJM_TYPE jmType) {
    IniCommon(rouMinYaPercent, loadForm, lambdaArg, asArg, as1Arg, beamType, jmType);
    grade = gradeArg;
    nZJ = zjCode;
    nGJ = gjCode;

    const Con_Prop con = GetConProp(grade);
    fc = con.fc;
    ft = con.ft;
    Rein_Prop zj;
    get_rein_property(nZJ, &zj);
    Es = zj.Es;
    fy = std::min(zj.fy, kSteelCap);
    fy1 = zj.fy1;
    Rein_Prop gj;
    get_rein_property(nGJ, &gj);
    fyv = std::min(gj.fy, kSteelCap);
    FinishIni();
}

void PJ_BEAM_GangGong98::SetCustomCon(const Con_Prop& prop) {
    grade = prop.fcuk;
    ApplyConcrete(prop.fc, prop.ft);
    RecomputeBalanced();
    default_min_PJ();
    default_max_PJ();
}

void PJ_BEAM_GangGong98::SetCustomReinZ(const Rein_Prop& prop) {
    nZJ = prop.n;
    Es = prop.Es;
    fy = std::min(prop.fy, kSteelCap);
    if (fy <= 0) {
        tell_error(210, "配筋计算时钢筋强度等级错误!");
        fy = 310;
    }
    RecomputeBalanced();
    default_min_PJ();
    default_max_PJ();
}

void PJ_BEAM_GangGong98::SetCustomReinG(const Rein_Prop& prop) {
    nGJ = prop.n;
    fyv = std::min(prop.fy, kSteelCap);
    if (fyv <= 0) {
        tell_error(210, "配筋计算时钢筋强度等级错误!");
        fyv = 310;
    }
    RecomputeBalanced();
    default_min_PJ();
    default_max_PJ();
}

float PJ_BEAM_GangGong98::Get_ecu() const { return grade > 50 ? 0.003f : 0.0033f; }

float PJ_BEAM_GangGong98::Get_Beta() const {
    if (grade <= 50 || grade > 80) return 0.8f;
    // Lowers the factor by 0.025 for each started step of 5 above 50: grade 55 gives 0.775, 58
    // stops at the bound 60 and gives 0.75, 80 gives 0.65.
    for (int i = 0; i <= 5; ++i)
        if (grade <= 55 + 5 * i) return 0.8f - 0.025f * (i + 1);
    return 0.8f;
}

float PJ_BEAM_GangGong98::JS_csi_b() {
    // Strain compatibility: the steel reaches fy just as the concrete edge reaches its ultimate
    // strain. With fy = 310, Es = 200000 and grade 30 this is 0.8 / (1 + 310 / 660) = 0.544.
    Ksaib = Get_Beta() / (1 + fy / (Get_ecu() * Es));
    return Ksaib;
}

// Has to follow set_value, which sets iBuWei and recomputes Ksaib and Alfasb, overwriting the
// limits chosen here. A Ksaib of 0.25 lowers Alfasb to 0.219, so the section reaches its limit at
// a smaller moment.
void PJ_BEAM_GangGong98::Re_Ini() {
    Ksaib = 0.8f / (1 + fy / (0.0033f * Es));
    if (iBuWei == 0) {
        if (nKangZhen == 1) Ksaib = 0.25f;
        else if (nKangZhen == 2 || nKangZhen == 3) Ksaib = 0.35f;
    }
    Alfasb = Ksaib * (1 - 0.5f * Ksaib);
    default_min_PJ();
    default_max_PJ();
}

void PJ_BEAM_GangGong98::default_min_PJ() {
    rou_min = nZJ == 1 ? 0.002f : 0.0015f;
    rou_sv_min = nGJ == 1 ? 0.0012f : 0.0008f;
    if (T > T_eps) {
        rou_tsv_min = rou_sv_min;
        rou_tv_min = nZJ == 1 ? 0.0015f : 0.001f;
        rou_tl_min = nZJ == 1 ? 0.003f : 0.002f;
    }
    // Comes last to override the defaults above: 1 drops the tension minimum, 2 the compression
    // minimum, 3 both.
    if (iNoMin == 1 || iNoMin == 3) rou_min = rou_min2 = 0;
    if (iNoMin == 2 || iNoMin == 3) rou_min_ya = 0;
}

void PJ_BEAM_GangGong98::default_max_PJ() {
    // The steel ratio that balances the concrete at the limiting depth: Ksaib 0.544, fc 15 and fy
    // 310 give 0.0263, below the 0.05 cap.
    rou_max = std::min(Ksaib * fc / fy, 0.05f);
    rou_max2 = rou_max3 = 0.05f;
}

void PJ_BEAM_GangGong98::set_value(float moment, float shear, float torque, float width,
                                   float height, int position, float zetaArg, int option) {
    nOption = nKangZhen == 0 ? 0 : option;
    iBuWei = (position == 0 || position == 1) ? position : 1;
    zeta = std::clamp(zetaArg, 0.6f, 1.7f);
    // Signs are dropped, so the designs see only magnitudes and the choice of tension face stays
    // with the caller.
    M0 = M = std::fabs(moment);
    V0 = V = std::fabs(shear);
    T0 = T = std::fabs(torque);
    b = width;
    h = height;
    if (b <= 0 || h <= 0) {
        tell_error(210, "配筋计算时截面宽高错误 ！");
        b = 200;
        h = 500;
    }
    h0 = h - as;
    if (h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        h0 = 300;
    }
    As = As1 = Av = Ast = Avt = Asv = 0;
    Ini_CJCX();
    RecomputeBalanced();
    default_min_PJ();
}

// ---- flexure ----

int PJ_BEAM_GangGong98::JS_alfas(float moment, float width, float depth, float& alfas) {
    // The cap of 0.5 corresponds to ξ = 1, the whole depth in compression; beyond it the equation
    // solved in JS_csi has no real root.
    alfas = std::clamp(moment / (fc * width * depth * depth), 0.0f, 0.5f);
    return 1;
}

int PJ_BEAM_GangGong98::JS_csi(float alfas, float& ksi) {
    // Smaller root of alfas = ξ(1 − 0.5ξ): 0.32 gives 1 − √0.36 = 0.4.
    ksi = 1 - std::sqrt(std::fabs(1 - 2 * alfas));
    return 1;
}


void PJ_BEAM_GangGong98::Bent_DJ() {
    Ini_CJCX();
    float alfas = 0;
    JS_alfas(M, b, h0, alfas);
    if (alfas > Alfasb - eps) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0],
                   calcframe::FormatTyped("单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
                                          alfas, Alfasb));
        // From here the area is that of the limiting depth and no longer carries M; bChaoXian1 is
        // what tells the caller.
        alfas = Alfasb;
    }
    float ksi = 0;
    JS_csi(alfas, ksi);
    // Force balance between concrete and steel: ξ 0.4, fc 15, b 200, h0 465 and fy 310 give 558000
    // / 310 = 1800 mm².
    As = ksi * fc * b * h0 / fy;
    As1 = 0;
    const float calculated = As;
    // The extra 1 mm² makes an area just over the minimum count as minimum steel: 200.5 against
    // 200 becomes 200.
    if (A() * rou_min + 1 > As) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], calcframe::FormatTyped(
                                 "抗弯拉筋按构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n",
                                 As / A() * 100, rou_min * 100));
        As = A() * rou_min;
    }

    using coderules::SetFlexureFlag;
    SetFlexureFlag(varWan, "Wan.bDanJin", 1);
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", 1);
    SetFlexureFlag(varWan, "Wan.bChaoJM", bChaoXian1);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    SetFlexureFlag(varWan, "Wan.bChaoJin", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", bGouZao1);
    coderules::SetFlexureValues(varWan, ksi, Ksaib, h0, rou_min, rou_min_ya, rou_max);

    std::string asText;
    if (bGouZao1)
        asText = calcframe::FormatTyped(
            "As=ξf`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
            calculated, calculated / A() * 100, rou_min * 100, As);
    else if (bChaoXian1)
        asText = std::string(kFullSpace) + kColourMark + "超ξ`b~ 超筋";
    else
        asText = calcframe::FormatTyped("A`s~=ξf`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% > ρ`min~=%.2f%%",
                                        As, As / A() * 100, rou_min * 100);
    varWan.SetText("Wan.RTF.As", "受拉侧配筋mm2", asText);
    varWan.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   coderules::KsaiSingleText(ksi, Ksaib, eps, bChaoXian1 != 0));
}

void PJ_BEAM_GangGong98::Bent_SJ() {
    Ini_CJCX();
    float alfas = 0;
    JS_alfas(M, b, h0, alfas);
    float ksi = 0;
    JS_csi(alfas, ksi);
    if (alfas >= Alfasb) {
        // The concrete at its limiting depth carries mu1; compression bars carry the rest over the
        // arm h0 − as1. With 40e6 N·mm left, an arm of 430 and fy 310, As1 is about 300 mm².
        const float mu1 = Alfasb * fc * b * h0 * h0;
        As = fc * b * h0 * Ksaib / fy;
        As1 = (M - mu1) / ((h0 - as1) * fy);
    } else {
        alfas = std::max(alfas, 0.0f);
        JS_csi(alfas, ksi);
        As = ksi * fc * b * h0 / fy;
        As1 = 0;
    }
    if (A() * rou_min_ya > As1) {
        As1 = A() * rou_min_ya;
        bGouZao2 = 1;
        SetMsgText(szMsg[3], calcframe::FormatTyped("抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n",
                                                    rou_min_ya * 100));
        // The raised As1 takes more of the moment, so the concrete share and ξ are solved again
        // and the tension steel shrinks. Zero is the floor for when As1 alone carries more than M.
        alfas = std::max((M - As1 * fy * (h0 - as1)) / (fc * b * h0 * h0), 0.0f);
        JS_csi(alfas, ksi);
        As = ksi * fc * b * h0 / fy;
    }
    // Until now As balanced the concrete alone; the tension bars must balance the compression bars
    // too.
    As += As1;
    const float calculated = As;
    if (A() * rou_min + 1 > As) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], calcframe::FormatTyped(
                                 "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n",
                                 As / A() * 100, rou_min * 100));
        As = A() * rou_min;
    }

    using coderules::SetFlexureFlag;
    SetFlexureFlag(varWan, "Wan.bChaoJM", 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", bGouZao1);
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", bGouZao2);
    coderules::SetFlexureValues(varWan, ksi, Ksaib, h - as, rou_min, rou_min_ya, rou_max_sj);

    std::string asText;
    if (bGouZao1)
        asText = calcframe::FormatTyped(
            "As=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", calculated,
            calculated / A() * 100, rou_min * 100, As);
    else
        asText = calcframe::FormatTyped("A`s~=%.0fmm^2~  ρ=%.2f%% > ρ`min~=%.2f%% ", As,
                                        As / A() * 100, rou_min * 100);
    varWan.SetText("Wan.RTF.As", "受拉侧配筋mm2", asText);
    std::string as1Text;
    // Compares the areas and not bGouZao2, with 0.1 mm² of slack for rounding.
    if (std::fabs(A() * rou_min_ya - As1) < 0.1f)
        as1Text = calcframe::FormatTyped(
            "As1=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1,
            As1 / A() * 100, rou_min_ya * 100, As1);
    else
        as1Text = calcframe::FormatTyped("A`s1~=%.0fmm^2~  ρ=%.2f%% > ρ`min~=%.2f%%", As1,
                                         As1 / A() * 100, rou_min_ya * 100);
    varWan.SetText("Wan.RTF.As1", "受压侧配筋mm2", as1Text);
    varWan.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", coderules::KsaiDoubleText(ksi, Ksaib));
}
