#pragma once
// The four-node flat shell of the 3D model (tag 164), six global dofs a
// node, the formulas of CShellQua4Thick in its own plane; always membrane
// and bending. Loads 165 (point), 166 (area), 167 (line, global
// components).
//
// Local frame from the edges at node 1: e1 along node 1 -> 2,
// e3 = (P2 - P1) x (P4 - P1) normalised, e2 = e3 x e1 (node 3 of a warped
// quadrilateral enters by its projection). T is λ on every block (24 x 24).
//
// Results as CEleShellTri3Thick's with the TACQ plate's bending values,
// the shear forces reported negated: Qx' = -(c Qx + s Qy),
// Qy' = s Qx - c Qy.
//
// Record: tag, id, element number; E, μ, unit weight, t (double); four
// node numbers; edge direction, result direction (3 double each); load
// count and the loads.
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CEleShellQua4Thick : public CFemElement {
public:
    static constexpr int kType = 164;
    CEleShellQua4Thick() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |value| of all 24 nodal displacements, rotations included;
    // the displacement scale becomes 2 over it (0 when all are 0).
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 6; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // On a CDXF_3D only (0 otherwise): 0 face and number, 1 point-load
    // values, 2 area-load labels, 4 displaced outline, 7, 9, 6, 19, 20, 12,
    // 13, 14 the averaged results per node.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;

    int GetNodeXYZ(double* x, double* y, double* z) const;
    void LocalGeometry(double lambda[9], double xl[4], double yl[4], double zl[4]) const;
    int GetNodeNeiLi(double* out, int kind);
    int GetNodeNeiLiEven(double* out);
    // Interpolated bilinearly at the natural coordinates of the point's
    // projection (Newton from (0, 0), at most 50 steps, both changes at
    // most 1e-5): GetNodeNeiLi(·, 0), the six global displacements. Zeros
    // and 0 when the coordinates cannot be found or the point lies outside
    // the element (|ξ| or |η| above 1 + 1e-5).
    int GetMidNeiLi(double* out, double X, double Y, double Z);
    int GetMidWeiYi(double* out, double X, double Y, double Z);
    double GetMaxFenBuLi();
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    double GetMaxNeiLi() { return 0.0; }
    int DxfType2NeiLiIndex(int kind) const;

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fUnitWeight = 0.0;
    double m_fThick = 0.0;
    int m_nNodeNum[4] = {0, 0, 0, 0};
    double m_fResultDir[3] = {};
    double m_fEdgeDir[3] = {};
    double m_fDispScale = 0.0;
};
