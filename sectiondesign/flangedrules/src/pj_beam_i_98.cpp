// T, inverted-T and I section flexure by JTJ 267-98.

#include <algorithm>
#include <cmath>

#include <calcframe/typed_format.h>

#include <coderules/flexure_vars.h>
#include <coderules/rule_common.h>

#include <coderules/flanged_common.h>

using calcframe::FormatTyped;

int PJ_BEAM_I_GangGong98::JieMian_Shape() { return ShapeOf(b); }

// Delivers the web height to width ratio through r; the return value is constantly 1.
int PJ_BEAM_I_GangGong98::Get_JMhw(float& r) {
    r = WebHeight(JieMian_Shape(), h, h0) / b;
    return 1;
}

void PJ_BEAM_I_GangGong98::Ini_CJCX_I() { coderules::ClearFlangedNotes(*this); }

int PJ_BEAM_I_GangGong98::if_GZPJ() { return coderules::AnyFlangedDetailing(*this); }

void PJ_BEAM_I_GangGong98::Out_GZPJ(calcframe::TextFile* f) {
    coderules::WriteFlangedDetailing(*this, f);
}

float PJ_BEAM_I_GangGong98::JS_x_XiaYiYuan(float X) {
    return coderules::LowerFlangeDepth(*this, b, h, h0, as, fc, X);
}

// h0 is derived once the forces and dimensions are stored. If as reaches the full height, the
// error is reported and 300 is put in, so later divisions by h0 have a positive value.
void PJ_BEAM_I_GangGong98::set_value(float moment, float shear, float torque, float width,
                                     float height, float bfArg, float hfArg, float bf1Arg,
                                     float hf1Arg, int position, float zetaArg, int option) {
    coderules::SetFlangedForces(*this, moment, shear, torque, width, height, bfArg, hfArg,
                                bf1Arg, hf1Arg, position, zetaArg, option);
    h0 = h - as;
    if (h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        h0 = 300;
    }
    coderules::FinishFlangedSection(*this);
}

// Here the minimum refers to b·h0, whereas Bent_SJ uses the gross area A(). The variables are
// written last because they show the As and flags left by ApplyTensionMinimum.
void PJ_BEAM_I_GangGong98::Bent_DJ() {
    Ini_CJCX_I();
    float ksi = 0;
    As = coderules::FlangedSingleDesign(*this, M, fc, ksi);
    As1 = 0;
    const float area = b * h0;
    const float calculated = ApplyTensionMinimum(area);
    WriteFlexureVars(true, ksi, area, calculated);
}

// Finds As and As1 for a doubly reinforced section. Each path first takes the concrete's share of
// the moment, then raises As1 to its minimum and solves again with the larger As1, so the tension
// steel fits the compression steel really provided.
void PJ_BEAM_I_GangGong98::Bent_SJ() {
    Ini_CJCX_I();
    As1 = 0;
    float alfas = 0;
    JS_alfas(M, bf1, h0, alfas);
    const float xb = Ksaib * h0;
    const float gross = A();
    float ksi = 0;
    // Sets As1 outright, so whatever relied on the former As1 has to be recomputed after this
    // call.
    auto compressionAtMinimum = [&] {
        As1 = gross * rou_min_ya;
        bGouZao2 = 1;
        SetMsgText(szMsg[3], FormatTyped(coderules::kCompressionMinimum, rou_min_ya * 100));
    };
    // The limiting depth lies within the bf1 flange, so the rectangle of width bf1 holds
    // throughout this branch.
    if (xb - eps < hf1) {
        nCase = 1;
        if (alfas <= Alfasb - eps) {
            alfas = std::max(alfas, 0.0f);
            JS_csi(alfas, ksi);
            As = ksi * fc * bf1 * h0 / fy;
            As1 = 0;
        } else {
            // mu is the rectangle's moment at the limiting depth; the excess M − mu goes to As1 on
            // the lever arm h0 − as1.
            const float mu = Alfasb * fc * bf1 * h0 * h0;
            As = fc * bf1 * h0 * Ksaib / fy;
            As1 = (M - mu) / ((h0 - as1) * fy);
            JS_csi(alfas, ksi);
        }
        if (As1 < gross * rou_min_ya) {
            compressionAtMinimum();
            // The moment is reduced by what the minimum As1 carries. That can be more than M,
            // which is why alfas is lifted to 0 before ksi is found.
            JS_alfas(M - As1 * fy1 * (h0 - as1), bf1, h0, alfas);
            alfas = std::max(alfas, 0.0f);
            JS_csi(alfas, ksi);
            As = ksi * fc * bf1 * h0 / fy;
        }
        // Up to this point As balances the concrete only; adding As1 balances the compression
        // steel.
        As += As1;
    } else {
        nCase = 2;
        // m1 belongs to the flange overhangs and mw to the web at its limiting depth, so mu is the
        // capacity without compression steel.
        const float m1 = (h0 - hf1 / 2) * (bf1 - b) * hf1 * fc;
        const float mw = Alfasb * fc * b * h0 * h0;
        const float mu = m1 + mw;
        const float as1Flange = (bf1 - b) * hf1 * fc / fy;
        if (mu + eps <= M) {
            As1 = (M - mu) / ((h0 - as1) * fy);
            if (As1 < gross * rou_min_ya) compressionAtMinimum();
            // Uses As1 as it stands after the minimum, so the web moment that follows may be below
            // mw or even negative, hence the clamp to between 0 and Alfasb.
            const float mc = (h0 - as1) * As1 * fy;
            alfas = std::clamp((M - m1 - mc) / (fc * b * h0 * h0), 0.0f, Alfasb);
            JS_csi(alfas, ksi);
            As = as1Flange + ksi * b * h0 * fc / fy + As1;
            // The zone reaches past the web into the bf flange. t is its depth there (h = 800, hf
            // = 100, x = 750 give 50), and as3 is the tension steel that balances those overhangs.
            // Their moment is taken out before ksi is solved again, so As is rebuilt from the new
            // ksi.
            if (bLowFlange && h - hf < ksi * h0) {
                nCase = 3;
                const float x = JS_x_XiaYiYuan(M - m1 - mc);
                const float t = hf - (h - x);
                const float as3 = (bf - b) * t * fc / fy;
                alfas = std::min((M - m1 - mc - (hf - as - t / 2) * (bf - b) * t * fc) /
                                     (fc * b * h0 * h0),
                                 Alfasb);
                JS_csi(alfas, ksi);
                As = as1Flange + ksi * b * h0 * fc / fy + As1 + as3;
            }
            // A zone that ends inside the bf1 flange is wider than the web formula assumes; As is
            // recalculated with bf1, and the separate overhang term drops out.
            if (ksi * h0 <= hf1) {
                nCase = 1;
                As = ksi * bf1 * h0 * fc / fy + As1;
            }
        } else {
            // No compression steel is needed by calculation, so the minimum is placed without a
            // test.
            compressionAtMinimum();
            const float mc = (h0 - as1) * As1 * fy1;
            // Tension steel that balances the compression bars, converted by fy1/fy because the
            // two strengths may differ.
            const float asc = As1 * fy1 / fy;
            const float mr = std::max(M - mc, 0.0f);
            const float mf = (h0 - hf1 / 2) * bf1 * hf1 * fc;
            float ast = 0;
            // mf is the moment of the fully compressed bf1 flange. A larger mr pushes the zone
            // into the web; otherwise the rectangle in the other branch applies.
            if (mf < mr) {
                alfas = std::min((mr - m1) / (fc * b * h0 * h0), Alfasb);
                JS_csi(alfas, ksi);
                ast = as1Flange + ksi * fc * b * h0 / fy;
                if (bLowFlange && h - hf < ksi * h0) {
                    nCase = 3;
                    const float x = JS_x_XiaYiYuan(mr - m1);
                    const float t = hf - (h - x);
                    const float as3 = (bf - b) * t * fc / fy;
                    alfas = std::min(
                        (mr - m1 - (hf - as - t / 2) * (bf - b) * t * fc) / (fc * b * h0 * h0),
                        Alfasb);
                    JS_csi(alfas, ksi);
                    ast = as1Flange + ksi * fc * b * h0 / fy + as3;
                }
            } else {
                nCase = 1;
                alfas = mr / (fc * bf1 * h0 * h0);
                if (alfas >= Alfasb) alfas = Alfasb;
                JS_csi(alfas, ksi);
                ast = ksi * fc * bf1 * h0 / fy;
            }
            As = ast + asc;
        }
    }
    const float calculated = ApplyTensionMinimum(gross);
    WriteFlexureVars(false, ksi, gross, calculated);
}

// Returns As as calculated and leaves the raised value in the member, so both can be reported.
// With area 200,000 and rou_min 0.002, an As of 300 becomes 400 and 300 is returned.
float PJ_BEAM_I_GangGong98::ApplyTensionMinimum(float area) {
    const float calculated = As;
    if (As < area * rou_min) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], FormatTyped("抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n",
                                         As / area * 100, rou_min * 100));
        As = area * rou_min;
    }
    return calculated;
}

// Call only after the minima, since it reads As, As1 and the flags. Single reinforcement always
// reports the compression side as detailing steel and alone writes the over-reinforced flag and
// rou_max.
void PJ_BEAM_I_GangGong98::WriteFlexureVars(bool single, float ksi, float area, float asCalc) {
    using coderules::SetFlexureFlag;
    SetFlexureFlag(varWan, "Wan.bDanJin", single ? 1 : 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", single ? 1 : (bGouZao2 ? 1 : 0));
    SetFlexureFlag(varWan, "Wan.bChaoJM", single && bChaoXian1 ? 1 : 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    if (single) SetFlexureFlag(varWan, "Wan.bChaoJin", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", bGouZao1 ? 1 : 0);
    // Taken afresh from h − as, not from h0, so the depth printed would differ if set_value had
    // put in its replacement h0.
    const float depth = h - as;
    varWan.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksi);
    varWan.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", Ksaib);
    varWan.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", depth);
    varWan.SetVar("Wan.x", "受压区高度(mm)", "%.0f", depth * ksi);
    varWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rou_min);
    varWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", rou_min_ya);
    if (single) varWan.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rou_max);
    varWan.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", area);
    // Receives both the amount before the minimum and the final As, together with the area to
    // which the ratio refers.
    varWan.SetText("Wan.RTF.As", "受拉侧配筋mm2",
                   coderules::SectionAsText(bGouZao1 != 0, bChaoXian1 != 0, asCalc, area, rou_min, As));
    if (!single)
        varWan.SetText("Wan.RTF.As1", "受压侧配筋mm2",
                       coderules::SectionAs1Text(As1, b * h, rou_min_ya));
    const std::string ksai =
        single ? coderules::KsaiCompareText(ksi, Ksaib, ksi > Ksaib, bChaoXian1 != 0)
               : coderules::KsaiDoubleText(ksi, Ksaib);
    varWan.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", ksai);
}
