// T, inverted-T and I section flexure by JTS 151-2011, with tendons.

#include <algorithm>
#include <cmath>

#include <calcframe/typed_format.h>

#include <coderules/rule_common.h>

#include <coderules/flanged_common.h>
#include "flanged_torsion.h"

using calcframe::FormatTyped;

int PJ_BEAM_I_GangGong2011::JieMian_Shape() { return ShapeOf(b); }

double PJ_BEAM_I_GangGong2011::Get_hw() { return WebHeight(JieMian_Shape(), h, h0); }

// Adds the same three moduli as SplitTorsion, but with the flange widths as they stand. The limit
// of b + 6·t counts here only after SplitTorsion has written it back.
double PJ_BEAM_I_GangGong2011::Get_wt() {
    return coderules::FlangeTorsionModulus(bf - b, hf) + coderules::WebTorsionModulus(b, h) +
           coderules::FlangeTorsionModulus(bf1 - b, hf1);
}

void PJ_BEAM_I_GangGong2011::Ini_CJCX_I() { coderules::ClearFlangedNotes(*this); }

int PJ_BEAM_I_GangGong2011::if_GZPJ() { return coderules::AnyFlangedDetailing(*this); }

void PJ_BEAM_I_GangGong2011::Out_GZPJ(calcframe::TextFile* f) {
    coderules::WriteFlangedDetailing(*this, f);
}

// Passes the concrete strength already multiplied by Get_Alfa1(), as the flexure formulas below
// do.
float PJ_BEAM_I_GangGong2011::JS_x_XiaYiYuan(float X) {
    return coderules::LowerFlangeDepth(*this, b, h, h0, as, Get_Alfa1() * fc, X);
}

// JS_h0 runs between the two helpers: after the dimensions have been handed over and before the
// section is finished.
void PJ_BEAM_I_GangGong2011::set_value(float moment, float shear, float torque, float width,
                                       float height, float bfArg, float hfArg, float bf1Arg,
                                       float hf1Arg, int position, float zetaArg, int option) {
    coderules::SetFlangedForces(*this, moment, shear, torque, width, height, bfArg, hfArg,
                                bf1Arg, hf1Arg, position, zetaArg, option);
    JS_h0();
    coderules::FinishFlangedSection(*this);
}

// The base area is the bf flange plus the web up to the far face, without the bf1 overhangs; bAll
// adds those. With bf = 500, hf = 100, b = 200, h = 800, bf1 = 600 and hf1 = 120 that is 190,000
// and 238,000 mm². A positive dAreaLa or dAreaAll replaces the computed value.
double PJ_BEAM_I_GangGong2011::GetA(int bAll) {
    const double area = static_cast<double>(bf) * hf + static_cast<double>(b) * (h - hf - hf1) +
                        static_cast<double>(b) * hf1;
    if (bAll) return dAreaAll > 0 ? dAreaAll : area + static_cast<double>(bf1 - b) * hf1;
    return dAreaLa > 0 ? dAreaLa : area;
}

// Centroid distance from the outer face of the bf flange: first moments of web, bf flange and bf1
// flange over their total area. c is the clear web height between the flanges.
double PJ_BEAM_I_GangGong2011::Getz() {
    const double c = h - hf - hf1;
    return ((hf + c / 2) * b * c + (hf / 2.0) * bf * hf + (hf + c + hf1 / 2.0) * bf1 * hf1) /
           (b * c + static_cast<double>(bf) * hf + static_cast<double>(bf1) * hf1);
}

// The strips are listed from the bf flange upwards, the order in which Getz measures.
double PJ_BEAM_I_GangGong2011::GetI(double y) {
    const double widths[3] = {bf, b, bf1};
    const double heights[3] = {hf, h - hf - hf1, hf1};
    return CalI(3, widths, heights, y);
}

// Positive sigp0_fpy1 adds to the moment the section must carry and negative relieves it. Returns
// 0 unless KeepsLargerAp() holds, so callers can apply it unconditionally.
double PJ_BEAM_I_GangGong2011::CompressionTendonMoment() const {
    return KeepsLargerAp() ? sigp0_fpy1 * Ap1 * (h0 - ap1) : 0.0;
}

void PJ_BEAM_I_GangGong2011::Bent_DJ() {
    Ini_CJCX_I();
    // Cases 6 and 7 design for the moment with the compression tendons'
    // term, as JS_alfas does.
    const float m = static_cast<float>(M + CompressionTendonMoment());
    float ksi = 0;
    // FlangedSingleDesign yields a steel area at strength fy; multiplying by fy turns it back into
    // the force that Js_As_DJ takes.
    const double force =
        static_cast<double>(coderules::FlangedSingleDesign(*this, m, Get_Alfa1() * fc, ksi)) * fy;
    const double mainArea = Js_As_DJ(force);
    // Read before As_Min_Bent_La, so the total passed on is the one before that minimum.
    const double total = Ap + As;
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 1, 0);
}

// Finds tension and compression steel together. iYYLCase decides which of As, As1, Ap and Ap1 are
// unknown, and nCase records where the compression zone ends: 1 in the bf1 flange, 2 in the web, 3
// in the bf flange.
void PJ_BEAM_I_GangGong2011::Bent_SJ() {
    Ini_CJCX_I();
    const int c = iYYLCase;
    const float alfa1 = Get_Alfa1();
    const float fcA = alfa1 * fc;
    const double fpy = propP.fy;
    const float xb = Ksaib * h0;
    float alfas = 0;
    JS_alfas(M, bf1, h0, alfas);
    const double atot = GetA(1);
    float ksi = 0;
    // Moment taken by the compression steel about h0, with the tendon part reversed in sign
    // because a positive sigp0_fpy1 works against the section.
    auto compressionMoment = [&] {
        return (h0 - as1) * As1 * fy1 - (h0 - ap1) * Ap1 * sigp0_fpy1;
    };
    auto compressionNote = [&] {
        bGouZao2 = 1;
        SetMsgText(szMsg[3], FormatTyped(coderules::kCompressionMinimum, rou_min_ya * 100));
    };
    // Tension tendons from moments about the compression steel.
    auto tendonsAboutCompression = [&] {
        return (M - (h - as - as1) * fy * As - (ap1 - as1) * sigp0_fpy1 * Ap1) /
               ((h - ap - as1) * fpy);
    };
    // If the flange is at least as deep as the limiting zone Ksaib·h0, the zone can't leave it,
    // and the section acts as a rectangle of width bf1.
    if (hf1 > xb - eps) {
        nCase = 1;
        const double F = fcA * bf1 * h0;
        const double aPrime = (c == 0 || c == 1) ? as1 : ap1;
        // Concrete alone carries the moment, so the unknown compression steel is zero. A negative
        // alfas is lifted to 0 before ksi is found.
        if (alfas <= Alfasb - eps) {
            alfas = std::max(alfas, 0.0f);
            JS_csi(alfas, ksi);
            if (c == 0 || c == 1)
                As1 = 0;
            else
                Ap1 = 0;
            // With the zone shallower than twice the compression steel's distance, the force
            // balance isn't used; moments about that steel give the tension steel instead. For a
            // distance of 40 the change comes at x = 80.
            if (2 * aPrime <= ksi * h0) {
                Js_As_SJ(F * ksi);
            } else if (FindsAs()) {
                As = static_cast<float>(M / ((h - as - as1) * fy));
            } else {
                const double previous = Ap;
                Ap = tendonsAboutCompression();
                // A given Ap larger than the calculated one is kept and marked with state 4;
                // otherwise the calculated one stands with state 1.
                if (KeepsLargerAp()) {
                    if (Ap < previous) {
                        Ap = previous;
                        iYYLState = 4;
                    } else {
                        iYYLState = 1;
                    }
                }
            }
        } else {
            // Largest moment of the bf1 rectangle at the limiting depth; what M has beyond it
            // falls to compression steel.
            const double mu = Alfasb * fcA * bf1 * h0 * h0;
            ksi = 1 - std::sqrt(1 - 2 * alfas);
            if (2 * aPrime <= ksi * h0) {
                Js_As_SJ(F * Ksaib, mu);
            } else {
                if (c == 0) Ap = Ap1 = 0;
                if (c == 0 || c == 1 || c == 4 || c == 7)
                    As1 = static_cast<float>((sigp0_fpy1 * Ap1 * (h0 - ap1) + M - mu) /
                                             ((h0 - as1) * fy1));
                const double previousAp1 = Ap1;
                if (c == 2 || c == 3 || c == 6)
                    Ap1 = (M - mu - (h0 - as1) * fy1 * As1) / ((h0 - ap1) * (-sigp0_fpy1));
                if (FindsAs()) {
                    As = static_cast<float>(M / ((h - as - as1) * fy));
                } else if (c == 6) {
                    // A positive stress means the tendons push the wrong way, and a negative area
                    // has no meaning, so the earlier Ap1 is restored.
                    if (sigp0_fpy1 > 0 || Ap1 < 0) {
                        Ap1 = previousAp1;
                        iYYLState = 0;
                    } else {
                        iYYLState = 3;
                    }
                } else {
                    Ap = tendonsAboutCompression();
                }
            }
        }
        // Saved before As_Min_Bent_Ya so that the calculated amount is kept apart from the
        // minimum.
        As1_calc = As1;
        double mainArea = 0;
        As_Min_Bent_Ya(alfa1, fpy, bf1, mainArea, ksi);
    } else {
        nCase = 2;
        // m1 is the moment of the bf1 overhangs alone. mu adds the web at its limit and takes off
        // the tendon term, which makes it the most the section carries before more compression
        // steel is needed.
        const double m1 = (h0 - hf1 / 2) * (bf1 - b) * fcA * hf1;
        const double mu = m1 + Alfasb * fcA * b * h0 * h0 - CompressionTendonMoment();
        const double as1Flange = (bf1 - b) * fcA * hf1 / fy;
        // Handles a zone reaching into the bf flange. t is its depth there: h = 800, hf = 100 and
        // x = 750 give 50. The overhang's moment is removed before alfas is found, and since alfas
        // and ksi are changed for the caller, the web steel must be computed after this call.
        auto lowerFlange = [&](double moment, double& as3) {
            nCase = 3;
            const float x = JS_x_XiaYiYuan(static_cast<float>(moment));
            const double t = hf - (h - x);
            as3 = (bf - b) * fcA * t / fy;
            alfas = static_cast<float>(std::min(
                (moment - (hf - as - t / 2) * (bf - b) * fcA * t) / (fcA * b * h0 * h0),
                static_cast<double>(Alfasb)));
            JS_csi(alfas, ksi);
        };
        if (mu + eps <= M) {
            if (coderules::FindsCompressionBars(c))
                As1 = static_cast<float>(((h0 - ap1) * Ap1 * sigp0_fpy1 + M - mu) /
                                         ((h0 - as1) * fy1));
            else
                Ap1 = -(M - mu - (h0 - as1) * As1 * fy1) / ((h0 - ap1) * sigp0_fpy1);
            As1_calc = As1;
            // The minimum covers bars and tendons together, so only the shortfall goes to the
            // unknown one.
            if (Ap1 + As1 < atot * rou_min_ya) {
                if (coderules::FindsCompressionBars(c))
                    As1 = static_cast<float>(atot * rou_min_ya - Ap1);
                else
                    Ap1 = atot * rou_min_ya - As1;
                compressionNote();
            }
            // Taken again from the final compression steel: when the minimum has raised it, the
            // web concrete has less to carry and ksi drops.
            const double mc = compressionMoment();
            alfas = static_cast<float>(std::clamp((M - m1 - mc) / (fcA * b * h0 * h0), 0.0,
                                                  static_cast<double>(Alfasb)));
            JS_csi(alfas, ksi);
            Js_As_SJ((as1Flange + fcA * ksi * b * h0 / fy) * fy);
            if (bLowFlange && h - hf < ksi * h0) {
                double as3 = 0;
                lowerFlange(M - m1 - mc, as3);
                Js_As_SJ((as1Flange + fcA * ksi * b * h0 / fy + as3) * fy);
            }
            // The extra compression steel can pull the zone back into the flange, where width bf1
            // applies instead of b.
            if (ksi * h0 <= hf1) {
                nCase = 1;
                Js_As_SJ(fcA * bf1 * ksi * h0);
            }
        } else {
            // Nothing is required by calculation here, so the compression steel is the minimum
            // alone.
            As1_calc = 0;
            if (c == 0 || c == 1 || c == 4 || c == 7)
                As1 = static_cast<float>(atot * rou_min_ya - Ap1);
            else
                Ap1 = atot * rou_min_ya - As1;
            compressionNote();
            const double mr = std::max(M - compressionMoment(), 0.0);
            // Moment of the whole bf1 flange in compression. If the remaining moment mr exceeds
            // it, the zone enters the web; otherwise the rectangle formula is enough.
            const double mf = (h0 - hf1 / 2) * fcA * bf1 * hf1;
            if (mf < mr) {
                alfas = static_cast<float>(
                    std::min((mr - m1) / (fcA * b * h0 * h0), static_cast<double>(Alfasb)));
                JS_csi(alfas, ksi);
                double as3 = 0;
                if (bLowFlange && h - hf < ksi * h0) lowerFlange(mr - m1, as3);
                // Follows the lowerFlange call because that may have changed ksi; as3 stays 0 if
                // it wasn't made.
                const double as2 = fcA * ksi * b * h0 / fy;
                Js_As_SJ((as1Flange + as2 + as3) * fy);
            } else {
                nCase = 1;
                alfas = static_cast<float>(mr / (fcA * bf1 * h0 * h0));
                if (alfas >= Alfasb) alfas = Alfasb;
                JS_csi(alfas, ksi);
                Js_As_SJ(fcA * ksi * bf1 * h0);
            }
        }
    }
    int ok = 1;
    PanDuan_x_2as(ksi * h0, ok);
    const double mainArea = MainArea();
    // Both totals are taken before As_Min_Bent_La, like the one in Bent_DJ.
    const double total = Ap + As;
    const double total1 = Ap1 + As1;
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 0, total1);
}

// X is the compressed concrete area that balances the steel forces, turned into a depth in up to
// three steps. With bf1 = 600, hf1 = 120 and b = 200, X = 100,000 gives 167, beyond the flange, so
// x = (100,000 − 48,000)/200 = 260. Past h − hf the width becomes bf. The result is relative to
// the depth of the actual tension steel's centroid, not to h0.
double PJ_BEAM_I_GangGong2011::GetKsi() {
    const double tension = As + Ap;
    if (tension <= 0) return 0;  // no tension steel, no compression zone
    // The member's own concrete strength (a user-defined grade included).
    const double X = (fy * As - fy1 * As1 + propP.fy * Ap + sigp0_fpy1 * Ap1) /
                     (Get_Alfa1() * fc);
    double x = X / bf1;
    if (x > hf1) x = (X - (bf1 - b) * hf1) / b;
    if (x > h - hf) x = (X - (bf1 - b) * hf1 + (bf - b) * (h - hf)) / bf;
    return x / (h - (as * As + ap * Ap) / tension);
}

// Multiplies GetKsi by the same centroid depth it divided by, so the two expressions must stay
// alike.
double PJ_BEAM_I_GangGong2011::GetMu() {
    const double tension = As + Ap;
    if (tension <= 0) return 0;
    const double x = GetKsi() * (h - (as * As + ap * Ap) / tension);
    const double compression = As1 + Ap1;
    // The left side is twice the centroid distance of the compression steel. If the zone is
    // shallower, moments about As1 replace the concrete terms; the first test avoids dividing by
    // zero.
    if (compression > 0 && 2 * (as1 * As1 + ap1 * Ap1) / compression > x)
        return sigp0_fpy1 * Ap1 * (ap1 - as1) + propP.fy * Ap * (h - ap - as1) +
               fy * As * (h - as - as1);
    const double fcA = Get_Alfa1() * fc;
    const double r = fy1 * As1 * (h0 - as1) - sigp0_fpy1 * Ap1 * (h0 - ap1);
    if (x <= hf1) return r + fcA * bf1 * x * (h0 - x / 2);
    // Overhangs, compression steel and web are added separately. Once x passes h − hf, the bf
    // overhangs add a strip of depth t.
    double mu = fcA * (bf1 - b) * hf1 * (h0 - hf1 / 2) + r + fcA * b * x * (h0 - x / 2);
    if (x > h - hf) {
        const double t = x + hf - h;
        mu += fcA * (bf - b) * t * (hf - as - t / 2);
    }
    return mu;
}
