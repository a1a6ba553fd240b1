// The thin plate triangle: stiffness and nodal moments.
#include "elemsolver/ele_plate_tri3.h"

#include "elemsolver/plate_tri3.h"

// Stiffness and moments both take their coordinates afresh from the nodes and go through
// Formulas(), so moving a node needs no separate reset of m_geometry.
int CElePlateTri3::GetEleStiff(double* K) {
    double x[3], y[3];
    GetNodeXY(x, y);
    Formulas().stiff_plate_local_TGC_9(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateTri3::GetNodeNeiLi(double* M) {
    double x[3], y[3], u[9];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    Formulas().stress_plate_TGC_9(M, x, y, u, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateTri3::DxfType2NeiLiIndex(int kind) const {
    if (kind == 6) return 2;
    if (kind == 9) return 1;
    return 0;
}

// The first %d takes the element number, the second the load's.
const char* CElePlateTri3::UnknownLoadFormat() const { return "读入第%d号CElePlateTri3的第%d个荷载时类型错误 !"; }
