#pragma once
// Distributed load on a grillage beam (tag 52): q1 at the start and q2 at
// the end of the stretch from x1 over the given length. On a foundation
// element it always acts over the whole member (a shorter stretch is
// warned about).

#include "elemsolver/beam_h2d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeamH2D_FenBuLoad : public CBeamH2D_Load {
public:
    static constexpr int kType = 52;

    CBeamH2D_FenBuLoad() { m_nType = kType; }

    // Record fields: q1, q2, x1, length.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* F) override;
    void NodalLoads(CEleBeamH2D& beam, double* F) override;
    void SpanForces(CEleBeamH2D& beam, double x, double* r) override;
    double SpanDeflection(CEleBeamH2D& beam, double x, double* ue) override;

    double m_fQ1 = 0.0;
    double m_fQ2 = 0.0;
    double m_fX1 = 0.0;
    double m_fLength = 0.0;
};
