/*
 * Copies results and their intervals field by field, leaving out the trial centres and their
 * extremes. The result's copy constructor starts from default values and goes through the
 * assignment, so a copied result has intervals with empty traces. A new field has to be added to
 * the assignment by hand, or the target keeps its old value.
 */
#include "gravitychecks/dijichengzaili.h"

CDiJiCZL_QuJian& CDiJiCZL_QuJian::operator=(const CDiJiCZL_QuJian& other) {
    if (this == &other) return *this;
    startX = other.startX;
    endX = other.endX;
    capacityPressure = other.capacityPressure;
    appliedPressure = other.appliedPressure;
    scaledPressure = other.scaledPressure;
    centerX = other.centerX;
    centerZ = other.centerZ;
    strips = other.strips;
    originX = other.originX;
    originZ = other.originZ;
    return *this;
}

CDiJiCZL_Result::CDiJiCZL_Result(const CDiJiCZL_Result& other) { *this = other; }

CDiJiCZL_Result& CDiJiCZL_Result::operator=(const CDiJiCZL_Result& other) {
    if (this == &other) return *this;
    capacitySum = other.capacitySum;
    spare = other.spare;
    effectiveWidth = other.effectiveWidth;
    kStar = other.kStar;
    bearingCapacity = other.bearingCapacity;
    // Through the interval assignment: an interval already here keeps its
    // trace.
    intervals.resize(other.intervals.size());
    // If the target had three intervals and the source has five, the first three keep their old
    // traces and the last two have none.
    for (std::size_t i = 0; i < other.intervals.size(); ++i) intervals[i] = other.intervals[i];
    gammaH = other.gammaH;
    horizontalForce = other.horizontalForce;
    surcharge = other.surcharge;
    verticalForce = other.verticalForce;
    cohesion = other.cohesion;
    frictionAngle = other.frictionAngle;
    unitWeight = other.unitWeight;
    factorNc = other.factorNc;
    factorNq = other.factorNq;
    factorNgamma = other.factorNgamma;
    alpha = other.alpha;
    lambda = other.lambda;
    deltaPrime = other.deltaPrime;
    kappa = other.kappa;
    factorNs = other.factorNs;
    depthZmax = other.depthZmax;
    delta = other.delta;
    return *this;
}
