#pragma once
// The three-node flat shell of the 3D model (tag 160): a plane triangle
// anywhere in space, six global dofs a node, the membrane-plus-bending
// formulas of CShellTri3Thick in its own plane. Loads 161 (point), 162
// (area), 163 (line).
//
// Local frame: e1 along node 1 -> 2, e3 = (P2 - P1) x (P3 - P1) normalised,
// e2 = e3 x e1; λ has the rows e1, e2, e3, local = λ global (taken from the
// global origin). GetEleLamda gives T, λ on every translation and rotation
// block (18 x 18); stiffness and load vectors are local.
//
// Results: eight values a node, Mx, My, Mxy, Qx, Qy, σx, σy, τxy (the
// plate triangle's sign: Mx = +D for w = x²/2), in reference axes: x' along
// the result direction projected into the plane when |R|₁ > 0.5, else
// along the edge direction as it lies in local axes.
//
// Record: tag, id, element number; E, μ, unit weight, t (double); three
// node numbers; edge direction, result direction (3 double each); shell
// kind (int32); load count and the loads. The displacement scale is not
// stored.
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CEleShellTri3Thick : public CFemElement {
public:
    static constexpr int kType = 160;
    CEleShellTri3Thick() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |translation| of the nodes; the displacement scale becomes 2
    // over it (0 when every translation is 0).
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 6; }
    int GetNodeFreeMap(int* map) override;
    // The local stiffness of the shell kind. A diagonal of a part switched
    // on below 1e-5 is reported to the message sink: the nodes and material
    // (level 100), then one line per element.
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // On a CDXF_3D only (0 otherwise): 0 face and number, 1 point-load
    // values, 2 line loads, 3 area-load labels, 4 displaced face, 7, 9, 6,
    // 19, 20, 12, 13, 14 the averaged results per node.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;

    int GetNodeXYZ(double* x, double* y, double* z) const;
    // λ and the local node coordinates.
    void LocalGeometry(double lambda[9], double xl[3], double yl[3], double zl[3]) const;
    // Result kind 0 both parts, 1 membrane only, 2 bending only.
    int GetNodeNeiLi(double* out, int kind);
    // Each node's values averaged over the attached CEleShellTri3Thick (each
    // in its own reference axes); a node without one keeps this element's.
    int GetNodeNeiLiEven(double* out);
    // Interpolated by the area coordinates of the point's projection into
    // the plane: the eight values, the six global displacements.
    int GetMidNeiLi(double* out, double X, double Y, double Z);
    int GetMidWeiYi(double* out, double X, double Y, double Z);
    // Single precision, 0 without loads: the area loads' |q| and the line
    // loads' twelve values; the point loads' six components; the area
    // loads' |q|.
    double GetMaxFenBuLi();
    double GetMaxJiZhongLi();
    double GetMaxMianLi();
    // The shell draws no internal-force diagram to scale.
    double GetMaxNeiLi() { return 0.0; }
    // 6 -> 2, 9 -> 1, 12 -> 5, 13 -> 6, 14 -> 7, 19 -> 3, 20 -> 4, else 0.
    int DxfType2NeiLiIndex(int kind) const;

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fUnitWeight = 0.0;  // read by the drivers for the self weight
    double m_fThick = 0.0;
    int m_nNodeNum[3] = {0, 0, 0};
    double m_fDispScale = 0.0;  // written by GetMaxDisp for the drawing
    double m_fResultDir[3] = {};
    double m_fEdgeDir[3] = {};
    int m_nShellKind = 2;  // 0 membrane only, 1 bending only, 2 both
};
