// The host-mode data file (both versions), the figure tabs, the
// construction-period cut and the result file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <calcframe/text_file.h>

#include "wavethrust/bll_host_data.h"

namespace {

using namespace wavethrust;

// Binary mode keeps the fixture's bytes unchanged. A file that cannot be opened gives an empty
// string, so the failure shows up later at the caller's ReadFile check.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(WAVETHRUST_FIXTURES) + "/hostdata/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Only the first m_nNumJt entries of the title array count. Entries past them may be left from a
// longer list, so comparing the whole array would be wrong.
std::vector<std::string> FigureTabs(const CBoLangLiHostData& data) {
    return std::vector<std::string>(data.m_strJtTitle.begin(), data.m_strJtTitle.begin() + data.m_nNumJt);
}

}  // namespace

// The file's lines are the version (2), the construction flag, the sub-version, and then the four
// inputs: shoulder block, bed slope, block height, override. Here the flag and the sub-version are
// both 1; the second read below, with sub-version 0, tells them apart.
TEST(WtHdataFile, VersionTwoRoundTripAndDefaults) {
    CBoLangLiHostData data;
    data.m_nConstruction = 1;
    data.m_section.m_ext.HasShoulderBlock = 1;
    // 0.125 and 1.75 are exact in binary and fit in the six decimals written, so the values read
    // back can be compared with plain equality.
    data.m_section.m_ext.BedSlope = 0.125;
    data.m_section.m_ext.ShoulderBlockHeight = 1.75;
    data.m_section.m_nOverride = 1;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(data.WriteFile(out.get()), 1);
    EXPECT_EQ(out->Bytes(), "2\n1\n1\n1,0.125000,1.750000,1\n");
    CBoLangLiHostData back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.ReadFile(in.get()), 1);
    EXPECT_EQ(back.m_nConstruction, 1);
    EXPECT_EQ(back.m_section.m_ext.HasShoulderBlock, 1);
    EXPECT_EQ(back.m_section.m_ext.BedSlope, 0.125);
    EXPECT_EQ(back.m_section.m_ext.ShoulderBlockHeight, 1.75);
    EXPECT_EQ(back.m_section.m_nOverride, 1);

    // Sub-version 0 keeps the four inputs' defaults.
    CBoLangLiHostData zero;
    in = calcframe::TextFile::FromBytes("2\n1\n0\n1,0.5,2.0,1\n");
    ASSERT_EQ(zero.ReadFile(in.get()), 1);
    EXPECT_EQ(zero.m_nConstruction, 1);
    EXPECT_EQ(zero.m_section.m_ext.HasShoulderBlock, 0);
    EXPECT_EQ(zero.m_section.m_ext.BedSlope, 0.0);
    EXPECT_EQ(zero.m_section.m_ext.ShoulderBlockHeight, 1.0);
    EXPECT_EQ(zero.m_section.m_nOverride, 0);

    // Version 0 or less: refused, everything kept.
    in = calcframe::TextFile::FromBytes("0\n1\n");
    ASSERT_EQ(zero.ReadFile(in.get()), 0);
    EXPECT_EQ(zero.m_nConstruction, 1);
    EXPECT_EQ(zero.ReadFile(nullptr), 0);
    EXPECT_EQ(zero.WriteFile(nullptr), 0);

    // An untouched record, to pin the defaults. Gamma() is ten times the density, so 1.025 gives
    // 10.25.
    const CBoLangLiHostData fresh;
    EXPECT_EQ(fresh.m_section.m_dCaissonBottom, -14.1);
    EXPECT_EQ(fresh.m_section.m_dDensity, 1.025);
    EXPECT_EQ(fresh.m_section.Gamma(), 10.25);
    EXPECT_EQ(fresh.m_section.m_ext.Value2, 0.7);
}

// Fixtures v1.dat and v2.dat: expected values in their comments.
TEST(WtHdataFile, FixturesOfBothVersions) {
    CBoLangLiHostData v1;
    auto in = calcframe::TextFile::FromBytes(Fixture("v1.dat"));
    ASSERT_EQ(v1.ReadFile(in.get()), 1);
    // Nothing may be left over: a reader that stops a field short would still return 1 but leave
    // bytes behind.
    EXPECT_EQ(in->BytesLeft(), 0u);
    const CBLSectionData& s = v1.m_section;
    EXPECT_EQ(v1.m_nConstruction, 1);
    // The first and last levels are checked, then single waves at unequal level and wave indices
    // ([3][2] and [2][1]), so that swapped indices or a shifted row would show.
    EXPECT_EQ(s.m_levels[0].Elevation, 5.5);
    EXPECT_EQ(s.m_levels[4].Elevation, 1.0);
    EXPECT_EQ(s.m_levels[3].Waves[2].Height, 3.5);
    EXPECT_EQ(s.m_levels[2].Waves[1].Period, 7.0);
    EXPECT_EQ(s.m_nBedType, 2);
    EXPECT_EQ(s.m_dWharfTop, 6.5);
    EXPECT_EQ(s.m_dMudline, -12.5);
    EXPECT_EQ(s.m_dCaissonBottom, -11.0);
    EXPECT_EQ(s.m_dBedDepth, 1.5);
    EXPECT_EQ(s.m_nBaseInt, 3);
    EXPECT_EQ(s.m_nStructureType, 1);
    EXPECT_EQ(s.m_nCarriedInt, 4);
    EXPECT_EQ(s.m_dCarriedFactor, 2.5);
    EXPECT_EQ(s.m_dBaseWidth, 16.0);
    EXPECT_EQ(s.m_dDensity, 1.03);
    EXPECT_EQ(s.m_nOverride, 1);
    EXPECT_EQ(s.m_ext.BedSlope, 0.05);
    EXPECT_EQ(s.m_ext.HasShoulderBlock, 1);
    EXPECT_EQ(s.m_ext.ShoulderBlockHeight, 1.2);

    CBoLangLiHostData v2;
    in = calcframe::TextFile::FromBytes(Fixture("v2.dat"));
    // A version 2 file holds just the construction flag and the four inputs, so only these are
    // compared; the levels and structure values of version 1 are not in it.
    ASSERT_EQ(v2.ReadFile(in.get()), 1);
    EXPECT_EQ(v2.m_nConstruction, 1);
    EXPECT_EQ(v2.m_section.m_ext.HasShoulderBlock, 1);
    EXPECT_EQ(v2.m_section.m_ext.BedSlope, 0.1);
    EXPECT_EQ(v2.m_section.m_ext.ShoulderBlockHeight, 1.5);
    EXPECT_EQ(v2.m_section.m_nOverride, 1);
}

// The override flag doubles the list into a computed set and an adopted set, and the construction
// flag adds one tab in front of each set. That gives 2 × 3 = 6, 2 × 2 = 4, 3 and 2 tabs for the
// four cases.
TEST(WtHdataFigures, TabsByOverrideAndConstruction) {
    struct Case {
        int override, construction;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {1, 1,
         {"施工期(计算值)", "使用期(计算值-非工作)", "使用期(计算值-工作)", "施工期结果(采用值)",
          "使用期(采用值-非工作)", "使用期(采用值-工作)"}},
        {1, 0, {"使用期(计算值-非工作)", "使用期(计算值-工作)", "使用期(采用值-非工作)", "使用期(采用值-工作)"}},
        {0, 1, {"施工期波浪力结果图", "使用期(非工作)波浪力结果图", "使用期(工作)波浪力结果图"}},
        {0, 0, {"使用期(非工作)波浪力结果图", "使用期(工作)波浪力结果图"}},
    };
    for (const Case& c : cases) {
        CBoLangLiHostData data;
        BoLangLiHostDescriptor(data, 1);  // a longer list first: rewritten below
        // The flags are set after the descriptor, so the list has to come from them and not from
        // the descriptor's argument: the last case passes 1 there and still expects two tabs.
        data.m_section.m_nOverride = c.override;
        data.m_nConstruction = c.construction;
        data.SetHostFigureNames();
        // On failure the two flags print side by side: "10" means override 1, construction 0.
        EXPECT_EQ(FigureTabs(data), c.tabs) << c.override << c.construction;
    }

    CBoLangLiHostData data;
    BoLangLiHostDescriptor(data, 0);
    EXPECT_EQ(data.m_strFileStem, "BoLangLi");
    EXPECT_EQ(data.m_strFullName, "波浪力计算");
    EXPECT_EQ(data.m_nNumJt, 2);
    EXPECT_EQ(data.m_nNumJss, 3);
    EXPECT_EQ(data.m_strJssTitle[2], "汇总计算书2");
    // A second call on the same object replaces the list instead of adding to it: two figures
    // become three, the construction one included.
    BoLangLiHostDescriptor(data, 1);
    EXPECT_EQ(data.m_nNumJt, 3);
}

// Points at 5.0, 3.0, 1.0, −2.0 cut at 2.0: 2.0 (inserted, pressure
// interpolated), 1.0, −2.0. Only with a linked section and the flag set.
TEST(WtHdataCut, ConstructionProfilesAtTheCaissonTop) {
    CBoLangLiHostData data;
    // Plays the part of the cross-section's own loads. The record only points at them, so a cut
    // has to show up here.
    std::array<WaveLoads, kWaterLevels> stored;
    for (int i = 0; i < kWaterLevels; ++i) {
        // Condition 0 is the construction period and gets both profiles; the crest of condition 1
        // is filled alike as a control that must stay as it is.
        for (auto* p : {&stored[i][0].Crest, &stored[i][0].Trough, &stored[i][1].Crest}) {
            p->Elevations = {5.0, 3.0, 1.0, -2.0};
            p->Pressures = {0.0, 10.0, 20.0, 30.0};
            // n repeats the length of the two vectors and has to be kept in step with them
            // whenever points are added or removed.
            p->n = 4;
        }
        // A link is the address of the level's first condition, so the construction loads are at
        // offset 0 and the service ones follow.
        data.m_section.m_links[i] = stored[i].data();
    }
    data.m_section.m_dCaissonTop = 2.0;
    data.m_nConstruction = 1;
    data.CutConstructionProfiles();  // no section linked: nothing
    EXPECT_EQ(stored[0][0].Crest.n, 4);

    alignas(8) char section[8];  // stands for the host cross-section (never read)
    data.m_pDuanMian = reinterpret_cast<gravitymodel::CGRQWDuanMianBase*>(section);
    data.CutConstructionProfiles();
    for (int i = 0; i < kWaterLevels; ++i) {
        for (const auto* p : {&stored[i][0].Crest, &stored[i][0].Trough}) {
            // Two points above the cut go (5.0 and 3.0) and one is inserted at 2.0, so four points
            // become three.
            EXPECT_EQ(p->n, 3) << i;
            EXPECT_EQ(p->Elevations, (std::vector<double>{2.0, 1.0, -2.0})) << i;
            // 2.0 lies halfway between 3.0 (pressure 10) and 1.0 (pressure 20): 10 + (3 − 2) / (3
            // − 1) × 10 = 15.
            EXPECT_DOUBLE_EQ(p->Pressures[0], 15.0) << i;
        }
        EXPECT_EQ(stored[i][1].Crest.n, 4);  // service profiles untouched
    }
    data.m_nConstruction = 0;
    stored[2][0].Crest.Elevations = {5.0, -2.0};
    stored[2][0].Crest.Pressures = {0.0, 1.0};
    stored[2][0].Crest.n = 2;
    data.CutConstructionProfiles();
    EXPECT_EQ(stored[2][0].Crest.n, 2);
}

TEST(WtHdataResult, TagOnlyFile) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("wthdata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "BoLangLi.res").string();
    CBoLangLiHostRes res;
    ASSERT_EQ(res.SaveData(path), 1);
    EXPECT_EQ(res.LoadData(path), 1);
    EXPECT_EQ(res.bModified(), 0);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadData opens it. The tag is the one the stand-alone tool writes, and the host
    // result must refuse it.
    std::ofstream(folder / "tool.res") << "BLLToolRes10\n";
    EXPECT_EQ(res.LoadData((folder / "tool.res").string()), 0);
    // A missing file is reported by the return value 0, as a foreign tag is.
    EXPECT_EQ(res.LoadData((folder / "missing.res").string()), 0);
    std::filesystem::remove_all(folder);
}
