// Benchmark of the 2D mesh generator against the triangulator core alone.
//
// Every ratio compares works timed in alternating rounds of this process
// (bench/common/alternating_rounds.h), their medians; set-up is not timed.
//
// Generator: elemsolver::CTriGenerator::Generator on the quality domain (a
// circular outline of 2 000 edges, 50 circular holes of 160 edges),
// defaults with the area bound 0.05: checks, preparation and the core run
// are timed. Core: the input the generator hands over (points, segments,
// seed edges, switch string) through the core's run alone. Both sides run
// the one copy of the core that the library holds, the copy the generator
// and the drivers call. Every round checks that the mesh covers the
// outline minus the holes.
//
// Goal: the generator costs at most 1.3 times the core.
//
// Slab fill at n / 10 m: Clear, Init and FillFemData of CFemEasyH2D on the
// benchmark slab (slab_model.h, without loads), after one fill that is not
// timed. Slab core: the core alone on the input the driver hands it for
// that slab. Goals: the
// driver costs at most 3 times the core at 0.4 m, and halving the division
// (about 4 times the nodes) costs at most 5 times as much.
//
// Stages at 0.2 m on the slab with and without loads: the meshing stage PouFen (which applies the
// area and line loads of the members) and the point-load and transfer stage
// FenPeiHeZai. Load work = PouFen(loaded) - PouFen(bare) +
// FenPeiHeZai(loaded), the median over rounds that each pair a loaded fill
// with the bare fill next to it. Goal: at most 0.5 times the median
// PouFen(bare). The same for
// CFemEasyV2D on the benchmark wall (tag-24 triangles at 0.2 m).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <cstdio>
#include <vector>

#include "alternating_rounds.h"
#include "goal_report.h"
#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_easy_v2d.h"
#include "elemsolver/tri_generator.h"
#include "quality_domain.h"
#include "slab_model.h"

namespace {

constexpr double kGeneratorGoal = 1.3;
constexpr double kSlabGoal = 3.0;
constexpr double kHalfDivisionGoal = 5.0;
constexpr double kLoadGoal = 0.5;

bool covers(double area) {
    const double expected = bench::quality_domain().meshArea;
    return std::fabs(area - expected) <= 1e-9 * expected;
}

// The protected steps of a generator run: the hand-over of the checked
// description to the core and the core's run.
class PreparedGenerator : public elemsolver::CTriGenerator {
public:
    using CTriGenerator::HandOver;
    using CTriGenerator::RunCore;
};

// The quality domain as the generator's description.
void DescribeQualityDomain(elemsolver::CTriGenerator& generator) {
    const bench::QualityDomain& domain = bench::quality_domain();
    generator.Init();
    for (std::size_t i = 0; i < domain.xy.size(); i += 2) generator.m_cPoint.push_back({domain.xy[i], domain.xy[i + 1], 0});
    generator.m_nNumberOfPoints = static_cast<int>(generator.m_cPoint.size());
    for (const bench::Polygon& polygon : domain.polygons) {
        elemsolver::CRegion region;
        region.m_cPointIndex = polygon.points;
        region.m_nflag = polygon.flag;
        generator.m_cRegion.push_back(region);
    }
    generator.m_nRegions = static_cast<int>(generator.m_cRegion.size());
    generator.m_fAreaConstraint = 0.05;
}

// The area of a generator's mesh.
double MeshArea(elemsolver::CTriGenerator& generator) {
    double area = 0;
    for (int t = 0; t < generator.m_nNumberOfTriangles; ++t) {
        const elemsolver::CTriTri tri = generator.gettriangle(t);
        const elemsolver::CTriPoint a = generator.getpoint(tri.p1), b = generator.getpoint(tri.p2),
                                    c = generator.getpoint(tri.p3);
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

// One run of the generator on the quality domain; `ok` cleared when the
// mesh does not cover it.
double GeneratorRound(bool& ok) {
    elemsolver::CTriGenerator generator;
    DescribeQualityDomain(generator);
    int result = 0;
    const double seconds = benchrounds::TimeOnce([&] { result = generator.Generator(); });
    ok = ok && result == 1 && covers(MeshArea(generator));
    return seconds;
}

// One run of the core alone on the input the generator hands it for the
// quality domain: the very core the generator runs (the library's copy).
double CoreRound(bool& ok) {
    PreparedGenerator generator;
    DescribeQualityDomain(generator);
    if (!generator.HandOver()) {
        ok = false;
        return 0.0;
    }
    int result = 0;
    const double seconds = benchrounds::TimeOnce([&] { result = generator.RunCore(); });
    ok = ok && result == 1 && covers(MeshArea(generator));
    return seconds;
}

// The driver's fill of the slab at one division, round after round.
class SlabFill {
public:
    explicit SlabFill(double division) {
        bench::BuildBenchSlab(model_, division, false);
        driver_.m_pFemData = &model_;
        // One fill before timing: the first fill of a process pays for
        // touching fresh memory (page faults, costly on virtual machines).
        Round();
    }
    double Round() {
        return benchrounds::TimeOnce([&] {
            driver_.Clear();
            driver_.Init();
            ok_ = driver_.FillFemData() == 1 && ok_;
        });
    }
    bool Ok() const { return ok_; }
    std::size_t Nodes() const { return driver_.m_nodes.size(); }

private:
    CFemDataEasy2D model_;
    CFemEasyH2D driver_;
    bool ok_ = true;
};

// The core alone on the input the driver hands it for the slab at one
// division, round after round. The driver describes the slab's area member
// once (its line division draws random orders, as a fill does); each round
// hands a copy of that description over untimed, since a run consumes its
// input.
class SlabCore {
public:
    explicit SlabCore(double division) {
        bench::BuildBenchSlab(model_, division, false);
        model_.SetPtrByID();
        driver_.m_pFemData = &model_;
        driver_.FormMianPouFenData(&described_, model_.m_cMianGJ[0].get());
    }
    double Round() {
        if (!ok_) return 0.0;
        PreparedGenerator g;
        g.m_fAngleConstraint = 27.0;
        g.m_nMaxRecursion = driver_.m_nMeshRecursion;
        g.m_cPoint = described_.m_cPoint;
        g.m_nNumberOfPoints = described_.m_nNumberOfPoints;
        g.m_cRegion = described_.m_cRegion;
        g.m_nRegions = described_.m_nRegions;
        g.m_cSegment = described_.m_cSegment;
        g.m_nNumberOfInnerSegments = described_.m_nNumberOfInnerSegments;
        g.m_nDiv = described_.m_nDiv;
        g.m_nArea = described_.m_nArea;
        g.m_fAreaConstraint = described_.m_fAreaConstraint;
        if (!g.HandOver()) {
            ok_ = false;
            return 0.0;
        }
        int result = 0;
        const double seconds = benchrounds::TimeOnce([&] { result = g.RunCore(); });
        ok_ = ok_ && result == 1;
        return seconds;
    }
    bool Ok() const { return ok_; }

private:
    CFemDataEasy2D model_;
    CFemEasyH2D driver_;
    elemsolver::CTriGenerator described_;
    bool ok_ = true;
};

// The meshing stage and the point-load stage of one fill, timed apart.
template <class Driver>
void TimeStages(CFemDataEasy2D& model, double& pouFen, double& fenPei, std::size_t& nodes) {
    Driver driver;
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    model.FemClear();
    model.ShuJian(1);
    model.SetPtrByID();
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const int meshed = driver.PouFen(0);
    const auto t1 = Clock::now();
    if (meshed <= 0) std::printf("the meshing stage failed (%d)\n", meshed);
    driver.ChuLiYueShu();
    driver.FreedomCheck();
    driver.DealJiaoJie();
    const auto t2 = Clock::now();
    driver.FenPeiHeZai();
    const auto t3 = Clock::now();
    pouFen = std::chrono::duration<double>(t1 - t0).count();
    fenPei = std::chrono::duration<double>(t3 - t2).count();
    nodes = driver.m_nodes.size();
}

// Rounds of the load-work comparison.
constexpr int kLoadRounds = 7;

// The stages of the bare and the loaded model at 0.2 m in alternating
// rounds. The load work is a difference of two meshing stages; taken as the
// difference of two separately chosen best times it went negative on a
// loaded machine. Each round's loaded run is paired with the bare run next
// to it, so that a slow spell falls on both, and the median of the rounds'
// load work is compared with the median bare meshing stage. Returns load
// work / meshing stage.
template <class Driver>
double LoadWorkRatio(const char* name, void (*build)(CFemDataEasy2D&, double, bool)) {
    CFemDataEasy2D bareModel, loadedModel;
    build(bareModel, 0.2, false);
    build(loadedModel, 0.2, true);
    std::vector<double> points;
    std::size_t bareNodes = 0, loadedNodes = 0;
    const std::vector<std::vector<double>> rounds = benchrounds::AlternatingRounds(
        kLoadRounds, {[&] {
                          double pouFen = 0, fenPei = 0;
                          TimeStages<Driver>(bareModel, pouFen, fenPei, bareNodes);
                          return pouFen;
                      },
                      [&] {
                          double pouFen = 0, fenPei = 0;
                          TimeStages<Driver>(loadedModel, pouFen, fenPei, loadedNodes);
                          points.push_back(fenPei);
                          return pouFen;
                      }});
    std::vector<double> loadWork;
    for (std::size_t r = 0; r < rounds[0].size(); ++r) loadWork.push_back(rounds[1][r] - rounds[0][r] + points[r]);
    const double bare = benchrounds::Median(rounds[0]), work = benchrounds::Median(loadWork);
    // The loads' outlines enter the mesh: the loaded model meshes more nodes.
    std::printf("%s: meshing stage %.0f ms bare (%zu nodes), %.0f ms loaded (%zu nodes); point and transfer stage "
                "%.1f ms; load work %.1f ms (rounds %.1f to %.1f ms)\n",
                name, bare * 1e3, bareNodes, benchrounds::Median(rounds[1]) * 1e3, loadedNodes,
                benchrounds::Median(points) * 1e3, work * 1e3,
                *std::min_element(loadWork.begin(), loadWork.end()) * 1e3,
                *std::max_element(loadWork.begin(), loadWork.end()) * 1e3);
    return work / bare;
}

// Rounds of each other comparison.
constexpr int kRounds = 5;

}  // namespace

int main() {
    bool meshed = true;
    const std::vector<double> quality = benchrounds::AlternatingMedians(
        kRounds, {[&] { return GeneratorRound(meshed); }, [&] { return CoreRound(meshed); }});
    const double generator = quality[0], core = quality[1];
    std::printf("quality domain: generator %.1f ms, core %.1f ms\n", generator * 1e3, core * 1e3);
    SlabFill fill4(0.4), fill2(0.2);
    SlabCore core4(0.4);
    const std::vector<double> slab = benchrounds::AlternatingMedians(
        kRounds, {[&] { return fill4.Round(); }, [&] { return core4.Round(); }, [&] { return fill2.Round(); }});
    const double fillAt4 = slab[0], coreAt4 = slab[1], fillAt2 = slab[2];
    std::printf("slab: driver fill %.1f ms at 0.4 m (%zu nodes), %.1f ms at 0.2 m (%zu nodes); core %.1f ms at 0.4 m\n",
                fillAt4 * 1e3, fill4.Nodes(), fillAt2 * 1e3, fill2.Nodes(), coreAt4 * 1e3);
    benchrounds::GoalReport report("bench_drive2d");
    if (!report.Holds("a mesh failed or does not cover its domain",
                      meshed && fill4.Ok() && fill2.Ok() && core4.Ok()))
        return report.Finish();
    struct Goal {
        const char* what;
        double ratio, goal;
    } goals[] = {
        {"generator / core", generator / core, kGeneratorGoal},
        {"driver fill / core at 0.4 m", fillAt4 / coreAt4, kSlabGoal},
        {"driver fill at 0.2 m / at 0.4 m", fillAt2 / fillAt4, kHalfDivisionGoal},
        {"load work / meshing stage at 0.2 m",
         LoadWorkRatio<CFemEasyH2D>("slab", bench::BuildBenchSlab), kLoadGoal},
        {"vertical load work / meshing stage at 0.2 m",
         LoadWorkRatio<CFemEasyV2D>("wall", bench::BuildBenchWall), kLoadGoal},
    };
    for (const Goal& g : goals) {
        std::printf("%s = %.3f (goal <= %.1f)\n", g.what, g.ratio, g.goal);
        report.AtMost(g.what, g.ratio, g.goal);
    }
    return report.Finish();
}
