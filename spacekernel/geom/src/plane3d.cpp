/*
 * Builds planes through the shared plane operations and classifies points against them.
 */
#include "spacekernel/plane3d.h"

#include "spacekernel/space_math.h"
#include "vector_ops.h"

CYqPlane3D::CYqPlane3D(const CGeoVector& n, const CGeoVertex& point)
    : CGeoVector(n), d(CYqSpaceMath::Get_Plane_D(n, point)) {}

CYqPlane3D::CYqPlane3D(const CGeoVertex& p1, const CGeoVertex& p2, const CGeoVertex& p3)
    : CGeoVector(0.0, 0.0, 0.0), d(0.0) {
    CYqSpaceMath::PlaneFromPoints(spacekernel::Vec(p1), spacekernel::Vec(p2),
                                  spacekernel::Vec(p3), *this, d);
}

int CYqPlane3D::IsPointOnMe(const CGeoVertex& P) const {
    // With normal (0, 0, 2) and d = -4, z = 2.000004 gives 8e-6 and counts as on the plane, while
    // z = 2.00001 gives 2e-5 and returns 1.
    const double s = x * P.x + y * P.y + z * P.z + d;
    if (s < -CYqSpaceMath::kEps) return -1;
    if (s > CYqSpaceMath::kEps) return 1;
    return 0;
}
