// Benchmark of the 3D driver's area meshing against the triangulator core
// alone on the same inputs.
//
// Every ratio compares works timed in alternating rounds of this process
// (bench/common/alternating_rounds.h), their medians; set-up is not timed.
//
// Slab meshing at d: on the benchmark slab (slab3d_model.h), the meshing
// steps of the driver's meshing stage without beams or loads: the nodes of
// the model points and line divisions, each member's mesh, the mesh nodes,
// the numbering and the shells, with a fresh driver each round. Slab cores:
// the core alone on the input the driver forms for each member (formed once,
// handed over untimed each round, since a run consumes its input), summed
// over the members; both sides run the library's own copy of the core.
//
// Goals, guards against regressions: the slab meshing costs at most 12
// times the cores at 0.25 m, and halving the division (about 4 times the
// nodes) costs at most 8 times as much (measured 9.0–10.3 and 5.6–7.1).
// The cores are a small part of the meshing by nature: making and
// registering the shells is about 45 % of it and the node tree's inserts
// 26 %, the triangulator cores 8.7 %. The open cylinder's meshing at 0.25 m (each mesh point rolled back
// onto the surface by Newton's method) is printed, with no goal.

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "alternating_rounds.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/tri_generator.h"
#include "goal_report.h"
#include "slab3d_model.h"

namespace {

constexpr double kCoreGoal = 12.0;
constexpr double kHalfDivisionGoal = 8.0;
constexpr int kRounds = 5;

class PreparedGenerator : public elemsolver::CTriGeneratorRegular {
public:
    using CTriGenerator::HandOver;
    using CTriGenerator::RunCore;
};

std::unique_ptr<elemsolver::CTriGeneratorRegular> NewGenerator(const CFemDataEasy3D& model) {
    auto g = std::make_unique<elemsolver::CTriGeneratorRegular>();
    g->m_fAngleConstraint = 27.0;
    g->m_nMaxRecursion = 5000;
    g->m_nAllowSingleCell = model.m_bOneDivAllowed;
    return g;
}

// The meshing steps of one model, round after round with a fresh driver.
class Meshing {
public:
    explicit Meshing(void (*build)(CFemDataEasy3D&, double), double division) {
        build(model_, division);
        ok_ = bench3d::Prepare(model_) == 1;
        Round();  // the first run of a process pays for fresh memory
    }
    double Round() {
        if (!ok_) return 0.0;
        calcframe::RestartRandom();
        return benchrounds::TimeOnce([&] { ok_ = Mesh() && ok_; });
    }
    bool Ok() const { return ok_; }
    std::size_t Nodes() const { return nodes_; }
    double Area() const { return area_; }

private:
    bool Mesh() {
        elemsolver::BoxRunScope run;
        CFemEasy3D driver;
        driver.m_pFemData = &model_;
        driver.Clear();
        driver.Init();
        G_nNodeKeyTol = driver.m_nNodeKeyTol;
        driver.GetMeshDirection();
        for (const auto& p : model_.m_cNode) driver.MakeSharedNode(p->m_fx, p->m_fy, p->m_fz);
        std::vector<CFemNode*> division;
        for (const auto& line : model_.m_cLine) {
            division.clear();
            driver.AddLineSFemNode3D(line.get(), division);
        }
        CFemEasy3D::Generators generators;
        for (std::size_t k = 0; k < model_.m_cMianGJ.size(); ++k) generators.push_back(NewGenerator(model_));
        for (std::size_t k = 0; k < model_.m_cMianGJ.size(); ++k)
            if (driver.MeshAreaMember(generators[k].get(), model_.m_cMianGJ[k].get()) < 1) return false;
        if (driver.AddTriAnglePoint(generators) < 1 || driver.ArrangeFemNode(generators) < 1) return false;
        area_ = 0.0;
        // The members in a random order, as the driver's shell stage visits them.
        std::vector<int> order(model_.m_cMianGJ.size());
        RandomArray(static_cast<int>(order.size()), order.data());
        for (const int k : order) {
            const auto at = static_cast<std::size_t>(k);
            driver.MakeMemberShells(generators[at].get(), model_.m_cMianGJ[at].get());
            if (model_.m_cMianGJ[at]->m_cFemEle.empty()) return false;
        }
        for (const auto& e : driver.m_elements) {
            const CFemNode* a = e->m_nodes[0];
            const CFemNode* b = e->m_nodes[1];
            const CFemNode* c = e->m_nodes[2];
            const double u[3] = {b->m_x - a->m_x, b->m_y - a->m_y, b->m_z - a->m_z};
            const double v[3] = {c->m_x - a->m_x, c->m_y - a->m_y, c->m_z - a->m_z};
            area_ += 0.5 * std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
        }
        nodes_ = driver.m_nodes.size();
        return true;
    }

    CFemDataEasy3D model_;
    bool ok_ = true;
    std::size_t nodes_ = 0;
    double area_ = 0.0;
};

// The cores alone on the inputs the driver forms for the slab's members.
class SlabCores {
public:
    explicit SlabCores(double division) {
        bench3d::BuildSlab(model_, division);
        ok_ = bench3d::Prepare(model_) == 1;
        if (!ok_) return;
        driver_.m_pFemData = &model_;
        driver_.Clear();
        driver_.Init();
        driver_.m_fAreaFactor = 1.2;
        for (const auto& member : model_.m_cMianGJ) {
            described_.push_back(NewGenerator(model_));
            driver_.m_nMeshTry = 1;
            ok_ = driver_.FormMianPouFenData(described_.back().get(), member.get(), 0, 1) == 1 && ok_;
        }
    }
    double Round() {
        if (!ok_) return 0.0;
        double total = 0.0;
        for (const auto& d : described_) {
            PreparedGenerator g;
            g.m_fAngleConstraint = d->m_fAngleConstraint;
            g.m_nMaxRecursion = d->m_nMaxRecursion;
            g.m_cPoint = d->m_cPoint;
            g.m_nNumberOfPoints = d->m_nNumberOfPoints;
            g.m_cRegion = d->m_cRegion;
            g.m_nRegions = d->m_nRegions;
            g.m_cSegment = d->m_cSegment;
            g.m_nNumberOfInnerSegments = d->m_nNumberOfInnerSegments;
            g.m_nDiv = d->m_nDiv;
            g.m_nArea = d->m_nArea;
            g.m_fAreaConstraint = d->m_fAreaConstraint;
            g.m_nMaxPoints = d->m_nMaxPoints;
            if (!g.HandOver()) {
                ok_ = false;
                return 0.0;
            }
            int result = 0;
            total += benchrounds::TimeOnce([&] { result = g.RunCore(); });
            ok_ = ok_ && result == 1;
        }
        return total;
    }
    bool Ok() const { return ok_; }

private:
    CFemDataEasy3D model_;
    CFemEasy3D driver_;
    std::vector<std::unique_ptr<elemsolver::CTriGeneratorRegular>> described_;
    bool ok_ = true;
};

}  // namespace

int main() {
    Meshing slab25(bench3d::BuildSlab, 0.25), slab125(bench3d::BuildSlab, 0.125);
    SlabCores cores25(0.25);
    const std::vector<double> slab = benchrounds::AlternatingMedians(
        kRounds, {[&] { return slab25.Round(); }, [&] { return cores25.Round(); }, [&] { return slab125.Round(); }});
    const double meshAt25 = slab[0], coresAt25 = slab[1], meshAt125 = slab[2];
    std::printf("slab: meshing %.1f ms at 0.25 m (%zu nodes, area %.6f), %.1f ms at 0.125 m (%zu nodes, area "
                "%.6f); cores %.1f ms at 0.25 m\n",
                meshAt25 * 1e3, slab25.Nodes(), slab25.Area(), meshAt125 * 1e3, slab125.Nodes(), slab125.Area(),
                coresAt25 * 1e3);
    Meshing cylinder(bench3d::BuildCylinder, 0.25);
    std::vector<double> cylinderRounds;
    for (int r = 0; r < kRounds; ++r) cylinderRounds.push_back(cylinder.Round());
    std::printf("open cylinder R 5, H 10: meshing %.1f ms at 0.25 m (%zu nodes, area %.4f of %.4f; advisory)\n",
                benchrounds::Median(cylinderRounds) * 1e3, cylinder.Nodes(), cylinder.Area(), 2 * M_PI * 5.0 * 10.0);
    benchrounds::GoalReport report("bench_drive3d");
    // The slab less its four openings of 2.5 x 2.5 m.
    const double slabArea = 40.0 * 20.0 - 4 * 2.5 * 2.5;
    const bool covered = std::fabs(slab25.Area() - slabArea) < 1e-6 && std::fabs(slab125.Area() - slabArea) < 1e-6;
    if (!report.Holds("a mesh failed or does not cover the slab",
                      slab25.Ok() && slab125.Ok() && cores25.Ok() && cylinder.Ok() && covered))
        return report.Finish();
    const double toCores = meshAt25 / coresAt25, halving = meshAt125 / meshAt25;
    std::printf("slab meshing / cores at 0.25 m = %.3f (goal <= %.1f)\n", toCores, kCoreGoal);
    std::printf("slab meshing at 0.125 m / at 0.25 m = %.3f (goal <= %.1f)\n", halving, kHalfDivisionGoal);
    report.AtMost("slab meshing / cores at 0.25 m", toCores, kCoreGoal);
    report.AtMost("slab meshing at 0.125 m / at 0.25 m", halving, kHalfDivisionGoal);
    return report.Finish();
}
