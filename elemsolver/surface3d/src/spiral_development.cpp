// Development of spiral surfaces by vertical projection onto a level
// plane, and the way back by the spiral's height at the point's angle.

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/surface3d.h"
#include "surface_math.h"

namespace elemsolver {

// Flattens a spiral surface by dropping its nodes to one level, and finds the height again from
// the angle about the centre. GetSpiralUnroll writes the developed points and the centre, radius
// and angle of the spiral lines; GetSpiralRoll reads that centre, so it must run afterwards.
// Height changes evenly with angle, one pitch per turn.
int GetSpiralUnroll(CJsMianGouJian3D* member, double) {
    using namespace surface3d;
    CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    if (!d) return 0;
    double zp = 0.0;
    // The level starts from 0: nodes at 2 and 5 give 0, nodes at -1 and 4 give -1.
    for (const CJsNode3D* N : d->m_cNode) zp = std::min(zp, N->m_fz);
    for (CJsNode3D* N : d->m_cNode) ToArray(V3{N->m_fx, N->m_fy, zp}, N->m_fUnrollPt);
    for (CJsLine3D* line : d->m_cLine) {
        if (line->m_nLineType != 3 || !line->m_pNode[0] || !line->m_pNode[1]) continue;
        V3 C = FromArray(line->m_fCenter);
        if (line->m_bByCenter) {
            const V3 a = Plan(At(line->m_pNode[0]) - C), b = Plan(At(line->m_pNode[1]) - C);
            // The two ends may differ slightly in plan distance, so the radius is their mean.
            line->m_fR = line->m_fUnrollR = (Norm(a) + Norm(b)) / 2;
            V3 e1, e2;
            // An end on the centre has no direction; the angles then keep their earlier values.
            if (UnitOf(a, e1) && UnitOf(b, e2)) {
                const double u[3] = {e1.x, e1.y, e1.z}, v[3] = {e2.x, e2.y, e2.z};
                line->m_fArcAngle = line->m_fUnrollAngle = std::acos(Get_vector_dot_vector(u, v));
            }
        } else {
            line->m_fCenter[2] = zp;
            line->m_fUnrollAngle = line->m_fArcAngle;
            ToArray(V3{line->m_fThirdPt[0], line->m_fThirdPt[1], zp}, line->m_fUnrollThirdPt);
        }
        ToArray(V3{C.x, C.y, zp}, line->m_fUnrollCenter);
    }
    return 1;
}

int GetSpiralRoll(CJsMianGouJian3D* member, double x, double y, double, double* out, double T) {
    using namespace surface3d;
    const CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    if (!d) return 0;
    const CJsLine3D* spiral = nullptr;
    for (const CJsLine3D* line : d->m_cLine)
        if (line->m_nLineType == 3) {
            spiral = line;
            break;
        }
    if (!spiral || d->m_cNode.empty()) return 0;
    const V3 D = FromArray(spiral->m_fUnrollCenter);
    const double pitch = spiral->m_fPitch, a0 = spiral->m_fStartAngle * kPi / 180.0, z0 = spiral->m_fSpiralParam;
    double theta = get_line_angle(D.x, D.y, x, y);
    // When the spiral starts at angle 0, a start point read as almost a full turn would come out
    // one pitch off.
    if (a0 < 0.001 && std::fabs(theta - 2 * kPi) < T) theta = 0.0;
    // With a start at 270 degrees, a point at 90 counts as 450, so the rise is half a pitch.
    if (theta < a0 - T) theta += 2 * kPi;  // one turn on
    const double rise = pitch * (theta - a0) / (2 * kPi);
    double height = rise + z0;
    if (!spiral->m_bSpiralUp) {
        double lo = d->m_cNode[0]->m_fz, hi = lo;
        for (const CJsNode3D* N : d->m_cNode) lo = std::min(lo, N->m_fz), hi = std::max(hi, N->m_fz);
        // A falling spiral counts down from the nodes' height range. With nodes from 0 to 3, pitch
        // 3 and z0 = 0, a quarter turn gives 3 - 0.75 = 2.25.
        height = (hi - lo) - (rise - z0);
    }
    ToArray(V3{x, y, height}, out);
    return 1;
}

}  // namespace elemsolver
