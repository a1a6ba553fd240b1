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

double Orient(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool Holds(const std::vector<int>& list, int t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

int CYqGradedMesh_ScaPt::AddTriangle(int a, int b, int c) {
    sTri t;
    t.a = a, t.b = b, t.c = c;
    if (m_freeSlot.empty()) {
        m_aTri.push_back(t);
        m_lastTri = static_cast<int>(m_aTri.size()) - 1;
    } else {
        // Reuse a freed slot: the array stays about as large as the mesh.
        m_lastTri = m_freeSlot.back();
        m_freeSlot.pop_back();
        m_aTri[static_cast<std::size_t>(m_lastTri)] = t;
    }
    ++m_liveTri;
    for (int v : {a, b, c})
        if (v < static_cast<int>(m_incident.size())) m_incident[static_cast<std::size_t>(v)] = m_lastTri;
    return m_lastTri;
}

int CYqGradedMesh_ScaPt::Locate(int p) const {
    const CGeoVertex& at = m_at[static_cast<std::size_t>(p)];
    auto inCircle = [&](int t) {
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        return CGeoVertex::IsPtIn3PCircle(at, m_at[static_cast<std::size_t>(tri.a)], m_at[static_cast<std::size_t>(tri.b)],
                                          m_at[static_cast<std::size_t>(tri.c)]) >= 0;
    };
    // Start next to p: at a triangle of the nearest earlier point in the
    // grid (every point's cavity replaces its triangles by ones around it,
    // so that triangle lives), else at the last triangle made.
    int t = m_lastTri;
    const int cell = GridCell(static_cast<float>(at.x), static_cast<float>(at.y));
    const int cx = cell % m_gridSize, cy = cell / m_gridSize;
    int found = -1;
    for (int ring = 0; ring <= 2 && found < 0; ++ring)
        for (int y = cy - ring; y <= cy + ring && found < 0; ++y)
            for (int x = cx - ring; x <= cx + ring && found < 0; ++x)
                if (x >= 0 && y >= 0 && x < m_gridSize && y < m_gridSize)
                    found = m_gridPoint[static_cast<std::size_t>(y * m_gridSize + x)];
    if (found >= 0) t = m_incident[static_cast<std::size_t>(found)];
    if (t < 0 || m_aTri[static_cast<std::size_t>(t)].a < 0) {
        for (t = static_cast<int>(m_aTri.size()) - 1; t >= 0 && m_aTri[static_cast<std::size_t>(t)].a < 0; --t) {
        }
    }
    // Walk towards p across an edge that has p strictly beyond it.
    for (long steps = 0; t >= 0 && steps <= m_liveTri; ++steps) {
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        const CGeoVertex* v[3] = {&m_at[static_cast<std::size_t>(tri.a)], &m_at[static_cast<std::size_t>(tri.b)],
                                  &m_at[static_cast<std::size_t>(tri.c)]};
        const double turn = Orient(*v[0], *v[1], *v[2]);
        int next = -1;
        for (int k = 0; k < 3 && next < 0; ++k) {
            const int nb = m_aTri[static_cast<std::size_t>(t)].nb[k];
            if (nb >= 0 && Orient(*v[k], *v[(k + 1) % 3], at) * turn < 0) next = nb;
        }
        if (next < 0) break;
        t = next;
    }
    if (t >= 0 && inCircle(t)) return t;
    // Rounding led the walk astray: take any triangle whose circle holds p.
    for (int s = static_cast<int>(m_aTri.size()) - 1; s >= 0; --s)
        if (m_aTri[static_cast<std::size_t>(s)].a >= 0 && inCircle(s)) return s;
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
    const CGeoVertex& at = m_at[static_cast<std::size_t>(p)];
    m_gridPoint[static_cast<std::size_t>(GridCell(static_cast<float>(at.x), static_cast<float>(at.y)))] = p;
    if (start < 0) return 1;
    auto inCircle = [&](int t) {
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        return CGeoVertex::IsPtIn3PCircle(at, m_at[static_cast<std::size_t>(tri.a)], m_at[static_cast<std::size_t>(tri.b)],
                                          m_at[static_cast<std::size_t>(tri.c)]) >= 0;
    };

    // The cavity: connected over neighbours whose circles hold p.
    m_cavity.assign(1, start);
    m_rejected.clear();
    for (std::size_t q = 0; q < m_cavity.size(); ++q)
        for (int nb : m_aTri[static_cast<std::size_t>(m_cavity[q])].nb) {
            if (nb < 0 || Holds(m_cavity, nb) || Holds(m_rejected, nb)) continue;
            (inCircle(nb) ? m_cavity : m_rejected).push_back(nb);
        }
    // The edges in the order a scan from the last triangle lists them.
    std::sort(m_cavity.begin(), m_cavity.end(), std::greater<>());

    m_border.clear();
    for (int t : m_cavity) {
        const sTri& tri = m_aTri[static_cast<std::size_t>(t)];
        const int v[3] = {tri.a, tri.b, tri.c};
        for (int k = 0; k < 3; ++k) {
            const int nb = m_aTri[static_cast<std::size_t>(t)].nb[k];
            if (nb >= 0 && Holds(m_cavity, nb)) continue;
            m_border.push_back({v[k], v[(k + 1) % 3], nb});
        }
    }
    for (int t : m_cavity) {
        m_aTri[static_cast<std::size_t>(t)].a = -1;
        --m_liveTri;
        m_freeSlot.push_back(t);
    }
    m_made.clear();
    for (const auto& [u, v, outer] : m_border) {
        const int nt = AddTriangle(u, v, p);
        m_made.push_back(nt);
        m_aTri[static_cast<std::size_t>(nt)].nb[0] = outer;
        if (outer >= 0) {
            // The outer triangle has the edge as v -> u.
            sTri& o = m_aTri[static_cast<std::size_t>(outer)];
            const int ov[3] = {o.a, o.b, o.c};
            for (int k = 0; k < 3; ++k)
                if (ov[k] == v && ov[(k + 1) % 3] == u) o.nb[k] = nt;
        }
    }
    // Fan neighbours: (u, v, p) meets the triangle starting at v across
    // v-p and the one ending at u across p-u.
    for (std::size_t i = 0; i < m_made.size(); ++i)
        for (std::size_t j = 0; j < m_made.size(); ++j) {
            const std::size_t ti = static_cast<std::size_t>(m_made[i]);
            if (m_border[j][0] == m_border[i][1]) m_aTri[ti].nb[1] = m_made[j];
            if (m_border[j][1] == m_border[i][0]) m_aTri[ti].nb[2] = m_made[j];
        }
    return 1;
}

int CYqGradedMesh_ScaPt::Delaunay() {
    BreakEdgeYS();
    // Nothing of an earlier run is kept.
    m_aTri.clear();
    m_freeSlot.clear();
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
        return 1;
    }

    const float g = std::max(m_fXmax - m_fXmin, m_fYmax - m_fYmin);
    const float cx = 0.5f * (m_fXmin + m_fXmax), cy = 0.5f * (m_fYmin + m_fYmax);
    m_incident.assign(static_cast<std::size_t>(n) + 3, -1);
    m_at.clear();
    for (const auto& v : m_aVertex) m_at.emplace_back(v->x, v->y, 0.0);
    m_gridSize = std::max(1, static_cast<int>(std::sqrt(n / 2.0)));
    m_gridPoint.assign(static_cast<std::size_t>(m_gridSize) * static_cast<std::size_t>(m_gridSize), -1);
    Insert_NewVertex(cx - 2 * g, cy - g);
    Insert_NewVertex(cx, cy + 2 * g);
    Insert_NewVertex(cx + 2 * g, cy - g);
    for (int k = n; k < n + 3; ++k) m_at.emplace_back(m_aVertex[static_cast<std::size_t>(k)]->x, m_aVertex[static_cast<std::size_t>(k)]->y, 0.0);
    AddTriangle(n, n + 1, n + 2);
    for (int p = 0; p < n && m_liveTri < 4L * n; ++p) Insert_Pt_IntoMesh(p);

    for (auto& t : m_aTri)
        if (t.a >= n || t.b >= n || t.c >= n) t.a = -1;
    m_aVertex.resize(static_cast<std::size_t>(n));
    m_freeSlot.clear();
    m_incident.clear();
    m_at.clear();
    m_gridPoint.clear();
    m_gridSize = 0;
    m_aTri.erase(std::remove_if(m_aTri.begin(), m_aTri.end(), [](const sTri& t) { return t.a < 0; }), m_aTri.end());

    if (!m_aSeg.empty()) {
        FormToPo();
        for (std::size_t s = 0; s < m_aSeg.size(); ++s) DealYueShuBian(*m_aSeg[s]);
        m_aTri.erase(std::remove_if(m_aTri.begin(), m_aTri.end(), [](const sTri& t) { return t.a < 0; }), m_aTri.end());
    }
    m_freeSlot.clear();
    m_liveTri = static_cast<long>(m_aTri.size());
    return 1;
}
