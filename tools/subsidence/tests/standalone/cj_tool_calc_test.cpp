// The stand-alone settlement calculation against the strip solution, the
// input check, the document and the result figure.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "cj_closed_form.h"
#include "cj_test_support.h"
#include "subsidence/cj_tool_calc.h"
#include "qbtest/scratch_folder.h"

namespace cj_tool_calc_test {

using namespace subsidence;

struct ToolRun {
    CChenJiangToolData data;
    CChenJiangToolResult result;
    CChenJiangToolJiSuan calc;
    explicit ToolRun(CChenJiangToolData d) : data(std::move(d)) {
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
};

TEST(CjStandCalc, ClosedFormStripOnTwoLayers) {
    ToolRun run(cj_test::ClosedFormExample());
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.calc.JiSuan(), 1);
    const auto& rows = run.result.m_res.m_aRes;
    const std::vector<cj_closed_form::Row> expected = cj_closed_form::Rows();
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows.size(), 18u);
    EXPECT_NEAR(rows.back().m_dBG, -9.0, 1e-9);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].m_dBG, -expected[i].bottom, 1e-9) << "row " << i;
        EXPECT_NEAR(rows[i].m_dSigmaz, expected[i].sigmaz, 1e-6) << "row " << i;
        EXPECT_NEAR(rows[i].m_dSigmac, expected[i].sigmac, 1e-9) << "row " << i;
    }
    // The kernel interpolates the e-p curve in single precision.
    const double settlement = cj_closed_form::Settlement();
    EXPECT_NEAR(run.result.m_res.GetFinal(1.0), settlement, 1e-6);
    EXPECT_NEAR(settlement * 1000, 181.2, 0.05);

    CRTF writer;
    ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
    const auto lines = cj_test::DocumentLines(writer);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "最终沉降: 181.2(mm)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "沉降计算"), lines.end());
    EXPECT_EQ(run.calc.CreateJss(1, &writer), 1);
}

// Every message in order, after the code −1111 that clears the message window.
TEST(CjStandCalc, CheckReportsInOrder) {
    CChenJiangToolData d = cj_test::ClosedFormExample();
    d.naturalGround = -1.0;
    d.groundLevel = 0.0;               // natural ground below the ground
    d.borehole.LayerCount = 4;         // layer bottoms rise twice
    d.borehole.Layers[0].BottomElev = -5.0;
    d.borehole.Layers[1].BottomElev = -4.0;
    d.borehole.Layers[2].BottomElev = -8.0;
    d.borehole.Layers[3].BottomElev = 1.0;  // above the ground
    d.sideLoads.assign(3, subsidence::DefaultSideLoad());
    d.sideLoads[0].x = -10.0;
    d.sideLoads[1].x = -6.0;           // touches the first
    d.sideLoads[2].x = -2.01;          // 1 cm into the second
    calcframe::ResetMessageState();
    tell_error(100, "earlier run");  // the code −1111 clears the window first
    ToolRun run(d);
    EXPECT_EQ(run.calc.CheckData(), 0);
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 4u);
    const char* expected[] = {"错误！原地面标高不能低于地面标高\n", "错误！地面标高不能低于最下层地层底标高\n",
                              "错误！第1地层层底标高不能低于第2地层\n", "错误！第2个边载不能与3个边载重叠\n"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(messages[static_cast<std::size_t>(i)].code, 100);
        EXPECT_EQ(messages[static_cast<std::size_t>(i)].text, expected[i]);
    }
}

// A foundation of no width, a negative pressure or a stress ratio of zero
// is refused with the field named.
TEST(CjRanges, ImpossibleValuesAreRefused) {
    const struct {
        void (*change)(CChenJiangToolData&);
        const char* message;
    } cases[] = {
        {[](CChenJiangToolData& d) { d.baseWidth = -1.0; }, "错误！基础底宽(m)必须大于零\n"},
        {[](CChenJiangToolData& d) { d.p0 = -1.0; }, "错误！P0(kPa)不能小于零\n"},
        {[](CChenJiangToolData& d) { d.stressRatio = 0.0; }, "错误！压缩层应力比必须大于零\n"},
    };
    for (const auto& c : cases) {
        CChenJiangToolData d = cj_test::ClosedFormExample();
        c.change(d);
        calcframe::ResetMessageState();
        ToolRun run(d);
        EXPECT_EQ(run.calc.CheckData(), 0) << c.message;
        ASSERT_FALSE(calcframe::Messages().empty());
        EXPECT_EQ(calcframe::Messages().back().text, c.message);
    }
}

TEST(CjStandCalc, NetLoadsAndTimeColumns) {
    // Equal grounds: nothing removed, the full pressures act.
    ToolRun equal(cj_test::ClosedFormExample());
    EXPECT_EQ(equal.calc.ExcavatedStress(), 0.0);

    // 1 m excavated in γ 18 soil: σc0 = 18; a side load of 18 kPa adds nothing.
    CChenJiangToolData d = cj_test::ClosedFormExample();
    d.groundLevel = -1.0;
    d.sideLoads.assign(1, subsidence::DefaultSideLoad());
    d.sideLoads[0].q1 = d.sideLoads[0].q2 = 18.0;
    ToolRun withSide(d);
    EXPECT_NEAR(withSide.calc.ExcavatedStress(), 18.0, 1e-12);
    d.sideLoads.clear();
    ToolRun without(d);
    withSide.calc.JiSuan();
    without.calc.JiSuan();
    ASSERT_EQ(withSide.result.m_res.m_aRes.size(), without.result.m_res.m_aRes.size());
    for (std::size_t i = 0; i < without.result.m_res.m_aRes.size(); ++i)
        EXPECT_EQ(withSide.result.m_res.m_aRes[i].m_dSigmaz, without.result.m_res.m_aRes[i].m_dSigmaz);

    // The settlement table: nine columns, twelve with the time switch.
    for (int atTime : {0, 1}) {
        CChenJiangToolData t = cj_test::ClosedFormExample();
        t.atTime = atTime;
        t.months = 3.0;
        ToolRun run(t);
        run.calc.JiSuan();
        CRTF writer;
        run.calc.CreateJss(0, &writer);
        const auto widths = cj_test::TableWidths(writer);
        ASSERT_FALSE(widths.empty());
        EXPECT_EQ(widths.back(), atTime ? 12u : 9u);
    }
}

// Natural ground 2.0: every element at its true elevation, the mark of a
// layer bottom on its layer line.
TEST(CjStandCalc, FigureInOneElevationFrame) {
    CChenJiangToolData d = cj_test::ClosedFormExample();
    d.naturalGround = 2.0;
    ToolRun run(d);
    run.calc.JiSuan();
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run.calc.CreateJt(0, canvas.get()), 1);
    auto texts = cj_test::CanvasTexts(*canvas);
    float esY = 1e9f, titleY = 1e9f;
    for (const ACAD_TEXT* t : texts) {
        if (t->text == "Es = 4(MPa)" && esY > 1e8f) esY = t->pt.y;
        if (t->text == "沉降计算结果简图") titleY = t->pt.y;
    }
    EXPECT_FLOAT_EQ(esY, -5.0f);
    EXPECT_LT(titleY, -20.0f);
    // The marks' lines are 5 long at scale 1: one at each layer bottom, none
    // at the bottom shifted by the natural ground.
    int atBottom = 0, shifted = 0;
    for (const auto& e : canvas->m_aEntity)
        if (e->GetType() == DXF_LINE) {
            const auto& line = static_cast<const ACAD_LINE&>(*e);
            if (std::abs(line.p2.x - line.p1.x - 5.0f) > 1e-4f || line.p1.y != line.p2.y) continue;
            atBottom += std::abs(line.p1.y + 5.0f) < 1e-4f || std::abs(line.p1.y + 20.0f) < 1e-4f;
            shifted += std::abs(line.p1.y + 3.0f) < 1e-4f || std::abs(line.p1.y + 18.0f) < 1e-4f;
        }
    EXPECT_EQ(atBottom, 2);
    EXPECT_EQ(shifted, 0);
    auto other = CBase_SGT::NewMemDxf();
    EXPECT_EQ(run.calc.CreateJt(1, other.get()), 1);
    EXPECT_TRUE(other->m_aEntity.empty());
}

TEST(CjStandCalc, ResultFileHoldsTheTagOnly) {
    const qbtest::ScratchFolder scratch("cj-result-test");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = (folder / "r.res").string();
    CChenJiangToolResult result;
    ASSERT_EQ(result.SaveData(path), 1);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "CJTRes10\n");
    EXPECT_EQ(result.LoadData(path), 1);
    std::ofstream(path) << "BLLToolRes10\n";
    EXPECT_EQ(result.LoadData(path), 0);
    EXPECT_EQ(result.LoadData((folder / "none.res").string()), 0);
}

TEST(CjStandCalc, CompressionModulusOfTheCurve) {
    gravitymodel::CTuCengEP curve;
    EXPECT_NEAR(CompressionModulus(curve), 1.664 * 0.1 / 0.038, 1e-5);
    curve.VoidRatios.assign(curve.Pressures.size(), 0.7);
    EXPECT_EQ(CompressionModulus(curve), 0.0);
}

}  // namespace cj_tool_calc_test

namespace cj_uncomputable_test {

using namespace subsidence;

gravitymodel::CMTBZDC& at(CChenJiangToolData& d, int i) { return d.borehole.Layers[static_cast<std::size_t>(i)]; }

// The example with one side load, the default, whose record is returned.
gravitymodel::CMTChenJiangLoad& side(CChenJiangToolData& d) {
    d.sideLoads.assign(1, DefaultSideLoad());
    return d.sideLoads[0];
}

// The soil and curve cells of the sweep's nan and inf runs (the closed-form
// example's lines 7, 10, 14–17, 26 and 30–33 at 1e308), a negative unit
// weight or void ratio no soil has, the cells read only by an
// over-consolidated soil or a run over time, and the side loads' cells:
// refused with the cell named.
TEST(CjUncomputable, SoilAndCurveCellsRefused) {
    using Change = void (*)(CChenJiangToolData&);
    const struct {
        Change change;
        const char* message;
    } cases[] = {
        {[](CChenJiangToolData& d) { at(d, 0).BottomElev = 1e308; }, "错误！第1层层底标高(m)的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).GamaAbove = 1e308; }, "错误！第1层重度(kN/m3)的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.Pressures[0] = 1e308; },
         "错误！第1层e-p曲线第1级压力(kPa)的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.VoidRatios[0] = 1e308; },
         "错误！第1层e-p曲线第1级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.VoidRatios[1] = 1e308; },
         "错误！第1层e-p曲线第2级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.VoidRatios[2] = 1e308; },
         "错误！第1层e-p曲线第3级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.VoidRatios[3] = 1e308; },
         "错误！第1层e-p曲线第4级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).GamaAbove = 1e308; }, "错误！第2层重度(kN/m3)的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).EpCurve.Pressures[2] = 1e308; },
         "错误！第2层e-p曲线第3级压力(kPa)的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).EpCurve.VoidRatios[1] = 1e308; },
         "错误！第2层e-p曲线第2级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).EpCurve.VoidRatios[2] = 1e308; },
         "错误！第2层e-p曲线第3级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).EpCurve.VoidRatios[3] = 1e308; },
         "错误！第2层e-p曲线第4级孔隙比的值无效\n"},
        {[](CChenJiangToolData& d) { at(d, 1).GamaBelow = -1; }, "错误！第2层浮重度(kN/m3)不能小于零\n"},
        {[](CChenJiangToolData& d) { at(d, 0).EpCurve.VoidRatios[4] = -0.5; },
         "错误！第1层e-p曲线第5级孔隙比不能小于零\n"},
        {[](CChenJiangToolData& d) {
             d.soilState = 2;
             at(d, 1).PreConsolidationP = -1;
         },
         "错误！第2层前期固结压力(kPa)不能小于零\n"},
        {[](CChenJiangToolData& d) {
             d.atTime = 1;
             at(d, 0).Cv = 1e308;
         },
         "错误！第1层竖向固结系数的值无效\n"},
        // The side loads' cells (a load's start, width or intensity at 1e308
        // gave nan and inf in the document and the figure).
        {[](CChenJiangToolData& d) { side(d).x = 1e308; }, "错误！第1个边载起点位置(m)的值无效\n"},
        {[](CChenJiangToolData& d) { side(d).Width = 1e308; }, "错误！第1个边载分布宽度(m)的值无效\n"},
        {[](CChenJiangToolData& d) { side(d).Width = 0; }, "错误！第1个边载分布宽度(m)必须大于零\n"},
        {[](CChenJiangToolData& d) { side(d).q1 = 1e308; }, "错误！第1个边载P0(kPa)的值无效\n"},
        {[](CChenJiangToolData& d) { side(d).q2 = -1; }, "错误！第1个边载P1(kPa)不能小于零\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CChenJiangToolData d = cj_test::ClosedFormExample();
        c.change(d);
        calcframe::ResetMessageState();
        cj_tool_calc_test::ToolRun run(d);
        EXPECT_EQ(run.calc.CheckData(), 0);
        const auto messages = calcframe::Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
    }
}

// A cell the calculation does not read does not stop it: the
// pre-consolidation pressure of a normally consolidated soil, the
// consolidation coefficient without a run over time.
TEST(CjUncomputable, CellsNotReadPass) {
    CChenJiangToolData d = cj_test::ClosedFormExample();
    d.borehole.Layers[0].PreConsolidationP = -1;
    d.borehole.Layers[0].Cv = 1e308;
    calcframe::ResetMessageState();
    cj_tool_calc_test::ToolRun run(d);
    EXPECT_EQ(run.calc.CheckData(), 1);
    EXPECT_TRUE(calcframe::Messages().empty());
}

}  // namespace cj_uncomputable_test
