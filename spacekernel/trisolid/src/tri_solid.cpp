/*
 * Builds the shared mesh and looks up its parts. Points become vertices, merged with an equal one
 * already held, and each triangle then finds or makes its three edges and enters itself as a
 * neighbour on them. The vectors own every object through unique_ptr, so the raw pointers in
 * triangles, edges and octrees stay valid as the vectors grow. With octrees the lookups visit
 * nearby candidates; without them they scan the whole list.
 */
#include "spacekernel/tri_solid.h"

#include <algorithm>

#include "calcframe/geo_types.h"
#include "calcframe/quad_tree.h"
#include "spacekernel/octree.h"

namespace YqTriSolidOP {

namespace {

// Half the side of the box stored and searched around a point. The boxes just gather candidates,
// for example 1.0 and 1.000015, whose boxes overlap; the vertex comparison decides whether two
// points are one.
constexpr double kVertexBox = 1e-5;

}  // namespace

CYqTriSolid::CYqTriSolid() = default;

// Defined here, where CGeoVertex and CYqOctaTree are complete: the header just declares them, and
// unique_ptr needs the full type to delete its object.
CYqTriSolid::~CYqTriSolid() = default;

// Both trees start empty and take in nothing already in the lists. Call this before the first Add,
// or earlier vertices and edges will not be found and will be made a second time.
void CYqTriSolid::SetBoundBox(double xmin, double ymin, double zmin, double xmax, double ymax,
                              double zmax) {
    for (auto* tree : {&m_pVertexTree, &m_pEdgeTree}) {
        *tree = std::make_unique<CYqOctaTree>();
        (*tree)->Create(static_cast<float>(xmin), static_cast<float>(ymin),
                        static_cast<float>(zmin), static_cast<float>(xmax),
                        static_cast<float>(ymax), static_cast<float>(zmax),
                        G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
    }
}

// Points that merge into one vertex make the triangle degenerate; it is then dropped, though its
// vertices stay in the list.
void CYqTriSolid::Add(const CGeoVertex& P1, const CGeoVertex& P2, const CGeoVertex& P3) {
    CGeoVertex* V1 = AddVertex(P1);
    CGeoVertex* V2 = AddVertex(P2);
    CGeoVertex* V3 = AddVertex(P3);
    Add(V1, V2, V3, 0);
}

// Appends a solid on each call, and IniMe does not clear m_aSolid. The solid holds plain pointers
// to triangles that m_aTri owns.
void CYqTriSolid::FormSolidMe() {
    tagSolid whole;
    whole.aTri.reserve(m_aTri.size());
    for (const auto& tri : m_aTri) whole.aTri.push_back(tri.get());
    m_aSolid.push_back(std::move(whole));
}

// Geometry is not restored: pieces made by earlier cuts stay in m_aTri and take part in the next
// one.
void CYqTriSolid::IniMe() {
    m_aPositiveSolid.clear();
    m_aNegativeSolid.clear();
    m_aCap.clear();
    m_aCoplanarTri.clear();
    for (const auto& tri : m_aTri) tri->nState = kNew;
}

CGeoVertex* CYqTriSolid::FindVertex(const CGeoVertex& p) {
    if (!m_pVertexTree) {
        for (const auto& v : m_aVertex)
            if (*v == p) return v.get();
        return nullptr;
    }
    std::vector<CYqOctaNode*> nodes;
    m_pVertexTree->Search(static_cast<float>(p.x - kVertexBox), static_cast<float>(p.y - kVertexBox),
                          static_cast<float>(p.z - kVertexBox), static_cast<float>(p.x + kVertexBox),
                          static_cast<float>(p.y + kVertexBox), static_cast<float>(p.z + kVertexBox),
                          nodes);
    for (const CYqOctaNode* node : nodes)
        for (void* item : node->GetData()) {
            auto* v = static_cast<CGeoVertex*>(item);
            if (*v == p) return v;
        }
    return nullptr;
}

// The first point at a place fixes the coordinates; a later equal point gets that vertex and its
// own values are dropped.
CGeoVertex* CYqTriSolid::AddVertex(const CGeoVertex& p) {
    if (CGeoVertex* found = FindVertex(p)) return found;
    m_aVertex.push_back(std::make_unique<CGeoVertex>(p));
    CGeoVertex* v = m_aVertex.back().get();
    if (m_pVertexTree)
        m_pVertexTree->Insert(v, static_cast<float>(p.x - kVertexBox),
                              static_cast<float>(p.y - kVertexBox),
                              static_cast<float>(p.z - kVertexBox),
                              static_cast<float>(p.x + kVertexBox),
                              static_cast<float>(p.y + kVertexBox),
                              static_cast<float>(p.z + kVertexBox));
    return v;
}

namespace {

struct SpanBox {
    float lo[3];
    float hi[3];
};

// The box has no margin, and an edge along an axis gives a flat one. The same two vertices give
// the same floats on insertion and on search, provided they have not been moved in between.
SpanBox Span(const CGeoVertex* a, const CGeoVertex* b) {
    const double av[3] = {a->x, a->y, a->z};
    const double bv[3] = {b->x, b->y, b->z};
    SpanBox box{};
    for (int i = 0; i < 3; ++i) {
        box.lo[i] = static_cast<float>(std::min(av[i], bv[i]));
        box.hi[i] = static_cast<float>(std::max(av[i], bv[i]));
    }
    return box;
}

// Either direction matches, since two neighbouring triangles of the same orientation run along
// their shared edge in opposite ways. Vertices are compared by address, so they must come from
// AddVertex.
bool Joins(const CYqTriSolid::tagEdge& e, const CGeoVertex* a, const CGeoVertex* b) {
    return (e.V[0] == a && e.V[1] == b) || (e.V[0] == b && e.V[1] == a);
}

}  // namespace

CYqTriSolid::tagEdge* CYqTriSolid::FindEdge(CGeoVertex* a, CGeoVertex* b) {
    if (!m_pEdgeTree) {
        for (const auto& e : m_aEdge)
            if (Joins(*e, a, b)) return e.get();
        return nullptr;
    }
    const SpanBox box = Span(a, b);
    std::vector<CYqOctaNode*> nodes;
    m_pEdgeTree->Search(box.lo[0], box.lo[1], box.lo[2], box.hi[0], box.hi[1], box.hi[2], nodes);
    for (const CYqOctaNode* node : nodes)
        for (void* item : node->GetData()) {
            auto* e = static_cast<tagEdge*>(item);
            if (Joins(*e, a, b)) return e;
        }
    return nullptr;
}

CYqTriSolid::tagEdge* CYqTriSolid::AddEdge(CGeoVertex* a, CGeoVertex* b) {
    if (tagEdge* found = FindEdge(a, b)) {
        // A reused edge loses its old cap link; Add sets a new one if the edge still lies between
        // the two sides of a cut.
        found->pCapLink = nullptr;
        return found;
    }
    auto edge = std::make_unique<tagEdge>();
    edge->V[0] = a;
    edge->V[1] = b;
    m_aEdge.push_back(std::move(edge));
    tagEdge* e = m_aEdge.back().get();
    if (m_pEdgeTree) {
        const SpanBox box = Span(a, b);
        m_pEdgeTree->Insert(e, box.lo[0], box.lo[1], box.lo[2], box.hi[0], box.hi[1], box.hi[2]);
    }
    return e;
}

CYqTriSolid::tagTri* CYqTriSolid::Add(CGeoVertex* V1, CGeoVertex* V2, CGeoVertex* V3, int) {
    // Tested before any edge is made, so a degenerate triangle leaves no trace in the edge list.
    if (V1 == V2 || V2 == V3 || V1 == V3) return nullptr;
    auto tri = std::make_unique<tagTri>();
    tagTri* t = tri.get();
    tagEdge* E[3] = {AddEdge(V1, V2), AddEdge(V2, V3), AddEdge(V3, V1)};
    for (tagEdge* e : E)
        if (!e->pTri1) e->pTri1 = t;
    // The test against t keeps a triangle that has just taken the first side from taking the
    // second as well. On an edge with both sides filled, a further triangle takes neither.
    for (tagEdge* e : E)
        if (!e->pTri2 && e->pTri1 != t) e->pTri2 = t;
    // A triangle added on an edge between the two sides of a cut is that
    // cut's cap: the link lets the flood fill step onto it.
    for (tagEdge* e : E) {
        if (!e->pTri1 || !e->pTri2) continue;
        // The new triangle still has state kNew, so an edge on which it has just taken a side
        // cannot pass this test; a link arises just where it comes third.
        const int s1 = e->pTri1->nState, s2 = e->pTri2->nState;
        if ((s1 == kPositive && s2 == kNegative) || (s1 == kNegative && s2 == kPositive))
            e->pCapLink = t;
    }
    t->V[0] = V1;
    t->V[1] = V2;
    t->V[2] = V3;
    for (int i = 0; i < 3; ++i) t->E[i] = E[i];
    m_aTri.push_back(std::move(tri));
    return t;
}

// Frees the side that t holds, so that a later Add on this edge can fill it. A null edge, or one
// that t does not border, is left as it is.
void CYqTriSolid::SetEdgeTriToNULL(tagEdge* e, tagTri* t) {
    if (!e) return;
    if (e->pTri1 == t) e->pTri1 = nullptr;
    if (e->pTri2 == t) e->pTri2 = nullptr;
}

}  // namespace YqTriSolidOP
