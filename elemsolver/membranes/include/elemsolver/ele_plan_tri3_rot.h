#pragma once
// The membrane triangle with drilling rotations (tag 24): Ux, Uy, Rz per
// node (global freedoms 0, 1, 5), loads 25 (area), 26 (line), 27 (point).
// Stresses are plane-stress (sx, sy, txy) at the corners; averaged ones
// take every attached element of this tag and class.
#include "elemsolver/plan_triangle_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanTri3Rot : public CElePlanTriangle {
public:
    static constexpr int kType = 24;
    CElePlanTri3Rot() { m_nType = kType; }
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 displacement
    // labels, 12-14 averaged node stresses; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;

    // (sx, sy, txy) at nodes 1, 2, 3 (9 values).
    int GetNodeNeiLi(double* out);
    // The same averaged over the attached elements of this kind at each
    // node; a node with none (lists not filled) keeps this element's.
    int GetNodeNeiLiEven(double* out);
    // The averaged node values interpolated linearly at (x, y).
    int GetMidNeiLi(double* out, double x, double y);
    // (Ux, Uy, Rz) interpolated linearly at (x, y).
    int GetMidWeiYi(double* out, double x, double y);
    // 12 -> 0, 13 -> 1, 14 -> 2, else 0.
    static int DxfType2NeiLiIndex(int kind);

protected:
    const char* UnknownLoadFormat() const override;
    std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const override;
    int AreaTag() const override { return 25; }
    int LineTag() const override { return 26; }
    int PointTag() const override { return 27; }
};
