// The deck slab's 2D calculation model: the slab domain with its edge
// supports and full-area loads, then every concentrated, line and patch
// load and every point support.

#include <algorithm>
#include <cmath>
#include <memory>

#include <calcframe/chang.h>
#include <calcframe/messages.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace {

// Margins of the slab: concentrated loads and supports keep 0.001 from the
// edges, line and patch loads 0.1.
constexpr double kPointMargin = 0.001;
constexpr double kLoadMargin = 0.1;
// Applies to x and y separately: (1.000, 2.000) and (1.004, 2.003) are one node, while a point at
// x = 1.006 gets its own.
constexpr double kNodeMerge = 0.005;
// Forces and intensities up to this magnitude count as no load, including those worked out when a
// line or patch is reduced.
constexpr double kNoLoad = 1e-5;

// IDs start at 1 and equal the position plus one as long as records are only appended. SetYueShu
// relies on this when it finds a node by its ID less one.
template <class List>
int NextId(const List& list) {
    return static_cast<int>(list.size()) + 1;
}

// Records on the slab member that it carries a load. `host` is an ID whose list depends on `type`:
// 0 full area, no host; 1 a node; 2 a line member; 3 a domain. `modelCase` counts from 1, whereas
// the slab's own cases count from 0.
void AddAreaLoad(CJsMianGouJian& member, int modelCase, int type, double q, int host) {
    auto load = std::make_unique<CJsMianLoad>();
    load->m_nID = NextId(member.m_cLoad);
    load->m_nGongKuangHao = modelCase;
    load->m_nLoadType = type;
    load->m_fQ = q;
    load->m_nHostID = host;
    load->m_nDaoHeType = -1;
    member.m_cLoad.push_back(std::move(load));
}

// Clips the segment to the rectangle [x0, x1] × [y0, y1] (Liang–Barsky):
// false when no part of it lies inside.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
    // A slab narrower than twice the margin leaves an empty rectangle, so nothing can lie inside.
    if (x0 > x1 || y0 > y1) return false;
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0.0, t1 = 1.0;
    // Each call narrows the kept parameter range [t0, t1] by one side: p < 0 means the segment
    // enters across it, p > 0 that it leaves, p = 0 that it runs parallel and is kept only when on
    // the inner side. For x from -1 to 9 and limits 0.1 and 4.9, t0 becomes 0.11 and t1 0.59.
    auto edge = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double r = q / p;
        if (p < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, ax - x0) || !edge(dx, x1 - ax) || !edge(-dy, ay - y0) || !edge(dy, y1 - ay)) return false;
    // Both ends are measured from the original start, which must be saved because ax and ay are
    // overwritten first. The caller's coordinates change only on success.
    const double sx = ax, sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

}  // namespace

int CJuXingBanJSFem::CheckData() { return 1; }

int CJuXingBanJSFem::CaseCount() const { return std::max(m_nGKNum, 1); }

// The message counts loads from 1 but cases from 0. A rejected load is left out and the model is
// still built.
bool CJuXingBanJSFem::CaseInRange(int loadCase, const char* kind, int index) const {
    if (loadCase >= 0 && loadCase < CaseCount()) return true;
    tell_error1(0, "%s%d的工况号%d不在0~%d之内, 该荷载不计", kind, index + 1, loadCase, CaseCount() - 1);
    return false;
}

// A reused node keeps the coordinates it was first given, so a later point may move by up to the
// merge distance. The list holds owning pointers, so the returned pointer stays valid as more
// nodes are added.
CJsNode* CJuXingBanJSFem::AddNode(double x, double y) {
    for (const auto& node : m_pFemData->m_cNode)
        if (std::fabs(node->m_fx - x) < kNodeMerge && std::fabs(node->m_fy - y) < kNodeMerge) return node.get();
    auto node = std::make_unique<CJsNode>();
    node->m_nID = NextId(m_pFemData->m_cNode);
    node->m_fx = x;
    node->m_fy = y;
    m_pFemData->m_cNode.push_back(std::move(node));
    return m_pFemData->m_cNode.back().get();
}

// The direction is ignored when matching: a line from node 3 to 4 also serves a request from 4 to
// 3, and keeps its stored direction.
CJsLine* CJuXingBanJSFem::AddLine(CJsNode* first, CJsNode* second) {
    const int a = first->m_nID, b = second->m_nID;
    for (const auto& line : m_pFemData->m_cLine) {
        const bool sameEnds = (line->m_nNodeID[0] == a && line->m_nNodeID[1] == b) ||
                              (line->m_nNodeID[0] == b && line->m_nNodeID[1] == a);
        // The slab makes straight lines only, so an arc never stands for one.
        if (sameEnds && line->m_bArc == 0) return line.get();
    }
    auto line = std::make_unique<CJsLine>();
    line->m_nID = NextId(m_pFemData->m_cLine);
    line->m_nNodeID[0] = a;
    line->m_nNodeID[1] = b;
    line->m_bArc = 0;
    m_pFemData->m_cLine.push_back(std::move(line));
    return m_pFemData->m_cLine.back().get();
}

// The old driver, field and area member pointer are dropped before the model is replaced, since
// they belong to the previous one. The slab domain has to come first because each load is attached
// to m_pMianGJ. Results of the single loads are ignored: one that is too small or outside the slab
// does not stop the build.
int CJuXingBanJSFem::GenFemData() {
    m_pFem.reset();
    m_pChang.reset();
    m_pMianGJ = nullptr;
    m_pFemData = std::make_unique<CFemDataEasy2D>();
    m_pFemData->Clear();
    m_pFemData->Init();
    m_pFemData->m_eEleType3 = m_bThin ? 60 : 64;
    if (!GenMianDomain()) return 0;
    for (std::size_t i = 0; i < m_cJZHZ.size(); ++i)
        if (CaseInRange(m_cJZHZ[i].m_nGK, "集中荷载", static_cast<int>(i))) GenFemJZHZ(m_cJZHZ[i]);
    for (std::size_t i = 0; i < m_cXHZ.size(); ++i)
        if (CaseInRange(m_cXHZ[i].m_nGK, "线荷载", static_cast<int>(i))) GenFemXHZ(m_cXHZ[i]);
    for (std::size_t i = 0; i < m_cJBHZ.size(); ++i)
        if (CaseInRange(m_cJBHZ[i].m_nGK, "局部均布荷载", static_cast<int>(i))) GenFemJBHZ(m_cJBHZ[i]);
    for (const CJXB_NodeYueShu& support : m_cNodeYS) GenFemNodeYueShu(support);
    return 1;
}

CJsMianGouJian* CJuXingBanJSFem::GenMianDomain() {
    if (!m_pFemData) return nullptr;
    CJsNode* corner[4] = {AddNode(0, 0), AddNode(m_fLx, 0), AddNode(m_fLx, m_fLy), AddNode(0, m_fLy)};
    // Lines counter-clockwise from (0, 0); each carries the code of its edge.
    const int edgeCode[4] = {m_nYS[1], m_nYS[3], m_nYS[0], m_nYS[2]};
    auto domain = std::make_unique<CJsDomain>();
    domain->m_nID = NextId(m_pFemData->m_cDomain);
    for (int i = 0; i < 4; ++i) {
        CJsLine* line = AddLine(corner[i], corner[(i + 1) % 4]);
        line->m_fDivLen = m_fDivLen;
        SetYueShu(line, edgeCode[i]);
        domain->m_cLineID.push_back(line->m_nID);
    }
    auto member = std::make_unique<CJsMianGouJian>();
    member->m_nID = NextId(m_pFemData->m_cMianGJ);
    member->m_nDomainID = domain->m_nID;
    // The slab is the real member and carries the stiffness data; the members made for line and
    // patch loads are marked virtual and get none.
    member->m_bVirtual = 0;
    member->m_fE = m_fE;
    member->m_fMju = m_fMju;
    member->m_fThick = m_fThick;
    member->m_fGama = m_fGama;
    for (std::size_t i = 0; i < m_cMBHZ.size(); ++i)
        if (CaseInRange(m_cMBHZ[i].m_nGK, "满布荷载", static_cast<int>(i)))
            AddAreaLoad(*member, m_cMBHZ[i].m_nGK + 1, 0, m_cMBHZ[i].m_fq, 0);
    m_pFemData->m_cDomain.push_back(std::move(domain));
    m_pFemData->m_cMianGJ.push_back(std::move(member));
    // Read back from the list because `member` is empty after the move. The pointer is not owning
    // and lasts only as long as this model.
    m_pMianGJ = m_pFemData->m_cMianGJ.back().get();
    return m_pMianGJ;
}

// Slot 0 holds the deflection, slots 1 and 2 the rotations; 2 means held and 0 free. A simply
// supported edge y = 0 gets 2, 0, 2 and an edge x = 0 gets 2, 2, 0. Codes other than 1 and 2 leave
// the edge free.
void CJuXingBanJSFem::SetYueShu(CJsLine* line, int code) {
    if (!line) return;
    if (code == 2) {
        line->m_eYS[0] = line->m_eYS[1] = line->m_eYS[2] = 2;
    } else if (code == 1) {
        line->m_eYS[0] = 2;
        bool alongX = false;
        const auto& nodes = m_pFemData->m_cNode;
        const int a = line->m_nNodeID[0] - 1, b = line->m_nNodeID[1] - 1;
        if (a >= 0 && b >= 0 && a < static_cast<int>(nodes.size()) && b < static_cast<int>(nodes.size()))
            alongX = std::fabs(nodes[static_cast<std::size_t>(a)]->m_fy - nodes[static_cast<std::size_t>(b)]->m_fy) < 0.001;
        // The rotation along the edge is held, the one across it free.
        line->m_eYS[1] = alongX ? 0 : 2;
        line->m_eYS[2] = alongX ? 2 : 0;
    } else {
        line->m_eYS[0] = line->m_eYS[1] = line->m_eYS[2] = 0;
    }
}

int CJuXingBanJSFem::GenFemJZHZ(const CJuXingBanJSFem_JZHZ& load) {
    if (std::fabs(load.m_fP) <= kNoLoad) return 0;
    if (load.m_fx < kPointMargin || load.m_fy < kPointMargin || load.m_fx > m_fLx - kPointMargin ||
        load.m_fy > m_fLy - kPointMargin)
        return 0;
    CJsNode* node = AddNode(load.m_fx, load.m_fy);
    auto nodeLoad = std::make_unique<CJsNodeLoad>();
    nodeLoad->m_nID = NextId(node->m_cLoad);
    nodeLoad->m_nGongKuangHao = load.m_nGK + 1;
    nodeLoad->m_fP[0] = load.m_fP;
    node->m_cLoad.push_back(std::move(nodeLoad));
    AddAreaLoad(*m_pMianGJ, load.m_nGK + 1, 1, 0.0, node->m_nID);
    return 1;
}

int CJuXingBanJSFem::GenFemXHZ(const CJuXingBanJSFem_XHZ& load) {
    if (std::fabs(load.m_fq) <= kNoLoad) return 0;
    double x1 = load.m_fx1, y1 = load.m_fy1, x2 = load.m_fx2, y2 = load.m_fy2;
    // The part of the line inside the slab less the margin, whichever way
    // it was entered.
    if (!ClipSegment(x1, y1, x2, y2, kLoadMargin, kLoadMargin, m_fLx - kLoadMargin, m_fLy - kLoadMargin)) return 0;
    const double s = std::hypot(x2 - x1, y2 - y1);
    // A piece too short to mesh becomes a point load at its middle with the same total: 20 kN/m
    // over 0.3 m gives 6 kN. A segment of zero length gives a zero force, which GenFemJZHZ drops.
    if (s < m_fMinLen) {
        CJuXingBanJSFem_JZHZ point;
        point.m_nGK = load.m_nGK;
        point.m_fx = (x1 + x2) / 2.0;
        point.m_fy = (y1 + y2) / 2.0;
        point.m_fP = load.m_fq * s;
        return GenFemJZHZ(point);
    }
    CJsLine* line = AddLine(AddNode(x1, y1), AddNode(x2, y2));
    auto member = std::make_unique<CJsLineGouJian>();
    member->m_nID = NextId(m_pFemData->m_cLineGJ);
    member->m_nJsLineID = line->m_nID;
    member->m_bVirtual = 1;
    auto lineLoad = std::make_unique<CJsLineLoad>();
    lineLoad->m_nID = 1;
    lineLoad->m_nGongKuangHao = load.m_nGK + 1;
    lineLoad->m_nType = 2;
    lineLoad->m_fP[0] = load.m_fq;
    member->m_cLoad.push_back(std::move(lineLoad));
    // The ID is copied now because `member` is empty once it is moved into the list.
    const int host = member->m_nID;
    m_pFemData->m_cLineGJ.push_back(std::move(member));
    AddAreaLoad(*m_pMianGJ, load.m_nGK + 1, 2, load.m_fq, host);
    return 1;
}

// Keeps the part of the patch inside the margins, then chooses by its remaining sides: both at
// least m_fMinLen gives a patch domain, one gives a line load, none a point load.
int CJuXingBanJSFem::GenFemJBHZ(const CJuXingBanJSFem_JBHZ& load) {
    if (std::fabs(load.m_fq) <= kNoLoad) return 0;
    // Sizes by magnitude: a negative size describes the same patch.
    const double a = std::fabs(load.m_fa), b = std::fabs(load.m_fb);
    double xmin = load.m_fx - a / 2.0, xmax = load.m_fx + a / 2.0;
    double ymin = load.m_fy - b / 2.0, ymax = load.m_fy + b / 2.0;
    if (xmax < kLoadMargin || ymax < kLoadMargin || xmin > m_fLx - kLoadMargin || ymin > m_fLy - kLoadMargin) return 0;
    // Load beyond the margin is lost, not spread over the rest. With a patch 1.0 wide centred at x
    // = 0.2, the span -0.3 to 0.7 becomes 0.1 to 0.7, so the size is 0.6 and the centre moves to
    // 0.4.
    xmin = std::max(xmin, kLoadMargin);
    ymin = std::max(ymin, kLoadMargin);
    xmax = std::min(xmax, m_fLx - kLoadMargin);
    ymax = std::min(ymax, m_fLy - kLoadMargin);
    const double sizeA = xmax - xmin, sizeB = ymax - ymin;
    const double xc = (xmin + xmax) / 2.0, yc = (ymin + ymax) / 2.0;
    const bool wide = sizeA >= m_fMinLen, deep = sizeB >= m_fMinLen;
    if (wide && deep) {
        CJsNode* corner[4] = {AddNode(xmin, ymin), AddNode(xmax, ymin), AddNode(xmax, ymax), AddNode(xmin, ymax)};
        auto domain = std::make_unique<CJsDomain>();
        domain->m_nID = NextId(m_pFemData->m_cDomain);
        for (int i = 0; i < 4; ++i) {
            CJsLine* line = AddLine(corner[i], corner[(i + 1) % 4]);
            line->m_fDivLen = m_fDivLen;
            domain->m_cLineID.push_back(line->m_nID);
        }
        auto patch = std::make_unique<CJsMianGouJian>();
        patch->m_nID = NextId(m_pFemData->m_cMianGJ);
        patch->m_nDomainID = domain->m_nID;
        patch->m_bVirtual = 1;
        // A patch load is hosted by its domain's ID, whereas a line load is hosted by its member's
        // ID.
        const int host = domain->m_nID;
        m_pFemData->m_cDomain.push_back(std::move(domain));
        m_pFemData->m_cMianGJ.push_back(std::move(patch));
        AddAreaLoad(*m_pMianGJ, load.m_nGK + 1, 3, load.m_fq, host);
        return 1;
    }
    if (wide || deep) {
        CJuXingBanJSFem_XHZ line;
        line.m_nGK = load.m_nGK;
        line.m_fx1 = wide ? xc - sizeA / 2.0 : xc;
        line.m_fx2 = wide ? xc + sizeA / 2.0 : xc;
        line.m_fy1 = wide ? yc : yc - sizeB / 2.0;
        line.m_fy2 = wide ? yc : yc + sizeB / 2.0;
        // The intensity is multiplied by the narrow side to keep the total: 10 kPa on 2.0 × 0.3
        // becomes 3 kN/m along the 2.0 m centre line.
        line.m_fq = load.m_fq * (wide ? sizeB : sizeA);
        return GenFemXHZ(line);
    }
    CJuXingBanJSFem_JZHZ point;
    point.m_nGK = load.m_nGK;
    point.m_fx = xc;
    point.m_fy = yc;
    // With both sides short the whole force acts at the centre: 10 kPa on 0.4 × 0.3 gives 1.2 kN.
    point.m_fP = load.m_fq * sizeA * sizeB;
    return GenFemJZHZ(point);
}

// Supports on or outside the margin are skipped without a message. A support close to a load's
// node shares that node, so load and support then act at the same point.
int CJuXingBanJSFem::GenFemNodeYueShu(const CJXB_NodeYueShu& support) {
    if (support.m_fx < kPointMargin || support.m_fx > m_fLx - kPointMargin || support.m_fy < kPointMargin ||
        support.m_fy > m_fLy - kPointMargin)
        return 0;
    CJsNode* node = AddNode(support.m_fx, support.m_fy);
    node->m_eYS[0] = 2;
    // Only adds restraint: a vertical support placed on an already fixed node leaves its rotations
    // held.
    if (support.m_nType != 0) node->m_eYS[1] = node->m_eYS[2] = 2;
    return 1;
}
