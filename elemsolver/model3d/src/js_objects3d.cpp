// Defaults, ownership and the small member operations of the 3D model
// objects.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects3d.h"

namespace {

// Start value of the two maxima below. It lies just under zero, so a result of 0.0 replaces it,
// and a member with no element to ask returns it unchanged.
constexpr double kSmallest = -1e-300;

}  // namespace

int CJsNodeLoad3D::Init() {
    m_nGongKuangHao = 0;
    std::fill(std::begin(m_fP), std::end(m_fP), 0.0);
    return 1;
}

int CJsNode3D::Init() {
    m_fx = m_fy = m_fz = 0.0;
    std::fill(std::begin(m_fAngle), std::end(m_fAngle), 0.0);
    std::fill(std::begin(m_eYS), std::end(m_eYS), 0);
    std::fill(std::begin(m_fYSValue), std::end(m_fYSValue), 0.0);
    m_bDoubleNode = 0;
    return 1;
}

int CJsNode3D::Clear() {
    m_cLoad.clear();
    return 1;
}

// The keys are a snapshot: call this again after m_fx, m_fy or m_fz changes.
int CJsNode3D::GetCoorInt() {
    const double coords[3] = {m_fx, m_fy, m_fz};
    for (int k = 0; k < 3; ++k) {
        const double v = coords[k] * 100.0;
        // Rounds to the nearest hundredth, halves away from zero: 1.234 gives 123.4, then 123.9,
        // cut to 123; -1.236 gives -123.6, then -124.1, cut to -124. NaN gets key 0 because its
        // conversion to int is undefined.
        const double key = std::trunc(v + (v > 0.0 ? 0.5 : v < 0.0 ? -0.5 : 0.0));
        // Coordinates beyond the int range of hundredths keep the extreme key.
        m_nCoorInt[k] = std::isnan(key) ? 0 : static_cast<int>(std::clamp(key, -2147483647.0, 2147483647.0));
    }
    return 1;
}

// The division points, m_bYSRadial and m_bYSNoEnds are not touched here; resetting them takes a
// call to Clear as well.
int CJsLine3D::Init() {
    m_nNodeID[0] = m_nNodeID[1] = 0;
    m_pNode[0] = m_pNode[1] = nullptr;
    m_nLineType = 0;
    m_bArc = 0;
    m_bByCenter = 0;
    std::fill(std::begin(m_fThirdPt), std::end(m_fThirdPt), 0.0);
    std::fill(std::begin(m_fCenter), std::end(m_fCenter), 0.0);
    m_fR = -1.0;
    m_fArcAngle = -1.0;
    m_fLength = -1.0;
    m_fPitch = 0.0;
    m_fStartAngle = 0.0;
    m_fSpiralParam = 0.0;
    m_bSpiralUp = 1;
    m_fDivLen = 0.5;
    m_nMeshNum = 1;
    m_bNoDivide = 0;
    m_bDoubleNode = 0;
    std::fill(std::begin(m_fYSAngle), std::end(m_fYSAngle), 0.0);
    std::fill(std::begin(m_eYS), std::end(m_eYS), 0);
    std::fill(std::begin(m_fYSValue), std::end(m_fYSValue), 0.0);
    m_fTol = 0.01;
    m_fExtraDivPoint = 0.0;
    return 1;
}

int CJsLine3D::Clear() {
    m_cFixedDivPoint.clear();
    m_bYSRadial = 0;
    m_bYSNoEnds = 0;
    return 1;
}

int CJsDomain3D::Init() {
    m_nDomainType = 0;
    m_nDomainFlag = 0;
    m_fTol = 1e-5;
    m_fRegionThick = -1.0;
    return 1;
}

int CJsDomain3D::Clear() {
    m_cLineID.clear();
    m_cLine.clear();
    m_cNode.clear();
    return 1;
}

int CJsLineLoad3D::Init() {
    m_bLocalCoor = 0;
    m_nGongKuangHao = 0;
    m_nLoadType = 0;
    std::fill(std::begin(m_fStartP), std::end(m_fStartP), 0.0);
    std::fill(std::begin(m_fEndP), std::end(m_fEndP), 0.0);
    std::fill(std::begin(m_fConcP), std::end(m_fConcP), 0.0);
    m_fDist = m_fLoadLen = m_fExtra = 0.0;
    m_bSkipHoleSide = 0;
    return 1;
}

int CJsLineGouJian3D::Init() {
    m_nStored1 = 1;
    m_nJsLineID = 0;
    m_pJsLine = nullptr;
    m_nGJType = 0;
    m_bVirtual = 0;
    m_bJiao[0] = m_bJiao[1] = 0;
    m_fPos[0] = 0.0;
    m_fPos[1] = 1.0;
    m_fPos[2] = 0.0;
    m_fE = m_fG = m_fSecValue = m_fRollAngle = m_fGama = 0.0;
    for (double* pair : {m_fSec1, m_fSec2, m_fSec3, m_fA}) pair[0] = pair[1] = 0.0;
    // The older record form carries no such value and LoadData then leaves the field alone, so
    // after Init this 1.0 stands.
    m_fAlfa = 1.0;
    m_fLoadCoef = 0.0;
    return 1;
}

// The loads are owned and destroyed here; the element list holds plain pointers, so emptying it
// deletes no element.
int CJsLineGouJian3D::Clear() {
    m_cLoad.clear();
    m_cFemEle.clear();
    m_cFemNode.clear();
    return 1;
}

double CJsLineGouJian3D::GetMaxDisp() {
    double largest = kSmallest;
    for (CFemElement* e : m_cFemEle) largest = std::max(largest, e->GetMaxDisp());
    return largest;
}

// Asks only the elements whose type tag is kType, since the static_cast holds for those alone;
// other elements are passed over.
double CJsLineGouJian3D::GetMaxNeiLi(int k) {
    double largest = kSmallest;
    for (CFemElement* e : m_cFemEle)
        if (e->m_nType == CEleBeam3D::kType) largest = std::max(largest, static_cast<CEleBeam3D*>(e)->GetMaxNeiLi(k));
    return largest;
}

// The host pointers, the corners and m_fWaterGama are not part of the record, so LoadData leaves
// them as set here.
int CJsMianLoad3D::Init() {
    m_nLoadType = 0;
    m_nGongKuangHao = 0;
    m_nHostType = 0;
    m_nHostID = 0;
    m_pHostNode = nullptr;
    m_pHostLineGJ = nullptr;
    m_pHostDomain = nullptr;
    m_nDaoHeType = -1;
    m_fQ = m_fQ2 = 0.0;
    std::fill(std::begin(m_fQCoef), std::end(m_fQCoef), 0.0);
    m_fQValue = -100.0;
    m_nQFlag = 1;
    for (double* corner : {m_fCornerX, m_fCornerY, m_fCornerZ}) std::fill(corner, corner + 4, 0.0);
    m_fWaterGama = 9800.0;
    return 1;
}

int CJsMianGouJian3D::Init() {
    m_nDomainID = 0;
    m_pDomain = nullptr;
    m_nShellType = 2;
    m_nStored1 = 1;
    m_bVirtual = 0;
    m_fE = m_fMju = m_fK = m_fThick = m_fGama = 0.0;
    std::fill(std::begin(m_fAxisRef), std::end(m_fAxisRef), 0.0);
    std::fill(std::begin(m_eYS), std::end(m_eYS), 0);
    std::fill(std::begin(m_fYSValue), std::end(m_fYSValue), 0.0);
    std::fill(std::begin(m_fYSAngle), std::end(m_fYSAngle), 0.0);
    m_nMianKind = 5;
    return 1;
}

int CJsMianGouJian3D::Clear() {
    m_cHoleID.clear();
    m_cHole.clear();
    m_cLoad.clear();
    m_cNode.clear();
    m_cFemEle.clear();
    m_cFemNode.clear();
    m_pDisturbLine.reset();
    m_cMeshBuffer.clear();
    // clear() keeps the capacity; this asks the vector to give the memory back.
    m_cMeshBuffer.shrink_to_fit();
    return 1;
}

// Scans the nodes already listed and returns 0, adding nothing, when one lies closer than the
// domain tolerance. Without a domain the tolerance is 0.0, which no distance is below, so the node
// is then appended even if it is a duplicate.
int CJsMianGouJian3D::AddFemNodeToMGJofQuaEle(CFemNode* node) {
    const double tol = m_pDomain ? m_pDomain->m_fTol : 0.0;
    for (const CFemNode* n : m_cFemNode)
        if (get_dist(n->m_x, n->m_y, n->m_z, node->m_x, node->m_y, node->m_z) < tol) return 0;
    m_cFemNode.push_back(node);
    return 1;
}

int CJsMianGouJian3D::Get_Line_Angle3D(double* out, double x1, double y1, double z1, double x2, double y2,
                                       double z2) {
    const double d[3] = {x2 - x1, y2 - y1, z2 - z1};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Angles in radians to the x, y and z axes: from (0,0,0) to (3,0,4) the cosines are 0.6, 0 and
    // 0.8. Coincident points give cosine 0, so pi/2 three times. The clamp keeps rounding from
    // pushing acos out of its domain.
    for (int k = 0; k < 3; ++k) out[k] = std::acos(std::clamp(len > 0.0 ? d[k] / len : 0.0, -1.0, 1.0));
    return 1;
}

int CJsSubStructure3D::Init() {
    m_nType = 1;
    m_nFlag = 0;
    return 1;
}

// Empties the lists of plain member pointers; members read by LoadData stay alive in m_cOwnLineGJ
// and m_cOwnMianGJ.
int CJsSubStructure3D::Clear() {
    m_cLineGJ.clear();
    m_cMianGJ.clear();
    m_cFemEle.clear();
    m_cFemNode.clear();
    m_cFemEleOut.clear();
    m_cFemNodeOut.clear();
    return 1;
}

int CFemIndex::Clear() {
    m_cNode.clear();
    m_cLine.clear();
    m_cDomain.clear();
    m_cLineGJ.clear();
    m_cMianGJ.clear();
    return 1;
}
