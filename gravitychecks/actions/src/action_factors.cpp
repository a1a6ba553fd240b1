// The factor tables of the design codes, one switch per table.

#include "gravitychecks/action_factors.h"

namespace {

// A persistent combination at an extreme water level and every transient
// one take the reduced JTS 167-2-2009 values.
bool IsReduced(MT_ACTCOMB_TYPE combType, int waterLevel) {
    if (combType == mtcomb::kTransient) return true;
    // Water levels 0 and 3 matter only in a persistent combination; seismic and accidental ones
    // are not reduced at any level.
    return combType == mtcomb::kPersistent && (waterLevel == 0 || waterLevel == 3);
}

// Example: load type 9 in a persistent combination gives 1.25 at water level 0 and 1.35 at level
// 1. Where variant 1 has its own value, the reduction does not touch it.
double Jts167Base(MT_LOAD_TYPE loadType, int variant, bool reduced) {
    const bool second = variant == 1;
    switch (loadType) {
        case 0:
        case 1: return second ? 1.2 : 1.0;
        case 4: return 1.0;
        case 2:
        case 3:
        case 27: return 1.35;
        case 5: return 1.05;
        case 6: return 1.2;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13: return reduced ? 1.25 : 1.35;
        case 17:
        case 18: return second ? 1.0 : (reduced ? 1.3 : 1.4);
        case 19: return second ? 1.0 : (reduced ? 1.4 : 1.5);
        case 20:
        case 21:
        case 22: return second ? 1.5 : (reduced ? 1.2 : 1.3);
        default: return 1.0;
    }
}

// Replaces the base value for the listed load types and returns base for the rest. Types 0 and 5
// ignore the variant: type 5 goes from 1.05 to 1.0 or 1.2, depending on unitPermanent.
double Jts167Seismic(MT_LOAD_TYPE loadType, int variant, double base, int unitPermanent, int seismicMooringUnit) {
    const bool second = variant == 1;
    const double unitOr12 = unitPermanent != 0 ? 1.0 : 1.2;
    switch (loadType) {
        case 0: return unitOr12;
        case 1: return second ? base : unitOr12;
        case 5: return unitOr12;
        case 3:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13: return second ? base : 1.35;
        case 4: return second ? base : 1.0;
        // A nonzero seismicMooringUnit lowers the mooring factor from 1.4 to 1.0, but only outside
        // variant 1.
        case 17: return second ? base : (seismicMooringUnit != 0 ? 1.0 : 1.4);
        case 23:
        case 24:
        case 25:
        case 26: return 1.0;
        default: return base;
    }
}

}  // namespace

double GetMTFXXS_JTS151_2011(MT_LOAD_TYPE loadType, MT_ACTCOMB_TYPE combType, int /*ignored*/) {
    double gamma = 1.0;
    switch (loadType) {
        case 0:
        case 1:
        case 6: gamma = 1.2; break;
        case 2:
        case 3:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 27:
        case 28: gamma = 1.35; break;
        case 5: gamma = 1.05; break;
        case 17:
        case 18: gamma = 1.4; break;
        case 19:
        case 20:
        case 21:
        case 22: gamma = 1.5; break;
        default: break;
    }
    // The reduction comes after the look-up and is a fixed amount, not a ratio: earth pressure
    // goes from 1.35 to 1.25, self weight from 1.2 to 1.1.
    return combType == mtcomb::kTransient ? gamma - 0.1 : gamma;
}

double GetGRQWFXXS_JTS167_2_2009(MT_LOAD_TYPE loadType, int variant, MT_ACTCOMB_TYPE combType, int waterLevel,
                                 int unitPermanent, int seismicMooringUnit) {
    // Needed in a seismic combination too, since Jts167Seismic falls back on it; IsReduced is
    // false there, so the fallback is the unreduced value.
    const double base = Jts167Base(loadType, variant, IsReduced(combType, waterLevel));
    if (combType != mtcomb::kSeismic) return base;
    return Jts167Seismic(loadType, variant, base, unitPermanent, seismicMooringUnit);
}

// AppendAction stores the result as the action's seismic ψ. The 0.0 for load type 20 cancels a
// wave force wherever that ψ is multiplied in.
double GetMTZHXS_JTS146_2012(MT_LOAD_TYPE loadType) {
    switch (loadType) {
        case 14: return 0.7;
        case 17:
        case 24:
        case 26: return 0.5;
        case 20: return 0.0;
        default: return 1.0;
    }
}

// Both arguments split only into zero and nonzero, so wharf type 1 with option 2 gives 1.4, the
// same as option 1.
double GetGamaRE_JTS146_2012(MATOU_TYPE wharfType, int option) {
    if (wharfType == 0) return option == 0 ? 0.88 : 1.15;
    return option == 0 ? 1.1 : 1.4;
}
