// Look-ups by grade: the edition rule, unknown grades, fractional grades.

#include <cmath>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <materials/guifan_string.h>
#include <materials/material_lookup.h>

namespace {

using materials::CodeEdition;

// 89, 96 and 98 select the 1998 tables; the other values tried, 0 among them, select those of
// 2011.
TEST(MaterialsLookup, GuifanSelectsTheEdition) {
    for (int guifan : {89, 96, 98}) EXPECT_EQ(materials::EditionOf(guifan), CodeEdition::JTJ267_98) << guifan;
    for (int guifan : {0, 2002, 2011, 2018})
        EXPECT_EQ(materials::EditionOf(guifan), CodeEdition::JTS151_2011) << guifan;

    // Calls without an edition argument follow G_guifan, so the same Getfc(30) gives 15.0 here and
    // 14.3 in the inner block.
    calcframe::Scoped<int> old(G_guifan, 98);
    EXPECT_FLOAT_EQ(Getfc(30), 15.0f);
    Rein_Prop steel;
    EXPECT_EQ(get_rein_property(5, &steel), 0);  // no HRB500 in 1998
    EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSteel, 1), "HPB235");
    Con_Prop c80;
    // The 1998 table ends at C60, so C80 is unknown until the inner block changes the edition.
    EXPECT_EQ(get_rc_property(80, &c80), 0);
    {
        calcframe::Scoped<int> now(G_guifan, 2011);
        EXPECT_FLOAT_EQ(Getfc(30), 14.3f);
        EXPECT_EQ(get_rein_property(5, &steel), 1);
        EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSteel, 1), "HPB300");
        EXPECT_EQ(get_rc_property(80, &c80), 1);
        EXPECT_EQ(Get_GJZJ_String(1), "6,8,10,12,14,16,18,20,22");
    }
}

TEST(MaterialsLookup, UnknownGradeGivesZeroAndAZeroedRecord) {
    Con_Prop p;
    // Non-zero values to begin with, so the zeros below show that the miss cleared the record, Vc
    // included, though Vc is the same for every grade.
    p.fcuk = 7;
    p.fc = 3;
    p.Vc = 0.3f;
    EXPECT_EQ(get_rc_property(33, &p, CodeEdition::JTS151_2011), 0);
    EXPECT_EQ(p.fcuk, 0);
    EXPECT_EQ(p.fc, 0);
    EXPECT_EQ(p.Vc, 0);
    // Grade 30 and code 3 both exist; the null record alone makes these return 0.
    EXPECT_EQ(get_rc_property(30, nullptr, CodeEdition::JTS151_2011), 0);
    EXPECT_EQ(get_rein_property(3, nullptr, CodeEdition::JTS151_2011), 0);
    EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kConcrete, 33, CodeEdition::JTS151_2011), "");
    EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kConcrete, "C33", CodeEdition::JTS151_2011), -1);
    // An unknown kind of name is answered like an unknown code, with an empty string.
    EXPECT_EQ(CGuiFanString::GetName(7, 1, CodeEdition::JTS151_2011), "");
    EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kSteel, "Q235", CodeEdition::JTS151_2011), -1);
}

TEST(MaterialsLookup, FractionalGradesInterpolateInsideTheTable) {
    const auto e = CodeEdition::JTS151_2011;
    // 27.5 lies halfway between C25 and C30: (11.9 + 14.3) / 2 = 13.1.
    EXPECT_FLOAT_EQ(Getfc(27.5, e), (11.9f + 14.3f) / 2);
    const Con_Prop mid = GetConProp(27.5, e);
    // fcuk is whole, so an interpolated record carries the grade cut down to 27, which is no grade
    // of the table.
    EXPECT_EQ(mid.fcuk, 27);
    EXPECT_FLOAT_EQ(mid.Ec, (28000.0f + 30000.0f) / 2);
    EXPECT_FLOAT_EQ(mid.Ecc, 0.4f * mid.Ec);
    EXPECT_FLOAT_EQ(mid.Vc, 0.2f);
    // 31 is a fifth of the way from C30 to C35: 2.01 + 0.19 / 5 = 2.048.
    EXPECT_FLOAT_EQ(Getftk(31, e), 2.01f + (2.20f - 2.01f) / 5);
    // grade × 0.75 of a C40 falls on C30
    EXPECT_FLOAT_EQ(Getfck(40 * 0.75, e), 20.1f);

    // A grade that misses a whole one by rounding error counts as that grade. Plain truncation
    // would turn 29.9999999 into 29.
    const Con_Prop c30 = GetConProp(30.0000001, e);
    EXPECT_EQ(c30.fcuk, 30);
    EXPECT_FLOAT_EQ(c30.fc, 14.3f);
    EXPECT_EQ(GetConProp(29.9999999, e).fcuk, 30);

    // Nothing is extrapolated: 14.9 and 80.5 lie just past the ends of the table and give zero.
    // NaN compares false with everything, so a range check has to be written to reject it too.
    for (double outside : {10.0, 14.9, 80.5, 100.0, -5.0, std::nan("")}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Getfc(outside, e), 0);
        EXPECT_EQ(GetEc(outside, e), 0);
        const Con_Prop zero = GetConProp(outside, e);
        EXPECT_EQ(zero.fcuk, 0);
        EXPECT_EQ(zero.fck, 0);
        EXPECT_EQ(zero.at, 0);
    }
    EXPECT_EQ(Getfc(62.5, CodeEdition::JTJ267_98), 0);  // past C60 of 1998
}

}  // namespace
