// CYqGLWnd: the member list, its scene box and offset, drawing and picking.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <glport/lists.h>
#include <glport/state.h>

#include "gl_pick.h"
#include "spacekernel/gl_wnd.h"

namespace {

// A member box coordinate as the scene box's float (an empty member box
// holds ±the largest double).
float SceneFloat(double v) { return float(std::clamp(v, double(-FLT_MAX), double(FLT_MAX))); }

}  // namespace

CYqGLWnd::CYqGLWnd() {
    // Type 1 gives the short tool bar, which has no select toggle, while selection itself starts
    // switched on.
    m_nToolBarType = 1;
    m_bSelectEnabled = 1;
}

CYqGLWnd::~CYqGLWnd() {
    // Each member's destructor deletes its display lists, which needs this window's context. The
    // members are therefore destroyed here with the context current, and not later when m_aGouJian
    // itself goes.
    if (MakeCurrent()) ClearGouJian();
}

// Takes ownership of member, which must be allocated with new and already hold its geometry, type
// and flags. Ids are not checked for duplicates, so several members may share one.
void CYqGLWnd::AddGouJian(CYq3DGouJian* member) {
    std::unique_ptr<CYq3DGouJian> owned(member);
    MakeCurrent();
    // The order matters. FormLists compiles its lists from the arrays FormArrays builds, records
    // them under m_nListBase, and writes m_nPickName into the select list, so these three must be
    // set first.
    member->FormArrays();
    member->m_nListBase = glport::GenLists(3);
    member->m_nPickName = m_GouJianNames.NameOf(member);
    member->FormLists();
    const CYqBox3D& b = member->m_Box;
    // The first member replaces the scene box outright. The fields may still hold the box of
    // members removed by ClearGouJian, which does not reset them.
    if (m_aGouJian.empty()) {
        m_fMinX = SceneFloat(b.xmin), m_fMinY = SceneFloat(b.ymin), m_fMinZ = SceneFloat(b.zmin);
        m_fMaxX = SceneFloat(b.xmax), m_fMaxY = SceneFloat(b.ymax), m_fMaxZ = SceneFloat(b.zmax);
    } else {
        // A member without geometry has minima clamped to FLT_MAX and maxima to -FLT_MAX, so these
        // comparisons leave the scene box unchanged.
        m_fMinX = std::min(m_fMinX, SceneFloat(b.xmin));
        m_fMinY = std::min(m_fMinY, SceneFloat(b.ymin));
        m_fMinZ = std::min(m_fMinZ, SceneFloat(b.zmin));
        m_fMaxX = std::max(m_fMaxX, SceneFloat(b.xmax));
        m_fMaxY = std::max(m_fMaxY, SceneFloat(b.ymax));
        m_fMaxZ = std::max(m_fMaxZ, SceneFloat(b.zmax));
    }
    m_aGouJian.push_back(std::move(owned));
}

// The arrays hold the triangles first and the edges after them. x1 to z2 need faceCount +
// edgeCount entries, while x3 to z3 are read for triangles alone and need faceCount.
long CYqGLWnd::AddGouJian(long id, long zh, GOUJIAN_3D_TYPE type, int faceCount, int edgeCount, const float* x1,
                          const float* y1, const float* z1, const float* x2, const float* y2, const float* z2,
                          const float* x3, const float* y3, const float* z3, unsigned long colour,
                          int transparent) {
    auto* m = new CYq3DGouJian(std::uint32_t(colour));
    m->m_nID = id;
    m->m_nZH = zh;
    m->m_nType = type;
    m->m_bTransparent = transparent;
    for (int i = 0; i < faceCount; ++i) m->AddTri(x1[i], y1[i], z1[i], x2[i], y2[i], z2[i], x3[i], y3[i], z3[i]);
    for (int j = 0; j < edgeCount; ++j) {
        // With 12 faces and 18 edges, edge 0 is read at index 12 and the last edge at index 29.
        const int k = faceCount + j;
        m->AddEdge(x1[k], y1[k], z1[k], x2[k], y2[k], z2[k]);
    }
    AddGouJian(m);
    return id;
}

// Lines added here widen the member's box and can be picked, unlike the edges of the face
// overload.
long CYqGLWnd::AddGouJian_Line(long id, long zh, GOUJIAN_3D_TYPE type, int count, const float* x1, const float* y1,
                               const float* z1, const float* x2, const float* y2, const float* z2,
                               unsigned long colour) {
    auto* m = new CYq3DGouJian(std::uint32_t(colour));
    m->m_nID = id;
    m->m_nZH = zh;
    m->m_nType = type;
    for (int i = 0; i < count; ++i) m->AddLine(x1[i], y1[i], z1[i], x2[i], y2[i], z2[i]);
    AddGouJian(m);
    return id;
}

long CYqGLWnd::AddGouJian_Point(long id, long zh, GOUJIAN_3D_TYPE type, int count, const float* x, const float* y,
                                const float* z, unsigned long colour) {
    auto* m = new CYq3DGouJian(std::uint32_t(colour));
    m->m_nID = id;
    m->m_nZH = zh;
    m->m_nType = type;
    for (int i = 0; i < count; ++i) m->AddPoint(x[i], y[i], z[i]);
    AddGouJian(m);
    return id;
}

// Appends to the members already shown. ReadGouJianFile hands over a complete set or none, so a
// damaged file leaves the window as it was.
int CYqGLWnd::AddGjFromFile(std::FILE* file) {
    std::vector<std::unique_ptr<CYq3DGouJian>> read;
    if (!ReadGouJianFile(file, read)) return 0;
    // release gives up ownership here because AddGouJian wraps the raw pointer in its own
    // unique_ptr.
    for (auto& member : read) AddGouJian(member.release());
    return 1;
}

// Writes the coordinates as they stand now. After FitToScene has shifted the members, these are
// the shifted ones, and the offsets are not part of the file.
int CYqGLWnd::GenGjFile(std::FILE* file) const {
    std::vector<const CYq3DGouJian*> members;
    for (const auto& m : m_aGouJian) members.push_back(m.get());
    return WriteGouJianFile(file, members);
}

void CYqGLWnd::ClearGouJian() {
    // The context must be current before the members go, since their destructors delete display
    // lists. The name table is emptied with them, because its names lead back to these objects.
    MakeCurrent();
    m_aGouJian.clear();
    m_GouJianNames.Clear();
}

namespace {

// Empties out, then gathers the matching members in list order and returns their number. The
// window still owns them, so the pointers are valid until ClearGouJian or the window's end.
template <class Match>
int Collect(const std::vector<std::unique_ptr<CYq3DGouJian>>& members, std::vector<CYq3DGouJian*>& out, Match match) {
    out.clear();
    for (const auto& m : members) {
        if (match(*m)) out.push_back(m.get());
    }
    return int(out.size());
}

}  // namespace

int CYqGLWnd::GetGouJianAryByID(long id, std::vector<CYq3DGouJian*>& out) const {
    return Collect(m_aGouJian, out, [id](const CYq3DGouJian& m) { return m.m_nID == id; });
}

int CYqGLWnd::GetGouJianAryByZH(long zh, std::vector<CYq3DGouJian*>& out) const {
    return Collect(m_aGouJian, out, [zh](const CYq3DGouJian& m) { return m.m_nZH == zh; });
}

int CYqGLWnd::GetGouJianAryByType(GOUJIAN_3D_TYPE type, std::vector<CYq3DGouJian*>& out) const {
    return Collect(m_aGouJian, out, [type](const CYq3DGouJian& m) { return m.m_nType == type; });
}

CYq3DGouJian* CYqGLWnd::GetTopGouJian(SELECT_BUFFER_DXFWND buffer) const {
    // The filter accepts each name, so the nearest hit wins whatever kind of member it is. kNoName
    // becomes a null result.
    const std::uint32_t name = gl_pick::NearestName(buffer, [](std::uint32_t) { return true; });
    const void* member = name == gl_pick::kNoName ? nullptr : m_GouJianNames.ObjectOf(name);
    return const_cast<CYq3DGouJian*>(static_cast<const CYq3DGouJian*>(member));
}

// Opaque members are drawn first and the faces of transparent ones last, since those blend with
// what is already in the frame and do not write depth. With A transparent and B opaque, the order
// is A's edges, B's faces, B's edges, A's faces.
void CYqGLWnd::DrawScene(unsigned mode) {
    if (mode == GL_SELECT) {
        for (const auto& m : m_aGouJian) m->CallList(GL_SELECT);
        return;
    }
    std::vector<const CYq3DGouJian*> transparent;
    for (const auto& m : m_aGouJian) {
        if (!m->m_bTransparent) {
            m->CallList(mode);
            m->CallEdgeList(mode);
        } else if (m->m_bVisible) {
            m->CallEdgeList(mode);
            transparent.push_back(m.get());
        }
    }
    for (const CYq3DGouJian* m : transparent) m->CallList(mode);
}

void CYqGLWnd::InitScene() {
    CDxfWndGL::InitScene();
    glport::Enable(GL_DEPTH_TEST);
}

// Centres the scene on zero along those axes where it lies wholly to one side of zero, keeps the
// shift in the offsets, then fits the camera to the resulting box.
void CYqGLWnd::FitToScene() {
    const float mins[3] = {m_fMinX, m_fMinY, m_fMinZ}, maxs[3] = {m_fMaxX, m_fMaxY, m_fMaxZ};
    double* offsets[3] = {&m_dOffsetX, &m_dOffsetY, &m_dOffsetZ};
    double shift[3] = {0, 0, 0};
    bool shifted = false;
    for (int a = 0; a < 3; ++a) {
        // A positive product means both limits have the same sign. A range of 1000 to 1010 gives a
        // shift of 1005 and becomes -5 to 5; a range of -2 to 3 gives -6 and stays. A shifted
        // range straddles zero, so a repeated call does not shift it again.
        if (double(mins[a]) * double(maxs[a]) > 1e-5) {
            shift[a] = (double(mins[a]) + double(maxs[a])) / 2;
            *offsets[a] = shift[a];
            shifted = true;
        }
    }
    if (shifted) {
        MakeCurrent();
        for (const auto& m : m_aGouJian) {
            // MoveBy changes the source coordinates alone. The arrays and then the lists must be
            // formed again, or the old position would still be drawn.
            m->MoveBy(float(-shift[0]), float(-shift[1]), float(-shift[2]));
            m->FormArrays();
            m->FormLists();
        }
        m_fMinX = float(m_fMinX - shift[0]), m_fMaxX = float(m_fMaxX - shift[0]);
        m_fMinY = float(m_fMinY - shift[1]), m_fMaxY = float(m_fMaxY - shift[1]);
        m_fMinZ = float(m_fMinZ - shift[2]), m_fMaxZ = float(m_fMaxZ - shift[2]);
    }
    m_Camera.FitBounds(m_fMinX, m_fMinY, m_fMinZ, m_fMaxX, m_fMaxY, m_fMaxZ);
}

void CYqGLWnd::MouseWheel(unsigned, short delta, ui::Point) {
    // The integer division turns a delta of 120 into -1 and -250 into 2. A delta smaller than 100
    // either way gives 0.
    ZoomCamera({0, delta / -100});
    Invalidate();
}

void CYqGLWnd::OnGLMouse(const ui::MouseEvent& e) {
    if (e.action == ui::MouseAction::DoubleClick && e.button == ui::MouseButton::Left) {
        if (m_bPickOnDblClk) {
            const ui::Point p = e.point;
            // Picks within 5 pixels of the point on each side. A miss stores -1, and keeping the
            // id instead of the pointer means nothing dangles once the members are cleared.
            const CYq3DGouJian* m = GetTopGouJian(GetHitsInRect({p.x - 5, p.y - 5, p.x + 5, p.y + 5}, 0));
            m_nPickedGouJianID = m ? m->m_nID : -1;
        }
        return;
    }
    CDxfWndGL::OnGLMouse(e);
}
