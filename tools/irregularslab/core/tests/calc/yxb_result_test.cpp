// The slab's result object: the result file and its three companions read
// back, files refused whole (wrong tag, missing companion, cut file) with
// nothing changed, a long work path, and the largest displacement with its
// positions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <calcframe/text_file.h>
#include <elemsolver/fem_easy_h2d.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_result.h"

namespace yxb_result_test {

namespace fs = std::filesystem;

// Gives each test a fresh directory named by process id, so that test processes running side by
// side don't share files. The result file is path itself; its companions append .h2d, .fem and
// .chg to that full name, as in ZadeZuz_YXB.res.fem.
class YxbResultFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The same process id can come round again, so whatever an interrupted run left under this
        // name is removed before the directory is made.
        root = fs::temp_directory_path() / ("yxb-result-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        path = (root / "ZadeZuz_YXB.res").string();
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    std::string path;
};

// Sets values that differ from those of an empty result, so a field that is not written or not
// read back shows in a comparison. Reset comes first because it would discard what is set here.
// The argument itself is returned, which lets a caller fill and save in one expression.
CYxbResult& Filled(CYxbResult& r) {
    r.Reset();
    r.m_fLongTermFactor = 0.8f;
    r.m_aMidSpan.resize(1);
    r.m_aMidSpan[0].SetDefault();
    r.m_aMidSpan[0].regionNo = 0;
    r.m_aMidSpan[0].moments[1][0].m2 = 4.5f;
    r.m_aEdge.resize(2);
    for (CYxbBianPeiJin& e : r.m_aEdge) e.SetDefault();
    r.m_aEdge[1].edgeNo = 1;
    r.m_aEdge[1].moments[2][1].m1 = -7.25f;
    // The fifth value is the one read back as kChangDisplacement; the first four only fill the
    // places before it.
    const float values[5] = {1, 2, 3, 4, 9.5f};
    r.m_pChang->m_aNode.emplace_back(1.0f, 2.0f, 0.0f, values, 5);
    return r;
}

// The target starts filled, so loading the empty result has to replace old content: two edge
// records become none and the factor 0.8 becomes 1. The second half loads the full file into the
// same object, the other way round.
TEST_F(YxbResultFiles, RoundTripWithAndWithoutRecords) {
    CYxbResult empty;
    empty.Reset();
    ASSERT_EQ(empty.SaveData(path), 1);
    for (const char* extension : {"", ".h2d", ".fem", ".chg"}) EXPECT_TRUE(fs::exists(path + extension)) << extension;
    CYxbResult back;
    Filled(back);
    ASSERT_EQ(back.LoadData(path), 1);
    EXPECT_TRUE(back.m_aEdge.empty());
    EXPECT_TRUE(back.m_aMidSpan.empty());
    EXPECT_EQ(back.m_fLongTermFactor, 1.0f);
    EXPECT_TRUE(back.m_pChang->m_aNode.empty());

    CYxbResult full;
    ASSERT_EQ(Filled(full).SaveData(path), 1);
    ASSERT_EQ(back.LoadData(path), 1);
    ASSERT_EQ(back.m_aEdge.size(), 2u);
    EXPECT_EQ(back.m_aEdge[1].edgeNo, 1);
    EXPECT_EQ(back.m_aEdge[1].moments[2][1].m1, -7.25f);
    ASSERT_EQ(back.m_aMidSpan.size(), 1u);
    EXPECT_EQ(back.m_aMidSpan[0].moments[1][0].m2, 4.5f);
    EXPECT_EQ(back.m_fLongTermFactor, 0.8f);
    ASSERT_EQ(back.m_pChang->m_aNode.size(), 1u);
    EXPECT_EQ(back.m_pChang->m_aNode[0].Value(kChangDisplacement), 9.5f);
    // The driver refers to the model by plain pointer while the result owns it. After a load both
    // must name the same model, or the driver would work on a stale one.
    EXPECT_EQ(back.m_pDriver->m_pFemData, back.m_pModel.get());
}

TEST_F(YxbResultFiles, RefusedFilesChangeNothing) {
    CYxbResult full;
    ASSERT_EQ(Filled(full).SaveData(path), 1);
    // The good bytes are kept in memory; each damaged file below is made from them, so the damages
    // don't add up.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});

    // The target's factor 0.5 and three edge records match neither a reset object (1 and none) nor
    // the file (0.8 and two). A load that clears the object first, or fills it partly before
    // failing, is therefore noticed.
    auto expectUnchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        CYxbResult target;
        target.Reset();
        target.m_fLongTermFactor = 0.5f;
        target.m_aEdge.resize(3);
        EXPECT_EQ(target.LoadData(path), 0);
        EXPECT_EQ(target.m_aEdge.size(), 3u);
        EXPECT_EQ(target.m_fLongTermFactor, 0.5f);
    };
    // A missing ".fem" (the ".chg" beside it is never reached).
    fs::rename(path + ".fem", path + ".fem.kept");
    expectUnchanged("missing .fem");
    // With the companion back in place, the refusals that follow can only come from the result
    // file itself.
    fs::rename(path + ".fem.kept", path + ".fem");
    // Another tag; a cut record; a count the file cannot hold.
    std::ofstream(path, std::ios::binary) << "Another_Result_V1.0\n" << bytes.substr(bytes.find('\n') + 1);
    expectUnchanged("wrong tag");
    // Cuts just after the line break before the line with -7.250000, a moment of the second edge
    // record. The file ends on a whole line, but inside a record.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.rfind('\n', bytes.find("-7.250000")) + 1);
    expectUnchanged("cut file");
    std::string huge = bytes;
    // The first line that is just 2 holds the count of the two edge records; the + 1 steps over
    // the line break in front of it.
    huge.replace(huge.find("\n2\n") + 1, 1, "900000");
    std::ofstream(path, std::ios::binary) << huge;
    expectUnchanged("count beyond the file");
    EXPECT_EQ(CYxbResult().LoadData((root / "none.res").string()), 0);
    // A folder that does not exist: 0 and nothing written.
    EXPECT_EQ(full.SaveData((root / "missing" / "r.res").string()), 0);
}

TEST_F(YxbResultFiles, LongWorkPath) {
    fs::path deep = root;
    // Three folder names of 100 characters, each short enough for a usual file system, give 3 ·
    // 101 = 303 characters with their separators, before root and the file name are added.
    for (int i = 0; i < 3; ++i) deep /= std::string(100, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string longPath = (deep / "ZadeZuz_YXB.res").string();
    ASSERT_GT(longPath.size(), 300u);
    CYxbResult full;
    ASSERT_EQ(Filled(full).SaveData(longPath), 1);
    CYxbResult back;
    EXPECT_EQ(back.LoadData(longPath), 1);
    EXPECT_EQ(back.m_aEdge.size(), 2u);
}

// One object goes through all the steps, so each search also has to replace what the previous one
// left.
TEST(YxbResult, LargestDisplacementAndPositions) {
    CYxbResult r;
    r.Reset();
    r.FindMaxima();
    EXPECT_EQ(r.m_fMaxDisplacement, 0.0f);
    EXPECT_TRUE(r.m_aDisplacementAt.empty());

    auto node = [&](float x, float y, float d) {
        const float values[5] = {0, 0, 0, 0, d};
        r.m_pChang->m_aNode.emplace_back(x, y, 0.0f, values, 5);
    };
    node(0, 0, 1.0f);
    node(1, 2, 2.0f);
    node(3, 4, 2.0002f);  // within (2.0002 + 1)·10⁻⁴ of the largest
    node(5, 6, 1.99f);
    // The tolerance is 3.0002 · 10⁻⁴, about 0.0003: 2.0 lies 0.0002 below the largest and counts,
    // 1.99 lies 0.0102 below and does not. Positions come in node order, not by size.
    EXPECT_EQ(r.Evaluate(), 1);
    EXPECT_FLOAT_EQ(r.m_fMaxDisplacement, 2.0002f);
    ASSERT_EQ(r.m_aDisplacementAt.size(), 2u);
    EXPECT_EQ(r.m_aDisplacementAt[0], "x=1.000m y = 2.000m");
    EXPECT_EQ(r.m_aDisplacementAt[1], "x=3.000m y = 4.000m");

    // Kept: every displacement negative reports 0 and no node is near it.
    r.m_pChang->m_aNode.clear();
    node(0, 0, -1.0f);
    node(1, 1, -3.0f);
    r.FindMaxima();
    EXPECT_EQ(r.m_fMaxDisplacement, 0.0f);
    EXPECT_TRUE(r.m_aDisplacementAt.empty());

    // Concrete: the crack search leaves one empty position and width 0.
    CYxbData data;
    data.m_SheJi.m_nCaiLiao = 0;
    r.m_pData = &data;
    // A stale width, so that the 0 expected below proves the search overwrites it.
    r.m_fMaxCrack = 3.0f;
    r.FindMaxima();
    ASSERT_EQ(r.m_aCrackAt.size(), 1u);
    EXPECT_TRUE(r.m_aCrackAt[0].empty());
    EXPECT_EQ(r.m_fMaxCrack, 0.0f);

    CYxbResult other;
    other.m_fLongTermFactor = 0.6f;
    r.CopyFactor(&other);
    EXPECT_EQ(r.m_fLongTermFactor, 0.6f);
    // Copying from itself must leave the factor as it is.
    r.CopyFactor(&r);
    EXPECT_EQ(r.m_fLongTermFactor, 0.6f);
}

}  // namespace yxb_result_test

namespace yxb_result_companion_test {

namespace fs = std::filesystem;

// The data object's file housekeeping takes the result's companions along.
TEST(YxbResultCompanions, RemovedAndCopiedWithTheData) {
    const fs::path root = fs::temp_directory_path() / ("yxb-companions-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "from");
    fs::create_directories(root / "to");
    CYxbData data;
    // The housekeeping calls get only folders; the file names in them are built from this stem.
    data.m_strFileStem = "ZadeZuz_YXB";
    CYxbResult result;
    result.Reset();
    ASSERT_EQ(result.SaveData((root / "from" / "ZadeZuz_YXB.res").string()), 1);
    std::ofstream(root / "from" / "ZadeZuz_YXB.dat") << "data";
    // A link named like a companion is neither copied nor removed.
    fs::create_symlink(root / "from" / "ZadeZuz_YXB.dat", root / "to" / "ZadeZuz_YXB.res.chg");

    EXPECT_EQ(data.CopyModelFiles((root / "from").string(), (root / "from-copy").string()), 0);  // no such folder
    // Frees the name, so the copy can put a regular file there.
    fs::remove(root / "to" / "ZadeZuz_YXB.res.chg");
    ASSERT_EQ(data.CopyModelFiles((root / "from").string(), (root / "to").string()), 1);
    for (const char* name : {"ZadeZuz_YXB.dat", "ZadeZuz_YXB.res", "ZadeZuz_YXB.res.h2d", "ZadeZuz_YXB.res.fem",
                             "ZadeZuz_YXB.res.chg"})
        EXPECT_TRUE(fs::is_regular_file(root / "to" / name)) << name;
    // A load needs the result file and its companions, so this shows that the copies are readable
    // and not merely present.
    CYxbResult copied;
    EXPECT_EQ(copied.LoadData((root / "to" / "ZadeZuz_YXB.res").string()), 1);

    // This name only begins like a companion's. Removal has to go by the exact name, so the link
    // stays.
    fs::create_symlink(root / "from" / "ZadeZuz_YXB.res.fem", root / "to" / "ZadeZuz_YXB.res.fem.link");
    ASSERT_EQ(data.Remove_Result_Files((root / "to").string()), 1);
    for (const char* name : {"ZadeZuz_YXB.res", "ZadeZuz_YXB.res.h2d", "ZadeZuz_YXB.res.fem", "ZadeZuz_YXB.res.chg"})
        EXPECT_FALSE(fs::exists(root / "to" / name)) << name;
    // Only results are removed; the slab's own data file stays.
    EXPECT_TRUE(fs::exists(root / "to" / "ZadeZuz_YXB.dat"));
    EXPECT_TRUE(fs::is_symlink(root / "to" / "ZadeZuz_YXB.res.fem.link"));

    // A stem with a path in it would lead out of the given folder, so both calls refuse it.
    data.m_strFileStem = "../ZadeZuz_YXB";
    EXPECT_EQ(data.Remove_Result_Files((root / "to").string()), 0);
    EXPECT_EQ(data.CopyModelFiles((root / "from").string(), (root / "to").string()), 0);
    fs::remove_all(root);
}

}  // namespace yxb_result_companion_test
