#pragma once
// What the horizontal and vertical 2D drivers share: the nodes that live
// in the position tree until they are numbered, the division of model
// lines into nodes, the nodes lying on a line, the numbering walk, the
// triangulator input of one area member, the point-load stage and the
// element search among all elements of a model.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_data_easy2d.h"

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
    int m_dofCount;
    BraidedSearchTree<CFemNode*> m_tree;
    std::vector<std::unique_ptr<CFemNode>> m_pool;
};

// Division nodes of a straight model line from its first to its last
// point (fixed points, then trunc(L / m_fDivLen) pieces); 1.
int DivideStraightLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out);
// Division nodes of an arc (at least two pieces); 0 for a radius not above
// 0.001.
int DivideArcLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out);

// Appends every node of the array on the segment (x1, y1)-(x2, y2), or on
// the arc about (xc, yc) from the first to the second point, in array
// order; the count.
int CollectNodesOnLine(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc,
                       int arc, std::vector<CFemNode*>& out);
// Whether a node at (x, y) counts as on that segment or arc.
bool NodeOnLine(double x, double y, double x1, double y1, double x2, double y2, double xc, double yc, int arc);

// The nodes of a model's node array by the cells they lie in, so that
// collecting the nodes on a line looks at those near it. The result is what
// CollectNodesOnLine gives.
class FemNodeIndex {
public:
    int Collect(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                std::vector<CFemNode*>& out);
    void Clear();

private:
    // Takes in the nodes appended since the last search.
    void Update(const FemNodeList& nodes);
    std::int64_t Key(std::int64_t i, std::int64_t j) const { return (i << 32) ^ (j & 0xffffffff); }

    double m_cell = 0.0;
    std::size_t m_indexed = 0;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
};

// The triangulator input of one area member. divide(line, out) gives a
// model line's division nodes. 1 written (at once for a virtual member); 0
// when there is no region or no point.
int FormAreaMeshInput(CFemDataEasy2D& model, CTriGenerator& generator, CJsMianGouJian& member,
                      const std::function<int(CJsLine&, std::vector<CFemNode*>&)>& divide);

// The point loads of every model point onto the node there: 1, or 0 with
// the message for the first load whose node is missing.
int AddModelPointLoads(CFemDataEasy2D& model, DriverNodes& nodes);
// A nodal load (P1, P2, P3) at the node at (x, y): 1, or 0 without node.
int AddNodeLoad(DriverNodes& nodes, double x, double y, int loadCase, int id, double p1, double p2, double p3);

// Whether an element holds a point within tol: plates (60, 64, 134) by
// the convex test in single precision, beams (50) by d1 + d2 < L + tol or,
// along an arc, d1 and d2 < L + tol. Other elements hold nothing.
bool ElementHoldsPoint(CFemElement& element, double x, double y, double tol, int arc);

// The elements of a model by the cells their boxes cover, so that a search
// among all elements looks at a few. Results are what a scan of the
// element array gives: the holding element of smallest array position.
class FemElementIndex {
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

}  // namespace elemsolver
