// The floating-stability tool's data file, its calculation against the
// closed form of a floating box, the document's sections with and without
// the irregular-caisson library, and the result file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <gravitymodel/caisson_dialogs.h>
#include <winport/format.h>
#include <winport/message_box.h>

#include "floatcheck/fywd_tool.h"
#include "fywd_test_support.h"

namespace fywd_core_test {

namespace fs = std::filesystem;
using namespace floatcheck;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct FloatTool {
    CFuYouToolData data;
    CFuYouToolResult result;
    CFuYouToolJiSuan calc;
    FloatTool() {
        DescribeFuYou(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    std::string Document() {
        CRTF writer;
        calc.CreateJss(0, &writer);
        return fywd_test::ParagraphText(writer);
    }
};

// The metacentric height of the box example (m), as its document prints it.
constexpr double kBoxMetacentricHeight = 0.451;

std::string Bytes(const CFuYouToolData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.WriteTo(out.get());
    return out->Bytes();
}

std::string ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "fywd-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

TEST(FywdCoreFile, VersionZeroIsRefusedAndBallastRoundTrips) {
    CFuYouToolData fresh;
    const std::string defaults = Bytes(fresh);
    EXPECT_EQ(defaults.rfind("1\n", 0), 0u);

    CFuYouToolData data;
    data.m_ChenXiang.m_B = 99.0;
    auto zero = calcframe::TextFile::FromBytes("0\n");
    EXPECT_EQ(data.ReadFrom(zero.get()), 0);  // refused
    EXPECT_EQ(data.m_ChenXiang.m_B, 99.0);  // the object as it was

    CFuYouToolData ballast;
    ballast.m_Param.m_nHengQiang = 4;
    const double heights[4] = {1.25, 3.5, 0.75, 2.0};
    for (int i = 0; i < 4; ++i) ballast.m_Param.m_dYaZaiH[static_cast<std::size_t>(i)] = heights[i];
    ballast.m_ChenXiang.m_H = 17.5;
    CFuYouToolData back;
    auto in = calcframe::TextFile::FromBytes(Bytes(ballast));
    ASSERT_EQ(back.ReadFrom(in.get()), 1);
    ASSERT_EQ(back.m_Param.m_nHengQiang, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back.m_Param.m_dYaZaiH[static_cast<std::size_t>(i)], heights[i]) << i;
    EXPECT_EQ(back.m_ChenXiang.m_H, 17.5);
    EXPECT_EQ(back.ReadFrom(nullptr), 0);
    EXPECT_EQ(back.WriteTo(nullptr), 0);
    EXPECT_EQ(back.LoadData("/nonexistent/ZadeZuz_FYWD.dat"), 0);
}

// The box example file holds the box, and the document of its run prints
// the closed form's metacentric height (the value its quayrun test looks
// for).
TEST(FywdCoreFile, BoxFixtureIsTheBox) {
    FloatTool t;
    ASSERT_EQ(t.data.LoadData(std::string(FLOATCHECK_FIXTURES) + "/fywd-box/ZadeZuz_FYWD.dat"), 1);
    const auto& c = t.data.m_ChenXiang;
    EXPECT_EQ(c.m_ToeQ.m_Len + c.m_ToeH.m_Len, 0.0);
    EXPECT_EQ(c.m_JQJ_SX + c.m_JQJ_DBB + c.m_JQJ_DBH, 0.0);
    EXPECT_EQ(c.m_bNT_QB + c.m_bNT_HB + c.m_bNT_HGQ + c.m_bNT_ZGQ + c.m_bDLQLeft + c.m_bDLQRight + c.m_bZGBVary, 0);
    // Equal cells filling the plan between the walls.
    EXPECT_NEAR(c.m_nHQ * c.m_HQB[0] + c.m_tQB + c.m_tHB + (c.m_nHQ - 1) * c.m_tZGB, c.m_B, 1e-5);
    EXPECT_NEAR(c.m_nZQ * c.m_ZQB + 2 * c.m_tCB + (c.m_nZQ - 1) * c.m_tHGB, c.m_L, 1e-5);
    ASSERT_EQ(t.calc.JiSuan(), 1);
    const double gm = fywd_test::BoxMetacentricHeight(c, t.data.m_Param);
    EXPECT_NEAR(gm, kBoxMetacentricHeight, 5e-4);
    EXPECT_NE(t.Document().find(winport::Format("m = %.3f ≥ 最小定倾高度0.400m", gm)), std::string::npos) << gm;
}

// GM of the box against Bouguer's closed form, and the verdict against the
// limit of each tow (near 0.2, far with liquid ballast 0.4, solid 0.3).
TEST(FywdCoreCalc, BoxMetacentricHeightAndVerdicts) {
    struct Case {
        int nearTow, liquid;
        double limit;
    };
    for (const Case& k : {Case{1, 1, 0.2}, Case{0, 1, 0.4}, Case{0, 0, 0.3}}) {
        FloatTool t;
        fywd_test::MakeBox(t.data.m_ChenXiang);
        t.data.m_Param.m_bJinCheng = k.nearTow;
        t.data.m_Param.m_bYeTi = k.liquid;
        t.data.m_Param.m_bFengCangBan = 0;
        const double heights[3] = {2.0, 3.0, 2.5};
        for (int i = 0; i < 3; ++i) t.data.m_Param.m_dYaZaiH[static_cast<std::size_t>(i)] = heights[i];
        ASSERT_EQ(t.calc.CheckData(), 1);
        ASSERT_EQ(t.calc.JiSuan(), 1);
        const double expected = fywd_test::BoxMetacentricHeight(t.data.m_ChenXiang, t.data.m_Param);
        const std::string doc = t.Document();
        const std::string verdict = expected >= k.limit ? winport::Format("m = %.3f ≥ 最小定倾高度%.3fm", expected, k.limit)
                                                        : winport::Format("m = %.3f < 最小定倾高度%.3fm", expected, k.limit);
        EXPECT_NE(doc.find(verdict), std::string::npos) << verdict << "\n" << doc;
    }
}

// Sections: a plain caisson has none of its own; a rear-wall corbel opens
// section 2 and moves the parameters to 3.
// A caisson without extent is refused before the calculation, naming the
// field.
TEST(FywdCoreCalc, RefusedDimensions) {
    const struct {
        double gravitymodel::CGRQWChenXiang_JuXing::*field;
        double value;
        const char* message;
    } cases[] = {
        {&gravitymodel::CGRQWChenXiang_JuXing::m_B, 0.0, "沉箱底宽(m)必须大于零，不计算浮游稳定!"},
        {&gravitymodel::CGRQWChenXiang_JuXing::m_L, -2.0, "沉箱长度(m)必须大于零，不计算浮游稳定!"},
        {&gravitymodel::CGRQWChenXiang_JuXing::m_H, HUGE_VAL, "沉箱高度(m)的值无效，不计算浮游稳定!"},
        {&gravitymodel::CGRQWChenXiang_JuXing::m_B, 1e300, "沉箱底宽(m)的值无效，不计算浮游稳定!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        FloatTool t;
        t.data.m_ChenXiang.*c.field = c.value;
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
}

// Walls, unit weights and loads no caisson can have are refused too.
TEST(FywdRanges, RefusedBeforeTheCalculation) {
    const struct {
        void (*set)(CFuYouToolData&);
        const char* message;
    } cases[] = {
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_tDB = -1.0; }, "底板厚度(m)必须大于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_tHGB = -0.2; }, "横隔墙厚度(m)不能小于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.Material.GamaAbove = -1.0; },
         "沉箱材料水上重度(kN/m³)必须大于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_Param.m_dGamaW = 0.0; }, "外水重度(kN/m³)必须大于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_Param.m_dBoGao = -1.0; }, "波高h(m)不能小于零，不计算浮游稳定!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        FloatTool t;
        c.set(t.data);
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
}

// Toes, haunches, cell widths, unit weights and ballast heights that no
// caisson can have, or that no formula can take, are refused with the cell
// named: none reaches the floating parameters or the document as nan or inf.
TEST(FywdCellRanges, RefusedBeforeTheCalculation) {
    const struct {
        void (*set)(CFuYouToolData&);
        const char* message;
    } cases[] = {
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_ToeQ.m_Len = 1e308; }, "前趾长度(m)的值无效，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_ToeH.m_HEnd = -1.0; }, "后趾端部高(m)不能小于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_JQJ_DBH = 1e308; }, "底板加强角高度(m)的值无效，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_ZQB = 1e308; }, "纵腔宽度(m)的值无效，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_ChenXiang.m_HQB[1] = 1e308; }, "第2横腔宽度(m)的值无效，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_Param.m_dGama1 = 0.0; }, "沉箱重度1(kN/m³)必须大于零，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_Param.m_dGama2 = 1e308; }, "沉箱重度2(kN/m³)的值无效，不计算浮游稳定!"},
        {[](CFuYouToolData& d) { d.m_Param.m_dYaZaiH[0] = 1e308; }, "第1横腔压载高度(m)的值无效，不计算浮游稳定!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        FloatTool t;
        t.data.m_Param.m_nHengQiang = t.data.m_ChenXiang.m_nHQ;
        c.set(t.data);
        EXPECT_EQ(t.calc.CheckData(), 0) << c.message;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.message;
        EXPECT_EQ(boxes.Shown()[0].text, c.message);
    }
}

TEST(FywdCoreReport, SectionNumbersFollowTheIrregularSection) {
    FloatTool plain;
    fywd_test::MakeBox(plain.data.m_ChenXiang);
    plain.calc.JiSuan();
    std::string doc = plain.Document();
    EXPECT_NE(doc.find("浮游稳定计算"), std::string::npos);
    EXPECT_NE(doc.find("《重力式码头设计与施工规范》JTS 167-2-2009"), std::string::npos);
    EXPECT_NE(doc.find("一、已知条件\n"), std::string::npos);
    EXPECT_NE(doc.find("1、沉箱尺寸\n"), std::string::npos);
    EXPECT_NE(doc.find("2、浮游参数\n"), std::string::npos) << doc;
    EXPECT_NE(doc.find("3、压载高度\n"), std::string::npos);
    EXPECT_NE(doc.find("二、计算结果\n"), std::string::npos);
    EXPECT_EQ(doc.find("异形沉箱信息"), std::string::npos);

    FloatTool corbel;
    fywd_test::MakeBox(corbel.data.m_ChenXiang);
    corbel.data.m_ChenXiang.m_bNT_HB = 1;
    corbel.calc.JiSuan();
    doc = corbel.Document();
    EXPECT_NE(doc.find("2、异形沉箱信息\n"), std::string::npos) << doc;
    EXPECT_NE(doc.find("3、浮游参数\n"), std::string::npos);
    EXPECT_NE(doc.find("4、压载高度\n"), std::string::npos);
    EXPECT_EQ(doc.find("2、浮游参数"), std::string::npos);
}

// A library without the chamber table leaves that table out and still
// ends its place with a line break; no library leaves the whole section
// out without a message.
TEST(FywdCoreReport, MissingLibraryOrExport) {
    FloatTool chambers;
    fywd_test::MakeBox(chambers.data.m_ChenXiang);
    chambers.data.m_ChenXiang.m_bNT_QB = 1;
    chambers.data.m_ChenXiang.m_bDLQLeft = 1;
    chambers.calc.JiSuan();
    std::string withoutChamberTable;
    {
        gravitymodel::ScopedCaissonDialogsFolder folder(CORBELS_ONLY_DIR);
        ASSERT_TRUE(folder.Applied());
        withoutChamberTable = chambers.Document();
    }
    // The corbel table, its "\n", then the chamber place's "\n" before the
    // next section's own.
    EXPECT_NE(withoutChamberTable.find("2、异形沉箱信息\n\n牛腿表（替身）\n\n\n3、浮游参数"), std::string::npos)
        << withoutChamberTable;
    chambers.data.m_ChenXiang.m_bDLQLeft = 0;
    {
        gravitymodel::ScopedCaissonDialogsFolder folder(CORBELS_ONLY_DIR);
        const std::string corbelsOnly = chambers.Document();
        EXPECT_NE(corbelsOnly.find("牛腿表（替身）\n\n3、浮游参数"), std::string::npos) << corbelsOnly;
    }
    chambers.data.m_ChenXiang.m_bDLQLeft = 1;

    calcframe::ResetMessageState();
    const std::string empty = ScratchFolder();
    ASSERT_FALSE(empty.empty());
    {
        gravitymodel::ScopedCaissonDialogsFolder folder(empty);
        const std::string doc = chambers.Document();
        EXPECT_EQ(doc.find("异形沉箱信息"), std::string::npos);
        EXPECT_NE(doc.find("2、浮游参数\n"), std::string::npos);
    }
    EXPECT_TRUE(calcframe::Messages().empty());
    fs::remove_all(empty);
}

TEST(FywdCoreResult, SharedTagOnly) {
    const std::string folder = ScratchFolder();
    ASSERT_FALSE(folder.empty());
    CFuYouToolResult result;
    ASSERT_EQ(result.SaveData(folder + "r.res"), 1);
    EXPECT_EQ(Slurp(folder + "r.res"), "ZTWDRes10\n");
    EXPECT_EQ(result.LoadData(folder + "r.res"), 1);
    std::ofstream(folder + "foreign.res") << "QDLSToolRes10\n";
    EXPECT_EQ(result.LoadData(folder + "foreign.res"), 0);
    EXPECT_EQ(result.LoadData(folder + "missing.res"), 0);
    fs::remove_all(folder);
}

// The sketch draws the caisson and the ballast water with the tool's sizes,
// and leaves the canvas's own sizes as they were.
TEST(FywdCoreSketch, CaissonAndWaterOnTheCanvas) {
    CFuYouToolData data;
    fywd_test::MakeBox(data.m_ChenXiang);
    data.m_Param.m_nHengQiang = 3;
    data.m_Param.m_dYaZaiH[0] = 2.0;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    const float before = canvas.DimSize[0];
    data.DrawCaissonSketch(canvas, 0.0, 0.0, 1.0);
    EXPECT_GT(canvas.m_aEntity.size(), 10u);
    EXPECT_EQ(canvas.DimSize[0], before);
}

TEST(FywdCoreCells, CountBoundedByTheBallastHeights) {
    calcframe::ResetMessageState();
    EXPECT_EQ(BoundedCellCount(3), 3);
    EXPECT_TRUE(calcframe::Messages().empty());
    EXPECT_EQ(BoundedCellCount(12), CGRQWFuYouWenDingParam::kMaxRows);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_NE(calcframe::Messages()[0].text.find("12"), std::string::npos);
}

}  // namespace fywd_core_test
