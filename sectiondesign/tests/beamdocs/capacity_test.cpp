// The check of given reinforcement against independent closed forms of the
// rectangular stress block and of T-beam equilibrium.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/pj_beam_chengzai.h>

namespace capacity_test {

// b 300, h 600, as = as′ 40, C30, HRB400 bars, HPB300 stirrups, mid-span.
ChengZaiInput Rect(float As, float As1) {
    // s and Asv keep their defaults, which the shear check takes as no stirrups; the shear tests
    // that need stirrups set them. With as = 40 the effective depth h0 is 560 in the sums below.
    ChengZaiInput in;
    in.nType = 1;
    in.b = 300;
    in.h = 600;
    in.nConGrade = 30;
    in.as = in.as1 = 40;
    in.nZJGradeLa = in.nZJGradeYa = 3;
    in.nGJGrade = 1;
    in.As = As;
    in.As1 = As1;
    return in;
}

ChengZaiInput T(float As) {
    ChengZaiInput in = Rect(As, 0);
    in.nType = 2;
    in.b = 250;
    in.bfYa = 600;
    in.hfYa = 100;
    return in;
}

// Prepares the input, then runs the bending check, type 1 as a rectangle and other types as a
// flanged section. m_dMu is in N·mm, so dividing by 1e6 gives kN·m.
double Mu(const ChengZaiInput& in) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    PJ_BEAM_ChengZai_GangGong2011 check;
    check.Ini_ChengZai(in);
    if (in.nType == 1)
        check.Bent_ChengZai_JX();
    else
        check.Bent_ChengZai_T();
    return check.m_dMu / 1e6;
}

TEST(SdChengZaiFlexure, ClosedForms) {
    const double fc = 14.3, fy = 360, b = 300, h0 = 560;
    // x = As·fy/(fc·b), Mu = As·fy·(h0 − x/2).
    const double x1 = 1500 * fy / (fc * b);
    EXPECT_NEAR(x1, 125.87, 0.01);
    EXPECT_NEAR(Mu(Rect(1500, 0)), 1500 * fy * (h0 - x1 / 2) / 1e6, 1e-3);
    EXPECT_NEAR(Mu(Rect(1500, 0)), 268.41, 0.01);
    // x = 41.96 ≤ 2as′: Mu = As·fy·(h0 − as′).
    EXPECT_NEAR(500 * fy / (fc * b), 41.96, 0.01);
    // The net steel 1500 − 1000 = 500 gives a depth under 2as′ = 80, so the top bars do not reach
    // full stress and moments are taken about them: 540000·520 = 280.8 kN·m.
    EXPECT_NEAR(Mu(Rect(1500, 1000)), 280.80, 0.01);
    // x = 167.83: Mu = fc·b·x·(h0 − x/2) + As′·fy·(h0 − as′).
    const double x3 = 2000 * fy / (fc * b);
    EXPECT_NEAR(x3, 167.83, 0.01);
    // Here 167.83 exceeds 80, so both bar groups yield: 720000·476.08 + 360000·520 = 529.98 kN·m.
    EXPECT_NEAR(Mu(Rect(3000, 1000)), (fc * b * x3 * (h0 - x3 / 2) + 1000 * fy * 520) / 1e6, 1e-3);
    EXPECT_NEAR(Mu(Rect(3000, 1000)), 529.98, 0.01);
    // T: x = 83.92 within the flange; x = 162.10 in the web.
    const double xt = 2000 * fy / (fc * 600);
    EXPECT_NEAR(xt, 83.92, 0.01);
    EXPECT_NEAR(Mu(T(2000)), fc * 600 * xt * (h0 - xt / 2) / 1e6, 1e-3);
    EXPECT_NEAR(Mu(T(2000)), 372.99, 0.01);
    // Treated as a rectangle 600 wide, x would be 125.87, more than the 100 mm flange. The
    // overhangs then take fc·350·100 = 500.5 kN and the web the other 579.5 kN.
    const double xw = (3000 * fy - fc * 350 * 100) / (fc * 250);
    EXPECT_NEAR(xw, 162.10, 0.01);
    EXPECT_NEAR(Mu(T(3000)), (fc * 350 * 100 * (h0 - 50) + fc * 250 * xw * (h0 - xw / 2)) / 1e6, 1e-3);
    EXPECT_NEAR(Mu(T(3000)), 532.81, 0.01);
}

TEST(SdChengZaiFlexure, PlainConcreteAndSeismic) {
    calcframe::ResetMessageState();
    calcframe::Scoped<int> edition{G_guifan, 2011};
    PJ_BEAM_ChengZai_GangGong2011 check;
    check.Ini_ChengZai(Rect(0, 0));
    check.Bent_ChengZai_JX();
    // Mp = 0.5·γm·ft·b·h²/6 with γm = 1.75·(0.7 + 120/600) = 1.575.
    EXPECT_NEAR(check.Get_rm(), 1.575, 1e-9);
    EXPECT_NEAR(check.m_dMu / 1e6, 0.5 * 1.575 * 1.43 * 300 * 600 * 600 / 6 / 1e6, 1e-6);
    EXPECT_NEAR(check.m_dMu / 1e6, 20.27, 0.01);
    EXPECT_EQ(check.m_bFlag[PJ_BEAM_ChengZai_GangGong2011::kUnder], 1);
    EXPECT_EQ(check.m_strMsg[PJ_BEAM_ChengZai_GangGong2011::kUnder], "无抗拉纵筋，按素砼抗弯计算\n");

    ChengZaiInput seismic = Rect(1500, 0);
    seismic.nKangZhen = 2;
    seismic.bKangZhenCheck = 1;
    // The seismic check divides the static capacity by 0.75, so 268.41 becomes 357.88; nKangZhen
    // and bKangZhenCheck are both set for this.
    EXPECT_NEAR(Mu(seismic), 268.41 / 0.75, 0.02);
}

TEST(SdChengZaiTables, PlasticityFactorByHeight) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    struct Case {
        int h;
        double gm;
    } cases[] = {{30, 2.2}, {400, 1.75}, {600, 1.575}, {1600, 1.75 * 0.775}, {2000, 1.75 * 0.775}};
    // The height factor 0.7 + 120/h is 1 at 400 and 0.9 at 600. From 1600 on it stays at 0.775, so
    // 2000 gives the same result as 1600.
    for (const Case& c : cases) {
        PJ_BEAM_ChengZai_GangGong2011 check;
        ChengZaiInput in = Rect(1000, 0);
        in.h = c.h;
        check.Ini_ChengZai(in);
        EXPECT_NEAR(check.Get_rm(), c.gm, 1e-9) << c.h;
    }
    // Flanged rows: T with a wide tension flange, I by the flange ratios.
    struct Flanged {
        int type, bt, ht, bc, hc;
        double gm;
    } flanged[] = {
        {3, 300, 100, 300, 0, 1.75},      // no flange counts
        {3, 900, 60, 250, 0, 1.5},        // tension flange only, Wt/b 3.6 > 2, ht/h < 0.2
        {3, 900, 150, 250, 0, 1.75},      // ht/h 0.25
        {3, 500, 100, 700, 100, 1.75},    // wc 2.8 ≤ 3, wt 2 ≤ 2
        {3, 1100, 60, 1500, 100, 1.25},   // 3 < wc 6 < 8, wt 4.4 > 4, r < 0.2
        {3, 250, 0, 2500, 100, 1.75},     // compression flange only
        {3, 1000, 200, 2500, 100, 1.5},   // wc 10 ≥ 8, r 0.33 > 0.3
    };
    for (const Flanged& c : flanged) {
        PJ_BEAM_ChengZai_GangGong2011 check;
        ChengZaiInput in = Rect(1000, 0);
        in.nType = c.type;
        in.b = 250;
        // At h = 400 the height factor is 0.7 + 120/400 = 1, so the expected numbers are the
        // flange table's values themselves.
        in.h = 400;
        in.bfLa = c.bt, in.hfLa = c.ht, in.bfYa = c.bc, in.hfYa = c.hc;
        if (c.bt < 250) in.bfLa = 250;
        check.Ini_ChengZai(in);
        EXPECT_NEAR(check.Get_rm(), c.gm, 1e-9) << c.bt << " " << c.bc;
    }
}

TEST(SdChengZaiShear, StirrupsAndSectionFactor) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    PJ_BEAM_ChengZai_GangGong2011 check;
    ChengZaiInput in = Rect(1500, 0);
    in.s = 150;
    // Two legs of 8 mm: 2·π·64/4 = 100.5 mm². At 150 mm spacing they add 101.3 kN to the
    // concrete's 168.2 kN.
    in.Asv = static_cast<float>(2 * std::numbers::pi * 16);
    check.Ini_ChengZai(in);
    check.Sheer_ChengZai();
    // Vu = 0.7·βh·ft·b·h0 + fyv·Asv·h0/s.
    EXPECT_NEAR(check.m_dVu / 1000, (0.7 * 1.43 * 300 * 560 + 270 * 2 * std::numbers::pi * 16 * 560 / 150) / 1000,
                0.01);
    EXPECT_NEAR(check.m_dVu / 1000, 269.50, 0.01);

    // The limit 0.25·βc·fc·b·h0 by hw/b: 4 → 0.25, 5 → 0.225, 6 → 0.2.
    struct Case {
        int h;
        double factor;
    } cases[] = {{1240, 0.25}, {1540, 0.225}, {1840, 0.2}};
    for (const Case& c : cases) {
        ChengZaiInput deep = Rect(1500, 0);
        deep.h = c.h;
        deep.s = 50;
        deep.Asv = 20000;  // stirrups far beyond the limit
        check.Ini_ChengZai(deep);
        check.Sheer_ChengZai();
        // h0 = h − 40 gives 1200, 1500 and 1800, hence hw/b of 4, 5 and 6 at b = 300. At 5 the
        // factor lies halfway between the ends: 0.225·14.3·300·1500 = 1447875 N.
        EXPECT_NEAR(check.m_dVu, c.factor * 14.3 * 300 * (c.h - 40), 1.0) << c.h;
    }
}

TEST(SdChengZaiShear, NoStirrupsGiveAFiniteCapacity) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    PJ_BEAM_ChengZai_GangGong2011 check;
    check.Ini_ChengZai(Rect(1500, 0));
    check.Sheer_ChengZai();
    EXPECT_TRUE(std::isfinite(check.m_dVu));
    // Only the concrete term is left, 0.7·1.43·300·560 = 168168 N; the stirrup term with Asv/s has
    // to drop out.
    EXPECT_NEAR(check.m_dVu, 0.7 * 1.43 * 300 * 560, 1.0);
    EXPECT_EQ(check.m_bFlag[PJ_BEAM_ChengZai_GangGong2011::kStirrups], 1);
    EXPECT_EQ(check.m_strMsg[PJ_BEAM_ChengZai_GangGong2011::kStirrups],
              "抗剪箍筋不足 配箍率Av/(b*s) = 0.00% < Av_min = 0.12%\n");
    // A shortage of stirrups shows in if_GZPJ, while the over-reinforced section of the next test
    // shows in if_CJCX; the two results are kept apart.
    EXPECT_EQ(check.if_GZPJ(), 1);
    EXPECT_EQ(check.if_CJCX(), 0);
}

TEST(SdChengZaiHooks, NotesByKind) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    PJ_BEAM_ChengZai_GangGong2011 check;
    // Far beyond the maximum ratio: over-reinforced, in the failure notes.
    check.Ini_ChengZai(Rect(8000, 0));
    check.Bent_ChengZai_JX();
    EXPECT_EQ(check.if_CJCX(), 1);
    EXPECT_EQ(check.if_GZPJ(), 0);
    // The ratio is capped at ρmax·b·h, whose depth still passes ξb·h0: the
    // later ξ note takes the buffer.
    EXPECT_EQ(check.m_strMsg[PJ_BEAM_ChengZai_GangGong2011::kOver], "抗弯受拉纵筋超筋__超筋梁 ξ = 0.55 > ξb = 0.52\n");
    // Capped at the balanced moment α1·fc·b·h0²·ξb(1 − 0.5ξb).
    const double ksib = check.Ksaib;
    EXPECT_NEAR(check.m_dMu, 14.3 * 300 * 560.0 * 560 * ksib * (1 - 0.5 * ksib), 1e3);
    // Below the minimum ratio: the under-reinforced note.
    check.Ini_ChengZai(Rect(200, 0));
    check.Bent_ChengZai_JX();
    EXPECT_EQ(check.if_GZPJ(), 1);
    // The ratio uses the full height: 200 / (300·600) = 0.11%. With h0 = 560 it would print as
    // 0.12%.
    EXPECT_EQ(check.m_strMsg[PJ_BEAM_ChengZai_GangGong2011::kUnder], "抗弯受拉纵筋不足__少筋梁 配筋率 = 0.11% < 0.20%\n");
}

// Bad input is not refused: Ini_ChengZai posts a message, puts in a usable value and goes on.
TEST(SdChengZaiInput, ReplacementsWithTheirMessages) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    struct Case {
        void (*edit)(ChengZaiInput&);
        int code;
        const char* text;
    } cases[] = {
        {[](ChengZaiInput& in) { in.nType = 2, in.bfYa = 200; }, 201, "错误：bf'小于b!"},
        {[](ChengZaiInput& in) { in.nType = 3, in.bfLa = 200, in.bfYa = 400; }, 201, "错误：bf或bf'小于b!"},
        {[](ChengZaiInput& in) { in.as = 0; }, 301, "承载力计算时as,as'错误 !"},
        {[](ChengZaiInput& in) { in.nKangZhen = 5; }, 210, "承载力计算时抗震等级错 !"},
        {[](ChengZaiInput& in) { in.nConGrade = 7; }, 201, "配筋计算时混凝土强度等级错误!"},
        {[](ChengZaiInput& in) { in.nGJGrade = 9; }, 210, "配筋计算时钢筋强度等级错误!"},
        {[](ChengZaiInput& in) { in.nPosition = 0, in.nKangZhen = 1, in.As1 = 600; }, 0,
         "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=1200 mm2\n"},
    };
    for (const Case& c : cases) {
        calcframe::ResetMessageState();
        ChengZaiInput in = Rect(1500, 0);
        // In the last row the 600 mm² of top bars allow twice their area in tension at a support
        // of seismic grade 1, so only 1200 of the 1500 mm² count.
        c.edit(in);
        PJ_BEAM_ChengZai_GangGong2011 check;
        check.Ini_ChengZai(in);
        ASSERT_FALSE(calcframe::Messages().empty()) << c.text;
        EXPECT_EQ(calcframe::Messages().front().code, c.code) << c.text;
        EXPECT_EQ(calcframe::Messages().front().text, c.text);
    }
    // The replaced values: 30 mm centroids, the flange at web width, fy 310.
    PJ_BEAM_ChengZai_GangGong2011 check;
    ChengZaiInput in = Rect(1500, 0);
    in.as = 0;
    in.nGJGrade = 9;
    check.Ini_ChengZai(in);
    EXPECT_EQ(check.as, 30);
    EXPECT_EQ(check.h0, 570);
    EXPECT_EQ(check.fyv, 310);
    // ξb at a support of seismic grade 1.
    in = Rect(1500, 1000);
    in.nPosition = 0;
    in.nKangZhen = 1;
    check.Ini_ChengZai(in);
    // Top steel of 1000 against 1500 is above the ratio of one half needed here, so no tension
    // steel is cut back; ξb is 0.25 in place of the 0.52 seen at mid-span.
    EXPECT_FLOAT_EQ(check.Ksaib, 0.25f);
}

// The driver's two operations on a designed rectangle.
struct Rig {
    // Declared first, so the edition is set before data, result and driver are built, and it is
    // destroyed after them.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    Rig() {
        data.m_fb = 300;
        data.m_fh = 600;
        data.m_dAs[0] = data.m_dAs[1] = 40;
        data.m_nConGrade = 30;
        data.m_nZJGrade[0] = data.m_nZJGrade[1] = 3;
        data.m_nZJD[0] = data.m_nZJD[1] = 20;
        data.m_nGJGrade = 1;
        data.m_nGJLegs = 2;
        data.m_nGJD[1] = 8;
        data.m_bCrackBack = 0;
        data.m_fM = 200;
        data.m_fV = 150;
        data.m_fT = 0;
        // The driver works on data by address: a later change to rig.data.m_fM reaches it without
        // another SetData. A Rig must therefore not be copied or moved.
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
    }
};

TEST(SdChengZaiDriver, SelectedBarsAndTheVerdict) {
    Rig rig;
    // JiSuan selects the bars that the capacity check then reads from result.m_XuanJin, so it has
    // to run first.
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    calcframe::ResetMessageState();
    EXPECT_EQ(rig.driver.ChengZaiLi_JiSuan(), 1);
    const float mu = beamres::CapacityMu(rig.result);
    // The selected bottom bars by the closed form.
    const double As = rig.result.m_XuanJin.m_OneEdge[0].m_dArea;
    const double As1 = rig.result.m_XuanJin.m_OneEdge[1].m_dArea;
    ASSERT_GT(As1, 0);
    EXPECT_EQ(rig.result.m_XuanJin.m_OneEdge[0].m_fas, 40);
    // The top bars count: x = (As − As′)·fy/(fc·b) within 2as′, lever h0 − as′.
    ASSERT_LE((As - As1) * 360 / (14.3 * 300), 80);
    // The lever 560 − 40 = 520 is right only because the depth was just held within 2as′ = 80; a
    // deeper stress block would need the full formula.
    EXPECT_NEAR(mu, As * 360 * 520 / 1e6, 0.01);
    EXPECT_EQ(calcframe::Messages().back().text, calcframe::FormatTyped("正截面受弯承载力Mu=%.2fkN.m", mu));
    EXPECT_GT(beamres::CapacityVu(rig.result), 0);

    // The verdict allows a tiny shortfall: a moment about 5e-7 above Mu in relative terms still
    // passes and one 2e-6 above fails, so the tolerance lies in between.
    struct Case {
        double factor;
        const char* verdict;
    } cases[] = {{1.0, " 满足!\n"}, {1 - 5e-7, " 满足!\n"}, {1 - 2e-6, " 不满足!!!\n"}};
    for (const Case& c : cases) {
        // |M| set so that Mu = |M|·factor.
        rig.data.m_fM = static_cast<float>(mu / c.factor);
        calcframe::ResetMessageState();
        rig.driver.ChengZaiLi_YanSuan();
        const std::string text = calcframe::Messages().back().text;
        // The leading space and the line end keep the passing text from being found inside the
        // failing one.
        EXPECT_NE(text.find(c.verdict), std::string::npos) << c.factor << " " << text;
    }
}

TEST(SdChengZaiDriver, LedgerShapesAreNotChecked) {
    Rig rig;
    rig.data.m_nShape = 4;
    calcframe::ResetMessageState();
    // The outputs start at 1, so the zeros below show that the call wrote them. It returns 1
    // although no capacity was worked out; the posted message is what tells the user.
    float mu = 1, vu = 1, tu = 1;
    EXPECT_EQ(rig.driver.BeamJMChengZai(rig.result.m_XuanJin, mu, vu, tu), 1);
    EXPECT_EQ(mu, 0);
    EXPECT_EQ(vu, 0);
    EXPECT_EQ(calcframe::Messages().back().text, "此截面形状暂不支持承载力验算");
}

}  // namespace capacity_test
