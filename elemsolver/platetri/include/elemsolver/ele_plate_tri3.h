#pragma once
// The thin plate triangle (tag 60) with the TGC-9 formulation; loads 61
// (area), 62 (line), 63 (point).
//
// Moments (Mx, My, Mxy) per unit width with M = D κ and
// κ = (-w,xx, -w,yy, -2 w,xy): a slab sagging under a downward load has
// NEGATIVE midspan moments, the opposite of CElePlateTri3thick. Callers
// that combine the two reverse these moments.
#include "elemsolver/plate_tri3.h"
#include "elemsolver/plate_tri_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CElePlateTri3 : public CElePlateTriangle {
public:
    static constexpr int kType = 60;
    CElePlateTri3() { m_nType = kType; }
    int GetEleStiff(double* K) override;
    // 0 outline and number, 1 point, 2 line, 3 area loads, 4 deflection,
    // 7, 9, 6 Mx, My, Mxy per node; other kinds draw nothing.
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    int ValuesPerNode() const override { return 3; }
    // (Mx, My, Mxy) at the three vertices, node-major (9 values).
    int GetNodeNeiLi(double* M) override;
    // 6 -> 2 (Mxy), 9 -> 1 (My), else 0 (Mx).
    int DxfType2NeiLiIndex(int kind) const;

    // The formulas over this element's set-up, made once for its corners
    // (stiffness, loads and moments share it).
    CPlateTri3 Formulas() { return CPlateTri3(&m_geometry); }

protected:
    const char* UnknownLoadFormat() const override;
    int AreaTag() const override { return 61; }
    int LineTag() const override { return 62; }
    int PointTag() const override { return 63; }

private:
    PlateTri3Geometry m_geometry;
};
