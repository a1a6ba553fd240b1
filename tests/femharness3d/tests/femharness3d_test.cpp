// The harness: its fixtures equal a fresh write from the builders, its
// check of the shapes model prints the golden listing and copies the model
// out unchanged, and a damaged file fails with the reader's message.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "calcframe/globals.h"
#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"
#include "winport/text_file.h"

namespace {

// Most tests drive RunHarness inside the test process through Harness, which turns the two output
// streams into strings; one test starts the built program through the shell instead. Expected
// bytes come from the fixtures folder, and what a run writes lands in a Scratch folder that goes
// away with the test. The last test skips the commands and moves a model through SaveData and
// LoadData, which find their file through the global G_strWorkPath. Links and PositionOf make two
// separately built models comparable there.
const std::string kFixtures = FEMHARNESS3D_FIXTURES;

// A failed read is recorded without stopping the test, since the fatal gtest macros cannot be used
// in a function that returns a value. The caller then compares whatever bytes came back.
std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(path, bytes)) << path;
    return bytes;
}

// Folder and File create nothing: they build a path and note it for removal. A file that was never
// asked for here stays on disk and keeps the rmdir of its folder from succeeding.
class Scratch {
public:
    Scratch() {
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/femharness3d_test_XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~Scratch() {
        // Files go first because rmdir takes only empty folders. Folders follow in reverse order
        // of registration, so a subfolder registered after its parent is gone before the parent's
        // turn.
        for (const auto& f : files_) std::remove(f.c_str());
        for (auto d = folders_.rbegin(); d != folders_.rend(); ++d) rmdir(d->c_str());
        rmdir(path_.c_str());
    }
    // A subfolder someone else makes, removed with the scratch folder.
    std::string Folder(const std::string& name) {
        folders_.push_back(path_ + "/" + name);
        return folders_.back();
    }
    std::string File(const std::string& name) {
        files_.push_back(path_ + "/" + name);
        return files_.back();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> files_, folders_;
};

struct HarnessRun {
    int code;
    std::string out, err;
};

// Running in the same process lets a test also look at globals such as G_strWorkPath after the
// command.
HarnessRun Harness(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = femharness3d::RunHarness(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(FemHarness3D, CommittedFixturesEqualAFreshWrite) {
    Scratch dir;
    // Both names are registered before the command runs, so the files are removed even when the
    // ASSERT below leaves the test early.
    const std::string frame = dir.File("frame.dat"), shapes = dir.File("shapes.dat");
    ASSERT_EQ(Harness({"make-fixtures", dir.path()}).code, 0);
    EXPECT_EQ(Read(frame), Read(kFixtures + "/frame.dat"));
    EXPECT_EQ(Read(shapes), Read(kFixtures + "/shapes.dat"));
}

TEST(FemHarness3D, CheckListsTheShapesAndCopiesThemOutUnchanged) {
    Scratch dir;
    const std::string copy = dir.File("copy.dat");
    const HarnessRun run = Harness({"check", kFixtures + "/shapes.dat", copy});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, Read(kFixtures + "/shapes_check.txt"));
    EXPECT_EQ(Read(copy), Read(kFixtures + "/shapes.dat"));
    EXPECT_EQ(G_strWorkPath, "") << "the work path is given back";
}

TEST(FemHarness3D, ProgramChecksTheFrame) {
    // The single quotes keep paths with spaces whole in the shell. Only standard output is
    // dropped, so error text still reaches the test log.
    const std::string command = std::string("'") + FEMHARNESS3D_PROGRAM + "' check '" + kFixtures + "/frame.dat' > /dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FemHarness3D, DamagedFilesFailWithTheReadersMessage) {
    Scratch dir;
    const std::string good = Read(kFixtures + "/shapes.dat");
    const std::string cut = dir.File("cut.dat"), copy = dir.File("copy.dat");
    // Dropping the last three bytes damages the end of the file, and the message expected below
    // names the first substructure record.
    ASSERT_TRUE(winport::WriteFileAtomic(cut, good.substr(0, good.size() - 3)));
    const HarnessRun run = Harness({"check", cut, copy});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("LoadData failed: 错误：结构数据文件的子结构第1个记录不完整或有误"), std::string::npos)
        << run.err;
    EXPECT_EQ(Read(cut), good.substr(0, good.size() - 3)) << "the input stays as it was";
    EXPECT_FALSE(winport::FileExists(copy));
    // Usage errors, here a missing file argument and an unknown command, give 2, while a file that
    // cannot be loaded gives 1.
    EXPECT_EQ(Harness({"check"}).code, 2);
    EXPECT_EQ(Harness({"no-such-command"}).code, 2);
}

// Searches by address, not by content, and gives -1 when no entry of the list holds the item.
template <class T>
int PositionOf(const std::vector<std::unique_ptr<T>>& list, const T* item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

// Addresses differ between two models, so each pointer is replaced by its position in the list
// that owns it. A line from the third node to the first adds 2, 0. The walk order is fixed, so
// equal vectors mean the same links in the same order.
std::vector<int> Links(const CFemDataEasy3D& m) {
    std::vector<int> out;
    for (const auto& l : m.m_cLine)
        for (const CJsNode3D* n : l->m_pNode) out.push_back(PositionOf(m.m_cNode, n));
    for (const auto& d : m.m_cDomain) {
        for (const CJsLine3D* l : d->m_cLine) out.push_back(PositionOf(m.m_cLine, l));
        for (const CJsNode3D* n : d->m_cNode) out.push_back(PositionOf(m.m_cNode, n));
    }
    for (const auto& g : m.m_cLineGJ) out.push_back(PositionOf(m.m_cLine, g->m_pJsLine));
    for (const auto& a : m.m_cMianGJ) {
        out.push_back(PositionOf(m.m_cDomain, a->m_pDomain));
        for (const CJsDomain3D* h : a->m_cHole) out.push_back(PositionOf(m.m_cDomain, h));
        for (const auto& load : a->m_cLoad)
            out.insert(out.end(), {PositionOf(m.m_cNode, load->m_pHostNode), PositionOf(m.m_cLineGJ, load->m_pHostLineGJ),
                                   PositionOf(m.m_cDomain, load->m_pHostDomain)});
    }
    for (const auto& s : m.m_cSubStruct) {
        for (const CJsLineGouJian3D* g : s->m_cLineGJ) out.push_back(PositionOf(m.m_cLineGJ, g));
        for (const CJsMianGouJian3D* a : s->m_cMianGJ) out.push_back(PositionOf(m.m_cMianGJ, a));
    }
    return out;
}

// Written through the exchange file of a work folder and read back: the
// same lists, stored fields (the same bytes once more) and links.
TEST(FemHarness3D, ShapesThroughTheExchangeFile) {
    Scratch dir;
    const std::string saved = G_strWorkPath;
    G_strWorkPath = dir.path() + "/";
    dir.Folder("temp");
    dir.File("temp/yq_StructureData.dat");
    CFemDataEasy3D shapes;
    femharness3d::BuildShapesModel(shapes);
    std::string step;
    ASSERT_EQ(femharness3d::PrepareModel(shapes, step), 1) << step;
    ASSERT_EQ(shapes.SaveData(), 1);
    // Kept in memory because the second SaveData below writes to the same path.
    const std::string first = Read(dir.path() + "/temp/yq_StructureData.dat");
    CFemDataEasy3D read;
    ASSERT_EQ(read.LoadData(), 1);
    ASSERT_EQ(femharness3d::PrepareModel(read, step), 1) << step;
    EXPECT_EQ(read.m_cNode.size(), shapes.m_cNode.size());
    EXPECT_EQ(read.m_cMianGJ.size(), shapes.m_cMianGJ.size());
    EXPECT_EQ(Links(read), Links(shapes));
    EXPECT_EQ(read.m_cDomain[6]->m_cNode.size(), 2u) << "the ring of two circles has its two points";
    ASSERT_EQ(read.SaveData(), 1);
    EXPECT_EQ(Read(dir.path() + "/temp/yq_StructureData.dat"), first);
    G_strWorkPath = saved;
}

}  // namespace
