/*
 * Tests an axis-aligned box for points and for other boxes: containment includes the faces without
 * tolerance, while boxes up to 1e-5 apart on an axis still overlap.
 */
#include "spacekernel/box3d.h"

namespace {
constexpr double kOverlapSlack = 1e-5;
}

int CYqBox3D::IsPointInMe(double x, double y, double z) const {
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax && zmin <= z && z <= zmax;
}

int CYqBox3D::Overlap(const CYqBox3D& other) const {
    if (other.xmax + kOverlapSlack < xmin || other.xmin - kOverlapSlack > xmax) return 0;
    if (other.ymax + kOverlapSlack < ymin || other.ymin - kOverlapSlack > ymax) return 0;
    if (other.zmax + kOverlapSlack < zmin || other.zmin - kOverlapSlack > zmax) return 0;
    return 1;
}
