/*
 * Represents an oriented line, used for cutting and for ray casting, as a point and a direction.
 * It is built either from two face planes or from a given direction and point, and positions on it
 * are then compared by signed distance from that point. The intersection methods return false when
 * there is no usable crossing and leave out unchanged in that case.
 */
#include <cmath>

#include <winport/crt.h>

#include "sb_tolerance.h"
#include "solid_bool_line.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::AsVector;
using spacekernel::solidbool::Diff;
using spacekernel::solidbool::kTol;

CYQSBLine::CYQSBLine(const CYQSBFace& f1, const CYQSBFace& f2) {
    const CGeoVector& nA = f1.normal;
    const CGeoVector& nB = f2.normal;
    direction = nA ^ nB;
    if (direction.Length() >= kTol) {
        const double d1 = -(nA * CGeoVector(f1.V1->x, f1.V1->y, f1.V1->z));
        const double d2 = -(nB * CGeoVector(f2.V1->x, f2.V1->y, f2.V1->z));
        const double dx = direction.x, dy = direction.y, dz = direction.z;
        // Solve the two plane equations with the coordinate set to 0 along
        // which the direction has the largest usable component.
        if (std::fabs(dx) > kTol) {
            point.Set(0.0, (d2 * nA.z - d1 * nB.z) / dx, (d1 * nB.y - d2 * nA.y) / dx);
        } else if (std::fabs(dy) > kTol) {
            // Planes z = 1 and x = 2 give direction (0, 1, 0), d1 = -1 and d2 = -2, so the point
            // is (2, 0, 1).
            point.Set((d1 * nB.z - d2 * nA.z) / dy, 0.0, (d2 * nA.x - d1 * nB.x) / dy);
        } else {
            point.Set((d2 * nA.y - d1 * nB.y) / dz, (d1 * nB.x - d2 * nA.x) / dz, 0.0);
        }
    }
    // Normalizing has to wait until here, as the divisions above need the raw cross product.
    direction.Normalize();
}

CYQSBLine::CYQSBLine(const CGeoVector& dir, const CGeoVertex& through)
    : point(through), direction(dir) {
    direction.Normalize();
}

double CYQSBLine::ComputePointToPointDistance(const CGeoVertex& p) const {
    CGeoVector v = Diff(p, point);
    const double distance = v.Length();
    v.Normalize();
    return v * direction < 0.0 ? -distance : distance;
}

// Solves for t from two coordinates and does not check the third, so the lines must be known to
// meet; for skew lines the point is merely somewhere on this one.
bool CYQSBLine::ComputeLineIntersection(const CYQSBLine& other, CGeoVertex& out) const {
    const CGeoVertex& p = point;
    const CGeoVertex& q = other.point;
    const CGeoVector& d = direction;
    const CGeoVector& e = other.direction;
    double t;
    // The first coordinate plane in which the two directions are not
    // parallel gives the parameter along this line.
    if (const double D1 = d.y * e.x - d.x * e.y; std::fabs(D1) > kTol) {
        t = (e.x * (q.y - p.y) + e.y * (p.x - q.x)) / D1;
    } else if (const double D2 = d.z * e.x - d.x * e.z; std::fabs(D2) > kTol) {
        t = -(e.z * (q.x - p.x) + e.x * (p.z - q.z)) / D2;
    } else if (const double D3 = d.y * e.z - d.z * e.y; std::fabs(D3) > kTol) {
        t = (e.y * (p.z - q.z) + e.z * (q.y - p.y)) / D3;
    } else {
        return false;
    }
    out.Set(p.x + t * d.x, p.y + t * d.y, p.z + t * d.z);
    return true;
}

// The parameter counts backwards, hence the minus signs: from z = 0.5 along +z to the plane z = 1,
// num = -0.5, den = 1 and out.z = 1. A line lying in the plane yields its own point.
bool CYQSBLine::ComputePlaneIntersection(const CGeoVector& n, const CGeoVertex& p0,
                                         CGeoVertex& out) const {
    const double num = n * AsVector(point) - n * AsVector(p0);
    const double den = n * direction;
    if (std::fabs(den) >= kTol) {
        const double t = num / den;
        out.Set(point.x - t * direction.x, point.y - t * direction.y, point.z - t * direction.z);
        return true;
    }
    if (std::fabs(num) < kTol) {
        out = point;
        return true;
    }
    return false;
}

// The direction is not normalized again; plane hits do not depend on its length, because t shrinks
// as it grows.
void CYQSBLine::PerturbDirection(winport::WinRandom& rng) {
    direction.x += rng.Next() * kTol;
    direction.y += rng.Next() * kTol;
    direction.z += rng.Next() * kTol;
}
