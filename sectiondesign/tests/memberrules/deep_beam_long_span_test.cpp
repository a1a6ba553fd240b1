// Deep beams spanning five depths and more (l0/h 5 and 6), where the
// horizontal-steel factor c2 of the shear formula reaches 0 or below: it
// is taken as T_eps (0.001), code 210 is reported, and Av follows from the
// formula with that factor. b 300, h 2000, as 100, fc 11.9, ft 1.27,
// fyv 270, AsvShen 0.5 mm²/mm, V 900 kN uniform, 1/γd = 1/1.1.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/pj_beam_shen.h>

#include "deep_beam_setup.h"

namespace {

template <class Beam>
float LongSpanAv(float l0m) {
    calcframe::ResetMessageState();
    Beam beam;
    deep_beam_setup::Prepare(beam, l0m);
    beam.set_value(0, 900e3f, 0, 300, 2000, 0.5f, 1, 0);
    beam.Sheer();
    bool reported = false;
    for (const auto& m : calcframe::Messages())
        reported |= m == calcframe::Message{210, "深梁计算时跨高比l0/h应小于5 !"};
    EXPECT_TRUE(reported) << l0m;
    return beam.Av;
}

TEST(CrLongDeepBeam, Edition98) {
    // hd = h − 0.25(λ − 1)(h − h0); αh = √(800/1100); c1 = 0.31λ − 0.3;
    // Vc = 0.07αh(1.9 − 0.18λ)fc·b·hd;
    // Av = (1.1V − Vc − c1·Asv·fyv·hd)/(0.001·fyv·hd).
    // λ 5: hd 1900, c1 1.25, Vc 404 919 N: Av = 264 455/513 = 515.50.
    EXPECT_NEAR(LongSpanAv<PJ_BEAM_Shen_GangGong98>(10), 515.50f, 0.05f);
    // λ 6: hd 1875, c1 1.56, Vc 327 665 N: Av = 267 460/506.25 = 528.31.
    EXPECT_NEAR(LongSpanAv<PJ_BEAM_Shen_GangGong98>(12), 528.31f, 0.05f);
}

TEST(CrLongDeepBeam, Edition2011) {
    // h0 1900; c1 = (λ − 2)/3; Vc = 0.7(8 − λ)/3·ft·b·h0;
    // Av = (1.1V − Vc − c1·fyv·Asv·h0)/(0.001·fyv·h0).
    // λ 5: Vc 506 730 N, c1 1: Av = 226 770/513 = 442.05.
    EXPECT_NEAR(LongSpanAv<PJ_BEAM_Shen_GangGong2011>(10), 442.05f, 0.05f);
    // λ 6: Vc 337 820 N, c1 4/3: Av = 310 180/513 = 604.64.
    EXPECT_NEAR(LongSpanAv<PJ_BEAM_Shen_GangGong2011>(12), 604.64f, 0.05f);
}

}  // namespace
