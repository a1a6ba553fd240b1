#pragma once
// The six-node plane-stress triangle (tag 120): Ux, Uy per node (global
// freedoms 0, 1); nodes the three corners counterclockwise, then the
// mid-side nodes of sides 1-2, 2-3, 3-1. Loads 121 (area), 122 (line),
// 123 (point).
//
// Fields: m_fE (0), m_fMu (0), m_fT (1.0), m_nNodeNum (six 1-based
// numbers). Record: tag, id, element number (int32); E, nu, t (double); six
// node numbers (int32); load count and the loads.
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanTri6DC : public CFemElement {
public:
    static constexpr int kType = 120;
    CElePlanTri6DC() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // The largest |entry| of the twelve displacements.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 2; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 displaced
    // corners; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    virtual int GetNodeXY(double* x, double* y);

    // Largest |P| (123), largest |q1|, |q2| (122), largest |q| (121);
    // single precision, 0 without.
    double GetMaxJiZhongLi();
    double GetMaxXianLi();
    double GetMaxMianLi();
    // The element's mean (sx, sy, txy): the area mean of D B u over the
    // three integration points.
    int GetMidNeiLi(double* out);

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fT = 1.0;
    int m_nNodeNum[6] = {0, 0, 0, 0, 0, 0};
};
