#pragma once
// The isoparametric thick/thin plate quadrilateral TMQ of the horizontal
// plane model; loads 137 (area), 136 (line), 135 (point), all on the
// deflections through the bilinear weights.
//
// Record: tag, id, element number (int32); E, ν, k, t (double); four node
// numbers (int32, counterclockwise); load count (int32) and the loads. k,
// the foundation modulus slot, is stored and never read. The element saves
// under a tag of its own, 138, so that a file keeps it apart from the TACQ
// quadrilateral (134); its loads keep their tags 135-137 inside its record.
// No model factory knows 138: a file holding it is refused.
//
// Results per node: Mx, My, Mxy, Qx, Qy per unit width, node-major (20
// values), (Mx, My, Mxy) = Db κ with κ = -(w,xx, w,yy, 2 w,xy): w = x²/2
// gives Mx = -D, the opposite sign of CElePlateQua4thick.
#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlateQua4thickIso : public CFemElement {
public:
    static constexpr int kType = 138;
    CElePlateQua4thickIso() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |w| of the four nodes.
    double GetMaxDisp() override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    // The TACQ quadrilateral's drawing with this class's loads and values:
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 deflection,
    // 7, 9, 6, 19, 20 the averaged Mx, My, Mxy, Qx, Qy per node.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    virtual int GetNodeXY(double* x, double* y);

    int GetNodeNeiLi(double* S);
    // Each node's values averaged over the attached CElePlateQua4thickIso;
    // a node without one takes this element's own values.
    int GetNodeNeiLiEven(double* S);
    // Interpolated bilinearly at the natural coordinates of (px, py)
    // (Newton on the bilinear map from (0, 0), at most 50 steps, both
    // changes at most 1e-5); zeros and 0 when they cannot be found or the
    // point lies outside the element (|ξ| or |η| above 1 + 1e-5).
    int GetMidNeiLi(double* m, double px, double py);
    int GetMidNeiLiEven(double* m, double px, double py);
    int GetMidWeiYi(double* d, double px, double py);
    // Largest |q| of the area and line loads, |P| of the point loads;
    // single precision, 0 without loads.
    double GetMaxFenBuLi();
    double GetMaxJiZhongLi();
    // 7 -> 0, 9 -> 1, 6 -> 2, 19 -> 3, 20 -> 4, else 0.
    int DxfType2NeiLiIndex(int kind) const;

    double m_fE = 0.0;
    double m_fMu = 0.0;
    double m_fK = 0.0;
    double m_fT = 0.0;
    int m_nNodeNum[4] = {0, 0, 0, 0};
};
