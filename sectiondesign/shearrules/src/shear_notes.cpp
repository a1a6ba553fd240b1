/*
 * Turns the results of the shear and torsion checks into message lines, formatted report texts and
 * stored variables, and supplies the section factor those checks share. The beam classes calculate
 * in N and mm, with stirrup areas per mm of length; the functions here convert to kN, percent and
 * mm2 per m only while writing. The notes go to the message list, while the report texts are put
 * into a ShearVars or TorsionVars struct that is then written to the variable store. Nothing is
 * kept between calls, so the caller must pass calculated areas where a text compares them with a
 * minimum.
 */
#include <coderules/shear_notes.h>

#include <cmath>

#include <coderules/rule_common.h>

using calcframe::FormatTyped;

namespace coderules {

// Linear between 4 and 6 and without a jump at either end: a ratio of 5 gives 0.225 and 6 gives
// 0.25 - 2 * 0.025 = 0.2.
float ShearSectionFactor(float r) {
    if (r <= 4) return 0.25f;
    if (r >= 6) return 0.2f;
    return 0.25f - (r - 4) * 0.025f;
}

std::string ShearSectionNote(float v0, float vlim) {
    return FormatTyped("抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", v0 / 1000, vlim / 1000);
}

std::string TorsionSectionNote(float v, float tau, float kt, float tauLimit) {
    // A shear below 1 N in size counts as none, and the message then speaks of torsion alone.
    if (std::fabs(v) >= 1)
        return FormatTyped("抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n",
                           tau, kt, tauLimit);
    return FormatTyped("抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.4f*fc=%.3f(N/mm2)\n", tau, kt,
                       tauLimit);
}

// Av is per mm of length, so dividing by b already gives the ratio: 0.3 / 250 is 0.12 %. Pass the
// value from before it is raised.
std::string ShearStirrupNote(float av, float b, float rouMin) {
    return FormatTyped("抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n",
                       av / b * 100, rouMin * 100);
}

std::string TorsionStirrupNote(float avt, float b, float rouMin) {
    return FormatTyped(
        "抗扭箍筋构造配筋(单肢):  配箍率Avt/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
        avt / b * 100, rouMin * 100);
}

// The ratio refers to the area passed in, for which ApplyTorsionMinima gives the full b * h. Bars
// are a total area, not an area per length.
std::string TorsionBarNote(float ast, float area, float rouMin) {
    return FormatTyped("抗扭纵筋构造配筋: 配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", ast / area * 100,
                       rouMin * 100);
}

std::string ShearTorsionStirrupNote(float asv, float b, float rouMin) {
    return FormatTyped(
        "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
        asv / b * 100, rouMin * 100);
}

// The 0.25 is part of the text and not an argument, so it has to agree with the factor the caller
// used for tauLimit.
std::string TorsionSectionText98(bool exceeded, float tau, float tauLimit) {
    if (exceeded)
        return FormatTyped("V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) > 1/γ`d~0.25f`c~=%.2f(N/mm^2~) ",
                           tau, tauLimit) +
               kColourMark + "截面不足~";
    return FormatTyped("V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) < 1/γ`d~0.25f`c~=%.2f(N/mm^2~) 截面满足",
                       tau, tauLimit);
}

std::string TorsionBarMinimumText(const std::string& name, float astCalc, float area,
                                  float rouTl) {
    // The name becomes part of the format string, so it must not contain a percent sign. A zero
    // area prints a ratio of 0 instead of dividing by it.
    return FormatTyped(name + "=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋" + name +
                           "=%.0fmm^2~",
                       astCalc, area > 0 ? astCalc / area * 100 : 0.0f, rouTl * 100,
                       area * rouTl);
}

std::string ShearTorsionMinimumText(float sum, float b, float rouTsv) {
    return FormatTyped(
        "2*Avt+Asv=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av=%.0fmm^2~/m",
        sum * 1000, sum / b * 100, rouTsv * 100, rouTsv * b * 1000);
}

// Prints the sum of all legs but takes the ratio from asv alone, matching the check that leads to
// this text.
std::string ShearTorsionMinimumText98(float sum, float asv, float b, float rouTsv) {
    return FormatTyped(
        "2*Avt+Asv=%.2fmm^2~/m  ρ`sv~=A`sv~/b=%.2f%% < ρ`svmin~=%.2f%%  "
        "抗剪扭箍筋构造配筋Av=%.0fmm^2~/m",
        sum * 1000, asv / b * 100, rouTsv * 100, rouTsv * b * 1000);
}

// The two wordings list the ratios in opposite order, so their arguments differ in order as well:
// calculated first at the minimum, minimum first otherwise.
std::string ShearStirrupText(bool atMinimum, float avCalc, float b, float rouMin) {
    if (atMinimum)
        return FormatTyped(
            "A`sv~/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋A`sv~/s=%.0fmm^2~/m",
            avCalc * 1000, avCalc / b * 100, rouMin * 100, rouMin * b * 1000);
    return FormatTyped("A`sv~/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", avCalc * 1000,
                       rouMin * 100, avCalc / b * 100);
}

void WriteShearVars(CVarStore& store, const ShearVars& v) {
    store.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", v.chaoJM);
    store.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", v.gouZao);
    // The type is fixed because this function serves the calculation without torsion.
    store.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
    store.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", v.rouMin);
    store.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", v.h0);
    store.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", v.av * 1000);
    store.SetText("JianNiu.RTF.JieMian", "抗剪截面限制判断式", v.jieMian);
    store.SetText("JianNiu.RTF.Av", "抗剪箍筋", v.avText);
}

// Uses many of the same variable names as WriteShearVars, so with the same store a later call sets
// those again.
void WriteTorsionVars(CVarStore& store, const TorsionVars& v) {
    store.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", v.chaoJM);
    store.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", v.gouZao);
    store.SetVar("JianNiu.bGouZaoNiuZJ", "抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", v.gouZaoZJ);
    store.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", v.wt);
    store.SetText("JianNiu.RTF.PanDuan", "剪扭计算方式判断", v.panDuan);
    store.SetText("JianNiu.RTF.JieMian", "抗剪截面限制判断式", v.jieMian);
    store.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", v.type);
    store.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", v.rouMin);
    store.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", v.h0);
    // A total area, hence no factor 1000 as for the two stirrup areas below, which go from per mm
    // to per m.
    store.SetVar("JianNiu.Ast", "抗扭纵筋面积(mm2)", "%.0f", v.ast);
    store.SetVar("JianNiu.Avt", "抗扭箍筋单肢(mm2/m)", "%.0f", v.avt * 1000);
    store.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", v.asv * 1000);
    store.SetText("JianNiu.RTF.Ast", "抗扭纵筋", v.astText);
    store.SetText("JianNiu.RTF.Asv", "抗剪扭箍筋", v.asvText);
}

}  // namespace coderules
