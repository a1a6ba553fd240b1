/*
 * Does point arithmetic in which distance, comparison and stretching use all three coordinates,
 * while turning and mirroring work in the xy-plane and leave z alone. Equality goes through the
 * per-axis tolerance test, so it is not transitive. Writing and reading must keep the same x, y, z
 * order.
 */
#include "spacekernel/dpoint.h"

#include <calcframe/geo_types.h>
#include <winport/archive.h>

#include <cmath>

CDPoint::CDPoint(const CFPoint& p) : x(p.x), y(p.y), z(p.z) {}

double CDPoint::Distance(const CDPoint& p) const {
    const double dx = x - p.x, dy = y - p.y, dz = z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int CDPoint::Similar(const CDPoint& p, double tol) const {
    return std::fabs(x - p.x) < tol && std::fabs(y - p.y) < tol && std::fabs(z - p.z) < tol;
}

int CDPoint::Contain(const CDPoint& a, const CDPoint& b) const {
    auto within = [](double v, double e1, double e2) {
        return std::fmin(e1, e2) <= v && v <= std::fmax(e1, e2);
    };
    return within(x, a.x, b.x) && within(y, a.y, b.y) && within(z, a.z, b.z);
}

CDPoint& CDPoint::Rotate(const CDPoint& c, double angle) {
    const double dx = x - c.x, dy = y - c.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double phi = std::atan2(dy, dx) + angle;
    x = c.x + r * std::cos(phi);
    y = c.y + r * std::sin(phi);
    return *this;
}

CDPoint& CDPoint::Mirror(const CDPoint& a, const CDPoint& b) {
    const double alpha = std::atan2(y - a.y, x - a.x);
    const double beta = std::atan2(b.y - a.y, b.x - a.x);
    // Turning by twice the angle from the point to the axis lands it at 2 * beta - alpha, its
    // reflection. With a = (0, 0), b = (1, 1) and the point (1, 0), alpha is 0 and beta 45
    // degrees, so a 90 degree turn gives (0, 1).
    return Rotate(a, 2.0 * (beta - alpha));
}

CDPoint& CDPoint::Stretch(const CDPoint& c, double k) {
    x = c.x + (x - c.x) * k;
    y = c.y + (y - c.y) * k;
    z = c.z + (z - c.z) * k;
    return *this;
}

CDPoint& CDPoint::operator+=(const CDPoint& p) {
    x += p.x;
    y += p.y;
    z += p.z;
    return *this;
}

CDPoint& CDPoint::operator-=(const CDPoint& p) {
    x -= p.x;
    y -= p.y;
    z -= p.z;
    return *this;
}

bool CDPoint::operator==(const CDPoint& p) const { return Similar(p, kEqualTol) != 0; }

void CDPoint::Serialize(winport::ArchiveWriter& ar) const {
    ar.WriteDouble(x);
    ar.WriteDouble(y);
    ar.WriteDouble(z);
}

bool CDPoint::Serialize(winport::ArchiveReader& ar) {
    // 24 bytes are three doubles; a short archive is refused before any is consumed.
    if (ar.Remaining() < 24) return false;
    double px = 0, py = 0, pz = 0;
    if (!ar.ReadDouble(px) || !ar.ReadDouble(py) || !ar.ReadDouble(pz)) return false;
    *this = CDPoint(px, py, pz);
    return true;
}
