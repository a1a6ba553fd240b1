#pragma once
// The straight prism both solid builders make: a cross-section polygon in
// the plane across the axis, swept from one axis point to the other.

#include <utility>
#include <vector>

class CPole3D;

namespace glport {

// A point of the cross-section: (along u, along v) of the axis frame.
using SectionPoint = std::pair<double, double>;

// The frame of the axis from p1 to p2 (unit vectors): u is axis × z
// normalised, or x when the axis is vertical; v is axis × u. False when the
// points coincide.
bool AxisFrame(const double p1[3], const double p2[3], double u[3], double v[3]);

// Fills the solid with the prism of `outline` (counter-clockwise in the
// (u, v) plane, star-shaped about the axis, which may be one of its
// points) from p1 to p2: a side quad on every edge, caps fanned from the
// axis, every face wound counter-clockwise seen from outside. The frame
// (u, v, axis) is right-handed; u is axis × z normalised, or x when the
// axis is vertical. False, with the solid emptied, when p1 and p2 coincide.
bool FormPrism(CPole3D& solid, const std::vector<SectionPoint>& outline, const double p1[3], const double p2[3]);

// The same with the section `start` at p1 and `end` (as many points, each
// the image of its partner) at p2.
bool FormPrism(CPole3D& solid, const std::vector<SectionPoint>& start, const std::vector<SectionPoint>& end,
               const double p1[3], const double p2[3]);

}  // namespace glport
