/*
 * Tests a prestress block field by field and answers with the name of the first field that fails,
 * or an empty string. The tests on the base block are all evaluated into one table, which is then
 * scanned from the top, so the order of its rows decides which name is reported. The factors of
 * the 2011 block follow in a second table, used when the object really is of that class. The block
 * itself is only read.
 */
#include <cfloat>
#include <cmath>

#include <materials/material_lookup.h>

#include "steel_table.h"
#include "tendoncalc/yyl_data.h"

namespace tendoncalc {

namespace {

// A real a calculation in single precision can take.
bool FloatRange(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }
bool Switch(int v) { return v == 0 || v == 1; }
bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
// FloatRange goes first and turns away NaN and infinity; zero passes, so a straight tendon with
// radius 0 is accepted.
bool NonNegative(double v) { return FloatRange(v) && v >= 0; }

// The grade must hit a table row exactly: 40 passes, 42 fails because 42 % 5 is 2.
bool TabulatedConcrete(int grade) { return grade >= 15 && grade <= 80 && grade % 5 == 0; }

// Only the return value of the lookup counts, 0 meaning an unknown code; the properties it fills
// in are dropped.
bool KnownRebar(int code) {
    Rein_Prop prop;
    return get_rein_property(code, &prop, materials::CodeEdition::JTS151_2011) != 0;
}

bool GridValid(const LocGJ1& g) {
    return g.nCount >= 0 && g.nDiameter >= 0 && NonNegative(g.fLength) && NonNegative(g.fSpacing);
}

bool SpiralValid(const LocGJ2& s) { return s.nDiameter >= 0 && NonNegative(s.fCoreDiameter) && NonNegative(s.fPitch); }

}  // namespace

const char* FirstInvalidPrestressField(const CYYLData& d) {
    // Null for an unknown kind. Every row of the table below is evaluated before any is looked at,
    // so the grade row has to guard against null itself, although the kind row before it has
    // already failed.
    const detail::SteelKind* kind = detail::FindSteelKind(d.nSteelKind);
    // In declaration order: the first failing check names its field.
    const struct {
        bool ok;
        const char* name;
    } checks[] = {
        {Switch(d.nTensionMethod), "nTensionMethod"},
        {kind != nullptr, "nSteelKind"},
        {kind && detail::SteelGradeRow(*kind, d.nSteelGrade) >= 0, "nSteelGrade"},
        {Switch(d.nOverTension), "nOverTension"},
        {Switch(d.nRelaxation), "nRelaxation"},
        {FloatRange(d.dOverTensionFactor), "dOverTensionFactor"},
        {d.nShimPlates >= 0, "nShimPlates"},
        {NonNegative(d.dAnchorSlip), "dAnchorSlip"},
        {NonNegative(d.dAl), "dAl"},
        {NonNegative(d.dAb), "dAb"},
        {NonNegative(d.dTendonLength), "dTendonLength"},
        {Within(d.nDuctType, 0, 3), "nDuctType"},
        {NonNegative(d.dCurveRadius), "dCurveRadius"},
        {NonNegative(d.dDistX), "dDistX"},
        {FloatRange(d.dAngle), "dAngle"},
        {FloatRange(d.dTempDiff), "dTempDiff"},
        {Within(d.nEnvironment, 0, 2), "nEnvironment"},
        {d.nDaysToLoad >= 0, "nDaysToLoad"},
        {NonNegative(d.dDuctArea), "dDuctArea"},
        {d.nFptk >= 0, "nFptk"},
        {TabulatedConcrete(d.nConcreteGrade), "nConcreteGrade"},
        {KnownRebar(d.nRebarGrade), "nRebarGrade"},
        {Switch(d.bSeismic), "bSeismic"},
        {FloatRange(d.dSigconCoef), "dSigconCoef"},
        {FloatRange(d.dStrengthRatio), "dStrengthRatio"},
        {Switch(d.nCrackGrade), "nCrackGrade"},
        {FloatRange(d.dSeismicShear), "dSeismicShear"},
        {FloatRange(d.dSeismicBending), "dSeismicBending"},
        {FloatRange(d.dGammaDBending), "dGammaDBending"},
        {FloatRange(d.dGammaDShear), "dGammaDShear"},
        {FloatRange(d.dAlphaCt), "dAlphaCt"},
        {GridValid(d.aGrid[0]) && GridValid(d.aGrid[1]), "aGrid"},
        {SpiralValid(d.spiral), "spiral"},
        {Switch(d.bLocalCompression), "bLocalCompression"},
        {d.nCover >= 0, "nCover"},
        {Switch(d.bSpiralRing), "bSpiralRing"},
        {Within(d.nIndirectForm, 0, 2), "nIndirectForm"},
        {FloatRange(d.dGamma0), "dGamma0"},
        {d.nShimGap >= 0, "nShimGap"},
    };
    for (const auto& c : checks)
        if (!c.ok) return c.name;
    // The cast gives null for a block that is not a CYYLData_2011, and its check then ends with
    // the base fields.
    if (const auto* d11 = dynamic_cast<const CYYLData_2011*>(&d)) {
        const struct {
            float v;
            const char* name;
        } factors[] = {{d11->fShrinkageStrain, "fShrinkageStrain"},
                       {d11->fCreepCoef, "fCreepCoef"},
                       {d11->fTimeShrinkCreep, "fTimeShrinkCreep"},
                       {d11->fTimeRelaxation, "fTimeRelaxation"}};
        // These are floats already, so being finite is enough and the FLT_MAX limit needs no test.
        for (const auto& f : factors)
            if (!std::isfinite(f.v)) return f.name;
    }
    return "";
}

}  // namespace tendoncalc
