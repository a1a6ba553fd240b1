// CYqOpenGLView as a view port: projections, picking by member id,
// snapping, and points on planes and lines.

#include <algorithm>
#include <cmath>

#include <glport/frame.h>
#include <glport/get.h>
#include <glport/matrix.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "gl_pick.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/cursorer.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/opengl_view.h"
#include "spacekernel/space_math.h"

namespace {

CGeoVector ToVector(const CGeoVertex& v) { return {v.x, v.y, v.z}; }

// Takes its argument by value, so the caller's vector keeps its length.
CGeoVector Unit(CGeoVector v) {
    v.Normalize();
    return v;
}

// Rounds to the nearest multiple of u, halves away from zero: trunc cuts towards zero, so the half
// is added or subtracted by sign. With u = 1, 2.5 becomes 3 and -2.5 becomes -3. u must not be 0.
double RoundToUnit(double c, double u) { return c > 0 ? u * std::trunc(c / u + 0.5) : u * std::trunc(c / u - 0.5); }

// The rounding unit of the document's unit index; the units are the
// single-precision values the settings store.
double SnapUnit(const CYqCADDataBase* document) {
    static const float units[] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
    SCENE_SETUPS setups;
    // Without a document the index comes from a default-constructed SCENE_SETUPS.
    if (document) document->GetSceneSetups(setups);
    // Indices above 5 use the largest unit, 100.
    return double(units[std::min<int>(setups.bytes[4], 5)]);
}

void RoundPoint(CGeoVertex& p, double u) {
    p.x = RoundToUnit(p.x, u);
    p.y = RoundToUnit(p.y, u);
    p.z = RoundToUnit(p.z, u);
}

}  // namespace

void CYqOpenGLView::UnProjectScreenPoint(int x, int y, double depth, CGeoVertex& out) {
    CGeoVector world;
    m_Camera.GetWorldCoord(x, y, depth, world);
    out.Set(world.x, world.y, world.z);
}

void CYqOpenGLView::ProjectWorldPoint(const CGeoVertex& p, double& sx, double& sy, double& sz) {
    m_Camera.GetScreenCoord(p.x, p.y, p.z, sx, sy, sz);
}

IViewPort::VIEW_PORT_VIEW_TYPE CYqOpenGLView::GetViewPortViewType() {
    const int type = m_Camera.m_nAnimateKind;
    // Kinds 1 to 6 carry over to the port's view types by number; other kinds count as a free
    // view.
    return type >= 1 && type <= 6 ? VIEW_PORT_VIEW_TYPE(type) : VIEW_PORT_FREE;
}

// The unit vector runs from the eye to the look-at point, so it points into the scene.
void CYqOpenGLView::GetViewPortNormal(CGeoVector& out) {
    CGeoVector eye, at;
    m_Camera.GetEyePos(&eye.x, &eye.y, &eye.z);
    m_Camera.GetLookAtPos(&at.x, &at.y, &at.z);
    out = Unit({at.x - eye.x, at.y - eye.y, at.z - eye.z});
}

int CYqOpenGLView::GetSnapSize() { return m_pCursorer->GetCursorStructure()->size; }

float CYqOpenGLView::GetGridSize() { return m_pWorkPlanes->GetActiveWorkPlaneGridSize(); }

IViewPort::SELECT_BUFFER CYqOpenGLView::GetHitsInRect(const ui::Rect& rect, int mode) {
    // Zero hits with a null record pointer is a result that NearestName accepts as nothing hit.
    if (!MakeCurrent()) return {0, nullptr};
    return gl_pick::PickInRect(rect, [&] { DrawScene(GL_SELECT, mode); });
}

// The filter takes unnamed records too, so an unnamed hit in front yields null and not the named
// member behind it.
CGouJian3D* CYqOpenGLView::GetTopObject(SELECT_BUFFER buffer) {
    const std::uint32_t name = gl_pick::NearestName(buffer, [](std::uint32_t) { return true; });
    return name == gl_pick::kNoName || !m_pDataBase ? nullptr : m_pDataBase->FindGouJian(name);
}

// The type is tested while searching, so a member of the wanted type is found even when one of
// another type lies in front of it.
CGouJian3D* CYqOpenGLView::GetTopObjectByType(SELECT_BUFFER buffer, std::uint8_t type) {
    if (!m_pDataBase) return nullptr;
    const std::uint32_t name = gl_pick::NearestName(buffer, [&](std::uint32_t id) {
        if (id == gl_pick::kNoName) return false;
        const CGouJian3D* member = m_pDataBase->FindGouJian(id);
        return member && member->get_Gjlx() == type;
    });
    return name == gl_pick::kNoName ? nullptr : m_pDataBase->FindGouJian(name);
}

// An overflowed selection buffer reports -1 hits and therefore counts as no object.
bool CYqOpenGLView::IsOnAnyObject(SELECT_BUFFER buffer) { return buffer.hits > 0; }

// The ray starts at the eye and passes through the pixel's world point at depth 0; its direction
// has unit length.
void CYqOpenGLView::PickRay(int x, int y, CGeoVertex& start, CGeoVector& dir) {
    CGeoVertex p;
    UnProjectScreenPoint(x, y, 0, p);
    m_Camera.GetEyePos(&start.x, &start.y, &start.z);
    dir = Unit({p.x - start.x, p.y - start.y, p.z - start.z});
}

bool CYqOpenGLView::ProjectScreenPointOnPlane(int x, int y, CGeoVector& normal, double d, CGeoVertex& out) {
    out.Set(0, 0, 0);
    CGeoVertex eye;
    CGeoVector dir;
    PickRay(x, y, eye, dir);
    // The value 2 is the one result treated as a hit.
    return CYqSpaceMath::IntersectPlaneAndLine(normal, d, ToVector(eye), dir, out) == 2;
}

// Finds the point on a 3D line that appears under the cursor. It lays a plane through the cursor's
// line of sight, crossing the line as seen on screen, and intersects the line with that plane.
bool CYqOpenGLView::ProjectScreenPointOnLine(int x, int y, const CGeoVertex& p, const CGeoVector& dir,
                                             CGeoVertex& out) {
    out.Set(0, 0, 0);
    double s0x, s0y, s0z, s1x, s1y, s1z;
    ProjectWorldPoint(p, s0x, s0y, s0z);
    // A second point 100 lengths of dir along shows which way the line runs on screen. If the two
    // are less than 3 pixels apart in both directions, the call fails with out at the origin.
    ProjectWorldPoint(CGeoVertex(p.x + 100 * dir.x, p.y + 100 * dir.y, p.z + 100 * dir.z), s1x, s1y, s1z);
    const double dx = std::fabs(s0x - s1x), dy = std::fabs(s0y - s1y);
    if (dx < 3 && dy < 3) return false;  // seen end-on
    CGeoVertex a, b, c;
    UnProjectScreenPoint(x, y, 0, a);
    // The plane's second point is taken across the line's main screen direction. A line with dx =
    // 80 and dy = 5 gets a point 10 pixels below the cursor, so the plane is upright on screen and
    // cuts it.
    if (dx > dy) UnProjectScreenPoint(x, y + 10, 0, b);
    else UnProjectScreenPoint(x + 10, y, 0, b);
    UnProjectScreenPoint(x, y, 1.0, c);
    CGeoVector n;
    double d = 0;
    if (!CYqSpaceMath::PlaneFromPoints(ToVector(a), ToVector(b), ToVector(c), n, d)) return false;
    return CYqSpaceMath::IntersectPlaneAndLine(n, d, ToVector(p), Unit(dir), out) == 2;
}

// The number of fixed axes picks the method: three return the reference itself, one intersects the
// cursor ray with a plane, and two search along the remaining axis.
void CYqOpenGLView::GetPointAfterFixing(int x, int y, bool fixX, bool fixY, bool fixZ, const CGeoVertex& ref,
                                        CGeoVertex& out) {
    if (fixX && fixY && fixZ) {
        out = ref;
        return;
    }
    const int fixed = int(fixX) + int(fixY) + int(fixZ);
    if (fixed == 1) {
        CGeoVertex eye;
        CGeoVector dir;
        PickRay(x, y, eye, dir);
        const CGeoVector n(fixX ? 1 : 0, fixY ? 1 : 0, fixZ ? 1 : 0);
        // The plane is n·p + d = 0, hence the minus sign: fixing z at 5 gives n = (0, 0, 1) and d
        // = -5. If the ray misses it, out keeps its earlier value.
        const double d = -(fixX ? ref.x : fixY ? ref.y : ref.z);
        CGeoVertex hit;
        if (CYqSpaceMath::IntersectPlaneAndLine(n, d, ToVector(eye), dir, hit) == 2) out = hit;
        return;
    }
    // The direction is the free axis: with x and y fixed it is (0, 0, 1). With nothing fixed it is
    // zero, which ProjectScreenPointOnLine rejects as end-on.
    const CGeoVector along(fixY && fixZ ? 1 : 0, fixX && fixZ ? 1 : 0, fixX && fixY ? 1 : 0);
    ProjectScreenPointOnLine(x, y, ref, along, out);
}

// Fixed axes take precedence over the snap mode, and mode 0 bypasses the work planes. Both of
// these cases clear the plane flags, so a plane used for an earlier point is not taken for this
// one.
void CYqOpenGLView::GetWorldPointAfterSnap(const GET_SNAP_IN& in, GET_SNAP_OUT& out) {
    const double u = SnapUnit(m_pDataBase);
    if (in.fixX || in.fixY || in.fixZ) {
        GetPointAfterFixing(in.x, in.y, in.fixX, in.fixY, in.fixZ, in.reference, out.point);
        RoundPoint(out.point, u);
        m_pWorkPlanes->SetUsingPlanePoint(false);
        out.onWorkPlane = false;
        return;
    }
    if (in.mode == 0) {
        UnProjectScreenPoint(in.x, in.y, 0, out.point);
        RoundPoint(out.point, u);
        m_pWorkPlanes->SetUsingPlanePoint(false);
        out.onWorkPlane = false;
        return;
    }
    CGeoVertex p;
    UnProjectScreenPoint(in.x, in.y, 0, p);
    CGeoVertex start;
    CGeoVector dir;
    if (m_Camera.m_bPerspective) {
        PickRay(in.x, in.y, start, dir);
    } else {
        // In a parallel view the lines of sight share one direction instead of meeting at the eye,
        // so the start is set back from the cursor's point by the focal length along the view
        // direction.
        GetViewPortNormal(dir);
        const double f = m_Camera.GetFocalLength();
        start.Set(p.x - f * dir.x, p.y - f * dir.y, p.z - f * dir.z);
    }
    const CGeoVertex* q = m_pWorkPlanes->GetPointOnWorkPlanes(&start, &dir);
    // Falls back to the depth 0 point when no work plane gives one. Rounding works on a copy,
    // leaving the point behind q unchanged.
    CGeoVertex v = q ? *q : p;
    RoundPoint(v, u);
    // Mode 1 means the view's own snap type; other values are the snap type themselves.
    const int snap = in.mode == 1 ? m_nSnapType : in.mode;
    if (snap == SNAP_NONE) {
        out.point = v;
        m_pWorkPlanes->SetUsingPlanePoint(q != nullptr);
        out.onWorkPlane = q != nullptr;
        // The plane's value and normal are filled in only when the point came from a work plane,
        // so callers should test onWorkPlane before reading them.
        if (q) m_pWorkPlanes->GetCurrentWorkPlane(out.planeValue, out.planeNormal);
        return;
    }
    // Object snapping picks around the cursor; no snap kind is defined
    // yet, so the caller's output stays as it was.
    const int s = GetSnapSize();
    GetHitsInRect({in.x - s, in.y - s, in.x + s, in.y + s}, 1);
}
