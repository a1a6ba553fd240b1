#pragma once
// The domain of the quality-mesh benchmark: a circular outline of radius 50
// with 2 000 edges and 50 circular holes of radius 2 with 160 edges each,
// on a 10 x 5 grid of centres 8 apart.

#include <string>
#include <vector>

namespace bench {

struct Polygon {
    std::vector<int> points;  // counterclockwise
    int flag = 2;             // 2 outline, 0 hole
    double area = 1.0;
};

struct QualityDomain {
    std::vector<double> xy;  // x, y per point
    std::vector<Polygon> polygons;  // the outline first
    double meshArea = 0;  // outline minus holes (polygon areas)
};

const QualityDomain& quality_domain();
// The same shapes `scale` times as large with `scale` times as many edges
// on every circle (10 000 x scale edges in all, each as long as before, so
// that no edge comes within the checks' tolerance of its neighbours).
QualityDomain scaled_quality_domain(int scale);

// The domain in the plain text format described in bench_triangulator.cpp.
bool write_domain(const std::string& file, const QualityDomain& domain, const std::string& switches);

}  // namespace bench
