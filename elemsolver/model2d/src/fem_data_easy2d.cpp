// The 2D model container: settings, ownership, the data check and the
// linking of identifiers to pointers (first match in list order, found
// through a first-occurrence index per list).

#include "elemsolver/fem_data_easy2d.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "calcframe/messages.h"

namespace {

// The first object of each identifier in a list.
template <class T>
std::unordered_map<int, T*> FirstById(const std::vector<std::unique_ptr<T>>& list) {
    std::unordered_map<int, T*> index;
    index.reserve(list.size());
    // emplace leaves an entry that is already there, so of the ids 5, 7, 5 the key 5 keeps
    // pointing to the first object. The pointers are borrowed from the list's owners, so an index
    // is good only while the list keeps its objects.
    for (const auto& object : list) index.emplace(object->m_nID, object.get());
    return index;
}

template <class T>
T* Lookup(const std::unordered_map<int, T*>& index, int id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

// The values repeat the member initialisers in the header. The constructor runs this after them,
// so a new default has to be entered in both places.
int CFemDataEasy2D::Init() {
    m_nDivType = 0;
    m_eEleType3 = 60;
    m_eEleType4 = 130;
    m_nGauss = 0;
    m_nHammer = 0;
    return 1;
}

// Objects go before the ones their raw pointers name: area members link to line members and
// domains, domains to lines and points, lines to points.
int CFemDataEasy2D::Clear() {
    m_cMianGJ.clear();
    m_cLineGJ.clear();
    m_cDomain.clear();
    m_cLine.clear();
    m_cNode.clear();
    return 1;
}

int CFemDataEasy2D::FemClear() {
    // Line members also hold a station index that recognises its list by storage and length. A
    // list refilled to the same length could pass for the old one, hence ClearElements here and a
    // plain clear for area members.
    for (const auto& member : m_cLineGJ) member->ClearElements();
    for (const auto& member : m_cMianGJ) member->m_cFemEle.clear();
    return 1;
}

// Reads only identifiers, flags and load types, so it does not need the links of SetPtrByID.
int CFemDataEasy2D::ShuJian(int check) {
    if (!check) return 1;
    for (const auto& line : m_cLine)
        if (line->m_nNodeID[0] == line->m_nNodeID[1]) {
            tell_error1(7, "错误：线上结点重合[id=%d]", line->m_nID);
            return 0;
        }
    for (const auto& member : m_cMianGJ)
        for (const auto& load : member->m_cLoad)
            if ((load->m_nDaoHeType != -1 && !member->m_bVirtual) || (load->m_nDaoHeType == -1 && member->m_bVirtual)) {
                tell_error1(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]或导算荷载加在实的面构件上", member->m_nID,
                            load->m_nID);
                return 0;
            }
    return 1;
}

int CFemDataEasy2D::SetPtrByID() {
    struct Step {
        int (CFemDataEasy2D::*run)();
        const char* message;
    };
    // The order matters: the domain point step walks the m_cLine lists that the domain line step
    // has just filled.
    static constexpr Step kSteps[] = {
        {&CFemDataEasy2D::SetJsLine_JsNode, "错误：线上的结点索引无效"},
        {&CFemDataEasy2D::SetJsDomain_JsLines, "错误：域上的线索引无效"},
        {&CFemDataEasy2D::SetJsDomain_JsNodes, "错误：域上的点索引无效"},
        {&CFemDataEasy2D::SetJsLineGouJian_JsLine, "错误：线构件上的线索引无效"},
        {&CFemDataEasy2D::SetMianGouJian_JsDomain, "错误：面构件上的域索引无效"},
    };
    for (const Step& step : kSteps) {
        const int result = (this->*step.run)();
        if (!result) {
            // A step may already have reported the detail itself, so one failure can give two
            // messages. Links made before the failure stay set.
            tell_error(3, step.message);
            return result;
        }
    }
    return 1;
}

// Compares pointers, not identifiers, so the line members must have been linked first.
int CFemDataEasy2D::FindLineGouJianByLine(CJsLine* line, CJsLineGouJian** out) {
    for (const auto& member : m_cLineGJ)
        if (member->m_pJsLine == line) {
            *out = member.get();
            return 1;
        }
    return 0;
}

int CFemDataEasy2D::SetJsLine_JsNode() {
    const auto points = FirstById(m_cNode);
    for (const auto& line : m_cLine) {
        // Tested again here because ShuJian passes everything when its check argument is 0.
        if (line->m_nNodeID[0] == line->m_nNodeID[1]) {
            if (CJsNode* first = Lookup(points, line->m_nNodeID[0])) line->m_pNode[0] = first;
            return 0;
        }
        CJsNode* first = Lookup(points, line->m_nNodeID[0]);
        CJsNode* second = Lookup(points, line->m_nNodeID[1]);
        if (first) line->m_pNode[0] = first;
        if (second) line->m_pNode[1] = second;
        if (!first || !second) return 0;
    }
    return 1;
}

int CFemDataEasy2D::SetJsDomain_JsLines() {
    const auto lines = FirstById(m_cLine);
    for (const auto& domain : m_cDomain) {
        // Starting from empty lets linking be repeated without doubling the lines, and brings back
        // the order of m_cLineID after an earlier run put them in loop order.
        domain->m_cLine.clear();
        for (int id : domain->m_cLineID) {
            CJsLine* line = Lookup(lines, id);
            if (!line) return 0;
            domain->m_cLine.push_back(line);
        }
    }
    return 1;
}

int CFemDataEasy2D::SetJsDomain_JsNodes() {
    const auto points = FirstById(m_cNode);
    for (std::size_t d = 0; d < m_cDomain.size(); ++d) {
        CJsDomain& domain = *m_cDomain[d];
        // Fresh for each domain, since LineArrayToNodeArray appends to it.
        std::vector<int> ids;
        // The measures, the load transfer and the mesher's boundary pair
        // point k with line k: the lines follow the loop. m_cLineID keeps
        // the order given, so files do not change.
        std::vector<CJsLine*> loop;
        if (!domain.LineArrayToNodeArray(domain.m_cLine, ids, &loop)) {
            // The number reported is the domain's 0-based place in the list, not its m_nID.
            tell_error1(7, "出错：设置域上结点时，区域[%d]出错", static_cast<int>(d));
            return 0;
        }
        // Lines joining points 1-2, 3-1 and 2-3 must be held as 1-2, 2-3, 3-1 to pair with points
        // 1, 2, 3.
        if (!loop.empty()) domain.m_cLine = std::move(loop);
        domain.m_cNode.clear();
        for (int id : ids) {
            CJsNode* point = Lookup(points, id);
            if (!point) return 0;
            domain.m_cNode.push_back(point);
        }
    }
    return 1;
}

int CFemDataEasy2D::SetJsLineGouJian_JsLine() {
    const auto lines = FirstById(m_cLine);
    for (const auto& member : m_cLineGJ) {
        CJsLine* line = Lookup(lines, member->m_nJsLineID);
        // Virtual members need an existing line too; nothing exempts them.
        if (!line) return 0;
        member->m_pJsLine = line;
    }
    return 1;
}

namespace {

// The first object of the list with the identifier, or null.
template <class T>
T* FirstWithId(const std::vector<std::unique_ptr<T>>& list, int id) {
    for (const auto& object : list)
        if (object->m_nID == id) return object.get();
    return nullptr;
}

}  // namespace

// Links each load to the host its kind calls for. Kind 0 needs none, and an unknown kind fails the
// whole member.
int CFemDataEasy2D::SetMianLoad_Host(CJsMianGouJian* member) {
    for (const auto& load : member->m_cLoad) {
        switch (load->m_nLoadType) {
            case 0: break;
            case 1:
                if (!(load->m_pHostNode = FirstWithId(m_cNode, load->m_nHostID))) return 0;
                break;
            case 2:
                // The host identifier of kind 2 is that of a line member, not of the line beneath
                // it.
                if (!(load->m_pHostLineGJ = FirstWithId(m_cLineGJ, load->m_nHostID))) return 0;
                break;
            case 3:
                if (!(load->m_pHostDomain = FirstWithId(m_cDomain, load->m_nHostID))) return 0;
                break;
            default: return 0;
        }
    }
    return 1;
}

int CFemDataEasy2D::SetMianGouJian_JsDomain() {
    const auto domains = FirstById(m_cDomain);
    for (const auto& member : m_cMianGJ) {
        CJsDomain* domain = Lookup(domains, member->m_nDomainID);
        if (!domain) return 0;
        member->m_pDomain = domain;
        if (!SetMianLoad_Host(member.get())) {
            tell_error(3, "错误：面上荷载的宿主索引无效");
            return 0;
        }
    }
    // Holes are linked in a second pass, once every member has its domain and load hosts. Clearing
    // first keeps m_cHole[k] in step with m_cHoleID[k] when linking is repeated.
    for (const auto& member : m_cMianGJ) {
        member->m_cHole.clear();
        for (int id : member->m_cHoleID) {
            CJsDomain* hole = Lookup(domains, id);
            if (!hole) return 0;
            member->m_cHole.push_back(hole);
        }
    }
    return 1;
}
