// The slab data object: descriptor, defaults, copies, moves and its data
// file.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "yxb_test_support.h"

namespace yxb_data_file_test {

namespace fs = std::filesystem;
using yxbtest::FixturePath;
using yxbtest::LoadBytes;
using yxbtest::ReadBytes;
using yxbtest::Saved;

std::string ToCrlf(const std::string& lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST(YxbDataFile, DescriptorAndDefaults) {
    CYxbData d;
    EXPECT_EQ(d.m_strCaption, "异形板");
    EXPECT_EQ(d.m_strFullName, "异形板计算");
    EXPECT_EQ(d.m_strModifyName, "异形板配筋修改");
    for (int i : {2, 3, 4, 5, 7}) EXPECT_EQ(d.m_nFlag[i], 0) << i;
    EXPECT_EQ(d.m_nFlag[8], 1);
    FillYxbDescriptor(&d);
    EXPECT_EQ(d.m_nFlag[0], 1);
    EXPECT_EQ(d.m_strCode, "MYXB");
    EXPECT_EQ(d.m_strFullName, "异形板内力计算");
    EXPECT_EQ(d.m_strFileStem, "ZadeZuz_YXB");
    EXPECT_EQ(d.m_strCaption, "异形板内力计算");

    EXPECT_EQ(d.m_nPolygons, 1);
    EXPECT_EQ(d.m_nThickness, 120);
    ASSERT_EQ(d.m_QuYu[0].m_aBian.size(), 4u);
    EXPECT_FLOAT_EQ(d.m_QuYu[0].m_aBian[0].m_ptStart.x, 3.4f);
    EXPECT_FLOAT_EQ(d.m_QuYu[0].m_aBian[3].m_ptEnd.x, 3.4f);  // relinked
    for (const CYxbBian& e : d.m_QuYu[0].m_aBian) EXPECT_EQ(e.m_nEdgeRestraint, kYxbSimple);
    EXPECT_EQ(d.m_InputSet.m_nDim, 1);
    EXPECT_EQ(d.m_InputSet.m_nCornerNo, 0);
    EXPECT_EQ(d.m_nSelKind, kYxbSelNone);
}

TEST(YxbDataFile, RoundTripsAreByteIdentical) {
    CYxbData fresh;
    const std::string defaults = Saved(fresh);
    EXPECT_EQ(defaults.substr(0, defaults.find('\n', defaults.find('\n') + 1) + 1),
              "Yq_ZadeZuz_50_YiXingBan_Data_V1.0\n1,120,0.100000\n");
    CYxbData back;
    ASSERT_EQ(LoadBytes(back, defaults), 1);
    EXPECT_EQ(Saved(back), defaults);
    EXPECT_EQ(ReadBytes(FixturePath("yxb_default.dat")), defaults);

    const std::string full = ReadBytes(FixturePath("yxb_full.dat"));
    CYxbData built = yxbtest::FullSlab();
    EXPECT_EQ(Saved(built), full);
    CYxbData read;
    ASSERT_EQ(LoadBytes(read, full), 1);
    EXPECT_EQ(Saved(read), full);
    EXPECT_EQ(read.m_nPolygons, 4);
    EXPECT_EQ(read.m_nOpenings, 3);
    EXPECT_EQ(read.m_QuYu[1].m_aBian[2].m_nKind, 4);
    EXPECT_FLOAT_EQ(read.m_FigureSet.m_aTitleFactor[1], 1.5f);

    CYxbData crlf;
    ASSERT_EQ(LoadBytes(crlf, ToCrlf(full)), 1);
    EXPECT_EQ(Saved(crlf), full);
}

TEST(YxbDataFile, RefusedFilesLeaveTheObject) {
    const std::string full = ReadBytes(FixturePath("yxb_full.dat"));
    const std::size_t body = full.find('\n') + 1;
    std::string negative = full;
    const std::string pointCount = "\n1\n0, 0,20.000000\n";
    ASSERT_NE(negative.find(pointCount), std::string::npos);
    negative.replace(negative.find(pointCount), 3, "\n-1\n");
    const std::pair<const char*, std::string> cases[] = {
        {"wrong tag", "Yq_ZadeZuz_50_YiXingBan_Data_V2.0\n" + full.substr(body)},
        {"no boundary", full.substr(0, body) + "0,120,0.1\n" + full.substr(full.find('\n', body) + 1)},
        {"negative concentrated count", negative},
        {"cut in the regions", full.substr(0, full.size() / 3)},
        {"cut in the settings", full.substr(0, full.size() - 20)},
        {"count beyond the bytes", full.substr(0, body) + "2000000000,120,0.1\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        CYxbData d = yxbtest::FullSlab();
        const std::string before = Saved(d);
        EXPECT_EQ(LoadBytes(d, bytes), 0);
        EXPECT_EQ(Saved(d), before);
    }
    CYxbData d;
    EXPECT_EQ(d.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    EXPECT_EQ(d.SaveData(static_cast<calcframe::TextFile*>(nullptr)), 0);

    // The load block alone keeps what it read before the negative count.
    auto f = calcframe::TextFile::FromBytes(negative.substr(negative.find("5.000000,2.000000,25.000000\n")));
    CYxbHeZai loads;
    EXPECT_EQ(loads.LoadData(f.get()), 0);
    EXPECT_FLOAT_EQ(loads.m_fDead, 5);
    EXPECT_EQ(loads.m_aJunZai.size(), 1u);
}

// A polygon count the rest of the file cannot hold is refused before a
// region is read, and the refusal says so: a reader without the bound would
// stop at the end of the file instead.
TEST(YxbRefusedCounts, PolygonCountBeyondTheBytesLeft) {
    const std::string full = ReadBytes(FixturePath("yxb_full.dat"));
    const std::size_t body = full.find('\n') + 1;
    const std::size_t regions = full.find('\n', body) + 1;
    const fs::path folder = fs::temp_directory_path() / ("yxb-count-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "ZadeZuz_YXB.dat").string();
    std::ofstream(path, std::ios::binary) << full.substr(0, body) << "2000000000,120,0.1\n" << full.substr(regions);
    CYxbData d = yxbtest::FullSlab();
    const std::string before = Saved(d);
    EXPECT_EQ(d.LoadData(path), -1);
    EXPECT_EQ(d.m_strLoadFault, "第2行的多边形数2000000000超出文件余下的内容所能容纳的数目");
    EXPECT_EQ(Saved(d), before);
    // A count the file holds reads as before, and leaves no fault.
    std::ofstream(path, std::ios::binary) << full;
    EXPECT_EQ(d.LoadData(path), 1);
    EXPECT_TRUE(d.m_strLoadFault.empty());
    fs::remove_all(folder);
}

// The example with one field of one line replaced.
std::string WithField(std::string bytes, int line, int field, const std::string& value) {
    std::size_t at = 0;
    for (int l = 1; l < line; ++l) at = bytes.find('\n', at) + 1;
    for (int f = 1; f < field; ++f) at = bytes.find(',', at) + 1;
    const std::size_t end = bytes.find_first_of(",\n", at);
    return bytes.replace(at, end - at, value);
}

// A corner is held twice, as an edge's end and the next edge's start: a
// file whose copies differ is refused naming both lines (the last edge's
// end is the first edge's start), and so is a bar-line layout version the
// format does not have; the object stays as it was.
TEST(YxbHeldOnce, CopiesThatDifferAndLayoutVersionsAreRefused) {
    const std::string example = ReadBytes(FixturePath("yxb-rect/ZadeZuz_YXB.dat"));
    const struct {
        int line, field;
        const char* value;
        const char* fault;
        bool newer;
    } cases[] = {
        {6, 1, "-1", "第6行的边终点与第9行的下一条边的起点不同", false},
        {18, 2, "1", "第18行的边终点与第5行的下一条边的起点不同", false},
        {9, 3, "0.5", "第6行的边终点与第9行的下一条边的起点不同", false},
        {11, 1, "2", "第7行的边终点约束与第11行的下一条边的起点约束不同", false},
        {5, 1, "nan", "第5行的数值“nan”不是有限数", false},
        {30, 6, "2", "第30行第6项：此文件由更高版本的程序保存（文件版本2，本程序只能读取到版本1），请用更高版本的程序打开", true},
        {30, 6, "0", "第30行第6项的格式版本0无效，本格式只有版本1", false},
    };
    const fs::path folder = fs::temp_directory_path() / ("yxb-held-once-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "ZadeZuz_YXB.dat").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::ofstream(path, std::ios::binary) << WithField(example, c.line, c.field, c.value);
        CYxbData d = yxbtest::FullSlab();
        const std::string before = Saved(d);
        EXPECT_EQ(d.LoadData(path), -1);
        EXPECT_EQ(d.m_strLoadFault, c.fault);
        EXPECT_EQ(d.m_bLoadNewer, c.newer);
        EXPECT_EQ(Saved(d), before);
    }
    // Both copies changed alike are one value, read and saved as given.
    std::ofstream(path, std::ios::binary) << WithField(WithField(example, 6, 1, "9.000000"), 9, 1, "9.000000");
    CYxbData d;
    ASSERT_EQ(d.LoadData(path), 1) << d.m_strLoadFault;
    EXPECT_FLOAT_EQ(d.m_QuYu[0].m_aBian[1].m_ptStart.x, 9.0f);
    EXPECT_EQ(Saved(d).substr(0, 200), WithField(WithField(example, 6, 1, "9.000000"), 9, 1, "9.000000").substr(0, 200));
    fs::remove_all(folder);
}

// A count below its range is refused with its line named: the polygons,
// a region's edges and each load list; the object stays as it was.
TEST(YxbCountsNamed, CountsBelowTheirRangeNameTheLine) {
    const std::string example = ReadBytes(FixturePath("yxb-rect/ZadeZuz_YXB.dat"));
    const struct {
        int line, field;
        const char* value;
        const char* fault;  // its start: the upper bound is what the bytes left hold
    } cases[] = {
        {2, 1, "0", "第2行的数目0不在1…"},
        {3, 2, "-1", "第3行的数目-1不在0…"},
        {26, 1, "-1", "第26行的数目-1不在0…"},
        {27, 1, "-5", "第27行的数目-5不在0…"},
        {28, 1, "-1", "第28行的数目-1不在0…"},
    };
    const fs::path folder = fs::temp_directory_path() / ("yxb-counts-named-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "ZadeZuz_YXB.dat").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::ofstream(path, std::ios::binary) << WithField(example, c.line, c.field, c.value);
        CYxbData d = yxbtest::FullSlab();
        const std::string before = Saved(d);
        EXPECT_EQ(d.LoadData(path), -1);
        EXPECT_EQ(d.m_strLoadFault.rfind(c.fault, 0), 0u) << d.m_strLoadFault;
        EXPECT_EQ(Saved(d), before);
    }
    fs::remove_all(folder);
}

TEST(YxbDataFile, ThirtyOnePolygonsReadThirty) {
    CYxbData d;
    d.m_nOpenings = 29;
    d.SetPolygonCount();
    ASSERT_EQ(d.m_nPolygons, 30);
    for (int i = 1; i < 30; ++i) d.m_QuYu[static_cast<std::size_t>(i)].m_nNo = i;
    std::string bytes = Saved(d);
    // A 31st region block after the 30th, and the count line saying so.
    auto block = calcframe::TextFile::ToMemory();
    CYxbQuYu extra;
    extra.m_nNo = 77;
    extra.SaveData(block.get());
    const std::size_t loads = bytes.find("4.000000,2.000000,25.000000\n");
    ASSERT_NE(loads, std::string::npos);
    bytes.insert(loads, block->Bytes());
    bytes.replace(bytes.find("\n30,120,"), 8, "\n31,120,");
    CYxbData read;
    ASSERT_EQ(LoadBytes(read, bytes), 1);
    EXPECT_EQ(read.m_nPolygons, 30);
    EXPECT_EQ(read.m_nOpenings, 29);
    EXPECT_EQ(read.m_QuYu[29].m_nNo, 29);
    EXPECT_FLOAT_EQ(read.m_HeZai.m_fDead, 4);  // the blocks after it read in place
    EXPECT_EQ(Saved(read), Saved(d));
}

TEST(YxbDataFile, PathLoadAndSave) {
    const fs::path folder = fs::temp_directory_path() / ("yxb_file_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "ZadeZuz_YXB.dat").string();
    CYxbData full = yxbtest::FullSlab();
    ASSERT_EQ(full.SaveData(path), 1);
    EXPECT_EQ(ReadBytes(path), ReadBytes(FixturePath("yxb_full.dat")));
    CYxbData read;
    ASSERT_EQ(read.LoadData(path), 1);
    EXPECT_EQ(read.m_nNumJt, 6);
    EXPECT_EQ(read.m_strJtTitle[1], "垂直板边弯矩、跨中弯矩");
    EXPECT_EQ(read.m_aFigureKind, (std::vector<int>{0, 1, 3, 5, 6, 7}));
    EXPECT_EQ(read.m_aFigureGroup, (std::vector<int>{0, 0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(read.m_nNumJss, 1);
    EXPECT_EQ(read.m_strJssTitle[0], "详细计算书");

    // A wrong tag: refused and nothing changed.
    std::ofstream(path, std::ios::binary) << "Yq_other\n1,120,0.1\n";
    CYxbData keep = yxbtest::FullSlab();
    const std::string before = Saved(keep);
    EXPECT_EQ(keep.LoadData(path), -1);
    EXPECT_EQ(Saved(keep), before);
    EXPECT_EQ(keep.LoadData((folder / "missing.dat").string()), 0);
    fs::remove_all(folder);
}

TEST(YxbDataFile, CopiesAndPolygonOperations) {
    CYxbData full = yxbtest::FullSlab();
    full.m_PageSet.m_fSymbol = 77;
    full.m_nSelKind = kYxbSelLine;
    // Coordinate texts that the corners would not give back: a copy saves
    // the lines of its source all the same.
    full.m_QuYu[1].m_ZuoBiao.m_strText1 = "2*0.5 -1";
    full.m_HeZai.m_aJunZai[0].m_QuYu.m_ZuoBiao.m_nMode = CYxbZuoBiao::kPolar;
    CYxbData copy;
    copy = full;
    EXPECT_EQ(Saved(copy), Saved(full));
    EXPECT_EQ(copy.m_nSelKind, kYxbSelLine);
    EXPECT_FLOAT_EQ(copy.m_PageSet.m_fSymbol, 20);  // the figure page's settings stay
    CYxbData constructed(full);
    EXPECT_EQ(constructed.m_nPolygons, 4);
    EXPECT_EQ(Saved(constructed), Saved(full));

    full.m_nCurOpening = 2;
    full.m_nOpenings = 1;
    full.SetPolygonCount();
    EXPECT_EQ(full.m_nPolygons, 2);
    EXPECT_EQ(full.m_nCurOpening, 0);
    full.m_nOpenings = 40;
    full.SetPolygonCount();
    EXPECT_EQ(full.m_nPolygons, 30);

    CYxbData d;
    d.m_fElementLength = 0.5f;
    ASSERT_EQ(d.DivideEdges(), 1);
    EXPECT_EQ(d.m_QuYu[0].m_aBian[0].m_nDivisions, 6);   // 2.6 m
    EXPECT_EQ(d.m_QuYu[0].m_aBian[1].m_nDivisions, 12);  // 6 m
    d.m_fElementLength = 0;
    EXPECT_EQ(d.DivideEdges(), 0);
    EXPECT_EQ(d.m_QuYu[0].m_aBian[1].m_nDivisions, 12);

    EXPECT_EQ(d.HasFreeEdge(), 0);  // not concrete
    d.m_SheJi.m_nCaiLiao = 0;
    EXPECT_EQ(d.HasFreeEdge(), 0);
    d.m_QuYu[0].m_aBian[2].m_nEdgeRestraint = kYxbFree;
    EXPECT_EQ(d.HasFreeEdge(), 1);

    CYxbDrawSet set;
    d.ResetDrawSizes(&set);
    const float mean = (2.6f + 6.0f + 6.0f + std::hypot(3.4f, 6.0f)) / 4;
    EXPECT_FLOAT_EQ(set.m_fScale, 1000);
    EXPECT_NEAR(set.m_fSymbol, mean * 0.025f, 1e-6);
    EXPECT_NEAR(set.m_fLabelH, mean * 0.05f, 1e-6);
    EXPECT_NEAR(set.m_fTitleH, mean * 0.0625f, 1e-6);
}

// A move takes the regions and the loads whole, so that a slab returned by
// value saves the same file in every build, its move elided or not.
TEST(YxbDataFile, MovesKeepTheCoordinateInput) {
    CYxbData full = yxbtest::FullSlab();
    full.m_nSelKind = kYxbSelLine;
    const std::string bytes = Saved(full);
    CYxbData moved(std::move(full));
    EXPECT_EQ(Saved(moved), bytes);
    EXPECT_EQ(moved.m_nSelKind, kYxbSelLine);
    CYxbData assigned;
    assigned = std::move(moved);
    EXPECT_EQ(Saved(assigned), bytes);
}

}  // namespace yxb_data_file_test
