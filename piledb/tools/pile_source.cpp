// The source of the standard pile database: the four tables, the version
// row, the section rows of the standard types and their property rows
// computed from them.

#include "pile_source.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <sstream>

#include "pile_types.h"

namespace piledb {
namespace {

// Builds the SQL source as one string: tables and version row first, then the section rows of the
// PHC and the large piles, and the property rows of both at the end. Each type becomes one
// RingSection, which feeds its section row and its property rows, so the two agree. Section rows
// go straight to the output while property rows collect in a separate stream. Numbers are written
// with fixed formats, so the text depends only on the type tables and materials.
std::string Number(double value, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An empty value becomes SQL NULL. For PHC700A at -8000 kN, the 12 bars of about 90 mm² yield at
// some 1079 kN in tension, so there is no ultimate moment and Mu is NULL.
std::string Cell(const std::optional<double>& value) { return value ? Number(*value, "%.4f") : "NULL"; }

}  // namespace

std::string StandardSource() {
    std::ostringstream out;
    out << "-- The standard pile database, written by piledb/tools/pile_rows.cpp: edit the\n"
           "-- generator, not this file.\n"
           "CREATE TABLE BZ_LARGEPILE (ID INTEGER PRIMARY KEY, Type TEXT, OuterD REAL, InnerD REAL, Area REAL,\n"
           "  Mass REAL, I REAL, HoleNum INTEGER, HoleD REAL, SteelNum INTEGER, SteelD REAL, Fptk REAL, SigmaPc REAL);\n"
           "CREATE TABLE BZ_PHC (ID INTEGER PRIMARY KEY, Type TEXT, OuterD REAL, Model TEXT, Thickness REAL,\n"
           "  MainReinD REAL, MainReinNum INTEGER, MainReinDp REAL, SigmaCe REAL, Mass REAL, Roul REAL);\n"
           "CREATE TABLE MEPROPERTY_LPILE (PILEID INTEGER, ID INTEGER PRIMARY KEY, Nu REAL, Mu REAL, Mcr REAL,\n"
           "  Mcrftk REAL);\n"
           "CREATE TABLE MEPROPERTY_PHC (PILEID INTEGER, ID INTEGER PRIMARY KEY, Nu REAL, Mu REAL, Mcr REAL,\n"
           "  Mcrftk REAL);\n"
           "CREATE TABLE version (id INTEGER PRIMARY KEY, version TEXT, exeversion TEXT);\n"
           "INSERT INTO version VALUES (1, '1.0', '1.0');\n";
    const RingMaterials m = PhcMaterials();
    out << "-- PHC piles: types of the product standard for pretensioned spun concrete\n"
           "-- piles (GB 13476, table of PHC pile types; figures awaiting review against\n"
           "-- the table); concrete C80 (fc "
        << Number(m.fc, "%.1f") << ", ftk " << Number(m.ftk, "%.2f") << ", Ec " << Number(m.Ec, "%.0f")
        << " MPa), bars fpy " << Number(m.fpy, "%.0f") << " MPa,\n-- Ep " << Number(m.Ep, "%.0f")
        << " MPa.\n-- SigmaCe derived: 0.7·fptk less 20 % over the transformed ring;\n"
           "-- Mass derived: ring area × 2.6 t/m³; Roul derived: bar area / ring area.\n";
    int pileId = 0;
    int rowId = 0;
    std::ostringstream rows;
    // Everything is captured by reference: the rows take the current pileId, so it must be raised
    // before the call, and rowId runs on from pile to pile. With 22 forces, pile 1 gets IDs 1 to
    // 22 and pile 2 gets 23 to 44.
    const auto propertyRows = [&](const char* table, const RingSection& s, const RingMaterials& mat) {
        for (double n : PropertyForces())
            rows << "INSERT INTO " << table << " VALUES (" << pileId << ", " << ++rowId << ", " << Number(n, "%.0f")
                 << ", " << Cell(UltimateMoment(s, mat, n)) << ", " << Cell(CrackingMoment(s, mat, n)) << ", "
                 << Cell(CrackingMomentWithTension(s, mat, n)) << ");\n";
    };
    for (const PhcType& t : PhcTypes()) {
        const RingSection s = RingOf(t, m);
        // The area is in mm²; 1e-6 below turns it into m², so Mass comes out in t/m and Roul in
        // percent. PHC700A, 700 mm outside and 440 mm inside, has 232792 mm², which gives 0.605
        // t/m and 0.46 %.
        const double ring = std::numbers::pi / 4.0 * (s.outerD * s.outerD - s.innerD * s.innerD);
        ++pileId;
        out << "INSERT INTO BZ_PHC VALUES (" << pileId << ", '" << t.type << "', " << Number(t.outerD, "%.0f")
            << ", '" << t.model << "', " << Number(t.thickness, "%.0f") << ", " << Number(t.barD, "%.1f") << ", "
            << t.bars << ", " << Number(t.barCircleD, "%.0f") << ", " << Number(s.sigmaCe, "%.2f") << ", "
            << Number(ring * 1e-6 * 2.6, "%.3f") << ", " << Number(s.bars * s.barArea / ring * 100.0, "%.2f")
            << ");\n";
        propertyRows("MEPROPERTY_PHC", s, m);
    }
    const RingMaterials large = LargePileMaterials();
    out << "-- Large post-tensioned tubular piles (harbour works' product standard of\n"
           "-- large prestressed concrete tubular piles; figures awaiting review against\n"
           "-- its table); concrete C60 (fc "
        << Number(large.fc, "%.1f") << ", ftk " << Number(large.ftk, "%.2f") << ", Ec " << Number(large.Ec, "%.0f")
        << " MPa), strands fptk " << Number(StrandStrength(), "%.0f") << ", fpy " << Number(large.fpy, "%.0f")
        << ",\n-- Ep " << Number(large.Ep, "%.0f")
        << " MPa, on the ring's mean circle. Derived: Area and I of the ring, Mass =\n"
           "-- Area × 26 kN/m³, SigmaPc as for PHC piles.\n";
    // The large piles have their own two tables, so both counters start again; IDs are unique
    // within a table only.
    pileId = 0;
    std::ostringstream largeRows;
    // After the swap largeRows holds the PHC property rows and rows is empty. The lambda keeps its
    // reference to rows, so the large piles' rows land there, and each name now means the opposite
    // of what it suggests.
    rows.swap(largeRows);
    rowId = 0;
    for (const LargeType& t : LargeTypes()) {
        const RingSection s = RingOf(t, large);
        // Here the area is in m² at once, and the weight of 26 kN/m³ makes Mass kN/m, unlike the
        // t/m of the PHC table. D1200 has 0.4948 m² and 12.86 kN/m.
        const double area = std::numbers::pi / 4.0 * (s.outerD * s.outerD - s.innerD * s.innerD) * 1e-6;
        // Diameters are in mm, so the fourth powers need 1e-12 to reach m⁴; D1200 gives 0.06958.
        const double inertia = std::numbers::pi / 64.0 * (std::pow(s.outerD, 4) - std::pow(s.innerD, 4)) * 1e-12;
        ++pileId;
        out << "INSERT INTO BZ_LARGEPILE VALUES (" << pileId << ", '" << t.type << "', " << Number(t.outerD, "%.0f")
            << ", " << Number(t.innerD, "%.0f") << ", " << Number(area, "%.4f") << ", " << Number(area * 26.0, "%.2f")
            << ", " << Number(inertia, "%.5f") << ", " << t.ducts << ", " << Number(t.ductD, "%.0f") << ", "
            << t.strands << ", " << Number(t.strandD, "%.1f") << ", " << Number(StrandStrength(), "%.0f") << ", "
            << Number(s.sigmaCe, "%.2f") << ");\n";
        propertyRows("MEPROPERTY_LPILE", s, large);
    }
    // Because of the swap, this order writes the PHC property rows first and the large piles'
    // after them.
    out << "-- Property rows: Mcr = (σce + N/A0)·W0, Mcrftk = (σce + N/A0 + γ·ftk)·W0 on the\n"
           "-- transformed ring, Mu by strain compatibility over the ring; NULL where the\n"
           "-- section cannot take N.\n"
        << largeRows.str() << rows.str();
    return out.str();
}

}  // namespace piledb
