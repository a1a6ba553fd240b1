#pragma once
// YqTriSolidOP::CYqTriSolid: a triangle-mesh solid whose triangles share
// vertices (merged by the framework's point equality) and edges (by vertex
// pointers); every edge knows the triangles on its two sides. A plane cut
// splits the crossed triangles, caps every closed outline with a planar
// mesh and groups the triangles by flood fill into the solids on either
// side of the plane. Nothing is removed from the vertex, edge and triangle
// lists until destruction.

#include <memory>
#include <utility>
#include <vector>

#include "spacekernel_export.h"

class CGeoVertex;
class CGeoVector;
class CYqOctaTree;

namespace YqTriSolidOP {

class SPACEKERNEL_EXPORT CYqTriSolid {
public:
    struct tagEdge;

    // State values of a triangle.
    enum { kNew = 0, kVisited = 1, kPositive = 2, kNegative = 3, kInPlane = 4, kCap = 5 };

    struct tagTri {
        CGeoVertex* V[3] = {nullptr, nullptr, nullptr};
        tagEdge* E[3] = {nullptr, nullptr, nullptr};  // V0-V1, V1-V2, V2-V0
        int nState = kNew;
    };

    struct tagEdge {
        CGeoVertex* V[2] = {nullptr, nullptr};  // in the order of the triangle that made it
        tagTri* pTri1 = nullptr;
        tagTri* pTri2 = nullptr;
        // A cap triangle on a cut edge; the flood fill steps onto it.
        tagTri* pCapLink = nullptr;
    };

    struct tagSolid {
        std::vector<tagTri*> aTri;
    };

    CYqTriSolid();
    CYqTriSolid(const CYqTriSolid&) = delete;
    CYqTriSolid& operator=(const CYqTriSolid&) = delete;
    virtual ~CYqTriSolid();

    // Indexes vertices and edges added from now on in octrees over the box.
    void SetBoundBox(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);
    void Add(const CGeoVertex& P1, const CGeoVertex& P2, const CGeoVertex& P3);
    // Records every triangle as one whole solid.
    void FormSolidMe();
    // Clears the results of earlier cuts and resets every state to 0.
    void IniMe();

    // Cuts by the plane through P with unit normal n, capping every closed
    // outline. Returns 1.
    int Cut_By_Plane(CGeoVector& n, CGeoVertex& P);
    // As above, but appends every outline (a closed one ends with its first
    // vertex again) to outlines instead of capping it. Returns 1.
    int Cut_By_Plane(CGeoVector& n, CGeoVertex& P, std::vector<std::vector<CGeoVertex*>>& outlines);

    std::vector<std::unique_ptr<CGeoVertex>> m_aVertex;
    std::vector<std::unique_ptr<tagEdge>> m_aEdge;
    std::vector<std::unique_ptr<tagTri>> m_aTri;  // in the order of creation
    std::unique_ptr<CYqOctaTree> m_pVertexTree;
    std::unique_ptr<CYqOctaTree> m_pEdgeTree;
    std::vector<tagSolid> m_aCap;              // the caps of the last cuts
    std::vector<tagTri*> m_aCoplanarTri;       // triangles found in a cutting plane
    std::vector<tagSolid> m_aSolid;            // filled by FormSolidMe
    std::vector<tagSolid> m_aPositiveSolid;    // on the side n points to
    std::vector<tagSolid> m_aNegativeSolid;

protected:
    CGeoVertex* AddVertex(const CGeoVertex& p);
    CGeoVertex* FindVertex(const CGeoVertex& p);
    tagEdge* AddEdge(CGeoVertex* a, CGeoVertex* b);
    tagEdge* FindEdge(CGeoVertex* a, CGeoVertex* b);
    // The new triangle, or null when two corners are the same vertex.
    tagTri* Add(CGeoVertex* V1, CGeoVertex* V2, CGeoVertex* V3, int unused);
    void SetEdgeTriToNULL(tagEdge* e, tagTri* t);

    // Splits T by the plane: 1 in the plane, 0 / -1 wholly on the positive /
    // negative side, 3 / 5 touching at one corner, 4 / 6 touching along an
    // edge, 2 split into the pieces appended to positive and negative.
    // *a and *b are the ends of the contact segment (null when none).
    int Test_Intersect_Tri_And_Plane_3D(tagTri* T, const CGeoVertex& P, const CGeoVector& n,
                                        CGeoVertex** a, CGeoVertex** b,
                                        std::vector<tagTri*>& positive,
                                        std::vector<tagTri*>& negative);
    // Caps one closed outline (first vertex not repeated).
    void PoufenRound(const std::vector<CGeoVertex*>& outline, CGeoVector& n, CGeoVertex& P);
    // Groups the triangles into the positive and negative solids: 1, or 0
    // with fewer than three triangles.
    int FormSolid();
    // Flood fill from T across edges (cap links first) into solid; side 1
    // stops at negative triangles, side 0 at positive ones.
    int FormFaceAryByOneFace(tagTri* T, tagSolid& solid, int side);

private:
    // The crossing of X-Y with the plane, as a vertex of the solid.
    CGeoVertex* Crossing(const CGeoVertex& X, const CGeoVertex& Y, const CGeoVertex& P,
                         const CGeoVector& n);
    // Sets every triangle's side of the plane, splitting the crossed ones,
    // and returns the contact segments in the order found.
    std::vector<std::pair<CGeoVertex*, CGeoVertex*>> Classify(CGeoVector& n, CGeoVertex& P);
};

}  // namespace YqTriSolidOP
