/*
 * Works out two shear coefficients and writes the flexure and shear results for deep beams of both
 * editions. The beams' Sheer methods take the section factor and c2 from here, solve for the
 * horizontal steel, apply the minima and pass the outcome to WriteDeepShearVars. Bent_DJ ends in
 * WriteDeepFlexureVars. No state is kept between calls: results go into the store the caller hands
 * in.
 */
#include "deep_beam_rules.h"

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/flexure_vars.h>

using calcframe::FormatTyped;

namespace coderules {

float DeepBeamSectionFactor(float lam, float r, float narrow, float wide) {
    if (r <= 4) return lam + narrow;
    if (r >= 6) return lam + wide;
    // With narrow 15, wide 11 and lam 2, r = 5 gives 2 + 15 − 2 = 15, midway between 17 at r = 4
    // and 13 at r = 6.
    return lam + narrow - 2 * (r - 4);
}

float DeepBeamC2(float c2, float tEps) {
    // Both Sheer methods divide by c2, so a zero or negative coefficient must not get through. For
    // example (5 − λ)/6 is 0 at λ = 5 and negative beyond it.
    if (c2 < tEps) {
        tell_error(210, "深梁计算时跨高比l0/h应小于5 !");
        return tEps;
    }
    return c2;
}

void WriteDeepFlexureVars(CVarStore& store, int chaoJM, int gouZaoLa, float ksi, float ksib,
                          float rouMin, float h0, const std::string& asLabel,
                          const std::string& asText, float epsArg) {
    SetFlexureFlag(store, "Wan.bDanJin", 1);
    SetFlexureFlag(store, "Wan.bChaoJinYa", 0);
    SetFlexureFlag(store, "Wan.bGouZaoYa", 0);
    SetFlexureFlag(store, "Wan.bChaoJM", chaoJM);
    SetFlexureFlag(store, "Wan.bChaoJinLa", 0);
    SetFlexureFlag(store, "Wan.bChaoJin", 0);
    SetFlexureFlag(store, "Wan.bGouZaoLa", gouZaoLa);
    store.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksi);
    store.SetVar("Wan.rou_min_la", "受拉钢筋最小配筋率", "%.4f", rouMin);
    store.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", 0.0);
    store.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", ksib);
    store.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", h0);
    store.SetText("Wan.x", "受压区高度(mm)", "");
    store.SetText("Wan.rou_max", "最大配筋率", "");
    store.SetText("Wan.RTF.As", asLabel, asText);
    store.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                  KsaiSingleText(ksi, ksib, epsArg, chaoJM != 0));
}

void WriteDeepShearVars(CVarStore& store, const DeepShearVars& v) {
    store.SetVar("JianNiu.bChaoJM", "受剪截面是否不足, 1-不足,0-足", "%d", v.chaoJM);
    store.SetVar("JianNiu.bGouZao", "水平分布钢筋是否构造配筋, 1-是,0-不是", "%d", v.shenGouZao);
    store.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
    store.SetVar("JianNiu.rou_sv_min", "竖向分布钢筋最小配筋率", "%.6f", v.rouSvMin);
    store.SetVar("JianNiu.rou_sh_min", "水平分布钢筋最小配筋率", "%.6f", v.rouShMin);
    // Steel is held in mm² per mm of length and written per metre, hence the factor 1000. av is
    // the value after the minimum, while the text below starts from avCalc, the value before it.
    store.SetVar("JianNiu.Av", "水平分布钢筋", "%.2f", v.av * 1000);
    store.SetText("JianNiu.RTF.JieMian", "抗剪截面限制判断式", v.jieMian);
    // With avCalc 0.3 and b 200 the ratio is 0.15%; against a minimum of 0.2% the text gives 300
    // mm²/m calculated and 0.002·200·1000 = 400 mm²/m adopted.
    if (v.shenGouZao)
        store.SetText("JianNiu.RTF.Av.sh", "水平分布钢筋",
                      FormatTyped("Ash=%.2fmm^2~/m  ρ`sh~=%.2f%% < ρ`shmin~=%.2f%% "
                                  "按构造配筋Ash=%.0fmm^2~/m",
                                  v.avCalc * 1000, v.avCalc / v.b * 100, v.rouShMin * 100,
                                  v.rouShMin * v.b * 1000));
    else
        store.SetText("JianNiu.RTF.Av.sh", "水平分布钢筋",
                      FormatTyped("Ash=%.2fmm^2~/m  ρ`shmin~=%.2f%% < ρ`sh~=%.2f%%",
                                  v.avCalc * 1000, v.rouShMin * 100, v.avCalc / v.b * 100));
    // The vertical steel is an input, so a shortfall only changes this text; asvShen itself is not
    // raised.
    if (v.gouZao3)
        store.SetText("JianNiu.RTF.Av.sv", "竖向分布钢筋",
                      FormatTyped("Ash=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% "
                                  "按构造配筋Ash=%.0fmm^2~/m",
                                  v.asvShen * 1000, v.asvShen / v.b * 100, v.rouSvMin * 100,
                                  v.rouSvMin * v.b * 1000));
    else
        store.SetText("JianNiu.RTF.Av.sv", "竖向分布钢筋",
                      FormatTyped("Ash=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
                                  v.asvShen * 1000, v.rouSvMin * 100, v.asvShen / v.b * 100));
}

std::string DeepBeamHorizontalNote(float avCalc, float b, float rouShMin) {
    return FormatTyped("抗剪水平分布钢筋构造配筋:  配筋率Ash=%.2f%%   <   Ash_min=%.2f%%\n",
                       avCalc / b * 100, rouShMin * 100);
}

}  // namespace coderules
