#pragma once
// The area-coordinate membrane quadrilateral with drilling rotations. It
// has a tag of its own, 104, so that a file keeps it apart from the
// isoparametric quadrilateral (100) and node averaging does not mix the
// two; its loads keep the tags 101, 102, 103 inside its record.
#include "elemsolver/plan_quadrilateral_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanQua4RotArea : public CElePlanQuadrilateral {
public:
    static constexpr int kType = 104;
    CElePlanQua4RotArea() { m_nType = kType; }
    int GetEleStiff(double* K) override;
    // Node stresses evaluated at the four corners.
    int GetNodeNeiLi(double* out) override;
    // The averaged node values weighted by the element's translational
    // shape functions at (x, y).
    int GetMidNeiLi(double* out, double x, double y);

protected:
    const char* UnknownLoadFormat() const override;
    std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const override;
};
