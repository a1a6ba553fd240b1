// Short- and long-term stiffness and deflection.

#include <gtest/gtest.h>

#include <sectiondesign/js_naodu.h>

namespace {

// b 250, h 500, as 35 (h0 465), As 1256, ftk 1.78, Ec 2.8e4, Es 2e5, l0 6 m.
cross_naodu Rectangle() {
    cross_naodu rec;
    rec.type = 0;
    rec.h = 500;
    rec.b = rec.bf = rec.bf1 = 250;
    rec.ftk = 1.78f;
    rec.Ec = 2.8e4f;
    rec.Es = 2e5f;
    rec.As = 1256;
    rec.as = 35;
    rec.l0 = 6000;
    return rec;
}

TEST(CrStiffness, WorkedRectangle) {
    cross_naodu rec = Rectangle();
    CJsNaoDu calc;
    const float f = calc.Cal_NaoDu(100e6f, 80e6f, 1, &rec);
    // σsk = Mk/(0.87·As·h0); ρte = As/(0.5·b·h); ψ = 1.1 − 0.65·ftk/(ρte·σsk).
    EXPECT_NEAR(calc.sigmask, 196.81, 0.01);
    EXPECT_NEAR(calc.rhote, 0.020096, 1e-6);
    EXPECT_NEAR(calc.psi, 0.80746, 1e-5);
    EXPECT_NEAR(calc.Bs / 3.4126e13, 1, 1e-4);
    EXPECT_FLOAT_EQ(calc.theta, 2.0f);
    EXPECT_NEAR(calc.B / 1.8959e13, 1, 1e-4);
    EXPECT_NEAR(f, 19.78, 0.01);
    EXPECT_EQ(calc.f, f);
    EXPECT_EQ(calc.Mk, 100e6f);
}

TEST(CrStiffness, SupportFactorsMatchBeamTheory) {
    // With B = EI and a uniform load q (Timoshenko & Gere, deflection
    // tables): simple span 5ql⁴/384 with M = ql²/8 → 5/48·M·l²/B;
    // cantilever ql⁴/8 with M = ql²/2 → 1/4; both ends fixed ql⁴/384 with
    // the midspan M = ql²/24 → 1/16.
    struct Row {
        int support;
        double factor;
    };
    for (const Row row : {Row{0, 1.0 / 4}, Row{1, 5.0 / 48}, Row{3, 1.0 / 16}}) {
        cross_naodu rec = Rectangle();
        CJsNaoDu calc;
        const float f = calc.Cal_NaoDu(100e6f, 80e6f, row.support, &rec);
        EXPECT_NEAR(f * calc.B / (100e6 * 6000.0 * 6000.0), row.factor, 1e-6) << row.support;
    }
}

TEST(CrStiffness, ClampsAndFlanges) {
    CJsNaoDu calc;
    // ψ held at 0.4 under a small moment, at 1.0 never exceeded; ρte ≥ 0.01.
    cross_naodu rec = Rectangle();
    calc.Get_Bs(10e6f, &rec);
    EXPECT_EQ(calc.psi, 0.4f);
    rec.As = 300;
    calc.Get_Bs(100e6f, &rec);
    EXPECT_EQ(calc.rhote, 0.01f);
    EXPECT_LE(calc.psi, 1.0f);

    // γf′ takes min(hf′, 0.2·h0); a rectangle ignores its flange fields.
    cross_naodu t = Rectangle();
    t.bf1 = 600;
    t.hf1 = 200;  // above 0.2·465 = 93
    cross_naodu capped = t;
    capped.hf1 = 93;
    t.type = capped.type = 1;
    EXPECT_FLOAT_EQ(calc.Get_Bs(100e6f, &t), calc.Get_Bs(100e6f, &capped));
    cross_naodu rect = Rectangle();
    cross_naodu rectWithFlange = Rectangle();
    rectWithFlange.bf1 = 600;
    rectWithFlange.hf1 = 100;
    EXPECT_FLOAT_EQ(calc.Get_Bs(100e6f, &rect), calc.Get_Bs(100e6f, &rectWithFlange));
}

TEST(CrStiffness, LongTermFactor) {
    CJsNaoDu calc;
    cross_naodu rec = Rectangle();
    rec.As1 = rec.As;  // ρ′ = ρ
    calc.Get_B(100e6f, 80e6f, &rec);
    EXPECT_FLOAT_EQ(calc.theta, 1.6f);
    // A T with only a tension flange becomes an inverted T: θ × 1.2.
    cross_naodu inverted = Rectangle();
    inverted.type = 1;
    inverted.bf = 600;
    inverted.hf = 120;
    calc.Get_B(100e6f, 80e6f, &inverted);
    EXPECT_EQ(inverted.type, 3);
    EXPECT_FLOAT_EQ(calc.theta, 2.4f);
    // Mq = Mk: B = Bs/θ.
    cross_naodu same = Rectangle();
    const float b = calc.Get_B(100e6f, 100e6f, &same);
    EXPECT_NEAR(b, calc.Bs / calc.theta, calc.Bs * 1e-6);
}

TEST(CrStiffness, UncomputableCases) {
    CJsNaoDu calc;
    cross_naodu rec = Rectangle();
    EXPECT_EQ(calc.Cal_NaoDu(100e6f, 80e6f, 7, &rec), -1);
    EXPECT_EQ(calc.f, -1);
    rec.As = 0;  // ρ = 0 gives B = 0
    EXPECT_EQ(calc.Get_B(100e6f, 80e6f, &rec), 0);
    EXPECT_EQ(calc.Cal_NaoDu(100e6f, 80e6f, 1, &rec), -1);
}

}  // namespace
