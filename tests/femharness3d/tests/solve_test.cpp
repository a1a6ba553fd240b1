// femharness3d solve on its fixtures: every case balanced, and the tips and
// the plate centre where the closed forms put them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "femharness3d/harness3d.h"

namespace {

const std::string kFixtures = FEMHARNESS3D_FIXTURES;

// The largest displacement of each case, after checking that the run
// succeeded with every case balanced.
std::map<int, double> Solve(const std::string& fixture) {
    char pattern[] = "/tmp/femharness3d_solve_XXXXXX";
    const std::string dir = mkdtemp(pattern);
    std::ostringstream out, err;
    const int code = femharness3d::RunHarness({"solve", kFixtures + "/" + fixture, dir}, out, err);
    std::remove((dir + "/displacements.txt").c_str());
    rmdir(dir.c_str());
    EXPECT_EQ(code, 0) << fixture << ": " << out.str() << err.str();
    std::map<int, double> largest;
    const std::regex line(R"(case (\d+) reactions .* (balanced|UNBALANCED) largest displacement (\S+))");
    std::istringstream lines(out.str());
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        EXPECT_EQ(m[2], "balanced") << fixture << ": " << text;
        largest[std::stoi(m[1])] = std::stod(m[3]);
    }
    return largest;
}

double Error(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

TEST(FemHarness3DSolve, ShellStripsBendAsCantilevers) {
    // P L^3 / (3 E I), I = b t^3 / 12 with v = 0.
    const double expected = 1000.0 * 1000.0 / (3.0 * 3e10 * 0.1 * 0.1 * 0.1 / 12.0);
    const auto tips = Solve("strip.dat");
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_LT(Error(tips.at(1), expected), 0.02) << "triangles";
    EXPECT_LT(Error(tips.at(2), expected), 0.01) << "quadrilaterals";
    EXPECT_LT(Error(tips.at(3), expected), 0.02) << "turned about its axis";
}

TEST(FemHarness3DSolve, ClampedPlateCentre) {
    const double D = 3e10 * std::pow(0.04, 3) / (12.0 * (1.0 - 0.3 * 0.3));
    const double expected = 0.00126 * 1000.0 * std::pow(4.0, 4) / D;
    const auto centre = Solve("plate.dat");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_LT(Error(centre.at(1), expected), 0.03);
}

TEST(FemHarness3DSolve, ClampedPlateEdgeMoment) {
    // The clamping moment at the middle of an edge, 0.0513 q a^2 per metre,
    // from the reaction moment of the node there over its 0.1 m of edge.
    std::FILE* file = std::fopen((kFixtures + "/plate.dat").c_str(), "rb");
    ASSERT_TRUE(file);
    CFemDataEasy3D model;
    ASSERT_EQ(model.LoadFile(file), 1);
    std::fclose(file);
    CFemEasy3D driver;
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    ASSERT_EQ(driver.FillFemData(), 1);
    driver.SetLoadCaseNum(1);
    ASSERT_EQ(driver.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(driver.Out_Disp(&one), 1);
    const CFemNode* middle = nullptr;
    for (const auto& node : driver.m_nodes)
        if (std::fabs(node->m_x - 2.0) < 1e-6 && std::fabs(node->m_y) < 1e-6) middle = node.get();
    ASSERT_TRUE(middle);
    double r[6];
    ASSERT_EQ(driver.GetNodeZhiFanLi(middle->m_nNum, r), 1);
    EXPECT_LT(Error(std::fabs(r[3]) / 0.1, 0.0513 * 1000.0 * 16.0), 0.05);
}

TEST(FemHarness3DSolve, LineMemberCantilevers) {
    const double P = 1000.0, E = 3e10, I = 1e-3, G = 1.2e10, J = 1e-3;
    const auto tips = Solve("lframe.dat");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_LT(Error(tips.at(1), P * (27.0 + 8.0) / (3 * E * I) + P * 3.0 * 4.0 / (G * J)), 1e-4) << "L-shaped";
    EXPECT_LT(Error(tips.at(2), 0.40625 * P * 64.0 / (3 * E * I)), 1e-3) << "rigid quarters";
}

TEST(FemHarness3DSolve, EveryLoadKindBalances) {
    const auto cases = Solve("loads.dat");
    EXPECT_EQ(cases.size(), 6u);
}

}  // namespace
