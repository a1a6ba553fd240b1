#pragma once
// What the constant-strain triangle (tag 20) and the drilling triangle
// (tag 24) share: the fields, the record, the node coordinates (the slot
// the load classes call) and the load maxima.
//
// Fields: m_fE, m_fMu (Poisson's ratio), m_fK (a foundation coefficient,
// stored and written, never read), m_fT (thickness, 1.0), m_nNodeNum (the
// 1-based node numbers, counterclockwise: the stiffness takes the sign of
// the area). Record: tag, id, element number (int32); E, nu, k, t
// (double); three node numbers (int32); load count (int32) and the loads.
#include <memory>

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanTriangle : public CFemElement {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEleLamda(double*) override { return 0; }
    virtual int GetNodeXY(double* x, double* y);

    // Largest |P| of the point loads, largest |q| of the area loads,
    // largest |q1|, |q2| of the line loads; single precision, 0 without.
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    double GetMaxXianLi();

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fK = 0.0;
    double m_fT = 1.0;
    int m_nNodeNum[3] = {0, 0, 0};

protected:
    // The unknown-load message naming the class, and the load of a tag
    // (null when the element has no load of that tag).
    virtual const char* UnknownLoadFormat() const = 0;
    virtual std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const = 0;
    virtual int AreaTag() const = 0;
    virtual int LineTag() const = 0;
    virtual int PointTag() const = 0;
};
