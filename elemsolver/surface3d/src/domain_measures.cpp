// Measures of a domain taken in its own plane: the boundary's edge records
// in the domain frame, then the region measures of the framework.

#include <vector>

#include "calcframe/geo_region.h"
#include "elemsolver/js_objects3d.h"
#include "surface_math.h"

// Measures a domain in its own plane: area, perimeter, centroid, and whether a point lies inside.
// GetInfo turns nodes and lines into flat edge records through the domain frame and computes only
// what the caller passed pointers for; the short methods are single calls of it. Node i and line i
// make edge i, so both lists must follow the boundary in the same order. It returns 0 without
// nodes or with fewer lines than nodes, the point test's result if a point was given, and 1
// otherwise.
int CJsDomain3D::GetInfo(double* area, double* perimeter, double* cx, double* cy, double* cz, double* px,
                         double* py, double* pz, int* project) {
    using namespace elemsolver::surface3d;
    const std::size_t n = m_cNode.size();
    if (n == 0 || m_cLine.size() < n) return 0;
    double frame[9];
    GetDomainLamda(frame);
    std::vector<CDomainEdge> edges(n);
    double z0 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const CJsLine3D& line = *m_cLine[i];
        const int curved = line.m_nLineType != 0 ? 1 : 0;
        const V3 start = ToLocal(frame, At(m_cNode[i]));
        const V3 centre = ToLocal(frame, FromArray(line.m_fCenter));
        // The first node's height stands for the whole plane and is needed to bring the flat
        // centroid back into space.
        if (i == 0) z0 = start.z;
        CDomainEdge& e = edges[i];
        e.kind = 1, e.arc = curved, e.dir = curved;
        e.x = static_cast<float>(start.x), e.y = static_cast<float>(start.y);
        e.cx = static_cast<float>(centre.x), e.cy = static_cast<float>(centre.y);
    }
    const int count = static_cast<int>(n);
    if (area) *area = CPointInDomain::Get_Area(count, edges.data());
    if (perimeter) *perimeter = CPointInDomain::Get_ZhouChang(count, edges.data());
    if (cx && cy && cz) {
        double u = 0.0, v = 0.0;
        CPointInDomain::Get_Centroid(count, edges.data(), u, v);
        const V3 c = ToGlobal(frame, {u, v, z0});
        *cx = c.x, *cy = c.y, *cz = c.z;
    }
    if (px && py && pz) {
        // Only whether project is null counts, not its value. Without it, px and py are taken as
        // already in the domain frame.
        double u = *px, v = *py;
        if (project) {
            const V3 local = ToLocal(frame, {*px, *py, *pz});
            u = local.x, v = local.y;
        }
        return CPointInDomain::Point_In_Domain(count, edges.data(), u, v, m_fTol);
    }
    return 1;
}

double CJsDomain3D::GetArea() {
    using namespace elemsolver::surface3d;
    // Stays 0 when GetInfo gives up early.
    double area = 0.0;
    GetInfo(&area, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return area;
}

double CJsDomain3D::GetPerimeter() {
    using namespace elemsolver::surface3d;
    double perimeter = 0.0;
    GetInfo(nullptr, &perimeter, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return perimeter;
}

int CJsDomain3D::GetCentroid(double* cx, double* cy, double* cz) {
    using namespace elemsolver::surface3d;
    GetInfo(nullptr, nullptr, cx, cy, cz, nullptr, nullptr, nullptr, nullptr);
    return 1;
}

int CJsDomain3D::PointInDomain(double x, double y, double z, int* project) {
    using namespace elemsolver::surface3d;
    return GetInfo(nullptr, nullptr, nullptr, nullptr, nullptr, &x, &y, &z, project);
}
