#pragma once
// CYqGradedMesh_ScaPt: Delaunay triangulation of scattered plane points,
// each carrying a height z and a second value w, by incremental insertion
// inside an enclosing triangle, with constraint edges forced into the
// result. Points within 1e-5 of each other are merged; constraint edges
// that cross are first cut at their crossing. Triangles turn clockwise, as
// the enclosing triangle does. Coordinates are single-precision.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "calcframe/geo_types.h"
#include "spacekernel_export.h"

class CBase_SGT;
class CDXF_3D;
class CYqQuadTree;
struct CYqQuadTreeNode;

class SPACEKERNEL_EXPORT CYqGradedMesh_ScaPt {
public:
    struct sVertex {
        int index = 0;
        float x = 0, y = 0, z = 0, w = 0;
        int super = 0;  // 1 for a corner of the enclosing triangle
        std::vector<int> triangles;  // filled when constraints are processed
    };
    struct sSeg {
        int from = 0, to = 0;
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    struct sTri {
        int a = 0, b = 0, c = 0;
        int nb[3] = {-1, -1, -1};          // neighbours across a-b, b-c, c-a while inserting
        int eab = -1, ebc = -1, eca = -1;  // edge-table entries, with constraints only
    };
    struct sEdge {
        int from = 0, to = 0;
        int left = -1;   // the triangle with the edge from -> to
        int right = -1;  // the triangle with it to -> from
    };

    // When not 0, the constraint recovery shows its steps in previews.
    static int m_bDebugDxf;

    CYqGradedMesh_ScaPt();
    CYqGradedMesh_ScaPt(const CYqGradedMesh_ScaPt&) = delete;
    CYqGradedMesh_ScaPt& operator=(const CYqGradedMesh_ScaPt&) = delete;
    virtual ~CYqGradedMesh_ScaPt();

    // Frees every point, triangle and edge; the quadtrees start empty again
    // over their box.
    void ClearAll();
    // Indexes the points added from now on in a quadtree over the box
    // (points are stored under a box of +-1 around them). Returns 1.
    int CreateQuadTree(float xmin, float ymin, float xmax, float ymax);

    int Add_Vertex(float x, float y);
    int Add_Vertex(float x, float y, float v);
    // The index of the point within 1e-5, which keeps its values, or of a
    // new point.
    int Add_Vertex(float x, float y, float z, float w);
    // The new constraint edge's index, or -1 when its ends are closer than
    // 1e-5.
    int Add_Edge_YS(float x1, float y1, float x2, float y2);
    int Add_Edge_YS(float x1, float y1, float x2, float y2, float v);
    int Add_Edge_YS(float x1, float y1, float height, float x2, float y2, float value);
    int Add_Edge_YS(float x1, float y1, float z1, float z2, float x2, float y2, float w1, float w2);

    // Triangulates: 1, or 0 for fewer than three points or three on a line.
    // A second call gives the same mesh.
    int Delaunay();
    long NumOfTriangels() const;
    void Get_Triangles_Vertex(long i, int& a, int& b, int& c) const;
    void Get_Triangles_Vertex(long i, float& x1, float& y1, float& x2, float& y2, float& x3,
                              float& y3) const;
    void Get_Vertex(long i, float& x, float& y) const;
    void Get_Vertex(long i, float& x, float& y, float& z) const;
    void Get_Vertex(long i, float& x, float& y, float& z, float& w) const;
    // Replaces out by the point indices of one boundary loop of the mesh.
    void Get_OutLine(std::vector<int>& out) const;

    void DrawTiaoJian(CBase_SGT* dxf) const;
    void DrawTiaoJian(CDXF_3D* dxf) const;
    void DrawJieGuo(CBase_SGT* dxf) const;
    void ShowTiaoJian() const;
    void ShowJieGuo() const;

protected:
    // Removes every point within 1e-5 of an earlier one.
    void DealDuplicatePoint();
    // 0 on the circle (within 0.001), 1 inside, -1 outside.
    static int IsPointInCircle3P(float px, float py, float x1, float y1, float x2, float y2,
                                 float x3, float y3);

private:
    int FindVertex(float x, float y) const;
    int Add_Vertex_Direct(float x, float y, float z, float w);
    int Insert_NewVertex(float x, float y);
    int BreakSeg(int s1, int s2, sSeg& out1, sSeg& out2, sSeg& out3, sSeg& out4);
    void BreakEdgeYS();
    int Insert_Pt_IntoMesh(int p);
    int AddEdge(int from, int to, int t);
    void FormToPo();
    int FindNextTri(int e, int t, float x0, float y0, float x1, float y1);
    void TriPolyDelaunay(const std::vector<int>& chain, int side);
    void DealYueShuBian(const sSeg& seg);
    int AddTriangle(int a, int b, int c);
    int Locate(int p) const;
    int GridCell(float x, float y) const;
    void ResetTrees();

    std::vector<std::unique_ptr<sVertex>> m_aVertex;
    std::vector<std::unique_ptr<sSeg>> m_aSeg;
    std::vector<sTri> m_aTri;  // a = -1 marks the slot of a freed triangle
    float m_fXmax, m_fXmin, m_fYmax, m_fYmin;
    std::vector<std::unique_ptr<sEdge>> m_aEdge;
    std::unique_ptr<CYqQuadTree> m_pTree;
    std::unique_ptr<CYqQuadTree> m_pTree2;

    // The quadtrees' box, kept to make them anew when the points go.
    float m_treeBox[4] = {0, 0, 0, 0};
    // The tree nodes one point search meets (kept to spare an allocation
    // per point).
    mutable std::vector<const CYqQuadTreeNode*> m_foundNodes;
    // Edge-table entries by (from, to).
    std::unordered_map<unsigned long long, int> m_edgeIndex;
    // During insertion: the live triangle count, the last triangle made and
    // the slots freed for the next triangles.
    std::vector<int> m_freeSlot;
    long m_liveTri = 0;
    int m_lastTri = -1;
    // During insertion: a live triangle at each point, and a grid over the
    // box holding the last point inserted in each cell, so that a walk
    // starts next to the point it looks for.
    std::vector<int> m_incident;
    std::vector<CGeoVertex> m_at;  // the points' positions, side by side
    // Scratch of one insertion: the cavity, the triangles next to it, and
    // its border edges (u, v, outer neighbour).
    std::vector<int> m_cavity, m_rejected, m_made;
    std::vector<std::array<int, 3>> m_border;
    std::vector<int> m_gridPoint;
    int m_gridSize = 0;
};
