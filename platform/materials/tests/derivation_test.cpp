// Checks the transcribed figures against the codes' own derivations, so a
// slip of a digit in the data file shows.

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <materials/grade_tables.h>

namespace materials {
// Parameters print as the edition's name (found by argument lookup).
void PrintTo(CodeEdition edition, std::ostream* out) {
    *out << (edition == CodeEdition::JTJ267_98 ? "JTJ267_98" : "JTS151_2011");
}
}  // namespace materials

namespace {

using materials::CodeEdition;

// JTS 151-2011: fck = 0.88·αc1·αc2·fcu,k with αc1 0.76 up to C50, linear to
// 0.82 at C80, and αc2 1.0 up to C40, linear to 0.87 at C80; fc = fck/1.4;
// Ec = 10^5 / (2.2 + 34.7/fcu,k). The code prints fck and fc to 0.1 N/mm²,
// so each printed figure lies within half a unit of the derived one (no cell
// of the tables departs from the derivation).
TEST(MaterialsDerivation, Jts151ConcreteFollowsTheCodeFormulas) {
    constexpr double kHalfUnit = 0.05 + 1e-4;  // float storage of the figures
    const auto& concrete = materials::Tables(CodeEdition::JTS151_2011).concrete;
    ASSERT_EQ(concrete.size(), 14u);
    for (const Con_Prop& p : concrete) {
        SCOPED_TRACE(p.fcuk);
        const double g = p.fcuk;
        const double alpha1 = g <= 50 ? 0.76 : 0.76 + 0.06 * (g - 50) / 30;
        const double alpha2 = g <= 40 ? 1.0 : 1.0 - 0.13 * (g - 40) / 40;
        const double fck = 0.88 * alpha1 * alpha2 * g;
        EXPECT_NEAR(p.fck, fck, kHalfUnit);
        EXPECT_NEAR(p.fc, fck / 1.4, kHalfUnit);
        const double ec = 1e5 / (2.2 + 34.7 / g);
        EXPECT_NEAR(p.Ec, ec, 0.01 * p.Ec);
    }
    EXPECT_EQ(concrete.front().fcuk, 15);
    EXPECT_EQ(concrete.back().fcuk, 80);
}

class MaterialsOrder : public ::testing::TestWithParam<CodeEdition> {};

TEST_P(MaterialsOrder, StrengthsRiseAndKeepTheirOrder) {
    const materials::EditionTables& t = materials::Tables(GetParam());
    for (std::size_t i = 0; i < t.concrete.size(); ++i) {
        const Con_Prop& p = t.concrete[i];
        SCOPED_TRACE(p.fcuk);
        EXPECT_EQ(p.fcuk % 5, 0);
        EXPECT_LT(p.ft, p.ftk);
        EXPECT_LT(p.ftk, p.fck);
        EXPECT_LT(p.fc, p.fck);
        EXPECT_GE(p.fcm, p.fc);
        EXPECT_GE(p.fcmk, p.fck);
        if (i == 0) continue;
        const Con_Prop& q = t.concrete[i - 1];
        EXPECT_EQ(p.fcuk, q.fcuk + 5);
        for (auto field : {&Con_Prop::fc, &Con_Prop::fcm, &Con_Prop::ft, &Con_Prop::fck, &Con_Prop::fcmk,
                           &Con_Prop::ftk, &Con_Prop::Ec})
            EXPECT_GT(p.*field, q.*field);
    }
    for (const materials::SteelGrade& s : t.steel) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.prop.Es == 2.0e5f || s.prop.Es == 2.1e5f);
        EXPECT_LT(s.prop.fy, s.prop.fyk);
        EXPECT_LE(s.prop.fy1, s.prop.fy);
        EXPECT_TRUE(s.longitudinal || s.stirrup);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, MaterialsOrder,
                         ::testing::Values(CodeEdition::JTJ267_98, CodeEdition::JTS151_2011),
                         [](const auto& info) {
                             return std::string(info.param == CodeEdition::JTJ267_98 ? "JTJ267_98" : "JTS151_2011");
                         });

}  // namespace
