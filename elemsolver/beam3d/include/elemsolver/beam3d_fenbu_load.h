#pragma once
// Distributed load on a space beam (tag 72): six intensities at the start
// and six at the end of the stretch from x1 over the given length. The
// formulas read the three forces; the moments are stored only.

#include "elemsolver/beam3d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeam3D_FenBuLoad : public CBeam3D_Load {
public:
    static constexpr int kType = 72;

    CBeam3D_FenBuLoad() { m_nType = kType; }

    // Record fields: q1 (6), q2 (6), x1, length.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeam3D& beam, double* F) override;
    void SpanForces(CEleBeam3D& beam, double x, double* r) override;
    void SpanDisplacement(CEleBeam3D& beam, double x, double& u, double& v, double& w) override;

    double m_fQ1[6] = {};
    double m_fQ2[6] = {};
    double m_fX1 = 0.0;
    double m_fLength = 0.0;
};
