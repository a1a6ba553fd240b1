// The standard pile database as the build leaves it, its source, and the
// section mechanics its rows come from.

#include <cmath>
#include <numbers>

#include <pile_source.h>
#include <pile_types.h>
#include <piermodel/pile_database.h>

#include "db_fixture.h"

namespace {

using namespace piledb;

std::string StandardPath() { return PDB_STANDARD_DATABASE; }

class PdbStandard : public PdbFixture {};

TEST_F(PdbStandard, BuiltWholeWithColumnsInOrder) {
    ASSERT_TRUE(std::filesystem::exists(StandardPath()));
    EXPECT_EQ(Dump(StandardPath(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Dump(StandardPath(), "SELECT group_concat(name, ',') FROM pragma_table_info('BZ_PHC')"),
              "ID,Type,OuterD,Model,Thickness,MainReinD,MainReinNum,MainReinDp,SigmaCe,Mass,Roul");
    EXPECT_EQ(Dump(StandardPath(), "SELECT group_concat(name, ',') FROM pragma_table_info('BZ_LARGEPILE')"),
              "ID,Type,OuterD,InnerD,Area,Mass,I,HoleNum,HoleD,SteelNum,SteelD,Fptk,SigmaPc");
    for (const char* table : {"MEPROPERTY_PHC", "MEPROPERTY_LPILE"})
        EXPECT_EQ(Dump(StandardPath(), std::string("SELECT group_concat(name, ',') FROM pragma_table_info('") + table + "')"),
                  "PILEID,ID,Nu,Mu,Mcr,Mcrftk");
    EXPECT_EQ(Dump(StandardPath(), "SELECT id, version, exeversion FROM version"), "i1|1.0|1.0");
    // Every type: 22 rows in ID order, ascending in Nu from -8000 to 13000.
    for (const auto& [pile, rows] : {std::pair{"BZ_PHC", "MEPROPERTY_PHC"}, std::pair{"BZ_LARGEPILE", "MEPROPERTY_LPILE"}}) {
        SCOPED_TRACE(pile);
        // Guards the next check, which counts faulty piles and would also find 0 in an empty
        // table.
        EXPECT_NE(Dump(StandardPath(), std::string("SELECT COUNT(*) FROM ") + pile), "i0");
        // Counts the piles whose Nu list differs from the expected one. IS NOT matters: a pile
        // without rows yields NULL, and NULL compared with <> would drop that pile from the count
        // instead of reporting it.
        EXPECT_EQ(Dump(StandardPath(),
                       std::string("SELECT COUNT(*) FROM ") + pile +
                           " p WHERE (SELECT group_concat(CAST(Nu AS INTEGER), ',') FROM (SELECT Nu FROM " + rows +
                           " WHERE PILEID = p.ID ORDER BY ID)) IS NOT "
                           "'-8000,-7000,-6000,-5000,-4000,-3000,-2000,-1000,0,1000,2000,3000,4000,5000,6000,7000,"
                           "8000,9000,10000,11000,12000,13000'"),
                  "i0");
    }
    EXPECT_EQ(Dump(StandardPath(), "SELECT COUNT(*) FROM BZ_PHC WHERE Type = 'PHC700A'"), "i1");
}

TEST_F(PdbStandard, RowsFollowTheSectionRows) {
    const RingMaterials m = PhcMaterials();
    for (const PhcType& t : PhcTypes()) {
        SCOPED_TRACE(t.type);
        // substr(1) strips the type mark, so "i3" becomes "3" and can go into the queries below.
        const std::string id = Dump(StandardPath(), "SELECT ID FROM BZ_PHC WHERE Type = '" + t.type + "'").substr(1);
        const std::string row = Dump(StandardPath(), "SELECT OuterD, Thickness, MainReinNum, MainReinD, MainReinDp, "
                                                     "SigmaCe FROM BZ_PHC WHERE ID = " + id);
        double d, thick, bars, barD, dp, sigma;
        ASSERT_EQ(std::sscanf(row.c_str(), "r%lf|r%lf|i%lf|r%lf|r%lf|r%lf", &d, &thick, &bars, &barD, &dp, &sigma), 6);
        // The transformed ring worked from the stored row alone.
        const double pi = std::numbers::pi;
        // Lengths are in mm. For an outer diameter of 700 and a wall of 130, di is 700 - 260 =
        // 440. alpha is the ratio of steel to concrete stiffness.
        const double ap = bars * pi / 4 * barD * barD, di = d - 2 * thick, alpha = m.Ep / m.Ec;
        // The full ring area already counts concrete where the bars sit, so the steel adds only
        // alpha - 1 times its area.
        const double a0 = pi / 4 * (d * d - di * di) + (alpha - 1) * ap;
        // Bars spread evenly on a circle of diameter dp have a second moment of ap * dp * dp / 8;
        // dividing the sum by d / 2 turns it into the section modulus at the outer edge.
        const double w0 = (pi / 64 * (std::pow(d, 4) - std::pow(di, 4)) + (alpha - 1) * ap * dp * dp / 8) / (d / 2);
        // Read through SQLite directly, since the checks need the column type:
        // sqlite3_column_double returns 0 for NULL and could not tell the two apart.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(StandardPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT Nu, Mcr, Mu FROM MEPROPERTY_PHC WHERE PILEID = " + id + " ORDER BY ID").c_str(),
                           -1, &st, nullptr);
        const double tension = ap * m.fpy * 1e-3;  // kN, every bar at fpy
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            const double n = sqlite3_column_double(st, 0);
            // Compression is positive and adds to the prestress. n * 1e3 turns kN into N, and 1e-6
            // turns N mm into kN m. A negative result means the axial tension alone already
            // exceeds the prestress, and the column must then be NULL.
            const double mcr = (sigma + n * 1e3 / a0) * w0 * 1e-6;
            if (mcr < 0)
                EXPECT_EQ(sqlite3_column_type(st, 1), SQLITE_NULL) << n;
            else
                EXPECT_NEAR(sqlite3_column_double(st, 1), mcr, 5e-4) << n;
            // Mu exists exactly within the axial capacity: from all bars
            // yielding in tension to the whole ring at fc (bars at their strain).
            const bool beyondTension = n < -tension;
            if (beyondTension) EXPECT_EQ(sqlite3_column_type(st, 2), SQLITE_NULL) << n;
            // The factor 0.9 keeps clear of the exact compression limit, so rows close to it or
            // beyond it are not checked for Mu.
            if (!beyondTension && n < 0.9 * m.fc * pi / 4 * (d * d - di * di) * 1e-3 - tension)
                EXPECT_NE(sqlite3_column_type(st, 2), SQLITE_NULL) << n;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        EXPECT_EQ(rows, 22);
    }
}

TEST_F(PdbStandard, SteelRingGivesItsPlasticMoment) {
    RingSection s;
    s.outerD = 800;
    s.innerD = 600;
    // So many small bars act as a thin continuous ring, for which the closed formula below holds;
    // their total area is 360 * 10 = 3600.
    s.bars = 360;
    s.barArea = 10;
    s.barCircleD = 700;
    s.sigmaCe = 5;
    RingMaterials m = PhcMaterials();
    // Without concrete the section is steel alone, so its strength can be compared with a hand
    // formula.
    m.concrete = false;
    m.ecu = 1.0;  // strains large enough for every bar to yield
    // The mean distance of a thin ring of diameter D from its axis is D / pi, so full yield gives
    // area * fpy * D / pi; 1e-6 converts N mm to kN m.
    const double plastic = s.bars * s.barArea * m.fpy * s.barCircleD / std::numbers::pi * 1e-6;
    const auto mu = UltimateMoment(s, m, 0);
    ASSERT_TRUE(mu.has_value());
    EXPECT_NEAR(*mu, plastic, 0.01 * plastic);
    // Beyond the steel's tensile capacity there is no strength.
    const double capacity = s.bars * s.barArea * m.fpy * 1e-3;
    // Tension is negative: one percent beyond the capacity there is no value, at 90 percent of it
    // there still is one.
    EXPECT_FALSE(UltimateMoment(s, m, -1.01 * capacity).has_value());
    EXPECT_TRUE(UltimateMoment(s, m, -0.9 * capacity).has_value());
}

TEST_F(PdbStandard, CommittedSourceIsCurrent) {
    // The committed file must match the generated text byte for byte, so a change to the generator
    // has to be committed together with its new output.
    EXPECT_EQ(BytesOf(PDB_STANDARD_SOURCE), StandardSource());
}

TEST_F(PdbStandard, PierModelLoadsTheRealModule) {
    const std::string db = pier::StandardDatabasePath();
    // The two paths may be spelled differently, so both are resolved before they are compared.
    ASSERT_EQ(std::filesystem::weakly_canonical(db), std::filesystem::weakly_canonical(StandardPath()));
    std::vector<std::string> types;
    ASSERT_EQ(GetCylinderPileType(db, 1, types), 1);
    std::vector<std::string> expected;
    for (const PhcType& t : PhcTypes()) expected.push_back(t.type);
    // Vectors compare in order, so the module must also list the types in the sequence of
    // PhcTypes.
    EXPECT_EQ(types, expected);
    CPileSpecification spec;
    ASSERT_EQ(GetCylinderPile(db, 1, "PHC700A", spec), 1);
    EXPECT_EQ(std::tie(spec.kind, spec.type, spec.model), std::make_tuple(1, std::string("PHC700A"), std::string("A")));
    EXPECT_EQ(spec.outerD, 700);
    EXPECT_EQ(spec.thickness, 130);
    std::vector<CValueData> nu, mu;
    // The last two lists are not wanted here, and a null pointer for them must be accepted.
    ASSERT_EQ(GetCylinderPilePro(db, 1, "PHC700A", &nu, &mu, nullptr, nullptr), 1);
    EXPECT_EQ(nu.size(), 22u);
    EXPECT_EQ(nu.front().value, -8000);
    // At -8000 the pull exceeds what the bars can carry, so Mu is NULL in the table and arrives
    // unflagged.
    EXPECT_EQ(mu.front().has, 0);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
