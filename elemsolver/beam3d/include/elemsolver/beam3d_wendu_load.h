#pragma once
// Temperature load on a space beam (tag 73): t1 the difference per unit
// depth across z (bending about y), t2 across y (bending about z), t3 the
// uniform change.

#include "elemsolver/beam3d_load.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CBeam3D_WenDuLoad : public CBeam3D_Load {
public:
    static constexpr int kType = 73;

    CBeam3D_WenDuLoad() { m_nType = kType; }

    // Record fields: t1, t2, t3.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    void NodalLoads(CEleBeam3D& beam, double* F) override;

    double m_fT1 = 0.0;
    double m_fT2 = 0.0;
    double m_fT3 = 0.0;
};
