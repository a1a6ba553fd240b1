#pragma once
// The geometry of one CDomainEdge, shared by the region sources.

#include "calcframe/geo_region.h"

namespace calcframe::detail {

struct EdgeGeom {
    double sx, sy;  // start
    double ex, ey;  // end (the next edge's start)
    bool arc;
    double cx, cy, r;
    double t0, t1;  // polar angles of start and end about the centre, t1 − t0 the signed sweep
};

EdgeGeom DescribeEdge(const CDomainEdge& edge, const CDomainEdge& next);

}  // namespace calcframe::detail
