// The box, the trapezoid and the extruded profile: cross-sections in the
// axis frame, swept by the prism builder.

#include <algorithm>
#include <vector>

#include "glport/polygon_pole.h"

#include "prism.h"

namespace {

double SignedArea(const std::vector<glport::SectionPoint>& outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& p = outline[i];
        const auto& q = outline[(i + 1) % outline.size()];
        twice += p.first * q.second - q.first * p.second;
    }
    return twice / 2;
}

// The prism of an outline in the axis frame, turned counter-clockwise.
bool Sweep(CPole3D& solid, std::vector<glport::SectionPoint> outline, const double p1[3], const double p2[3]) {
    const double area = SignedArea(outline);
    if (!(area != 0.0)) {
        glport::FormPrism(solid, {}, p1, p2);
        return false;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return glport::FormPrism(solid, outline, p1, p2);
}

// (across, up) points of a section symmetric about its vertical line, in
// the axis frame, whose v points down for an axis that is not vertical and
// along ±y for a vertical one.
std::vector<glport::SectionPoint> InFrame(const std::vector<glport::SectionPoint>& upright, const double p1[3],
                                          const double p2[3]) {
    double u[3], v[3];
    if (!glport::AxisFrame(p1, p2, u, v)) return upright;
    const bool vertical = u[0] == 1.0 && u[1] == 0.0 && u[2] == 0.0;
    const double up = vertical ? (v[1] > 0 ? 1.0 : -1.0) : (v[2] > 0 ? 1.0 : -1.0);
    std::vector<glport::SectionPoint> out;
    for (const auto& p : upright) out.emplace_back(p.first, up * p.second);
    return out;
}

}  // namespace

bool CPolygonPole::FormCuboid(double w, double h, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double p1[3] = {x1, y1, z1}, p2[3] = {x2, y2, z2};
    if (!(w > 0.0) || !(h > 0.0)) return Sweep(*this, {}, p1, p2);
    return Sweep(*this, {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, p1, p2);
}

bool CPolygonPole::FormTrapePole_Isoceles(double wBottom, double wTop, double h, double x1, double y1, double z1,
                                          double x2, double y2, double z2) {
    const double p1[3] = {x1, y1, z1}, p2[3] = {x2, y2, z2};
    if (!(h > 0.0) || !(wBottom >= 0.0) || !(wTop >= 0.0)) return Sweep(*this, {}, p1, p2);
    std::vector<glport::SectionPoint> upright{{-wBottom / 2, -h / 2}, {wBottom / 2, -h / 2}, {wTop / 2, h / 2},
                                              {-wTop / 2, h / 2}};
    // A point of zero width would repeat its neighbour.
    upright.erase(std::unique(upright.begin(), upright.end()), upright.end());
    return Sweep(*this, InFrame(upright, p1, p2), p1, p2);
}

bool CPolygonPole::FormPrism(int n, const double* ys, const double* zs, double x1, double x2) {
    double yc = 0, zc = 0;
    if (n >= 3 && ys && zs) {
        for (int i = 0; i < n; ++i) {
            yc += ys[i];
            zc += zs[i];
        }
        yc /= n;
        zc /= n;
    }
    const double p1[3] = {x1, yc, zc}, p2[3] = {x2, yc, zc};
    if (n < 3 || !ys || !zs) return Sweep(*this, {}, p1, p2);
    double u[3], v[3];
    if (!glport::AxisFrame(p1, p2, u, v)) return Sweep(*this, {}, p1, p2);
    // The axis runs along x, so u and v span the yz plane.
    std::vector<glport::SectionPoint> outline;
    for (int i = 0; i < n; ++i) {
        const double dy = ys[i] - yc, dz = zs[i] - zc;
        outline.emplace_back(dy * u[1] + dz * u[2], dy * v[1] + dz * v[2]);
    }
    return Sweep(*this, outline, p1, p2);
}
