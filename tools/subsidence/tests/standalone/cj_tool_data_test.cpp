// The stand-alone settlement data: defaults, the data file and its
// damaged forms, and the input sketch's extent.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "cj_test_support.h"
#include "subsidence/cj_tool_data.h"

namespace cj_tool_data_test {

using subsidence::CChenJiangToolData;

std::unique_ptr<calcframe::TextFile> Reader(const std::string& utf8) {
    auto writer = calcframe::TextFile::ToMemory();
    writer->Puts(utf8);
    return calcframe::TextFile::FromBytes(writer->Bytes());
}

TEST(CjStandData, DefaultsAndDescriptor) {
    CChenJiangToolData d;
    EXPECT_EQ(d.groundLevel, -1.0);
    EXPECT_EQ(d.waterLevel, -5.0);
    EXPECT_EQ(d.baseWidth, 5.0);
    EXPECT_EQ(d.pointX, -2.0);
    EXPECT_EQ(d.atTime, 0);
    ASSERT_EQ(d.sideLoads.size(), 1u);
    EXPECT_EQ(d.sideLoads[0].x, -8.0);
    EXPECT_EQ(d.sideLoads[0].Width, 4.0);
    EXPECT_EQ(d.sideLoads[0].q1, 30.0);
    EXPECT_EQ(d.sideLoads[0].q2, 30.0);
    EXPECT_EQ(d.borehole.Layers[0].Name, "地层1");
    EXPECT_EQ(d.borehole.Layers[1].Name, "地层2");
    subsidence::ChenJiangToolDescriptor(d);
    EXPECT_EQ(d.m_strCode, "CJT");
    EXPECT_EQ(d.m_strFullName, "沉降计算工具");
    EXPECT_EQ(d.m_strFileStem, "ZadeZuz_ChenJiang");
    EXPECT_EQ(d.m_nNumJt, 1);
    EXPECT_EQ(d.m_strJtTitle[0], "沉降计算结果简图");
}

TEST(CjStandData, RoundTripKeepsTheWaterLevelAndNames) {
    CChenJiangToolData d = cj_test::ClosedFormExample();
    d.waterLevel = -3.25;
    d.soilState = 2;
    d.atTime = 1;
    d.months = 6.0;
    d.borehole.Layers[0].SetName("淤泥质黏土");
    d.sideLoads.push_back(subsidence::DefaultSideLoad());
    d.sideLoads.back().y = -0.5;
    const std::string bytes = cj_test::FileBytes(d);
    // The water level is the twelfth field of line 2.
    std::istringstream lines(bytes);
    std::string version, parameters;
    std::getline(lines, version);
    std::getline(lines, parameters);
    EXPECT_EQ(version, "1");
    EXPECT_EQ(parameters, "0.000000,0.000000,4.000000,100.000000,100.000000,0.000000,0.200000,1.000000,2.000000,1,"
                          "6.000000,-3.250000,2");

    CChenJiangToolData back;
    auto file = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.ReadFrom(file.get()), 1);
    EXPECT_EQ(back.waterLevel, -3.25);
    EXPECT_EQ(back.soilState, 2);
    EXPECT_EQ(back.months, 6.0);
    ASSERT_EQ(back.sideLoads.size(), 1u);
    EXPECT_EQ(back.sideLoads[0].y, -0.5);
    EXPECT_EQ(back.borehole.Layers[0].Name, "淤泥质黏土");
    EXPECT_EQ(back.borehole.Layers[1].BottomElev, -20.0);
    EXPECT_EQ(cj_test::FileBytes(back), bytes);
}

TEST(CjStandData, VersionAndCountLines) {
    CChenJiangToolData fresh;
    const std::string defaults = cj_test::FileBytes(fresh);
    // Version 0: refused, nothing taken.
    CChenJiangToolData zero;
    EXPECT_EQ(zero.ReadFrom(Reader("0\n9,9,9,9,9,9,9,9,9,1,9,9,1\n").get()), 0);
    EXPECT_EQ(cj_test::FileBytes(zero), defaults);

    // Count "0": the borehole follows at once and the list is emptied.
    const std::string hole = defaults.substr(defaults.find("1\n0,-8"));
    const std::string head = "1\n-1,0,5,30,40,10,0.2,1,-2,0,1,-7.5,0\n";
    std::string noLoads = head + "0\n" + hole.substr(hole.find('\n', 2) + 1);
    CChenJiangToolData empty;
    ASSERT_EQ(empty.ReadFrom(calcframe::TextFile::FromBytes(noLoads).get()), 1);
    EXPECT_TRUE(empty.sideLoads.empty());
    EXPECT_EQ(empty.waterLevel, -7.5);
    EXPECT_EQ(empty.borehole.Layers[1].Name, "地层2");

}

// A negative side-load count is refused: read as "no loads", the next lines
// would be taken for the borehole and its layers lost.
TEST(CjRefusedData, NegativeSideLoadCount) {
    const std::string whole = cj_test::FileBytes(CChenJiangToolData());
    const std::size_t countLine = whole.find('\n', whole.find('\n') + 1) + 1;
    ASSERT_EQ(whole.substr(countLine, 2), "1\n");
    for (const char* count : {"-1", "-3,7"}) {
        const std::string negative = whole.substr(0, countLine) + count + whole.substr(countLine + 1);
        CChenJiangToolData kept;
        kept.sideLoads.resize(2);
        EXPECT_EQ(kept.ReadFrom(calcframe::TextFile::FromBytes(negative).get()), 0) << count;
        EXPECT_EQ(kept.m_strLoadFault.rfind("第3行的数目-", 0), 0u) << kept.m_strLoadFault;
        EXPECT_EQ(kept.sideLoads.size(), 2u);
    }
}

TEST(CjStandData, DamagedFilesChangeNothing) {
    const std::string whole = cj_test::FileBytes(cj_test::ClosedFormExample());
    const std::string defaults = cj_test::FileBytes(CChenJiangToolData());
    // Cut inside the last layer's e-p curve, after the parameter line, and
    // a count the rest of the file cannot hold.
    const std::string inCurve = whole.substr(0, whole.size() - 20);
    const std::string afterParameters = whole.substr(0, whole.find('\n', whole.find('\n') + 1) + 1);
    const std::string hugeCount = afterParameters + "100000\n1\n0,0,0,1,0,0\n";
    // A consolidation state that is none of the three (the fuzzer's 8).
    std::string state8 = whole;
    const std::size_t stateAt = state8.rfind(',', state8.find('\n', state8.find('\n') + 1)) + 1;
    state8.replace(stateAt, state8.find('\n', stateAt) - stateAt, "8");
    for (const std::string& bytes : {inCurve, afterParameters, hugeCount, state8}) {
        CChenJiangToolData d;
        EXPECT_EQ(d.ReadFrom(calcframe::TextFile::FromBytes(bytes).get()), 0);
        EXPECT_EQ(cj_test::FileBytes(d), defaults);
    }
    CChenJiangToolData d;
    EXPECT_EQ(d.ReadFrom(nullptr), 0);
}

// The committed example is what the closed-form object writes.
TEST(CjStandData, ClosedFormFixtureIsAFreshWrite) {
    std::ifstream in(SUBSIDENCE_FIXTURES "/cj-closedform/ZadeZuz_ChenJiang.dat", std::ios::binary);
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(stored.str(), cj_test::FileBytes(cj_test::ClosedFormExample()));
}

TEST(CjStandData, SketchWidensForAFarLoad) {
    CChenJiangToolData d;
    d.sideLoads[0].x = -30.0;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawInputSketch(canvas.get(), 0.0, 0.0, 1.0);
    // The ground line starts half a base width left of the load.
    bool groundFromLoad = false;
    for (const auto& e : canvas->m_aEntity)
        if (e->GetType() == DXF_LINE) {
            const auto& line = static_cast<const ACAD_LINE&>(*e);
            if (std::abs(line.p1.x - (-32.5f)) < 1e-4f && std::abs(line.p1.y - (-1.0f)) < 1e-4f) groundFromLoad = true;
        }
    EXPECT_TRUE(groundFromLoad);
    bool pointText = false;
    for (const ACAD_TEXT* t : cj_test::CanvasTexts(*canvas)) pointText |= t->text == "计算点位置";
    EXPECT_TRUE(pointText);
}

}  // namespace cj_tool_data_test
