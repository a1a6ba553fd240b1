#pragma once
// Distributed load on a plane frame beam (tag 42): transverse intensity q1
// at the start and q2 at the end of the stretch, axial p1 and p2, the
// stretch from x1 over the given length; both vary linearly.

#include "elemsolver/beam_v2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamV2D_FenBuLoad : public CBeamV2D_Load {
public:
    static constexpr int kType = 42;

    CBeamV2D_FenBuLoad() { m_nType = kType; }

    // Record fields: q1, q2, p1, p2, x1, length.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeamV2D& beam, double* F) override;
    void SpanForces(CEleBeamV2D& beam, double x, double* r) override;
    void SpanDisplacement(CEleBeamV2D& beam, double x, double* ue, double& u, double& v) override;

    double m_fQ1 = 0.0;
    double m_fQ2 = 0.0;
    double m_fP1 = 0.0;
    double m_fP2 = 0.0;
    double m_fX1 = 0.0;
    double m_fLength = 0.0;
};
