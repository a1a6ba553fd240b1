// The triangulator input of one area member: its domain, holes and local
// load domains as regions, every line member as a chain of constrained
// segments, all through one tree of points so that equal points are one.

#include <algorithm>
#include <deque>

#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tree_compare.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {

// The points of one meshing run: a tree merging points within 0.05 and
// the points it owns. The tree keeps a copy of each point's x and y as its
// rank, so that a descent reads no point: a chain of division points comes
// in along its line, and the tree grows deep there.
class MeshPoints {
public:
    MeshPoints() : m_tree(CompareTriPointXY, RankTriPointXY, OrderTriPointXYRank) {}

    CTriPointN* Add(double x, double y) {
        CTriPointN key{x, y};
        CTriPointN* keys[1] = {&key};
        const BraidedTreeRank rank{x, y};
        BraidedSearchTree<CTriPointN*>::Place place;
        m_tree.LocateGroup(keys, &rank, 1, &place, TriPointXYRankOrder{});
        if (place.equal) return place.equal;
        CTriPointN* point = &m_points.emplace_back(key);
        m_tree.InsertAt(point, place, &rank);
        return point;
    }
    BraidedSearchTree<CTriPointN*>& Tree() { return m_tree; }

private:
    // The rule of CompareTriPointXY on the copies: every answer is final.
    struct TriPointXYRankOrder {
        static constexpr bool kEqualIsFinal = true;
        int operator()(const BraidedTreeRank& key, const BraidedTreeRank& item) const {
            return ComparePlanXY(key.a, key.b, item.a, item.b, 0.05, 0.005);
        }
    };
    static BraidedTreeRank RankTriPointXY(CTriPointN* point) { return {point->x, point->y}; }
    static int OrderTriPointXYRank(const BraidedTreeRank& key, const BraidedTreeRank& item) {
        return TriPointXYRankOrder{}(key, item);
    }

    BraidedSearchTree<CTriPointN*> m_tree;
    std::deque<CTriPointN> m_points;  // stable addresses
};

// A division length below 1e-8 is stored back as 1e-8 (the line then stays
// undivided), with the note the caller words.
template <class Note>
void RepairDivisionLength(CJsLine& line, Note note) {
    if (line.m_fDivLen >= 1e-8) return;
    note(line.m_fDivLen);
    line.m_fDivLen = 1e-8;
}

}  // namespace

int FormAreaMeshInput(CFemDataEasy2D& model, CTriGenerator& generator, CJsMianGouJian& member,
                      const std::function<int(CJsLine&, std::vector<CFemNode*>&)>& divide, const AreaMeshRules& rules) {
    if (member.m_bVirtual) return 1;

    // D: the domain, its holes, then the domains of local area loads.
    std::vector<CJsDomain*> domains;
    if (member.m_pDomain) domains.push_back(member.m_pDomain);
    for (CJsDomain* hole : member.m_cHole)
        if (hole) domains.push_back(hole);
    const std::size_t holes = domains.empty() ? 0 : domains.size() - 1;
    for (const auto& load : member.m_cLoad)
        if (load->m_nLoadType == 3 && load->m_pHostDomain) domains.push_back(load->m_pHostDomain);
    if (domains.empty()) return 0;

    MeshPoints points;
    for (const auto& point : model.m_cNode) points.Add(point->m_fx, point->m_fy);

    generator.m_nDiv = 0;
    generator.m_nArea = 1;
    double sum = 0.0;
    for (CJsDomain* d : domains) sum += d->GetAreaConstraint();
    generator.m_fAreaConstraint =
        rules.meanAreaConstraint ? sum / static_cast<double>(domains.size()) : domains.back()->GetAreaConstraint();

    std::vector<std::vector<CTriPointN*>> chains(domains.size());
    std::vector<CFemNode*> division;
    for (std::size_t j = 0; j < domains.size(); ++j) {
        CJsDomain& d = *domains[j];
        for (std::size_t k = 0; k < d.m_cLine.size(); ++k) {
            CJsLine& line = *d.m_cLine[k];
            RepairDivisionLength(line, [&](double old) {
                if (rules.noteRepairs)
                    tell_js_msg(7, "注意:区域[id=%d]上的边线[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误", d.m_nID,
                            line.m_nID, old, 1e-8);
            });
            division.clear();
            divide(line, division);
            const bool forward = k < d.m_cNode.size() && d.m_cNode[k] && line.m_nNodeID[0] == d.m_cNode[k]->m_nID;
            if (!forward) std::reverse(division.begin(), division.end());
            for (CFemNode* node : division) chains[j].push_back(points.Add(node->m_x, node->m_y));
        }
    }

    std::vector<std::vector<CTriPointN*>> memberChains;
    for (const auto& lineMember : model.m_cLineGJ) {
        memberChains.emplace_back();
        if (!lineMember->m_pJsLine) continue;
        CJsLine& line = *lineMember->m_pJsLine;
        RepairDivisionLength(line, [&](double old) {
            if (rules.noteRepairs)
                tell_js_msg(7, "注意：线构件[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误", line.m_nID, old, 1e-8);
        });
        division.clear();
        divide(line, division);
        for (CFemNode* node : division) memberChains.back().push_back(points.Add(node->m_x, node->m_y));
    }

    generator.m_cPoint.clear();
    int number = 0;
    points.Tree().ForEach([&](CTriPointN* p) {
        p->n = number++;
        generator.m_cPoint.push_back({p->x, p->y, 0.0});
    });
    generator.m_nNumberOfPoints = number;
    if (number == 0) return 0;

    generator.m_cRegion.clear();
    for (std::size_t j = 0; j < domains.size(); ++j) {
        CRegion region;
        for (const CTriPointN* p : chains[j]) region.m_cPointIndex.push_back(p->n);
        region.m_nflag = j == 0 ? 2 : (j <= holes ? 0 : 1);
        generator.m_cRegion.push_back(std::move(region));
    }
    generator.m_nRegions = static_cast<int>(domains.size());

    // Every piece of every line member is a constrained segment.
    generator.m_cSegment.clear();
    for (const auto& chain : memberChains)
        for (std::size_t k = 1; k < chain.size(); ++k)
            if (chain[k - 1] != chain[k]) generator.m_cSegment.push_back({chain[k - 1]->n, chain[k]->n});
    generator.m_nNumberOfInnerSegments = static_cast<int>(generator.m_cSegment.size());
    return 1;
}

}  // namespace elemsolver
