#pragma once
// CYqGradedMesh: meshes a plane domain bounded by chains of segments into
// triangles whose size follows the spacing given at the input points.
// Boundary nodes are graded along each segment by the spacing at its ends
// and inserted by Bowyer's method into an enclosing triangle; elements
// outside the domain are removed (outer boundaries counter-clockwise, holes
// clockwise); then new nodes are placed one at a time on the front between
// finished and unfinished elements. Relaxation and Laplacian smoothing are
// optional. Index -1 means "none".

#include <memory>
#include <vector>

#include "spacekernel_export.h"

class CGeoPolygon;

class SPACEKERNEL_EXPORT CYqGradedMesh {
public:
    // An input point or a mesh node.
    struct tagMeshNode {
        double x = 0, y = 0;
        double F = 0;  // wanted side length near the node
        double sumx = 0, sumy = 0;
        int Nne = 0;   // interior neighbours
        int mark = 0;  // boundary marker, 0 interior, -1 enclosing node
        int next = -1;
        int chain = 0;
        int inserted = 0;
        int new_numb = -1;
    };
    struct tagMeshSeg {
        int from = -1, to = -1;
        int N = 1;  // pieces the segment is cut into
        int chain = 0;
        int bound = 0;
        int mark = 0;
    };
    struct tagMeshChain {
        int s0 = 0, s1 = 0;  // first and last segment
        int type = 0;        // 0 closed, 1 open, 2 inside (both ends free)
    };
    // c-d with ea to its left (ea turns a, c, d) and eb to its right.
    struct tagMeshSide {
        int ea = -1, eb = -1;
        int a = -1, b = -1;
        int c = -1, d = -1;
        int mark = 0;  // 0 interior, a boundary marker, -1 removed
        double s = 0;
        int new_numb = -1;
    };
    // Counter-clockwise nodes i, j, k; neighbours and sides are stored by
    // the node they face. What the front reads of every element for every
    // new node comes first, within one cache line.
    struct alignas(64) tagMeshElem {
        double R = 0;                // circumradius
        double Fmean = 0;            // mean spacing of the nodes, kept with R
        int node[3] = {-1, -1, -1};  // i, j, k
        int nb[3] = {-1, -1, -1};    // ei, ej, ek
        int side[3] = {-1, -1, -1};  // si, sj, sk
        int mark = 0;                // 0 kept, -1 removed
        int state = 0;               // 3 active, 4 done, 5 waiting
        int material = 0;
        double xv = 0, yv = 0;   // circumcentre
        double xin = 0, yin = 0;  // incentre
        double r = 0;
        double Det = 0;  // twice the signed area
        int new_numb = -1;
    };

    CYqGradedMesh();
    CYqGradedMesh(const CYqGradedMesh&) = delete;
    CYqGradedMesh& operator=(const CYqGradedMesh&) = delete;
    virtual ~CYqGradedMesh();

    void Add_Point(double x, double y, double F, int mark);
    void Add_Seg(int from, int to, int mark);
    // The polygon's points (spacing F, marker mark) and its closed ring of
    // segments (marker 1), numbered from point 0: give it first.
    void Add_PolyGon(const CGeoPolygon& polygon, double F, int mark);
    // Meshes the input; a second call meshes it anew. Returns 1.
    int PouFen();

    // Elements the classification passes of the last PouFen looked at (the
    // front is found anew after every node, so this grows with the square
    // of the elements).
    long long ClassifyVisits() const { return m_nClassifyVisits; }

    void SetRelax(int on) { m_nRelax = on; }
    void SetSmooth(int on) { m_nSmooth = on; }

    // Nodes, the three enclosing ones (0, 1, 2) included.
    int Get_Node_Num() const;
    // The node's mark, or -1 with x and y unchanged for a bad index.
    int Get_Node_Value(int n, double& x, double& y) const;
    // Elements, removed ones included.
    int Get_Triangle_Num() const;
    // Element e's nodes and its mark (0 kept, -1 removed); e is clamped to
    // the elements; -1 with nothing written when there are none.
    int Get_Triangle_Value(int e, int& i, int& j, int& k) const;
    int Get_Triangle_Value(int e, double& x1, double& y1, double& x2, double& y2, double& x3,
                           double& y3) const;

protected:
    double area(int a, int b, int c) const;
    double dist(int a, int b) const;
    int in_elem(const tagMeshNode& node) const;
    // Swaps the sides around the node just inserted until the mesh is
    // Delaunay again.
    void bowyer(int n);
    void swap_side(int s);
    void circles(int e);
    double spacing(int e, int n) const;
    // The element that held the new node, or -1 (nothing inserted) when no
    // element holds the point.
    int insert_node(double x, double y, int spac, int prev_n, int prev_s_mark, int mark,
                    int next_s_mark, int next_n);
    void erase();
    void diamond();
    void classify();
    // 1 when a node was added.
    int new_node();
    void neighbours();
    void relax();
    int smooth();
    // Frees the working records of a run: nodes, chains, sides, elements.
    void ClearMid();

private:
    double Length(int from, int to) const;  // between input points
    double MeanSpacing(const tagMeshElem& el) const;
    void BoundaryNodes();

    std::vector<std::unique_ptr<tagMeshNode>> m_aPoint;
    std::vector<std::unique_ptr<tagMeshSeg>> m_aSeg;
    std::vector<tagMeshNode> m_aNode;
    std::vector<tagMeshSide> m_aSide;
    std::vector<std::unique_ptr<tagMeshChain>> m_aChain;
    int m_nUgly = -1;  // the worst element
    long long m_nClassifyVisits = 0;
    std::vector<tagMeshElem> m_aElem;
    int m_nRelax = 0;
    int m_nSmooth = 0;
};
