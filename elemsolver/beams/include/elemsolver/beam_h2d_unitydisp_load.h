#pragma once
// Unit relative displacement in a grillage beam (tag 53) at distance a
// from node 1: kind 0 rotation, 1 deflection, 2 twist. It takes no part on
// a foundation element (warned about when applied there).

#include "elemsolver/beam_h2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamH2D_UnityDispLoad : public CBeamH2D_Load {
public:
    static constexpr int kType = 53;

    CBeamH2D_UnityDispLoad() { m_nType = kType; }

    // Record fields: a (double), then the kind (int32).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* F) override;
    void NodalLoads(CEleBeamH2D& beam, double* F) override;
    double SpanDeflection(CEleBeamH2D& beam, double x, double* ue) override;
    bool ActsOn(const CEleBeamH2D& beam) const override;

    int m_nKind = 0;
    double m_fPos = 0.0;
};
