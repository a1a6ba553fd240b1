// Defaults and ownership of the 2D model objects.

#include "elemsolver/js_members.h"
#include "elemsolver/js_objects.h"

int CJsNodeLoad::Init() {
    m_nGongKuangHao = 0;
    for (double& p : m_fP) p = 0.0;
    return 1;
}

int CJsLineLoad::Init() {
    m_nGongKuangHao = 0;
    m_nType = 0;
    for (double& p : m_fP) p = 0.0;
    return 1;
}

int CJsMianLoad::Init() {
    m_pHostNode = nullptr;
    m_pHostLineGJ = nullptr;
    m_pHostDomain = nullptr;
    m_nGongKuangHao = 0;
    m_nLoadType = 0;
    m_fQ = 0.0;
    m_nHostID = 0;
    m_nDaoHeType = -1;
    return 1;
}

int CJsNode::Clear() {
    m_cLoad.clear();
    return 1;
}

// Loads are left alone here; Clear is what empties them, so a full reset of a node takes both
// calls.
int CJsNode::Init() {
    m_fx = m_fy = m_fAngle = 0.0;
    for (int i = 0; i < 3; ++i) m_eYS[i] = 0, m_fYSValue[i] = 0.0;
    return 1;
}

int CJsLine::Clear() {
    m_cFixedDivPoint.clear();
    return 1;
}

// After this the line has no nodes, and GetXY, GetLength, GetMidAngle and PointInLine must wait
// until both pointers are set again. Fixed division points stay until Clear.
int CJsLine::Init() {
    m_pNode[0] = m_pNode[1] = nullptr;
    m_nNodeID[0] = m_nNodeID[1] = 0;
    m_bArc = 0;
    m_fxc = m_fyc = 0.0;
    m_fDivLen = 0.0;
    for (int i = 0; i < 3; ++i) m_eYS[i] = 0, m_fYSValue[i] = 0.0;
    return 1;
}

int CJsDomain::Clear() {
    m_cLine.clear();
    m_cNode.clear();
    m_cLineID.clear();
    return 1;
}

int CJsLineGouJian::Clear() {
    m_cLoad.clear();
    ClearElements();
    return 1;
}

// The stations hold positions in the element list, so the two are dropped together. The member's
// loads stay.
void CJsLineGouJian::ClearElements() {
    m_cFemEle.clear();
    m_stations.Clear();
}

// Builds the stations on first use and again when the list's storage or size, the line, or its end
// coordinates have changed. m_pJsLine must be set. A change inside an element does not trigger a
// rebuild, and a later rebuild alters the object behind a reference already handed out.
const elemsolver::MemberStations& CJsLineGouJian::Stations() {
    if (!m_stations.BuiltFor(m_cFemEle, *m_pJsLine)) m_stations.Build(m_cFemEle, *m_pJsLine);
    return m_stations;
}

int CJsLineGouJian::Init() {
    m_pJsLine = nullptr;
    m_nJsLineID = 0;
    m_bVirtual = 0;
    m_bJiao[0] = m_bJiao[1] = 0;
    m_fE = m_fIy = m_fIt = m_fG = m_fFai = m_fB = m_fK = m_fMju = m_fA = m_fIz = m_fGama = 0.0;
    // The one coefficient here that starts at 1 instead of 0.
    m_fAlfa = 1.0;
    return 1;
}

int CJsMianGouJian::Clear() {
    m_cHole.clear();
    m_cHoleID.clear();
    m_cLoad.clear();
    m_cFemEle.clear();
    return 1;
}

int CJsMianGouJian::Init() {
    m_pDomain = nullptr;
    m_nDomainID = 0;
    m_bVirtual = 0;
    m_fE = m_fMju = m_fK = m_fThick = m_fGama = 0.0;
    return 1;
}
