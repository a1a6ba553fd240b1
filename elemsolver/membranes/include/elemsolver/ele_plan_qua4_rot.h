#pragma once
// The isoparametric membrane quadrilateral with drilling rotations (tag
// 100; 3 x 3 Gauss points).
#include "elemsolver/plan_quadrilateral_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanQua4Rot : public CElePlanQuadrilateral {
public:
    static constexpr int kType = 100;
    CElePlanQua4Rot() { m_nType = kType; }
    int GetEleStiff(double* K) override;
    // Node stresses extrapolated from the 2 x 2 Gauss points.
    int GetNodeNeiLi(double* out) override;
    // The element's mean (sx, sy, txy): the area mean of D B u over the
    // nine points.
    int GetMidNeiLi(double* out);
    // The largest signed value of the three GetMidNeiLi values.
    double GetMaxNeiLi();

protected:
    const char* UnknownLoadFormat() const override;
    std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const override;
};
