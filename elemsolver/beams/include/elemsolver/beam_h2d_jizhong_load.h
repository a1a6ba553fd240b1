#pragma once
// Point load on a grillage beam (tag 51): force P, torque T about the
// member and bending moment M at distance a from node 1.

#include "elemsolver/beam_h2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamH2D_JiZhongLoad : public CBeamH2D_Load {
public:
    static constexpr int kType = 51;

    CBeamH2D_JiZhongLoad() { m_nType = kType; }

    // Record fields: P, T, M, a.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeamH2D& beam, double* F) override;
    void SpanForces(CEleBeamH2D& beam, double x, double* r) override;
    double SpanDeflection(CEleBeamH2D& beam, double x, double* ue) override;

    double m_fP = 0.0;
    double m_fT = 0.0;
    double m_fM = 0.0;
    double m_fPos = 0.0;
};
