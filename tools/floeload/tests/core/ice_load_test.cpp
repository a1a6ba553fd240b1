// The ice force formulas against their closed forms, the sea-ice tables,
// the input check and the result text.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "floeload/ice_load.h"

namespace floeload {
namespace {

// Checks the calculation without any window. Most cases take a default parameter block, change a
// few fields, call JiSuan and compare the members it fills, while the coefficient and table
// functions are called directly. Expected values come twice where rounding matters: once as the
// closed form with a tight tolerance, once as a rounded number that catches a mistake shared by
// formula and test. Results of a branch that did not run keep their old contents, which several
// cases rely on.
TEST(BhzIceLoad, DefaultPileCrushingForce) {
    CBingHeZaiJiSuan calc;
    calc.JiSuan();
    const double r = 1.0 / 0.29;
    EXPECT_NEAR(calc.m_Param.dI, std::sqrt(5.0 / r + 1.0), 1e-12);
    EXPECT_NEAR(calc.m_Param.dI, 1.56525, 5e-6);
    EXPECT_DOUBLE_EQ(calc.m_Param.dM, 1.0);
    EXPECT_NEAR(calc.m_dFI, calc.m_Param.dI * 0.32 * 0.29 * 2000.0, 1e-9);
    EXPECT_NEAR(calc.m_dFI, 290.510, 5e-4);
    EXPECT_EQ(calc.m_dFZ, 0.0);            // the sea port leaves the river results alone
    EXPECT_EQ(calc.m_Param.dSlopeI, 0.3);  // kept: the river slope's default
    EXPECT_EQ(calc.m_dFv, 0.0);
}

TEST(BhzIceLoad, CrushingCoefficientByWidthOverThickness) {
    struct Case {
        double B, H, I;
    } cases[] = {{0.1, 1.0, 4.0},
                 {0.05, 1.0, 4.0},
                 {1.0, 1.0, 2.5},
                 {0.55, 1.0, 4.0 - 0.45 * 1.6666666666666667},
                 {6.0, 1.0, std::sqrt(5.0 / 6.0 + 1.0)},
                 {7.0, 1.0, 1.35},
                 {0.0, 0.0, 4.0},    // 0/0 does not compare
                 {1.0, 0.0, 1.35}};  // H = 0: r infinite
    for (const Case& c : cases) EXPECT_NEAR(GetJiYaXiShuI(c.B, c.H), c.I, 1e-12) << c.B << "/" << c.H;
    EXPECT_NEAR(GetJiYaXiShuI(6.0, 1.0), 1.354, 5e-4);
}

// The angle matters only for the angular face, and outside 45…120 the end values hold: 30 gives
// 0.54, 150 gives 0.77.
TEST(BhzIceLoad, FaceShapeCoefficient) {
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kSquareFace, 60.0), 1.0);
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kCircularFace, 60.0), 0.9);
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kAngularFace, 45.0), 0.54);
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kAngularFace, 30.0), 0.54);
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kAngularFace, 120.0), 0.77);
    EXPECT_DOUBLE_EQ(GetXingZhuangXiShuM(kAngularFace, 150.0), 0.77);
    // Interpolated in single precision.
    EXPECT_EQ(GetXingZhuangXiShuM(kAngularFace, 52.5), static_cast<double>(0.54f + 0.05f * 0.5f));
    // 52.5 lies halfway between 45 and 60, so m is halfway between 0.54 and 0.59.
    EXPECT_NEAR(GetXingZhuangXiShuM(kAngularFace, 52.5), 0.565, 1e-6);
    EXPECT_NEAR(GetXingZhuangXiShuM(kAngularFace, 105.0), 0.73, 1e-6);
}

TEST(BhzIceLoad, RiverPortForcesAndGoverningValue) {
    CBingHeZaiJiSuan calc;
    calc.m_Param.nPortType = kRiverPort;
    calc.JiSuan();
    const CBingHeZaiParam& p = calc.m_Param;
    EXPECT_NEAR(calc.m_dFZ, 2.22 * 0.29 * 0.1 * std::sqrt(p.dI * 0.32 * 100.0 * 2000.0), 1e-9);
    EXPECT_NEAR(calc.m_dFZ, 20.377, 5e-4);
    // The wind speed to the first power.
    EXPECT_NEAR(calc.m_dFq, 100.0 * (0.5 * 0.01 * 0.29 / 30.0 + 9.2 * 0.29 * 0.3 + 0.005 * 0.01 + 0.00002 * 22.0),
                1e-9);
    // Almost all of this is the slope term, 9.2·0.29·0.3 = 0.8004 times the area 100. A squared
    // wind speed would add about 0.92 kN.
    EXPECT_NEAR(calc.m_dFq, 80.094, 5e-4);
    // Fq = 80.094 is above FZ = 20.377 and below FI = 290.510, so it governs uncapped.
    EXPECT_DOUBLE_EQ(calc.GoverningIceRunForce(), calc.m_dFq);
    // G never exceeds FI: a thin floe of huge area is capped by the crushing force.
    calc.m_Param.dA = 1.0e6;
    // Fq grows in proportion to the area, to about 800939 kN, while FI does not depend on it.
    calc.JiSuan();
    EXPECT_GT(calc.m_dFq, calc.m_dFI);
    EXPECT_DOUBLE_EQ(calc.GoverningIceRunForce(), calc.m_dFI);
}

TEST(BhzIceLoad, SlopedStructureForces) {
    CBingHeZaiJiSuan calc;
    calc.m_Param.nStructureType = kSlopedStructure;
    calc.m_dFI = 7.0;  // the pile branch's result stays
    calc.JiSuan();
    EXPECT_NEAR(calc.m_dFv, 0.5 * 600.0 * 0.29 * 0.29, 1e-12);
    EXPECT_NEAR(calc.m_dFv, 25.230, 5e-4);
    // tan 30° = 0.57735, so 25.230 gives 14.567.
    EXPECT_NEAR(calc.m_dFh, calc.m_dFv * std::tan(M_PI / 6.0), 1e-9);
    EXPECT_NEAR(calc.m_dFh, 14.567, 5e-4);
    EXPECT_EQ(calc.m_dFI, 7.0);
}

// Both indices count from 0: {7, 3} is the eighth area at 20 years, {11, 6} the last area at 100
// years. H arrives in metres and both strengths in kPa.
TEST(BhzIceLoad, SeaIceTablesTakenIntoTheBlock) {
    struct Case {
        int area, period;
        double H, sigmaC, sigmaF;
    } cases[] = {{7, 3, 0.292, 1960.0, 602.0},
                 {0, 0, 0.117, 1930.0, 588.0},
                 {11, 6, 0.16, 1880.0, 555.0},
                 {2, 6, 0.50, 2370.0, 840.0}};
    for (const Case& c : cases) {
        CBingHeZaiParam p;
        p.nSeaArea = c.area;
        p.nReturnPeriod = c.period;
        TakeSeaIceValues(p);
        EXPECT_NEAR(p.dH, c.H, 1e-12) << c.area << "," << c.period;
        EXPECT_NEAR(p.dSigmaC, c.sigmaC, 1e-9);
        EXPECT_DOUBLE_EQ(p.dSigmaF, c.sigmaF);
    }
    // Index 12 is one past the last area: the block must keep its defaults.
    CBingHeZaiParam outside;
    outside.nSeaArea = 12;
    TakeSeaIceValues(outside);
    EXPECT_EQ(outside.dH, 0.29);
    EXPECT_STREQ(kSeaAreaText[7], "塘沽");
    EXPECT_STREQ(kReturnPeriodText[6], "100");
}

TEST(BhzIceLoad, InputCheckNamesTheRow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int structure, port;
        // A pointer to member lets one loop spoil a single field of an otherwise default block, so
        // the expected message can only come from that field.
        double CBingHeZaiParam::*field;
        double value;
        const char* fault;
    } cases[] = {
        {kPileOrPier, kSeaPort, &CBingHeZaiParam::dH, 0.0, "单层平整冰计算厚度H(m)必须大于零!"},
        {kSlopedStructure, kSeaPort, &CBingHeZaiParam::dH, -1.0, "单层平整冰计算厚度H(m)必须大于零!"},
        {kPileOrPier, kSeaPort, &CBingHeZaiParam::dB, 0.0, "桩、墩迎冰面投影宽度B(m)必须大于零!"},
        {kPileOrPier, kRiverPort, &CBingHeZaiParam::dLm, 0.0, "流冰块平均长度Lm(m)必须大于零!"},
        {kPileOrPier, kRiverPort, &CBingHeZaiParam::dVwMax, nan, "最大风速Vw.max(m/s)不是有效的数值!"},
        {kSlopedStructure, kSeaPort, &CBingHeZaiParam::dSigmaF, HUGE_VAL, "冰弯曲强度标准值(kPa)不是有效的数值!"},
        // Values the branch does not use are not judged.
        {kPileOrPier, kSeaPort, &CBingHeZaiParam::dLm, 0.0, ""},
        {kSlopedStructure, kSeaPort, &CBingHeZaiParam::dB, 0.0, ""},
    };
    for (const Case& c : cases) {
        CBingHeZaiJiSuan calc;
        calc.m_Param.nStructureType = c.structure;
        calc.m_Param.nPortType = c.port;
        calc.m_Param.*c.field = c.value;
        EXPECT_EQ(calc.InputFault(), c.fault);
    }
}

// Other tests search this text for fragments, so the number formats matter: three decimals for the
// coefficients and sizes, one for σc.
TEST(BhzIceLoad, ResultTextExactly) {
    CBingHeZaiJiSuan calc;
    calc.m_Param.nPortType = kRiverPort;
    calc.JiSuan();
    EXPECT_EQ(calc.ResultText(),
              "极限挤压冰力标准值：\r\n   FI = I·m·k·B·H·σc\r\n      = 1.565×1.000×0.320×1.000×0.290×2000.0\r\n"
              "      = 290.510(kN)\r\n\r\n对于河港：\r\n孤立冰撞击力标准值：FZ = 20.377(kN)\r\n"
              "流冰块冰压力标准值：Fq = 80.094(kN)\r\n冰排对桩、墩产生的冰压力标准值 = 80.094(kN)\r\n");
    // The same object still holds the river results here; the text must follow the structure type
    // and leave them out.
    calc.m_Param.nStructureType = kSlopedStructure;
    calc.JiSuan();
    EXPECT_EQ(calc.ResultText(), "水平冰力标准值：Fh = 14.567(kN)\r\n竖向冰力标准值：Fv = 25.230(kN)\r\n");
}

}  // namespace
}  // namespace floeload
