// Blocked solution against the in-core one, the work folder of the block
// files, and the text dumps of the numbering.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// A failed calculation leaves the displacements empty and the counts at zero, so callers test
// displacements.empty() before they compare anything.
struct GridRun {
    std::vector<double> displacements;
    int equations = 0;
    int profile = 0;
    int blocks = 0;
};

// Solves a 12 x 8 grid and returns its node displacements in list order.
GridRun SolveGrid(TestModel& model, int blockSize, bool renumber = true) {
    BuildGrid(model, 12, 8, 7);
    model.m_nRenumber = renumber ? 1 : 0;
    // A blockSize of 0 leaves the model's own default, with which this grid is solved in core.
    if (blockSize > 0) model.m_nBlockSize = blockSize;
    GridRun run;
    if (!model.Calculate(nullptr, nullptr, nullptr)) return run;
    const double one = 1.0;
    // Out_Disp turns the solution into the nodes' m_fDisp, so it has to come before the nodes are
    // read; two values are taken from each node.
    model.Out_Disp(&one);
    for (const auto& node : model.m_nodes) run.displacements.insert(run.displacements.end(), node->m_fDisp, node->m_fDisp + 2);
    run.equations = model.m_nEquationNum;
    // The last address is the length of the stored profile: six equations with full columns would
    // give 21.
    run.profile = model.m_address.back();
    return run;
}

// Divides the largest absolute difference by the largest magnitude in b, so entries near zero do
// not inflate the result: a = (1, 2.002) against b = (1, 2) gives 0.002 / 2 = 0.001. Here b is the
// reference; it must be at least as long as a and hold a non-zero value. An empty a gives 0 / 0, a
// NaN, which fails an EXPECT_LT.
double MaxRelativeDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0.0, scale = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::fabs(a[i] - b[i]));
        scale = std::max(scale, std::fabs(b[i]));
    }
    return largest / scale;
}

TEST(FemBlockedTest, BlockedEqualsInCoreAndKeepsItsFilesPrivate) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel inCore;
    const GridRun reference = SolveGrid(inCore, 0);
    ASSERT_FALSE(reference.displacements.empty());
    EXPECT_TRUE(inCore.WorkFolder().Path().empty());  // nothing written
    EXPECT_TRUE(work.TempEntries().empty());

    // A quarter of the profile forces a split into blocks, but a size below the equation count
    // would be refused, hence the lower limit. The assertion after it makes sure that the chosen
    // size still is smaller than the whole profile.
    const int blockSize = std::max(reference.equations, reference.profile / 4);
    ASSERT_LT(blockSize, reference.profile);
    TestModel blocked;
    const GridRun run = SolveGrid(blocked, blockSize);
    ASSERT_FALSE(run.displacements.empty());
    ASSERT_GT(blocked.m_nBlockNum, 1);
    EXPECT_LT(MaxRelativeDifference(run.displacements, reference.displacements), 1e-12);

    const std::string folder = blocked.WorkFolder().Path();
    // rfind from position 0 tries that position only, so this asks whether the folder starts with
    // the work path.
    ASSERT_EQ(folder.rfind(work.path() + "temp/", 0), 0u);
    for (int k = 1; k <= blocked.m_nBlockNum; ++k)
        EXPECT_TRUE(std::filesystem::exists(folder + "yq_tmp" + std::to_string(k) + ".stf")) << k;
    // Two models are alive at this point, yet there is a single entry under temp: the in-core
    // model made no folder of its own.
    EXPECT_EQ(FolderEntries(work.path()), std::set<std::string>{"temp"});
    EXPECT_EQ(work.TempEntries().size(), 1u);
    EXPECT_TRUE(work.CurrentFolderUnchanged());

    // Clearing removes the block files and a caller's soil stiffness file.
    std::FILE* soil = std::fopen(blocked.TempFilePath(kFemSoilStiffFileName).c_str(), "wb");
    // Opening and closing is enough to leave an empty file beside the block files for Clear to
    // find.
    ASSERT_NE(soil, nullptr);
    std::fclose(soil);
    blocked.Clear();
    EXPECT_TRUE(FolderEntries(folder).empty());
}

// Removes the model's block files when the prescribed displacements of a
// block are about to be imposed.
class BlockFileThief : public calcframe::MessageView {
public:
    // Only a reference is kept, so the model has to outlive the view.
    explicit BlockFileThief(CFemBase& model) : model_(model) {}
    // Runs inside Calculate, at the moment the message is issued, which lets the test interfere
    // between two steps of one calculation. Only the start of the text is compared. FolderEntries
    // hands back a set of names, so removing the files does not disturb the loop.
    void Append(const calcframe::Message& message) override {
        if (message.text.rfind("正在处理第 ", 0) == 0)
            for (const auto& name : FolderEntries(model_.WorkFolder().Path()))
                std::filesystem::remove(model_.WorkFolder().Path() + name);
    }
    void Clear() override {}
    void SetWindowVisible(bool) override {}
    void SetProgress(int) override {}

private:
    CFemBase& model_;
};

TEST(FemBlockedTest, LostBlockFileStopsThePrescribedDisplacements) {
    ScratchWork work;
    TestModel model;
    BuildGrid(model, 12, 8, 7);
    // Small enough for several blocks, so that there are files to lose; the prescribed
    // displacement then gives the calculation a step that needs them again.
    model.m_nBlockSize = 200;
    model.m_nodes[5]->AddYueShu(0, YUESHU_GIVEN_DISP, 0.001);
    BlockFileThief thief(model);
    calcframe::ResetMessageState();
    calcframe::SetMessageView(&thief);
    const int result = model.Calculate(nullptr, nullptr, nullptr);
    // The view is a local object registered by pointer, so it is taken out before the function
    // ends and the checks look at the messages.
    calcframe::SetMessageView(nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(HasInfo("处理节点已知位移时出错 !"));
}

// The same grid is accepted with 200 in the other tests; 150 is too small for its equations, and
// the calculation stops with a message and no displacements.
TEST(FemBlockedTest, BlockSizeBelowTheEquationCountIsRefused) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel model;
    const GridRun run = SolveGrid(model, 150);
    EXPECT_TRUE(run.displacements.empty());
    EXPECT_TRUE(HasInfo("刚度块尺寸太小，分析结果有可能出错 !"));
}

TEST(FemBlockedTest, RenumberingKeepsTheDisplacements) {
    ScratchWork work;
    TestModel plain, renumbered;
    const GridRun a = SolveGrid(plain, 0, false);
    // Reset between the two runs, so that the message looked for below can only come from the
    // renumbered one.
    calcframe::ResetMessageState();
    const GridRun b = SolveGrid(renumbered, 0, true);
    ASSERT_FALSE(a.displacements.empty());
    EXPECT_LT(MaxRelativeDifference(b.displacements, a.displacements), 1e-10);
    // Equal displacements alone would also pass if the numbering had stayed as it was; the
    // strictly smaller profile shows that it changed.
    EXPECT_LT(b.profile, a.profile);
    bool noted = false;
    for (const auto& line : InfoLines()) noted |= line.rfind("优化节点编号成功...(", 0) == 0;
    EXPECT_TRUE(noted);
}

TEST(FemBlockedTest, WorkFolderGoesWithTheModelUnlessKept) {
    ScratchWork work;
    {
        TestModel model;
        SolveGrid(model, 200);
        ASSERT_GT(model.m_nBlockNum, 1);
        model.TempFilePath(kFemSoilStiffFileName);
    }
    // The model has gone out of scope here, and its destructor has taken the folder and the block
    // files along.
    EXPECT_TRUE(work.TempEntries().empty());
    std::string kept;
    {
        TestModel model;
        model.m_nDeleteTempFile = 0;
        SolveGrid(model, 200);
        // Copied into a string declared outside the block, since the path is needed after the
        // model is destroyed.
        kept = model.WorkFolder().Path();
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(std::filesystem::exists(kept + "yq_tmp1.stf"));
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

TEST(FemBlockedTest, TemporaryNamesKeepTheWorkPathOfConstruction) {
    ScratchWork first;
    TestModel model;
    ScratchWork second;  // the framework's work path changes afterwards
    const std::string path = model.TempFilePath(kFemSoilStiffFileName);
    EXPECT_EQ(path.rfind(first.path() + "temp/", 0), 0u);
    // 18 is the length of the expected ending: the slash, 13 characters of name and 4 of
    // extension.
    EXPECT_EQ(path.substr(path.size() - 18), "/Yq_TempFStiff.stf");
    EXPECT_TRUE(second.TempEntries().empty());
}

// Runs one of the model's dump methods on an anonymous temporary file and returns what it wrote.
// The rewind between writing and reading is required by the C library, and closing the file also
// deletes it.
std::string Dump(TestModel& model, int (CFemBase::*dump)(std::FILE*)) {
    std::FILE* file = std::tmpfile();
    (model.*dump)(file);
    std::rewind(file);
    std::string text;
    // c is an int because EOF must stay distinct from every byte value.
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

TEST(FemBlockedTest, DumpsOfNumbersAndAddresses) {
    ScratchWork work;
    TestModel model;
    MakePlaneFrame(model);
    Fix(AddNode(model, 0, 0), {0, 1, 2});
    AddNode(model, 1, 0);
    AddNodeLoad(AddNode(model, 2, 0), 1, {0, -1, 0});
    AddBeam(model, 1, 2, 100, 10);
    AddBeam(model, 2, 3, 100, 10);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    // The calculation assigns the equation numbers and the addresses, so it comes before both
    // dumps.
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const std::string line(40, '-');
    // The fixed node shows -1 for its three freedoms; the free ones are counted on from 1 in node
    // order, giving 1 to 3 and 4 to 6.
    EXPECT_EQ(Dump(model, &CFemBase::Output_ID),
              "00001 : -0001 -0001 -0001 \n00002 : 00001 00002 00003 \n00003 : 00004 00005 00006 \n" + line + "\n");
    // Each address is the running total of the column heights. The second beam couples all six
    // equations, so column j holds j values: 1, 1 + 2 = 3, 3 + 3 = 6, and on to 21. Fixed freedoms
    // have no column and show 0.
    EXPECT_EQ(Dump(model, &CFemBase::Output_m),
              "    1:          0          0          0 \n"
              "    2:          1          3          6 \n"
              "    3:         10         15         21 \n" +
                  line + "\n");
}

}  // namespace
