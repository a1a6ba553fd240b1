#pragma once
// Common base of the space beam's loads (tags 71 to 73), in local axes.

#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class CEleBeam3D;

class ELEMSOLVER_EXPORT CBeam3D_Load : public CFemEleLoad {
public:
    // Twelve local equivalent loads on a CEleBeam3D, condensed for its
    // releases; 0 for another element class.
    int GetEquLoad(CFemElement* element, double* F) override;

    virtual void NodalLoads(CEleBeam3D& beam, double* F) = 0;
    // Share (N, Vy, Vz, T, My, Mz) at x, member simply supported.
    virtual void SpanForces(CEleBeam3D& beam, double x, double* r);
    // Own local displacement at x, member clamped at both ends.
    virtual void SpanDisplacement(CEleBeam3D& beam, double x, double& u, double& v, double& w);
};
