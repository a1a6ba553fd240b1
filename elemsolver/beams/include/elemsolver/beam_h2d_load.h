#pragma once
// Common base of the grillage beam's loads (tags 51 to 53): forces along Z,
// moments in the sense of the local rotations (θt about the member, θb =
// -dw/dx). A record is tag, id, int16 load case and the fields of its
// class.

#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class CEleBeamH2D;

class ELEMSOLVER_EXPORT CBeamH2D_Load : public CFemEleLoad {
public:
    // The six local equivalent loads of one unit on a CEleBeamH2D, condensed
    // for its hinges; 0 for another element class.
    int GetEquLoad(CFemElement* element, double* F) override;

    // The same vector without the condensation (foundation formulas on a
    // foundation element).
    virtual void NodalLoads(CEleBeamH2D& beam, double* F) = 0;
    // The load's share (shear, torque, moment) at x, member simply
    // supported.
    virtual void SpanForces(CEleBeamH2D& beam, double x, double* r);
    // The load's own deflection at x, member clamped at both ends.
    virtual double SpanDeflection(CEleBeamH2D& beam, double x, double* ue);
    // Whether the load acts on this element (a unit relative displacement
    // does not act on a foundation element).
    virtual bool ActsOn(const CEleBeamH2D& beam) const;
};
