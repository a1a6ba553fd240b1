#pragma once
// The constant-strain membrane triangle (tag 20): Ux, Uy per node (global
// freedoms 0, 1), plane stress, loads 21 (area), 22 (line), 23 (point).
#include "elemsolver/plan_triangle_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlanTri3 : public CElePlanTriangle {
public:
    static constexpr int kType = 20;
    CElePlanTri3() { m_nType = kType; }
    int GetNodeFreeNum() override { return 2; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 displacement
    // labels, 12-14 the element's sx, sy, txy; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;

    // 16 values: 0, 0, 0, sx, sy, txy, sz (0: plane stress), s1, s2,
    // (s1 - s2)/2, then K u (the nodal forces without the loads); the same
    // for every point. The stresses are those of the stiffness's D.
    int GetMidNeiLi(double* out, double x, double y);
    // (Ux, Uy) interpolated linearly at (x, y); outside extrapolated.
    int GetMidWeiYi(double* out, double x, double y);
    // (sx, sy, txy) of the element.
    int GetNodNeiLi(double* out);
    // 12 -> 3, 13 -> 4, 14 -> 5, else 0: positions in GetMidNeiLi.
    static int DxfType2NeiLiIndex(int kind);

protected:
    const char* UnknownLoadFormat() const override;
    std::unique_ptr<CFemEleLoad> MakeLoad(int tag) const override;
    int AreaTag() const override { return 21; }
    int LineTag() const override { return 22; }
    int PointTag() const override { return 23; }
};
