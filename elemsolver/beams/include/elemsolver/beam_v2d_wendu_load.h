#pragma once
// Temperature load on a plane frame beam (tag 44): t1 the temperature
// difference across the section per unit depth (curvature alpha t1), t2
// the uniform change; alpha is the element's thermal factor times 1e-5.

#include "elemsolver/beam_v2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamV2D_WenDuLoad : public CBeamV2D_Load {
public:
    static constexpr int kType = 44;

    CBeamV2D_WenDuLoad() { m_nType = kType; }

    // Record fields: t1, t2.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeamV2D& beam, double* F) override;

    double m_fT1 = 0.0;
    double m_fT2 = 0.0;
};
