// The course both 2D drivers run: the fill stages, the supports of points
// and lines, the nodes and elements of the area meshes.

#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <algorithm>
#include <new>

#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tree_compare.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

void DriverSearches::Clear() {
    elements.Clear();
    nodes.Clear();
    appliedHosts.clear();
}

bool MakeDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                     std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree) {
    try {
        nodes = std::make_unique<DriverNodes>(3);
        nodeTree = &nodes->Tree();
        elementTree = std::make_unique<BraidedSearchTree<CFemElement*>>(CompareFemElementNodes, RankFemElementNodes,
                                                                          OrderFirstRank);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ReleaseDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                        std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree, DriverSearches& searches) {
    nodeTree = nullptr;
    nodes.reset();
    elementTree.reset();
    searches.Clear();
}

int InitDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                    std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree, const std::function<void()>& clear) {
    if (MakeDriverTrees(nodes, nodeTree, elementTree)) return 1;
    clear();
    tell_error(6, "有限类初始化时分配内存出错");
    return 0;
}

bool ResetForFill(const CFemDataEasy2D* model, DriverNodes* nodes, BraidedSearchTree<CFemElement*>* elementTree,
                  DriverSearches& searches) {
    if (!model || !nodes || !elementTree) return false;
    // Points, divisions, mesh points and elements enter in random orders:
    // every fill draws them from the same start, so a model gets the same
    // node and element order however many fills ran before it.
    calcframe::RestartRandom();
    nodes->Clear();
    elementTree->RemoveAll();
    searches.Clear();
    return true;
}

std::vector<FillStage> DriverStages(std::function<int()> mesh, std::function<int()> supports,
                                    std::function<int()> freedoms, std::function<int()> hinges,
                                    std::function<int()> loads) {
    return {
        {std::move(mesh), "剖分出错, 错误号 %d"},
        {std::move(supports), "处理约束时出错, 错误号 %d"},
        {std::move(freedoms), "自由度检验时出错, 错误号 %d"},
        {std::move(hinges), "处理铰接时出错, 错误号 %d"},
        {std::move(loads), "分配荷载时出错, 错误号 %d"},
    };
}

int RunLoadStage(const std::function<int()>& pointLoads, const std::function<int()>& transfers) {
    int result = pointLoads();
    if (result <= 0) {
        tell_js_msg(7, "处理点荷载时出错, 错误号 %d", result);
        return result;
    }
    result = transfers();
    if (result <= 0) {
        tell_js_msg(7, "处理线荷载(或面荷载导算)时出错, 错误号 %d", result);
        return result;
    }
    return 1;
}

int RunFillStages(CFemDataEasy2D& model, const std::vector<FillStage>& stages) {
    model.FemClear();
    if (model.ShuJian(1) <= 0) {
        tell_error(6, "  数检时出错");
        return 0;
    }
    if (model.SetPtrByID() <= 0) {
        tell_error(6, "  初始化中间数据时出错");
        return 0;
    }
    for (const FillStage& stage : stages) {
        const int result = stage.run();
        if (result <= 0) {
            tell_js_msg(3, stage.message, result);
            return result;
        }
    }
    return 1;
}

void AddPointAndLineNodes(CFemDataEasy2D& model, DriverNodes& nodes,
                          const std::function<int(CJsLine&, std::vector<CFemNode*>&)>& divide) {
    const auto points = static_cast<int>(model.m_cNode.size());
    std::vector<int> order(static_cast<std::size_t>(points));
    if (points > 0) RandomArray(points, order.data());
    std::vector<double> xy;
    xy.reserve(2 * model.m_cNode.size());
    for (const auto& point : model.m_cNode) xy.insert(xy.end(), {point->m_fx, point->m_fy});
    std::vector<CFemNode*> made(model.m_cNode.size());
    nodes.InsertAll(xy, order, 0, made.data());
    std::vector<CFemNode*> division;
    for (const auto& line : model.m_cLine) {
        division.clear();
        divide(*line, division);
    }
}

int ApplyModelSupports(CFemDataEasy2D& model, DriverNodes& nodes, FemNodeList& array, FemNodeIndex& index,
                       const SupportSink& add) {
    // The node at a point; a missing one is reported and made.
    auto nodeAt = [&](double x, double y) {
        CFemNode* node = nodes.Find(x, y);
        if (node) return node;
        tell_js_msg(3, "警告：处理约束时出错，结点未找到(%4.2f,%4.2f,%4.2f),请检查约束是否加在了构件上。", x, y, 0.0);
        node = nodes.Insert(x, y, 0);
        nodes.MoveToArray(node, array);
        return node;
    };
    for (const auto& point : model.m_cNode) {
        CFemNode* node = nodeAt(point->m_fx, point->m_fy);
        for (int dof = 0; dof < 3; ++dof) add(node->m_nNum, dof, point.get(), nullptr);
    }
    std::vector<CFemNode*> found;
    for (const auto& line : model.m_cLine) {
        if (!line->m_eYS[0] && !line->m_eYS[1] && !line->m_eYS[2]) continue;
        if (!line->m_pNode[0] || !line->m_pNode[1]) continue;
        found.clear();
        index.Collect(array, line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fx,
                      line->m_pNode[1]->m_fy, line->m_fxc, line->m_fyc, line->m_bArc, found);
        if (found.empty()) {
            tell_error(201, "内部错误:无点在该线约束上");
            continue;
        }
        for (CFemNode* on : found) {
            CFemNode* node = nodeAt(on->m_x, on->m_y);
            for (int dof = 0; dof < 3; ++dof) add(node->m_nNum, dof, nullptr, line.get());
        }
    }
    return 1;
}

int IsIsolatedNode(const FemNodeList& nodes, CFemNode* node) {
    if (node) return node->m_elements.empty() ? 1 : 0;
    for (const auto& each : nodes)
        if (each->m_elements.empty()) return 0;
    return 1;
}

void AttachElement(FemElementList& elements, std::unique_ptr<CFemElement> element,
                   std::vector<CFemElement*>& memberList, bool listAtNodes) {
    CFemElement* raw = element.get();
    elements.push_back(std::move(element));
    memberList.push_back(raw);
    if (listAtNodes)
        for (CFemNode* node : raw->m_nodes) node->m_elements.push_back(raw);
}

int InsertMeshNodes(CFemDataEasy2D& model, DriverNodes& nodes, FemNodeList& array,
                    const std::vector<CTriGenerator*>& generators, std::vector<std::vector<CFemNode*>>& meshNodes) {
    const std::size_t areaCount = model.m_cMianGJ.size();
    meshNodes.assign(areaCount, {});
    for (std::size_t i = 0; i < areaCount && i < generators.size(); ++i) {
        CJsMianGouJian& member = *model.m_cMianGJ[i];
        CTriGenerator& g = *generators[i];
        const int n = member.m_bVirtual ? 0 : g.m_nNumberOfPoints;
        std::vector<int> order(static_cast<std::size_t>(n));
        if (n > 0) RandomArray(n, order.data());
        meshNodes[i].assign(static_cast<std::size_t>(n), nullptr);
        std::vector<double> xy(2 * static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const CTriPoint p = g.getpoint(k);
            xy[2 * static_cast<std::size_t>(k)] = p.x;
            xy[2 * static_cast<std::size_t>(k) + 1] = p.y;
        }
        nodes.InsertAll(xy, order, member.m_nID, meshNodes[i].data());
    }
    for (const auto& lineMember : model.m_cLineGJ) {
        const CJsLine* line = lineMember->m_pJsLine;
        if (!line) continue;
        for (const CJsNode* end : line->m_pNode)
            if (end) nodes.Insert(static_cast<float>(end->m_fx), static_cast<float>(end->m_fy), lineMember->m_nID);
    }
    if (nodes.Tree().IsEmpty()) {
        tell_error(7, "出错：无结点生成。 ");
        return 0;
    }
    nodes.NumberInto(array);
    return 1;
}

namespace {

// A mesh triangle: the nodes its corners became (null for a corner without
// one), their numbers (0 then) and its centroid. Read in a random order, so
// one cache line each.
struct alignas(64) MeshTriangle {
    CFemNode* corners[3];
    int numbers[3];
    double cx, cy;
};

// The triangles of a member's mesh in the mesh's order, which reads the
// generator's arrays in sequence.
std::vector<MeshTriangle> MeshTriangles(CTriGenerator& g, const std::vector<CFemNode*>& nodes) {
    // The numbers of the mesh points' nodes, read once each: the triangles
    // then touch no node.
    std::vector<int> numbers(nodes.size(), 0);
    constexpr std::size_t kAhead = 16;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (k + kAhead < nodes.size() && nodes[k + kAhead]) __builtin_prefetch(&nodes[k + kAhead]->m_nNum);
        if (nodes[k]) numbers[k] = nodes[k]->m_nNum;
    }
    // The mesh points, read once each: a point serves about six triangles.
    std::vector<CTriPoint> points(nodes.size());
    for (std::size_t k = 0; k < points.size(); ++k) points[k] = g.getpoint(static_cast<int>(k));
    std::vector<MeshTriangle> triangles(static_cast<std::size_t>(g.m_nNumberOfTriangles));
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const CTriTri tri = g.gettriangle(static_cast<int>(t));
        const int index[3] = {tri.p1, tri.p2, tri.p3};
        MeshTriangle& out = triangles[t];
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const auto at = static_cast<std::size_t>(index[k]);
            const CTriPoint p = at < points.size() ? points[at] : g.getpoint(index[k]);
            x[k] = p.x, y[k] = p.y;
            out.corners[k] = at < nodes.size() ? nodes[at] : nullptr;
            out.numbers[k] = at < nodes.size() ? numbers[at] : 0;
        }
        out.cx = (x[0] + x[1] + x[2]) / 3.0, out.cy = (y[0] + y[1] + y[2]) / 3.0;
    }
    return triangles;
}

// An element built from a mesh triangle, before it enters the model, with
// its nodes and their numbers in the element's order. numbered: every node
// of the element is among them with a number. The later passes over the
// elements read this, not the elements, which are out of the cache by then.
struct BuiltElement {
    std::unique_ptr<CFemElement> element;
    int triangle;
    int nodes[3];
    CFemNode* nodePointers[3];
    int count;
    bool numbered;
};

// The numbers of a built element's nodes, in its order: each of its nodes
// is one of the triangle's corners.
void NumberElementNodes(const MeshTriangle& t, BuiltElement& built) {
    built.count = 0;
    for (CFemNode* node : built.element->m_nodes) {
        if (built.count == 3) break;
        int number = 0;
        for (int k = 0; k < 3; ++k)
            if (t.corners[k] == node) number = t.numbers[k];
        built.nodePointers[built.count] = node;
        built.nodes[built.count++] = number;
    }
    built.numbered = static_cast<std::size_t>(built.count) == built.element->m_nodes.size() &&
                     std::all_of(built.nodes, built.nodes + built.count, [](int number) { return number > 0; });
}

// Lists the committed elements at their nodes as listing each at its nodes
// right after it was committed would: each node's list gets them in commit
// order. The nodes are visited once each, by number, each list grown once.
void ListAtNodes(const std::vector<BuiltElement>& committed, const std::vector<CFemElement*>& elements) {
    int largest = 0;
    bool numbered = true;  // every node of every element known by its number
    for (const BuiltElement& b : committed) {
        numbered = numbered && b.numbered;
        for (int k = 0; k < b.count; ++k) largest = std::max(largest, b.nodes[k]);
    }
    if (!numbered) {
        for (CFemElement* element : elements)
            for (CFemNode* node : element->m_nodes) node->m_elements.push_back(element);
        return;
    }
    // Each node's elements (in commit order, an element once per place it
    // holds the node), sorted by node number by counting.
    std::vector<std::size_t> start(static_cast<std::size_t>(largest) + 2, 0);
    for (const BuiltElement& b : committed)
        for (int k = 0; k < b.count; ++k) ++start[static_cast<std::size_t>(b.nodes[k]) + 1];
    for (std::size_t n = 1; n < start.size(); ++n) start[n] += start[n - 1];
    std::vector<CFemElement*> byNode(start.back());
    std::vector<CFemNode*> nodeOf(start.size() - 1, nullptr);
    std::vector<std::size_t> filled(start.begin(), start.end() - 1);
    for (std::size_t e = 0; e < committed.size(); ++e) {
        const BuiltElement& b = committed[e];
        for (int k = 0; k < b.count; ++k) {
            const auto number = static_cast<std::size_t>(b.nodes[k]);
            byNode[filled[number]++] = elements[e];
            nodeOf[number] = b.nodePointers[k];
        }
    }
    constexpr std::size_t kAhead = 8;
    for (std::size_t n = 0; n + 1 < start.size(); ++n) {
        if (n + kAhead + 1 < start.size() && nodeOf[n + kAhead]) __builtin_prefetch(&nodeOf[n + kAhead]->m_elements, 1);
        if (start[n] == start[n + 1]) continue;
        std::vector<CFemElement*>& list = nodeOf[n]->m_elements;
        list.insert(list.end(), byNode.begin() + static_cast<std::ptrdiff_t>(start[n]),
                    byNode.begin() + static_cast<std::ptrdiff_t>(start[n + 1]));
    }
}

// Enters the built elements of a member into the element tree as inserting
// each right after it was built and numbering it when made would, and
// commits those the tree takes; each gets number triangle + offset + 1.
// Inserted one by one, an element goes in with number 0, so it sorts before
// every element of the same nodes already there (numbered from 1 up): the
// later one first. When the tree holds no element numbered 0 or below
// (together), numbers -1, -2, ... in order of arrival give every comparison
// those inserts make the same answer and order the run strictly, so it goes
// in at once (the elements were built with those numbers). Then the
// committed elements are listed at their nodes.
void EnterElements(BraidedSearchTree<CFemElement*>& tree, bool together, std::vector<BuiltElement>& built,
                   int offset, CJsMianGouJian& member, const CommitMeshElement& commit) {
    std::vector<CFemElement*> items(built.size());
    std::vector<BraidedTreeRank> ranks(built.size());
    bool ranked = true;  // every element's nodes known by number
    for (std::size_t k = 0; k < built.size(); ++k) {
        const BuiltElement& b = built[k];
        items[k] = b.element.get();
        ranked = ranked && b.numbered;
        // A numbered element's node count is b.count.
        ranks[k] = RankFemElementNumbers(static_cast<std::size_t>(b.count), b.count > 0 ? b.nodes[0] : 0,
                                         b.count > 1 ? b.nodes[1] : 0);
    }
    if (together) together = tree.InsertRun(items, ranked ? &ranks : nullptr);
    // The committed elements close up at the front of the built ones (all
    // of them stay where they are when the run went in at once).
    std::vector<CFemElement*> made;
    made.reserve(built.size());
    std::size_t committed = 0;
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = 0; k < built.size(); ++k) {
        if (k + kAhead < built.size()) __builtin_prefetch(items[k + kAhead], 1);
        items[k]->m_nNum = 0;
        if (!together && !tree.Insert(items[k], 0)) continue;
        CFemElement* element = commit(std::move(built[k].element), member);
        element->m_nNum = built[k].triangle + offset + 1;
        made.push_back(element);
        if (committed != k) built[committed] = std::move(built[k]);
        ++committed;
    }
    built.erase(built.begin() + static_cast<std::ptrdiff_t>(committed), built.end());
    ListAtNodes(built, made);
    built.clear();
}

}  // namespace

void MakeMeshElements(CFemDataEasy2D& model, FemElementList& elements, BraidedSearchTree<CFemElement*>& tree,
                      const std::vector<CTriGenerator*>& generators,
                      const std::vector<std::vector<CFemNode*>>& meshNodes, bool makes, const BuildMeshElement& build,
                      const CommitMeshElement& commit, const std::function<void(CJsMianGouJian&)>& loads) {
    const auto areaCount = static_cast<int>(std::min(model.m_cMianGJ.size(), generators.size()));
    std::vector<int> memberOrder(static_cast<std::size_t>(areaCount));
    if (areaCount > 0) RandomArray(areaCount, memberOrder.data());
    // The triangles of every mesh, read in mesh order; room for the elements.
    std::vector<std::vector<MeshTriangle>> meshes(static_cast<std::size_t>(areaCount));
    if (makes) {
        std::size_t total = 0;
        for (int m = 0; m < areaCount; ++m) {
            const auto at = static_cast<std::size_t>(m);
            if (model.m_cMianGJ[at]->m_bVirtual) continue;
            meshes[at] = MeshTriangles(*generators[at], meshNodes[at]);
            total += meshes[at].size();
        }
        elements.reserve(elements.size() + total);
    }
    std::vector<BuiltElement> built;
    // Elements made here are numbered from 1 up: whether the tree holds one
    // numbered 0 or below is known from the start.
    bool together = true;
    tree.ForEach([&](CFemElement* element) { together = together && element->m_nNum > 0; });
    int offset = 0;
    for (int m : memberOrder) {
        const auto at = static_cast<std::size_t>(m);
        CJsMianGouJian& member = *model.m_cMianGJ[at];
        CTriGenerator& g = *generators[at];
        member.m_cFemEle.clear();
        const int n = member.m_bVirtual ? 0 : g.m_nNumberOfTriangles;
        std::vector<int> order(static_cast<std::size_t>(n));
        if (n > 0) RandomArray(n, order.data());
        if (makes) {
            member.m_cFemEle.reserve(static_cast<std::size_t>(n));
            built.reserve(static_cast<std::size_t>(n));
            // The outline of the member's domain, taken once for the
            // centroid test of all its triangles.
            const CDomainProbe outline(member.m_pDomain ? member.m_pDomain->Edges() : std::vector<CDomainEdge>{});
            const std::vector<MeshTriangle>& triangles = meshes[at];
            // The random order leaves every triangle out of the cache: the
            // one some steps ahead is fetched early.
            constexpr std::size_t kTriangleAhead = 16;
            for (std::size_t step = 0; step < order.size(); ++step) {
                if (step + kTriangleAhead < order.size())
                    __builtin_prefetch(&triangles[static_cast<std::size_t>(order[step + kTriangleAhead])]);
                const int t = order[step];
                const MeshTriangle& triangle = triangles[static_cast<std::size_t>(t)];
                const double cx = triangle.cx, cy = triangle.cy;
                if (!member.m_pDomain || !CJsDomain::PointInEdges(outline, cx, cy)) {
                    tell_js_msg(7,
                                "注意: 三角单元的形心[%.3f,%.3f]不在构件[id=%d]区域[id=%d]内，可能是由局部荷载超出边界造成的, "
                                "单元将被忽略。",
                                cx, cy, member.m_nID, member.m_pDomain ? member.m_pDomain->m_nID : 0);
                    continue;
                }
                if (auto element = build(triangle.numbers, member)) {
                    if (together) element->m_nNum = -static_cast<int>(built.size()) - 1;
                    built.push_back({std::move(element), t, {0, 0, 0}, {nullptr, nullptr, nullptr}, 0, false});
                    NumberElementNodes(triangle, built.back());
                }
            }
            EnterElements(tree, together, built, offset, member, commit);
        }
        offset += n;
        loads(member);
    }
}

}  // namespace elemsolver
