// The run command on a model of several load cases: every case solved and
// reported on its own, and a case the kernel refuses failing with the
// kernel's own reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calcframe/globals.h"
#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"
#include "winport/text_file.h"

namespace run_cases_test {

const std::string kFixtures = FEMHARNESS3D_FIXTURES;

struct HarnessRun {
    int code;
    std::string out, err;
};

// The run command into a fresh folder; the work path is given back.
HarnessRun RunModel(const std::string& model, std::string& folder) {
    char pattern[] = "/tmp/femharness3d_cases_XXXXXX";
    folder = mkdtemp(pattern);
    const std::string workPath = G_strWorkPath;
    std::ostringstream out, err;
    const int code = femharness3d::RunHarness({"run", model, folder + "/m.s2k", folder + "/out"}, out, err);
    G_strWorkPath = workPath;
    return {code, out.str(), err.str()};
}

void Remove(const std::string& folder) { std::filesystem::remove_all(folder); }

// The largest |value| of the slots of each area member in one case's
// block of results.txt, in the members' order; empty without the block.
std::vector<double> CaseExtremes(const std::string& results, int loadCase) {
    const std::string head = "load case " + std::to_string(loadCase) + "\n";
    const std::size_t from = results.find(head);
    if (from == std::string::npos) return {};
    std::vector<double> largest;
    std::istringstream block(results.substr(from + head.size()));
    std::string line;
    while (std::getline(block, line) && line.rfind("area member ", 0) == 0) {
        std::istringstream fields(line);
        std::string word;
        for (int k = 0; k < 5; ++k) fields >> word;  // "area member <id> nodes <count>"
        largest.push_back(0.0);
        while (fields >> word)
            if (word[0] != '[') largest.back() = std::max(largest.back(), std::fabs(std::stod(word)));
    }
    return largest;
}

TEST(FemHarness3DRunCases, EveryCaseOfTheModelIsSolved) {
    std::string folder;
    const HarnessRun run = RunModel(kFixtures + "/strip.dat", folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("load cases: 3\n"), std::string::npos) << run.out;
    std::string results;
    ASSERT_TRUE(winport::ReadFileBytes(folder + "/out/results.txt", results));
    // Each strip is loaded in its own case: only it bends in that case.
    for (int c = 1; c <= 3; ++c) {
        const std::vector<double> largest = CaseExtremes(results, c);
        ASSERT_EQ(largest.size(), 3u) << "case " << c << "\n" << results;
        for (int m = 1; m <= 3; ++m)
            if (m == c) EXPECT_GT(largest[static_cast<std::size_t>(m - 1)], 1.0) << "case " << c;
            else EXPECT_EQ(largest[static_cast<std::size_t>(m - 1)], 0.0) << "case " << c << " member " << m;
    }
    EXPECT_NE(results.find("load cases together\n"), std::string::npos);
    Remove(folder);
    // Line members read the driver's combination: the L-frame's two cases
    // reload bit for bit.
    const HarnessRun frame = RunModel(kFixtures + "/lframe.dat", folder);
    EXPECT_EQ(frame.code, 0) << frame.out << frame.err;
    EXPECT_NE(frame.out.find("load cases: 2\nreload: same\n"), std::string::npos) << frame.out;
    Remove(folder);
}

TEST(FemHarness3DRunCases, KernelRefusalCarriesItsReason) {
    CFemDataEasy3D model;
    femharness3d::BuildStripModel(model);
    std::string step;
    ASSERT_EQ(femharness3d::PrepareModel(model, step), 1) << step;
    // A point load of case 0: the kernel refuses it in its own messages.
    bool changed = false;
    for (const auto& point : model.m_cNode)
        if (!changed && !point->m_cLoad.empty()) point->m_cLoad.front()->m_nGongKuangHao = 0, changed = true;
    ASSERT_TRUE(changed);
    char pattern[] = "/tmp/femharness3d_refused_XXXXXX";
    const std::string input = mkdtemp(pattern);
    std::FILE* file = std::fopen((input + "/case0.dat").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(model.SaveFile(file), 1);
    ASSERT_EQ(std::fclose(file), 0);
    std::string folder;
    const HarnessRun run = RunModel(input + "/case0.dat", folder);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("the solve failed: 错误："), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("荷载工况号=0，超出给定范围 3"), std::string::npos) << run.err;
    Remove(folder);
    Remove(input);
}

}  // namespace run_cases_test
