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
// Derived, no table at hand: control stress 0.7·fptk with 20 % total loss.
constexpr double kEffectivePrestress = 0.7 * kFptk * 0.8;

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

RingMaterials PhcMaterials() {
    Con_Prop c80;
    get_rc_property(80, &c80);  // concrete code's table of C80
    RingMaterials m;
    m.fc = c80.fc;
    m.ftk = c80.ftk;
    m.fcuk = c80.fcuk;
    m.Ec = c80.Ec;
    m.Ep = kEp;
    m.fpy = kFpy;
    return m;
}

double EffectivePrecompression(double ringArea, double ap, const RingMaterials& m) {
    // σce = σpe·Ap / A0, A0 the transformed area (derived by formula).
    return kEffectivePrestress * ap / (ringArea + (m.Ep / m.Ec - 1.0) * ap);
}

RingSection RingOf(const PhcType& t, const RingMaterials& m) {
    RingSection s;
    s.outerD = t.outerD;
    s.innerD = t.outerD - 2.0 * t.thickness;
    s.bars = t.bars;
    s.barArea = std::numbers::pi / 4.0 * t.barD * t.barD;
    s.barCircleD = t.barCircleD;
    const double ring = std::numbers::pi / 4.0 * (s.outerD * s.outerD - s.innerD * s.innerD);
    // Stored to 0.01 MPa; the rows are computed from the stored figure.
    s.sigmaCe = std::round(EffectivePrecompression(ring, s.bars * s.barArea, m) * 100.0) / 100.0;
    return s;
}

std::vector<double> PropertyForces() {
    std::vector<double> forces;
    for (int i = 0; i < 22; ++i) forces.push_back(-8000.0 + 1000.0 * i);
    return forces;
}

}  // namespace piledb
