// The slab's plan model: nodes, lines, domains, members and loads, with
// the model numbers written back into the slab data.

#include <algorithm>
#include <memory>
#include <vector>

#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/js_members.h>
#include <elemsolver/js_objects.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"

namespace {

// Load case of a load kind: 1 dead, 2 live.
int CaseOfKind(int kind) { return kind == 1 ? 2 : 1; }

// Ids count from 1 while places in the lists count from 0. With 4 nodes stored, the next one gets
// id 5 at index 4. The numbers written back into the slab data are indices, so code that refers to
// a model object by id adds 1.
int NextId(std::size_t count) { return static_cast<int>(count) + 1; }

// The polygons in use: the boundary and its openings.
int PolygonCount(const CYxbData& d) { return std::clamp(d.m_nPolygons, 1, CYxbData::kMaxPolygons); }

// A node of the model at the point, restrained as the slab code says.
CJsNode& AppendNode(CFemDataEasy2D& model, const CFPoint& p, int slabRestraint) {
    auto node = std::make_unique<CJsNode>();
    node->m_nID = NextId(model.m_cNode.size());
    node->m_fx = p.x;
    node->m_fy = p.y;
    node->m_fAngle = 0.0;
    YxbRestraintCodes(slabRestraint, node->m_eYS);
    model.m_cNode.push_back(std::move(node));
    return *model.m_cNode.back();
}

// Nodes at the region's corners; the edges' start and end nodes closed
// around the region.
void AddRegionNodes(CFemDataEasy2D& model, CYxbQuYu& region, bool restrained) {
    // The first index is kept so that the last edge can close on it. Four edges in an empty model
    // give nodes 0 to 3 and edges 0-1, 1-2, 2-3 and 3-4, and the last is then corrected to 3-0.
    const int first = static_cast<int>(model.m_cNode.size());
    for (CYxbBian& e : region.m_aBian) {
        const int number = static_cast<int>(model.m_cNode.size());
        AppendNode(model, e.m_ptStart, restrained ? e.m_nStartRestraint : kYxbFree);
        e.m_nStartNode = number;
        e.m_nEndNode = number + 1;
    }
    if (!region.m_aBian.empty()) region.m_aBian.back().m_nEndNode = first;
}

// A model line along the edge (start node to end node, or exchanged).
CJsLine& AppendEdgeLine(CFemDataEasy2D& model, CYxbBian& e, bool exchange) {
    auto line = std::make_unique<CJsLine>();
    line->m_nID = NextId(model.m_cLine.size());
    line->m_nNodeID[0] = e.m_nStartNode + 1;
    line->m_nNodeID[1] = e.m_nEndNode + 1;
    line->m_bArc = e.m_nArcType != 0 ? 1 : 0;
    if (line->m_bArc) {
        // Only the line's two ids change places. The edge's own start and end node numbers keep
        // their order, and a straight edge never gets here.
        if (exchange && (e.m_nArcType == 1 || e.m_nArcType == 2)) std::swap(line->m_nNodeID[0], line->m_nNodeID[1]);
        CFPoint centre;
        e.GetArc(&centre, nullptr, nullptr);
        line->m_fxc = centre.x;
        line->m_fyc = centre.y;
    }
    // Taken before the push, so the size is the index the line is about to have.
    e.m_nLineNo = static_cast<int>(model.m_cLine.size());
    model.m_cLine.push_back(std::move(line));
    return *model.m_cLine.back();
}

// Reads the line numbers that AppendEdgeLine wrote into the edges, so the region's lines must
// already be in the model. The ids follow the order of the edges.
std::vector<int> LineIdsOf(const CYxbQuYu& region) {
    std::vector<int> ids;
    for (const CYxbBian& e : region.m_aBian) ids.push_back(e.m_nLineNo + 1);
    return ids;
}

// The id comes from the caller because it has to be the region's m_nDomainNo plus 1, which
// members, holes and region loads use to refer to the domain.
void AppendDomain(CFemDataEasy2D& model, int id, std::vector<int> lines) {
    auto domain = std::make_unique<CJsDomain>();
    domain->m_nID = id;
    domain->m_cLineID = std::move(lines);
    model.m_cDomain.push_back(std::move(domain));
}

void AppendAreaLoad(CJsMianGouJian& slab, int loadCase, int type, double value, int host) {
    auto load = std::make_unique<CJsMianLoad>();
    load->m_nID = NextId(slab.m_cLoad.size());
    load->m_nGongKuangHao = loadCase;
    load->m_nLoadType = type;
    load->m_fQ = value;
    load->m_nHostID = host;
    slab.m_cLoad.push_back(std::move(load));
}

}  // namespace

// Slot 0 is the vertical restraint, slots 1 and 2 the two rotations. Simple support gives 2, 0, 0,
// fixed gives 2, 2, 2, and any other code gives 0, 0, 0. The same mapping serves nodes and lines.
void YxbRestraintCodes(int slabRestraint, int codes[3]) {
    const int vertical = slabRestraint == kYxbSimple || slabRestraint == kYxbFixed ? 2 : 0;
    const int rotation = slabRestraint == kYxbFixed ? 2 : 0;
    codes[0] = vertical;
    codes[1] = codes[2] = rotation;
}

// Must come before the Add steps: ids and indices are derived from the list sizes, and domain and
// member numbers are counted from the start of their lists. The driver is initialised last, and
// its answer decides the outcome.
int CYxbJiSuan::ResetFem() {
    if (!m_pFemData || !m_pFem) return 0;
    m_bDesignMoments = false;
    m_pFemData->Clear();
    m_pFemData->Init();
    m_pFem->Clear();
    return m_pFem->Init();
}

// Adds nodes for the polygons, then the load regions, the point loads and the line loads. Points
// that coincide are not merged here, so each load has nodes of its own. The index of each node is
// written back to its edge or load for the steps that follow.
int CYxbJiSuan::AddNodes() {
    if (!m_pFemData || !m_pYxbData) return 0;
    CYxbData& d = *m_pYxbData;
    for (int p = 0; p < PolygonCount(d); ++p) AddRegionNodes(*m_pFemData, d.m_QuYu[static_cast<std::size_t>(p)], true);
    // Corners of a load region are free whatever restraint their edges hold, because the region
    // only outlines a load and supports nothing.
    for (CYxbJuBuJunZai& load : d.m_HeZai.m_aJunZai) AddRegionNodes(*m_pFemData, load.m_QuYu, false);
    for (CYxbJuBuJiZhong& load : d.m_HeZai.m_aJiZhong) {
        load.m_nReserved = static_cast<int>(m_pFemData->m_cNode.size());
        AppendNode(*m_pFemData, load.m_Point, kYxbFree);
    }
    for (CYxbJuBuXianZai& load : d.m_HeZai.m_aXianZai) {
        load.m_nReserved[0] = static_cast<int>(m_pFemData->m_cNode.size());
        AppendNode(*m_pFemData, load.m_ptStart, kYxbFree);
        load.m_nReserved[1] = static_cast<int>(m_pFemData->m_cNode.size());
        AppendNode(*m_pFemData, load.m_ptEnd, kYxbFree);
    }
    return 1;
}

// Needs the node numbers from AddNodes. Polygon edges come first, then load region edges, then one
// straight line for each line load.
int CYxbJiSuan::AddLines() {
    if (!m_pFemData || !m_pYxbData) return 0;
    CYxbData& d = *m_pYxbData;
    for (int p = 0; p < PolygonCount(d); ++p)
        for (CYxbBian& e : d.m_QuYu[static_cast<std::size_t>(p)].m_aBian) {
            CJsLine& line = AppendEdgeLine(*m_pFemData, e, true);
            // An edge of length 6 with 4 divisions gets a division length of 1.5. With no division
            // count set it gets a tenth of its length, 0.6.
            line.m_fDivLen = e.m_nDivisions > 0 ? e.m_fLength / static_cast<double>(e.m_nDivisions) : e.m_fLength * 0.1;
            YxbRestraintCodes(e.m_nEdgeRestraint, line.m_eYS);
            // Boundary edges keep mesh nodes where their moments are read.
            if (p == 0) line.m_cFixedDivPoint = {0.0, 0.5, 1.0};
        }
    const double element = d.m_fElementLength;
    for (CYxbJuBuJunZai& load : d.m_HeZai.m_aJunZai)
        for (CYxbBian& e : load.m_QuYu.m_aBian) {
            CJsLine& line = AppendEdgeLine(*m_pFemData, e, false);
            // The division length is never longer than the edge itself: an element length of 0.5
            // on an edge of 0.3 gives 0.3.
            line.m_fDivLen = std::min(element, static_cast<double>(e.m_fLength));
        }
    for (CYxbJuBuXianZai& load : d.m_HeZai.m_aXianZai) {
        auto line = std::make_unique<CJsLine>();
        line->m_nID = NextId(m_pFemData->m_cLine.size());
        line->m_nNodeID[0] = load.m_nReserved[0] + 1;
        line->m_nNodeID[1] = load.m_nReserved[1] + 1;
        line->m_fDivLen = std::min(element, static_cast<double>(load.m_ptStart.Distance(load.m_ptEnd)));
        // Slots 0 and 1 hold the end nodes and slot 2 this line's index, from which AddLineMembers
        // makes the line id.
        load.m_nReserved[2] = static_cast<int>(m_pFemData->m_cLine.size());
        m_pFemData->m_cLine.push_back(std::move(line));
    }
    return 1;
}

// Polygons take the first domain numbers and load regions follow. A boundary with two openings and
// one load region gives domains 0, 1, 2 and 3, with ids 1 to 4.
int CYxbJiSuan::AddDomains() {
    if (!m_pFemData || !m_pYxbData) return 0;
    CYxbData& d = *m_pYxbData;
    const int polygons = PolygonCount(d);
    for (int p = 0; p < polygons; ++p) {
        CYxbQuYu& region = d.m_QuYu[static_cast<std::size_t>(p)];
        region.m_nDomainNo = p;
        AppendDomain(*m_pFemData, p + 1, LineIdsOf(region));
    }
    int k = 0;
    for (CYxbJuBuJunZai& load : d.m_HeZai.m_aJunZai) {
        load.m_QuYu.m_nDomainNo = polygons + k;
        AppendDomain(*m_pFemData, polygons + k + 1, LineIdsOf(load.m_QuYu));
        ++k;
    }
    return 1;
}

int CYxbJiSuan::AddLineMembers() {
    if (!m_pFemData || !m_pYxbData) return 0;
    int i = 0;
    for (CYxbJuBuXianZai& load : m_pYxbData->m_HeZai.m_aXianZai) {
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = i + 1;
        member->m_nJsLineID = load.m_nReserved[2] + 1;
        member->m_bVirtual = 1;
        // Slot 3 receives the member's index, which AddLineLoads uses to find the member and
        // AddAreaLoads to name the host.
        load.m_nReserved[3] = i++;
        m_pFemData->m_cLineGJ.push_back(std::move(member));
    }
    return 1;
}

// The real slab goes in first, so it has index 0 and id 1, and AddAreaLoads relies on finding it
// at the front. Load regions follow as virtual members from index 1. The member number written to
// the boundary is what the edge records use to read moments.
int CYxbJiSuan::AddSlabMembers() {
    if (!m_pFemData || !m_pYxbData) return 0;
    CYxbData& d = *m_pYxbData;
    auto slab = std::make_unique<CJsMianGouJian>();
    slab->m_nID = 1;
    slab->m_nDomainID = d.m_QuYu[0].m_nDomainNo + 1;
    slab->m_bVirtual = 0;
    // The modulus is multiplied by 1000 and the thickness below by 0.001, so a thickness of 120
    // enters the model as 0.12.
    slab->m_fE = static_cast<double>(d.m_SheJi.m_fE) * 1000.0;
    slab->m_fMju = d.m_SheJi.m_fPoisson;
    slab->m_fK = 0.0;
    slab->m_fThick = d.m_nThickness * 0.001;
    // Starts at 1 because polygon 0 is the boundary; the others are cut out of the slab by their
    // domain ids.
    for (int p = 1; p < PolygonCount(d); ++p)
        slab->m_cHoleID.push_back(d.m_QuYu[static_cast<std::size_t>(p)].m_nDomainNo + 1);
    d.m_QuYu[0].m_nMemberNo = 0;
    m_pFemData->m_cMianGJ.push_back(std::move(slab));
    int k = 1;
    for (CYxbJuBuJunZai& load : d.m_HeZai.m_aJunZai) {
        auto member = std::make_unique<CJsMianGouJian>();
        member->m_nID = k + 1;
        member->m_nDomainID = load.m_QuYu.m_nDomainNo + 1;
        member->m_bVirtual = 1;
        load.m_QuYu.m_nMemberNo = k++;
        m_pFemData->m_cMianGJ.push_back(std::move(member));
    }
    return 1;
}

int CYxbJiSuan::AddNodeLoads() {
    if (!m_pFemData || !m_pYxbData) return 0;
    int i = 0;
    for (const CYxbJuBuJiZhong& load : m_pYxbData->m_HeZai.m_aJiZhong) {
        const int node = load.m_nReserved;
        // The index was written by AddNodes. One outside the node list ends the run instead of
        // reaching past it.
        if (node < 0 || node >= static_cast<int>(m_pFemData->m_cNode.size())) return 0;
        auto nodeLoad = std::make_unique<CJsNodeLoad>();
        // The id runs on over all point loads and does not restart at each node.
        nodeLoad->m_nID = ++i;
        nodeLoad->m_nGongKuangHao = CaseOfKind(load.m_nKind);
        nodeLoad->m_fP[0] = load.m_fValue;
        m_pFemData->m_cNode[static_cast<std::size_t>(node)]->m_cLoad.push_back(std::move(nodeLoad));
    }
    return 1;
}

int CYxbJiSuan::AddLineLoads() {
    if (!m_pFemData || !m_pYxbData) return 0;
    int i = 0;
    for (const CYxbJuBuXianZai& load : m_pYxbData->m_HeZai.m_aXianZai) {
        const int member = load.m_nReserved[3];
        if (member < 0 || member >= static_cast<int>(m_pFemData->m_cLineGJ.size())) return 0;
        auto lineLoad = std::make_unique<CJsLineLoad>();
        lineLoad->m_nID = ++i;
        lineLoad->m_nGongKuangHao = CaseOfKind(load.m_nKind);
        lineLoad->m_nType = 5;
        lineLoad->m_fP[0] = load.m_fQ1;
        lineLoad->m_fP[1] = load.m_fQ2;
        lineLoad->m_fP[2] = 0.0;
        // The four values are the two load intensities, then 0 and the full length of the loaded
        // line.
        lineLoad->m_fP[3] = load.m_ptStart.Distance(load.m_ptEnd);
        m_pFemData->m_cLineGJ[static_cast<std::size_t>(member)]->m_cLoad.push_back(std::move(lineLoad));
    }
    return 1;
}

// Needs the slab member in place. Every entry goes onto that one member, and the host id says
// which domain, node or line member it belongs to.
int CYxbJiSuan::AddAreaLoads() {
    if (!m_pFemData || !m_pYxbData || m_pFemData->m_cMianGJ.empty()) return 0;
    const CYxbData& d = *m_pYxbData;
    const CYxbHeZai& h = d.m_HeZai;
    CJsMianGouJian& slab = *m_pFemData->m_cMianGJ.front();
    AppendAreaLoad(slab, 1, 0, h.m_fDead, slab.m_nID);
    // Self-weight is a second entry in the dead case: a thickness of 120 with a unit weight of 25
    // gives 120 * 25 * 0.001 = 3.
    AppendAreaLoad(slab, 1, 0, d.m_nThickness * static_cast<double>(h.m_fUnitWeight) * 0.001, slab.m_nID);
    AppendAreaLoad(slab, 2, 0, h.m_fLive, slab.m_nID);
    // A region load lands on the elements inside its region's domain.
    for (const CYxbJuBuJunZai& load : h.m_aJunZai)
        AppendAreaLoad(slab, CaseOfKind(load.m_nKind), 3, load.m_fValue, load.m_QuYu.m_nDomainNo + 1);
    // Point and line entries keep their load's node and line in the mesh.
    for (const CYxbJuBuJiZhong& load : h.m_aJiZhong)
        AppendAreaLoad(slab, CaseOfKind(load.m_nKind), 1, 0.0, load.m_nReserved + 1);
    // Slot 3 is the line member's index, so the host here is a line member id. The value is 0
    // because the intensities are already on that member from AddLineLoads; point loads likewise
    // sit on their nodes.
    for (const CYxbJuBuXianZai& load : h.m_aXianZai)
        AppendAreaLoad(slab, CaseOfKind(load.m_nKind), 2, 0.0, load.m_nReserved[3] + 1);
    return 1;
}

// Line members and loads are not asked for, since a slab without line loads rightly has no line
// members.
int CYxbJiSuan::HasFemData() {
    if (!m_pFemData) return 0;
    const CFemDataEasy2D& m = *m_pFemData;
    return !m.m_cNode.empty() && !m.m_cLine.empty() && !m.m_cDomain.empty() && !m.m_cMianGJ.empty() ? 1 : 0;
}
