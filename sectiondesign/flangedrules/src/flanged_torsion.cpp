/*
 * Splits a torque over three rectangles of a flanged section by plastic modulus, sizes stirrups
 * and bars for each, and writes the outcome as document variables and text lines. SplitTorsion
 * comes first, because its TorsionParts feed DesignTorsionParts and the writers. The design fills
 * a TorsionResults with values before the minima, which the line writers print as calculated
 * figures, while the section's members hold the values after the minima and the flags that choose
 * the wording. Stirrup areas are carried per mm of length and multiplied by 1000 only for output.
 */
#include "flanged_torsion.h"

#include <algorithm>
#include <cmath>

#include <calcframe/typed_format.h>

#include <coderules/shear_notes.h>

using calcframe::FormatTyped;

namespace coderules {

// Squares the shorter side, whichever argument it is, so the result doesn't depend on which way
// the overhang is longer. With w = 300 and t = 100 it is 100·100·300/2 = 1,500,000 mm³; a zero
// overhang gives 0.
double FlangeTorsionModulus(double w, double t) { return w <= t ? w * w * t / 2 : t * t * w / 2; }

// Here too the shorter side is the one squared: b = 200 and h = 500 give (1500 − 200)·200²/6,
// about 8.67 million mm³.
double WebTorsionModulus(double b, double h) {
    return h <= b ? (3 * b - h) * h * h / 6 : (3 * h - b) * b * b / 6;
}

// The widths must be limited before anything else, since the moduli, cores and areas below all
// read them. The limit stays in the caller's section afterwards: with b = 200 and hf = 100, a bf
// of 1000 becomes 800 for later calculations as well.
TorsionParts SplitTorsion(FlangedSection& s, float b, float h, float as, float T) {
    if (s.bf > b + 6 * s.hf) s.bf = b + 6 * s.hf;
    if (s.bf1 > b + 6 * s.hf1) s.bf1 = b + 6 * s.hf1;
    TorsionParts p;
    p.wt[0] = static_cast<float>(FlangeTorsionModulus(s.bf - b, s.hf));
    p.wt[1] = static_cast<float>(WebTorsionModulus(b, h));
    p.wt[2] = static_cast<float>(FlangeTorsionModulus(s.bf1 - b, s.hf1));
    p.wtSum = p.wt[0] + p.wt[1] + p.wt[2];
    // Sharing by modulus gives each part the same ratio torque/wt, namely T/wtSum. A part with
    // zero modulus gets no torque.
    for (int i = 0; i < 3; ++i) p.torque[i] = T * p.wt[i] / p.wtSum;
    // With as = 35 the cover is 25, so a flange with bf = 800, b = 200 and hf = 100 has a core of
    // 550 × 50. The overhangs are taken together as one rectangle, so the cover comes off twice,
    // not four times.
    const float c = as - 10;
    p.bcor[0] = s.bf - 2 * c - b;
    p.hcor[0] = s.hf - 2 * c;
    p.bcor[1] = b - 2 * c;
    p.hcor[1] = h - 2 * c;
    p.bcor[2] = s.bf1 - 2 * c - b;
    p.hcor[2] = s.hf1 - 2 * c;
    for (int i = 0; i < 3; ++i) {
        p.acor[i] = p.bcor[i] * p.hcor[i];
        p.ucor[i] = 2 * (p.bcor[i] + p.hcor[i]);
    }
    p.area[0] = (s.bf - b) * s.hf;
    p.area[1] = b * h;
    p.area[2] = (s.bf1 - b) * s.hf1;
    return p;
}

// gammaInv is a reciprocal factor, so dividing by it enlarges the torque. asvWeb is left alone;
// the caller sets it when shear needs stirrups.
void DesignTorsionParts(const TorsionParts& p, float gammaInv, float ft, float zeta, float fyv,
                        float fy, float webBeta, TorsionResults& out) {
    const float rootZeta = std::sqrt(zeta);
    for (int i = 0; i < 3; ++i) {
        const float beta = i == 1 ? webBeta : 1.0f;
        // Negative when the concrete term exceeds the part's torque; ApplyTorsionMinima then lifts
        // the stored value to the minimum.
        out.avt[i] = (p.torque[i] / gammaInv - 0.35f * beta * ft * p.wt[i]) /
                     (1.2f * rootZeta * fyv * p.acor[i]);
        // Needs the avt just computed. 2·(bcor + hcor) is the core perimeter ucor, so the bars
        // match the stirrup force along that perimeter, and a negative avt gives a negative ast.
        out.ast[i] = 2 * zeta * (p.bcor[i] + p.hcor[i]) * fyv * out.avt[i] / fy;
    }
}

// The index order matters: iMsg[0…2] are the bar minima of parts 1 to 3 and iMsg[3] is the web's
// shear-torsion stirrup minimum. gouZao[1] isn't written.
void WriteTorsionFlags(CVarStore& store, int chaoJM, const int gouZao[3], const int iMsg[4],
                       const TorsionParts& p) {
    store.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", chaoJM ? 1 : 0);
    store.SetVar("JianNiu.bGouZao", "腹板剪扭箍筋是否构造配筋, 1-是,0-不是", "%d", iMsg[3] ? 1 : 0);
    store.SetVar("JianNiu.bGouZaoNiuZJ", "腹板抗扭纵筋是否构造配筋, 1-是,0-不是", "%d",
                 iMsg[1] ? 1 : 0);
    store.SetVar("JianNiu.bGouZaoNiuGJLa", "拉翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d",
                 gouZao[0] ? 1 : 0);
    store.SetVar("JianNiu.bGouZaoNiuGJYa", "压翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d",
                 gouZao[2] ? 1 : 0);
    store.SetVar("JianNiu.bGouZaoNiuZJLa", "拉翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d",
                 iMsg[0] ? 1 : 0);
    store.SetVar("JianNiu.bGouZaoNiuZJYa", "压翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d",
                 iMsg[2] ? 1 : 0);
    store.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", p.wtSum);
    store.SetVar("JianNiu.Wt1", "拉翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", p.wt[0]);
    store.SetVar("JianNiu.Wt2", "腹板截面受扭塑性抵抗矩(mm3)", "%.3f", p.wt[1]);
    store.SetVar("JianNiu.Wt3", "压翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", p.wt[2]);
}

// Reads the section's members, so the minima have to be applied first. Stirrups go from mm²/mm to
// mm²/m here (0.25 is printed as 250); bar areas are printed unscaled.
void WriteTorsionResults(CVarStore& store, const std::string& type, float rouMin, float h0,
                         const FlangedSection& s) {
    store.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
    store.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", rouMin);
    store.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
    store.SetVar("JianNiu.Ast1", "拉翼缘抗扭纵筋面积(mm2)", "%.0f", s.Ast1);
    store.SetVar("JianNiu.Ast2", "腹板抗扭纵筋面积(mm2)", "%.0f", s.Ast2);
    store.SetVar("JianNiu.Ast3", "压翼缘抗扭纵筋面积(mm2)", "%.0f", s.Ast3);
    store.SetVar("JianNiu.Avt1", "拉翼缘抗扭箍筋单肢(mm2/m)", "%.0f", s.Avt1 * 1000);
    store.SetVar("JianNiu.Avt2", "腹板抗扭箍筋单肢(mm2/m)", "%.0f", s.Avt2 * 1000);
    store.SetVar("JianNiu.Avt3", "压翼缘抗扭箍筋单肢(mm2/m)", "%.0f", s.Avt3 * 1000);
    store.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", s.AsvWeb * 1000);
}

namespace {

// A ratio in percent; 0 for an absent part.
float Percent(float value, float base) { return base > 0 ? value / base * 100 : 0; }

// Ties a document variable to the symbol printed in its text. The name is stored without its
// leading A because the formats put that in front, with or without a subscript mark.
struct PartLine {
    const char* key;
    const char* label;
    const char* name;  // "Avt1", "Ast2", …
};

// Flanges only: the web's torsion stirrups are reported together with its shear stirrups in the
// Asv line.
const PartLine kStirrupLines[2] = {{"JianNiu.RTF.Avt1", "拉翼缘抗扭箍筋", "vt1"},
                                   {"JianNiu.RTF.Avt3", "压翼缘抗扭箍筋", "vt3"}};
const PartLine kBarLines[3] = {{"JianNiu.RTF.Ast1", "拉翼缘抗扭纵筋", "st1"},
                               {"JianNiu.RTF.Ast2", "腹板抗扭纵筋", "st2"},
                               {"JianNiu.RTF.Ast3", "压翼缘抗扭纵筋", "st3"}};

// ratio arrives in percent, whereas rouTv is a fraction and avt and minimum are per mm, hence the
// different factors.
std::string AtMinimumStirrups(const std::string& n, float avt, float ratio, float rouTv,
                              float minimum) {
    return FormatTyped("A" + n + "=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% < ρ`vtmin~=%.2f%% 按构造配筋A" + n +
                           "=%.0fmm^2~/m(单肢)",
                       avt * 1000, ratio, rouTv * 100, minimum * 1000);
}

}  // namespace

// The calculated figures come from calc, but whether a line reads "below the minimum" or "above"
// follows the flags, so these must stem from the same run.
void WriteTorsionPartLines98(CVarStore& store, const FlangedSection& s, const TorsionParts& p,
                             const TorsionResults& calc, float b, float rouTv, float rouTl,
                             float rouTsv, const int gouZao[3]) {
    // The flange ratio is taken over the thinner dimension of the overhang: avt = 0.3 on 100 mm is
    // 0.30 %. A missing overhang gives 0 through Percent.
    const float thickness[2] = {std::min(s.hf, s.bf - b), std::min(s.hf1, s.bf1 - b)};
    // Maps the two flange lines to array indices 0 and 2, skipping the web.
    const int stirrupParts[2] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        const std::string n = kStirrupLines[i].name;
        const float avt = calc.avt[stirrupParts[i]];
        const float ratio = Percent(avt, thickness[i]);
        const std::string text =
            gouZao[stirrupParts[i]]
                ? AtMinimumStirrups(n, avt, ratio, rouTv, thickness[i] * rouTv)
                : FormatTyped("A`" + n + "~=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% > ρ`vtmin~=%.2f%%",
                              avt * 1000, ratio, rouTv * 100);
        store.SetText(kStirrupLines[i].key, kStirrupLines[i].label, text);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = kBarLines[i].name;
        const float ratio = Percent(calc.ast[i], p.area[i]);
        const std::string text =
            s.bIMsg[i] ? TorsionBarMinimumText("A" + n, calc.ast[i], p.area[i], rouTl)
                       : FormatTyped("A`" + n + "~=%.2fmm^2~  ρ`tl~=%.2f%% > ρ`tlmin~=%.2f%%",
                                     calc.ast[i], ratio, rouTl * 100);
        store.SetText(kBarLines[i].key, kBarLines[i].label, text);
    }
    // The minimum is checked on the web's Asv alone, so ρsv is Asv's.
    const float sum = 2 * calc.avt[1] + calc.asvWeb;
    // The sum counts both legs of the torsion stirrup, as avt is for a single leg, and is shown
    // beside the shear stirrups.
    const std::string web =
        s.bIMsg[3] ? ShearTorsionMinimumText98(sum, calc.asvWeb, b, rouTsv)
                   : FormatTyped("A`sv~=%.2fmm^2~/m Avt2=%.2fmm^2~/m(单肢),  2A`vt2~+A`sv~=%.2fmm^2~/m "
                                 "ρ`sv~=A`sv~/b=%.2f%% > ρ`svmin~=%.2f%%",
                                 calc.asvWeb * 1000, calc.avt[1] * 1000, sum * 1000,
                                 calc.asvWeb / b * 100, rouTsv * 100);
    store.SetText("JianNiu.RTF.Asv", "腹板抗剪扭箍筋", web);
}

void WriteTorsionPartLines2011(CVarStore& store, const FlangedSection& s, const TorsionParts& p,
                               const TorsionResults& calc, float b, float rouTv, float rouTl,
                               float rouTsv, const int gouZao[3]) {
    // The part 3 ratio inverts the minimum in ApplyTorsionMinima, area·ρ/ucor: avt = 0.2, ucor =
    // 1200 and an area of 60,000 give 0.40 %.
    const float thickness[2] = {std::min(s.hf, s.bf - b), std::min(s.hf1, s.bf1 - b)};
    // Part 1 by its thickness, part 3 by ucor3/A3.
    const float ratios[2] = {Percent(calc.avt[0], thickness[0]),
                             p.area[2] > 0 ? calc.avt[2] * p.ucor[2] / p.area[2] * 100 : 0};
    const int stirrupParts[2] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        const std::string n = kStirrupLines[i].name;
        const float avt = calc.avt[stirrupParts[i]];
        const std::string text =
            gouZao[stirrupParts[i]]
                ? AtMinimumStirrups(n, avt, ratios[i], rouTv, thickness[i] * rouTv)
                : FormatTyped("A" + n + "=%.2fmm^2~/m(单肢)  ρ`vtmin~=%.2f%% < ρ`vt~=%.2f%%",
                              avt * 1000, rouTv * 100, ratios[i]);
        store.SetText(kStirrupLines[i].key, kStirrupLines[i].label, text);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = kBarLines[i].name;
        const float ratio = Percent(calc.ast[i], p.area[i]);
        const std::string text =
            s.bIMsg[i] ? TorsionBarMinimumText("A" + n, calc.ast[i], p.area[i], rouTl)
                       : FormatTyped("A" + n + "=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%",
                                     calc.ast[i], rouTl * 100, ratio);
        store.SetText(kBarLines[i].key, kBarLines[i].label, text);
    }
    // Members rather than calc, so a raised Avt2 counts. Avt2 = 0.3 and AsvWeb = 0.4 add up to
    // 1.0, which on b = 200 is 0.50 %, the same quantity Sheer_Twist tests against rou_tsv_min.
    const float sum = 2 * s.Avt2 + s.AsvWeb;
    const std::string web =
        s.bIMsg[3] ? ShearTorsionMinimumText(sum, b, rouTsv)
                   : FormatTyped("Asv=%.2fmm^2~/m Avt2=%.2fmm^2~/m(单肢),  2*Avt2+Asv=%.2fmm^2~/m "
                                 "ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
                                 s.AsvWeb * 1000, s.Avt2 * 1000, sum * 1000, rouTsv * 100,
                                 sum / b * 100);
    store.SetText("JianNiu.RTF.Asv", "腹板抗剪扭箍筋", web);
}

}  // namespace coderules
