// An element with diagonal stiffness (a soil under every node) assembled
// as nodal springs are: the same solution as the springs on the symmetric
// path in core and in blocks and on the unsymmetric path, and a profile
// that its nodes do not widen.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace diagonal_element_test {

using namespace femtest;

// A soil on Uy under each of its nodes, stiffness k_i for node i.
class DiagonalSoil : public CFemElement {
public:
    int LoadData(std::FILE*) override { return 0; }
    int SaveData(std::FILE*) override { return 0; }
    int GetNodeFreeNum() override { return 1; }
    int GetNodeFreeMap(int* out) override {
        out[0] = 1;
        return 1;
    }
    int GetEleStiff(double* K) override {
        const std::size_t n = m_k.size();
        std::fill_n(K, n * n, 0.0);
        for (std::size_t i = 0; i < n; ++i) K[i * n + i] = m_k[i];
        return 1;
    }
    int GetEleLamda(double*) override { return 0; }
    int IsDiagonalStiff() override { return 1; }
    int DrawDXF(int, DXF*, float*) override { return 0; }

    std::vector<double> m_k;
};

double Stiffness(std::size_t node) { return 150.0 + 35.0 * static_cast<double>(node % 7); }

struct SoilRun {
    std::vector<double> solution;
    int profile = 0;
    int blocks = 0;
};

// The 8 × 5 grid with its soil as the element or as node springs.
SoilRun Solve(bool element, int symmetric, int blockSize) {
    TestModel model;
    BuildGrid(model, 8, 5, 23);
    model.m_nRenumber = 1;
    model.m_nSymmetry = symmetric;
    if (blockSize) model.m_nBlockSize = blockSize;
    if (element) {
        auto soil = std::make_unique<DiagonalSoil>();
        for (std::size_t i = 0; i < model.m_nodes.size(); ++i) {
            soil->m_nodes.push_back(model.m_nodes[i].get());
            model.m_nodes[i]->m_elements.push_back(soil.get());
            soil->m_k.push_back(Stiffness(i));
        }
        model.m_elements.push_back(std::move(soil));
    } else {
        for (std::size_t i = 0; i < model.m_nodes.size(); ++i)
            model.m_nodes[i]->AddYueShu(1, YUESHU_SPRING, Stiffness(i));
    }
    SoilRun run;
    if (!model.Calculate(nullptr, nullptr, nullptr)) return run;
    run.solution = model.m_loads;
    run.profile = model.m_address.empty() ? 0 : model.m_address.back();
    run.blocks = model.m_nBlockNum;
    return run;
}

TEST(FemDiagonalElement, AssembledAsNodalSprings) {
    ScratchWork work;
    const SoilRun springs = Solve(false, 1, 0);
    ASSERT_FALSE(springs.solution.empty());
    const struct {
        int symmetric;
        int blockSize;
    } paths[] = {{1, 0}, {1, 120}, {0, 0}, {0, 120}};
    for (const auto& path : paths) {
        SCOPED_TRACE(testing::Message() << "symmetric " << path.symmetric << ", block size " << path.blockSize);
        const SoilRun soil = Solve(true, path.symmetric, path.blockSize);
        ASSERT_EQ(soil.solution.size(), springs.solution.size());
        EXPECT_LT(RelativeError(soil.solution, springs.solution), 1e-10);
        if (path.blockSize) {
            EXPECT_GT(soil.blocks, 1);
        }
    }
    // The element widens no column: the profile is the springs' one.
    EXPECT_EQ(Solve(true, 1, 0).profile, springs.profile);
}

}  // namespace diagonal_element_test
