#pragma once
// Partial, combination and structural factors of the design codes, keyed by
// load type, combination type and water level. Pure look-ups: every number
// outside a table's rows (negatives included) takes the table's default.

#include "gravitychecks/action_types.h"

#include "gravitychecks_export.h"

// Partial factor γ by JTS 151-2011; a transient combination takes 0.1 less.
// The third argument is not used.
GRAVITYCHECKS_EXPORT double GetMTFXXS_JTS151_2011(MT_LOAD_TYPE loadType, MT_ACTCOMB_TYPE combType, int ignored);

// Partial factor γ by JTS 167-2-2009 for the stability and bearing checks;
// variant 1 is the table's second column (the combinations pass 0).
GRAVITYCHECKS_EXPORT double GetGRQWFXXS_JTS167_2_2009(MT_LOAD_TYPE loadType, int variant, MT_ACTCOMB_TYPE combType, int waterLevel,
                                 int unitPermanent, int seismicMooringUnit);

// Combination factor of an action in a seismic combination by JTS 146-2012.
GRAVITYCHECKS_EXPORT double GetMTZHXS_JTS146_2012(MT_LOAD_TYPE loadType);

// Seismic adjustment factor γRE by JTS 146-2012.
GRAVITYCHECKS_EXPORT double GetGamaRE_JTS146_2012(MATOU_TYPE wharfType, int option);
