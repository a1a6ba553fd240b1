// The boundary edge a pick in the figure page's sketch names.

#include <cstddef>

#include <ldjxkit/ldjx_curve.h>
#include <yxbgeom/yxb_compare.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_edge_pick.h"

// Finds the boundary edge nearest to a point picked in the sketch, or -1 when there are no edges
// or the pick is too far away. The distance must stay below a fifth of the mean edge length: edges
// of 4, 6, 4 and 6 m average 5 m, so the limit is 1 m. At equal distances the earlier edge wins.
int PickBoundaryEdge(const CYxbData& data, CFPoint picked) {
    ScaleVector(picked, 0.001f);  // drawing millimetres to metres
    const std::vector<CYxbBian>& edges = data.m_QuYu[0].m_aBian;
    if (edges.empty()) return -1;
    int nearest = -1;
    float smallest = 1e8f;
    double lengths = 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        CLdjxCurve curve;
        edges[i].ToCurve(curve);
        const float distance = curve.DistanceTo(picked, nullptr, nullptr);
        if (distance < smallest) {
            smallest = distance;
            nearest = static_cast<int>(i);
        }
        lengths += curve.m_fLength;
    }
    const double mean = lengths / static_cast<double>(edges.size());
    return nearest >= 0 && 0.2 * mean > smallest ? nearest : -1;
}
