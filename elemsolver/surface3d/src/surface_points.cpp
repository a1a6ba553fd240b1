// Meshing coordinates of a member's boundary, the third point of its plane
// and the reference directions of its shells.

#include <cmath>
#include <vector>

#include "calcframe/geo_measure.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/surface3d.h"
#include "surface_math.h"

namespace elemsolver::surface3d::points {


// Supplies the meshing coordinates of a member's boundary and the reference directions of its
// shell elements. Domain types 1 to 4 are read in unrolled coordinates, others at the real node
// positions; Get3stPoint takes its points from GetDomainPoint, so both work in the same
// coordinates. The direction functions zero their output first and return 1 only when a direction
// was found. GetDomainSvector builds an axis from curved boundary lines, except for type 4, which
// goes to GetSpiralSvector.
bool Developed(const CJsDomain3D& d) { return d.m_nDomainType >= 1 && d.m_nDomainType <= 4; }

// Also fills corners, in the element's node order; RadialCrossNormal relies on that order for the
// sign of its normal.
V3 Centroid(const CEleShellTri3Thick& e, V3 corners[3]) {
    double x[3], y[3], z[3];
    e.GetNodeXYZ(x, y, z);
    for (int k = 0; k < 3; ++k) corners[k] = {x[k], y[k], z[k]};
    return (1.0 / 3.0) * (corners[0] + corners[1] + corners[2]);
}

void Zero(double* out) { out[0] = out[1] = out[2] = 0.0; }

// The plan radial direction from D crossed with the element's normal.
int RadialCrossNormal(V3 D, CEleShellTri3Thick* element, double* out) {
    Zero(out);
    if (!element) return 0;
    V3 corners[3];
    const V3 G = Centroid(*element, corners);
    V3 rho, n;
    // Fails when the centroid lies over D in plan or the triangle has no area. Both vectors are
    // unit, but their product is as long as the sine of the angle between them: rho = (1,0,0) with
    // n = (0,0,1) gives (0,-1,0).
    if (!UnitOf(Plan(G - D), rho) || !UnitOf(Cross(corners[1] - corners[0], corners[2] - corners[0]), n)) return 0;
    ToArray(Cross(rho, n), out);
    return 1;
}

}  // namespace elemsolver::surface3d::points

namespace elemsolver {

// Writes three doubles per node in the order of m_cNode, so out must hold 3 * m_cNode.size()
// values. Returns the node count, 0 without a member or domain.
int GetDomainPoint(CJsMianGouJian3D* member, double* out) {
    using namespace surface3d;
    using namespace surface3d::points;
    const CJsDomain3D* domain = member ? member->m_pDomain : nullptr;
    if (!domain) return 0;
    const bool developed = Developed(*domain);
    int k = 0;
    for (const CJsNode3D* node : domain->m_cNode) {
        ToArray(developed ? UnrollPt(node) : At(node), out + 3 * k);
        ++k;
    }
    return k;
}

// Looks for a boundary point that spans the plane together with the first two and is reached from
// the first without leaving the domain. Returns 1 on every path and leaves out untouched when no
// point qualifies, so a caller that must tell the cases apart has to preset out.
int Get3stPoint(CJsMianGouJian3D* member, double* out, double T) {
    using namespace surface3d;
    using namespace surface3d::points;
    if (!member || !member->m_pDomain) return 1;
    std::vector<double> points(3 * member->m_pDomain->m_cNode.size());
    const int n = GetDomainPoint(member, points.data());
    auto P = [&](int k) { return FromArray(points.data() + 3 * k); };
    // A triangle offers a single candidate, which is taken without further tests.
    if (n == 3) {
        ToArray(P(2), out);
        return 1;
    }
    if (n < 3) return 1;
    const V3 P0 = P(0), P1 = P(1);
    double frame[9];
    bool framed = false;
    for (int k = 2; k < n && !framed; ++k) {
        // The detour over P1 is zero when P(k) lies straight beyond it. With P0 = (0,0) and P1 =
        // (1,0), the point (2,0) gives 1 + 1 - 2 = 0 and is skipped, while (1,1) gives about
        // 0.586.
        if (Dist(P0, P1) + Dist(P1, P(k)) - Dist(P0, P(k)) <= T) continue;
        Get3pLamda(P0.x, P0.y, P0.z, P1.x, P1.y, P1.z, P(k).x, P(k).y, P(k).z, frame);
        framed = true;
    }
    if (!framed) return 1;
    std::vector<float> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // The samples below pass through the same frame, so polygon and samples stay comparable;
        // float is what in_domain takes.
        const V3 local = ToLocal(frame, P(k));
        xs[static_cast<std::size_t>(k)] = static_cast<float>(local.x);
        ys[static_cast<std::size_t>(k)] = static_cast<float>(local.y);
    }
    V3 along;
    if (!UnitOf(P1 - P0, along)) return 1;
    for (int j = 2; j < n; ++j) {
        V3 towards;
        // Skips points that coincide with P0 or lie within about 0.8 degrees of the first edge's
        // direction.
        if (!UnitOf(P(j) - P0, towards) || Dot(towards, along) > 0.9999) continue;
        bool inside = true;
        // The eleven samples include both ends, which are boundary nodes, so a candidate passes
        // only if in_domain accepts those too.
        for (int s = 0; s <= 10 && inside; ++s) {
            const double t = s / 10.0;
            const V3 local = ToLocal(frame, P0 + t * (P(j) - P0));
            inside = in_domain(n, xs.data(), ys.data(), static_cast<float>(local.x), static_cast<float>(local.y)) != 0;
        }
        if (inside) {
            ToArray(P(j), out);
            return 1;
        }
    }
    return 1;
}

int GetDomainSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out, double T) {
    using namespace surface3d;
    using namespace surface3d::points;
    Zero(out);
    const CJsDomain3D* domain = member ? member->m_pDomain : nullptr;
    if (!domain || !element) return 0;
    if (domain->m_nDomainType == 4) return GetSpiralSvector(member, element, out, T);
    std::vector<const CJsLine3D*> curved;
    for (const CJsLine3D* line : domain->m_cLine)
        if (line->m_nLineType != 0) curved.push_back(line);
    // Two curved lines are needed to give two centres; type 3 manages with one, since its second
    // point is an unrolled centre.
    if (curved.empty() || (curved.size() < 2 && domain->m_nDomainType != 3)) return 0;
    const V3 C0 = FromArray(curved[0]->m_fCenter);
    const V3 C1 = FromArray(domain->m_nDomainType == 3 ? curved.back()->m_fUnrollCenter : curved[1]->m_fCenter);
    if (std::fabs(C1.x - C0.x) <= T && std::fabs(C1.y - C0.y) <= T && std::fabs(C1.z - C0.z) <= T) return 0;
    V3 corners[3];
    const V3 G = Centroid(*element, corners);
    double foot[4];
    GetDist_Point_Line(G.x, G.y, G.z, C0.x, C0.y, C0.z, C1.x, C1.y, C1.z, foot);
    V3 rho, axis;
    // No radial direction exists when the centroid lies on the axis.
    if (!UnitOf(G - FromArray(foot), rho) || !UnitOf(C1 - C0, axis)) return 0;
    // The axis points upward: by z, else by y, else by x.
    const double dz = C1.z - C0.z, dy = C1.y - C0.y, dx = C1.x - C0.x;
    // A component within T of zero does not decide. Centres at z = 5 and then z = 1 give dz = -4,
    // so the axis is turned to +z and the order of the lines does not affect the sign.
    const double decide = std::fabs(dz) > T ? dz : std::fabs(dy) > T ? dy : dx;
    if (decide < 0) axis = -1.0 * axis;
    ToArray(Cross(rho, axis), out);
    return 1;
}

int GetSpiralSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out, double) {
    using namespace surface3d;
    using namespace surface3d::points;
    Zero(out);
    const CJsDomain3D* domain = member ? member->m_pDomain : nullptr;
    if (!domain) return 0;
    // The first line of type 3 settles the result, even if RadialCrossNormal then returns 0. The
    // tolerance argument is ignored.
    for (const CJsLine3D* line : domain->m_cLine)
        if (line->m_nLineType == 3) return RadialCrossNormal(FromArray(line->m_fUnrollCenter), element, out);
    return 0;
}

int GetYuanHuanSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out, double) {
    using namespace surface3d;
    using namespace surface3d::points;
    Zero(out);
    const CJsDomain3D* domain = member ? member->m_pDomain : nullptr;
    if (!domain) return 0;
    // Same search as in GetSpiralSvector, but for a line of type 1 and its real centre.
    for (const CJsLine3D* line : domain->m_cLine)
        if (line->m_nLineType == 1) return RadialCrossNormal(FromArray(line->m_fCenter), element, out);
    return 0;
}

}  // namespace elemsolver
