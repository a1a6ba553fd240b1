// The earth-pressure data file: version 5 written and read back, older
// versions read, refused counts and files cut short.

#include <cstdint>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "core/et_test_support.h"

namespace {

// Serialises through a memory file, so tests compare exact bytes without touching the disk.
std::string Written(const CTuYaLiData& d) {
    auto f = calcframe::TextFile::ToMemory();
    d.WriteFile(*f);
    return f->Bytes();
}

// Returns ReadFile's own status, 1 for a file taken and 0 for one refused. The caller supplies the
// object, because what it holds before the read matters: host mode keeps some of its values, and a
// refused file must leave it as it was.
int ReadBytesInto(CTuYaLiData& d, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return d.ReadFile(*f);
}

// Starts from the default example and fills what that one leaves out: host mode, a front layer, a
// second load group and all five water levels. Several names contain a space, so a reader that
// split names at blanks would fail the round trip.
CTuYaLiData HostExample() {
    CTuYaLiData d = ettest::DefaultExample();
    d.standAlone = 0;
    d.frontLayers.layers = {ettest::SoilLayer("基床 地层", 2.0, 18.0, 10.0, 45.0, 15.0)};
    // Two loads are counted but only the second, index (1, 1), is changed; (1, 0) goes through the
    // file with its default values.
    d.distributedCount[1] = 2;
    d.FenBu(1, 1).SetName("自定义分布荷载 2");
    d.FenBu(1, 1).q1 = 12.5;
    d.concentratedCount[1] = 1;
    d.levelCount = 5;
    d.levelName[4] = "自定义 水位";
    d.seismic = 1;
    d.failureAngle = 31.5;
    return d;
}

TEST(EtCoreDataFile, CommittedExamplesAreWhatWriteFileWrites) {
    // Ties the example built in code to the committed file byte for byte, so a change of field
    // order, decimals or line ends in WriteFile shows here.
    EXPECT_EQ(ettest::ReadBytes(ettest::Fixture("tyl-closedform/ZadeZuz_TYL.dat")),
              Written(ettest::ClosedFormExample()));
    EXPECT_EQ(ettest::ReadBytes(ettest::Fixture("tyl-rankine/ZadeZuz_TYL.dat")), Written(ettest::RankineExample()));
    const std::string bytes = Written(ettest::DefaultExample());
    EXPECT_EQ(ettest::ReadBytes(ettest::Fixture("tyl-default/ZadeZuz_TYL.dat")), bytes);
    // Line 1: 15 fields, version 5 at field 13.
    const std::string first = bytes.substr(0, bytes.find('\n'));
    EXPECT_EQ(first, "0,10.000000,0.000000,0.000000,1,1,0,1.000000,2.000000,10.000000,0.000000,0,5,0,1");
}

TEST(EtCoreDataFile, VersionFiveRoundTripIsByteIdentical) {
    for (const CTuYaLiData& original : {ettest::DefaultExample(), HostExample()}) {
        const std::string bytes = Written(original);
        CTuYaLiData back;
        // These three are set before the read because host mode does not take the seismic switch
        // or the failure angle from the file, and standAlone decides whether front layers are
        // read. Without them the second writing of the host example would differ from the first.
        back.standAlone = original.standAlone;
        back.seismic = original.seismic;
        back.failureAngle = original.failureAngle;
        ASSERT_EQ(ReadBytesInto(back, bytes), 1);
        EXPECT_EQ(Written(back), bytes);
        EXPECT_EQ(back.levelName[0], "设计高水位");
        EXPECT_EQ(back.backLayers.layers.size(), 2u);
        EXPECT_EQ(back.frontLayers.layers.size(), original.frontLayers.layers.size());
    }
    const CTuYaLiData host = HostExample();
    CTuYaLiData back;
    back.standAlone = 0;
    ASSERT_EQ(ReadBytesInto(back, Written(host)), 1);
    EXPECT_EQ(back.levelName[4], "自定义 水位");
    EXPECT_EQ(back.FenBu(1, 1).Name, "自定义分布荷载 2");
    EXPECT_DOUBLE_EQ(back.FenBu(1, 1).q1, 12.5);
    EXPECT_EQ(back.frontLayers.layers[0].Name, "基床 地层");
}

TEST(EtCoreDataFile, HostModeKeepsItsFailureAngleAndSeismicSwitch) {
    CTuYaLiData stored = HostExample();  // seismic 1, angle 31.5 in the file
    CTuYaLiData host;
    host.standAlone = 0;
    // Both values differ from the stored 1 and 31.5, so a read that took them from the file would
    // be noticed.
    host.seismic = 0;
    host.failureAngle = 28.25;
    ASSERT_EQ(ReadBytesInto(host, Written(stored)), 1);
    EXPECT_EQ(host.seismic, 0);
    EXPECT_DOUBLE_EQ(host.failureAngle, 28.25);
    EXPECT_EQ(host.frontLayers.layers.size(), 1u);

    stored.standAlone = 1;  // stand-alone takes both from the file
    CTuYaLiData alone;
    ASSERT_EQ(ReadBytesInto(alone, Written(stored)), 1);
    EXPECT_EQ(alone.seismic, 1);
    EXPECT_DOUBLE_EQ(alone.failureAngle, 31.5);
    EXPECT_TRUE(alone.frontLayers.layers.empty());  // front layers only in host mode
}

TEST(EtCoreDataFile, OlderVersionsRead) {
    struct Case {
        const char* file;
        int standAlone;
        int groups;         // load groups read
        int seismic;        // seismic switch after reading
        double tr;          // platform thickness
        std::size_t front;  // front layers
    } cases[] = {
        {"tyl-versions/v0.dat", 1, 1, 0, 0.5, 0}, {"tyl-versions/v1.dat", 1, 2, 0, 0.5, 0},
        {"tyl-versions/v2.dat", 1, 2, 1, 0.5, 0}, {"tyl-versions/v3.dat", 1, 2, 1, 0.8, 0},
        {"tyl-versions/v4.dat", 0, 2, 0, 0.8, 1},
    };
    // Only the last row runs in host mode, which is why it alone expects a front layer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CTuYaLiData d;
        d.standAlone = c.standAlone;
        // Set to 0 beforehand so that the 1 expected below can only come from the read.
        d.zeroFrictionAboveCover = 0;
        d.distributedCount[1] = 7;  // a version-0 file clears load group 2
        ASSERT_EQ(d.LoadDataFromPath(ettest::Fixture(c.file)), 1);
        EXPECT_DOUBLE_EQ(d.wallHeight, 12.0);
        EXPECT_EQ(d.zeroFrictionAboveCover, 1);  // every version below 5
        EXPECT_EQ(d.seismic, c.seismic);
        EXPECT_DOUBLE_EQ(d.platformThickness, c.tr);
        EXPECT_EQ(d.frontLayers.layers.size(), c.front);
        EXPECT_EQ(d.distributedCount[0], 1);
        EXPECT_EQ(d.distributedCount[1], c.groups == 2 ? 1 : 0);
        EXPECT_DOUBLE_EQ(d.FenBu(0, 0).q1, 15.0);
        if (c.groups == 2) {
            EXPECT_DOUBLE_EQ(d.FenBu(1, 0).q1, 25.0);
        }
        EXPECT_EQ(d.levelCount, 2);
        EXPECT_EQ(d.levelName[1], "设计 低水位");
        EXPECT_DOUBLE_EQ(d.levelDepth[1], 9.0);
        if (c.seismic) {
            EXPECT_DOUBLE_EQ(d.seismicData.AngleBelow, 2.5);
        }
    }
}

TEST(EtCoreDataFile, CutOrOutOfRangeFilesLeaveTheObjectUnchanged) {
    const std::string bytes = Written(ettest::DefaultExample());
    // Cut right after the back layers: the loads, levels and seismic data
    // are missing.
    const std::string lastLayer = "6.000000,10.666667,10.666667,25.000000\n";
    ASSERT_NE(bytes.find(lastLayer), std::string::npos);
    // Offset just past the second back layer's thickness line: 6 m, both wall friction angles 32/3
    // written as 10.666667, then 25.
    const std::size_t loads = bytes.find(lastLayer) + lastLayer.size();
    const std::string firstLine = bytes.substr(0, bytes.find('\n'));
    const std::string rest = bytes.substr(bytes.find('\n'));
    std::string tooManyLoads = firstLine;
    // Swaps the seven characters holding the two load counts, so the first becomes 31, one above
    // the limit of 30. The rest begins with the newline, so the pieces join into a complete file.
    tooManyLoads.replace(tooManyLoads.find(",1,1,0,"), 7, ",31,1,0,");
    std::string tooManyLevels = bytes;
    // The search includes the first depth so that it finds the level count and not another line
    // holding 2; only the three characters of the count line are replaced. Six is one more than
    // the five levels allowed.
    tooManyLevels.replace(tooManyLevels.find("\n2\n6.000000"), 3, "\n6\n");
    const std::string depths = "\n6.000000,8.000000\n";
    ASSERT_NE(bytes.find(depths), std::string::npos);
    // Keeps the count and the depths but ends before the names, so the read fails at its level
    // data after much of the file has been accepted.
    const std::string noLevelNames = bytes.substr(0, bytes.find(depths) + depths.size());
    for (const std::string& bad :
         {bytes.substr(0, loads), tooManyLoads + rest, tooManyLevels, noLevelNames, std::string()}) {
        CTuYaLiData d;
        // A marker: the file says 10, so a read that stored fields before finding the fault would
        // overwrite 7.5.
        d.wallHeight = 7.5;
        EXPECT_EQ(ReadBytesInto(d, bad), 0);
        EXPECT_DOUBLE_EQ(d.wallHeight, 7.5);
        EXPECT_TRUE(d.backLayers.layers.empty());
        EXPECT_EQ(d.levelName[0], "水位1");
    }
    CTuYaLiData d;
    EXPECT_EQ(d.LoadDataFromPath(ettest::Fixture("tyl-versions/missing.dat")), 0);
}

TEST(EtCoreDataFile, DamagedFilesNeverCrashAndFailWhole) {
    // Every cut of the example and seeded byte damage: a read either
    // succeeds or leaves the object exactly as it was.
    const std::string bytes = Written(ettest::DefaultExample());
    // A fresh object in written form. Comparing against it covers every field WriteFile puts out,
    // without listing them.
    const std::string before = Written(CTuYaLiData());
    std::uint32_t seed = 12345;
    // A linear congruential generator; the unsigned product wraps at 2^32. The fixed seed repeats
    // the same damage on each run: the first value is 87628868.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<std::string> damaged;
    // Cuts fall at 0, 7, 14 and so on, so the first case is an empty file.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) damaged.push_back(bytes.substr(0, cut));
    for (int i = 0; i < 300; ++i) {
        std::string b = bytes;
        // The right side is evaluated first, so each step draws the character, then the position.
        // The string has 17 characters without its terminator: the first draw, 87628868 % 17 = 5,
        // gives '5'. Commas, line breaks and "e" disturb the structure as well as the numbers.
        for (int k = 0; k < 3; ++k) b[next() % b.size()] = "0123456789,-\n9e99"[next() % 17];
        damaged.push_back(b);
    }
    for (const std::string& b : damaged) {
        // The braces matter: with parentheses this line would declare a function instead of an
        // object.
        ettest::WiredRun run{CTuYaLiData()};
        if (ReadBytesInto(run.data, b) == 0) {
            EXPECT_EQ(Written(run.data), before);
        } else {
            run.Go();  // whatever was read is checked and, when it passes, computed
        }
    }
}

// Each layer holds its wall friction angles and third real twice: the copy
// on its thickness line is the one read, and both are saved from it.
TEST(EtHeldTwice, TheThicknessLineIsRead) {
    const std::string bytes = Written(ettest::DefaultExample());
    const std::string standard = ",0.000000,10.000000,10.000000,25.000000,1,1.000000,1\n";
    const std::string thickness = "\n4.000000,10.000000,10.000000,25.000000\n";
    ASSERT_NE(bytes.find(standard), std::string::npos);
    ASSERT_NE(bytes.find(thickness), std::string::npos);
    std::string otherStandard = bytes;
    otherStandard.replace(otherStandard.find(standard), standard.size(),
                          ",0.000000,3.500000,4.500000,5.500000,1,1.000000,1\n");
    CTuYaLiData kept;
    ASSERT_EQ(ReadBytesInto(kept, otherStandard), 1);
    EXPECT_DOUBLE_EQ(kept.backLayers.layers[0].DeltaAbove, 10.0);
    // Writing back restores the original bytes, since the altered copy was never taken into the
    // object.
    EXPECT_EQ(Written(kept), bytes);

    std::string otherThickness = bytes;
    // The leading newline ties the match to the start of the thickness line.
    otherThickness.replace(otherThickness.find(thickness), thickness.size(), "\n4.000000,3.500000,4.500000,5.500000\n");
    CTuYaLiData taken;
    ASSERT_EQ(ReadBytesInto(taken, otherThickness), 1);
    EXPECT_DOUBLE_EQ(taken.backLayers.layers[0].DeltaAbove, 3.5);
    EXPECT_DOUBLE_EQ(taken.backLayers.layers[0].DeltaBelow, 4.5);
    EXPECT_DOUBLE_EQ(taken.backLayers.layers[0].SoilPar12, 5.5);
    EXPECT_NE(Written(taken).find(",0.000000,3.500000,4.500000,5.500000,1,1.000000,1\n"), std::string::npos);
}

// A load or water-level count outside its range is refused with its line
// named, the file as it was.
TEST(EtCountRefused, WithItsLine) {
    const std::string bytes = Written(ettest::DefaultExample());
    const std::string firstLine = bytes.substr(0, bytes.find('\n') + 1);
    ASSERT_NE(firstLine.find(",0.000000,1,1,0,"), std::string::npos);
    // Changes the first match only. The text must occur in the file, because replace throws when
    // handed the npos of a failed find.
    const auto replaced = [&bytes](const std::string& from, const std::string& to) {
        std::string b = bytes;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    const struct {
        std::string bytes;
        const char* fault;
    } cases[] = {{replaced(",0.000000,1,1,0,", ",0.000000,31,1,0,"), "第1行的数目31不在0…30之内"},
                 {replaced(",0.000000,1,1,0,", ",0.000000,1,-1,0,"), "第1行的数目-1不在0…30之内"},
                 {replaced("\n0,0\n", "\n0,99\n"), "第2行的数目99不在0…30之内"},
                 {replaced("\n2\n6.000000,8.000000\n", "\n6\n6.000000,8.000000\n"), "行的数目6不在1…5之内"},
                 {replaced("\n2\n6.000000,8.000000\n", "\n0\n6.000000,8.000000\n"), "行的数目0不在1…5之内"}};
    for (const auto& c : cases) {
        CTuYaLiData d;
        EXPECT_EQ(ReadBytesInto(d, c.bytes), 0) << c.fault;
        EXPECT_NE(d.m_strLoadFault.find(c.fault), std::string::npos) << d.m_strLoadFault;
        EXPECT_TRUE(d.backLayers.layers.empty()) << c.fault;
    }
}

TEST(EtCoreDataFile, DefaultsAndNames) {
    const CTuYaLiData d;
    // Indices count from zero and names from one, so index 29 is load 30; numbering starts again
    // in each group.
    EXPECT_EQ(d.JiZhong(1, 29).Name, "集中荷载30");
    EXPECT_EQ(d.FenBu(0, 0).Name, "分布荷载1");
    EXPECT_EQ(d.levelName[4], "水位5");
    EXPECT_TRUE(d.backLayers.layers.empty());
    EXPECT_DOUBLE_EQ(d.platformThickness, 0.5);
    EXPECT_DOUBLE_EQ(d.GetBackX(2.0), 0.0);
}

}  // namespace
