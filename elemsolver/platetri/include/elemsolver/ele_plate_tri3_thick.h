#pragma once
// The thick/thin plate triangle (tag 64) with the TCGC-T9 formulation;
// loads 65 (area), 66 (line), 67 (point, deflection entries only).
//
// Results per node: Mx, My, Mxy, Qx, Qy per unit width, node-major (15
// values). M = Db κ with κ = (w,xx, w,yy, 2 w,xy): a slab sagging under a
// downward load has POSITIVE midspan moments, the opposite of
// CElePlateTri3. The shears come from the fitted moment field and are
// equal at the three nodes.
#include "elemsolver/plate_tri_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlateTri3thick : public CElePlateTriangle {
public:
    static constexpr int kType = 64;
    CElePlateTri3thick() { m_nType = kType; }
    int GetEleStiff(double* K) override;
    // As the thin triangle, plus 19 Qx and 20 Qy.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    int ValuesPerNode() const override { return 5; }
    int GetNodeNeiLi(double* out) override;
    // 7 -> 0, 9 -> 1, 6 -> 2, 19 -> 3, 20 -> 4, else 0.
    int DxfType2NeiLiIndex(int kind) const;

protected:
    const char* UnknownLoadFormat() const override;
    int AreaTag() const override { return 65; }
    int LineTag() const override { return 66; }
    int PointTag() const override { return 67; }

private:
    // Everything the recovery of the nodal values reads: node coordinates,
    // displacements, thickness, E and ν.
    struct RecoveryInputs {
        double x[3], y[3], u[9], t, E, mu;
    };
    // The last recovery and the inputs it was made from. Averaging meets
    // each element in the calls of a dozen neighbours, and each meeting was
    // a whole hybrid-stress recovery; the values are kept while the inputs
    // stay bit for bit the same.
    RecoveryInputs m_recoveredFrom{};
    double m_recovered[15] = {};
    bool m_hasRecovered = false;
};
