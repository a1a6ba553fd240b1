/*
 * Builds axis-parallel boxes from points, then compares and combines them. A box starts as its
 * first point and widens with each further one, so the zero defaults never count as a point. Union
 * and intersection change the box in place and compare exactly; the overlap test alone allows a
 * tolerance.
 */
#include "sb_tolerance.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::kTol;

CYQSBBound::CYQSBBound(const CGeoVertex& first, const CGeoVertex& second,
                       const CGeoVertex& third) {
    SetBound(first, second, third);
}

CYQSBBound::CYQSBBound(const std::vector<CGeoVertex>& points) {
    if (points.empty()) return;
    StartAt(points.front());
    for (std::size_t k = 1; k < points.size(); ++k) CheckVertex(points[k]);
}

void CYQSBBound::SetBound(const CGeoVertex& first, const CGeoVertex& second,
                          const CGeoVertex& third) {
    StartAt(first);
    CheckVertex(second);
    CheckVertex(third);
}

void CYQSBBound::StartAt(const CGeoVertex& p) {
    xmax = xmin = p.x;
    ymax = ymin = p.y;
    zmax = zmin = p.z;
}

void CYQSBBound::CheckVertex(const CGeoVertex& p) {
    // The else is enough while min <= max, which StartAt establishes: no coordinate can then lie
    // beyond both ends.
    if (p.x > xmax) xmax = p.x;
    else if (p.x < xmin) xmin = p.x;
    if (p.y > ymax) ymax = p.y;
    else if (p.y < ymin) ymin = p.y;
    if (p.z > zmax) zmax = p.z;
    else if (p.z < zmin) zmin = p.z;
}

int CYQSBBound::Overlap(const CYQSBBound& o) const {
    // Near misses count as overlap: against xmax = 1, a box starting at 1.000005 overlaps, one
    // starting at 1.00002 does not.
    if (o.xmax + kTol < xmin || o.xmin - kTol > xmax) return 0;
    if (o.ymax + kTol < ymin || o.ymin - kTol > ymax) return 0;
    if (o.zmax + kTol < zmin || o.zmin - kTol > zmax) return 0;
    return 1;
}

void CYQSBBound::Uint(const CYQSBBound& o) {
    if (o.xmax > xmax) xmax = o.xmax;
    if (o.ymax > ymax) ymax = o.ymax;
    if (o.zmax > zmax) zmax = o.zmax;
    if (o.xmin < xmin) xmin = o.xmin;
    if (o.ymin < ymin) ymin = o.ymin;
    if (o.zmin < zmin) zmin = o.zmin;
}

void CYQSBBound::Intersert(const CYQSBBound& o) {
    if (o.xmax < xmax) xmax = o.xmax;
    if (o.ymax < ymax) ymax = o.ymax;
    if (o.zmax < zmax) zmax = o.zmax;
    if (o.xmin > xmin) xmin = o.xmin;
    if (o.ymin > ymin) ymin = o.ymin;
    if (o.zmin > zmin) zmin = o.zmin;
}
