#pragma once
// The steps both flanged-section classes share; Beam is either class.

#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>

#include "sectiondesign/pj_beam_i.h"

namespace coderules {

// set_value before the effective depth: option, position, ζ, forces and
// the section.
template <class Beam>
void SetFlangedForces(Beam& beam, float moment, float shear, float torque, float width,
                      float height, float bfArg, float hfArg, float bf1Arg, float hf1Arg,
                      int position, float zetaArg, int option) {
    beam.nOption = beam.nKangZhen == 0 ? 0 : option;
    beam.iBuWei = (position == 0 || position == 1) ? position : 1;
    beam.zeta = std::fmin(std::fmax(zetaArg, 0.6f), 1.7f);
    beam.M0 = beam.M = std::fabs(moment);
    beam.V0 = beam.V = std::fabs(shear);
    beam.T0 = beam.T = std::fabs(torque);
    beam.b = width;
    beam.h = height;
    beam.bf = bfArg;
    beam.hf = hfArg;
    beam.bf1 = bf1Arg;
    beam.hf1 = hf1Arg;
    if (beam.b <= 0 || beam.h <= 0) {
        tell_error(210, "配筋计算时截面宽高错误 ！");
        beam.b = 200;
        beam.h = 500;
    }
}

// set_value after the effective depth.
template <class Beam>
void FinishFlangedSection(Beam& beam) {
    if (beam.h < beam.hf + beam.hf1) tell_error(210, "配筋计算时截面错误 ！");
    beam.As = beam.As1 = beam.Av = beam.Ast = beam.Avt = 0;
    beam.Ast1 = beam.Ast3 = beam.Avt1 = beam.Avt3 = beam.AsvWeb = 0;
    beam.Ini_CJCX_I();
    beam.nShape = beam.JieMian_Shape();
    beam.nCase = 1;
    for (auto& text : beam.szMsg) text.clear();
    for (auto& text : beam.szIMsg) text.clear();
    beam.Ksaib = beam.JS_csi_b();
    beam.Alfasb = beam.Ksaib * (1 - 0.5f * beam.Ksaib);
    beam.default_min_PJ();
}

template <class Beam>
void ClearFlangedNotes(Beam& beam) {
    beam.Ini_CJCX();
    for (int& flag : beam.bIMsg) flag = 0;
}

template <class Beam>
int AnyFlangedDetailing(const Beam& beam) {
    if (beam.bGouZao1 || beam.bGouZao2 || beam.bGouZao3) return 1;
    for (int flag : beam.bIMsg)
        if (flag) return 1;
    return 0;
}

template <class Beam>
void WriteFlangedDetailing(const Beam& beam, calcframe::TextFile* f) {
    if (!f) return;
    const int flags[3] = {beam.bGouZao1, beam.bGouZao2, beam.bGouZao3};
    for (int i = 0; i < 3; ++i)
        if (flags[i]) f->Puts(beam.szMsg[2 + i]);
    for (int i = 0; i < 4; ++i)
        if (beam.bIMsg[i]) f->Puts(beam.szIMsg[i]);
}

// The flange, web and tension-flange cases of a single-reinforcement
// design with the concrete stress fcA for the moment m: sets nCase, ξ and
// the notes and returns the tension steel at fy.
template <class Beam>
float FlangedSingleDesign(Beam& beam, float m, float fcA, float& ksi) {
    using calcframe::FormatTyped;
    static const char* const webOver = "单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n";
    const float b = beam.b, h0 = beam.h0, bf1 = beam.bf1, hf1 = beam.hf1;
    const float mf = fcA * bf1 * hf1 * (h0 - hf1 / 2);
    float alfas = 0;
    beam.JS_alfas(beam.M, bf1, h0, alfas);
    if (mf + beam.eps > m) {
        beam.nCase = 1;
        if (alfas > beam.Alfasb - beam.eps) {
            beam.bChaoXian1 = 1;
            beam.SetMsgText(beam.szMsg[0],
                            FormatTyped("单筋不够: M/(fc*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n",
                                        alfas, beam.Alfasb));
            alfas = beam.Alfasb;
        }
        beam.JS_csi(alfas, ksi);
        return fcA * ksi * bf1 * h0 / beam.fy;
    }
    beam.nCase = 2;
    const float xb = beam.Ksaib * h0;
    if (xb - beam.eps < hf1) {
        beam.bChaoXian1 = 1;
        beam.SetMsgText(beam.szMsg[0],
                        FormatTyped("单筋不够: xb=%.3f(mm)   <=   hf'=%.3f(mm)\n", xb, hf1));
    }
    const float m1 = fcA * (bf1 - b) * hf1 * (h0 - hf1 / 2);
    const float as1Flange = fcA * (bf1 - b) * hf1 / beam.fy;
    alfas = (m - m1) / (fcA * b * h0 * h0);
    if (alfas > beam.Alfasb - beam.eps) {
        beam.bChaoXian1 = 1;
        beam.SetMsgText(beam.szMsg[0], FormatTyped(webOver, alfas, beam.Alfasb));
        alfas = beam.Alfasb;
    }
    beam.JS_csi(alfas, ksi);
    float as3 = 0;
    if (beam.bLowFlange && beam.h - beam.hf < ksi * h0) {
        beam.nCase = 3;
        beam.bChaoXian1 = 0;
        const float x = beam.JS_x_XiaYiYuan(m - m1);
        const float t = beam.hf - (beam.h - x);
        as3 = (beam.bf - b) * fcA * t / beam.fy;
        alfas = (m - m1 - (beam.hf - beam.as - t / 2) * (beam.bf - b) * t * fcA) /
                (fcA * b * h0 * h0);
        if (x > xb - 0.1f) {
            beam.bChaoXian1 = 1;
            beam.SetMsgText(beam.szMsg[0], FormatTyped(webOver, alfas, beam.Alfasb));
        }
        alfas = std::fmin(alfas, beam.Alfasb);
        beam.JS_csi(alfas, ksi);
    }
    return as1Flange + fcA * ksi * b * h0 / beam.fy + as3;
}

// The compression depth reaching into the tension flange for the moment X
// about the tension steel, with the concrete stress fcEff.
float LowerFlangeDepth(const FlangedSection& s, float b, float h, float h0, float as, float fcEff,
                       float X);

// The flexure cases whose solution takes compression bars.
inline bool FindsCompressionBars(int c) { return c == 0 || c == 1 || c == 4; }

// The note of compression bars by the construction rules.
inline constexpr const char* kCompressionMinimum = "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n";

}  // namespace coderules
