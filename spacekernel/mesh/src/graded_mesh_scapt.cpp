// Points, constraint edges, results and drawings of the scattered-point
// mesher.

#include <cmath>
#include <limits>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/geo_types.h"
#include "calcframe/quad_tree.h"
#include "calcframe/show_dxf.h"
#include "spacekernel/graded_mesh_scapt.h"

namespace {

// Keeps the mesher's input free of doubled points, then hands the finished mesh out or draws it.
// New edges pass their ends through Add_Vertex, which asks FindVertex for a point closer than
// kSamePoint and appends through Add_Vertex_Direct when there is none. Edges and triangles name
// vertices by their position in m_aVertex, so a vertex's index must equal its position. The quad
// tree is optional and holds bare pointers to vertices that m_aVertex owns, so freeing indexed
// vertices means rebuilding it. A triangle with a negative a is a dead slot.
constexpr float kSamePoint = 1e-5f;

}  // namespace

// Static, so one switch serves all meshers; nonzero makes DealYueShuBian draw its steps.
int CYqGradedMesh_ScaPt::m_bDebugDxf = 0;

// The reversed infinities let the first point added set both ends of each range through fmin and
// fmax.
CYqGradedMesh_ScaPt::CYqGradedMesh_ScaPt()
    : m_fXmax(-std::numeric_limits<float>::infinity()),
      m_fXmin(std::numeric_limits<float>::infinity()),
      m_fYmax(-std::numeric_limits<float>::infinity()),
      m_fYmin(std::numeric_limits<float>::infinity()) {}

CYqGradedMesh_ScaPt::~CYqGradedMesh_ScaPt() = default;

void CYqGradedMesh_ScaPt::ResetTrees() {
    for (auto* tree : {&m_pTree, &m_pTree2}) {
        *tree = std::make_unique<CYqQuadTree>();
        (*tree)->Create(m_treeBox[0], m_treeBox[1], m_treeBox[2], m_treeBox[3],
                        G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
        (*tree)->m_nCount = 0;
    }
}

void CYqGradedMesh_ScaPt::ClearAll() {
    m_aVertex.clear();
    m_aTri.clear();
    m_aSeg.clear();
    m_aEdge.clear();
    m_edgeIndex.clear();
    m_freeSlot.clear();
    m_liveTri = 0;
    m_lastTri = -1;
    // The trees held the freed points: start them empty over their box.
    if (m_pTree) ResetTrees();
}

// Call this before adding points: vertices already stored are not put into the new tree, and
// FindVertex looks nowhere else once a tree exists.
int CYqGradedMesh_ScaPt::CreateQuadTree(float xmin, float ymin, float xmax, float ymax) {
    m_treeBox[0] = xmin, m_treeBox[1] = ymin, m_treeBox[2] = xmax, m_treeBox[3] = ymax;
    ResetTrees();
    // The ranges start at the box and later points can only widen them, so Delaunay sizes its
    // outer triangle and grid by the whole box even if the points fill a small part of it.
    m_fXmin = xmin, m_fYmin = ymin, m_fXmax = xmax, m_fYmax = ymax;
    return 1;
}

int CYqGradedMesh_ScaPt::FindVertex(float x, float y) const {
    auto near = [&](const sVertex& v) { return std::hypot(v.x - x, v.y - y) < kSamePoint; };
    if (!m_pTree) {
        for (const auto& v : m_aVertex)
            if (near(*v)) return v->index;
        return -1;
    }
    // The margin of one unit only gathers candidates; the distance test below decides.
    m_pTree->Search(x - 1.0, y - 1.0, x + 1.0, y + 1.0, m_foundNodes);
    for (const CYqQuadTreeNode* node : m_foundNodes)
        for (void* item : node->items) {
            const auto* v = static_cast<const sVertex*>(item);
            if (near(*v)) return v->index;
        }
    return -1;
}

// Does not look for an existing point at this place; Add_Vertex does that first.
int CYqGradedMesh_ScaPt::Add_Vertex_Direct(float x, float y, float z, float w) {
    auto v = std::make_unique<sVertex>();
    v->index = static_cast<int>(m_aVertex.size());
    v->x = x, v->y = y, v->z = z, v->w = w;
    if (m_pTree) {
        // The bare pointer stays valid while m_aVertex grows, because only the owning unique_ptrs
        // move, not the vertices.
        m_pTree->Insert(v.get(), x - 1.0, y - 1.0, x + 1.0, y + 1.0);
        ++m_pTree->m_nCount;
    }
    m_fXmin = std::fmin(m_fXmin, x), m_fXmax = std::fmax(m_fXmax, x);
    m_fYmin = std::fmin(m_fYmin, y), m_fYmax = std::fmax(m_fYmax, y);
    m_aVertex.push_back(std::move(v));
    return m_aVertex.back()->index;
}

// Delaunay adds its three outer corners here. They enter neither the tree nor the ranges, so
// Delaunay can drop them by shortening m_aVertex and no dangling pointer or stretched range
// remains.
int CYqGradedMesh_ScaPt::Insert_NewVertex(float x, float y) {
    auto v = std::make_unique<sVertex>();
    v->index = static_cast<int>(m_aVertex.size());
    v->x = x, v->y = y;
    v->super = 1;
    m_aVertex.push_back(std::move(v));
    return m_aVertex.back()->index;
}

int CYqGradedMesh_ScaPt::Add_Vertex(float x, float y) { return Add_Vertex(x, y, 0.0f, 0.0f); }

int CYqGradedMesh_ScaPt::Add_Vertex(float x, float y, float v) { return Add_Vertex(x, y, v, v); }

// A point that is found keeps its stored z and w: adding (5, 5) with z 1 and again with z 2
// returns the same index, and z stays 1.
int CYqGradedMesh_ScaPt::Add_Vertex(float x, float y, float z, float w) {
    const int found = FindVertex(x, y);
    return found >= 0 ? found : Add_Vertex_Direct(x, y, z, w);
}

int CYqGradedMesh_ScaPt::Add_Edge_YS(float x1, float y1, float x2, float y2) {
    return Add_Edge_YS(x1, y1, 0.0f, 0.0f, x2, y2, 0.0f, 0.0f);
}

int CYqGradedMesh_ScaPt::Add_Edge_YS(float x1, float y1, float x2, float y2, float v) {
    return Add_Edge_YS(x1, y1, v, v, x2, y2, v, v);
}

// Both ends get z = height and w = value, although height stands beside the first point and value
// beside the second.
int CYqGradedMesh_ScaPt::Add_Edge_YS(float x1, float y1, float height, float x2, float y2,
                                     float value) {
    return Add_Edge_YS(x1, y1, height, height, x2, y2, value, value);
}

int CYqGradedMesh_ScaPt::Add_Edge_YS(float x1, float y1, float z1, float z2, float x2, float y2,
                                     float w1, float w2) {
    // An edge shorter than the point tolerance would have both ends on one vertex, so it is
    // refused before any vertex is added.
    if (std::hypot(x2 - x1, y2 - y1) < kSamePoint) return -1;
    auto seg = std::make_unique<sSeg>();
    seg->from = Add_Vertex(x1, y1, z1, w1);
    seg->to = Add_Vertex(x2, y2, z2, w2);
    seg->x0 = x1, seg->x1 = x2, seg->y0 = y1, seg->y1 = y2;
    m_aSeg.push_back(std::move(seg));
    // The position returned holds only until BreakEdgeYS, which Delaunay runs first, erases and
    // appends edges.
    return static_cast<int>(m_aSeg.size()) - 1;
}

// Keeps the first of each group of close points, comparing every point with all kept ones, so the
// time grows with the square of the count. Run it before adding edges: positions shift, and the
// from and to of stored edges are not renumbered.
void CYqGradedMesh_ScaPt::DealDuplicatePoint() {
    std::vector<std::unique_ptr<sVertex>> kept;
    for (auto& v : m_aVertex) {
        bool duplicate = false;
        for (const auto& k : kept)
            duplicate = duplicate || std::hypot(k->x - v->x, k->y - v->y) < kSamePoint;
        if (duplicate) continue;
        // With points 0, 1, 2 where 1 repeats 0, point 2 moves to position 1 and its index must
        // follow.
        v->index = static_cast<int>(kept.size());
        kept.push_back(std::move(v));
    }
    m_aVertex = std::move(kept);
    // The tree held the removed points too: index the kept ones anew.
    if (m_pTree) {
        ResetTrees();
        for (const auto& v : m_aVertex) {
            m_pTree->Insert(v.get(), v->x - 1.0, v->y - 1.0, v->x + 1.0, v->y + 1.0);
            ++m_pTree->m_nCount;
        }
    }
}

// Returns 1 inside, 0 on the circle, -1 outside or when the three points lie on one line. For
// (0,0), (2,0), (0,2), d is 8 and the centre is (1,1) with radius 1.414, so (1,1) gives 1 and
// (2,2) gives 0.
int CYqGradedMesh_ScaPt::IsPointInCircle3P(float px, float py, float x1, float y1, float x2,
                                           float y2, float x3, float y3) {
    // Circumcentre from the perpendicular bisectors.
    const double ax = x1, ay = y1, bx = x2, by = y2, cx = x3, cy = y3;
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (d == 0) return -1;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    const double r = std::hypot(ax - ux, ay - uy);
    const double dist = std::hypot(px - ux, py - uy);
    // The band is an absolute distance in drawing units and does not scale with the radius.
    if (std::fabs(dist - r) < 0.001) return 0;
    return dist < r ? 1 : -1;
}

// Counts slots, dead ones included; after Delaunay the two agree, because it ends by packing the
// array.
long CYqGradedMesh_ScaPt::NumOfTriangels() const { return static_cast<long>(m_aTri.size()); }

void CYqGradedMesh_ScaPt::Get_Triangles_Vertex(long i, int& a, int& b, int& c) const {
    // A bad number or a dead slot leaves the outputs untouched, so callers should set them
    // beforehand.
    if (i < 0 || i >= NumOfTriangels() || (m_aTri[static_cast<std::size_t>(i)].a < 0)) return;
    const sTri& t = m_aTri[static_cast<std::size_t>(i)];
    a = t.a, b = t.b, c = t.c;
}

void CYqGradedMesh_ScaPt::Get_Triangles_Vertex(long i, float& x1, float& y1, float& x2, float& y2,
                                               float& x3, float& y3) const {
    if (i < 0 || i >= NumOfTriangels() || (m_aTri[static_cast<std::size_t>(i)].a < 0)) return;
    const sTri& t = m_aTri[static_cast<std::size_t>(i)];
    x1 = m_aVertex[t.a]->x, y1 = m_aVertex[t.a]->y;
    x2 = m_aVertex[t.b]->x, y2 = m_aVertex[t.b]->y;
    x3 = m_aVertex[t.c]->x, y3 = m_aVertex[t.c]->y;
}

void CYqGradedMesh_ScaPt::Get_Vertex(long i, float& x, float& y) const {
    if (i < 0 || i >= static_cast<long>(m_aVertex.size())) return;
    x = m_aVertex[static_cast<std::size_t>(i)]->x, y = m_aVertex[static_cast<std::size_t>(i)]->y;
}

void CYqGradedMesh_ScaPt::Get_Vertex(long i, float& x, float& y, float& z) const {
    // Tested here as well, because the inner call returns silently on a bad number and z would
    // then be read out of range.
    if (i < 0 || i >= static_cast<long>(m_aVertex.size())) return;
    Get_Vertex(i, x, y);
    z = m_aVertex[static_cast<std::size_t>(i)]->z;
}

void CYqGradedMesh_ScaPt::Get_Vertex(long i, float& x, float& y, float& z, float& w) const {
    if (i < 0 || i >= static_cast<long>(m_aVertex.size())) return;
    Get_Vertex(i, x, y, z);
    w = m_aVertex[static_cast<std::size_t>(i)]->w;
}

void CYqGradedMesh_ScaPt::DrawTiaoJian(CBase_SGT* dxf) const {
    dxf->SetCurColor(1);
    for (const auto& v : m_aVertex) dxf->Draw_Circle(v->x, v->y, 1.0f);
    dxf->SetCurColor(2);
    for (const auto& s : m_aSeg) dxf->Draw_Line(s->x0, s->y0, s->x1, s->y1);
}

void CYqGradedMesh_ScaPt::DrawTiaoJian(CDXF_3D* dxf) const {
    dxf->SetCurColor(1);
    for (const auto& v : m_aVertex) dxf->Draw_Circle(v->x, v->y, v->z, 1.0f);
    dxf->SetCurColor(2);
    for (const auto& s : m_aSeg)
        dxf->Draw_Line(s->x0, s->y0, m_aVertex[s->from]->z, s->x1, s->y1, m_aVertex[s->to]->z);
}

// Sets no colour for the triangles, so they take the one current in dxf. An edge shared by two
// triangles is drawn twice.
void CYqGradedMesh_ScaPt::DrawJieGuo(CBase_SGT* dxf) const {
    for (const auto& t : m_aTri) {
        if (t.a < 0) continue;
        const sVertex &A = *m_aVertex[t.a], &B = *m_aVertex[t.b], &C = *m_aVertex[t.c];
        dxf->Draw_Pline(A.x, A.y, B.x, B.y, 1.0f, 1.0f, 1.0f);
        dxf->Draw_Pline(B.x, B.y, C.x, C.y, 1.0f, 1.0f, 1.0f);
        dxf->Draw_Pline(C.x, C.y, A.x, A.y, 1.0f, 1.0f, 1.0f);
    }
    DrawTiaoJian(dxf);
}

void CYqGradedMesh_ScaPt::ShowTiaoJian() const {
    std::unique_ptr<CBase_SGT> dxf = CBase_SGT::NewMemDxf();
    DrawTiaoJian(dxf.get());
    Show_DXF(dxf.get());
}

void CYqGradedMesh_ScaPt::ShowJieGuo() const {
    std::unique_ptr<CBase_SGT> dxf = CBase_SGT::NewMemDxf();
    DrawJieGuo(dxf.get());
    Show_DXF(dxf.get());
}
