#pragma once
// The slab of the horizontal driver's benchmarks: 60 x 40 m with an arc for its top
// edge, four square holes, six beams meeting at model points, supports on
// the straight edges and self weight; optionally with loads (200 point
// loads, 30 line loads on virtual members along and across the slab, 10
// local area loads and one transfer of each kind).

#include "elemsolver/fem_data_easy2d.h"

namespace bench {

// Fills an empty model. Without loads the geometry stays the same (the
// points, virtual members and load domains are there), only nothing is
// loaded.
void BuildBenchSlab(CFemDataEasy2D& model, double divLen, bool loads);

// The wall of the vertical driver's benchmark: 40 x 20 m of drilling
// triangles with two openings, beams along its four edges, the bottom
// fixed, self weight; with loads 100 point loads, 30 line loads of types
// 2-10 on virtual members along and across the wall and 10 local area
// loads (the geometry is the same without them).
void BuildBenchWall(CFemDataEasy2D& model, double divLen, bool loads);

}  // namespace bench
