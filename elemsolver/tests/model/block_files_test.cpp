// The block files of a blocked solve without a work path (a private folder
// under $TMPDIR) and when they cannot be made or written (the folder and the
// reason reported, no files left).

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calcframe/globals.h"
#include "elemsolver/available_memory.h"
#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"
#include "file_size_limit.h"

namespace block_files_test {

namespace {

using namespace femtest;

// 200 doubles a block: the 12 x 8 grid takes several blocks.
constexpr int kBlockSize = 200;

// Node displacements of the solved 12 x 8 grid; empty when it fails.
std::vector<double> SolveGrid(TestModel& model, int blockSize) {
    BuildGrid(model, 12, 8, 7);
    if (blockSize > 0) model.m_nBlockSize = blockSize;
    std::vector<double> out;
    if (!model.Calculate(nullptr, nullptr, nullptr)) return out;
    const double one = 1.0;
    model.Out_Disp(&one);
    for (const auto& node : model.m_nodes) out.insert(out.end(), node->m_fDisp, node->m_fDisp + 2);
    return out;
}

// A private folder set as $TMPDIR for the test's lifetime.
class ScratchTmpDir {
public:
    ScratchTmpDir() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/fix-tmpdir-XXXXXX";
        path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : "";
        if (const char* old = std::getenv("TMPDIR")) old_ = std::make_unique<std::string>(old);
        ::setenv("TMPDIR", path_.c_str(), 1);
    }
    ~ScratchTmpDir() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchTmpDir(const ScratchTmpDir&) = delete;
    ScratchTmpDir& operator=(const ScratchTmpDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<std::string> old_;
};

bool HasInfoWith(const std::string& a, const std::string& b) {
    for (const auto& line : InfoLines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

TEST(FemBlockFiles, WithoutAWorkPathTheyGoToAPrivateTemporaryFolder) {
    ScratchTmpDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    calcframe::Scoped<std::string> workPath(G_strWorkPath, "");
    calcframe::ResetMessageState();
    TestModel inCore;
    const std::vector<double> reference = SolveGrid(inCore, 0);
    ASSERT_FALSE(reference.empty());
    {
        TestModel blocked;
        EXPECT_EQ(SolveGrid(blocked, kBlockSize), reference);
        ASSERT_GT(blocked.m_nBlockNum, 1);
        const std::string folder = blocked.WorkFolder().Path();
        EXPECT_EQ(folder.rfind(tmp.path() + "quaybench-fem-", 0), 0u) << folder;
        EXPECT_FALSE(FolderEntries(folder).empty());
    }
    EXPECT_TRUE(FolderEntries(tmp.path()).empty());  // gone with the model
    EXPECT_FALSE(HasInfo("工作路径为空，不能创建临时文件 !"));
}

TEST(FemBlockFiles, AFolderThatCannotBeMadeIsReported) {
    ScratchWork work;
    {
        std::ofstream blocker(work.path() + "temp");  // a file where the folder goes
    }
    calcframe::ResetMessageState();
    TestModel blocked;
    EXPECT_TRUE(SolveGrid(blocked, kBlockSize).empty());
    EXPECT_TRUE(HasInfoWith(work.path() + "temp/", std::strerror(ENOTDIR)));
    EXPECT_EQ(FolderEntries(work.path()), std::set<std::string>{"temp"});
}

TEST(FemBlockFiles, AReadOnlyWorkFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ScratchWork work;
    ASSERT_EQ(::chmod(work.path().c_str(), 0555), 0);
    calcframe::ResetMessageState();
    TestModel blocked;
    EXPECT_TRUE(SolveGrid(blocked, kBlockSize).empty());
    ::chmod(work.path().c_str(), 0755);
    EXPECT_TRUE(HasInfoWith(work.path() + "temp/", std::strerror(EACCES)));
    EXPECT_TRUE(FolderEntries(work.path()).empty());
}

// Files larger than a block cannot grow: every write past it fails as on
// a full disk.
using winport_test::FileSizeLimit;

TEST(FemBlockFiles, AFailedWriteIsReportedAndLeavesNoFiles) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel blocked;
    {
        FileSizeLimit limit(kBlockSize * sizeof(double) / 2);
        EXPECT_TRUE(SolveGrid(blocked, kBlockSize).empty());
    }
    const std::string folder = blocked.WorkFolder().Path();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(HasInfoWith(folder + "yq_tmp", std::strerror(EFBIG)));
    EXPECT_TRUE(FolderEntries(folder).empty());
}

long long NoMemory() { return 0; }

// The available memory a test sets, put back afterwards.
class ScopedAvailableMemory {
public:
    explicit ScopedAvailableMemory(elemsolver::AvailableMemorySource source) {
        elemsolver::SetAvailableMemorySource(source);
    }
    ~ScopedAvailableMemory() { elemsolver::SetAvailableMemorySource(nullptr); }
    ScopedAvailableMemory(const ScopedAvailableMemory&) = delete;
    ScopedAvailableMemory& operator=(const ScopedAvailableMemory&) = delete;
};

// A profile above the default block size (the grid's nodes in a shuffled
// order) that fits the memory budget is solved in core, writing no block
// files; without memory for it in blocks, the displacements the same to
// the bit. (A block size the caller sets is kept: the tests above.)
TEST(FemInCoreStore, AProfileWithinTheBudgetIsSolvedInCore) {
    ScratchWork work;
    const auto solve = [](TestModel& model, std::set<std::string>& files) {
        BuildGrid(model, 34, 26, 7);
        std::vector<double> out;
        if (!model.Calculate(nullptr, nullptr, nullptr)) return out;
        const std::string folder = model.WorkFolder().Path();
        files = folder.empty() ? std::set<std::string>{} : FolderEntries(folder);
        const double one = 1.0;
        model.Out_Disp(&one);
        for (const auto& node : model.m_nodes) out.insert(out.end(), node->m_fDisp, node->m_fDisp + 2);
        return out;
    };
    TestModel inCore;
    std::set<std::string> files;
    const std::vector<double> reference = solve(inCore, files);
    ASSERT_FALSE(reference.empty());
    ASSERT_GT(inCore.m_address.back(), CFemBase::kDefaultBlockSize);
    EXPECT_EQ(inCore.m_nBlockNum, 1);
    EXPECT_TRUE(files.empty());
    {
        const ScopedAvailableMemory none(NoMemory);
        TestModel blocked;
        EXPECT_EQ(solve(blocked, files), reference);
        EXPECT_GT(blocked.m_nBlockNum, 1);
        EXPECT_FALSE(files.empty());
    }
}

}  // namespace

}  // namespace block_files_test
