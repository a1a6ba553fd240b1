// The standard PHC pile types and their materials.

#include "pile_types.h"

#include <cmath>
#include <numbers>

#include <materials/material_lookup.h>

namespace piledb {
namespace {

// Prestressing steel bars of PHC piles: characteristic strength 1420 MPa;
// design strength fpy = 1000 MPa and Ep = 2.0e5 MPa, the values the
// concrete code gives prestressing steel of that characteristic strength.
constexpr double kFptk = 1420.0;
constexpr double kFpy = 1000.0;
constexpr double kEp = 2.0e5;
// Strands of large piles (concrete code's tables of prestressing steel):
// fptk 1860 MPa, fpy 1320 MPa, Ep 1.95e5 MPa.
constexpr double kStrandFptk = 1860.0;
constexpr double kStrandFpy = 1320.0;
constexpr double kStrandEp = 1.95e5;
// Derived, no table at hand: control stress 0.7·fptk with 20 % total loss.
constexpr double kRetained = 0.7 * 0.8;

RingMaterials ConcreteOf(int grade, double ep, double fpy) {
    Con_Prop c;
    get_rc_property(grade, &c);  // the concrete code's table of the grade
    RingMaterials m;
    m.fc = c.fc;
    m.ftk = c.ftk;
    m.fcuk = c.fcuk;
    m.Ec = c.Ec;
    m.Ep = ep;
    m.fpy = fpy;
    return m;
}

double RingArea(double outerD, double innerD) { return std::numbers::pi / 4.0 * (outerD * outerD - innerD * innerD); }

}  // namespace

const std::vector<PhcType>& PhcTypes() {
    // Product standard for pretensioned spun concrete piles (GB 13476),
    // table of PHC pile types: outer diameter, model, wall thickness, bar
    // count and nominal diameter, bar circle diameter. Figures awaiting
    // review against the table.
    static const std::vector<PhcType> types{
        {"PHC500A", "A", 500, 100, 10, 9.0, 406},   {"PHC500AB", "AB", 500, 100, 10, 10.7, 406},
        {"PHC600A", "A", 600, 110, 10, 10.7, 506},  {"PHC600AB", "AB", 600, 110, 14, 10.7, 506},
        {"PHC700A", "A", 700, 130, 12, 10.7, 590},  {"PHC700AB", "AB", 700, 130, 12, 12.6, 590},
        {"PHC800A", "A", 800, 110, 15, 10.7, 690},  {"PHC800AB", "AB", 800, 110, 15, 12.6, 690},
    };
    return types;
}

const std::vector<LargeType>& LargeTypes() {
    // Large post-tensioned prestressed concrete tubular piles of harbour
    // works: outer and inner diameter, ducts, strands (7-wire 15.2 mm, 140
    // mm²). Figures awaiting review against the product standard's table.
    static const std::vector<LargeType> types{
        {"D1000", 1000, 760, 20, 40, 20, 15.2, 140.0},
        {"D1200", 1200, 900, 24, 40, 24, 15.2, 140.0},
        {"D1400", 1400, 1100, 28, 40, 28, 15.2, 140.0},
        {"D1600", 1600, 1300, 32, 40, 32, 15.2, 140.0},
    };
    return types;
}

RingMaterials PhcMaterials() { return ConcreteOf(80, kEp, kFpy); }
RingMaterials LargePileMaterials() { return ConcreteOf(60, kStrandEp, kStrandFpy); }
double StrandStrength() { return kStrandFptk; }

double EffectivePrecompression(double ringArea, double ap, double prestress, const RingMaterials& m) {
    // σce = σpe·Ap / A0, A0 the transformed area (derived by formula).
    return prestress * ap / (ringArea + (m.Ep / m.Ec - 1.0) * ap);
}

RingSection RingOf(const LargeType& t, const RingMaterials& m) {
    RingSection s;
    s.outerD = t.outerD;
    s.innerD = t.innerD;
    s.bars = t.strands;
    s.barArea = t.strandArea;
    s.barCircleD = (t.outerD + t.innerD) / 2.0;
    s.sigmaCe = std::round(EffectivePrecompression(RingArea(s.outerD, s.innerD), s.bars * s.barArea,
                                                   kRetained * kStrandFptk, m) *
                           100.0) /
                100.0;
    return s;
}

RingSection RingOf(const PhcType& t, const RingMaterials& m) {
    RingSection s;
    s.outerD = t.outerD;
    s.innerD = t.outerD - 2.0 * t.thickness;
    s.bars = t.bars;
    s.barArea = std::numbers::pi / 4.0 * t.barD * t.barD;
    s.barCircleD = t.barCircleD;
    // Stored to 0.01 MPa; the rows are computed from the stored figure.
    s.sigmaCe = std::round(EffectivePrecompression(RingArea(s.outerD, s.innerD), s.bars * s.barArea,
                                                   kRetained * kFptk, m) *
                           100.0) /
                100.0;
    return s;
}

std::vector<double> PropertyForces() {
    std::vector<double> forces;
    for (int i = 0; i < 22; ++i) forces.push_back(-8000.0 + 1000.0 * i);
    return forces;
}

}  // namespace piledb
