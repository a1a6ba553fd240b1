#pragma once
// Point load on a plane frame beam (tag 41): axial force N, transverse
// force P and moment M at distance a from node 1.

#include "elemsolver/beam_v2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamV2D_JiZhongLoad : public CBeamV2D_Load {
public:
    static constexpr int kType = 41;

    CBeamV2D_JiZhongLoad() { m_nType = kType; }

    // Record fields: N, P, M, a.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeamV2D& beam, double* F) override;
    void SpanForces(CEleBeamV2D& beam, double x, double* r) override;
    void SpanDisplacement(CEleBeamV2D& beam, double x, double* ue, double& u, double& v) override;

    double m_fN = 0.0;
    double m_fP = 0.0;
    double m_fM = 0.0;
    double m_fPos = 0.0;
};
