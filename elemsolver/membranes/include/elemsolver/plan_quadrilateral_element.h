#pragma once
// What the two drilling membrane quadrilaterals share: fields, record,
// coordinates, dofs (Ux, Uy, Rz per node: global freedoms 0, 1, 5), the
// maxima, node averaging and the drawing.
//
// Fields: m_fE (1000), m_fMu (0.3), m_fT (1.0), m_nNodeNum (four 1-based
// node numbers, counterclockwise). Record: tag, id, element number (int32);
// E, nu, t (double); four node numbers (int32); load count and the loads
// 101 (point), 102 (area), 103 (line).
#include <memory>

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanQuadrilateral : public CFemElement {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // The largest |entry| of the twelve displacements, rotations included.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleLamda(double*) override { return 0; }
    // 0 outline and number, 1 point, 2 area, 3 line loads, 4 displaced
    // outline, 12-14 averaged node stresses; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;

    int GetNodeXYZ(double* x, double* y, double* z);
    int GetNodeXY(double* x, double* y);
    // Largest |P| of the point loads (101), largest |q| of the area loads
    // (102); single precision, 0 without.
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    // (sx, sy, txy) at the four nodes (12 values).
    virtual int GetNodeNeiLi(double* out) = 0;
    // The same averaged over the attached elements of this tag and class;
    // a node with none keeps this element's values.
    int GetNodeNeiLiEven(double* out);

    double m_fE = 1000.0;
    double m_fMu = 0.3;
    double m_fT = 1.0;
    int m_nNodeNum[4] = {0, 0, 0, 0};

protected:
    virtual const char* UnknownLoadFormat() const = 0;
    virtual std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const = 0;
};
