// bench_results3d: the result pass of a solved 3D model (one contour field,
// the forces along 12 generators and 12 rings, the SAP2000 export) on the
// open cylinder at 0.25 m against the Calculate it follows. The pass is
// linear in the nodes while the skyline solve is superlinear, so it must
// stay within a quarter of it. A cylinder member holds only segments along
// its generators, so the ring chords cost the member tests alone (asked by
// domain instead, each chord walks all the member's shells once). Also
// printed, without a goal: Calculate beside Eigen's SimplicialLDLT on the
// same assembled matrix (a closed tube's skyline profile grows with its
// circumference).

#include <cmath>
#include <cstdio>
#include <numbers>
#include <unistd.h>
#include <string>
#include <vector>

#include <Eigen/SparseCholesky>

#include "alternating_rounds.h"
#include "calcframe/chang.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"
#include "femharness3d/harness3d.h"
#include "goal_report.h"
#include "grid_problem.h"

namespace {

constexpr double kGoalPassOverSolve = 0.25;
constexpr double R = 5.0, H = 10.0;
constexpr int kLines = 12;
constexpr int kRingChords = 96;  // chords of 3.75°: their sagitta stays within the facets' tolerance

class ExportingDriver : public CFemEasy3D {
public:
    using CFemEasy3D::WriteSAPTextModel_V8;
};

void ResultPass(ExportingDriver& driver, const std::string& exportPath) {
    CChang field;
    driver.FillChangNew(&field, 12, 1, nullptr);
    std::vector<float> at, c[8], reaction;
    const auto along = [&](double x0, double y0, double z0, double x1, double y1, double z1, int n) {
        driver.GetCurveNeiLi(-1, n, x0, y0, z0, x1, y1, z1, at, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                             reaction, nullptr);
    };
    for (int k = 0; k < kLines; ++k) {
        const double theta = 2.0 * std::numbers::pi * (k + 0.5) / kLines;
        along(R * std::cos(theta), R * std::sin(theta), 0.0, R * std::cos(theta), R * std::sin(theta), H, 40);
    }
    for (int k = 0; k < kLines; ++k) {
        const double z = H * (k + 0.5) / kLines;
        for (int j = 0; j < kRingChords; ++j) {
            const double a = 2.0 * std::numbers::pi * j / kRingChords;
            const double b = 2.0 * std::numbers::pi * (j + 1) / kRingChords;
            along(R * std::cos(a), R * std::sin(a), z, R * std::cos(b), R * std::sin(b), z, 2);
        }
    }
    driver.WriteSAPTextModel_V8(exportPath.c_str());
}

}  // namespace

int main() {
    benchrounds::GoalReport report("bench_results3d");
    CFemDataEasy3D model;
    femharness3d::BuildCylinderModel(model, 0.25);
    std::string step;
    if (!femharness3d::PrepareModel(model, step)) {
        std::printf("the cylinder failed at %s\n", step.c_str());
        return 1;
    }
    ExportingDriver driver;
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    if (driver.FillFemData() < 1) {
        std::printf("the fill failed\n");
        return 1;
    }
    driver.SetLoadCaseNum(1);
    int solved = 0;
    const double solve = benchrounds::TimeOnce([&] { solved = driver.Calculate(nullptr, nullptr, nullptr); });
    if (solved < 1) {
        std::printf("the solve failed\n");
        return 1;
    }
    const double factors[1] = {1.0};
    driver.Out_Disp(factors);
    const std::string exportPath = "/tmp/bench_results3d_" + std::to_string(::getpid()) + ".s2k";
    std::vector<double> passes;
    for (int round = 0; round < 3; ++round)
        passes.push_back(benchrounds::TimeOnce([&] { ResultPass(driver, exportPath); }));
    std::remove(exportPath.c_str());
    const double pass = benchrounds::Median(passes);
    std::printf("cylinder 0.25 m: nodes %zu equations %d\n", driver.m_nodes.size(), driver.m_nEquationNum);
    std::printf("Calculate %.3f s, result pass %.3f s (median of 3), ratio %.3f (goal <= %.2f)\n", solve, pass,
                pass / solve, kGoalPassOverSolve);
    report.AtMost("result pass / Calculate", pass / solve, kGoalPassOverSolve);

    // Advisory: the same matrix through Eigen.
    const benchgrid::SparseMatrix matrix = benchgrid::AssembleGlobal(driver);
    const Eigen::VectorXd skyline = benchgrid::CaseOneSolution(driver);  // before the loads are formed again
    const Eigen::VectorXd rhs = benchgrid::CaseOneLoads(driver);
    Eigen::VectorXd x;
    const double eigen = benchrounds::TimeOnce([&] {
        Eigen::SimplicialLDLT<benchgrid::SparseMatrix> solver;
        solver.compute(matrix);
        x = solver.solve(rhs);
    });
    const double difference = benchgrid::RelativeDifference(x, skyline);
    std::printf("Eigen SimplicialLDLT %.3f s on the assembled matrix; Calculate / Eigen %.3f (advisory); solutions "
                "differ by %.3g\n",
                eigen, solve / eigen, difference);
    report.Holds("Eigen's solution within 1e-8 of the skyline's", difference <= 1e-8);
    return report.Finish();
}
