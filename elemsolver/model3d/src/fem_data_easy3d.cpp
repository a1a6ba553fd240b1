// The 3D container: settings, ownership, maps and the linking steps.

#include "elemsolver/fem_data_easy3d.h"

#include <string>
#include <utility>
#include <vector>

#include "calcframe/geo_measure.h"
#include "calcframe/messages.h"
#include "winport/message_box.h"
#include "winport/format.h"

namespace {

// The object at position id - 1 of an ordered list, else through the map.
template <class T>
T* ByPositionOrMap(const std::vector<std::unique_ptr<T>>& list, const std::unordered_map<int, T*>& map, int id,
                   int byPosition) {
    // IDs count from 1, so ID 1 is list[0]; ID 0 or size + 1 gives null instead of reading past
    // the list. Position lookup holds only when IDsInOrder has returned 1 for this list.
    if (byPosition) return id >= 1 && id <= static_cast<int>(list.size()) ? list[id - 1].get() : nullptr;
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

// The object at position id - 1 of an ordered list, else the first of the
// list with that ID.
template <class T>
T* ByPositionOrScan(const std::vector<std::unique_ptr<T>>& list, int id, int byPosition) {
    // The scan needs no map, so it works before FormMapIDAndPtr has run, at the cost of a walk
    // through the list per lookup.
    if (byPosition) return id >= 1 && id <= static_cast<int>(list.size()) ? list[id - 1].get() : nullptr;
    for (const auto& item : list)
        if (item->m_nID == id) return item.get();
    return nullptr;
}

// Passing 0 forces the scan even when the list is in order.
template <class T>
T* FirstWithID(const std::vector<std::unique_ptr<T>>& list, int id) {
    return ByPositionOrScan(list, id, 0);
}

// IDs 1, 2, 3 give 1; IDs 1, 3, 2 give 0 at the second object. An empty list counts as in order,
// and a position lookup in it then gives null through the range check.
template <class T>
int IDsInOrder(const std::vector<std::unique_ptr<T>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->m_nID != static_cast<int>(i) + 1) return 0;
    return 1;
}

// With a duplicate ID the map keeps the last object of the list, while ByPositionOrScan returns
// the first.
template <class T>
void FillMap(const std::vector<std::unique_ptr<T>>& list, std::unordered_map<int, T*>& map) {
    map.clear();
    for (const auto& item : list) map[item->m_nID] = item.get();
}

// A curved line in the two-line boundary rule: its arc flag, or its type
// (an arc or a full circle), whichever the data check has not yet aligned.
bool CountsAsCurved(const CJsLine3D& line) {
    return line.m_bArc != 0 || line.m_nLineType == 1 || line.m_nLineType == 2;
}

// The detail at level 100, then the box.
int FailPointerCheck(const std::string& detail, const char* box) {
    // The result is 0 in both cases, so a check can return this call directly as its own failure.
    if (!detail.empty()) tell_error1(100, "%s", detail.c_str());
    winport::MessageBox(nullptr, box, "提示", winport::MB_OK);
    return 0;
}

}  // namespace

// Resets the settings and leaves the lists and the ID maps as they are. The starting state links
// by ID.
int CFemDataEasy3D::Init() {
    m_nDivType = 0;
    m_eEleType2 = 70;
    m_eEleType3 = 160;
    m_eEleType4 = 164;
    m_nGauss = 0;
    m_nHammer = 0;
    m_fBaseZ = 0.0;
    m_bOneDivAllowed = 0;
    m_nZhuCongNum = 0;
    m_bLinkByID = 1;
    // The linking steps copy this distance into the lines and domains, and the coincidence tests
    // of CheckPtrID and CheckCurveDefinitions compare with it.
    m_fTol = 0.01;
    m_nAnalysisType = 0;
    return 1;
}

int CFemDataEasy3D::Clear() {
    m_pZhuCongGJ.reset();
    // Substructures and members before what they point at.
    m_cSubStruct.clear();
    m_cMianGJ.clear();
    m_cLineGJ.clear();
    m_cDomain.clear();
    m_cLine.clear();
    m_cNode.clear();
    return 1;
}

// Empties the finite-element lists hung on members and substructures. The model objects and the
// links between them stay, so no new linking is needed afterwards.
int CFemDataEasy3D::FemClear() {
    for (auto& member : m_cLineGJ) member->m_cFemEle.clear();
    for (auto& member : m_cMianGJ) {
        member->m_cFemEle.clear();
        member->m_cFemNode.clear();
    }
    for (auto& sub : m_cSubStruct) {
        sub->m_cFemEle.clear();
        sub->m_cFemNode.clear();
        sub->m_cFemEleOut.clear();
        sub->m_cFemNodeOut.clear();
    }
    return 1;
}

// The maps hold plain pointers to objects owned by the lists. Run this after the lists change and
// before SetPtrByID, which falls back on the maps for IDs out of order and looks up load hosts
// through them.
void CFemDataEasy3D::FormMapIDAndPtr() {
    FillMap(m_cNode, m_mapNode);
    FillMap(m_cLine, m_mapLine);
    FillMap(m_cLineGJ, m_mapLineGJ);
    FillMap(m_cDomain, m_mapDomain);
}

// Fills out[0] for nodes, out[1] for lines and out[2] for domains, so out needs room for three.
// Line members are left out because no linking step looks them up by position.
int CFemDataEasy3D::CheckIDOrder(int* out) {
    out[0] = IDsInOrder(m_cNode);
    out[1] = IDsInOrder(m_cLine);
    out[2] = IDsInOrder(m_cDomain);
    return 1;
}

// Has two modes. With m_bLinkByID set, the five steps turn stored IDs into pointers. With it zero,
// the pointers are taken as already set: CheckPtrID tests them first, and then only the domain
// points, the load hosts and the substructure are filled in. The first result other than 1 ends
// the run and is returned, with the links made so far left in place.
int CFemDataEasy3D::SetPtrByID() {
    int order[3] = {0, 0, 0};
    CheckIDOrder(order);
    if (!m_bLinkByID) {
        const int r = CheckPtrID();
        if (r != 1) return r;
    }
    struct Step {
        bool run;
        const char* start;
        const char* failure;
        const char* end;
        int (CFemDataEasy3D::*step)(int);
        // The order flag of the list the step searches, not of the list it walks: linking lines to
        // nodes takes order[0], the flag of the nodes.
        int byPosition;
    };
    // The order of the rows matters. The points of a domain are derived from its lines, so the row
    // that fills m_cLine has to come before the one that fills m_cNode.
    const Step steps[] = {
        {m_bLinkByID != 0, "正在设置线指向点的指针", "错误：线上的结点索引无效", "设置线指向点的指针结束",
         &CFemDataEasy3D::SetJsLine_JsNode, order[0]},
        {m_bLinkByID != 0, "正在设置域指向线的指针", "错误：域上的线索引无效", "设置域指向线的指针结束",
         &CFemDataEasy3D::SetJsDomain_JsLines, order[1]},
        {true, "正在设置域指向点的指针", "错误：域上的点索引无效", "设置域指向点的指针结束",
         &CFemDataEasy3D::SetJsDomain_JsNodes, order[0]},
        {m_bLinkByID != 0, "正在设置线构件指向线的指针", "错误：线构件上的线索引无效", "设置线构件指向线的指针结束",
         &CFemDataEasy3D::SetJsLineGouJian_JsLine, order[1]},
        {true, "正在设置面构件指向域的指针", "错误：面构件上的域索引无效", "设置面构件指向域的指针结束",
         &CFemDataEasy3D::SetMianGouJian_JsDomain, order[2]},
    };
    for (const Step& s : steps) {
        if (!s.run) continue;
        tell_error1(100, "%s", s.start);
        const int r = (this->*s.step)(s.byPosition);
        if (r != 1) {
            tell_error1(3, "%s", s.failure);
            return r;
        }
        tell_error1(100, "%s", s.end);
    }
    const int r = SetSubStruct_JsGouJian();
    if (r != 1) {
        tell_error1(3, "%s", "错误：子结构上的构件索引无效");
        return r;
    }
    return 1;
}

int CFemDataEasy3D::SetJsLine_JsNode(int byPosition) {
    for (auto& line : m_cLine) {
        line->m_fTol = m_fTol;
        for (int k = 0; k < 2; ++k) {
            line->m_pNode[k] = ByPositionOrMap(m_cNode, m_mapNode, line->m_nNodeID[k], byPosition);
            if (!line->m_pNode[k]) return 0;
        }
    }
    return 1;
}

int CFemDataEasy3D::SetJsDomain_JsLines(int byPosition) {
    for (auto& domain : m_cDomain) {
        domain->m_fTol = m_fTol;
        // Emptying the list first lets the linking run again without adding the same lines twice.
        // The lines follow the order of m_cLineID until SetJsDomain_JsNodes puts them in loop
        // order.
        domain->m_cLine.clear();
        for (const int id : domain->m_cLineID) {
            CJsLine3D* line = ByPositionOrMap(m_cLine, m_mapLine, id, byPosition);
            if (!line) return 0;
            domain->m_cLine.push_back(line);
        }
    }
    return 1;
}

// Derives the corner points of each domain from the node IDs of its boundary lines, so it needs
// the line pointers but not the node pointers of those lines.
int CFemDataEasy3D::SetJsDomain_JsNodes(int byPosition) {
    for (std::size_t i = 0; i < m_cDomain.size(); ++i) {
        CJsDomain3D& domain = *m_cDomain[i];
        std::vector<int> ids;
        // The measures pair point k with line k: the lines follow the loop.
        std::vector<CJsLine3D*> loop;
        if (domain.m_cLine.size() == 2) {
            const CJsLine3D* first = domain.m_cLine[0];
            const CJsLine3D* second = domain.m_cLine[1];
            if (first && CountsAsCurved(*first))
                ids = {first->m_nNodeID[0], first->m_nNodeID[1]};
            else if (second && CountsAsCurved(*second))
                ids = {second->m_nNodeID[1], second->m_nNodeID[0]};
        } else if (!domain.LineArrayToNodeArray(domain.m_cLine, ids, &loop)) {
            tell_error1(7, "出错：设置域上结点时，区域[%d]出错", static_cast<int>(i));
            return 0;
        }
        // The two-line case leaves loop empty, and the test keeps its lines from being wiped.
        if (!loop.empty()) domain.m_cLine = std::move(loop);
        domain.m_cNode.clear();
        for (const int id : ids) {
            CJsNode3D* node = ByPositionOrScan(m_cNode, id, byPosition);
            if (!node) return 0;
            domain.m_cNode.push_back(node);
        }
    }
    return 1;
}

int CFemDataEasy3D::SetJsLineGouJian_JsLine(int byPosition) {
    for (auto& member : m_cLineGJ) {
        member->m_pJsLine = ByPositionOrMap(m_cLine, m_mapLine, member->m_nJsLineID, byPosition);
        if (!member->m_pJsLine) return 0;
    }
    return 1;
}

// Even in pointer mode the load hosts are resolved from IDs through the maps, so the maps must be
// filled in both modes. Domains and holes are left alone there, as CheckPtrID has already tested
// them.
int CFemDataEasy3D::SetMianGouJian_JsDomain(int byPosition) {
    if (!m_bLinkByID) {
        for (auto& member : m_cMianGJ) {
            const int r = SetMianLoad_Host(member.get());
            if (r != 1) {
                tell_error1(3, "%s", "错误：面上荷载的宿主索引无效");
                return r;
            }
        }
        return 1;
    }
    for (std::size_t i = 0; i < m_cMianGJ.size(); ++i) {
        CJsMianGouJian3D& member = *m_cMianGJ[i];
        member.m_pDomain = ByPositionOrScan(m_cDomain, member.m_nDomainID, byPosition);
        if (!member.m_pDomain) {
            tell_error1(3, "错误：面构件%d上的域索引无效", static_cast<int>(i));
            return 0;
        }
        const int r = SetMianLoad_Host(&member);
        if (r != 1) {
            tell_error1(3, "%s", "错误：面上荷载的宿主索引无效");
            return r;
        }
    }
    // Holes are looked up by scanning for the ID whatever byPosition says. They are linked in a
    // second pass, after the domains and load hosts of the whole list have succeeded.
    for (auto& member : m_cMianGJ) {
        member->m_cHole.clear();
        for (const int id : member->m_cHoleID) {
            CJsDomain3D* hole = FirstWithID(m_cDomain, id);
            if (!hole) return 0;
            member->m_cHole.push_back(hole);
        }
    }
    return 1;
}

// The host type picks the map: 1 a node, 2 a line member, 3 and 4 a domain. Types 0, 5 and 6 need
// no host and their host pointers are not touched. An unknown type or an ID missing from its map
// returns 0.
int CFemDataEasy3D::SetMianLoad_Host(CJsMianGouJian3D* member) {
    for (auto& load : member->m_cLoad) {
        switch (load->m_nHostType) {
        case 0:
        case 5:
        case 6:
            break;
        case 1: {
            const auto found = m_mapNode.find(load->m_nHostID);
            if (found == m_mapNode.end()) return 0;
            load->m_pHostNode = found->second;
            break;
        }
        case 2: {
            const auto found = m_mapLineGJ.find(load->m_nHostID);
            if (found == m_mapLineGJ.end()) return 0;
            load->m_pHostLineGJ = found->second;
            break;
        }
        case 3:
        case 4: {
            const auto found = m_mapDomain.find(load->m_nHostID);
            if (found == m_mapDomain.end()) return 0;
            load->m_pHostDomain = found->second;
            break;
        }
        default:
            return 0;
        }
    }
    return 1;
}

// A single substructure receives the whole set of line and surface members. With none, or with two
// or more, nothing is changed and the result is still 1.
int CFemDataEasy3D::SetSubStruct_JsGouJian() {
    if (m_cSubStruct.size() != 1) return 1;
    CJsSubStructure3D& sub = *m_cSubStruct[0];
    sub.m_cLineGJ.clear();
    sub.m_cMianGJ.clear();
    for (auto& member : m_cLineGJ) sub.m_cLineGJ.push_back(member.get());
    for (auto& member : m_cMianGJ) sub.m_cMianGJ.push_back(member.get());
    return 1;
}

int CFemDataEasy3D::CheckPtrID() {
    for (auto& line : m_cLine) {
        // The steps that normally hand the tolerance to lines and domains are skipped in pointer
        // mode, so it is set here.
        line->m_fTol = m_fTol;
        if (!line->m_pNode[0] || !line->m_pNode[1])
            return FailPointerCheck(winport::Format("第%d条线的结点指针为空!", line->m_nID), "发现线的结点指针为空,程序终止!");
        const CJsNode3D& a = *line->m_pNode[0];
        const CJsNode3D& b = *line->m_pNode[1];
        // With the default tolerance of 0.01, ends 0.005 apart are refused and ends 0.02 apart
        // pass. The null test above has to come first because the nodes are dereferenced here.
        if (get_dist(a.m_fx, a.m_fy, a.m_fz, b.m_fx, b.m_fy, b.m_fz) < m_fTol)
            return FailPointerCheck(winport::Format("第%d条线的两个端点重合!", line->m_nID), "发现线的端点重合,程序终止!");
    }
    for (auto& domain : m_cDomain) {
        domain->m_fTol = m_fTol;
        for (const CJsLine3D* line : domain->m_cLine)
            if (!line) return FailPointerCheck("", "发现域的线指针为空,程序终止!");
    }
    for (auto& member : m_cLineGJ)
        if (!member->m_pJsLine)
            return FailPointerCheck(winport::Format("第%d个线构件线指针为空!", member->m_nID),
                                    "发现线构件的线指针为空,程序终止!");
    for (auto& member : m_cMianGJ) {
        if (!member->m_pDomain)
            return FailPointerCheck(winport::Format("第%d个面构件域指针为空!", member->m_nID),
                                    "发现面构件的域指针为空,程序终止!");
        for (std::size_t h = 0; h < member->m_cHole.size(); ++h)
            if (!member->m_cHole[h])
                return FailPointerCheck(
                    winport::Format("第%d个面构件的第%d个动口的域指针为空!", member->m_nID, static_cast<int>(h) + 1),
                    "发现面构件的动口域指针为空,程序终止!");
    }
    return 1;
}

// Works from the end node pointers, so it belongs after the linking. Straight lines (type 0) and
// lines lacking an end node are passed over.
int CFemDataEasy3D::CompleteGeometryInfo() {
    for (auto& line : m_cLine)
        if (line->m_nLineType != 0 && line->m_pNode[0] && line->m_pNode[1]) line->GetArcInfoby3P();
    return 1;
}

// Compares addresses, not IDs, and returns the first member on the line. When none is found, out
// keeps its former value.
int CFemDataEasy3D::FindLineGouJianByLine(CJsLine3D* line, CJsLineGouJian3D** out) {
    for (auto& member : m_cLineGJ)
        if (member->m_pJsLine == line) {
            *out = member.get();
            return 1;
        }
    return 0;
}
