// Pins the reviewed data file: every grade and code of both editions, every
// field, read through the public look-ups.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <materials/grade_tables.h>
#include <materials/guifan_string.h>
#include <materials/material_lookup.h>

namespace {

using materials::CodeEdition;

// Expected figures of one concrete grade. Rows are filled by position, so the field order here is
// the column order of the tables below; two floats swapped would still compile. Ecc, Vc and at
// have no column, because the test expects them by one rule for both editions.
struct ConcreteRow {
    int grade;
    float fc, fcm, ft, fck, fcmk, ftk, Ec;
};

// Expected figures of one steel code. The diameters are the whole text that Get_GJZJ_String
// returns, so their order and separators count as well as the numbers.
struct SteelRow {
    int code;
    const char* name;
    float fy, fy1, fyk, Es;
    bool longitudinal, stirrup;
    const char* diameters;
};

constexpr const char* kPlain = "6,8,10,12,14,16,18,20,22";
constexpr const char* kDeformed = "8,10,12,14,16,18,20,22,25,28,32,36,40";

// C15 to C60 in steps of 5. In this edition fcm lies above fc and fcmk above fck in every row, so
// a look-up that mixed up either pair would fail here.
const std::vector<ConcreteRow> kJtjConcrete = {
    {15, 7.5f, 8.5f, 0.90f, 10.0f, 11.0f, 1.20f, 22000},  {20, 10.0f, 11.0f, 1.10f, 13.5f, 15.0f, 1.50f, 25500},
    {25, 12.5f, 13.5f, 1.30f, 17.0f, 18.5f, 1.75f, 28000}, {30, 15.0f, 16.5f, 1.50f, 20.0f, 22.0f, 2.00f, 30000},
    {35, 17.5f, 19.0f, 1.65f, 23.5f, 26.0f, 2.25f, 31500}, {40, 19.5f, 21.5f, 1.80f, 27.0f, 29.5f, 2.45f, 32500},
    {45, 21.5f, 23.5f, 1.90f, 29.5f, 32.5f, 2.60f, 33500}, {50, 23.5f, 26.0f, 2.00f, 32.0f, 35.0f, 2.75f, 34500},
    {55, 25.0f, 27.5f, 2.10f, 34.0f, 37.5f, 2.85f, 35500}, {60, 26.5f, 29.0f, 2.20f, 36.0f, 39.5f, 2.95f, 36000},
};

// C15 to C80. Here fcm repeats fc and fcmk repeats fck in every row, so only the 1998 rows can
// tell those fields apart. Ec agrees with the 1998 table up to C60.
const std::vector<ConcreteRow> kJtsConcrete = {
    {15, 7.2f, 7.2f, 0.91f, 10.0f, 10.0f, 1.27f, 22000},   {20, 9.6f, 9.6f, 1.10f, 13.4f, 13.4f, 1.54f, 25500},
    {25, 11.9f, 11.9f, 1.27f, 16.7f, 16.7f, 1.78f, 28000}, {30, 14.3f, 14.3f, 1.43f, 20.1f, 20.1f, 2.01f, 30000},
    {35, 16.7f, 16.7f, 1.57f, 23.4f, 23.4f, 2.20f, 31500}, {40, 19.1f, 19.1f, 1.71f, 26.8f, 26.8f, 2.39f, 32500},
    {45, 21.1f, 21.1f, 1.80f, 29.6f, 29.6f, 2.51f, 33500}, {50, 23.1f, 23.1f, 1.89f, 32.4f, 32.4f, 2.64f, 34500},
    {55, 25.3f, 25.3f, 1.96f, 35.5f, 35.5f, 2.74f, 35500}, {60, 27.5f, 27.5f, 2.04f, 38.5f, 38.5f, 2.85f, 36000},
    {65, 29.7f, 29.7f, 2.09f, 41.5f, 41.5f, 2.93f, 36500}, {70, 31.8f, 31.8f, 2.14f, 44.5f, 44.5f, 2.99f, 37000},
    {75, 33.8f, 33.8f, 2.18f, 47.4f, 47.4f, 3.05f, 37500}, {80, 35.9f, 35.9f, 2.22f, 50.2f, 50.2f, 3.11f, 38000},
};

// RRB400 is the one steel barred from stirrups, in both editions. Code 1 has Es 210000, the others
// 200000.
const std::vector<SteelRow> kJtjSteel = {
    {1, "HPB235", 210, 210, 235, 210000, true, true, kPlain},
    {2, "HRB335", 310, 310, 335, 200000, true, true, kDeformed},
    {3, "HRB400", 360, 360, 400, 200000, true, true, kDeformed},
    {4, "RRB400", 360, 360, 400, 200000, true, false, kDeformed},
};

// A code can change its meaning with the edition: 1 is HPB235 with fy 210 in 1998 and HPB300 with
// fy 270 here. HRB500 is the only row of either table whose fy1 (410) differs from fy (435), so it
// alone shows the two mixed up.
const std::vector<SteelRow> kJtsSteel = {
    {1, "HPB300", 270, 270, 300, 210000, true, true, kPlain},
    {2, "HRB335", 300, 300, 335, 200000, true, true, kDeformed},
    {3, "HRB400", 360, 360, 400, 200000, true, true, kDeformed},
    {4, "RRB400", 360, 360, 400, 200000, true, false, kDeformed},
    {5, "HRB500", 435, 410, 500, 200000, true, true, kDeformed},
};

// The position is the grade's code, 0 being the non-seismic entry, so the order must stay.
const std::vector<std::string> kSeismicNames = {"非抗震", "一级", "二级", "三级", "四级"};

// One parameter of the suite. It points at the tables above instead of copying them; they have
// static lifetime, so the pointers hold for the whole run.
struct EditionCase {
    CodeEdition edition;
    const std::vector<ConcreteRow>* concrete;
    const std::vector<SteelRow>* steel;
};

// Also forms part of the test names, where GoogleTest takes only letters, digits and underscores;
// the data file's own spelling, such as "JTJ 267-98", would not do.
std::string EditionName(CodeEdition edition) {
    return edition == CodeEdition::JTJ267_98 ? "JTJ267_98" : "JTS151_2011";
}

// Test names and values print as the edition, never as the tables' addresses.
void PrintTo(const EditionCase& c, std::ostream* out) { *out << EditionName(c.edition); }

class MaterialsGolden : public ::testing::TestWithParam<EditionCase> {};

TEST_P(MaterialsGolden, EveryConcreteGradeEveryField) {
    // A data file that failed to load stops the test here with its own message, before a row of
    // mismatched figures can hide the cause.
    ASSERT_EQ(materials::GradeDataError(), "");
    const EditionCase& c = GetParam();
    // The loop below walks the expected rows only, so a grade added to the data file would pass
    // unseen without this count.
    ASSERT_EQ(materials::Tables(c.edition).concrete.size(), c.concrete->size());
    for (const ConcreteRow& row : *c.concrete) {
        SCOPED_TRACE(row.grade);
        Con_Prop p;
        ASSERT_EQ(get_rc_property(row.grade, &p, c.edition), 1);
        EXPECT_EQ(p.fcuk, row.grade);
        EXPECT_FLOAT_EQ(p.fc, row.fc);
        EXPECT_FLOAT_EQ(p.fcm, row.fcm);
        EXPECT_FLOAT_EQ(p.ft, row.ft);
        EXPECT_FLOAT_EQ(p.fck, row.fck);
        EXPECT_FLOAT_EQ(p.fcmk, row.fcmk);
        EXPECT_FLOAT_EQ(p.ftk, row.ftk);
        EXPECT_FLOAT_EQ(p.Ec, row.Ec);
        // The shear modulus is derived from Ec: C30 has Ec 30000, hence Ecc 12000.
        EXPECT_FLOAT_EQ(p.Ecc, 0.4f * row.Ec);
        EXPECT_FLOAT_EQ(p.Vc, 0.2f);
        EXPECT_FLOAT_EQ(p.at, 1e-5f);

        // The other look-ups must return the very same floats as get_rc_property, hence exact
        // comparison: a whole grade may not pick up rounding from the interpolation that
        // fractional grades go through.
        const Con_Prop q = GetConProp(row.grade, c.edition);
        EXPECT_EQ(q.fcuk, p.fcuk);
        EXPECT_EQ(q.fc, p.fc);
        EXPECT_EQ(Getfc(row.grade, c.edition), p.fc);
        EXPECT_EQ(Getft(row.grade, c.edition), p.ft);
        EXPECT_EQ(Getfck(row.grade, c.edition), p.fck);
        EXPECT_EQ(Getftk(row.grade, c.edition), p.ftk);
        EXPECT_EQ(GetEc(row.grade, c.edition), p.Ec);
        // For concrete the index is the grade itself, not a position in the table: 30 gives "C30",
        // and "C30" gives 30 back.
        EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kConcrete, row.grade, c.edition),
                  "C" + std::to_string(row.grade));
        EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kConcrete, "C" + std::to_string(row.grade), c.edition),
                  row.grade);
    }
}

TEST_P(MaterialsGolden, EverySteelCodeEveryField) {
    const EditionCase& c = GetParam();
    const materials::EditionTables& tables = materials::Tables(c.edition);
    ASSERT_EQ(tables.steel.size(), c.steel->size());
    for (const SteelRow& row : *c.steel) {
        SCOPED_TRACE(row.name);
        Rein_Prop p;
        ASSERT_EQ(get_rein_property(row.code, &p, c.edition), 1);
        EXPECT_EQ(p.n, row.code);
        EXPECT_FLOAT_EQ(p.fy, row.fy);
        EXPECT_FLOAT_EQ(p.fy1, row.fy1);
        EXPECT_FLOAT_EQ(p.fyk, row.fyk);
        EXPECT_FLOAT_EQ(p.Es, row.Es);
        EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSteel, row.code, c.edition), row.name);
        EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kSteel, row.name, c.edition), row.code);
        EXPECT_EQ(Get_GJZJ_String(row.code, c.edition), row.diameters);
        // The permitted uses are read from the table entry, not from the Rein_Prop record. The
        // pointer is asserted first because the next lines go through it.
        const materials::SteelGrade* steel = tables.Steel(row.code);
        ASSERT_NE(steel, nullptr);
        EXPECT_EQ(steel->longitudinal, row.longitudinal);
        EXPECT_EQ(steel->stirrup, row.stirrup);
    }
    // Codes that neither edition has. Code 5 is left out since only the 2011 edition knows it.
    for (int unused : {0, 6, 7}) {
        // The record starts with non-zero figures, so the zeros checked below prove that a failed
        // look-up clears it.
        Rein_Prop p{unused, 1, 1, 1, 1};
        EXPECT_EQ(get_rein_property(unused, &p, c.edition), 0) << unused;
        EXPECT_EQ(p.n, 0);
        EXPECT_EQ(p.fy, 0);
        EXPECT_EQ(Get_GJZJ_String(unused, c.edition), "");
        EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSteel, unused, c.edition), "");
    }
}

TEST_P(MaterialsGolden, SeismicGradeNames) {
    const EditionCase& c = GetParam();
    for (int grade = 0; grade < static_cast<int>(kSeismicNames.size()); ++grade) {
        EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSeismic, grade, c.edition), kSeismicNames[grade]);
        EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kSeismic, kSeismicNames[grade], c.edition), grade);
    }
    // 5 is one past the last grade. An unknown name gives -1 and not 0, because 0 is a valid grade
    // here.
    EXPECT_EQ(CGuiFanString::GetName(CGuiFanString::kSeismic, 5, c.edition), "");
    EXPECT_EQ(CGuiFanString::GetIndex(CGuiFanString::kSeismic, "五级", c.edition), -1);
}

// Each test runs once per edition under a name such as
// Editions/MaterialsGolden.SeismicGradeNames/JTJ267_98. Another edition needs its two tables above
// and an entry here.
INSTANTIATE_TEST_SUITE_P(Editions, MaterialsGolden,
                         ::testing::Values(EditionCase{CodeEdition::JTJ267_98, &kJtjConcrete, &kJtjSteel},
                                           EditionCase{CodeEdition::JTS151_2011, &kJtsConcrete, &kJtsSteel}),
                         [](const auto& info) { return EditionName(info.param.edition); });

}  // namespace
