// The thick/thin plate triangle: stiffness, moments and shears.
#include "elemsolver/ele_plate_tri3_thick.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "elemsolver/plate_tri3_thick.h"

int CElePlateTri3thick::GetEleStiff(double* K) {
    double x[3], y[3];
    GetNodeXY(x, y);
    CPlateTri3thick().stiff_plate_local_TCGC_T9(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateTri3thick::GetNodeNeiLi(double* out) {
    RecoveryInputs in;
    GetNodeXY(in.x, in.y);
    GetGlobalDisp(in.u);
    in.t = m_fT, in.E = m_fE, in.mu = m_fMu;
    // Compared bit for bit: the recovery is a fixed sequence of operations
    // on these inputs alone, so equal bits give the values kept.
    if (!m_hasRecovered || std::memcmp(&in, &m_recoveredFrom, sizeof in) != 0) {
        CPlateTri3thick().stress_plate_TCGC_T9(m_recovered, in.x, in.y, in.u, in.t, in.E, in.mu);
        m_recoveredFrom = in;
        m_hasRecovered = true;
    }
    std::copy(std::begin(m_recovered), std::end(m_recovered), out);
    return 1;
}

int CElePlateTri3thick::DxfType2NeiLiIndex(int kind) const {
    switch (kind) {
        case 9: return 1;
        case 6: return 2;
        case 19: return 3;
        case 20: return 4;
        default: return 0;
    }
}

const char* CElePlateTri3thick::UnknownLoadFormat() const {
    return "读入第%d号CElePlateTri3thick的第%d个荷载时类型错误 !";
}
