// Incremental Delaunay insertion of the scattered points. Each point's
// cavity (every triangle whose circumcircle holds it, circle included) is
// grown from the triangle that holds the point, found by walking from the
// last triangle made; the cavity is replaced by a fan around the point.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/geo_types.h"
#include "spacekernel/graded_mesh_scapt.h"

namespace {

double Orient(const CYqGradedMesh_ScaPt::sVertex& a, const CYqGradedMesh_ScaPt::sVertex& b,
              const CYqGradedMesh_ScaPt::sVertex& p) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
}

CGeoVertex At(const CYqGradedMesh_ScaPt::sVertex& v) { return CGeoVertex(v.x, v.y, 0.0); }

}  // namespace

int CYqGradedMesh_ScaPt::AddTriangle(int a, int b, int c) {
    sTri t;
    t.a = a, t.b = b, t.c = c;
    m_aTri.push_back(t);
    m_neighbour.push_back({-1, -1, -1});
    ++m_liveTri;
    m_lastTri = static_cast<int>(m_aTri.size()) - 1;
    for (int v : {a, b, c})
        if (v < static_cast<int>(m_incident.size())) m_incident[static_cast<std::size_t>(v)] = m_lastTri;
    return m_lastTri;
}

int CYqGradedMesh_ScaPt::Locate(int p) const {
    const sVertex& P = *m_aVertex[p];
    const CGeoVertex at = At(P);
    auto inCircle = [&](int t) {
        const sTri& tri = m_aTri[t];
        return CGeoVertex::IsPtIn3PCircle(at, At(*m_aVertex[tri.a]), At(*m_aVertex[tri.b]),
                                          At(*m_aVertex[tri.c])) >= 0;
    };
    // Start next to p: at a triangle of the nearest earlier point in the
    // grid (every point's cavity replaces its triangles by ones around it,
    // so that triangle lives), else at the last triangle made.
    int t = m_lastTri;
    if (m_gridSize > 0) {
        const int cell = GridCell(P.x, P.y);
        const int cx = cell % m_gridSize, cy = cell / m_gridSize;
        int found = -1;
        for (int ring = 0; ring <= 2 && found < 0; ++ring)
            for (int y = cy - ring; y <= cy + ring && found < 0; ++y)
                for (int x = cx - ring; x <= cx + ring && found < 0; ++x)
                    if (x >= 0 && y >= 0 && x < m_gridSize && y < m_gridSize)
                        found = m_gridPoint[static_cast<std::size_t>(y * m_gridSize + x)];
        if (found >= 0) t = m_incident[static_cast<std::size_t>(found)];
    }
    if (t < 0 || (m_aTri[t].a < 0)) {
        for (t = static_cast<int>(m_aTri.size()) - 1; t >= 0 && (m_aTri[t].a < 0); --t) {
        }
    }
    // Walk towards p across an edge that has p strictly beyond it.
    for (long steps = 0; t >= 0 && steps <= m_liveTri; ++steps) {
        const sTri& tri = m_aTri[t];
        const int v[3] = {tri.a, tri.b, tri.c};
        const double turn = Orient(*m_aVertex[v[0]], *m_aVertex[v[1]], *m_aVertex[v[2]]);
        int next = -1;
        for (int k = 0; k < 3 && next < 0; ++k) {
            const double side = Orient(*m_aVertex[v[k]], *m_aVertex[v[(k + 1) % 3]], P);
            if (side * turn < 0 && m_neighbour[t][k] >= 0) next = m_neighbour[t][k];
        }
        if (next < 0) break;
        t = next;
    }
    if (t >= 0 && inCircle(t)) return t;
    // Rounding led the walk astray: take any triangle whose circle holds p.
    for (int s = static_cast<int>(m_aTri.size()) - 1; s >= 0; --s)
        if (m_aTri[s].a >= 0 && inCircle(s)) return s;
    return -1;
}

int CYqGradedMesh_ScaPt::GridCell(float x, float y) const {
    auto index = [&](float v, float lo, float hi) {
        const int i = hi > lo ? static_cast<int>((v - lo) / (hi - lo) * static_cast<float>(m_gridSize)) : 0;
        return std::clamp(i, 0, m_gridSize - 1);
    };
    return index(y, m_fYmin, m_fYmax) * m_gridSize + index(x, m_fXmin, m_fXmax);
}

int CYqGradedMesh_ScaPt::Insert_Pt_IntoMesh(int p) {
    const int start = Locate(p);
    if (m_gridSize > 0)
        m_gridPoint[static_cast<std::size_t>(GridCell(m_aVertex[p]->x, m_aVertex[p]->y))] = p;
    if (start < 0) return 1;
    const CGeoVertex at = At(*m_aVertex[p]);
    auto inCircle = [&](int t) {
        const sTri& tri = m_aTri[t];
        return CGeoVertex::IsPtIn3PCircle(at, At(*m_aVertex[tri.a]), At(*m_aVertex[tri.b]),
                                          At(*m_aVertex[tri.c])) >= 0;
    };

    // The cavity: connected over neighbours whose circles hold p.
    std::vector<int> cavity{start};
    std::vector<int> rejected;
    for (std::size_t q = 0; q < cavity.size(); ++q)
        for (int nb : m_neighbour[static_cast<std::size_t>(cavity[q])]) {
            if (nb < 0 || std::find(cavity.begin(), cavity.end(), nb) != cavity.end() ||
                std::find(rejected.begin(), rejected.end(), nb) != rejected.end())
                continue;
            (inCircle(nb) ? cavity : rejected).push_back(nb);
        }
    // The edges in the order a scan from the last triangle lists them.
    std::sort(cavity.begin(), cavity.end(), std::greater<>());

    struct Border {
        int u, v, outer, old;
    };
    std::vector<Border> border;
    for (int t : cavity) {
        const sTri& tri = m_aTri[t];
        const int v[3] = {tri.a, tri.b, tri.c};
        for (int k = 0; k < 3; ++k) {
            const int nb = m_neighbour[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)];
            if (nb >= 0 && std::find(cavity.begin(), cavity.end(), nb) != cavity.end()) continue;
            border.push_back({v[k], v[(k + 1) % 3], nb, t});
        }
    }
    for (int t : cavity) {
        m_aTri[t].a = -1;
        --m_liveTri;
    }
    std::vector<int> made;
    for (const Border& b : border) {
        const int nt = AddTriangle(b.u, b.v, p);
        made.push_back(nt);
        m_neighbour[nt][0] = b.outer;
        if (b.outer >= 0)
            for (int& back : m_neighbour[b.outer])
                if (back == b.old) back = nt;
    }
    // Fan neighbours: (u, v, p) meets the triangle starting at v across
    // v-p and the one ending at u across p-u.
    for (std::size_t i = 0; i < made.size(); ++i)
        for (std::size_t j = 0; j < made.size(); ++j) {
            if (border[j].u == border[i].v) m_neighbour[made[i]][1] = made[j];
            if (border[j].v == border[i].u) m_neighbour[made[i]][2] = made[j];
        }
    return 1;
}

int CYqGradedMesh_ScaPt::Delaunay() {
    BreakEdgeYS();
    // Nothing of an earlier run is kept.
    m_aTri.clear();
    m_neighbour.clear();
    m_aEdge.clear();
    m_edgeIndex.clear();
    for (const auto& v : m_aVertex) v->triangles.clear();
    m_liveTri = 0;
    m_lastTri = -1;

    const int n = static_cast<int>(m_aVertex.size());
    if (n < 3) return 0;
    if (n == 3) {
        const sVertex &A = *m_aVertex[0], &B = *m_aVertex[1], &C = *m_aVertex[2];
        const double area = area_tri(A.x, A.y, B.x, B.y, C.x, C.y);
        if (std::fabs(area) < 1e-5) return 0;
        if (area > 0)
            AddTriangle(2, 1, 0);
        else
            AddTriangle(0, 1, 2);
        m_neighbour.clear();
        return 1;
    }

    const float g = std::max(m_fXmax - m_fXmin, m_fYmax - m_fYmin);
    const float cx = 0.5f * (m_fXmin + m_fXmax), cy = 0.5f * (m_fYmin + m_fYmax);
    m_incident.assign(static_cast<std::size_t>(n) + 3, -1);
    m_gridSize = std::max(1, static_cast<int>(std::sqrt(n / 2.0)));
    m_gridPoint.assign(static_cast<std::size_t>(m_gridSize) * static_cast<std::size_t>(m_gridSize), -1);
    Insert_NewVertex(cx - 2 * g, cy - g);
    Insert_NewVertex(cx, cy + 2 * g);
    Insert_NewVertex(cx + 2 * g, cy - g);
    AddTriangle(n, n + 1, n + 2);
    for (int p = 0; p < n && m_liveTri < 4L * n; ++p) Insert_Pt_IntoMesh(p);

    for (auto& t : m_aTri)
        if (t.a >= n || t.b >= n || t.c >= n) t.a = -1;
    m_aVertex.resize(static_cast<std::size_t>(n));
    m_neighbour.clear();
    m_incident.clear();
    m_gridPoint.clear();
    m_gridSize = 0;
    m_aTri.erase(std::remove_if(m_aTri.begin(), m_aTri.end(), [](const sTri& t) { return t.a < 0; }), m_aTri.end());

    if (!m_aSeg.empty()) {
        FormToPo();
        for (std::size_t s = 0; s < m_aSeg.size(); ++s) DealYueShuBian(*m_aSeg[s]);
        m_aTri.erase(std::remove_if(m_aTri.begin(), m_aTri.end(), [](const sTri& t) { return t.a < 0; }), m_aTri.end());
    }
    m_neighbour.clear();
    m_liveTri = static_cast<long>(m_aTri.size());
    return 1;
}
