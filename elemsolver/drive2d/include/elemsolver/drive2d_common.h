#pragma once
// What the horizontal and vertical 2D drivers share: the nodes that live
// in the position tree until they are numbered, the division of model
// lines into nodes, the nodes lying on a line, the numbering walk, the
// triangulator input of one area member, the point-load stage and the
// element search among all elements of a model.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_data_easy2d.h"

#include "elemsolver_export.h"

namespace elemsolver {

class CTriGenerator;

// The finite-element nodes of a driver before and after numbering: the
// tree orders them by position (CompareFemNodeXY) and the pool owns those
// not yet in the model's node array.
class DriverNodes {
public:
    explicit DriverNodes(int dofCount);
    DriverNodes(const DriverNodes&) = delete;
    DriverNodes& operator=(const DriverNodes&) = delete;

    BraidedSearchTree<CFemNode*>& Tree() { return m_tree; }
    // A new node at (x, y) with number tree count + 1. It enters the tree
    // (made = true) unless an equal node is there, which is returned and
    // the new one dropped.
    CFemNode* Insert(double x, double y, int id, bool* made = nullptr);
    // Insert(x, y, id) of the points k = order[0], order[1], ... (xy holds
    // x and y of each point) one after another: out[k] gets point k's
    // node. The descents of a few points at a time overlap.
    void InsertAll(const std::vector<double>& xy, const std::vector<int>& order, int id, CFemNode** out);
    // The node at (x, y) within the tree's tolerance, or null.
    CFemNode* Find(double x, double y);
    // Numbers the tree's nodes 1, 2, 3, ... in tree order and appends them
    // in that order to the model's node array (the pool gives them up).
    // Nodes already in the array keep their places; returns the count.
    int NumberInto(FemNodeList& nodes);
    // Hands a pooled node to the model's node array (number = its place).
    void MoveToArray(CFemNode* node, FemNodeList& nodes);
    // Empties the tree and frees the pool.
    void Clear();

private:
    using Place = BraidedSearchTree<CFemNode*>::Place;
    // A node at (x, y) put at the free place found for it.
    CFemNode* Add(double x, double y, int id, const Place& place, const BraidedTreeRank& rank);
    // The key of a search at (x, y), one of m_keys.
    CFemNode* Key(std::size_t slot, double x, double y);

    int m_dofCount;
    BraidedSearchTree<CFemNode*> m_tree;
    std::vector<std::unique_ptr<CFemNode>> m_pool;
    std::vector<std::unique_ptr<CFemNode>> m_keys;  // search keys, one per point of a group
};

// Division nodes of a straight model line from its first to its last
// point (fixed points, then trunc(L / m_fDivLen) pieces); 1.
int DivideStraightLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out);
// Division nodes of an arc (at least two pieces; with midpointWhenBare at
// least one, and the midpoint when no fixed point lies inside); 0 for a
// radius not above 0.001.
int DivideArcLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out, bool midpointWhenBare = false);

// Appends every node of the array on the segment (x1, y1)-(x2, y2), or on
// the arc about (xc, yc) from the first to the second point, in array
// order; the count.
ELEMSOLVER_EXPORT int CollectNodesOnLine(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc,
                       int arc, std::vector<CFemNode*>& out);
// Whether a node at (x, y) counts as on that segment or arc.
bool NodeOnLine(double x, double y, double x1, double y1, double x2, double y2, double xc, double yc, int arc);

// Points by the cells of a grid over their box, about four to a cell, so
// that the points in a box are found among those of the cells under it.
class PointGrid {
public:
    // Over the points k at (xy[2k], xy[2k + 1]).
    void Build(const std::vector<double>& xy);
    void Clear();
    bool Empty() const { return m_cell <= 0.0; }
    std::size_t Size() const { return m_entries.size(); }
    // The cells under a box (those beyond the grid count as its edge cells).
    double CellsUnder(double x1, double y1, double x2, double y2) const;
    // Appends the points of the cells under the box, in no order: every
    // point in the box and some near it.
    void Near(double x1, double y1, double x2, double y2, std::vector<std::size_t>& out) const;

private:
    std::int64_t Column(double x) const;
    std::int64_t Row(double y) const;

    double m_cell = 0.0;  // 0: no grid
    double m_x0 = 0.0, m_y0 = 0.0;
    std::int64_t m_columns = 0, m_rows = 0;
    std::vector<std::size_t> m_start;    // per cell (row by row) its first entry; one more at the end
    std::vector<std::size_t> m_entries;  // points cell by cell
};

// The nodes of a model's node array by the cells they lie in, so that
// collecting the nodes on a line looks at those near it. The result is what
// CollectNodesOnLine gives.
class ELEMSOLVER_EXPORT FemNodeIndex {
public:
    int Collect(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                std::vector<CFemNode*>& out);
    void Clear();

private:
    // Takes in the nodes appended since the last search.
    void Update(const FemNodeList& nodes);

    PointGrid m_grid;
    std::size_t m_indexed = 0;
    std::vector<std::size_t> m_extra;  // nodes appended after the grid was built
};

// The triangulator input of one area member. divide(line, out) gives a
// model line's division nodes. 1 written (at once for a virtual member); 0
// when there is no region or no point.
// The rules where the drivers differ: the largest triangle area is the
// mean over the regions or that of the last region; a repaired division
// length is noted or not.
struct AreaMeshRules {
    bool meanAreaConstraint = true;
    bool noteRepairs = true;
};
int FormAreaMeshInput(CFemDataEasy2D& model, CTriGenerator& generator, CJsMianGouJian& member,
                      const std::function<int(CJsLine&, std::vector<CFemNode*>&)>& divide,
                      const AreaMeshRules& rules = {});

// The point loads of every model point onto the node there: 1, or 0 with
// the message for the first load whose node is missing.
int AddModelPointLoads(CFemDataEasy2D& model, DriverNodes& nodes);
// A nodal load (P1, P2, P3) at the node at (x, y): 1, or 0 without node.
int AddNodeLoad(DriverNodes& nodes, double x, double y, int loadCase, int id, double p1, double p2, double p3);

// Whether an element holds a point within tol: plates (60, 64, 134) and
// plane triangles (20, 24) by the convex test in single precision, beams
// (50, 40) by d1 + d2 < L + tol or,
// along an arc, d1 and d2 < L + tol. Other elements hold nothing.
ELEMSOLVER_EXPORT bool ElementHoldsPoint(CFemElement& element, double x, double y, double tol, int arc);

// The elements of a model by the cells their boxes cover, so that a search
// among all elements looks at a few. Results are what a scan of the
// element array gives: the holding element of smallest array position.
class ELEMSOLVER_EXPORT FemElementIndex {
public:
    // The first element of the array holding the point, or null.
    CFemElement* FindByPoint(const FemElementList& elements, double x, double y, double tol, int arc);
    // The first element holding both ends.
    CFemElement* FindByEdge(const FemElementList& elements, double x1, double y1, double x2, double y2,
                            double tol);
    void Clear();

private:
    // Takes in the elements added to the array since the last search.
    void Update(const FemElementList& elements);
    template <class Holds>
    CFemElement* First(const FemElementList& elements, double x, double y, Holds holds);
    std::int64_t Key(std::int64_t i, std::int64_t j) const { return (i << 32) ^ (j & 0xffffffff); }

    double m_cell = 0.0;
    std::size_t m_indexed = 0;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
    std::vector<std::size_t> m_large;  // elements over too many cells
};

// ---- the course both drivers run ------------------------------------------

// What a driver searches with during one fill: the element and node
// indexes, and the line members whose loads a kind-2 area load applied.
struct DriverSearches {
    FemElementIndex elements;
    FemNodeIndex nodes;
    std::set<const CJsLineGouJian*> appliedHosts;
    void Clear();
};

// New trees of a driver (the node tree is that of the nodes); false when
// memory ran out.
bool MakeDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                     std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree);
// MakeDriverTrees for a driver's Init: 1, or 0 after clear() with "有限类
// 初始化时分配内存出错" when memory ran out.
int InitDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                    std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree, const std::function<void()>& clear);
// Frees the trees and forgets the searches.
void ReleaseDriverTrees(std::unique_ptr<DriverNodes>& nodes, BraidedSearchTree<CFemNode*>*& nodeTree,
                        std::unique_ptr<BraidedSearchTree<CFemElement*>>& elementTree, DriverSearches& searches);
// Empties the trees and the searches and restarts the random orders
// (RestartRandom) before a fill; false without a model or trees.
bool ResetForFill(const CFemDataEasy2D* model, DriverNodes* nodes, BraidedSearchTree<CFemElement*>* elementTree,
                  DriverSearches& searches);

// One stage of FillFemData: its run and the text reporting a failure.
struct FillStage {
    std::function<int()> run;
    const char* message;
};
// Empties the model's finite-element lists, checks and links the model,
// then runs the stages until one gives 0 or less (reported, returned); 1.
int RunFillStages(CFemDataEasy2D& model, const std::vector<FillStage>& stages);
// The stages of FillFemData with their texts: meshing, supports, freedom
// check, hinges, loads.
std::vector<FillStage> DriverStages(std::function<int()> mesh, std::function<int()> supports,
                                    std::function<int()> freedoms, std::function<int()> hinges,
                                    std::function<int()> loads);
// The load stage: point loads, then transfers; 1 or the failing step's
// result, reported.
int RunLoadStage(const std::function<int()>& pointLoads, const std::function<int()>& transfers);

// The nodes of the model's points (in a random order, which keeps the tree
// shallow), then the division nodes of every model line through divide.
void AddPointAndLineNodes(CFemDataEasy2D& model, DriverNodes& nodes,
                          const std::function<int(CJsLine&, std::vector<CFemNode*>&)>& divide);

// Every support of the model: for each point and each supported node of a
// line, add(node number, dof, point or null, line or null). A node missing
// from the tree is reported and made.
using SupportSink = std::function<void(int node, int dof, const CJsNode* point, const CJsLine* line)>;
int ApplyModelSupports(CFemDataEasy2D& model, DriverNodes& nodes, FemNodeList& array, FemNodeIndex& index,
                       const SupportSink& add);

// With a node: 1 when no element uses it. Null: 0 when any node is unused.
int IsIsolatedNode(const FemNodeList& nodes, CFemNode* node);

// Appends an element to the model's array and the member's list, and lists
// it at each of its nodes unless told not to (MakeMeshElements lists a
// member's elements at once).
void AttachElement(FemElementList& elements, std::unique_ptr<CFemElement> element,
                   std::vector<CFemElement*>& memberList, bool listAtNodes = true);
// The numbers of the nodes at an element's corners (0 for a missing node).
template <int Corners>
void CornerNumbers(CFemNode* const* corners, int* numbers) {
    for (int k = 0; k < Corners; ++k) numbers[k] = corners[k] ? corners[k]->m_nNum : 0;
}

// ---- line members ---------------------------------------------------------

// The beams of every line member: its list is emptied, and a real member's
// line is divided (divide) and each two neighbouring division nodes (x, y
// of both) go to addBeam(x, y, member), which gives the beam added or null.
// The beams are numbered on from the elements already in the tree, and
// loads(member) runs after a real member's beams. 1.
using DivideLine = std::function<int(CJsLine*, std::vector<CFemNode*>&)>;
using AddLineBeam = std::function<CFemElement*(const double* x, const double* y, CJsLineGouJian& member)>;
int MeshLineMembers(CFemDataEasy2D& model, BraidedSearchTree<CFemElement*>& tree, const DivideLine& divide,
                    const AddLineBeam& addBeam, const std::function<void(CJsLineGouJian&)>& loads);

// The nodes of the tree at both points (x[k], y[k]); false when one is missing.
bool FindNodePair(DriverNodes& nodes, const double* x, const double* y, CFemNode*& first, CFemNode*& second);

// The ends of a beam on a line member that are released: those where the
// member is hinged and the beam's node lies on the line's end point (within
// 1e-6).
void MemberHingesAt(const CJsLineGouJian& member, const CFemNode* const ends[2], int release[2]);

// A beam between two numbered nodes of the array with their numbers, the
// member's hinges at the ends and the member's id; null when a node is not
// numbered (outside 1..N).
template <class Beam>
std::unique_ptr<Beam> BeamBetween(const FemNodeList& nodes, const CFemNode& first, const CFemNode& second,
                                  const CJsLineGouJian& member) {
    const int count = static_cast<int>(nodes.size());
    const int numbers[2] = {first.m_nNum, second.m_nNum};
    for (int number : numbers)
        if (number < 1 || number > count) return nullptr;
    auto beam = std::make_unique<Beam>();
    beam->m_nodes.reserve(2);
    for (int k = 0; k < 2; ++k) {
        beam->m_nNodeNum[k] = numbers[k];
        beam->m_nodes.push_back(nodes[static_cast<std::size_t>(numbers[k] - 1)].get());
    }
    const CFemNode* const ends[2] = {beam->m_nodes[0], beam->m_nodes[1]};
    MemberHingesAt(member, ends, beam->m_nRelease);
    beam->m_nID = member.m_nID;
    return beam;
}

// A self-weight load of a beam's class over its whole length: load case 1,
// id 0; the caller sets its intensities.
template <class Load>
std::unique_ptr<Load> WholeBeamWeight(double length) {
    auto weight = std::make_unique<Load>();
    weight->m_fX1 = 0.0;
    weight->m_fLength = length;
    weight->m_nCase = 1;
    weight->m_nID = 0;
    return weight;
}

// A beam built by BeamBetween enters the element tree and the model, listed
// at its nodes and in the member's list; with a unit weight above 1e-5 in
// the member, weight(beam) gives its self-weight load first. 0 (out null)
// when the tree refuses it as a repeated element, else 1.
template <class Beam, class Weight>
int CommitMemberBeam(BraidedSearchTree<CFemElement*>& tree, FemElementList& elements, std::unique_ptr<Beam> beam,
                     CJsLineGouJian& member, Weight weight, Beam** out) {
    if (out) *out = nullptr;
    if (!tree.InsertOrdered(beam.get())) return 0;
    Beam* raw = beam.get();
    if (std::fabs(member.m_fGama) > 1e-5) raw->m_loads.push_back(weight(*raw));
    AttachElement(elements, std::move(beam), member.m_cFemEle);
    if (out) *out = raw;
    return 1;
}

// ---- area meshing ---------------------------------------------------------

// The nodes of the members' meshes (each member's points in a random order:
// sorted ones would unbalance the tree), then the line members' end points,
// then the numbering of every node. meshNodes[i][k] is the node point k of
// member i became. 1, or 0 with "出错：无结点生成。 " when there is no node.
int InsertMeshNodes(CFemDataEasy2D& model, DriverNodes& nodes, FemNodeList& array,
                    const std::vector<CTriGenerator*>& generators, std::vector<std::vector<CFemNode*>>& meshNodes);
// The elements of the meshes, members and triangles in random orders: a
// triangle whose centroid lies outside its member's domain is dropped with a
// note, the others go to build(corner node numbers, member), which gives the
// element or null (a corner without node has number 0). Each element built
// then enters the element tree as if inserted right after it was built (one
// refused is dropped) and goes to commit(element, member), which adds it to
// the model without listing it at its nodes; it is numbered by its triangle
// (offset by the triangles of the members before). The member's elements
// are then listed at their nodes in the order of the model's array. Every
// member's list is emptied first and loads(member) runs after its
// triangles. makes false: no element. elements (the model's array, which
// commit appends to) gets room for them.
using BuildMeshElement = std::function<std::unique_ptr<CFemElement>(const int*, CJsMianGouJian&)>;
using CommitMeshElement = std::function<CFemElement*(std::unique_ptr<CFemElement>, CJsMianGouJian&)>;
void MakeMeshElements(CFemDataEasy2D& model, FemElementList& elements, BraidedSearchTree<CFemElement*>& tree,
                      const std::vector<CTriGenerator*>& generators,
                      const std::vector<std::vector<CFemNode*>>& meshNodes, bool makes, const BuildMeshElement& build,
                      const CommitMeshElement& commit, const std::function<void(CJsMianGouJian&)>& loads);
// One element outside a mesh: a built element enters the element tree and
// commit(element) adds it to the model; one the tree refuses is dropped,
// which still counts as made. *out gets the element added (or null).
// Returns 0 when nothing was built, else 1.
template <class Element, class Commit>
int EnterBuiltElement(BraidedSearchTree<CFemElement*>& tree, std::unique_ptr<Element> element, Commit commit,
                      Element** out) {
    if (out) *out = nullptr;
    if (!element) return 0;
    if (!tree.Insert(element.get(), 0)) return 1;
    Element* raw = element.get();
    commit(std::move(element));
    if (out) *out = raw;
    return 1;
}

// ---- loads ------------------------------------------------------------------

struct PlanePoint {
    double x = 0, y = 0, z = 0;
};

// A uniform area load q of an element's class.
template <class Load>
std::unique_ptr<CFemEleLoad> UniformLoad(double q, int loadCase, int id) {
    auto load = std::make_unique<Load>();
    load->m_fQ = q;
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    return load;
}

// An edge load of an element's class: q1 at (x1, y1) to q2 at (x2, y2).
template <class Load>
std::unique_ptr<Load> EdgeLoad(int loadCase, int id, double q1, double q2, double x1, double y1, double x2,
                               double y2) {
    auto load = std::make_unique<Load>();
    load->m_fQ1 = q1, load->m_fQ2 = q2;
    load->m_fX1 = x1, load->m_fY1 = y1, load->m_fX2 = x2, load->m_fY2 = y2;
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    return load;
}

// Length of a loaded member's line; below 1e-6 it counts as 1e-6, with a note.
double LoadLineLength(CJsLine& line);

// The first element of the list (all of the model's elements through the
// index when null) holding the point, or with edge set both ends.
CFemElement* FindElementInList(FemElementIndex& index, const FemElementList& elements,
                               std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2, bool edge,
                               double tol, int arc);
// The element of the member's list holding the point (x, y) at distance d
// along its line of the given length (the arc rule along an arc), or null.
CFemElement* MemberElementAt(CJsLineGouJian& member, double d, double length, double& x, double& y);
// The first element of the member's list holding both ends of a piece of
// its line (within 0.001, by FindFemElementByEdge's rule), or null; the
// member has its line.
CFemElement* MemberElementByEdge(CJsLineGouJian& member, double x1, double y1, double x2, double y2);
// The same when it is a beam of class Beam, else null.
template <class Beam>
Beam* MemberBeamAt(CJsLineGouJian& member, double d, double length, double& x, double& y) {
    CFemElement* element = MemberElementAt(member, d, length, x, y);
    return element && element->m_nType == Beam::kType ? static_cast<Beam*>(element) : nullptr;
}
// Where a point (x, y) near a two-node element falls along it: d1 / (d1 + d2)
// of the length, d1 and d2 its distances from the nodes (0 when both are 0).
double PositionAlong(const CFemElement& element, double x, double y, double length);
// A unit relative displacement load of a beam's class: the kind (0, 1, 2)
// at the position.
template <class Load>
void AddUnitDisplacement(CFemElement& beam, int kind, double position, int loadCase, int id) {
    auto unit = std::make_unique<Load>();
    unit->m_nKind = kind;
    unit->m_fPos = position;
    unit->m_nCase = static_cast<std::int16_t>(loadCase);
    unit->m_nID = id;
    beam.m_loads.push_back(std::move(unit));
}
// Appends the elements of the list (all when null) whose centroid lies in
// the domain, and the beams whose both nodes do.
void CollectElementsInDomain(const FemElementList& elements, std::vector<CFemElement*>* list, CJsDomain& domain,
                             std::vector<CFemElement*>& out);

// A point of a beam piece beyond a load's ends moves to that end and takes
// its intensity (tolerance 0.0001).
void ClampToLoadEnds(const PlanePoint& A, const PlanePoint& B, double qA, double qB, PlanePoint& X, double& q);
// The stretch of a beam from first node N under the piece P-Q: offset,
// length and the intensities at its two ends (P and Q trade places when Q
// lies nearer N).
void BeamStretch(const CFemNode& N, const PlanePoint& P, const PlanePoint& Q, double qP, double qQ, double& offset,
                 double& length, double& q1, double& q2);
// A full-span trapezoid of peak q rising over h at both ends, along the
// line (or the straight segment A-B without one): piece(from, to, q at
// from, q at to) for the rises and the constant middle. Nothing when |q| is
// not above 1e-10.
void SplitFullSpanTrapezoid(CJsLine* line, double xA, double yA, double xB, double yB, double q, double h,
                            const std::function<void(const PlanePoint&, const PlanePoint&, double, double)>& piece);

// The area loads of one member: kind 0 on all its elements, kind 3 on
// those in the host domain (areaLoad gives the element's load, null for
// other elements), kind 2 the host line member's own loads, at most once
// per fill (never again for a real host, which has them already). The
// elements in a host domain are those CollectElementsInDomain gives for the
// member's list.
void ApplyAreaMemberLoads(CJsMianGouJian& member, std::set<const CJsLineGouJian*>& appliedHosts,
                          const std::function<std::unique_ptr<CFemEleLoad>(const CFemElement&, double, int, int)>& areaLoad,
                          const std::function<void(CJsLineGouJian&)>& hostLoads);

}  // namespace elemsolver
