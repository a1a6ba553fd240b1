// The frame of the 2011 column rules: coefficients by grade, the balanced
// and limit depths by strain compatibility, the stability table against
// the 1998 table by l0/i, η, the minimum ratios, the dispatch of the
// inherited operations and the copy into the column result.

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_2011.h>
#include <sectiondesign/round_section.h>
#include <sectiondesign/section_result.h>
#include <sectiondesign/yyl_data.h>

#include "columnrules/col98_support.h"

namespace col_frame_2011_test {

using col98test::Materials;

// One strength goes to both fy and fy1, so f′y/fy is 1 in the limit depth of every section made
// with this helper and no tendons. Fields not named here keep the defaults of Materials.
Materials Grade(int grade, float fc, float ft, float fy = 360) {
    Materials m;
    m.grade = grade;
    m.fc = fc;
    m.ft = ft;
    m.fy = m.fy1 = fy;
    return m;
}

// A 2011 rectangle (kN, kN·m, mm; compression negative).
void Rect2011(PJ_COLUMN_GangGong2011& rules, double nKN, double mxKNm, float b, float h, float l0) {
    // Moments go in as N·mm (×1e6) and forces as N (×1e3). The eighth argument, 0 here, is the
    // diameter that the circle cases fill, and the ninth is l0.
    rules.set_value(static_cast<float>(mxKNm * 1e6), 0, 0, 0, static_cast<float>(nKN * 1e3), b, h, 0, l0, 0, 1, 2, 1,
                    COLUMNJM_JX, 0);
}

TEST(ColFrame2011Coefficients, ByConcreteGrade) {
    const struct {
        // Between C50 and C80 the coefficients run linearly: C65 is halfway, so α1 = 1 −
        // 0.06·15/30 = 0.97 and εcu = 0.0033 − 15·1e-5 = 0.00315. Above C80 the first three stay
        // at their end values while εcu goes on falling, to 0.00295 at C85.
        int grade;
        double alfa1, beta1, betac;
        float ecu;
    } cases[] = {{30, 1.0, 0.8, 1.0, 0.0033f},    {50, 1.0, 0.8, 1.0, 0.0033f},    {65, 0.97, 0.77, 0.90, 0.00315f},
                 {80, 0.94, 0.74, 0.80, 0.0030f}, {85, 0.94, 0.74, 0.80, 0.00295f}};
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 rules;
        col98test::Prepare(rules, Grade(c.grade, 14.3f, 1.43f));
        EXPECT_NEAR(rules.Get_Alfa1(), c.alfa1, 1e-12) << c.grade;
        EXPECT_NEAR(rules.Get_Beta1(), c.beta1, 1e-12) << c.grade;
        EXPECT_NEAR(rules.Get_Betac(), c.betac, 1e-12) << c.grade;
        EXPECT_FLOAT_EQ(rules.Get_ecu(), c.ecu) << c.grade;
    }
    PJ_COLUMN_GangGong2011 rules;
    EXPECT_FLOAT_EQ(rules.Get_Betah(500), 1.0f);
    // The depth is counted as 2000 at most, so 3000 gives (800/2000)^0.25 = 0.79527. At 500 the
    // factor stays at 1.
    EXPECT_NEAR(rules.Get_Betah(3000), std::pow(800.0 / 2000, 0.25), 1e-6);
    EXPECT_NEAR(rules.Get_Betah(3000), 0.79527, 5e-6);
}

// ξb = β1/(1 + fy/(εcu·Es)); ξu = β1 − f′y(ξb − β1)/fy.
TEST(ColFrame2011Coefficients, BalancedAndLimitDepths) {
    PJ_COLUMN_GangGong2011 c30;
    col98test::Prepare(c30, Grade(30, 14.3f, 1.43f));
    // 360/(0.0033·2e5) = 0.54545 and 0.8/1.54545 = 0.51765.
    EXPECT_NEAR(c30.csi_b, 0.8 / (1 + 360 / (0.0033 * 2e5)), 1e-6);
    EXPECT_NEAR(c30.csi_b, 0.51765, 5e-6);
    Rect2011(c30, -800, 300, 400, 600, 3000);
    // With f′y = fy the formula reduces to β1 − (ξb − β1) = 0.8 + 0.28235 = 1.08235. Times the
    // effective depth 600 − 40 = 560 this is 606.12, so the limit depth may exceed the section
    // height.
    const double ksiU = 0.8 - (c30.csi_b - 0.8);
    EXPECT_NEAR(c30.GetXu(), ksiU * 560, 1e-3);
    EXPECT_NEAR(c30.GetXu(), 606.12, 0.005);

    PJ_COLUMN_GangGong2011 c60;
    col98test::Prepare(c60, Grade(60, 27.5f, 2.04f));
    // C60 lies a third of the way from C50 to C80: β1 = 0.8 − 0.06·10/30 = 0.78 and εcu = 0.0032,
    // which gives 0.78/1.5625 = 0.4992.
    EXPECT_NEAR(c60.csi_b, 0.78 / (1 + 360 / (0.0032 * 2e5)), 1e-6);
    EXPECT_NEAR(c60.csi_b, 0.4992, 5e-5);

    // Prestressed: fpy − σp0 over εcu·Ep.
    PJ_COLUMN_GangGong2011 tendons;
    tendons.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    // Value 0 is pretensioning, where σp0 = sigma_con − sigma_l = 1395 − 200 = 1195. The tendon
    // fields have to be set before Prepare, because csi_b is already worked out when it returns.
    tendons.iZhangLa = 0;
    tendons.propP.fy = 1320;
    tendons.propP.fy1 = 400;
    tendons.propP.Es = 1.95e5f;
    tendons.sigma_con = 1395;
    tendons.sigma_l = 200;
    col98test::Prepare(tendons, Grade(40, 19.1f, 1.71f));
    // The steel has only 1320 − 1195 = 125 left to yield, so 125/643.5 = 0.19425 and ξb rises to
    // 0.8/1.19425 = 0.66988, well above the 0.51765 of ordinary bars.
    EXPECT_NEAR(tendons.csi_b, 0.8 / (1 + (1320 - 1195) / (0.0033 * 1.95e5)), 1e-6);
    EXPECT_NEAR(tendons.csi_b, 0.66988, 5e-6);
    tendons.ap = tendons.ap1 = 60;
    Rect2011(tendons, -800, 300, 400, 600, 3000);
    // Here fpy − σp0 = 125 takes the place of fy, and the tendon distance 60 makes the effective
    // depth 540. That gives (0.8 + 400·0.13012/125)·540, about 656.8.
    EXPECT_NEAR(tendons.GetXu(), (0.8 - 400 * (tendons.csi_b - 0.8) / (1320 - 1195.0)) * 540, 1e-3);

    // Up to C50 the editions agree (εcu 0.0033, β 0.8).
    for (int grade = 20; grade <= 50; grade += 5) {
        PJ_COLUMN_GangGong98 old;
        PJ_COLUMN_GangGong2011 now;
        // Strength is the same for both objects and all grades, so each comparison should meet at
        // 0.8/(1 + 300/660) = 0.55.
        col98test::Prepare(old, Grade(grade, 14.3f, 1.43f, 300));
        col98test::Prepare(now, Grade(grade, 14.3f, 1.43f, 300));
        EXPECT_FLOAT_EQ(old.csi_b, now.csi_b) << grade;
    }
}

TEST(ColFrame2011Inputs, PrestressFromTheColumnInput) {
    PJ_COLUMN_GangGong2011 rules;
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    // The values 33 and 7 are markers: if they are still there after the call, the tendon fields
    // were not written.
    rules.ap = 33;
    rules.sigma_con = 7;
    // Without data (or without tendons) only the kind changes.
    rules.IniYYLData(nullptr, 500);
    EXPECT_EQ(rules.iYYLCase, 0);
    EXPECT_EQ(rules.ap, 33);
    EXPECT_EQ(rules.sigma_con, 7);
    // The second argument, 500, is not stored either when there is no data; the call leaves before
    // that step.
    EXPECT_EQ(rules.dYYLArg, 0);
    CColuYYLData data;
    // A record with zero tendons has to act like a null pointer: the kind drops to 0 and the
    // marker in ap survives.
    data.m_nNum = 0;
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    rules.IniYYLData(&data, 500);
    EXPECT_EQ(rules.iYYLCase, 0);
    EXPECT_EQ(rules.ap, 33);

    data.m_nNum = 4;
    data.m_nMethod = 0;
    data.m_dap = 65;
    data.m_dConCoef = 0.75;
    data.m_dTotalLoss = 180;
    data.m_dMinLoss = 120;
    Rein_Prop steel;
    // The expected strengths come from the record itself, so the checks below follow the steel it
    // names instead of fixed numbers.
    data.Get_Rein_Prop(steel);
    // A leftover ratio is planted here to show that loading tendon data sets it back to 0.
    rules.ratioAsAp = 2;
    rules.IniYYLData(&data, 500);
    EXPECT_EQ(rules.iYYLCase, PJ_COLUMN_GangGong2011::kPrestressed);
    EXPECT_EQ(rules.iZhangLa, 0);
    EXPECT_EQ(rules.propP.fy, steel.fy);
    EXPECT_EQ(rules.propP.fyk, steel.fyk);
    // The control stress is the coefficient times the characteristic strength fyk, not the design
    // strength fy.
    EXPECT_DOUBLE_EQ(rules.sigma_con, 0.75 * steel.fyk);
    EXPECT_EQ(rules.sigma_l, 180);
    // This field keeps σp0 − f′py, with σp0 = control stress − loss. The loss is the given total
    // of 180, not the minimum of 120.
    EXPECT_DOUBLE_EQ(rules.sigmaP0Fpy, 0.75 * steel.fyk - 180 - steel.fy1);
    EXPECT_EQ(rules.ratioAsAp, 0);
    EXPECT_EQ(rules.ap, 65);
    EXPECT_EQ(rules.ap1, 65);
    // The second argument is kept as it came; the minimum ratios later divide it by the gross
    // area.
    EXPECT_EQ(rules.dYYLArg, 500);
    // Computed losses: the minimum total loss; post-tensioning: σp0 = 0.
    data.m_bTotalLossGiven = 0;
    data.m_nMethod = 1;
    rules.IniYYLData(&data, 0);
    EXPECT_EQ(rules.sigma_l, 120);
    // With σp0 = 0 only −f′py is left, so neither the control stress nor the loss of 120 enters.
    EXPECT_DOUBLE_EQ(rules.sigmaP0Fpy, -steel.fy1);
    // ξb of the tendons once Ini runs.
    data.m_nMethod = 0;
    data.m_bTotalLossGiven = 1;
    rules.IniYYLData(&data, 0);
    col98test::Prepare(rules, Grade(40, 19.1f, 1.71f));
    const double sigmaP0 = 0.75 * steel.fyk - 180;
    // IniYYLData runs first and Prepare second. The tendon data must survive that initialisation,
    // or ξb would come out for the ordinary bars.
    EXPECT_NEAR(rules.csi_b, 0.8 / (1 + (steel.fy - sigmaP0) / (0.0033 * steel.Es)), 1e-6);
}

TEST(ColFrame2011Inputs, IniKeepsStrongSteelAndResetsCapacities) {
    PJ_COLUMN_GangGong2011 rules;
    // Nu, capacityCase, solveOk and aitaRound get values that a fresh calculation does not start
    // with, so the checks after Ini show a real reset.
    rules.Nu = 5;
    rules.capacityCase = 3;
    rules.solveOk = 0;
    rules.aitaRound = 2;
    // HRB500 of the grade tables: fy 435, kept by the 2011 rules only.
    rules.Ini(30, 5, 1, 0.006f, 0, 40);
    EXPECT_FLOAT_EQ(rules.fy, 435);
    PJ_COLUMN_GangGong98 old;
    old.Ini(30, 5, 1, 0.006f, 0, 40);
    // The same grade code 5 is held down to 360 by the older class, so the two editions design
    // with different strengths from identical input.
    EXPECT_FLOAT_EQ(old.fy, 360);
    EXPECT_EQ(rules.Nu, 0);
    // Case −1 means no capacity case has been found yet, and solveOk starts at 1, so a solver only
    // has to write it on failure.
    EXPECT_EQ(rules.capacityCase, -1);
    EXPECT_EQ(rules.solveOk, 1);
    EXPECT_EQ(rules.aitaRound, 0);

    // The face minima written whatever the sign of N; the length fall-back.
    col98test::Reset();
    // A length of 0 is replaced by 3000 and message 210 is logged once. The log is emptied just
    // before, so the count belongs to this call alone.
    Rect2011(rules, -800, 300, 400, 600, 0);
    EXPECT_FLOAT_EQ(rules.l0, 3000);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 210, "柱计算长度错误 !"), 1);
    // N is compressive here, yet the tension face ratio is written next to the compression one,
    // each as text with five decimals.
    EXPECT_EQ(rules.varWan["Zhu.Wan.rou_min_la"], calcframe::FormatTyped("%.5f", rules.rou_min_la));
    EXPECT_EQ(rules.varWan["Zhu.Wan.rou_min_ya"], calcframe::FormatTyped("%.5f", rules.rou_min_ya));
}

TEST(ColFrame2011Ratios, MinimaByGradeConcreteAndTendons) {
    // The first row is the base. Code 3 lowers the total from 0.006 to 0.005, and C50 raises it to
    // 0.007. In the last row the requested 0.012 exceeds the rule's total and replaces it, and
    // both face minima rise to 0.003, a quarter of 0.012.
    const struct {
        int zjCode;
        int grade;
        float rouMin;
        float all, one, la;
    } cases[] = {
        {2, 30, 0.004f, 0.006f, 0.002f, 0.45f * 1.43f / 300},
        {3, 30, 0.004f, 0.005f, 0.002f, 0.45f * 1.43f / 300},
        {2, 50, 0.004f, 0.007f, 0.002f, 0.45f * 1.43f / 300},
        {2, 30, 0.012f, 0.012f, 0.003f, 0.003f},
    };
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 rules;
        Materials m = Grade(c.grade, 14.3f, 1.43f, 300);
        m.zjCode = c.zjCode;
        col98test::Prepare(rules, m, c.rouMin);
        Rect2011(rules, -800, 300, 400, 600, 3000);
        EXPECT_FLOAT_EQ(rules.rou_min_all, c.all) << c.zjCode << " " << c.grade;
        EXPECT_FLOAT_EQ(rules.rou_min_one, c.one);
        EXPECT_FLOAT_EQ(rules.rou_min_ya, c.one);
        EXPECT_FLOAT_EQ(rules.rou_min_la, c.la);
        // The stirrup minimum stays at 0.0012 through all four rows, so it follows neither the
        // code, the grade nor the requested ratio.
        EXPECT_FLOAT_EQ(rules.rou_v_min, 0.0012f);
    }
    // The result is just above 0.002, which is why the tension face needs slightly more than the
    // compression face in the first three rows.
    EXPECT_NEAR(0.45 * 1.43 / 300, 0.002145, 1e-9);
    // Prestressed: the minimum tendon area over the gross area.
    PJ_COLUMN_GangGong2011 tendons;
    tendons.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    // 2400/(400·600) = 0.01. This value replaces the total, the one-face and the tension minimum
    // alike, although 0.004 was requested.
    tendons.dYYLArg = 2400;
    col98test::Prepare(tendons, Grade(30, 14.3f, 1.43f, 300), 0.004f);
    Rect2011(tendons, -800, 300, 400, 600, 3000);
    EXPECT_FLOAT_EQ(tendons.rou_min_all, 0.01f);
    EXPECT_FLOAT_EQ(tendons.rou_min_la, 0.01f);
    EXPECT_FLOAT_EQ(tendons.rou_min_one, 0.01f);
}

// The same curve by l0/i = √12·l0/b or 4·l0/d. The abscissae of the two
// tables are rounded differently (√12·50 = 173.2 and 4·43 = 172 against
// 174, 4·17 = 68 against 69), so rectangles agree within 1 % up to
// l0/b 36 and 1.5 % beyond, circles within 1.5 % up to l0/d 31 and 3 %
// beyond.
TEST(ColFrame2011Stability, TableAgainstTheRadiusOfGyrationTable) {
    for (const COLUMNJM_TYPE kind : {COLUMNJM_JX, COLUMNJM_YX}) {
        // The loop goes up to the largest slenderness compared for each shape, in steps of 0.5, so
        // values between table entries are tested as well as the entries.
        const double last = kind == COLUMNJM_JX ? 50 : 43;
        for (double slenderness = kind == COLUMNJM_JX ? 8 : 7; slenderness <= last; slenderness += 0.5) {
            PJ_COLUMN_GangGong2011 now;
            PJ_COLUMN_GangGong98 old;
            col98test::Prepare(now);
            col98test::Prepare(old);
            const float size = 400;
            const float l0 = static_cast<float>(slenderness * size);
            // A circle passes its radius 200 as b and its diameter 400 as the eighth argument; a
            // rectangle passes the full width. The section is square, so it makes no difference
            // which side governs.
            now.set_value(0, 0, 0, 0, -1e5f, kind == COLUMNJM_YX ? 200 : size, size, size, l0, 0, 1, 2, 1, kind, 0);
            old.set_value(0, 0, 0, 0, -1e5f, kind == COLUMNJM_YX ? 200 : size, size, size, l0, 0, 1, 2, 1, kind, 0);
            const double byRadius = old.GetFaiByi(size, size, size, l0, 0);
            const bool head = kind == COLUMNJM_JX ? slenderness <= 36 : slenderness <= 31;
            const double tolerance = kind == COLUMNJM_JX ? (head ? 0.01 : 0.015) : (head ? 0.015 : 0.03);
            // Dividing by the older factor makes the tolerance relative, which matters at high
            // slenderness where the factor itself is small.
            EXPECT_NEAR(now.GetFai() / byRadius, 1.0, tolerance) << kind << " " << slenderness;
        }
    }
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules);
    Rect2011(rules, -800, 0, 400, 600, 6000);
    // The smaller side governs: 6000/400 = 15. Using the depth, 6000/600 = 10, would give a larger
    // factor.
    EXPECT_NEAR(rules.GetFai(), 0.895, 1e-6);
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    // Only the kind has changed and set_value is not called again, so the choice between the two
    // tables is made at the moment of the call.
    EXPECT_NEAR(rules.GetFai(), 0.93, 1e-6);
    rules.iYYLCase = 0;
    // Outside the table: its end values.
    Rect2011(rules, -800, 0, 400, 600, 1000);
    // l0/b is 1000/400 = 2.5 here and 30000/400 = 75 in the next case. Both are clamped to the
    // ends, 1.0 and 0.19, and not extrapolated.
    EXPECT_EQ(rules.GetFai(), 1.0);
    Rect2011(rules, -800, 0, 400, 600, 30000);
    EXPECT_NEAR(rules.GetFai(), 0.19, 1e-7);
    rules.sectionType = COLUMNJM_HX;
    // A ring has no column in this table, and −1 reports that. A caller must test for it before
    // using the factor as a multiplier.
    EXPECT_EQ(rules.GetFai(), -1);
}

TEST(ColFrame2011Stability, AmplificationMatchesTheOlderRule) {
    PJ_COLUMN_GangGong2011 now;
    PJ_COLUMN_GangGong98 old;
    col98test::Prepare(now);
    col98test::Prepare(old);
    Rect2011(now, -800, 300, 400, 600, 6000);
    old.set_value(300e6f, 0, 0, 0, -800e3f, 400, 600, 0, 6000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    float a = 0, b = 0;
    now.Get_aita(375, 600, 560, 240000, 800e3f, a);
    old.Get_aita(375, 600, 560, 240000, 800e3f, b);
    // (l0/h)² = 100 and 1400·375/560 = 937.5, so η = 1 + 100/937.5 = 1.10667, with both correction
    // factors at their upper limit 1.
    EXPECT_NEAR(a, 1.10667, 1e-5);
    EXPECT_FLOAT_EQ(a, b);
    // η = 1 up to l0/i = 17.5 (i = h/(2√3) for Mx).
    const float i = 600 / (2 * std::sqrt(3.0f));
    // i is 173.2, so the limit lies at l0 = 3031 and still counts as short; 17.6·i = 3048 is the
    // first length tried that amplifies.
    Rect2011(now, -800, 300, 400, 600, 17.5f * i);
    now.Get_aita(375, 600, 560, 240000, 800e3f, a);
    EXPECT_EQ(a, 1.0f);
    Rect2011(now, -800, 300, 400, 600, 17.6f * i);
    now.Get_aita(375, 600, 560, 240000, 800e3f, a);
    EXPECT_GT(a, 1.0f);
    // A ring's radius of gyration.
    now.sectionType = COLUMNJM_HX;
    float ring = 0;
    now.JiSuan_i(0, 0, 1000, ring);
    // The expected 353.55 equals √(D² + d²)/4 with d = D = 1000, the value of a thin ring.
    EXPECT_NEAR(ring, std::sqrt(2.0) * 1000 / 4, 1e-3);
}

TEST(ColFrame2011Eccentricity, DistancesOfBothSides) {
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules);
    Rect2011(rules, -800, 300, 400, 600, 3000);
    rules.ea = 20;
    // The eccentricity is 300e6/800e3 + ea = 375 + 20 = 395, so e = 300 + 434.5 − 40 = 694.5. The
    // result is returned and also stored in the field e.
    EXPECT_NEAR(rules.Get_e(600, 300e6, -800e3, 1.1, 1), 300 + 1.1 * 395 - 40, 1e-9);
    EXPECT_NEAR(rules.e, 300 + 1.1 * 395 - 40, 1e-9);
    // A last argument of 0 asks for the other side: 40 + 434.5 − 300 = 174.5, stored in e1. The
    // signs of M and N are reversed, which shows that only their magnitudes count.
    EXPECT_NEAR(rules.Get_e(600, -300e6, 800e3, 1.1, 0), 40 + 1.1 * 395 - 300, 1e-9);
    EXPECT_NEAR(rules.e1, 40 + 1.1 * 395 - 300, 1e-4);
    // A prestressed member's centroid of ordinary and tendon steel.
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    rules.ap = 80;
    rules.ap1 = 70;
    // While ratioAsAp is 0 the tendons alone fix the centroid. With ratio 3 the ordinary bars at
    // 40 weigh three parts to one: (120 + 80)/4 = 50 and (120 + 70)/4 = 47.5.
    EXPECT_EQ(rules.Get_a(1), 80);
    EXPECT_EQ(rules.Get_a(0), 70);
    rules.ratioAsAp = 3;
    EXPECT_NEAR(rules.Get_a(1), (3 * 40 + 80) / 4.0, 1e-12);
    EXPECT_NEAR(rules.Get_a(0), (3 * 40 + 70) / 4.0, 1e-12);
    // The web height remains 600 − 40 = 560, although the combined steel centroid has just moved
    // to 50.
    EXPECT_FLOAT_EQ(rules.Get_hw(), 560);
    EXPECT_FLOAT_EQ(rules.Get_Jkb(), 2);
}

TEST(ColFrame2011Dispatch, InheritedOperationsTakeTheNewRules) {
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules, Grade(65, 29.7f, 2.09f), 0.008f);
    // Calls through this reference show what inherited code sees when it works on a 2011 object.
    PJ_COLUMN_GangGong98& base = rules;
    EXPECT_NEAR(base.Get_Alfa1(), 0.97, 1e-12);
    // The 1998 εcu slot stays reachable.
    rules.conGrade = 55;
    // Get_ecu depends on the type it is called through: the base gives 0.003, the 2011 class
    // 0.0033 − 5·1e-5 = 0.00325. Inherited code therefore keeps the older strain.
    EXPECT_FLOAT_EQ(base.Get_ecu(), 0.003f);
    EXPECT_FLOAT_EQ(rules.Get_ecu(), 0.00325f);
    // The grade goes back to 65 because the circle check below relies on α1 = 0.97.
    rules.conGrade = 65;

    // The circle search with α1 0.97 and the 2011 η.
    rules.set_value(1200e6f, 0, 0, 0, -3000e3f, 300, 300, 600, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    base.PianLaYa();
    const double e0 = 400;
    // The raw value is about 1.40, so the cap of 1 applies. With (3000/600)² = 25 and 1400·400/560
    // = 1000 the expected η is 1.025.
    const double zeta1 = std::min(0.5 * rules.fc * std::numbers::pi * 300 * 300 / 3000e3, 1.0);
    const double aita = 1 + 25 * zeta1 / (1400 * e0 / 560);
    EXPECT_NEAR(rules.aitaRound, aita, 1e-5);
    const float alfa1Fc = 0.97f * rules.fc;
    // An independent check of the design: find the angle for a given steel area, then the axial
    // force it carries. Round_SetParam has to come first, since Round_FunAlfa receives nothing but
    // the angle.
    const auto capacity = [&](float steel) {
        Round_SetParam(3000e3f, alfa1Fc, rules.fy, rules.fy1, 300, 300, steel);
        float lo = 0, hi = 1;
        // Sixty halvings of the interval 0 to 1 go beyond float precision. A positive function
        // value means the root lies above mid, so lo moves up.
        for (int k = 0; k < 60; ++k) {
            const float mid = (lo + hi) / 2;
            (Round_FunAlfa(mid) > 0 ? lo : hi) = mid;
        }
        return Round_Nu(steel, (lo + hi) / 2, 300, 40, static_cast<float>(rules.aitaRound), 400, alfa1Fc, rules.fy);
    };
    const float designed = static_cast<float>(rules.As);
    // The minimum would be 0.008·π·300², about 2262 mm². If it governed, the test below with 1 mm²
    // less would prove nothing.
    EXPECT_GT(designed, 0.008f * std::numbers::pi_v<float> * 300 * 300);  // not the minimum
    // The two checks bracket the answer: the designed area carries 3000 kN to within 30 N, and 1
    // mm² less does not.
    EXPECT_GE(capacity(designed), 3000e3f * (1 - 1e-5f));
    EXPECT_LT(capacity(designed - 1), 3000e3f);

    // The constructive check on b·h.
    rules.set_value(300e6f, 0, 0, 0, -800e3f, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    rules.Asx = 2000;
    rules.Asy = 0;
    // Ini_CJCX runs before the check; Asy is left at 0 so that the minimum has to lift it.
    rules.Ini_CJCX();
    base.CheckGouZaoPJ();
    // The base is the gross 400·600 = 240000, not b·h0 = 224000.
    EXPECT_NEAR(rules.Asy, 240000 * rules.rou_min_one, 1e-3);

    // Copies keep both bases and the capacity items.
    rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
    rules.ap = 55;
    rules.capacityDocs.resize(2);
    rules.capacityDocs[1].SetData(FORMULA_ZHOULA, 1, "N`u~", 12.5, "注");
    // Construction and assignment are separate paths, so both are tested. They have to carry the
    // prestress fields, the steel areas, the document items and the text table.
    PJ_COLUMN_GangGong2011 copy(rules);
    PJ_COLUMN_GangGong2011 assigned;
    assigned = rules;
    for (const PJ_COLUMN_GangGong2011* c : {&copy, &assigned}) {
        EXPECT_EQ(c->iYYLCase, PJ_COLUMN_GangGong2011::kPrestressed);
        EXPECT_EQ(c->ap, 55);
        EXPECT_EQ(c->Asx, rules.Asx);
        EXPECT_EQ(c->capacityDocs.size(), 2u);
        EXPECT_EQ(c->capacityDocs[1].m_strName, "N`u~");
        EXPECT_EQ(c->varWan.Entries().size(), rules.varWan.Entries().size());
    }
}

TEST(ColFrame2011Result, CopyCapacityResultsInKilonewtons) {
    CColuSectionResult fresh;
    PJ_COLUMN_GangGong2011 none;
    // Three stale items are planted; copying from rules that never ran must empty the list, not
    // append to it.
    fresh.m_Doc.m_Items.resize(3);
    fresh.CopyCapacityRes(&none);
    EXPECT_EQ(fresh.m_nCapacityCode, -1);
    EXPECT_TRUE(fresh.m_Doc.m_Items.empty());
    // Flag 2 carries solveOk, which is 1 in untouched rules and turns to 0 in the failed case
    // below.
    EXPECT_EQ(fresh.m_bFlags[2], 1);

    PJ_COLUMN_GangGong2011 rules;
    rules.Nu = 800000;
    rules.Mu = 2.808e8;
    rules.e = 635;
    rules.solveOk = 0;
    rules.aitaRound = 1.1;
    rules.e0Round = 395;
    rules.xi = 0.25;
    rules.csi_b = 0.518f;
    rules.sigmaP = -120;
    rules.capacityCase = 1;
    rules.capacityDocs.resize(2);
    rules.capacityDocs[0].SetData(FORMULA_JX_DAPIANYA, 1, "x", 139.86, "");
    rules.capacityDocs[1].SetData(FORMULA_ZHOUYA, 0, "N`u~", 800, "注");
    CColuSectionResult record;
    record.CopyCapacityRes(&rules);
    // Nu is divided by 1e3 (N to kN) and Mu by 1e6 (N·mm to kN·m): 800000 becomes 800 and 2.808e8
    // becomes 280.8. Lengths such as e stay in mm.
    EXPECT_NEAR(record.m_dCapacity1, 800.000, 1e-9);
    EXPECT_NEAR(record.m_dCapacity2, 280.800, 1e-9);
    EXPECT_EQ(record.m_dRuleA, 635);
    EXPECT_EQ(record.m_bFlags[2], 0);
    EXPECT_EQ(record.m_bFlags[0], 1);
    EXPECT_EQ(record.m_dRulePair[0], 1.1);
    EXPECT_EQ(record.m_dRulePair[1], 395);
    EXPECT_EQ(record.m_dCapacity3, 0.25);
    // csi_b is a float, so the expected value is widened from 0.518f; the double 0.518 would not
    // compare equal.
    EXPECT_EQ(record.m_dRuleB, static_cast<double>(0.518f));
    EXPECT_EQ(record.m_dCapacity4, -120);
    EXPECT_EQ(record.m_nCapacityCode, 1);
    ASSERT_EQ(record.m_Doc.m_Items.size(), 2u);
    EXPECT_EQ(record.m_Doc.m_Items[0].m_strName, "x");
    EXPECT_EQ(record.m_Doc.m_Items[1].m_strNote, "注");
    record.CopyCapacityRes(nullptr);
    // A null pointer leaves the record as it was, unlike rules without results, which reset it.
    EXPECT_EQ(record.m_nCapacityCode, 1);
}

}  // namespace col_frame_2011_test
