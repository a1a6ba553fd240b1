#pragma once
// Point load on a space beam (tag 71): (Fx, Fy, Fz, Mx, My, Mz) at a.

#include "elemsolver/beam3d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeam3D_JiZhongLoad : public CBeam3D_Load {
public:
    static constexpr int kType = 71;

    CBeam3D_JiZhongLoad() { m_nType = kType; }

    // Record fields: the six components, a.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeam3D& beam, double* F) override;
    void SpanForces(CEleBeam3D& beam, double x, double* r) override;
    void SpanDisplacement(CEleBeam3D& beam, double x, double& u, double& v, double& w) override;

    double m_fF[6] = {};
    double m_fPos = 0.0;
};
