// The column data: descriptor, defaults, copies, grades and the plasticity
// coefficient of the anticrack check.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <materials/material_lookup.h>
#include <sectiondesign/zhujm_data.h>

#include "sectiondata/sd_test_support.h"

namespace zhujm_data_test {

TEST(SdColumnDataObject, DescriptorAndDefaults) {
    CZhuJMData d;
    EXPECT_EQ(d.m_strFullName, "压弯构件截面设计与验算");
    EXPECT_EQ(d.m_strModifyName, "压弯构件截面配筋修改");
    // The counts are asserted, since the lines after them index the title lists.
    ASSERT_EQ(d.m_nNumJt, 2);
    EXPECT_EQ(d.m_strJtTitle[0], "配筋简图");
    EXPECT_EQ(d.m_strJtTitle[1], "尺寸内力简图");
    ASSERT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
    const int flags[5] = {1, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.m_nFlag[i], flags[i]) << i;
    EXPECT_EQ(d.bHaveCanShu(), 0);
    EXPECT_EQ(d.nAxisLock, 1);
    EXPECT_EQ(d.szAxisX, " ");
    EXPECT_EQ(d.szAxisY, " ");
    EXPECT_EQ(d.fBfT, 0.0f);
    EXPECT_EQ(d.fHhB, 0.0f);
    EXPECT_EQ(d.nBanBen, 2002);
    EXPECT_EQ(d.nZJGrade, 3);
    EXPECT_EQ(d.nGJJianJu, 10000);
    // 0.001 has no exact binary form, so the comparison allows for float rounding; 1.5 would not
    // need it.
    EXPECT_FLOAT_EQ(d.fVTol, 0.001f);
    EXPECT_FLOAT_EQ(d.fAlfa3, 1.5f);
    // The member starts without a prestress record. The caller has to attach one before setting
    // bYYL.
    EXPECT_EQ(d.pYYLData, nullptr);
}

TEST(SdColumnDataObject, CopiesShareThePrestressRecord) {
    CColuYYLData record;
    CZhuJMData d;
    d.pYYLData = &record;
    d.NeiLi2[9].fValue[4] = 7;
    d.CustomRC.m_strZJName[0] = "甲";
    CZhuJMData copy(d);
    // The copy holds the same pointer, so a change to the record shows in both objects, and the
    // record must outlive them.
    EXPECT_EQ(copy.pYYLData, &record);
    EXPECT_EQ(copy.NeiLi2[9].fValue[4], 7);
    EXPECT_EQ(copy.CustomRC.m_strZJName[0], "甲");
}

TEST(SdColumnDataObject, GradesLookOnlyAtTheFirstRecordOfTheGroup) {
    CZhuJMData d;
    EXPECT_EQ(d.Get_ZJGrade(), 3);
    EXPECT_EQ(d.Get_GJGrade(), 1);
    EXPECT_EQ(d.Get_CGrade(), 25);
    CCustomJMData custom;
    // Index 0 stays off, so the custom grade 7 at index 1 is passed over and the default 3
    // remains.
    custom.m_bCustomZJ[1] = 1;  // the second record does not count
    custom.m_ZJProp[1].n = 7;
    d.SetCustomRC(custom);
    EXPECT_EQ(d.Get_ZJGrade(), 3);
    Rein_Prop fromTable, prop;
    get_rein_property(3, &fromTable);
    // Without a custom record both the return value and the strength equal those of the material
    // table for grade 3.
    EXPECT_EQ(d.Get_ZJProp(prop), get_rein_property(3, &fromTable));
    EXPECT_EQ(prop.fy, fromTable.fy);

    d.SetCustomRC(sdtest::GoldenCustom());
    EXPECT_EQ(d.Get_ZJGrade(), 3);
    EXPECT_EQ(d.Get_GJGrade(), 1);
    EXPECT_EQ(d.Get_CGrade(), 30);
    // With the first custom record switched on the call returns 1 and gives that record's own
    // strength, 360.
    EXPECT_EQ(d.Get_ZJProp(prop), 1);
    EXPECT_EQ(prop.fy, 360.0f);
    EXPECT_EQ(d.Get_GJProp(prop), 1);
    EXPECT_EQ(prop.Es, 210000.0f);
}

TEST(SdColumnDataObject, EquivalentIOfASquareWithAHole) {
    // Hole 600: equal area side √π·300 = 531.7 → 532 (larger than the
    // equal-inertia side 525.6).
    const auto shape = sectiondesign::YkfxEquivalentI(1000, 1000, 600);
    EXPECT_EQ(shape.holeSide, 532);
    // The equal-area square leaves 1000 − 532 = 468 for the web, and half of that, 234, for each
    // flange.
    EXPECT_EQ(shape.webWidth, 468);
    EXPECT_EQ(shape.flangeThickness, 234);
    // (1001 − 532) / 2 = 234.5 rounds up.
    EXPECT_EQ(sectiondesign::YkfxEquivalentI(1001, 1001, 600).flangeThickness, 235);
}

// Shape codes are 0 rectangle, 1 circle, 2 ring, 3 square with a round hole and 4 I-section; the
// suffixes T and B stand for the top and bottom flange.
struct GammaCase {
    const char* name;
    int shape;
    float b, h, D, d;
    float bfT, hfT, bfB, hfB;
    double expected;
};

TEST(SdColumnDataObject, GammamByShape) {
    // Each expected value is a shape factor times 0.7 + 120/h. The depth counts as 1600 at most (h
    // 2000 gives 0.775), and a depth of 0 gives factor 1. The ring has 1.6 − 0.24·600/1000 =
    // 1.456. For I-sections the flange-to-web width ratio (700/400 = 1.75 against 800/200 = 4) and
    // the flange thickness over depth (0.25 against 0.1) choose the factor.
    const GammaCase cases[] = {
        {"default rectangle", 0, 1500, 1500, 1000, 600, 0, 0, 0, 0, 1.55 * (0.7 + 120.0 / 1500)},
        {"circle D 300", 1, 1500, 1500, 300, 0, 0, 0, 0, 0, 1.6 * 1.1},
        {"rectangle h 2000", 0, 1500, 2000, 0, 0, 0, 0, 0, 0, 1.55 * 0.775},
        {"ring", 2, 0, 0, 1000, 600, 0, 0, 0, 0, 1.456 * 0.82},
        {"square with hole", 3, 1000, 1000, 600, 0, 0, 0, 0, 0, static_cast<double>(1.40f) * 0.82},
        {"symmetric I narrow flanges", 4, 400, 1000, 0, 0, 700, 150, 700, 150, static_cast<double>(1.45f) * 0.82},
        {"symmetric I thick flanges", 4, 200, 1000, 0, 0, 800, 250, 800, 250, static_cast<double>(1.40f) * 0.82},
        {"symmetric I thin flanges", 4, 200, 1000, 0, 0, 800, 100, 800, 100, static_cast<double>(1.35f) * 0.82},
        {"unsymmetric I wider top", 4, 200, 1000, 0, 0, 900, 100, 800, 100, 1.50 * 0.82},
        {"unsymmetric I narrow bottom", 4, 500, 1000, 0, 0, 600, 100, 800, 120, 1.50 * 0.82},
        {"unsymmetric I thick bottom", 4, 200, 1000, 0, 0, 600, 100, 800, 250, 1.55 * 0.82},
        {"unsymmetric I thin bottom", 4, 200, 1000, 0, 0, 600, 100, 800, 120, 1.40 * 0.82},
        {"unknown shape", 7, 1500, 1500, 0, 0, 0, 0, 0, 0, 1.0 * (0.7 + 120.0 / 1500)},
        {"no depth", 0, 1500, 0, 0, 0, 0, 0, 0, 0, 1.55},
    };
    for (const GammaCase& c : cases) {
        CZhuJMData d;
        d.nJMType = c.shape;
        d.fB = c.b, d.fH = c.h, d.fD = c.D, d.fd = c.d;
        d.fBfT = c.bfT, d.fHfT = c.hfT, d.fBfB = c.bfB, d.fHfB = c.hfB;
        // Some factors are written as widened floats because 1.40f differs from 1.40 by about
        // 2e-8, more than this tolerance.
        EXPECT_NEAR(d.GetGammam(), c.expected, 1e-9) << c.name;
    }
    CZhuJMData d;
    // The default rectangle with h 1500 gives 1.55·(0.7 + 0.08) = 1.209.
    EXPECT_NEAR(d.GetGammam(), 1.209, 1e-12);
    d.nJMType = 2;
    EXPECT_NEAR(d.GetGammam(), 1.19392, 1e-12);
    d.nJMType = 3;
    d.fB = d.fH = 1000;
    d.fD = 600;
    // The hole is first turned into an I-section: web 468, flanges 234. Then 1000/468 = 2.14 and
    // 234/1000 = 0.234 select the thick-flange factor, 1.40·0.82 = 1.148.
    EXPECT_NEAR(d.GetGammam(), 1.148, 1e-6);
}

}  // namespace zhujm_data_test
