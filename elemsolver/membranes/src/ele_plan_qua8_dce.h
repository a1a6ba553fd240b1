#pragma once
// The quadrilateral of four to nine nodes (tag 110), plane stress or
// axisymmetric (kind 2, x the radius): Ux, Uy per node (global freedoms 0,
// 1). The node list always holds nine nodes: corners 1-4 counterclockwise,
// mid-side nodes 5-8 on sides 1-2, 2-3, 3-4, 4-1, centre 9; a node whose
// flag is 0 contributes nothing. Loads 111 (point), 112 (side traction).
// Internal to the element library.
//
// Fields: m_fE (1.0), m_fMu (0.3), m_fT (1.0), m_nNodeNum (nine 1-based
// numbers), m_nKind (1), m_nFlags (nodes 5-9 present). Record: tag, id,
// element number (int32); E, nu, t (double); nine node numbers, kind, five
// flags (int32); load count and the loads.
#include "elemsolver/fem_element.h"

class CElePlanQua8DCe : public CFemElement {
public:
    static constexpr int kType = 110;
    CElePlanQua8DCe() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // The largest |entry| of the eighteen displacements.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 2; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    // 0 outline and number, 1 point loads, 2 side-load value, 3 side-load
    // diagram, 4 displaced outline; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    int GetNodeXYZ(double* x, double* y, double* z);

    // Largest |P| (111), largest |qn|, |qt| (112); single precision, 0
    // without.
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    // The element's mean (sx, sy, txy, hoop; hoop 0 in plane stress): the
    // area mean of D B u over the 2 x 2 points.
    int GetMidNeiLi(double* out);
    // The largest signed value of the four GetMidNeiLi values.
    double GetMaxNeiLi();

    double m_fE = 1.0;
    double m_fMu = 0.3;
    double m_fT = 1.0;
    int m_nNodeNum[9] = {};
    int m_nKind = 1;
    int m_nFlags[5] = {};
};
