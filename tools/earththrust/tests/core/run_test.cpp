// The earth-pressure run: input check messages per mode, phases and levels
// computed, result file, host hand-over and figure dispatch.

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "core/et_test_support.h"

namespace {

// Keeps the order in which the messages were raised, so tests can compare the whole list at once.
std::vector<std::string> MessageTexts() {
    std::vector<std::string> out;
    for (const calcframe::Message& m : calcframe::Messages()) out.push_back(m.text);
    return out;
}

// A host-mode use phase with a construction phase 3 m lower.
struct HostRun : ettest::WiredRun {
    // The base constructor has already wired calc to data and result; the body then adds what host
    // mode needs. The construction data gets no soil layers here, because CheckData derives them
    // from the use phase.
    explicit HostRun(int groups) : WiredRun(ettest::DefaultExample()) {
        seam.groups = groups;
        data.standAlone = 0;
        data.hostSeam = &seam;
        // Only a non-null address is wanted; it points at a plain char, so nothing may read a
        // scheme through it.
        data.hostScheme = reinterpret_cast<gravitymodel::CGRQWFangAn*>(&scheme);
        build.wallHeight = 7.0;
        build.levelCount = 5;
        calc.buildData = &build;
    }
    ettest::RecordingSeam seam;
    CTuYaLiData build;
    char scheme = 0;
};

TEST(EtCoreRun, ThicknessCheckToleranceAndMessages) {
    calcframe::ResetMessageState();
    // The two shortfalls lie on either side of the 0.0001 m tolerance: 9.99995 m of backfill
    // passes for a 10 m wall, 9.9998 m does not.
    for (double shortBy : {0.00005, 0.0002}) {
        ettest::WiredRun run(ettest::DefaultExample());
        run.data.backLayers.layers[1].thickness -= shortBy;
        tell_error1(-1111, "");
        EXPECT_EQ(run.calc.CheckData(), shortBy < 0.0001 ? 1 : 0);
        EXPECT_EQ(run.calc.checkFailed, shortBy < 0.0001 ? 0 : 1);
        if (shortBy > 0.0001) {
            EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"墙后填料缺失，土层信息不完整"}));
            // The next check clears the earlier messages first.
            run.data.backLayers.layers[1].thickness += shortBy;
            EXPECT_EQ(run.calc.CheckData(), 1);
            EXPECT_TRUE(MessageTexts().empty());
        }
    }
}

// Numbers the formulas cannot take are refused before the calculation,
// naming the field: not finite, beyond the tables' largest value, or a wall
// that has no height.
TEST(EtRefusedNumbers, NonFiniteOrImpossibleNumbers) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Each case spoils one field of a valid example. The lambdas capture nothing, so they convert
    // to plain function pointers, and the value is passed in separately.
    const struct {
        void (*spoil)(CTuYaLiData&, double);
        double value;
        const char* message;
    } cases[] = {
        {[](CTuYaLiData& d, double v) { d.wallHeight = v; }, nan, "墙高(m)的值无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.wallHeight = v; }, inf, "墙高(m)的值无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.wallHeight = v; }, 1e308, "墙高(m)的值无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.wallHeight = v; }, 0.0, "墙高(m)必须大于零，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.groundLoad = v; }, -inf, "地面均载(kPa)的值无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.wallAngle = v; }, nan, "墙背倾角(°)的值无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) { d.backLayers.layers[0].FaiAbove = v; }, nan,
         "墙后填料第1层的参数无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) {
             // The count is raised with the value so that the spoiled load is one in use. Messages
             // count from one, so indices (1, 1) appear as the second load of the second group.
             d.concentratedCount[1] = 2;
             d.JiZhong(1, 1).Value = v;
         },
         inf, "第2组集中荷载第2个的参数无效，不计算土压力!"},
        {[](CTuYaLiData& d, double v) {
             d.distributedCount[0] = 1;
             d.FenBu(0, 0).Length = v;
         },
         -1e300, "第1组分布荷载第1个的参数无效，不计算土压力!"},
    };
    for (const auto& c : cases) {
        calcframe::ResetMessageState();
        ettest::WiredRun run(ettest::DefaultExample());
        c.spoil(run.data, c.value);
        EXPECT_EQ(run.calc.CheckData(), 0) << c.message;
        // The whole list is compared, so one bad number must give exactly one message and no
        // follow-up errors.
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{c.message}));
    }
}

// Finite numbers no soil or platform can have are refused as well.
TEST(EtRanges, ImpossibleSoilAndPlatformValues) {
    const struct {
        void (*spoil)(CTuYaLiData&);
        const char* message;
    } cases[] = {
        {[](CTuYaLiData& d) { d.backLayers.layers[0].GamaAbove = -1; },
         "墙后填料第1层水上重度(kN/m³)不能小于零，不计算土压力!"},
        {[](CTuYaLiData& d) { d.backLayers.layers[0].CBelow = -5; },
         "墙后填料第1层水下粘聚力(kPa)不能小于零，不计算土压力!"},
        {[](CTuYaLiData& d) { d.backLayers.layers[0].thickness = -1; },
         "墙后填料第1层厚度(m)不能小于零，不计算土压力!"},
    };
    for (const auto& c : cases) {
        calcframe::ResetMessageState();
        ettest::WiredRun run(ettest::DefaultExample());
        c.spoil(run.data);
        EXPECT_EQ(run.calc.CheckData(), 0) << c.message;
        // The negative thickness also leaves only -1 + 6 = 5 m of backfill for the 10 m wall, yet
        // the range message must stand alone.
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{c.message}));
    }
}

TEST(EtCoreRun, HostModeReportsEveryPhaseByName) {
    calcframe::ResetMessageState();
    HostRun run(1);
    run.data.groundSlope = 31.0;                    // steeper than the 30° of the upper layer
    run.data.backLayers.layers[1].thickness = 5.0;  // 9 of 10 m
    EXPECT_EQ(run.calc.CheckData(), 0);
    // The construction phase stands 3 m lower in the same backfill: 1 + 5 = 6
    // of 7 m, and its slope is its own (level).
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"施工期墙后填料缺失，土层信息不完整", "使用期墙后填料缺失，土层信息不完整",
                                        "使用期地面倾角>土层内摩擦角，程序不支持这种计算!"}));
    ASSERT_EQ(run.build.backLayers.layers.size(), 2u);
    // Lowering the top by 3 m takes that much off the upper layer: 4 - 3 = 1 m, while the lower
    // layer keeps its 5 m.
    EXPECT_DOUBLE_EQ(run.build.backLayers.layers[0].thickness, 1.0);
    // HostRun sets host mode on the use phase only; the check carries it over to the construction
    // data.
    EXPECT_EQ(run.build.standAlone, 0);
}

TEST(EtCoreRun, SeismicSlopeIsRefusedBeforeItMakesNaN) {
    calcframe::ResetMessageState();
    ettest::WiredRun run(ettest::DefaultExample());
    run.data.seismic = 1;  // θ 1.5° above, 3° below water
    // The slope alone is below the upper layer's 30°, but 29 + 1.5 = 30.5° is above it. The sum
    // has to be checked, or the seismic coefficient would take the root of a negative number.
    run.data.groundSlope = 29.0;
    EXPECT_EQ(run.calc.CheckData(), 0);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"地面倾角与地震角之和>土层内摩擦角，程序不支持这种计算!"}));

    // Even with the 3° below water the sum is 23°, under the friction angle of both layers, so
    // every profile must come out finite.
    run.data.groundSlope = 20.0;
    ASSERT_EQ(run.Go(), 1);
    for (const TYLProfile* p : {&run.result.backfill[1], &run.result.surcharge[0], &run.result.distributedUse[0],
                                &run.result.concentratedUse[0]}) {
        ASSERT_FALSE(p->empty());
        for (const auto& k : *p)
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(std::isfinite(k.e[i]) && std::isfinite(k.eH[i]) && std::isfinite(k.k[i]));
            }
    }
    EXPECT_DOUBLE_EQ(run.data.backLayers.seismicAngleBelow, 3.0);
    EXPECT_GT(run.result.backfill[1][1].kc[0], 0.0);
}

TEST(EtCoreRun, ConstructionPhaseComputesLevelsOneTwoAndFour) {
    HostRun run(1);
    run.data.levelCount = 5;
    for (int k = 0; k < 5; ++k) run.data.levelDepth[static_cast<std::size_t>(k)] = 2.0 + k;
    for (int k = 0; k < 5; ++k) run.build.levelDepth[static_cast<std::size_t>(k)] = 1.0 + k;
    // Without a load in the construction data its strip-load profiles could not show which levels
    // were computed.
    run.build.distributedCount[0] = 1;
    ASSERT_EQ(run.Go(), 1);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // These are zero-based indices, so the construction phase covers the second, third and
        // fifth levels, while the use phase covers all five.
        const bool built = k == 1 || k == 2 || k == 4;
        EXPECT_EQ(run.result.backfill[CTuYaLiToolRes::BackfillIndex(k, 0)].empty(), !built);
        EXPECT_EQ(run.result.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(k, 0)].empty(), !built);
        EXPECT_FALSE(run.result.backfill[CTuYaLiToolRes::BackfillIndex(k, 1)].empty());
    }
    // The construction wall is 7 m: its deepest point.
    EXPECT_DOUBLE_EQ(run.result.backfill[CTuYaLiToolRes::BackfillIndex(1, 0)].back().Depth, 7.0);
}

TEST(EtCoreRun, SecondLoadGroupOnlyWithTwoHostGroups) {
    for (int groups : {1, 2}) {
        HostRun run(groups);
        run.data.distributedCount[1] = 1;
        // The second group holds a real load in both passes, so the number of groups reported by
        // the seam is all that decides whether its profile is computed.
        run.data.FenBu(1, 0) = run.data.FenBu(0, 0);
        run.data.frontLayers.layers = {ettest::SoilLayer("前", 3.0, 18.0, 10.0, 35.0, 0.0)};
        ASSERT_EQ(run.Go(), 1);
        EXPECT_EQ(run.result.distributedUse[CTuYaLiToolRes::UseLoadIndex(1, 1, 0)].empty(), groups == 1);
        // One front layer gives two points, its top and its bottom, and does so whatever the group
        // count.
        EXPECT_EQ(run.result.passive[1].size(), 2u);
    }
}

TEST(EtCoreRun, ResultFileIsTheTagLineOnly) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("et_core_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "ZadeZuz_TYL.res").string();
    CTuYaLiToolRes res;
    ASSERT_EQ(res.SaveData(path), 1);
    EXPECT_EQ(ettest::ReadBytes(path), "TYLRes10\n");
    EXPECT_EQ(res.LoadData(path), 1);
    {
        auto f = calcframe::TextFile::Open(path, "wt");
        f->Puts("BLLRes10\n");
        // Closed before the load so that the text has reached the disk. The tag has the same shape
        // as the right one but other letters, and must be refused.
        f->Close();
    }
    EXPECT_EQ(res.LoadData(path), 0);
    EXPECT_EQ(res.LoadData((folder / "none.res").string()), 0);
    EXPECT_EQ(res.bModified(), 0);
    std::filesystem::remove_all(folder);
}

TEST(EtCoreRun, FigureDispatch) {
    using R = CTuYaLiToolJiSuan::FigureRole;
    // In these roles the second value is 1 for the use phase and 0 for construction, and the third
    // is the load group counted from zero.
    const R none{}, sketch1{R::kInputSketch, 1, 0}, sketch2{R::kInputSketch, 1, 1}, use1{R::kResult, 1, 0},
        use2{R::kResult, 1, 1}, build{R::kResult, 0, 0};
    {
        ettest::WiredRun run(ettest::DefaultExample());
        ettest::RecordingSeam seam;
        run.data.hostSeam = &seam;  // stand-alone: two figures, the seam is not asked
        EXPECT_EQ(run.calc.GetFigureRole(0), sketch1);
        EXPECT_EQ(run.calc.GetFigureRole(1), use1);
        EXPECT_EQ(run.calc.GetFigureRole(2), none);
        auto canvas = CBase_SGT::NewMemDxf();
        EXPECT_EQ(run.calc.CreateJt(0, canvas.get()), 1);
        EXPECT_GT(canvas->GetEntityCount(), 0);
        EXPECT_TRUE(seam.calls.empty());
    }
    {
        HostRun run(2);  // three crane rails: five figures
        // Each group contributes its sketch followed by its result, and the construction result
        // comes last: 2·2 + 1 = 5 figures.
        const std::vector<R> roles = {sketch1, use1, sketch2, use2, build};
        for (int figure = 0; figure < 5; ++figure) EXPECT_EQ(run.calc.GetFigureRole(figure), roles[figure]) << figure;
        auto canvas = CBase_SGT::NewMemDxf();
        run.calc.CreateJt(2, canvas.get());
        // In host mode the sketch leaves the wall and the failure plane to the seam, in that
        // order.
        EXPECT_EQ(run.seam.calls, (std::vector<std::string>{"wall 0", "plane"}));
    }
    {
        HostRun run(1);
        // With one group the construction figure moves up to index 2, after one sketch and one
        // result; without construction data that figure is gone.
        EXPECT_EQ(run.calc.GetFigureRole(2), build);
        EXPECT_EQ(run.calc.GetFigureRole(3), none);
        run.calc.buildData = nullptr;
        EXPECT_EQ(run.calc.GetFigureRole(2), none);
    }
}

TEST(EtCoreRun, HandOverToTheHost) {
    {
        HostRun run(1);
        run.calc.JiSuan_AfterModify();  // nothing computed yet
        EXPECT_TRUE(run.seam.calls.empty());
        ASSERT_EQ(run.Go(), 1);
        run.calc.JiSuan_AfterModify();
        // Outside an earthquake both phases are handed over, the use phase first.
        EXPECT_EQ(run.seam.calls, (std::vector<std::string>{"use", "construction"}));
    }
    {
        HostRun run(1);
        run.data.seismic = 1;
        run.data.groundSlope = 0.0;
        ASSERT_EQ(run.Go(), 1);
        run.calc.JiSuan_AfterModify();
        // With the seismic switch on, the seismic write-back replaces the other two instead of
        // joining them.
        EXPECT_EQ(run.seam.calls, (std::vector<std::string>{"seismic"}));
    }
    {
        ettest::WiredRun run(ettest::DefaultExample());
        ettest::RecordingSeam seam;
        run.data.hostSeam = &seam;
        ASSERT_EQ(run.Go(), 1);
        run.calc.JiSuan_AfterModify();  // stand-alone: nothing
        EXPECT_TRUE(seam.calls.empty());
    }
}

}  // namespace
