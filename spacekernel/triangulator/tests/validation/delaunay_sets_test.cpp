// Every Delaunay method through the entry, on point sets that exposed
// faults (uniform points at scale, grids, points on a circle, clusters,
// runs of near ties in x or in y, rows at nearly one height), judged by the
// independent validator at tolerance 0 and at 1e-7.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/delaunay_validator.h"
#include "tricore/triangulator.h"

namespace tricore::validation {
namespace {

using Points = std::vector<double>;  // x, y per point

Points uniform(int count) {
    std::mt19937_64 engine(1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points xy(2 * static_cast<std::size_t>(count));
    for (double& v : xy) v = unit(engine);
    return xy;
}

// Unit spacing scaled to the unit square, so the coordinates are not all
// exact binary fractions and rounding meets the cocircular quadruples.
Points grid(int side) {
    Points xy;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            xy.push_back(i / (side - 1.0));
            xy.push_back(j / (side - 1.0));
        }
    }
    return xy;
}

Points circle(int count) {
    Points xy;
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * std::numbers::pi * k / count;
        xy.push_back(std::cos(angle));
        xy.push_back(std::sin(angle));
    }
    return xy;
}

// Points on a few hundred x values 3e-8 apart: at tolerance 1e-7 whole runs
// of them tie in x, so their order within the tolerance goes by y.
Points near_x_ties(int count) {
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> column(0, 200);
    Points xy;
    for (int k = 0; k < count; ++k) {
        xy.push_back(0.25 + column(engine) * 3e-8);
        xy.push_back(unit(engine));
    }
    return xy;
}

// The near-x ties with x and y swapped: runs of points within the tolerance
// of one height, where the sweepline's breakpoint shortcut must decide
// which point is lower exactly.
Points near_y_ties(int count) {
    Points xy = near_x_ties(count);
    for (std::size_t k = 0; k + 1 < xy.size(); k += 2) std::swap(xy[k], xy[k + 1]);
    return xy;
}

// Random x on 50 rows whose points move by up to 5e-10 in y: the sweep
// meets runs of sites a hair apart in height, with circles through nearly
// collinear row mates whose tops lie just above the row.
Points near_rows(int count) {
    std::mt19937_64 engine(13);
    std::uniform_real_distribution<double> unit(0.0, 1.0), jitter(-5e-10, 5e-10);
    std::uniform_int_distribution<int> row(0, 49);
    Points xy;
    for (int k = 0; k < count; ++k) {
        xy.push_back(unit(engine));
        const double y = row(engine) / 50.0;
        xy.push_back(y + jitter(engine));
    }
    return xy;
}

// Tight Gaussian clusters at random centres.
Points clusters(int clusterCount, int perCluster) {
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> spread(0.0, 1e-3);
    Points xy;
    for (int c = 0; c < clusterCount; ++c) {
        const double cx = unit(engine), cy = unit(engine);
        for (int k = 0; k < perCluster; ++k) {
            xy.push_back(cx + spread(engine));
            xy.push_back(cy + spread(engine));
        }
    }
    return xy;
}

// A grid whose points move by up to 1e-7 along each axis: its rows and
// columns are straight within the default tolerance, so at 1e-7 nearly every
// cut of divide and conquer meets runs of near ties along its axis.
Points jittered_grid(int side) {
    std::mt19937_64 engine(5);
    std::uniform_real_distribution<double> jitter(-1e-7, 1e-7);
    Points xy;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            xy.push_back(i / (side - 1.0) + jitter(engine));
            xy.push_back(j / (side - 1.0) + jitter(engine));
        }
    }
    return xy;
}

struct SetCase {
    const char* name;
    Points (*make)();
    // Quadruples of points on one circle, within rounding: above tolerance
    // 0 the predicates may take either diagonal there.
    bool cocircular = false;
};

const SetCase kSets[] = {
    {"Uniform10k", [] { return uniform(10000); }},
    {"Uniform100k", [] { return uniform(100000); }},
    {"Grid300", [] { return grid(300); }, true},
    {"Circle1000", [] { return circle(1000); }, true},
    {"Clusters", [] { return clusters(40, 500); }},
    {"NearXTies", [] { return near_x_ties(2000); }},
    {"NearYTies", [] { return near_y_ties(2000); }},
    {"JitteredGrid", [] { return jittered_grid(200); }},
    {"NearRows", [] { return near_rows(2000); }},
};

struct MethodCase {
    const char* name;
    const char* switches;
};

const MethodCase kMethods[] = {{"DivideAndConquer", "Qz"},
                               {"VerticalCuts", "Qzl"},
                               {"Incremental", "Qzi"},
                               {"Sweepline", "QzF"}};

const double kTolerances[] = {0.0, 1e-7};

using Param = std::tuple<int, int, int>;  // set, method, tolerance

std::string case_name(const Param& param) {
    return std::string(kSets[std::get<0>(param)].name) + "_" + kMethods[std::get<1>(param)].name +
           (std::get<2>(param) == 0 ? "_Exact" : "_Tol1e7");
}

class DelaunaySets : public ::testing::TestWithParam<Param> {};

TEST_P(DelaunaySets, MeshIsValidAndDelaunay) {
    const auto [set, method, tolerance] = GetParam();
    const Points xy = kSets[set].make();
    CTriangulator tri;
    tri.m_fEqualTol = kTolerances[tolerance];
    std::string messages;
    tri.m_messageRoutine = [&](int, const std::string& text) { messages += text; };
    TriIORecord in, out;
    in.pointList = xy;
    in.numberOfPoints = static_cast<int>(xy.size() / 2);
    ASSERT_EQ(tri.triangulate(kMethods[method].switches, in, out, nullptr), 1) << messages;
    ASSERT_EQ(out.numberOfPoints, in.numberOfPoints);

    const MeshVerdict verdict = validate_delaunay(xy, out.triangleList, out.numberOfCorners, tri.m_fEqualTol);
    // Delaunay at tolerance 0, a valid triangulation at 1e-7.
    EXPECT_TRUE(verdict.valid) << verdict.fault;
    // No two points of these sets lie within 1e-7 of each other.
    EXPECT_EQ(verdict.usedPoints, in.numberOfPoints);
    // Divide and conquer cuts in the exact order at any tolerance, so with
    // no point merged its mesh of points in general position is their one
    // Delaunay triangulation, however near their ties.
    const std::string switches = kMethods[method].switches;
    if (tri.m_fEqualTol > 0 && !kSets[set].cocircular && (switches == "Qz" || switches == "Qzl")) {
        const MeshVerdict exact = validate_delaunay(xy, out.triangleList, out.numberOfCorners, 0.0);
        EXPECT_TRUE(exact.valid) << exact.fault;
    }
}

// Random points, each with company: an exact copy, a point within 0.9e-7
// in both coordinates, or a chain of two more 0.8e-7 apart in x (the last
// 1.6e-7 from the first). Copies and near copies fall on both sides of the
// cuts at every level.
Points with_near_copies(int count) {
    std::mt19937_64 engine(9);
    std::uniform_real_distribution<double> unit(0.0, 1.0), near(-0.9e-7, 0.9e-7);
    std::uniform_int_distribution<int> kind(0, 3);
    Points xy;
    for (int k = 0; k < count; ++k) {
        const double x = unit(engine), y = unit(engine);
        xy.insert(xy.end(), {x, y});
        switch (kind(engine)) {
            case 0:
                xy.insert(xy.end(), {x, y});
                break;
            case 1:
                xy.insert(xy.end(), {x + near(engine), y + near(engine)});
                break;
            case 2:
                xy.insert(xy.end(), {x + 0.8e-7, y, x + 1.6e-7, y});
                break;
            default:
                break;
        }
    }
    return xy;
}

// Whether two of the points that triangles use lie within `tolerance` of
// each other in both coordinates.
bool corners_too_close(const Points& xy, const std::vector<int>& corners, int stride, double tolerance) {
    std::vector<int> used;
    for (std::size_t k = 0; k < corners.size(); k += static_cast<std::size_t>(stride)) {
        used.insert(used.end(), corners.begin() + static_cast<std::ptrdiff_t>(k),
                    corners.begin() + static_cast<std::ptrdiff_t>(k) + 3);
    }
    std::sort(used.begin(), used.end(), [&](int a, int b) { return xy[2 * a] < xy[2 * b]; });
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (std::size_t i = 0; i < used.size(); ++i) {
        const double* p = &xy[2 * static_cast<std::size_t>(used[i])];
        for (std::size_t j = i + 1; j < used.size() && xy[2 * static_cast<std::size_t>(used[j])] - p[0] <= tolerance;
             ++j) {
            if (used[j] != used[i] && std::fabs(xy[2 * static_cast<std::size_t>(used[j]) + 1] - p[1]) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

// Every method drops each copy within the tolerance of a point it keeps
// (the validator's rule) and warns once per dropped point; divide and
// conquer, which compares the points on both sides of every cut, keeps no
// two within the tolerance of each other. At tolerance 0 only the exact
// copies go.
TEST(DelaunayNearCopies, MergedWithinTheTolerance) {
    const Points xy = with_near_copies(3000);
    const int count = static_cast<int>(xy.size() / 2);
    for (const MethodCase& method : kMethods) {
        for (double tolerance : kTolerances) {
            CTriangulator tri;
            tri.m_fEqualTol = tolerance;
            std::string messages;
            tri.m_messageRoutine = [&](int, const std::string& text) { messages += text; };
            TriIORecord in, out;
            in.pointList = xy;
            in.numberOfPoints = count;
            // Not quiet: the warnings are counted.
            const std::string switches = std::string(method.switches).substr(1);
            ASSERT_EQ(tri.triangulate(switches.c_str(), in, out, nullptr), 1) << method.name << messages;
            const MeshVerdict verdict = validate_delaunay(xy, out.triangleList, out.numberOfCorners, tolerance);
            const std::string where = std::string(method.name) + " at tolerance " + std::to_string(tolerance);
            EXPECT_TRUE(verdict.valid) << verdict.fault << " " << where;
            std::size_t warnings = 0;
            for (std::size_t at = messages.find("duplicate point"); at != std::string::npos;
                 at = messages.find("duplicate point", at + 1)) {
                ++warnings;
            }
            EXPECT_EQ(static_cast<int>(warnings), count - verdict.usedPoints) << where;
            if (method.switches[2] == '\0' || method.switches[2] == 'l') {
                EXPECT_FALSE(corners_too_close(xy, out.triangleList, out.numberOfCorners, tolerance)) << where;
            }
        }
    }
}

// Every set by every method at both tolerances (the benchmark adds 1M).
std::vector<Param> all_cases() {
    std::vector<Param> cases;
    for (int set = 0; set < static_cast<int>(std::size(kSets)); ++set) {
        for (int method = 0; method < static_cast<int>(std::size(kMethods)); ++method) {
            for (int tolerance = 0; tolerance < static_cast<int>(std::size(kTolerances)); ++tolerance) {
                cases.emplace_back(set, method, tolerance);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, DelaunaySets, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Param>& info) { return case_name(info.param); });

}  // namespace
}  // namespace tricore::validation
