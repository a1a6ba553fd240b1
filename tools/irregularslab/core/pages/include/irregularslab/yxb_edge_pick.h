#pragma once
// The boundary edge a pick in the figure page's sketch names.

#include <calcframe/geo_types.h>

class CYxbData;

// The index of the boundary edge nearest to the picked point (drawing
// millimetres): each edge measured as a line-arc segment, the first of
// equally near edges kept. −1 when the slab has no edge or the point lies
// 0.2 × the mean edge length or farther from every edge.
int PickBoundaryEdge(const CYxbData& data, CFPoint picked);
