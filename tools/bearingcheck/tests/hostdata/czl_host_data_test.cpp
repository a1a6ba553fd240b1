// The bearing tool's host data: a fresh write read back, the version gates
// as a table of files, the one-route rule, cut files, the tabs, the new
// combination and the start values of a host run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>

#include "bearingcheck/czl_host_data.h"
#include "host/cj_host_fixture.h"
#include "qbtest/scratch_folder.h"

namespace czl_host_data_test {

using namespace bearingcheck;

// Serializes to memory. The tests compare two objects through these bytes, which covers every
// field the writer stores without naming each one.
std::string Bytes(const CDiJiCZLHostData& d) {
    auto file = calcframe::TextFile::ToMemory();
    d.WriteTo(file.get());
    return file->Bytes();
}

// The values are chosen to be told apart: the seismic factor 1.25 differs from the persistent 2.5,
// and each combination carries its route number, giving A1 and B1, then A2 and B2.
CDiJiCZLHostData Sample() {
    CDiJiCZLHostData d;
    d.calcLength = 12.5;
    d.bedOnly = 1;
    d.gammaRPersistent = 2.5;
    d.gammaRSeismic = 1.25;
    d.sideLoad = 15;
    d.soilType = 2;
    for (int r = 0; r < kHostRoutes; ++r)
        for (const char* name : {"A", "B"}) {
            // The route index doubles as the combination type here, so the first route holds type
            // 0 and the second type 1.
            auto c = NewDiJiCZLCombination(r);
            c->name = std::string(name) + std::to_string(r + 1);
            d.routeCombinations[static_cast<std::size_t>(r)].push_back(std::move(c));
        }
    d.borehole.Layers[0].CAbove = 33;
    // Called last because the tab titles are built from the combination names and the soil type
    // set above.
    d.UpdateDiJiCZLTabs();
    return d;
}

// The sample written in the layout of an older version.
std::string OldFile(const CDiJiCZLHostData& d, int version) {
    // The parts must follow the reader's order: version, the line of factors, side load,
    // combination lists, borehole, tabs. Each condition leaves out a part that the given version
    // did not have.
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%d\n", version);
    // Written in full for every version, so an old file still carries seismic 1.25 and bedOnly 1.
    // The reader has to override them by version: a version 6 file must give 2.5, and a version 2
    // file bedOnly 0.
    f->Printf("%f,%d,%f,%f,%f,%f,%f,%d,%f,%f,%f,%d,%f,%f\n", d.calcLength, d.bedOnly, d.gamma0, d.gammaSigma,
              d.gammaSigmaBottom, d.bedCapacity, d.trenchCapacity, d.soilType, d.gammaS, d.gammaRPersistent,
              d.gammaRTransient, d.zoneCount, d.angleStep, d.gammaRSeismic);
    if (version > 4) f->Printf("%f\n", d.sideLoad);
    const int routes = version < 4 ? 1 : 2;
    for (int r = 0; r < routes; ++r) {
        const auto& list = d.routeCombinations[static_cast<std::size_t>(r)];
        // The count stands before its records and tells the reader how many to take.
        f->Printf("%d\n", static_cast<int>(list.size()));
        for (const auto& c : list) c->SaveData(f.get());
    }
    if (version > 1) d.borehole.Save_Data(f.get());
    if (version > 2) {
        f->Printf("%d\n", 1);
        f->Printf("%s\n", "旧图名");
    }
    return f->Bytes();
}

TEST(CzlHostData, FreshWriteReadsBack) {
    const CDiJiCZLHostData d = Sample();
    const std::string bytes = Bytes(d);
    EXPECT_EQ(bytes.substr(0, 2), "7\n");
    CDiJiCZLHostData back;
    auto f = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.ReadFrom(f.get()), 1);
    // Writing the object read back must reproduce the same text, so a field lost or swapped on
    // reading shows up here.
    EXPECT_EQ(Bytes(back), bytes);
    ASSERT_EQ(back.routeCombinations[1].size(), 2u);
    EXPECT_EQ(back.routeCombinations[1][1]->name, "B2");
    EXPECT_EQ(back.routeCombinations[0][0]->calcItemCount, 2);
    EXPECT_EQ(back.m_strJtTitle[1], "工艺1A1土条详细图");
}

TEST(CzlHostData, VersionGates) {
    const CDiJiCZLHostData d = Sample();
    struct Case {
        int version;
        double sideLoad;
        double seismic;
        std::size_t route1, route2;
        int bedOnly;
        const char* firstTab;
    };
    // Start values of the target: side load 0, tabs "x".
    const Case cases[] = {
        {7, 15, 1.25, 2, 2, 1, "旧图名"},
        {6, 15, 2.5, 2, 2, 1, "旧图名"},   // before 7: seismic γR = persistent
        {5, 15, 2.5, 2, 2, 1, "旧图名"},
        {4, 0, 2.5, 2, 2, 1, "旧图名"},    // no side load up to 4
        {3, 0, 2.5, 2, 0, 1, "旧图名"},    // below 4: one list into route 1
        {2, 0, 2.5, 2, 0, 0, "x"},         // up to 2: no tabs, bedOnly 0
        {1, 0, 2.5, 2, 0, 0, "x"},         // version 1: no borehole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CDiJiCZLHostData target;
        target.m_nNumJt = 0;
        target.AddJtTitle("x");
        // Put there to be replaced: from version 4 on the second route must end with 2
        // combinations and not 3, and below version 4 with none.
        target.routeCombinations[1].push_back(NewDiJiCZLCombination(0));
        auto f = calcframe::TextFile::FromBytes(OldFile(d, c.version));
        ASSERT_EQ(target.ReadFrom(f.get()), 1);
        EXPECT_EQ(target.sideLoad, c.sideLoad);
        EXPECT_EQ(target.gammaRSeismic, c.seismic);
        EXPECT_EQ(target.routeCombinations[0].size(), c.route1);
        EXPECT_EQ(target.routeCombinations[1].size(), c.route2);
        EXPECT_EQ(target.bedOnly, c.bedOnly);
        EXPECT_EQ(target.m_strJtTitle[0], c.firstTab);
        EXPECT_EQ(target.borehole.Layers[0].CAbove, c.version > 1 ? 33.0 : CDiJiCZLHostData().borehole.Layers[0].CAbove);
    }
    // Version 0 reads nothing and is refused.
    CDiJiCZLHostData untouched;
    // Only the version line is exchanged; the rest is a valid body, so the refusal can come from
    // nothing but the version.
    auto zero = calcframe::TextFile::FromBytes("0\n" + Bytes(d).substr(2));
    EXPECT_EQ(untouched.ReadFrom(zero.get()), 0);
    EXPECT_EQ(Bytes(untouched), Bytes(CDiJiCZLHostData()));
}

TEST(CzlHostData, OneRouteProjectAndDamagedFiles) {
    cj_host::HostFixture host(2);
    CDiJiCZLHostData oneRoute;
    oneRoute.project = &host.project;
    auto f = calcframe::TextFile::FromBytes(Bytes(Sample()));
    // The file holds two combinations for each of two routes, but the project has one route. The
    // second list must still be parsed to reach the borehole behind it, and then dropped.
    ASSERT_EQ(oneRoute.ReadFrom(f.get()), 1);
    EXPECT_EQ(oneRoute.routeCombinations[0].size(), 2u);
    EXPECT_TRUE(oneRoute.routeCombinations[1].empty());
    EXPECT_EQ(oneRoute.borehole.Layers[0].CAbove, 33.0);  // the records after route 2 still read

    const std::string bytes = Bytes(Sample());
    const std::string huge = calcframe::FormatTyped("%d\n", 1000000);
    // Searching from index 2 skips the version line, finds the end of the factor line and starts
    // at the side load. The first line holding just 2 after that is the first route's count.
    const std::size_t countLine = bytes.find("\n2\n", bytes.find('\n', 2) + 1);
    std::string overCount = bytes;
    // Replaces the two characters of the count line, digit and line break, so a million records
    // are announced while two follow.
    overCount.replace(countLine + 1, 2, huge);
    // The cuts fall at half the file and near its end, inside a tab title of the second route,
    // where nearly everything has already been read.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.rfind("2A2")), overCount}) {
        CDiJiCZLHostData target;
        const std::string before = Bytes(target);
        auto file = calcframe::TextFile::FromBytes(damaged);
        EXPECT_EQ(target.ReadFrom(file.get()), 0);
        // A refused file must leave the target as it was, even when the fault comes after many
        // good records.
        EXPECT_EQ(Bytes(target), before);
    }
}

TEST(CzlHostData, TabsAndNewCombination) {
    cj_host::HostFixture one(2);
    CDiJiCZLHostData d;
    d.project = &one.project;
    d.soilType = 2;
    for (const char* name : {"A", "B"}) {
        auto c = NewDiJiCZLCombination(0);
        c->name = name;
        d.routeCombinations[0].push_back(std::move(c));
    }
    d.UpdateDiJiCZLTabs();
    // One stress figure plus a strip figure for each of the two combinations makes 3. With a
    // single route the titles carry no route prefix.
    ASSERT_EQ(d.m_nNumJt, 3);
    EXPECT_EQ(d.m_strJtTitle[0], "基床应力结果简图");
    EXPECT_EQ(d.m_strJtTitle[1], "A土条详细图");
    EXPECT_EQ(d.m_strJtTitle[2], "B土条详细图");
    ASSERT_EQ(d.m_nNumJss, 2);
    EXPECT_EQ(d.m_strJssTitle[0], "简明计算书");
    EXPECT_EQ(d.m_strJssTitle[1], "详细计算书");

    cj_host::HostFixture two(3);
    d.project = &two.project;
    d.soilType = 0;
    d.UpdateDiJiCZLTabs();
    // The same object is rebuilt, so the old three titles must go. Soil type 0 has no strip
    // figures although A and B are still listed, which leaves one stress figure per route.
    ASSERT_EQ(d.m_nNumJt, 2);
    EXPECT_EQ(d.m_strJtTitle[1], "工艺2基床应力结果简图");
    // Two documents per route, grouped by route, so the second route's pair starts at index 2.
    ASSERT_EQ(d.m_nNumJss, 4);
    EXPECT_EQ(d.m_strJssTitle[2], "工艺2简明计算书");
    EXPECT_EQ(d.m_strJssTitle[3], "工艺2详细计算书");

    auto transient = NewDiJiCZLCombination(1);
    EXPECT_EQ(transient->combType, 1);
    EXPECT_EQ(transient->combFactor, 1.0);
    EXPECT_EQ(NewDiJiCZLCombination(0)->combFactor, 0.7);
    ASSERT_EQ(transient->calcItemCount, 2);
    EXPECT_EQ(transient->calcItems[0].name, "抗滑移计算");
    EXPECT_EQ(transient->calcItems[1].name, "抗倾覆计算");
}

TEST(CzlHostData, StartValuesOfAHostRun) {
    cj_host::HostFixture host(3);
    const qbtest::ScratchFolder scratch("czl_host_init");
    const std::filesystem::path& root = scratch.dir();
    std::filesystem::create_directories(root / "work");
    const std::string work = (root / "work").string() + "/";

    CDiJiCZLHostData fromStructure;
    // Run before the exchange file exists, so the length has to come from the structure.
    ASSERT_EQ(InitDiJiCZLHostData(&host.project, &host.scheme, fromStructure, work), 1);
    EXPECT_DOUBLE_EQ(fromStructure.calcLength, host.Section().GetMainGouJianPtr()->GetL());
    for (const CombinationList& list : fromStructure.routeCombinations) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->combType, 0);
        EXPECT_FALSE(list[0]->actions.empty());
    }

    std::filesystem::create_directories(root / "HostStability");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next call reads it. The folder lies beside work, not in it, and the second
    // field, 23.5, is the length expected below.
    std::ofstream(root / "HostStability" / "WenDing_Exchange.dat") << "2,23.5\n0\n0\n";
    CDiJiCZLHostData fromFile;
    InitDiJiCZLHostData(&host.project, &host.scheme, fromFile, work);
    EXPECT_DOUBLE_EQ(fromFile.calcLength, 23.5);
}

}  // namespace czl_host_data_test
