/*
 * Builds a disc-shaped test domain with 50 round holes and writes it out as text. Circles append
 * their points to one shared coordinate list and refer to them by index, and the area left to mesh
 * is computed from the resulting polygons, not from ideal circles.
 */
#include "quality_domain.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace bench {

namespace {

// Shoelace sum, positive for counterclockwise order; the modulo joins the last point back to the
// first.
double polygon_area(const std::vector<double>& xy, const std::vector<int>& points) {
    double sum = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto a = 2 * static_cast<std::size_t>(points[k]);
        const auto b = 2 * static_cast<std::size_t>(points[(k + 1) % points.size()]);
        sum += xy[a] * xy[b + 1] - xy[a + 1] * xy[b];
    }
    return 0.5 * sum;
}

Polygon add_circle(QualityDomain& d, double cx, double cy, double radius, int edges, int flag) {
    Polygon polygon;
    polygon.flag = flag;
    for (int k = 0; k < edges; ++k) {
        const double angle = 2 * std::numbers::pi * k / edges;
        // Taken before the coordinates are appended, so size / 2 is the number of the point about
        // to be added.
        polygon.points.push_back(static_cast<int>(d.xy.size() / 2));
        d.xy.push_back(cx + radius * std::cos(angle));
        d.xy.push_back(cy + radius * std::sin(angle));
    }
    return polygon;
}

QualityDomain make_domain(int scale) {
    QualityDomain d;
    d.polygons.push_back(add_circle(d, 0, 0, 50.0 * scale, 2000 * scale, 2));
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Centres span ±36 by ±16 in steps of 8, so holes of radius 2 stay 4 apart and reach
            // at most about 41.4 from the origin, inside radius 50. Lengths and edge counts grow
            // together, which keeps edge length nearly constant.
            d.polygons.push_back(add_circle(d, (-36.0 + 8 * i) * scale, (-16.0 + 8 * j) * scale, 2.0 * scale,
                                            160 * scale, 0));
        }
    }
    d.meshArea = polygon_area(d.xy, d.polygons[0].points);
    for (std::size_t h = 1; h < d.polygons.size(); ++h) d.meshArea -= polygon_area(d.xy, d.polygons[h].points);
    return d;
}

}  // namespace

const QualityDomain& quality_domain() {
    static const QualityDomain domain = make_domain(1);
    return domain;
}

QualityDomain scaled_quality_domain(int scale) { return make_domain(scale); }

bool write_domain(const std::string& file, const QualityDomain& domain, const std::string& switches) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return false;
    const std::size_t points = domain.xy.size() / 2;
    std::fprintf(out, "points %zu\n", points);
    for (std::size_t i = 0; i < points; ++i) std::fprintf(out, "%.17g %.17g\n", domain.xy[2 * i], domain.xy[2 * i + 1]);
    std::fprintf(out, "polygons %zu\n", domain.polygons.size());
    for (const Polygon& polygon : domain.polygons) {
        std::fprintf(out, "%d %.17g %zu", polygon.flag, polygon.area, polygon.points.size());
        for (int p : polygon.points) std::fprintf(out, " %d", p);
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "switches %s\n", switches.c_str());
    // Closing flushes buffered output, so a late write failure can still surface here.
    return std::fclose(out) == 0;
}

}  // namespace bench
