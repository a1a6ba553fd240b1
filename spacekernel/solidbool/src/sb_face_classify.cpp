/*
 * Decides whether a triangle lies inside, outside or on the surface of another solid.
 * SimpleClassify takes the answer from a corner that already has one; failing that,
 * RayTraceClassify casts a ray from the centroid along the normal and reads the answer from the
 * nearest face it hits. HasPoint confirms that a hit on a plane is within the triangle, using a
 * flat test in a projection chosen by the normal. The verdict relies on the other solid's stored
 * normals pointing outwards.
 */
#include <cmath>
#include <limits>

#include <winport/crt.h>

#include "sb_tolerance.h"
#include "solid_bool_line.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::kTol;

// The first corner marked inside or outside decides. Boundary and unknown corners say nothing, and
// when no corner decides, status stays untouched and 0 is returned.
int CYQSBFace::SimpleClassify() {
    for (const CYQSBVertex* v : {V1, V2, V3}) {
        if (v->state == YQSBV_INSIDE) {
            status = YQSBF_INSIDE;
            return 1;
        }
        if (v->state == YQSBV_OUTSIDE) {
            status = YQSBF_OUTSIDE;
            return 1;
        }
    }
    return 0;
}

void CYQSBFace::RayTraceClassify(CYQSBObject3D& other, winport::WinRandom& rng) {
    const CGeoVertex centroid((V1->x + V2->x + V3->x) * (1.0 / 3.0),
                              (V1->y + V2->y + V3->y) * (1.0 / 3.0),
                              (V1->z + V2->z + V3->z) * (1.0 / 3.0));
    CYQSBLine ray(normal, centroid);

    const CYQSBFace* closest = nullptr;
    double closestDistance = std::numeric_limits<double>::max();
    bool restart = true;
    while (restart) {
        restart = false;
        // Every pass starts afresh: a face met by an abandoned ray must not
        // decide the status.
        closest = nullptr;
        closestDistance = std::numeric_limits<double>::max();
        for (const auto& g : other.faces) {
            if (!g) continue;
            const double dot = g->normal * ray.direction;
            CGeoVertex hit;
            if (!ray.ComputePlaneIntersection(g->normal, g->V1->pos, hit)) continue;
            const double t = ray.ComputePointToPointDistance(hit);
            if (std::fabs(t) < kTol && std::fabs(dot) < kTol) {
                // The ray runs in g's plane: nudge it and cast again.
                ray.PerturbDirection(rng);
                restart = true;
                break;
            }
            // The centroid itself is on g's plane. If it is also within g, the surfaces touch here
            // and no face can be nearer, so the search ends.
            if (std::fabs(t) < kTol && std::fabs(dot) > kTol) {
                if (g->HasPoint(hit)) {
                    closest = g.get();
                    closestDistance = 0.0;
                    break;
                }
            } else if (std::fabs(dot) > kTol && t > kTol && t < closestDistance &&
                       g->HasPoint(hit)) {
                closest = g.get();
                closestDistance = t;
            }
        }
    }

    if (!closest) {
        status = YQSBF_OUTSIDE;
        return;
    }
    // Leaving through a face means the start was inside: from (0.5, 0.5, 0.5) along +z in a unit
    // cube, the top is hit at t = 0.5 with dot = 1, giving YQSBF_INSIDE. The bottom has t = -0.5
    // and was skipped.
    const double dot = closest->normal * ray.direction;
    if (std::fabs(closestDistance) < kTol) {
        if (dot > kTol) status = YQSBF_SAME;
        else if (dot < -kTol) status = YQSBF_OPPOSITE;
    } else {
        if (dot > kTol) status = YQSBF_INSIDE;
        else if (dot < -kTol) status = YQSBF_OUTSIDE;
    }
}

// Drops an axis along which the normal has a usable component, so the projected triangle does not
// collapse to a line. The point is inside when one edge passes above it and another below: for
// (0,0), (4,0), (0,4) and p = (1,1) the edges give DOWN, UP and NONE, hence 1.
int CYQSBFace::HasPoint(const CGeoVertex& p) const {
    YQSBF_POS (*position)(const CGeoVertex&, const CGeoVertex&, const CGeoVertex&);
    if (std::fabs(normal.x) > kTol) position = LinePositionInX;
    else if (std::fabs(normal.y) > kTol) position = LinePositionInY;
    else position = LinePositionInZ;

    const YQSBF_POS r1 = position(p, V1->pos, V2->pos);
    const YQSBF_POS r2 = position(p, V2->pos, V3->pos);
    const YQSBF_POS r3 = position(p, V3->pos, V1->pos);
    if (r1 == YQSBF_ON || r2 == YQSBF_ON || r3 == YQSBF_ON) return 1;
    const auto either = [](YQSBF_POS a, YQSBF_POS b) {
        return (a == YQSBF_UP && b == YQSBF_DOWN) || (a == YQSBF_DOWN && b == YQSBF_UP);
    };
    return either(r1, r2) || either(r2, r3) || either(r3, r1) ? 1 : 0;
}

namespace {

// Where the edge a-b passes relative to p, with abscissa u and ordinate w
// of the projection.
YQSBF_POS LinePosition(double pu, double pw, double au, double aw, double bu, double bw) {
    // An edge parallel to the ordinate has no single height at pu, and the division below would be
    // by almost zero.
    if (std::fabs(au - bu) <= kTol) return YQSBF_NONE;
    if (pu < std::fmin(au, bu) || pu > std::fmax(au, bu)) return YQSBF_NONE;
    const double w = aw + (pu - au) * (bw - aw) / (bu - au);
    if (w > pw + kTol) return YQSBF_UP;
    if (w >= pw - kTol) return YQSBF_ON;
    return YQSBF_DOWN;
}

}  // namespace

YQSBF_POS CYQSBFace::LinePositionInX(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b) {
    return LinePosition(p.y, p.z, a.y, a.z, b.y, b.z);
}

YQSBF_POS CYQSBFace::LinePositionInY(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b) {
    return LinePosition(p.x, p.z, a.x, a.z, b.x, b.z);
}

YQSBF_POS CYQSBFace::LinePositionInZ(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b) {
    return LinePosition(p.x, p.y, a.x, a.y, b.x, b.y);
}
