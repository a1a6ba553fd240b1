#pragma once
// Common base of the plane frame beam's loads (tags 41 to 44). Positions are
// distances from node 1, forces act along the local axes and moments in the
// sense of θ = -dv/dx. A record is tag, id, int16 load case and the fields
// of its class.

#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class CEleBeamV2D;

class ELEMSOLVER_EXPORT CBeamV2D_Load : public CFemEleLoad {
public:
    // The six local equivalent loads of one unit of the load on a
    // CEleBeamV2D, condensed for its hinges; 0 for another element class.
    int GetEquLoad(CFemElement* element, double* F) override;

    // The same vector without the condensation.
    virtual void NodalLoads(CEleBeamV2D& beam, double* F) = 0;
    // The load's share (moment, shear, axial) of the section forces at x,
    // member simply supported.
    virtual void SpanForces(CEleBeamV2D& beam, double x, double* r);
    // The load's own local displacement (u, v) at x, member clamped at both
    // ends; ue are the local end displacements.
    virtual void SpanDisplacement(CEleBeamV2D& beam, double x, double* ue, double& u, double& v);
    // Every frame beam load acts on its element.
    bool ActsOn(const CEleBeamV2D&) const { return true; }
};
