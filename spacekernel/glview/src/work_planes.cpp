/*
 * Keeps three work planes, one across each world axis, finds where a ray meets them and draws
 * their grids. GetPointOnWorkPlanes stores the plane it hit and the point, and both the
 * highlighting and GetCurrentWorkPlane work from that last result. DrawWorkPlanes derives each
 * grid step from the distance to the eye and stores it in the plane, where
 * GetActiveWorkPlaneGridSize later reads it. A grid size is therefore as old as the last drawing
 * that reached its plane.
 */
#include "spacekernel/work_planes.h"

#include <cfloat>
#include <cmath>

#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/state.h>
#include <glport/frame.h>

#include "spacekernel/camera.h"
#include "spacekernel/space_math.h"

namespace {

CGeoVector AxisOf(int axis) { return {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0}; }

double Component(const CGeoVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

double Component(const CGeoVertex& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

CGeoVertex PointOnPlane(int axis, double position, double a, double b) {
    // a and b are the in-plane coordinates: (Y, Z), (X, Z) or (X, Y).
    if (axis == 0) return {position, a, b};
    // This order of a and b must agree with the ia and ib chosen in DrawWorkPlanes.
    if (axis == 1) return {a, position, b};
    return {a, b, position};
}

}  // namespace

// Rounds down to a multiple of g. trunc goes towards zero, hence the extra step for negative
// values: with g = 1, 2.5 gives 2 and -2.5 gives -3. Zero and exact negative multiples also move a
// step down, so 0 gives -1.
double floor_g(double a, double g) {
    double n = std::trunc(a / g);
    if (a <= 0) n -= 1;
    return n * g;
}

// Each step is a tenth of its limit, and limits are inclusive: a distance of 10 gives step 1,
// while 25 falls under the limit 100 and gives 10. Beyond the table the step stays at 100000.
double GridStepForDistance(double distance) {
    static const double limits[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000, 100000};
    static const double steps[] = {0.0001, 0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000};
    const double s = std::fabs(distance);
    for (int i = 0; i < 9; ++i)
        if (s <= limits[i]) return steps[i];
    return 100000.0;
}

CPlanes::CPlanes() {
    // Plane i gets colour channel i, which makes x red, y green and z blue.
    for (int i = 0; i < 3; ++i) m_Planes[i].colour[i] = 1.0f;
    m_Planes[2].enabled = 1;
}

CPlanes::CPlanes(const CPlanes& other) { *this = other; }

// The active plane and the plane point are not copied: the pointer would lead into the other
// object's array, and the point is owned through a unique_ptr.
CPlanes& CPlanes::operator=(const CPlanes& other) {
    if (this == &other) return *this;
    for (int i = 0; i < 3; ++i) m_Planes[i] = other.m_Planes[i];
    m_nMarkerCount = other.m_nMarkerCount;
    m_bUsingPlanePoint = other.m_bUsingPlanePoint;
    return *this;
}

CPlanes::~CPlanes() = default;

// The subtraction is valid because m_pActivePlane is set only to elements of m_Planes; -1 stands
// for no active plane.
int CPlanes::ActivePlane() const { return m_pActivePlane ? int(m_pActivePlane - m_Planes) : -1; }

// The returned point belongs to this object and lasts until the next call, which discards the
// previous result even when its arguments are null.
CGeoVertex* CPlanes::GetPointOnWorkPlanes(CGeoVertex* origin, CGeoVector* dir) {
    m_pActivePlane = nullptr;
    m_pPlanePoint.reset();
    if (!origin || !dir) return nullptr;
    const CGeoVector start(*origin);
    double best = DBL_MAX;
    CGeoVertex bestPoint;
    // The first pass takes only planes that the ray meets fairly squarely, and the second admits
    // the rest if nothing was hit. For a direction of (0.1, 0, -0.99) an enabled z plane wins over
    // a nearer x plane. The 0.5 limit presumes a direction of unit length.
    for (int pass = 0; pass < 2 && !m_pActivePlane; ++pass) {
        for (int axis = 0; axis < 3; ++axis) {
            const WORK_PLANE& plane = m_Planes[axis];
            if (!plane.enabled) continue;
            if (pass == 0 && std::fabs(Component(*dir, axis)) <= 0.5) continue;
            CGeoVertex q;
            // The plane equation carries the negated position: z = 3 is written as z - 3 = 0.
            const double d = -double(plane.position);
            if (CYqSpaceMath::IntersectPlaneAndLine(AxisOf(axis), d, start, *dir, q) != 2) continue;
            const CGeoVector ahead(q.x - origin->x, q.y - origin->y, q.z - origin->z);
            // A product that is not clearly positive means the hit lies behind the origin or
            // practically on it.
            if (ahead * *dir <= 1e-5) continue;
            const double distance = ahead.Length();
            if (distance > 1e-5 && distance < best) {
                best = distance;
                bestPoint = q;
                m_pActivePlane = &m_Planes[axis];
            }
        }
    }
    if (!m_pActivePlane) return nullptr;
    m_pPlanePoint = std::make_unique<CGeoVertex>(bestPoint);
    return m_pPlanePoint.get();
}

// Without an active plane both outputs keep their old values, so the caller has to initialise
// them.
void CPlanes::GetCurrentWorkPlane(double& value, CGeoVector& normal) const {
    if (!m_pActivePlane) return;
    value = m_pActivePlane->position;
    normal = AxisOf(ActivePlane());
}

// Takes the first enabled plane in the order z, y, x, whichever plane the last ray hit.
float CPlanes::GetActiveWorkPlaneGridSize() const {
    for (int axis = 2; axis >= 0; --axis)
        if (m_Planes[axis].enabled) return m_Planes[axis].gridSize;
    return 0.0f;
}

void CPlanes::DrawWorkPlanes(C3dCamera* camera, bool highlight) {
    if (!camera) return;
    // The matching PopAttrib is at the end, so nothing between may return early. The saved group
    // covers the enable switches, not the current colour.
    glport::PushAttrib(GL_ENABLE_BIT);
    glport::Enable(GL_BLEND);
    glport::Disable(GL_CULL_FACE);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_TEXTURE_2D);
    glport::Disable(GL_LINE_SMOOTH);
    glport::Disable(GL_DEPTH_TEST);
    for (int axis = 0; axis < 3; ++axis) {
        WORK_PLANE& plane = m_Planes[axis];
        if (!plane.enabled || !plane.visible) continue;
        CGeoVector normal = AxisOf(axis);
        CGeoVertex centre;
        if (!camera->ProjectCenterOfScreenOnPlane(-double(plane.position), normal, centre)) continue;
        const bool lit = highlight && m_pActivePlane == &plane && m_bUsingPlanePoint;
        const float alpha = plane.transparency + (lit ? 0.4f : 0.1f);
        const float boldAlpha = plane.transparency + (lit ? 0.6f : 0.3f);
        double ex = 0, ey = 0, ez = 0;
        camera->GetEyePos(&ex, &ey, &ez);
        const double g = GridStepForDistance(centre.Distance(CGeoVertex(ex, ey, ez)));
        plane.gridSize = float(g);
        // ia and ib are the two axes lying in the plane: 1 and 2 for x, 0 and 2 for y, 0 and 1 for
        // z.
        const int ia = axis == 0 ? 1 : 0;
        const int ib = axis == 2 ? 1 : 2;
        const double ca = Component(centre, ia), cb = Component(centre, ib);
        // The ends are snapped to multiples of g, so lines keep their world positions while the
        // view moves. With ca = 2.5 and g = 1 they run from -5 to 9, which is 15 lines.
        const double a0 = floor_g(ca - 7 * g, g), a1 = floor_g(ca + 7 * g, g);
        const double b0 = floor_g(cb - 7 * g, g), b1 = floor_g(cb + 7 * g, g);
        const auto colourFor = [&](double coordinate) {
            // Every tenth line is black and stronger: at g = 1 the coordinate 20 gives ratio 2,
            // while 7 gives 0.7 and keeps the plane's colour.
            const double ratio = coordinate / (10 * g);
            if (std::fabs(ratio - std::trunc(ratio)) < 1e-5) glport::Color4f(0, 0, 0, boldAlpha);
            else glport::Color4f(plane.colour[0], plane.colour[1], plane.colour[2], alpha);
        };
        glport::Begin(GL_LINES);
        // Rounding absorbs floating-point error in the quotient; truncation could lose the last
        // line.
        const int linesA = int(std::lround((a1 - a0) / g));
        for (int i = 0; i <= linesA; ++i) {
            const double a = a0 + i * g;
            colourFor(a);
            const CGeoVertex p = PointOnPlane(axis, plane.position, a, b0);
            const CGeoVertex q = PointOnPlane(axis, plane.position, a, b1);
            glport::Vertex3d(p.x, p.y, p.z);
            glport::Vertex3d(q.x, q.y, q.z);
        }
        const int linesB = int(std::lround((b1 - b0) / g));
        for (int i = 0; i <= linesB; ++i) {
            const double b = b0 + i * g;
            colourFor(b);
            const CGeoVertex p = PointOnPlane(axis, plane.position, a0, b);
            const CGeoVertex q = PointOnPlane(axis, plane.position, a1, b);
            glport::Vertex3d(p.x, p.y, p.z);
            glport::Vertex3d(q.x, q.y, q.z);
        }
        glport::End();
    }
    if (highlight && m_pPlanePoint && m_pActivePlane && m_pActivePlane->gridSize > 1.1920929e-7f &&
        m_nMarkerCount > 0 && m_bUsingPlanePoint) {
        const int axis = ActivePlane();
        const WORK_PLANE& plane = *m_pActivePlane;
        // The cross at the hit point is one grid step wide and high: at (3, 4) with step 1 it
        // spans 2.5 to 3.5 and 3.5 to 4.5.
        const double half = plane.gridSize / 2.0;
        const int ia = axis == 0 ? 1 : 0;
        const int ib = axis == 2 ? 1 : 2;
        const double ca = Component(*m_pPlanePoint, ia), cb = Component(*m_pPlanePoint, ib);
        glport::Color4f(plane.colour[0], plane.colour[1], plane.colour[2], 1.0f);
        glport::Begin(GL_LINES);
        for (const auto& [p, q] : {std::pair{PointOnPlane(axis, plane.position, ca - half, cb),
                                             PointOnPlane(axis, plane.position, ca + half, cb)},
                                   std::pair{PointOnPlane(axis, plane.position, ca, cb - half),
                                             PointOnPlane(axis, plane.position, ca, cb + half)}}) {
            glport::Vertex3d(p.x, p.y, p.z);
            glport::Vertex3d(q.x, q.y, q.z);
        }
        glport::End();
    }
    glport::PopAttrib();
}
