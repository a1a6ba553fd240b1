// The bearing tool's host calculation on the settlement tool's host
// fixture: bed stresses by the middle-third rule and the 45° spread worked
// by hand, the mirrored transient combination, the wave state, the bed-only
// check, the pier-type project, the documents and the exchange file read
// back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>

#include "bearingcheck/czl_host_calc.h"
#include "czl_test_support.h"
#include "host/cj_host_fixture.h"
#include "qbtest/scratch_folder.h"

namespace czl_host_calc_test {

using namespace bearingcheck;
using czl_test::DocumentLines;
using czl_test::HasLine;

// A complete calculation for one test. The constructor fills the data from the host fixture and
// ties data, result and calculation together; a test then alters the data, calls Calculate and
// inspects the result or a Report. The fixture is declared first because the data is initialised
// from its project and scheme. The parts point at each other by address, so an instance must not
// be copied or moved.
struct HostRun {
    cj_host::HostFixture host;
    CDiJiCZLHostData data;
    CDiJiCZLHostResult result;
    CDiJiCZLHostJiSuan calc;
    explicit HostRun(int rails) : host(rails) {
        // EXPECT rather than ASSERT, since a fatal assertion returns from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(InitDiJiCZLHostData(&host.project, &host.scheme, data, ""), 1);
        result.m_pData = &data;
        calc.m_pData = &data;
        calc.m_pResult = &result;
        // A foundation the plane can bear: one stiff sand layer.
        gravitymodel::CMTBZZK& hole = data.borehole;
        hole.TopElev = -18;
        hole.LayerCount = 1;
        hole.Layers[0].BottomElev = -80;
        hole.Layers[0].GamaAbove = hole.Layers[0].GamaBelow = 10;
        hole.Layers[0].CAbove = 0;
        hole.Layers[0].FaiAbove = 35;
    }
    // The check comes before the run, as both work on the same data. Tests call this again after
    // changing an input, and each call replaces the earlier results.
    void Calculate() {
        EXPECT_EQ(calc.CheckData(), 1);
        EXPECT_EQ(calc.JiSuan(), 1);
    }
    // A fresh writer for each call keeps texts of an earlier document out of the search. Tab 0 is
    // the brief document, tab 1 the detailed one.
    std::vector<std::string> Report(int tab) {
        CRTF writer;
        calc.CreateJss(tab, &writer);
        return DocumentLines(writer);
    }
};

// σ = V/B·(1 ± 6e/B) for ξ ≥ B/3, else 2V/(3ξ) at the loaded end.
void ExpectMiddleThird(const CGRQWJiChuangYingLi& bed) {
    const double V = bed.vertical, B = bed.baseWidth;
    // Distance of the resultant from the loaded end, as net moment over vertical force. With V
    // 900, B 9 and ξ 4, e is 0.5 and the stresses are 133.33 and 66.67; with ξ 2 the base lifts
    // and the loaded end carries 300. At ξ = B/3 both formulas give 2V/B, so the boundary may fall
    // in either branch.
    const double xi = (bed.resistingMoment - bed.overturningMoment) / V;
    EXPECT_NEAR(bed.resultantDistance, xi, 1e-9);
    EXPECT_NEAR(bed.eccentricity, B / 2 - xi, 1e-9);
    if (xi >= B / 3) {
        EXPECT_NEAR(bed.pressureLeft, V / B * (1 + 6 * (B / 2 - xi) / B), 1e-6);
        EXPECT_NEAR(bed.pressureRight, V / B * (1 - 6 * (B / 2 - xi) / B), 1e-6);
    } else {
        EXPECT_NEAR(bed.pressureLeft, 2 * V / (3 * xi), 1e-6);
    }
}

TEST(CzlHostCalc, BedStressesByHandOnBothRoutes) {
    // Three rails, so that both routes get a combination; the loop asserts exactly one record for
    // each.
    HostRun run(3);
    run.Calculate();
    EXPECT_EQ(run.result.calculated, 1);
    const gravitymodel::CGRQWJiChuang& jc = run.host.Section().JiChuang;
    const double t = jc.GetH();
    for (const CDiJiCZLHostResult::Route& route : run.result.routes) {
        ASSERT_EQ(route.bedStresses.size(), 1u);
        const CGRQWJiChuangYingLi& bed = route.bedStresses[0];
        EXPECT_GT(bed.vertical, 0);
        ExpectMiddleThird(bed);
        // 45° spread through the bed plus its weight below water.
        const double B1 = std::min(bed.baseWidth, 3 * bed.resultantDistance);
        const double spread = B1 + 2 * t;
        EXPECT_NEAR(bed.bedWidth, spread, 1e-9);
        // The bed's own weight is what remains of the left bottom stress after the spread share,
        // and the same remainder must explain the right one. This tests both ends without
        // repeating the unit weight: left 300 over 6 spread to 9 gives 200, so a bottom stress of
        // 230 leaves 30.
        const double q = bed.bedPressureLeft - B1 * bed.pressureLeft / spread;
        EXPECT_NEAR(bed.bedPressureRight, q + B1 * bed.pressureRight / spread, 1e-9);
        EXPECT_GT(q, 0);
        EXPECT_NEAR(bed.bedLeftX, bed.baseLeftX - jc.GetLKSL(), 1e-12);
        // From the heel, also when the base is partly lifted.
        EXPECT_NEAR(bed.bedRightX, bed.baseLeftX + bed.baseWidth + jc.GetRKSL(), 1e-12);
        // The verdicts as the comparisons give them.
        EXPECT_EQ(bed.baseCheckOk, bed.pressureLeft <= 600 ? 1 : 0);
        EXPECT_GT(bed.bearingCapacity, 0);
        // γs 1: Vd is the bottom stresses' resultant over the spread width.
        EXPECT_NEAR(bed.designVertical, (bed.bedPressureLeft + bed.bedPressureRight) / 2 * bed.bedWidth, 1e-6);
        // The factor stands on the load side, so a capacity of 9000 passes a vertical force of up
        // to 3000, that value included.
        EXPECT_EQ(bed.bearingCheckOk, bed.designVertical * 3.0 <= bed.bearingCapacity ? 1 : 0);
        EXPECT_NEAR(bed.bedEarthHorizontal, route.loads[0].GetHk_TYLJC(), 1e-12);
    }
    // The initial combination ends in wave state 1, in contrast to the transient one in the next
    // test.
    EXPECT_EQ(run.data.routeCombinations[0][0]->waveState, 1);
}

TEST(CzlHostCalc, MirroredTransientCombination) {
    HostRun run(2);
    auto transient = NewDiJiCZLCombination(mtcomb::kTransient);
    transient->hasBackfill = 0;
    transient->name = "施工期";
    AssembleDiJiCZLActions(0, &run.host.project, &run.host.Section(), transient.get());
    // The actions are filled in before the move, after which the local pointer is empty; the
    // combination is then reached as routeCombinations[0][1].
    run.data.routeCombinations[0].push_back(std::move(transient));
    run.Calculate();
    ASSERT_EQ(run.result.routes[0].bedStresses.size(), 2u);
    const CGRQWJiChuangYingLi& bed = run.result.routes[0].bedStresses[1];
    // Measured from the heel: σmax at the rear end, and the larger bottom
    // stress is passed as the rear one.
    EXPECT_GE(bed.pressureRight, bed.pressureLeft);
    EXPECT_GE(bed.bedPressureRight, bed.bedPressureLeft);
    EXPECT_EQ(run.data.routeCombinations[0][1]->waveState, 0);  // evaluated on the crest
    // With the load at the rear end, the limit has to be compared with the right pressure, not the
    // left as in the unmirrored case.
    EXPECT_EQ(bed.baseCheckOk, bed.pressureRight <= 600 ? 1 : 0);
    const auto lines = run.Report(1);
    char sigma[64];
    // Formatted to the same three decimals as the document, so the search covers the printed value
    // and not just the label.
    std::snprintf(sigma, sizeof sigma, "σmax = %.3f(kPa)", bed.pressureRight);
    EXPECT_TRUE(HasLine(lines, sigma));
}

// The first run only finds the bed stress; the later runs set the trench capacity exactly at it
// and then 1 kPa below, so the verdict flips between them.
TEST(CzlHostCalc, BedOnlyComparesTheTrenchCapacity) {
    HostRun run(2);
    run.data.bedOnly = 1;
    run.Calculate();
    const CGRQWJiChuangYingLi& probe = run.result.routes[0].bedStresses[0];
    // Copied out as a number because the next Calculate rewrites the record that probe refers to.
    const double sa = probe.bedPressureLeft;
    EXPECT_TRUE(run.result.routes[0].bearings[0].intervals.empty());
    EXPECT_EQ(probe.bearingCapacity, 0.0);
    // Equality passes.
    run.data.trenchCapacity = sa;
    run.Calculate();
    EXPECT_EQ(run.result.routes[0].bedStresses[0].bearingCheckOk, 1);
    run.data.trenchCapacity = sa - 1;
    run.Calculate();
    EXPECT_EQ(run.result.routes[0].bedStresses[0].bearingCheckOk, 0);
    const auto lines = run.Report(1);
    EXPECT_TRUE(HasLine(lines, "σ'R = "));
    EXPECT_TRUE(HasLine(lines, "地基承载力验算不满足"));
}

// The type changes after the data was initialised. Check and calculation still return 1, as
// Calculate expects; only the calculated flag and the empty records show that nothing was
// computed.
TEST(CzlHostCalc, PierProjectComputesNothing) {
    HostRun run(2);
    run.host.project.BaseInfo.WharfType = 1;
    run.Calculate();
    EXPECT_EQ(run.result.calculated, 0);
    EXPECT_TRUE(run.result.routes[0].bedStresses.empty());
    // The documents have the combinations but no records.
    EXPECT_FALSE(HasLine(run.Report(1), "计算基床顶面应力"));
}

TEST(CzlHostCalc, DocumentsAndFailureColumn) {
    HostRun run(2);
    run.Calculate();
    auto brief = run.Report(0);
    EXPECT_TRUE(HasLine(brief, "地基承载力验算计算"));
    EXPECT_TRUE(HasLine(brief, "一、组合信息"));
    EXPECT_TRUE(HasLine(brief, "1.1 组合1"));
    EXPECT_TRUE(HasLine(brief, "总竖"));
    auto detail = run.Report(1);
    EXPECT_TRUE(HasLine(detail, "1.2 计算结果"));
    EXPECT_TRUE(HasLine(detail, "计算基床厚度范围土压力水平力HK1"));
    const CGRQWJiChuangYingLi& bed = run.result.routes[0].bedStresses[0];
    char xi[96];
    // Repeats the document's own choice of sign, tolerance included: with B/3 = 3, a ξ of 2.999995
    // still prints ">=".
    std::snprintf(xi, sizeof xi, "ξ = %.3f %s B/3 = %.3f", bed.resultantDistance,
                  bed.resultantDistance > bed.baseWidth / 3 - 0.00001 ? ">=" : "<", bed.baseWidth / 3);
    EXPECT_TRUE(HasLine(detail, xi));

    // A failed formula shows "计算失败" for homogeneous and layered soil only.
    run.result.routes[0].failures[0] = 1;
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        run.data.soilType = type;
        EXPECT_EQ(HasLine(run.Report(0), "计算失败"), type != 2);
        EXPECT_EQ(HasLine(run.Report(1), "计算失败!"), type != 2);
    }
    // A route without combinations: an empty document.
    run.data.routeCombinations[0].clear();
    CRTF writer;
    EXPECT_EQ(run.calc.CreateJss(0, &writer), 0);
    EXPECT_TRUE(writer.GetDocument().blocks.empty());
}

TEST(CzlHostCalc, ExchangeFileReadsBack) {
    const qbtest::ScratchFolder scratch("czl_host_exchange");
    const std::filesystem::path& dir = scratch.dir();
    const std::string path = (dir / "DJYL_Exchange.dat").string();
    for (int rails : {2, 3}) {
        SCOPED_TRACE(rails);
        HostRun run(rails);
        // Added without assembled actions, giving the first route a second record, so the file's
        // alternation of combination and stresses is tested beyond a single pair.
        run.data.routeCombinations[0].push_back(NewDiJiCZLCombination(mtcomb::kSeismic));
        run.Calculate();
        ASSERT_TRUE(run.result.MatchesCombinations());
        ASSERT_EQ(run.result.WriteDJYLExchange(path), 1);
        auto f = calcframe::TextFile::Open(path, "rt");
        ASSERT_TRUE(f);
        for (int r = 0; r < kHostRoutes; ++r) {
            std::string line;
            ASSERT_TRUE(f->ReadPhysicalLine(line));
            // Each possible route has a count line, so a route the project lacks must read 0
            // rather than be absent.
            const std::size_t expected = r < run.data.RouteCount() ? run.data.routeCombinations[r].size() : 0;
            EXPECT_EQ(std::stoi(line), static_cast<int>(expected));
            for (std::size_t j = 0; j < expected; ++j) {
                CGRQWWDJSActionCombination c;
                // Combination and stress record follow each other without separators. Both are
                // fatal assertions because a misread would shift everything after it.
                ASSERT_EQ(c.LoadData(f.get()), 1);
                EXPECT_EQ(c.name, run.data.routeCombinations[r][j]->name);
                CGRQWJiChuangYingLi bed;
                ASSERT_EQ(bed.LoadData(f.get()), 1);
                const CGRQWJiChuangYingLi& kept = run.result.routes[r].bedStresses[j];
                // Looser than the 1e-9 used elsewhere, since these values have been rounded on
                // their way through text.
                EXPECT_NEAR(bed.vertical, kept.vertical, 1e-5);
                EXPECT_NEAR(bed.bedPressureLeft, kept.bedPressureLeft, 1e-5);
                EXPECT_NEAR(bed.bearingCapacity, kept.bearingCapacity, 1e-5);
                EXPECT_EQ(bed.bearingCheckOk, kept.bearingCheckOk);
            }
        }
        // A combination added after the calculation: the records no longer
        // line up and the writer refuses.
        run.data.routeCombinations[0].push_back(NewDiJiCZLCombination(0));
        EXPECT_FALSE(run.result.MatchesCombinations());
        EXPECT_EQ(run.result.WriteDJYLExchange(path), 0);
    }
}

}  // namespace czl_host_calc_test

namespace czl_host_sketch_test {

using namespace bearingcheck;
using czl_host_calc_test::HostRun;

TEST(CzlHostCalc, SketchesInTheOrderOfTheTabs) {
    HostRun run(2);
    // Soil type and zone count are set before Calculate because the strip figures and their tabs
    // depend on them.
    run.data.soilType = 2;
    run.data.zoneCount = 1;
    run.data.routeCombinations[0][0]->name = "A";
    auto b = NewDiJiCZLCombination(0);
    b->name = "B";
    AssembleDiJiCZLActions(0, &run.host.project, &run.host.Section(), b.get());
    run.data.routeCombinations[0].push_back(std::move(b));
    run.Calculate();
    // One figure for the route plus one strip figure each for A and B; title index 2 is therefore
    // B's.
    ASSERT_EQ(run.data.m_nNumJt, 3);
    EXPECT_EQ(run.data.m_strJtTitle[2], "B土条详细图");

    CBase_SGT route;
    EXPECT_EQ(run.calc.CreateJt(0, &route), 1);
    EXPECT_TRUE(czl_test::HasText(route, "基床顶部应力"));
    EXPECT_TRUE(czl_test::HasText(route, "基床底部应力"));
    EXPECT_TRUE(czl_test::HasText(route, "A"));
    EXPECT_TRUE(czl_test::HasText(route, "B"));
    EXPECT_TRUE(czl_test::HasText(route, "持久组合"));
    // B's figure stands below A's.
    for (int figure : {1, 2}) {
        SCOPED_TRACE(figure);
        CBase_SGT strips;
        EXPECT_EQ(run.calc.CreateJt(figure, &strips), 1);
        EXPECT_TRUE(czl_test::HasText(strips, "坐标系原点为基床底面与码头前沿的交点,图的左侧为海侧"));
        EXPECT_TRUE(czl_test::HasText(strips, "区间1"));
    }
    // A route without records: an empty figure.
    run.data.soilType = 0;
    // Emptied by hand and drawn without recalculating, so the sketch has to cope with a route
    // whose combinations remain but whose records are gone.
    run.result.routes[0] = {};
    CBase_SGT empty;
    run.calc.CreateJt(0, &empty);
    EXPECT_TRUE(empty.m_aEntity.empty());
}

}  // namespace czl_host_sketch_test
