// The action and combination of the stability and bearing checks.

#include <algorithm>

#include "gravitychecks/action_factors.h"
#include "gravitychecks/mt_action.h"

// Adapts the general action and the gravity-wharf combination to the stability and bearing checks,
// leaving the records to the base classes. An added action gets its partial factor at that moment
// from the load type and from the combination's type, water level and factor switches, so these
// must be set before actions are added. Clone creates the derived type, so a copy made through a
// base pointer keeps it.
std::unique_ptr<CMTAction> CGRQWWDJSAction::Clone() const { return std::make_unique<CGRQWWDJSAction>(*this); }

int CGRQWWDJSAction::LoadData(calcframe::TextFile* f) { return f ? CMTAction::LoadData(f) : 0; }

int CGRQWWDJSAction::SaveData(calcframe::TextFile* f) const { return f ? CMTAction::SaveData(f) : 0; }

int CGRQWWDJSActionCombination::AddGRQWWDJSAction(std::string name, MT_ACTION_TYPE actionType,
                                                  MT_LOAD_TYPE loadType, double /*ignored1*/, int dominant,
                                                  int participates, double /*ignored2*/, double quasiPermFactor,
                                                  double frequentFactor, int actionTag) {
    const double gamma =
        GetGRQWFXXS_JTS167_2_2009(loadType, 0, combType, waterLevel, unitPermanentFactor, seismicMooringUnit);
    return AppendAction(std::make_unique<CGRQWWDJSAction>(), gamma, std::move(name), actionType, loadType,
                        dominant, participates, quasiPermFactor, frequentFactor, actionTag);
}

// A wave force raises γd: from 1.25 to 1.35 for kind 1, and from 1.0 to 1.1 for other kinds.
double CGRQWWDJSActionCombination::GetGamad(int kind) const {
    const bool wave = HasWaveForce(true);
    if (kind == 1) return wave ? 1.35 : 1.25;
    return wave ? 1.1 : 1.0;
}

void CGRQWWDJSActionCombination::SetGuiFanZHXS() {
    // A type outside the three tested here leaves combFactor at its previous value.
    if (combType == mtcomb::kPersistent) combFactor = 0.7;
    else if (combType == mtcomb::kTransient || combType == mtcomb::kSeismic) combFactor = 1.0;
}

int CGRQWWDJSActionCombination::LoadData(calcframe::TextFile* f) {
    return f ? CGRQWActionCombination::LoadData(f) : 0;
}

int CGRQWWDJSActionCombination::SaveData(calcframe::TextFile* f) const {
    return f ? CGRQWActionCombination::SaveData(f) : 0;
}
