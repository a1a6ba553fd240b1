// The ship-load run and its documents on the committed example and small
// variants of it.

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/tab_input.h>
#include <calcframe/text_file.h>
#include <ui/script_backend.h>
#include <winport/format.h>

#include "vesselloads/cbhz_run.h"
#include "vl_test_support.h"

namespace run_test {

using namespace vesselloads;
using vltest::Count;
using vltest::Find;
using vltest::Lines;

// Runs the ship-load calculation on the example data and checks its messages, its result record
// and the text of its reports. CbhzRun ties one data object and one result to the calculation; a
// test changes the data, calls CheckData, JiSuan or Document, and then searches the plain text
// lines. Document can be called without JiSuan before it. The brief report also sets the used
// mooring force in the shared result, and with the prompt on it asks for that force in a dialog,
// so those tests run on a scripted backend.
constexpr double kRad = std::numbers::pi / 180.0;

// A calculation wired as the shell wires it.
struct CbhzRun {
    std::unique_ptr<CChuanBoHeZaiData> data = vltest::Example();
    CChuanBoHeZaiResult result;
    CChuanBoHeZaiJiSuan calc;
    // The calculation keeps raw pointers into this same struct, so a CbhzRun has to stay where it
    // was built.
    CbhzRun() {
        calc.m_pData = data.get();
        calc.m_pResult = &result;
    }
    // Uses a fresh writer each time, so the lines hold one report only, while data and result
    // carry over between calls.
    std::vector<std::string> Document(int report) {
        CRTF writer;
        calc.CreateJss(report, &writer);
        return Lines(writer);
    }
};

// Reads the number after the first marker; atof stops at the unit, so "= 12.5(kN)" gives 12.5. A
// missing marker gives NaN, which fails any EXPECT_NEAR.
double NumberAfter(const std::string& line, const std::string& marker) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) return std::nan("");
    return std::atof(line.c_str() + at + marker.size());
}

// Writes the data to memory in its file format, so two states can be compared byte by byte.
std::string Saved(const CChuanBoHeZaiData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.WriteTo(out.get());
    return out->Bytes();
}

// The backend is declared before the guard that installs it, so it is uninstalled before it is
// destroyed.
class VlRunScripted : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST(VlRunDocuments, WindBerthingAndClosingLinesOfTheExample) {
    CbhzRun run;
    // The factors and areas searched for below hold for ship type 0, so a changed fixture stops
    // the test here.
    ASSERT_EQ(run.data->Ships[0].ShipA.Info.ShipType, 0);
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.calc.JiSuan(), 1);
    const auto lines = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    // Superscripts lose their marks in plain text, so the power of ten reads as 10-5. The formula
    // line is found first and its value is read from the line after it.
    const int fxw = Find(lines, "横向风压力Fxw = 73.6×10-5×2822.5");
    ASSERT_GE(fxw, 0);
    EXPECT_NEAR(NumberAfter(lines[static_cast<std::size_t>(fxw + 1)], "= "), 1011.4, 1e-3 * 1011.4);
    const int fyw = Find(lines, "纵向风压力Fyw = 49.0×10-5×647.2");
    ASSERT_GE(fyw, 0);
    EXPECT_NEAR(NumberAfter(lines[static_cast<std::size_t>(fyw + 1)], "= "), 257.35, 1e-3 * 257.35);
    // Berthing: E0 = (ρ/2)·m·Vn² with the full displacement.
    const double m = run.data->Ships[0].ShipA.States[0].Displacement;
    // With the example's 60000 t this is 0.8 / 2 × 60000 × 0.01 = 240 kJ.
    const double E0 = 0.8 / 2 * m * 0.1 * 0.1;
    // The 0.1002 is the velocity 0.100 followed by its square sign, again without the superscript
    // mark.
    EXPECT_GE(Find(lines, winport::Format("= (0.800/2)×%.3f×0.1002 = %.3f(kJ)", m, E0)), 0);
    EXPECT_GE(Find(lines, winport::Format(" 船舶靠岸时的有效撞击能量终计算值： E0 = %.3f(kJ)", E0)), 0);
    // The standard force governs this ship: N 650 along the line.
    EXPECT_GE(Find(lines, " 系缆力最终计算值： N = 650.000(kN)"), 0);
    // Alpha 30° is measured from the berth front line and beta 15° from the horizontal. Beta first
    // splits off the vertical part, then alpha divides the horizontal part: 650 × 0.5 × 0.9659 =
    // 313.926.
    const double Nx = 650 * std::sin(30 * kRad) * std::cos(15 * kRad);
    const double Ny = 650 * std::cos(30 * kRad) * std::cos(15 * kRad);
    const double Nz = 650 * std::sin(15 * kRad);
    EXPECT_NEAR(Nx, 313.926, 1e-3);
    EXPECT_NEAR(Ny, 543.735, 1e-3);
    EXPECT_NEAR(Nz, 168.232, 1e-3);
    EXPECT_GE(Find(lines, winport::Format(" Nx = %.3f(kN)", Nx)), 0);
    EXPECT_GE(Find(lines, winport::Format(" Ny = %.3f(kN)", Ny)), 0);
    EXPECT_GE(Find(lines, winport::Format(" Nz = %.3f(kN)", Nz)), 0);
    EXPECT_GE(Find(lines, "   依据荷载规范10.2.5，50000吨级船舶系缆力标准值不应小于650kN"), 0);
    EXPECT_EQ(Find(lines, "系缆力最终取用值"), -1);  // stand-alone
    EXPECT_GE(Find(lines, " 在横浪作用下，单组护舷有效撞击能量终计算值"), 0);
    EXPECT_GE(Find(lines, "船舶荷载计算"), 0);
    EXPECT_GE(Find(lines, "《港口工程荷载规范》JTS 144-1-2010"), 0);
}

// Exact counts catch a heading that is missing as well as one that is printed twice.
TEST(VlRunDocuments, DetailedNumbering) {
    CbhzRun run;
    run.data->ShipCount = 2;
    const auto lines = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Count(lines, winport::Format("2.%d.1.1 作用于船舶上的风荷载", s)), 1);
        EXPECT_EQ(Count(lines, winport::Format("2.%d.1.2 作用于船舶上的水流力", s)), 1);
        EXPECT_EQ(Count(lines, winport::Format("2.%d.1.6 在横浪作用下", s)), 1);
        // Only the first level has the wind section, so in levels 2 to 5 each number is one lower:
        // the current force is .2 at level 1 and .1 here, the transverse waves .6 and .5.
        for (int l = 2; l <= 5; ++l) {
            EXPECT_EQ(Count(lines, winport::Format("2.%d.%d.1 作用于船舶上的水流力", s, l)), 1) << l;
            EXPECT_EQ(Count(lines, winport::Format("2.%d.%d.2 系缆力", s, l)), 1) << l;
            EXPECT_EQ(Count(lines, winport::Format("2.%d.%d.5 在横浪作用下", s, l)), 1) << l;
        }
        EXPECT_EQ(Count(lines, winport::Format(" 2.%d 船型%d荷载计算", s, s)), 1);
    }
    // One wind section for each ship, not for each level: two ships give 2.
    EXPECT_EQ(Count(lines, "作用于船舶上的风荷载"), 2);
}

TEST(VlRunDocuments, WindFormulaOfAContainerShip) {
    CbhzRun run;
    auto lines = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    EXPECT_EQ(Count(lines, "横向风压力Fxw = 73.6×10-5×("), 0);
    // A container ship prints the bracketed sums, with zeros when its
    // container switch is off.
    run.data->Ships[0].ShipA.Info.ShipType = 2;
    // The area is filled in while the switch stays off, so the printed zero must come from the
    // switch and not from an empty input.
    run.data->Ships[0].ShipA.States[0].ContainerAxw = 300;
    lines = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    EXPECT_EQ(Count(lines, "横向风压力Fxw = 73.6×10-5×(2822.5"), 1);
    // (the three states share the draught 6.5 m and so the factors)
    EXPECT_EQ(Count(lines, "+0.00000)×24.4002×0.6000×1.3630"), 3);
    EXPECT_EQ(Count(lines, "横、纵向堆箱受风面积"), 0);
}

TEST(VlRunDocuments, WritingTwiceGivesTheSameTextAndKeepsTheData) {
    CbhzRun run;
    run.data->ShipCount = 2;
    run.data->ShuiLiu.Values[6] = 120.0;
    // JiSuan itself writes to the data, copying angles and displacement, so it runs before the
    // snapshot is taken.
    run.calc.JiSuan();
    const std::string before = Saved(*run.data);
    const auto first = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    EXPECT_EQ(Saved(*run.data), before);
    const auto second = run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    // (the head carries the time of writing)
    const auto body = [](const std::vector<std::string>& lines) {
        return std::vector<std::string>(lines.begin() + Find(lines, "一、计算条件"), lines.end());
    };
    // Tested before body uses the index, as a result of -1 would put the iterator in front of the
    // first line.
    ASSERT_GE(Find(first, "一、计算条件"), 0);
    EXPECT_EQ(body(first), body(second));
    EXPECT_EQ(Saved(*run.data), before);
    // The detailed document leaves the used force as it was.
    auto& R = run.result.m_ShipLoad.R;
    // 777 is a marker no calculation here gives, so finding it again shows the slot was not
    // written. The computed force beside it is refreshed all the same.
    R[kRecordUsedN] = 777.0;
    run.Document(CChuanBoHeZaiJiSuan::kDetailedReport);
    EXPECT_EQ(R[kRecordUsedN], 777.0);
    EXPECT_EQ(R[kRecordComputedN], std::max(run.calc.Record(0).N, run.calc.Record(1).N));
}

// The largest force is given to the middle ship, so taking the first or the last record would
// fail.
TEST(VlRunDocuments, LargestGoverningForceOfThreeShips) {
    CbhzRun run;
    run.data->ShipCount = 3;
    // Copies of the first ship, so that the lateral areas set below are the only difference
    // between the three.
    run.data->Ships[1] = run.data->Ships[0];
    run.data->Ships[2] = run.data->Ships[0];
    run.data->Ships[1].ShipA.States[2].Axw = 9000;  // a ballast state with a large lateral area
    run.data->Ships[2].ShipA.States[2].Axw = 6000;
    const auto lines = run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    const double n1 = run.calc.Record(1).N;
    EXPECT_GT(n1, run.calc.Record(2).N);
    EXPECT_GT(run.calc.Record(2).N, run.calc.Record(0).N);
    EXPECT_GE(Find(lines, winport::Format(" 系缆力最终计算值： N = %.3f(kN)", n1)), 0);
    // The closing components follow from the line angles.
    EXPECT_GE(Find(lines, winport::Format(" Nx = %.3f(kN)", n1 * std::sin(30 * kRad) * std::cos(15 * kRad))), 0);
    EXPECT_GE(Find(lines, winport::Format(" Nz = %.3f(kN)", n1 * std::sin(15 * kRad))), 0);
    // Stand-alone, the used force is simply the largest computed one.
    EXPECT_EQ(run.result.m_ShipLoad.R[kRecordUsedN], n1);
    EXPECT_EQ(Count(lines, "   水位     ΣFx(kN)   ΣFy(kN)   系缆力(kN)  挤靠力(kN)   E0(kJ)   Ew(kJ)"), 3);
    EXPECT_EQ(Count(lines, " 极端高水位  "), 3);
}

// A pier wharf replaces K2 by K1 and the pier count, and both appear once for each of the five
// levels.
TEST(VlRunDocuments, PierWharf) {
    CbhzRun run;
    CPDQW_CBHZ_ZJL_XB& xb = run.data->Ships[0].XB;
    xb.Pier = 1;
    xb.n = 6;
    const auto brief = run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    EXPECT_GE(Find(brief, " 在横浪作用下，分配在每个墩上的有效撞击能量终计算值"), 0);
    // The summary shows K1, the pier count and the energy per pier.
    const auto summary = run.Document(CChuanBoHeZaiJiSuan::kSummaryReport);
    EXPECT_EQ(Count(summary, "岸壁式码头撞击力不均匀系数K2"), 0);
    EXPECT_EQ(Count(summary, "墩式码头撞击力不均匀系数K1"), 5);
    EXPECT_EQ(Count(summary, "靠船墩数目n"), 5);
    const ShipResultRecord& r = run.calc.Record(0);
    // With n = 6 the expected share is 1.6 / 4 = 0.4 of the energy in the first cell, so the
    // divisor is not the pier count itself.
    const double ew = 1.6 / 4 * r.Ew0[CPDQW_CBHZ::ImpactCell(0, 0)];
    // A zero energy would let the comparison below pass without proving anything.
    ASSERT_GT(ew, 0.0);
    // Needs the whole line to be "Ew", because a search for the bare text would also stop at
    // longer lines containing it. Each table cell is a line of its own, so the value follows
    // directly.
    const int row = vltest::FindLine(summary, "Ew");
    ASSERT_GE(row, 0);
    EXPECT_EQ(summary[static_cast<std::size_t>(row + 1)], winport::Format("%.3f", ew));
    double largest = 0.0;
    for (double value : r.EwPier) largest = std::max(largest, value);
    // Starts three lines past the table's title, so that the label found is the one of the closing
    // row.
    const int total = Find(summary, "最大横摇撞击力", Find(summary, "横摇撞击力汇总表") + 3);
    ASSERT_GE(total, 0);
    EXPECT_EQ(summary[static_cast<std::size_t>(total + 1)], winport::Format("%.3f", largest));
}

TEST(VlRunDocuments, SummaryOfAFloodAlongAndAnObliqueEbb) {
    CbhzRun run;
    // An ebb at 120 beside a flood along the ship needs different coefficients, so each of the
    // five levels gets two tables: 5 × 2 = 10.
    run.data->ShuiLiu.Values[6] = 120.0;
    run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    auto summary = run.Document(CChuanBoHeZaiJiSuan::kSummaryReport);
    EXPECT_EQ(Count(summary, "船舶载重吨"), 10);  // two tables a level
    EXPECT_EQ(Count(summary, "水流力船首横向分力系数Cxsc"), 5);
    EXPECT_EQ(Count(summary, "水流力横向分力系数Cxc"), 5);
    EXPECT_EQ(Count(summary, "船型1计算荷载"), 1);
    EXPECT_EQ(Count(summary, "岸壁式码头撞击力不均匀系数K2"), 5);
    // At 180 both directions share one table, leaving 5. The summary is written straight after the
    // change, so it must pick up the new direction itself.
    run.data->ShuiLiu.Values[6] = 180.0;
    summary = run.Document(CChuanBoHeZaiJiSuan::kSummaryReport);
    EXPECT_EQ(Count(summary, "船舶载重吨"), 5);
}

// JiSuan changes its input: the first ship's angles overwrite those of the others, so 45 becomes
// 30 and beta becomes 10, and each full displacement is taken from state 0.
TEST(VlRunDocuments, JiSuanTakesTheFirstAnglesAndTheFullDisplacement) {
    CbhzRun run;
    run.data->ShipCount = 2;
    run.data->Ships[1].XLL.Alpha = 45.0;
    run.data->Ships[0].XLL.Beta = 10.0;
    run.data->Ships[1].ShipA.States[0].Displacement = 33000;
    EXPECT_EQ(run.calc.JiSuan(), 1);
    EXPECT_EQ(run.data->Ships[1].XLL.Alpha, 30.0);
    EXPECT_EQ(run.data->Ships[1].XLL.Beta, 10.0);
    EXPECT_EQ(run.data->Ships[1].ShipA.FullDisplacement, 33000.0);
    EXPECT_TRUE(run.calc.Computed());
}

// Each case sets one input to the exact value that makes a divisor zero, for example a front
// bottom of 0.59, equal to the low water level, for a depth of 0.
TEST(VlRunCheck, InputsThatZeroADivisor) {
    struct Case {
        const char* what;
        void (*change)(CChuanBoHeZaiData&);
        const char* message;
    };
    const Case cases[] = {
        {"α 0", [](CChuanBoHeZaiData& d) { d.Ships[0].XLL.Alpha = 0.0; }, "船型1(五万吨级杂货船)的系缆水平投影与前沿线夹角α不能为0°。"},
        {"β 90", [](CChuanBoHeZaiData& d) { d.Ships[0].XLL.Beta = 90.0; }, "船型1(五万吨级杂货船)的系缆与水平面夹角β不能为90°。"},
        {"level at the bottom", [](CChuanBoHeZaiData& d) { d.FrontBottom = 0.59; }, "设计低水位不高于码头前沿底高程，水深为0。"},
        {"breadth 0", [](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Info.Breadth = 0.0; }, "船型1(五万吨级杂货船)的型宽应大于0。"},
        {"draught 0", [](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Info.DraughtBallast = 0.0; }, "船型1(五万吨级杂货船)的压载吃水应大于0。"},
        {"period 0", [](CChuanBoHeZaiData& d) { d.ShuiWei[4].Waves[2].Period = 0.0; }, "自定义水位的波浪周期应大于0。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case, so that one change never adds to another.
        CbhzRun run;
        c.change(*run.data);
        // Messages are kept outside the calculation and would otherwise carry over from the case
        // before.
        calcframe::ResetMessageState();
        EXPECT_EQ(run.calc.CheckData(), 0);
        bool found = false;
        for (const auto& m : calcframe::Messages()) found = found || m.text == c.message;
        EXPECT_TRUE(found) << (calcframe::Messages().empty() ? "" : calcframe::Messages()[0].text);
    }
    // The unchanged example has to pass, which shows that the refusals come from the changes.
    CbhzRun fine;
    EXPECT_EQ(fine.calc.CheckData(), 1);
}

// Levels, waves, winds, currents and ship sizes that no sea or ship can have
// or that the formulas cannot take are refused with the cell named, before
// any load is computed: none reaches a document or the result as nan or inf.
TEST(VlRangesRefused, ValuesNoShipOrSeaCanHave) {
    struct Case {
        void (*change)(CChuanBoHeZaiData&);
        const char* message;
    };
    const Case cases[] = {
        {[](CChuanBoHeZaiData& d) { d.ShuiLiu.Values[0] = 1e308; }, "水流信息的水的密度的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.ShuiLiu.Values[2] = 0.0; }, "水流信息的运动粘性系数必须大于零。"},
        {[](CChuanBoHeZaiData& d) { d.ShuiLiu.Values[4] = -1.0; }, "水流信息的水流流速(落潮)不能小于零。"},
        {[](CChuanBoHeZaiData& d) { d.ShuiWei[0].Elevation = 1e308; }, "极端高水位的高程的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.ShuiWei[1].Waves[2].Height = 1e308; }, "设计高水位的波浪波高的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.ShuiWei[2].Waves[2].Period = 1e308; }, "设计低水位的波浪周期的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Winds[2].Speed = 1e308; }, "自定义的设计风速的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Info.Length = 0.0; }, "船型1(五万吨级杂货船)的船长必须大于零。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Info.Depth = 1e308; }, "船型1(五万吨级杂货船)的型深的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Cb = 1e308; }, "船型1(五万吨级杂货船)的方形系数Cb的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.Info.DraughtHalf = 1e308; },
         "船型1(五万吨级杂货船)的半载吃水的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].ShipA.States[0].Displacement = -1.0; },
         "船型1(五万吨级杂货船)的满载排水量不能小于零。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].JKL.Kj2 = 1e308; }, "船型1(五万吨级杂货船)的挤靠力不均匀系数K'j的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].KA.Vn = 1e308; }, "船型1(五万吨级杂货船)的船舶靠岸法向速度Vn的值无效。"},
        {[](CChuanBoHeZaiData& d) { d.Ships[0].XB.K2 = 1e308; },
         "船型1(五万吨级杂货船)的岸壁式码头撞击力不均匀系数K2的值无效。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CbhzRun run;
        c.change(*run.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(run.calc.CheckData(), 0);
        // Exactly one message is allowed: a bad value must not set off further complaints about
        // values derived from it.
        ASSERT_EQ(calcframe::Messages().size(), 1u);
        EXPECT_EQ(calcframe::Messages()[0].text, c.message);
    }
}

// With MooringPrompt 0 the report stops to ask for the used force, showing the computed one in row
// 1 and taking the answer in row 2.
TEST_F(VlRunScripted, HostModeAsksForTheUsedForce) {
    CbhzRun run;
    run.data->MooringPrompt = 0;
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "系缆力交互");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "系缆力计算值");
        EXPECT_EQ(table.Text(1, 2), "650.000");
        EXPECT_TRUE(table.Commit(2, 2, "700"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    auto lines = run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    const auto& R = run.result.m_ShipLoad.R;
    EXPECT_EQ(R[kRecordUsedN], 700.0);
    // The three slots after the used force hold its components, here for the 700 typed in: Nx =
    // 700 × 0.5 × 0.9659 = 338.074. The computed force stays 650.
    EXPECT_NEAR(R[kRecordUsedN + 1], 700 * std::sin(30 * kRad) * std::cos(15 * kRad), 1e-9);
    EXPECT_NEAR(R[kRecordUsedN + 2], 700 * std::cos(30 * kRad) * std::cos(15 * kRad), 1e-9);
    EXPECT_NEAR(R[kRecordUsedN + 3], 700 * std::sin(15 * kRad), 1e-9);
    EXPECT_EQ(R[kRecordComputedN], 650.0);
    EXPECT_GE(Find(lines, " 系缆力最终取用值： N = 700.000(kN)"), 0);

    // The 900 is committed in the table but the dialog is cancelled, so the used force falls back
    // to the computed 650, not to 900 or the earlier 700.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Commit(2, 2, "900"));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    EXPECT_EQ(R[kRecordUsedN], 650.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// No dialog handler is queued here, so CheckDone is what shows that none was opened.
TEST_F(VlRunScripted, StandAloneShowsNoDialog) {
    CbhzRun run;
    run.Document(CChuanBoHeZaiJiSuan::kBriefReport);
    EXPECT_EQ(run.result.m_ShipLoad.R[kRecordUsedN], 650.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST(VlRunResult, ResultFile) {
    const std::string folder = ::testing::TempDir();
    CChuanBoHeZaiResult result;
    // Every slot gets a different value, so a shifted or swapped entry is noticed after loading.
    for (std::size_t k = 0; k < result.m_ShipLoad.R.size(); ++k) result.m_ShipLoad.R[k] = 1.5 * static_cast<double>(k);
    const std::string path = folder + "/vl_result.res";
    ASSERT_EQ(result.SaveData(path), 1);
    auto file = calcframe::TextFile::Open(path, "rt");
    ASSERT_TRUE(file);
    // The header is nine characters and a line break, ten bytes in all.
    EXPECT_EQ(file->Bytes().substr(0, 10), "CBGZRes10\n");
    CChuanBoHeZaiResult back;
    EXPECT_EQ(back.LoadData(path), 1);
    EXPECT_EQ(back.m_ShipLoad.R, result.m_ShipLoad.R);
    EXPECT_EQ(back.bModified(), 0);
    // Another tool's result file is refused and changes nothing.
    const std::string other = folder + "/vl_other.res";
    {
        auto out = calcframe::TextFile::Open(other, "wt");
        out->Printf("%s\n", "TYLRes10");
        // The body is a valid one and only the header differs, so the refusal must come from the
        // header. The block closes the file before it is read.
        result.m_ShipLoad.Save_Data(out.get());
    }
    CChuanBoHeZaiResult refused;
    EXPECT_EQ(refused.LoadData(other), 0);
    // A load that went ahead would leave 1.5 × 5 = 7.5 here.
    EXPECT_EQ(refused.m_ShipLoad.R[5], 0.0);
    EXPECT_EQ(refused.LoadData(folder + "/missing.res"), 0);
    std::remove(path.c_str());
    std::remove(other.c_str());
}

}  // namespace run_test
