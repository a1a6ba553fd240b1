#pragma once
// Unit relative displacement in a plane frame beam (tag 43) at distance a
// from node 1: kind 0 rotation, 1 transverse, 2 axial displacement. The
// influence lines of the section forces come from it (Müller-Breslau).

#include "elemsolver/beam_v2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamV2D_UnityDispLoad : public CBeamV2D_Load {
public:
    static constexpr int kType = 43;

    CBeamV2D_UnityDispLoad() { m_nType = kType; }

    // Record fields: a (double), then the kind (int32).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeamV2D& beam, double* F) override;
    void SpanDisplacement(CEleBeamV2D& beam, double x, double* ue, double& u, double& v) override;

    int m_nKind = 0;
    double m_fPos = 0.0;
};
