#pragma once
// The thin plate quadrilateral (tag 130); loads 131 (point), 132 (line),
// 133 (area).
//
// Record: tag, id, element number (int32); E, μ, t (double); four node
// numbers (int32, counterclockwise); load count (int32) and the loads.
//
// Moments with M = D κ, κ = (-w,xx, -w,yy, +2 w,xy): w = x²/2 gives
// Mx = -D (CElePlateQua4thick gives +D), w = xy gives Mxy = +D (1 - μ).
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlateQua4 : public CFemElement {
public:
    static constexpr int kType = 130;
    CElePlateQua4() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |value| of all twelve nodal values, rotations included.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 deflection,
    // 7 the three moments of GetMidNeiLi at nodes 1, 2, 3.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    virtual int GetNodeXYZ(double* x, double* y, double* z);
    virtual int GetNodeXY(double* x, double* y);

    // (Mx, My, Mxy) of the element: the area mean of D B u over the four
    // Gauss points.
    int GetMidNeiLi(double* m);
    // Largest |P|, |q|, |a| of the point, area and line loads; single
    // precision, 0 without loads.
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    double GetMaxXianLi();
    double GetMaxNeiLi() const { return 0.0; }

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fT = 1.0;
    int m_nNodeNum[4] = {0, 0, 0, 0};
};
