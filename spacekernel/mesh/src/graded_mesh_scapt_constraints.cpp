// Constraint edges of the scattered-point mesher: cutting crossing edges,
// and forcing each edge into the triangulation by removing the triangles it
// crosses and filling the two sides anew.

#include <algorithm>
#include <cmath>

#include "calcframe/base_sgt.h"
#include "calcframe/geo_crossing.h"
#include "calcframe/geo_types.h"
#include "calcframe/show_dxf.h"
#include "spacekernel/graded_mesh_scapt.h"

namespace {

// Makes the constraint edges part of the mesh in two stages around the triangulation. BreakEdgeYS
// runs before it, since cutting edges can add vertices. Afterwards FormToPo records which
// triangles lie on each side of an edge, and DealYueShuBian uses that to walk along one constraint
// at a time, collecting the vertices on either side for TriPolyDelaunay to fill. AddEdge keeps the
// edge records right while triangles are replaced. Removed triangles are only marked by a negative
// a, so triangle numbers hold until Delaunay packs the array after the last constraint.
constexpr double kMeetTol = 0.001;

// Puts from in the upper 32 bits and to in the lower, so the two directions of an edge have
// different keys: (1, 2) gives 4294967298 and (2, 1) gives 8589934593.
unsigned long long EdgeKey(int from, int to) {
    return (static_cast<unsigned long long>(static_cast<unsigned int>(from)) << 32) |
           static_cast<unsigned int>(to);
}

}  // namespace

int CYqGradedMesh_ScaPt::BreakSeg(int s1, int s2, sSeg& out1, sSeg& out2, sSeg& out3,
                                  sSeg& out4) {
    const sSeg& A = *m_aSeg[static_cast<std::size_t>(s1)];
    const sSeg& B = *m_aSeg[static_cast<std::size_t>(s2)];
    // Edges that share a vertex count as already joined. This also keeps the pieces of a cut from
    // being cut again at their common point.
    if (A.from == B.from || A.from == B.to || A.to == B.from || A.to == B.to) return 0;
    float x = 0, y = 0;
    if (!JH_GetInterPoint_LineSection(A.x0, A.y0, A.x1, A.y1, B.x0, B.y0, B.x1, B.y1, x, y,
                                      kMeetTol))
        return 0;
    // The mean of both values, interpolated along the first edge.
    const sVertex &P0 = *m_aVertex[A.from], &P1 = *m_aVertex[A.to];
    const double m0 = 0.5 * (P0.z + P0.w), m1 = 0.5 * (P1.z + P1.w);
    const double length = std::hypot(A.x1 - A.x0, A.y1 - A.y0);
    // With means 2 and 6 at the ends of an edge 10 long, a crossing 2.5 from the start gets 2 +
    // 2.5 * 4 / 10 = 3. If Add_Vertex finds a vertex already there, that vertex keeps its own
    // values.
    const double v = m0 + std::hypot(x - A.x0, y - A.y0) * (m1 - m0) / length;
    const int X = Add_Vertex(x, y, static_cast<float>(v));
    out1 = {A.from, X, A.x0, x, A.y0, y};
    out2 = {X, A.to, x, A.x1, y, A.y1};
    out3 = {B.from, X, B.x0, x, B.y0, y};
    out4 = {X, B.to, x, B.x1, y, B.y1};
    return 1;
}

// Position i advances only when its edge crosses none behind it. Pieces go to the end of the list,
// so they are tested in their turn.
void CYqGradedMesh_ScaPt::BreakEdgeYS() {
    std::size_t i = 0;
    while (i < m_aSeg.size()) {
        bool cut = false;
        for (std::size_t j = i + 1; j < m_aSeg.size() && !cut; ++j) {
            sSeg out[4];
            if (!BreakSeg(static_cast<int>(i), static_cast<int>(j), out[0], out[1], out[2], out[3]))
                continue;
            // The later edge goes first, so position i still names the first edge when it is
            // erased below. If 0 crosses 2 among three edges, the list ends as old edge 1 followed
            // by the four pieces, and i stays 0.
            m_aSeg.erase(m_aSeg.begin() + static_cast<std::ptrdiff_t>(j));
            // A crossing at an edge's end leaves a piece of no length: not
            // a constraint.
            for (int k : {2, 3, 0, 1})
                if (out[k].from != out[k].to) m_aSeg.push_back(std::make_unique<sSeg>(out[k]));
            m_aSeg.erase(m_aSeg.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) ++i;
    }
}

// The triangle that runs the edge in its stored direction is left, the one that runs it backwards
// is right. If triangle 0 has 4 to 7 and triangle 1 has 7 to 4, both get the same edge number,
// with left 0 and right 1. This relies on all triangles turning the same way, and a later call
// overwrites the side of a removed triangle.
int CYqGradedMesh_ScaPt::AddEdge(int from, int to, int t) {
    if (const auto it = m_edgeIndex.find(EdgeKey(from, to)); it != m_edgeIndex.end()) {
        m_aEdge[static_cast<std::size_t>(it->second)]->left = t;
        return it->second;
    }
    if (const auto it = m_edgeIndex.find(EdgeKey(to, from)); it != m_edgeIndex.end()) {
        m_aEdge[static_cast<std::size_t>(it->second)]->right = t;
        return it->second;
    }
    auto e = std::make_unique<sEdge>();
    e->from = from, e->to = to, e->left = t;
    m_aEdge.push_back(std::move(e));
    const int index = static_cast<int>(m_aEdge.size()) - 1;
    m_edgeIndex.emplace(EdgeKey(from, to), index);
    return index;
}

// Needs the packed triangle array and the cleared edge and vertex lists that Delaunay prepares, as
// it appends to them.
void CYqGradedMesh_ScaPt::FormToPo() {
    for (std::size_t i = 0; i < m_aTri.size(); ++i) {
        if ((m_aTri[i].a < 0)) continue;
        sTri& t = m_aTri[i];
        const int index = static_cast<int>(i);
        for (int v : {t.a, t.b, t.c}) m_aVertex[v]->triangles.push_back(index);
        t.eab = AddEdge(t.a, t.b, index);
        t.ebc = AddEdge(t.b, t.c, index);
        t.eca = AddEdge(t.c, t.a, index);
    }
}

// Steps from t over edge e if the constraint meets it, and returns the triangle beyond, or -1. A
// successful step also removes t, so callers must copy what they need from t first.
int CYqGradedMesh_ScaPt::FindNextTri(int e, int t, float x0, float y0, float x1, float y1) {
    if (e < 0 || t < 0) return -1;
    sEdge& edge = *m_aEdge[static_cast<std::size_t>(e)];
    const sVertex &F = *m_aVertex[edge.from], &T = *m_aVertex[edge.to];
    float x = 0, y = 0;
    if (!JH_GetInterPoint_LineSection(x0, y0, x1, y1, F.x, F.y, T.x, T.y, x, y, kMeetTol))
        return -1;
    int next = -1;
    if (edge.left == t) {
        edge.left = -1;
        next = edge.right;
    } else if (edge.right == t) {
        edge.right = -1;
        next = edge.left;
    } else {
        return -1;
    }
    if (next < 0 || next >= static_cast<int>(m_aTri.size()) || (m_aTri[static_cast<std::size_t>(next)].a < 0))
        return -1;
    // Only a is overwritten, and the slot is not put on m_freeSlot, so old numbers in the
    // vertices' triangle lists keep pointing at a dead slot, not at a new triangle.
    m_aTri[static_cast<std::size_t>(t)].a = -1;
    return next;
}

// Fills the area between a chain and the line joining its ends, giving k - 2 triangles for k
// vertices. The inner vertex chosen is the first whose circle with both ends leaves all later
// inner vertices strictly outside; failing that, the last one.
void CYqGradedMesh_ScaPt::TriPolyDelaunay(const std::vector<int>& chain, int side) {
    const std::size_t k = chain.size();
    if (k < 3) return;
    const int a = chain.front(), b = chain.back();
    auto at = [&](int v) { return CGeoVertex(m_aVertex[v]->x, m_aVertex[v]->y, 0.0); };
    std::size_t m = 1;
    for (; m + 2 < k; ++m) {
        bool empty = true;
        for (std::size_t j = m + 1; j + 1 < k && empty; ++j)
            empty = CGeoVertex::IsPtIn3PCircle(at(chain[j]), at(a), at(chain[m]), at(b)) < 0;
        if (empty) break;
    }
    // The two sides are built in opposite order so that all triangles turn the same way, and
    // AddEdge then sees the joining edge once in each direction.
    const int index = side ? AddTriangle(a, chain[m], b) : AddTriangle(b, chain[m], a);
    // Taken only after AddTriangle, which may move the array; the recursion below may do so again,
    // so t must not be used past it.
    sTri& t = m_aTri[static_cast<std::size_t>(index)];
    t.eab = AddEdge(t.a, t.b, index);
    t.ebc = AddEdge(t.b, t.c, index);
    t.eca = AddEdge(t.c, t.a, index);
    for (int v : {t.a, t.b, t.c}) m_aVertex[v]->triangles.push_back(index);
    // Both parts contain the chosen vertex. Chain 3, 8, 5, 9 with 8 chosen makes triangle 3, 8, 9
    // and leaves 3, 8, which is too short, and 8, 5, 9, which makes the second triangle.
    TriPolyDelaunay(std::vector<int>(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(m) + 1), side);
    TriPolyDelaunay(std::vector<int>(chain.begin() + static_cast<std::ptrdiff_t>(m), chain.end()), side);
}

void CYqGradedMesh_ScaPt::DealYueShuBian(const sSeg& seg) {
    const int p = seg.from, q = seg.to;
    std::unique_ptr<CBase_SGT> view;
    auto drawTriangle = [&](int t) {
        if (!view || t < 0 || (m_aTri[static_cast<std::size_t>(t)].a < 0)) return;
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        view->SetCurColor(1);
        const int v[3] = {tri.a, tri.b, tri.c};
        for (int k = 0; k < 3; ++k) {
            const sVertex &A = *m_aVertex[v[k]], &B = *m_aVertex[v[(k + 1) % 3]];
            view->Draw_Pline(A.x, A.y, B.x, B.y, 1.0f, 1.0f, 1.0f);
        }
        Show_DXF(view.get());
    };
    if (m_bDebugDxf) {
        view = CBase_SGT::NewMemDxf();
        DrawJieGuo(view.get());
        view->SetCurColor(3);
        view->Draw_Pline(seg.x0, seg.y0, seg.x1, seg.y1, 3.0f, 3.0f, 1.0f);
    }

    std::vector<int> U{p}, L{p};
    int n = -1, d = -1;
    // The walk starts in the first triangle around p whose far edge the
    // constraint crosses.
    const std::vector<int> around = m_aVertex[p]->triangles;
    for (int t : around) {
        // The list still names triangles that earlier constraints removed.
        if (t < 0 || t >= static_cast<int>(m_aTri.size()) || (m_aTri[static_cast<std::size_t>(t)].a < 0)) continue;
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        const int v[3] = {tri.a, tri.b, tri.c};
        const int e[3] = {tri.eab, tri.ebc, tri.eca};
        const int k = v[0] == p ? 0 : (v[1] == p ? 1 : 2);
        const int A = v[(k + 1) % 3], B = v[(k + 2) % 3];
        // This triangle already has p-q as a side, so there is nothing to cross in it.
        if (A == q || B == q) continue;
        drawTriangle(t);
        const sVertex &PA = *m_aVertex[A], &PB = *m_aVertex[B];
        float x = 0, y = 0;
        if (!JH_GetInterPoint_LineSection(seg.x0, seg.y0, seg.x1, seg.y1, PA.x, PA.y, PB.x, PB.y,
                                          x, y, kMeetTol))
            continue;
        // Edge k joins corners k and k + 1, so this is the side opposite p: for p at corner 0 it
        // is ebc.
        const int edge = e[(k + 1) % 3];
        n = FindNextTri(edge, t, seg.x0, seg.y0, seg.x1, seg.y1);
        if (n < 0) return;
        U.push_back(A);
        L.push_back(B);
        d = edge;
        break;
    }
    // No triangle was crossed, as when the constraint is already an edge, and the mesh stays as it
    // is.
    if (n < 0) return;

    // The last entries of U and L are the two ends of d, the edge just crossed. The step limit
    // ends the walk in any case.
    for (std::size_t steps = 0; steps < m_aTri.size(); ++steps) {
        drawTriangle(n);
        const sTri& tri = m_aTri[static_cast<std::size_t>(n)];
        const int v[3] = {tri.a, tri.b, tri.c};
        const int e[3] = {tri.eab, tri.ebc, tri.eca};
        const int k = e[0] == d ? 0 : (e[1] == d ? 1 : (e[2] == d ? 2 : -1));
        if (k < 0) break;
        const int r = v[(k + 2) % 3];
        if (r == q) {
            // FindNextTri removes a triangle only when leaving it, so the last one is removed
            // here.
            m_aTri[static_cast<std::size_t>(n)].a = -1;
            break;
        }
        // Both sides meet at r. Entered over eab with corners 4, 9, 6, f joins 9 and 6 while h
        // joins 6 and 4; leaving over f puts 6 into L, leaving over h puts it into U.
        const int f = e[(k + 1) % 3], h = e[(k + 2) % 3];
        const int lastU = U.back(), lastL = L.back();
        auto appendNewEnds = [&](int edge, std::vector<int>& chain) {
            for (int end : {m_aEdge[static_cast<std::size_t>(edge)]->from, m_aEdge[static_cast<std::size_t>(edge)]->to})
                if (end != lastU && end != lastL) chain.push_back(end);
        };
        int next = FindNextTri(f, n, seg.x0, seg.y0, seg.x1, seg.y1);
        if (next >= 0) {
            appendNewEnds(f, L);
            d = f;
        } else {
            next = FindNextTri(h, n, seg.x0, seg.y0, seg.x1, seg.y1);
            if (next < 0) break;
            appendNewEnds(h, U);
            d = h;
        }
        n = next;
    }
    // With p first and q last in both chains, each fill rests on the line p-q, which makes it an
    // edge of the mesh.
    U.push_back(q);
    L.push_back(q);
    TriPolyDelaunay(U, 1);
    TriPolyDelaunay(L, 0);

    if (view) {
        for (const auto& [chain, colour] : {std::pair{&U, 5}, std::pair{&L, 6}}) {
            view->SetCurColor(colour);
            for (std::size_t i = 0; i < chain->size(); ++i) {
                const sVertex& A = *m_aVertex[(*chain)[i]];
                // The wrap to the first vertex closes the outline along p-q.
                const sVertex& B = *m_aVertex[(*chain)[(i + 1) % chain->size()]];
                view->Draw_Line(A.x, A.y, B.x, B.y);
            }
        }
        Show_DXF(view.get());
    }
}
