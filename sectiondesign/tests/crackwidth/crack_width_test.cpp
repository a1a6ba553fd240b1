// Crack width by both editions. The width rule is
// w = α1α2α3·σs/Es·(c + d)/(0.30 + 1.4ρte), ρte within 0.01 … 0.1.

#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/js_liefen.h>

namespace crack_width_test {

namespace {

// b 300, h 600, as = a′s 40, c 30, d 25, As 1963, Es 2e5, fyk 400,
// α 1/1/1.5, l0 6000.
cross_liefeng Rectangle() {
    cross_liefeng rec;
    rec.type = 1;
    rec.h = 600;
    // Equal widths make the section a plain rectangle, so cases 2 to 5 get ρte = As/(2·as·b) =
    // 1963/24000 = 0.081792.
    rec.b = rec.bf = rec.bf1 = 300;
    rec.c = 30;
    rec.d = 25;
    rec.Es = 2e5f;
    rec.Ec = 3e4f;
    rec.fyk = 400;
    rec.As = 1963;
    rec.l0 = 6000;
    rec.as = rec.as1 = 40;
    rec.alfa1 = rec.alfa2 = 1;
    rec.alfa3 = 1.5f;
    return rec;
}

// The fixture holds no state. It carries the calculator class as TypeParam, so each typed body
// runs once per edition and both must meet the same expected numbers.
template <class Calc>
class CrCrackBoth : public ::testing::Test {};
using Editions = ::testing::Types<CJsLieFen, CJsLieFen2011>;
TYPED_TEST_SUITE(CrCrackBoth, Editions);

TYPED_TEST(CrCrackBoth, FiveForceCasesOfARectangle) {
    struct Row {
        int forceCase;
        // N is positive in compression and negative in tension; the rows use kN and kN·m, while
        // Cal takes N and N·mm.
        float N, M;  // kN, kN·m
        float sigmas, rhote, w;
    };
    // Bending σs = M/(0.87·As·h0); axial tension |N|/As on ρte of b·h;
    // small eccentric tension e′ = h/2 − a′s + e0 = 360; large eccentric
    // tension e′ = e0 − h/2 + as = 740; compression ηs 1, e = e0 + ys = 860,
    // z = (0.87 − 0.12(h0/e)²)h0 = 458.706.
    const Row rows[] = {
        {2, 0, 200, 209.12f, 0.081792f, 0.20811f},
        {1, -500, 0, 254.71f, 0.010906f, 0.33327f},
        {3, -500, 50, 176.34f, 0.081792f, 0.17548f},
        {4, -200, 200, 256.64f, 0.081792f, 0.25539f},
        {5, 500, 300, 222.83f, 0.081792f, 0.22175f},
    };
    for (const Row& row : rows) {
        cross_liefeng rec = Rectangle();
        TypeParam calc;
        // The bending row traced: σs = 200e6/(0.87·1963·560) = 209.12, then w = 1.5·209.12/2e5·(30
        // + 25)/(0.30 + 1.4·0.081792) = 0.20811 mm.
        const float w = calc.Cal(row.N * 1e3f, row.M * 1e6f, row.forceCase, &rec);
        EXPECT_NEAR(calc.sigmas, row.sigmas, 0.01) << row.forceCase;
        EXPECT_NEAR(calc.rhote, row.rhote, 1e-6) << row.forceCase;
        EXPECT_NEAR(w, row.w, 1e-5) << row.forceCase;
        EXPECT_EQ(calc.wmax, w);
        EXPECT_EQ(calc.bChaoStress, 0);
    }
}

TYPED_TEST(CrCrackBoth, SlendernessAndEccentricityThresholds) {
    cross_liefeng rec = Rectangle();
    TypeParam calc;
    // l0/h 14: ηs = 1; 14.1: ηs = 1 + (l0/h)²/(4000·e0/h0) = 1.046389.
    auto stressAt = [&](float l0) {
        // The lambda writes into the shared record, so l0 keeps its last value until it is set
        // back to 6000 below.
        rec.l0 = l0;
        calc.Cal(500e3f, 300e6f, 5, &rec);
        return calc.sigmas;
    };
    // Stress worked out apart from the class: e = ηs·e0 + ys with e0 = 300e6/500e3 = 600 and ys =
    // h/2 − as = 260.
    auto expected = [](float etas) {
        const float e = etas * 600 + 260;
        const float z = (0.87f - 0.12f * (560 / e) * (560 / e)) * 560;
        return 500e3f * (e - z) / (1963 * z);
    };
    EXPECT_NEAR(stressAt(14 * 600), expected(1), 0.01);
    EXPECT_NEAR(stressAt(14.1f * 600), expected(1.046389f), 0.02);
    // e0/h 0.55 gives three advisory lines, 0.56 none.
    rec.l0 = 6000;
    calcframe::ResetMessageState();
    // e0 = 165e6/500e3 = 330 mm, and 330/600 = 0.55 still counts as small; 168e6 gives 336 mm and
    // passes the threshold.
    calc.Cal(500e3f, 165e6f, 5, &rec);
    EXPECT_EQ(calcframe::Messages().size(), 3u);
    // Messages pile up across calls, so without this reset the three lines above would fail the
    // check for none.
    calcframe::ResetMessageState();
    calc.Cal(500e3f, 168e6f, 5, &rec);
    EXPECT_TRUE(calcframe::Messages().empty());
}

TYPED_TEST(CrCrackBoth, EccentricityAddsEaOnlyUnderCompression) {
    cross_liefeng rec = Rectangle();
    rec.ea = 20;
    TypeParam calc;
    float e0 = 0;
    // The result comes back through the last argument: 300e6/500e3 = 600, plus ea 20 because N is
    // positive.
    calc.Get_e0(500e3f, 300e6f, &rec, e0);
    EXPECT_FLOAT_EQ(e0, 620);
    calc.Get_e0(-500e3f, 300e6f, &rec, e0);
    EXPECT_FLOAT_EQ(e0, 600);
}

TYPED_TEST(CrCrackBoth, StressAtTheCharacteristicStrengthIsFlagged) {
    cross_liefeng rec = Rectangle();
    TypeParam calc;
    // This first run only obtains σs. Feeding the same float back as fyk makes the second run
    // compare exactly equal values, which a rounded literal could not guarantee.
    calc.Cal(0, 200e6f, 2, &rec);
    rec.fyk = calc.sigmas;  // σs = fyk: the comparison is ≥
    const float w = calc.Cal(0, 200e6f, 2, &rec);
    EXPECT_GT(w, 0);  // still computed
    EXPECT_EQ(calc.if_CJCX(), 1);
    EXPECT_EQ(calc.szMessage, "钢筋应力 = 209.12(N/mm*mm) >= fyk = 209.12 (N/mm*mm)\n");
    CRTF doc;
    calc.Out_CJCX(doc.GetFile());
    // A copy of the blocks, which keeps the paragraph reference taken from it valid to the end of
    // the test.
    const auto blocks = doc.GetDocument().blocks;
    ASSERT_EQ(blocks.size(), 1u);
    const auto& p = std::get<calcframe::doc::Paragraph>(blocks[0]);
    ASSERT_FALSE(p.runs.empty());
    EXPECT_EQ(p.runs[0].rgb, 0xFF0000);
    // A next calculation clears the flag.
    rec.fyk = 400;
    calc.Cal(0, 200e6f, 2, &rec);
    EXPECT_EQ(calc.if_CJCX(), 0);
}

TYPED_TEST(CrCrackBoth, NothingToComputeButRatioKept) {
    cross_liefeng rec = Rectangle();
    TypeParam calc;
    EXPECT_EQ(calc.Cal(0, 0, 2, &rec), 0);
    EXPECT_NEAR(calc.rhote, 0.081792, 1e-6);  // bending without moment keeps ρte
    rec.As = 100;
    calc.Cal(0, 0, 2, &rec);
    // 100/24000 = 0.0042 lies below the lower bound, so ρte is raised to exactly 0.01.
    EXPECT_EQ(calc.rhote, 0.01f);  // clamped
    EXPECT_EQ(calc.Cal(0, 100e6f, 1, &rec), 0);  // tension without force
    // With h = 0 the effective depth h − as would be −40; the result is 0 instead of a width from
    // a negative lever arm.
    rec.h = 0;
    EXPECT_EQ(calc.Cal(0, 100e6f, 2, &rec), 0);
}

// Circles by the 2011 rules: D 1000, as 60, c 50, d 25, As = 20 × Ø25.
TEST(CrCrack2011Circle, BendingWithTheRingArea) {
    cross_liefeng rec = Rectangle();
    rec.type = 7;
    // For a circle the diameter goes into both h and b, so r = 500.
    rec.h = rec.b = 1000;
    rec.as = 60;
    rec.c = 50;
    rec.As = 9817.5f;
    CJsLieFen2011 calc;
    const float w = calc.Cal(0, 1000e6f, 2, &rec);
    // t = (r − as)/r = 0.88; σs = M/((0.45 + 0.26t)·As·r); β = 0.4 + 2.5ρ;
    // Ate = π(r² − (r − 2as)²)/β.
    EXPECT_NEAR(calc.sigmas, 300.12, 0.01);
    EXPECT_NEAR(calc.Get_Beta(0, 1000e6f, 2, &rec), 0.43125, 1e-5);
    EXPECT_NEAR(calc.Ate, 769280, 5);
    EXPECT_NEAR(calc.rhote, 0.012762, 1e-6);
    // ρte = 9817.5/769280 is above the 0.01 bound and is used as it is: 1.5·300.12/2e5·(50 +
    // 25)/(0.30 + 1.4·0.012762) = 0.5311.
    EXPECT_NEAR(w, 0.53109, 1e-4);
    // η held at 0.365: small eccentric tension e0/r 0.5, large 0.2.
    float stress = 0;
    // The stress helpers are called directly and answer through the last argument. With N = 1000
    // kN the expected stresses are about 150.19 here and 191.90 for the second call.
    calc.Get_stres_XiaoPianLa(-1000e3f, 250e6f, &rec, stress);
    EXPECT_NEAR(stress, 1000e3 * (1 + 1.3 * 0.365) / 9817.5, 0.01);
    calc.Get_stres_DaPianLa(-1000e3f, 100e6f, &rec, stress);
    EXPECT_NEAR(stress, 1000e3 * std::pow(0.365, 3) / (9817.5 * (0.45 + 0.26 * 0.88) *
                                                         std::pow(0.365 - 0.17, 2)),
                0.05);
}

TEST(CrCrack2011Circle, RingsAreNotSupported) {
    cross_liefeng rec = Rectangle();
    rec.type = 8;
    CJsLieFen2011 calc;
    calcframe::ResetMessageState();
    const double m = 1e8;
    EXPECT_EQ(calc.GetAte(2, &rec, nullptr, &m), -1);
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back().text, "暂不支持环形和圆孔方形");
    // Cal answers 0 for the unsupported shape, the same value it gives when there is nothing to
    // compute, while GetAte and GetWmax answer −1. Callers cannot use one test for both.
    EXPECT_EQ(calc.Cal(0, 100e6f, 2, &rec), 0);
    EXPECT_EQ(calc.GetWmax(2, 200.0, &rec), -1);
}

// 1998 circle: D 1000, as 60, As 4712.4 (ρ 0.006), Ec 2.8e4, N 1000 kN.
cross_liefeng Circle98() {
    cross_liefeng rec = Rectangle();
    rec.type = 7;
    rec.h = rec.b = 1000;
    rec.as = 60;
    rec.Ec = 2.8e4f;
    rec.As = 4712.4f;
    return rec;
}

TEST(CrCrack98Circle, EccentricCompression) {
    cross_liefeng rec = Circle98();
    CJsLieFen calc;
    const float w = calc.Cal(1000e3f, 500e6f, 5, &rec);  // e0/r = 1
    // α = (η(614αEρ + 48.2) + 203.6t²αEρ − 24.4)/(η(390αEρ + 50) − 27.3) = 1.44292.
    EXPECT_NEAR(calc.sigmas, 172.07, 0.02);
    // w = k·(30 + d)/(0.28 + 10ρte) with ρte = As/(πD²/4) = 0.006.
    EXPECT_NEAR(w, 1.5f * calc.sigmas / 2e5f * 55 / (0.28f + 0.06f), 1e-6);
    // ρte stays at 0.006 in this formula. Raised to 0.01, the denominator would be 0.38 instead of
    // 0.34 and the width about 0.187.
    EXPECT_NEAR(w, 0.20876, 1e-4);
}

TEST(CrCrack98Circle, WholeSectionInCompressionHasNoCrack) {
    for (float ratio : {0.40f, 0.41f, 0.45f}) {
        cross_liefeng rec = Circle98();
        CJsLieFen calc;
        // M is chosen so that e0 = ratio·r, giving 200, 205 and 225 mm; at e0 = 500 mm the test
        // above still finds tension in the steel.
        const float w = calc.Cal(1000e3f, ratio * 500 * 1000e3f, 5, &rec);
        EXPECT_EQ(calc.sigmas, 0) << ratio;
        EXPECT_EQ(w, 0) << ratio;
    }
}

TEST(CrCrack98, RingsAndHoledSquaresInAxialTension) {
    for (int type : {8, 9}) {
        cross_liefeng rec = Rectangle();
        rec.type = type;
        CJsLieFen calc;
        float ratio = 0;
        EXPECT_EQ(calc.Get_rho_te(-500e3f, 0, 1, &rec, ratio), 0);
        // The same pull on the type 1 rectangle gives 0.33327, so the zero here comes from the
        // section type and not from the load.
        EXPECT_EQ(calc.Cal(-500e3f, 0, 1, &rec), 0);
    }
}

// Composite beam: h 800, h3 150, as 40 (h0 760, h01 610), b 300, As 2000.
cross_liefeng Composite() {
    cross_liefeng rec = Rectangle();
    rec.type = 5;
    rec.h = 800;
    rec.h3 = 150;
    rec.b3 = 300;
    rec.As = 2000;
    return rec;
}

TEST(CrCrackComposite, TwoStageStress) {
    cross_liefeng rec = Composite();
    CJsLieFen2011 calc;
    // σl1s = (1 − 1.5(1 − h01/h0)²)·M1/(0.87·As·h01); σl2s = M2/(0.87·As·h0).
    EXPECT_NEAR(calc.GetSigmal1s(150e6, &rec), 133.065, 1e-3);
    EXPECT_NEAR(calc.GetSigmal2s(250e6, &rec), 189.050, 1e-3);
    // The stage stresses add up: 133.065 + 189.050 = 322.115. With ρte = 2000/24000 = 0.08333, w =
    // 1.5·322.115/2e5·55/0.41667 = 0.31889.
    EXPECT_NEAR(calc.Cal_DH(150e6f, 250e6f, &rec), 0.31889, 1e-5);
    // Hogging moments give the same width (the record describes the
    // tension face), and a first-stage moment alone counts.
    EXPECT_NEAR(calc.Cal_DH(-150e6f, -250e6f, &rec), 0.31889, 1e-5);
    // Read after the hogging call, so the stored stress is positive although both moments were
    // negative.
    EXPECT_NEAR(calc.sigmas, 322.115, 1e-2);
    EXPECT_NEAR(calc.Cal_DH(150e6f, 0, &rec), 0.13173, 1e-5);
    const double m1[1] = {150e6};
    EXPECT_NEAR(calc.GetWmax(1, m1, 250e6, &rec),
                calc.GetWmax(2, calc.GetSigmals(1, m1, 250e6, &rec), &rec), 1e-6);
    const cross_liefeng pair[2] = {rec, rec};
    const double m2[2] = {150e6, 50e6};
    // Mode 2 takes two first-stage moments with a matching pair of records and adds both
    // first-stage stresses to the second-stage one: 133.065 + 44.355 + 189.050 = 366.47.
    EXPECT_NEAR(calc.GetSigmals(2, m2, 250e6, pair),
                calc.GetSigmal1s(150e6, &rec) + calc.GetSigmal1s(50e6, &rec) +
                    calc.GetSigmal2s(250e6, &rec),
                1e-9);
    EXPECT_EQ(calc.GetSigmals(3, m1, 250e6, &rec), 0);
}

TEST(CrCrackArea, LeastAreaForAWidthLimit) {
    cross_liefeng rec = Rectangle();
    CJsLieFen2011 calc;
    // The start area 1963 gives 0.20811, over the limit 0.2, so the search must add steel. Its
    // ceiling is n bars of diameter d, here 10·490.87 mm².
    const double area = calc.GetAsByWmax(0, 200e6, 2, 0.2, 10, &rec);
    EXPECT_NEAR(area, 2028.18, 0.05);
    EXPECT_EQ(rec.As, static_cast<float>(area));
    // Each probe uses a fresh section and calculator, because the search has overwritten rec.As.
    auto width = [&](double as) {
        cross_liefeng probe = Rectangle();
        probe.As = static_cast<float>(as);
        CJsLieFen2011 c;
        return c.Cal(0, 200e6f, 2, &probe);
    };
    EXPECT_NEAR(width(area), 0.19959, 1e-5);
    // Taking 5 mm² away already exceeds 0.2, which shows the answer lies within 5 mm² of the least
    // area.
    EXPECT_NEAR(width(area - 5), 0.20022, 1e-5);
    // Not within n = 4 bars: −1 with As at the cap 4·π·25²/4.
    rec = Rectangle();
    // On failure rec.As is still changed, so the return value must be checked before the area is
    // used.
    EXPECT_EQ(calc.GetAsByWmax(0, 200e6, 2, 0.2, 4, &rec), -1);
    EXPECT_NEAR(rec.As, 1963.5, 0.05);
    // A start within the limit is returned unchanged.
    rec = Rectangle();
    EXPECT_NEAR(calc.GetAsByWmax(0, 200e6, 2, 0.3, 10, &rec), 1963, 1e-3);
    rec.As = 10;  // below one bar: the bar
    // One Ø25 bar, 490.87 mm², already gives about 1.05 mm, well within the limit 5.0, so the
    // search ends at its lower bound.
    EXPECT_NEAR(calc.GetAsByWmax(0, 200e6, 2, 5.0, 10, &rec), std::numbers::pi * 625 / 4, 1e-3);
}

TEST(CrCrackArea, PropertyOverSectionsCasesAndLimits) {
    struct Row {
        int forceCase;
        double N, M, wlim;
        float b, h;
    };
    const Row rows[] = {
        {2, 0, 150e6, 0.2, 300, 600},    {2, 0, 400e6, 0.25, 400, 900},
        {1, -600e3, 0, 0.2, 300, 600},   {3, -500e3, 50e6, 0.15, 300, 600},
        {4, -200e3, 250e6, 0.2, 350, 700}, {5, 800e3, 500e6, 0.25, 400, 800},
    };
    for (const Row& row : rows) {
        cross_liefeng rec = Rectangle();
        rec.b = rec.bf = rec.bf1 = row.b;
        rec.h = row.h;
        // A start far below the need makes the search climb in every row; 60 bars put the ceiling
        // near 29450 mm².
        rec.As = 500;
        CJsLieFen2011 calc;
        const double area = calc.GetAsByWmax(row.N, row.M, row.forceCase, row.wlim, 60, &rec);
        ASSERT_GT(area, 0) << row.forceCase;
        auto width = [&](double as) {
            cross_liefeng probe = rec;
            probe.As = static_cast<float>(as);
            CJsLieFen2011 c;
            return c.Cal(static_cast<float>(row.N), static_cast<float>(row.M), row.forceCase,
                         &probe);
        };
        EXPECT_LE(width(area), row.wlim) << row.forceCase;
        // The search does not go below one bar, so near that bound a smaller area might also meet
        // the limit and the check for least area would not apply.
        if (area - 5 > std::numbers::pi * 625 / 4) {
            EXPECT_GT(width(area - 5), row.wlim) << row.forceCase;
        }
    }
}

TEST(CrCrackArea, CompositeFormTakesModesOneAndTwoOnly) {
    cross_liefeng rec = Composite();
    CJsLieFen2011 calc;
    const double m1[1] = {150e6};
    const double area = calc.GetAsByWmax(1, m1, 250e6, 0.2, 20, &rec);
    ASSERT_GT(area, 2000);
    // The check needs the section as it was before the search, with just the found area put in.
    cross_liefeng probe = Composite();
    probe.As = static_cast<float>(area);
    CJsLieFen2011 check;
    EXPECT_LE(check.Cal_DH(150e6f, 250e6f, &probe), 0.2);
    // Here an unknown mode gives −1, whereas GetSigmals answers it with a stress of 0.
    EXPECT_EQ(calc.GetAsByWmax(3, m1, 250e6, 0.2, 20, &rec), -1);
    rec.type = 7;
    // Mode 1 was accepted above, so this refusal comes from the section type alone.
    EXPECT_EQ(calc.GetAsByWmax(1, m1, 250e6, 0.2, 20, &rec), -1);
}

}  // namespace

}  // namespace crack_width_test
