// The swept cross-section of the solid builders.

#include "prism.h"

#include <array>
#include <cmath>

#include "glport/pole3d.h"

namespace glport {

namespace {

using Vec = std::array<double, 3>;

Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

Vec Scaled(const Vec& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }

// An exact comparison is enough, as the column builders append the centre as literal zeros.
bool AtAxis(const SectionPoint& p) { return p.first == 0.0 && p.second == 0.0; }

}  // namespace

// Builds unit vectors u and v square to the axis, with u × v pointing from p1 to p2. For an axis
// along +x, u is (0, -1, 0) and v is (0, 0, -1). Returns false with u and v unwritten when the
// points coincide.
bool AxisFrame(const double p1[3], const double p2[3], double u[3], double v[3]) {
    const Vec axis{p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double length = Length(axis);
    if (!(length > 0.0)) return false;
    const Vec a = Scaled(axis, 1.0 / length);
    Vec across = Cross(a, Vec{0.0, 0.0, 1.0});
    const double size = Length(across);
    // An axis within a hair of vertical has no horizontal cross direction.
    across = size > 1e-9 ? Scaled(across, 1.0 / size) : Vec{1.0, 0.0, 0.0};
    const Vec up = Cross(a, across);
    for (int k = 0; k < 3; ++k) {
        u[k] = across[k];
        v[k] = up[k];
    }
    return true;
}

bool FormPrism(CPole3D& solid, const std::vector<SectionPoint>& outline, const double p1[3], const double p2[3]) {
    return FormPrism(solid, outline, outline, p1, p2);
}

// Clears the solid before checking anything, so a false result leaves it empty. Points with equal
// index in the two outlines are joined, hence the equal sizes. A counter-clockwise outline in (u,
// v) gives triangles that face outwards; a clockwise one turns them inwards.
bool FormPrism(CPole3D& solid, const std::vector<SectionPoint>& outline, const std::vector<SectionPoint>& end,
               const double p1[3], const double p2[3]) {
    solid.m_aVertex.clear();
    solid.m_aIndex1.clear();
    solid.m_aIndex2.clear();
    solid.m_aIndex3.clear();
    Vec u{}, v{};
    if (outline.size() < 2 || end.size() != outline.size() || !AxisFrame(p1, p2, u.data(), v.data())) return false;

    // Vertices: the two axis points, then each outline point at p1 and p2.
    auto add = [&solid](const double* base, double du, double dv, const Vec& u, const Vec& v) {
        // Positions are worked out in double and narrowed to float when stored.
        for (int k = 0; k < 3; ++k) solid.m_aVertex.push_back(static_cast<float>(base[k] + du * u[k] + dv * v[k]));
    };
    add(p1, 0, 0, u, v);
    add(p2, 0, 0, u, v);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        add(p1, outline[i].first, outline[i].second, u, v);
        add(p2, end[i].first, end[i].second, u, v);
    }
    auto triangle = [&solid](int i, int j, int k) {
        solid.m_aIndex1.push_back(i);
        solid.m_aIndex2.push_back(j);
        solid.m_aIndex3.push_back(k);
    };
    const int n = static_cast<int>(outline.size());
    // Skips the two axis points and then alternates between the ends: outline point 0 has vertices
    // 2 and 3, point 3 has 8 and 9.
    auto bottom = [](int i) { return 2 + 2 * i; };
    auto top = [](int i) { return 3 + 2 * i; };
    for (int i = 0; i < n; ++i) {
        // Wraps round to close the loop: with n = 4, i = 3 gives j = 0 and the side triangles (8,
        // 2, 3) and (8, 3, 9).
        const int j = (i + 1) % n;
        triangle(bottom(i), bottom(j), top(j));
        triangle(bottom(i), top(j), top(i));
        // Caps are fans around the axis points, so an edge touching the axis would add triangles
        // without area. This happens on the two straight sides of a sector, which still get their
        // side faces.
        if (AtAxis(outline[static_cast<std::size_t>(i)]) || AtAxis(outline[static_cast<std::size_t>(j)])) continue;
        // The two caps run in opposite directions so that both face away from the solid. A square
        // thus ends up with 10 vertices and 16 triangles.
        triangle(0, bottom(j), bottom(i));
        triangle(1, top(i), top(j));
    }
    return true;
}

}  // namespace glport
