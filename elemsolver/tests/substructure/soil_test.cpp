// Soil super elements read from a caller's stiffness file in both layouts.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <winport/message_box.h>

#include "calcframe/messages.h"
#include "elemsolver/ele_super3d.h"
#include "support/chain_models.h"
#include "support/dense_element.h"
#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// Three points with six freedoms each give the element 18 rows, of which three carry soil
// stiffness.
constexpr int kPoints = 3;

// Three ground points joined by springs, only their vertical freedom free,
// each loaded downwards.
void BuildGround(TestModel& model) {
    MakeSpaceModel(model);
    for (int k = 0; k < kPoints; ++k) {
        CFemNode& node = AddNode(model, k, 0.0, 0.0);
        // Freedom 2, the vertical one, is left out of the list and stays free, so the model has
        // one equation per point.
        Fix(node, {0, 1, 3, 4, 5});
        // The loads are -1, -2 and -3. Unequal values would expose points taken in the wrong
        // order.
        AddNodeLoad(node, 1, {0.0, 0.0, -1.0 - k});
    }
    AddDense(model, {1, 2}, SpaceSpring(1.0, 0));
    AddDense(model, {2, 3}, SpaceSpring(2.0, 1));
}

using Matrix = std::vector<double>;  // kPoints x kPoints, row-major

const Matrix kSymmetric = {50, -10, 0, -10, 60, -5, 0, -5, 40};
// Entries (1, 2) and (2, 1) are -10 and -14, so reading rows for columns changes the result.
const Matrix kUnsymmetric = {50, -10, 2, -14, 60, -5, 0, -7, 40};

bool WriteFile(const std::string& path, const std::vector<double>& data) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // Close the file even after a short write, and count a failing fclose as a failed write,
    // because buffered data may reach the disk only then.
    const bool written = std::fwrite(data.data(), 8, data.size(), file) == data.size();
    return std::fclose(file) == 0 && written;
}

// Writes the soil file of the matrix and prepares the element for it: a
// symmetric skyline in blocks of 3 doubles (columns 1-2, then 3), or the
// full matrix by columns in blocks of 6 (columns 1-2, then 3).
void PrepareSoil(TestModel& model, CEleSuper3D& soil, const Matrix& K, bool symmetricLayout) {
    soil.m_nSoil = 1;
    soil.m_nSymmetrySoil = symmetricLayout ? 1 : 0;
    // The order of the points fixes which row and column of K belongs to which point.
    for (const auto& node : model.m_nodes) soil.m_points.push_back(node.get());
    // Entry j is the position of the diagonal of column j, counted from 1, with a leading 0.
    // Column 3 ends at 6 and starts after 3, so it holds three values.
    const elemsolver::SkylineAddress addresses[] = {0, 1, 3, 6};
    // Block b covers the columns after bounds[b - 1] up to bounds[b]: 1 and 2, then 3.
    const int bounds[] = {0, 2, 3};
    std::vector<double> data;
    if (symmetricLayout) {
        data = {K[0], K[1], K[4], K[2], K[5], K[8]};  // block 1: columns 1, 2; block 2: column 3
    } else {
        // The outer loop runs over columns, since the full layout stores them one after another.
        // Columns 1 and 2 fill the 6 doubles of the first block.
        for (int j = 0; j < kPoints; ++j)
            for (int i = 0; i < kPoints; ++i) data.push_back(K[i * kPoints + j]);
        data.resize(12);  // the last block is whole too
    }
    // A failing ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(soil.Prepare(2, symmetricLayout ? 3 : 6, addresses, bounds), 1);
    // Calculate looks for this fixed name in the model's folder, so the file must be there before
    // the solve.
    ASSERT_TRUE(WriteFile(model.TempFilePath("Yq_TempFStiff.stf"), data));
}

// The same matrix as explicit couplings of the vertical freedoms.
std::vector<double> Couplings(const Matrix& K) {
    const int n = kPoints * 6;
    std::vector<double> dense(n * n, 0.0);
    // Zero-based, the vertical freedom of point p is p * 6 + 2. Points 2 and 3 thus meet at row 8,
    // column 14, which receives K[5] = -5. All other entries stay zero.
    for (int p = 0; p < kPoints; ++p)
        for (int q = 0; q < kPoints; ++q) dense[(p * 6 + 2) * n + q * 6 + 2] = K[p * kPoints + q];
    return dense;
}

TEST(FemSoilTest, FileInBothLayoutsEqualsExplicitCouplings) {
    struct Case {
        const char* name;
        const Matrix* K;
        bool symmetricLayout;
        int symmetricPath;
    };
    // File layout and solver path vary independently. The unsymmetric matrix appears with the full
    // layout and the unsymmetric path alone, because a skyline file has no place for the lower
    // triangle.
    for (const Case& c : {Case{"skyline", &kSymmetric, true, 1}, Case{"full", &kSymmetric, false, 1},
                          Case{"skyline, unsymmetric path", &kSymmetric, true, 0},
                          Case{"full unsymmetric", &kUnsymmetric, false, 0}}) {
        SCOPED_TRACE(c.name);
        ScratchWork work;
        TestModel explicitModel, soilModel;
        BuildGround(explicitModel);
        AddDense(explicitModel, {1, 2, 3}, Couplings(*c.K));
        explicitModel.m_nSymmetry = c.symmetricPath;
        ASSERT_EQ(explicitModel.Calculate(nullptr, nullptr, nullptr), 1);
        // Reference: dense LU of the whole system.
        const DenseSystem dense = AssembleDense(explicitModel);
        const std::vector<double> expected = DenseSolve(dense.K, dense.n, dense.rhs, 1);
        // The explicit model is checked against the dense solution first, so a later difference in
        // the soil model points to the reading of the file.
        EXPECT_LT(RelativeError(explicitModel.m_loads, expected), 1e-12);

        BuildGround(soilModel);
        auto soil = std::make_unique<CEleSuper3D>();
        PrepareSoil(soilModel, *soil, *c.K, c.symmetricLayout);
        // Binding needs the points that PrepareSoil has set, and must come before the move, after
        // which soil is empty.
        ASSERT_EQ(soilModel.SetSuperEleNode(soil.get()), 1);
        soilModel.m_elements.push_back(std::move(soil));
        soilModel.m_nSymmetry = c.symmetricPath;
        ASSERT_EQ(soilModel.Calculate(nullptr, nullptr, nullptr), 1);
        EXPECT_LT(RelativeError(soilModel.m_loads, expected), 1e-12);
    }
}

TEST(FemSoilTest, OnlyTheVerticalFreedomsAreStiffAndPointsAreChecked) {
    ScratchWork work;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    TestModel model;
    BuildGround(model);
    CEleSuper3D soil;
    PrepareSoil(model, soil, kUnsymmetric, false);
    ASSERT_EQ(soil.OpenStiffFile(model.TempFilePath("Yq_TempFStiff.stf"), nullptr), 1);
    for (int i = 1; i <= kPoints * 6; ++i)
        for (int j = 1; j <= kPoints * 6; ++j) {
            // Indexes count from 1, so the vertical freedoms are 3, 9 and 15, and i / 6 gives the
            // zero-based point. The pair (9, 3) reads row 1, column 0, which is -14 and not -10.
            const bool vertical = i % 6 == 3 && j % 6 == 3;
            const double expected = vertical ? kUnsymmetric[(i / 6) * kPoints + j / 6] : 0.0;
            EXPECT_EQ(soil.get_ee_ij(i, j), expected) << i << "," << j;
        }
    EXPECT_TRUE(boxes.Shown().empty());
    // Row 21 is 3 * 6 + 3, the vertical freedom of a point that does not exist. The call returns
    // zero and shows one box.
    EXPECT_EQ(soil.get_ee_ij(21, 3), 0.0);  // a fourth point
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "读取超级单元单刚时越界");
}

TEST(FemSoilTest, SmallDiagonalIsReportedAndUsed) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel model;
    BuildGround(model);
    CEleSuper3D soil;
    Matrix K = kSymmetric;
    K[0] = 1e-6;
    PrepareSoil(model, soil, K, true);
    ASSERT_EQ(soil.OpenStiffFile(model.TempFilePath("Yq_TempFStiff.stf"), nullptr), 1);
    // The small diagonal is still returned unchanged; the report does not replace or reject it.
    EXPECT_EQ(soil.get_ee_ij(3, 3), 1e-6);
    // The whole message list is compared, so one report of two entries is expected, with point
    // numbers counted from 1.
    const std::vector<calcframe::Message> expected = {{0, "isoil=1,  jsoil=1, kij=1.0000e-06\n"}, {0, "错误!\n"}};
    EXPECT_EQ(calcframe::Messages(), expected);
}

TEST(FemSoilTest, MissingOrTruncatedFileStopsTheCalculation) {
    for (const bool truncated : {false, true}) {
        SCOPED_TRACE(truncated ? "truncated" : "missing");
        ScratchWork work;
        calcframe::ResetMessageState();
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        TestModel model;
        BuildGround(model);
        auto soil = std::make_unique<CEleSuper3D>();
        // Write a complete file first and damage it afterwards, so nothing but the file itself can
        // cause the failure.
        PrepareSoil(model, *soil, kSymmetric, true);
        const std::string path = model.TempFilePath("Yq_TempFStiff.stf");
        if (truncated)
            std::filesystem::resize_file(path, 4 * 8);  // the second block is short
        else
            std::filesystem::remove(path);
        ASSERT_EQ(model.SetSuperEleNode(soil.get()), 1);
        model.m_elements.push_back(std::move(soil));
        EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 0);
        EXPECT_TRUE(HasInfo("形成刚度阵时出错 !"));
        const auto shown = boxes.Shown();
        // A missing file opens a message box, while a short block is reported through the message
        // list alone.
        EXPECT_EQ(shown.size(), truncated ? 0u : 1u);
        // EXPECT does not stop the test, so the guard keeps an empty list from being indexed.
        if (!truncated && !shown.empty()) {
            EXPECT_EQ(shown[0].text, "没有找到地基刚度阵文件，程序退出!");
        }
    }
}

TEST(FemSoilTest, MemoryModeTakesOneBlockOnly) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel model;
    BuildGround(model);
    CEleSuper3D soil;
    PrepareSoil(model, soil, kSymmetric, true);
    const double block[3] = {1, 2, 3};
    // The values come from memory here, but the element was prepared for two blocks and one
    // pointer can supply just one, so the call is refused.
    EXPECT_EQ(soil.OpenStiffFile("", block), 0);
    const std::vector<calcframe::Message> refused = {{201, "超级单元刚度矩阵用内存方式,只适用于仅有一块的情况 !"}};
    EXPECT_EQ(calcframe::Messages(), refused);
    const elemsolver::SkylineAddress addresses[] = {0, 1, 3, 6};
    const int bounds[] = {0, 3};
    const double whole[6] = {50, -10, 60, 0, -5, 40};
    // Preparing again replaces the two-block layout with a single block of all 6 values.
    ASSERT_EQ(soil.Prepare(1, 6, addresses, bounds), 1);
    ASSERT_EQ(soil.OpenStiffFile("", whole), 1);
    // Freedoms 3 and 9 are points 1 and 2. Column 2 has its diagonal at position 3, so the entry
    // above it is position 2, whole[1] = -10. The next check finds position 5 in the same way.
    EXPECT_EQ(soil.get_ee_ij(3, 9), -10.0);
    EXPECT_EQ(soil.get_ee_ij(9, 15), -5.0);
}

}  // namespace
