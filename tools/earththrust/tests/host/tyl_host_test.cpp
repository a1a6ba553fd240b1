// The earth-pressure tool on a gravity-wharf host: the translation of the
// host's section, loads and water levels, the write-back of the profiles,
// and both host entries through the plug-in's exports in the headless shell.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <winport/module.h>

#include "core/et_test_support.h"
#include "earththrust/tyl_entry.h"
#include "earththrust/tyl_host_model.h"
#include "host/tyl_host_fixture.h"

namespace tyl_host_test {

namespace fs = std::filesystem;
using HeZai = gravitymodel::CGRQWDuanMianHeZai;

namespace {

constexpr double kX0 = ettest::HostFixture::kX0;

// The same key points (depth and pressure components on both sides).
bool Same(const TYLProfile& a, const TYLProfile& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int side : {0, 1})
            if (a[i].Depth != b[i].Depth || a[i].e[side] != b[i].e[side] || a[i].eH[side] != b[i].eH[side] ||
                a[i].eV[side] != b[i].eV[side])
                return false;
    return true;
}

// Translated use-phase data on the fixture, with the seam set.
struct HostData {
    explicit HostData(int rails = 2) : host(rails) {
        data.standAlone = 0;
        data.hostProject = &host.project;
        data.hostScheme = &host.scheme;
        data.hostSeam = &seam;
        earththrust::DescribeHostStatic(data, rails);
        earththrust::GetLayersFromModel(&host.project, &host.scheme, data);
        earththrust::GetLoadsFromModel(&host.project, &host.scheme, data);
    }
    ettest::HostFixture host;
    earththrust::CTuYaLiHostModel seam;
    CTuYaLiData data;
};

TEST(EtHostTranslation, LayersFromTheSection) {
    HostData h;
    const CTuYaLiData& d = h.data;
    // Wall from the top 6.1 to the bed bottom −18.
    EXPECT_NEAR(d.wallHeight, 24.1, 1e-9);
    // The backfill split at the slab top 2.5 and bottom 1.7, the bed below.
    const double thickness[] = {3.6, 0.8, 18.7, 1.0};
    ASSERT_EQ(d.backLayers.layers.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(d.backLayers.layers[i].thickness, thickness[i], 1e-9) << i;
    EXPECT_EQ(d.backLayers.layers[0].Name, "回填中砂");
    const CStdTuCeng& bed = d.backLayers.layers[3];
    EXPECT_EQ(bed.Name, "基床地层");
    EXPECT_EQ(bed.tag, 5);
    // The bed material (φ 30 / 28) gives δ = φ/3.
    EXPECT_NEAR(bed.DeltaAbove, 10.0, 1e-9);
    EXPECT_NEAR(bed.DeltaBelow, 28.0 / 3.0, 1e-9);
    EXPECT_NEAR(h.host.Section().JiChuang.SoilA[0].DeltaBelow, 28.0 / 3.0, 1e-9);
    // Bed bottom −18 below the seabed −15: the bed in front, without cohesion.
    ASSERT_EQ(d.frontLayers.layers.size(), 1u);
    EXPECT_EQ(d.frontLayers.layers[0].tag, 5);
    EXPECT_EQ(d.frontLayers.layers[0].CAbove, 0.0);
    // Uniform φ 30, δ 10 behind a vertical back under level ground: the
    // Coulomb wedge tan θ = −tan(φ+δ) + √(tan(φ+δ)(tan(φ+δ) + cot φ))
    // = −0.83910 + √(0.83910·2.57115) = 0.62975, θ = 32.20° from the vertical.
    EXPECT_NEAR(d.failureAngle, 32.20, 0.01);
}

TEST(EtHostTranslation, SlabCutsOnlyWhereItLies) {
    ettest::HostFixture host;
    host.Section().GaiBan.Width = 0.0;  // no slab: one cut at the slab's top level 1.7
    CTuYaLiData d;
    d.standAlone = 0;
    earththrust::GetLayersFromModel(&host.project, &host.scheme, d);
    ASSERT_EQ(d.backLayers.layers.size(), 3u);
    EXPECT_NEAR(d.backLayers.layers[0].thickness, 4.4, 1e-9);
    EXPECT_NEAR(d.backLayers.layers[1].thickness, 18.7, 1e-9);
}

TEST(EtHostTranslation, LoadsCutAtTheEarthPressureLine) {
    HostData h;
    const CTuYaLiData& d = h.data;
    struct Expected {
        const char* name;
        double start, length, q1, q2;
    } expected[] = {
        {"构件堆货2", 0.0, 17.6, 30.0, 30.0},            // 10..30 cut at 12.4
        {"稳定堆货1", 7.6, 10.0, 15.0, 15.0},            // 20..30
        {"起重机后轨1", 3.35, 0.5, 400.0, 400.0},         // 200 kN/m over 0.5 m at 16
        {"起重机后轨2", 3.35, 0.5, 300.0, 300.0},
        {"自定义分布荷载1", 0.0, 3.0, 12.5, 20.0},        // 10→20 over 4 m, cut after 1 m
    };
    for (int g = 0; g < 2; ++g) {
        ASSERT_EQ(d.distributedCount[g], 5) << g;
        for (int j = 0; j < 5; ++j) {
            const auto& load = d.FenBu(g, j);
            const Expected& e = expected[j];
            EXPECT_EQ(load.Name, e.name);
            EXPECT_NEAR(load.StartX, e.start, 1e-9) << e.name;
            EXPECT_NEAR(load.Length, e.length, 1e-9) << e.name;
            EXPECT_NEAR(load.q1, e.q1, 1e-9) << e.name;
            EXPECT_NEAR(load.q2, e.q2, 1e-9) << e.name;
        }
        // The load at x 5 stands on the structure; the one at 20 is kept.
        ASSERT_EQ(d.concentratedCount[g], 1);
        EXPECT_EQ(d.JiZhong(g, 0).Name, "自定义集中荷载2");
        EXPECT_NEAR(d.JiZhong(g, 0).x, 20.0 - kX0, 1e-9);
        EXPECT_EQ(d.JiZhong(g, 0).Value, 100.0);
    }
    CTuYaLiData& m = h.data;
    // The yard load ending left of X0 has no origin entry.
    EXPECT_EQ(m.Origins(0, 0), (std::vector<int>{1}));
    EXPECT_EQ(m.Origins(1, 0), (std::vector<int>{0}));
    EXPECT_EQ(m.Origins(2, 0), (std::vector<int>{0, 1}));
    EXPECT_EQ(m.Origins(3, 0), (std::vector<int>{0}));
    EXPECT_EQ(m.Origins(4, 0), (std::vector<int>{1}));
    // Water levels by the project's names, depths below the top 6.1.
    ASSERT_EQ(d.levelCount, 5);
    EXPECT_EQ(d.levelName[0], "极端高水位");
    EXPECT_EQ(d.levelName[4], "自定义水位");
    EXPECT_NEAR(d.levelDepth[0], 6.1 - 5.82, 1e-9);
    EXPECT_NEAR(d.levelDepth[3], 6.1 + 0.6, 1e-9);
    // Slab end 12.4 does not reach past the reference 12.4: no platform.
    EXPECT_EQ(d.platformOn, 0);
    EXPECT_NEAR(d.platformDepth, 6.1 - 1.7, 1e-9);
    EXPECT_NEAR(d.platformThickness, 0.8, 1e-9);
    EXPECT_NEAR(d.topOffset, 6.1 - 2.0, 1e-9);
    EXPECT_EQ(d.sectionLevel, (std::array<double, 3>{6.1, -15.0, -17.0}));
}

TEST(EtHostTranslation, LoadsPastThirtySlotsAreDroppedWithAMessage) {
    ettest::HostFixture host;
    gravitymodel::CMTGongYiTiaoJian& route = host.project.GongYi[0];
    // 10 + 10 + 10 crane cases + 10 custom loads beyond X0: 40 for 30 slots.
    for (auto* list : {&route.DuiHuo1, &route.DuiHuo2}) {
        list->Count = 10;
        for (auto& load : list->Items) load = ettest::HostFixture::Yard(20.0, 5.0, 10.0);
    }
    route.FenBu1.Count = 10;
    for (auto& load : route.FenBu1.Items) load = ettest::HostFixture::Yard(20.0, 5.0, 10.0);
    host.Section().HeZai.Crane[0].Count = 10;
    calcframe::ResetMessageState();
    CTuYaLiData d;
    ASSERT_EQ(earththrust::GetLoadsFromModel(&host.project, &host.scheme, d), 1);
    EXPECT_EQ(d.distributedCount[0], 30);
    std::size_t origins = 0;
    for (int kind = 0; kind < 4; ++kind) origins += d.Origins(kind, 0).size();
    EXPECT_EQ(origins, 30u);
    EXPECT_TRUE(d.Origins(3, 0).empty());  // the custom loads came last
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("10个荷载超出30个"), std::string::npos) << messages[0].text;
    calcframe::ResetMessageState();
}

TEST(EtHostTranslation, ConstructionPhase) {
    ettest::HostFixture host;
    CTuYaLiData build;
    ASSERT_EQ(earththrust::GetConstructionLoadsFromModel(&host.project, &host.scheme, build), 1);
    EXPECT_NEAR(build.wallHeight, 2.0 + 18.0, 1e-9);
    EXPECT_EQ(build.platformOn, 0);
    ASSERT_EQ(build.distributedCount[0], 1);
    EXPECT_EQ(build.FenBu(0, 0).Name, "施工期局部堆载1");
    EXPECT_NEAR(build.FenBu(0, 0).StartX, 0.0, 1e-9);
    EXPECT_NEAR(build.FenBu(0, 0).Length, 7.6, 1e-9);
    ASSERT_EQ(build.concentratedCount[0], 1);
    EXPECT_NEAR(build.JiZhong(0, 0).x, 18.0 - kX0, 1e-9);
    EXPECT_EQ(build.distributedCount[1], 0);
    EXPECT_EQ(build.Origins(3, 0), (std::vector<int>{0}));
    // Depths below the fill level 2.0, none above it.
    EXPECT_EQ(build.levelDepth[0], 0.0);
    EXPECT_EQ(build.levelDepth[1], 0.0);
    EXPECT_NEAR(build.levelDepth[2], 2.0 - 0.59, 1e-9);

    host.project.BackfillTop = -18.0;  // fill level at the bed bottom
    CTuYaLiData none;
    EXPECT_EQ(earththrust::GetConstructionLoadsFromModel(&host.project, &host.scheme, none), 0);
    EXPECT_EQ(none.distributedCount[0], 0);
    EXPECT_EQ(none.wallHeight, 15.0);
}

TEST(EtHostSeam, GroupsAndLayerWidth) {
    HostData two(2), three(3);
    EXPECT_EQ(two.seam.HostLoadGroupCount(two.data), 1);
    EXPECT_EQ(three.seam.HostLoadGroupCount(three.data), 2);
    // One-layer bed 1.0 thick: E = max(rear widening 0.5 + 0 + 1.0, 0) = 1.5,
    // t = 0, W = max(1.5, 0.3·B, 0) + 1 with B the base on the bed.
    gravitymodel::CGRQWJiChuang& bed = two.host.Section().JiChuang;
    bed.Thickness[1] = 3.0;  // a second thickness of a one-layer bed counts nothing
    const double base = 0.3 * bed.StructWidth;
    EXPECT_NEAR(two.seam.HostLayerWidth(two.data), std::max(1.5, base) + 1.0, 1e-9);
    bed.TwoLayers = 1;  // E = 0.5·(1 + 3) + 1 + 3 = 6, t = 3: W = max(9, 0.3·B) + 1
    EXPECT_NEAR(two.seam.HostLayerWidth(two.data), std::max(9.0, base) + 1.0, 1e-9);
}

TEST(EtHostSeam, SketchDrawsTheSectionAndTheFailurePlane) {
    HostData h;
    auto canvas = CBase_SGT::NewMemDxf();
    h.data.DrawSketch(canvas.get(), 0, 0.0, 0.0, 1000.0);
    const CFRect extent = canvas->GetFRect();
    // The section reaches down past the bed bottom (24.1 m below the top)
    // and seawards past the wall line.
    EXPECT_LT(extent.y1, -24000.0);
    EXPECT_LT(extent.x1, -12000.0);
    EXPECT_TRUE(std::isfinite(extent.x2) && std::isfinite(extent.y2));
}

// ---- write-back ----

struct HostRun : HostData {
    explicit HostRun(int rails = 2) : HostData(rails) {
        earththrust::GetConstructionLoadsFromModel(&host.project, &host.scheme, build);
        result.data = &data;
        calc.data = &data;
        calc.result = &result;
        calc.buildData = &build;
    }
    int Go() { return calc.CheckData() && calc.JiSuan() && calc.JiSuan_AfterModify(); }
    CTuYaLiData build;
    CTuYaLiToolRes result;
    CTuYaLiToolJiSuan calc;
};

const gravitymodel::CMTTuYaLi& Stored(HostRun& r, int kind, int g, int w, int i) {
    return r.host.Section().HeZai.NormalTYL[static_cast<std::size_t>(kind - 2)][static_cast<std::size_t>(50 * g + 10 * w + i)];
}

TEST(EtHostWriteBack, UseAndConstructionProfilesNamedByOrigin) {
    HostRun r;
    HeZai& store = r.host.Section().HeZai;
    // A profile left from an earlier run at an index no load uses now.
    store.NormalTYL[HeZai::TYL_GouJian - 2][5].Name = "旧";
    store.NormalTYL[HeZai::TYL_GouJian - 2][5].KeyPts.resize(3);
    ASSERT_EQ(r.Go(), 1);
    for (int w = 0; w < 5; ++w) {
        EXPECT_TRUE(Same(store.FillTYL[static_cast<std::size_t>(2 * w + 1)].KeyPts, r.result.backfill[CTuYaLiToolRes::BackfillIndex(w, 1)]));
        EXPECT_TRUE(Same(store.PassiveTYL[static_cast<std::size_t>(w)].KeyPts, r.result.passive[static_cast<std::size_t>(w)]));
        EXPECT_FALSE(store.PassiveTYL[static_cast<std::size_t>(w)].KeyPts.empty());
    }
    EXPECT_TRUE(Same(store.FillTYL[2 * 2].KeyPts, r.result.backfill[CTuYaLiToolRes::BackfillIndex(2, 0)]));
    EXPECT_TRUE(Stored(r, HeZai::TYL_GouJian, 0, 0, 5).KeyPts.empty());
    EXPECT_EQ(Stored(r, HeZai::TYL_GouJian, 0, 0, 5).Name, "");
    struct Case {
        int kind, item, slot;
        bool concentrated;
        const char* name;
    } cases[] = {{HeZai::TYL_GouJian, 1, 0, false, "堆货2土压力"},
                 {HeZai::TYL_DuiHuo, 0, 1, false, "堆货1土压力"},
                 {HeZai::TYL_MenJi, 1, 3, false, "起重机后轨工况2土压力"},
                 {HeZai::TYL_FenBu, 0, 4, false, "自定义分布荷载1土压力"},
                 {HeZai::TYL_JiZhong, 1, 0, true, "自定义集中荷载2土压力"}};
    for (const Case& c : cases)
        for (int w : {0, 4}) {
            const gravitymodel::CMTTuYaLi& stored = Stored(r, c.kind, 0, w, c.item);
            EXPECT_EQ(stored.Name, c.name);
            const std::size_t at = CTuYaLiToolRes::UseLoadIndex(0, w, c.slot);
            EXPECT_TRUE(Same(stored.KeyPts, c.concentrated ? r.result.concentratedUse[at] : r.result.distributedUse[at]));
            EXPECT_FALSE(stored.KeyPts.empty()) << c.name;
        }
    // One load group: nothing written for the second.
    EXPECT_EQ(Stored(r, HeZai::TYL_FenBu, 1, 0, 0).Name, "");
    HostRun three(3);
    ASSERT_EQ(three.Go(), 1);
    EXPECT_EQ(Stored(three, HeZai::TYL_FenBu, 1, 2, 0).Name, "自定义分布荷载1土压力");
    EXPECT_TRUE(Same(Stored(three, HeZai::TYL_FenBu, 1, 2, 0).KeyPts,
                     three.result.distributedUse[CTuYaLiToolRes::UseLoadIndex(1, 2, 4)]));
    EXPECT_FALSE(Stored(three, HeZai::TYL_FenBu, 1, 2, 0).KeyPts.empty());
    // Construction: custom distributed and concentrated of levels 1, 2, 4.
    const auto& build = store.BuildTYL[0][10 * 1 + 0];
    EXPECT_EQ(build.Name, "自定义分布荷载1土压力");
    EXPECT_TRUE(Same(build.KeyPts, r.result.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(1, 0)]));
    EXPECT_FALSE(build.KeyPts.empty());
    EXPECT_EQ(store.BuildTYL[1][10 * 2 + 0].Name, "自定义集中荷载1土压力");
    // The front soil record takes the tool's front layer.
    EXPECT_EQ(r.host.Section().JiChuang.SoilB[0].Name, "基床地层");
}

TEST(EtHostWriteBack, SeismicGoesToTheSeismicProfiles) {
    HostRun r;
    r.data.seismic = 1;
    r.calc.buildData = nullptr;
    ASSERT_EQ(r.Go(), 1);
    HeZai& store = r.host.Section().HeZai;
    EXPECT_TRUE(Same(store.SeismicFillTYL[2].KeyPts, r.result.backfill[CTuYaLiToolRes::BackfillIndex(2, 1)]));
    EXPECT_FALSE(store.SeismicFillTYL[2].KeyPts.empty());
    EXPECT_TRUE(store.FillTYL[5].KeyPts.empty());
    EXPECT_EQ(store.SeismicTYL[HeZai::TYL_FenBu - 2][10 * 3].Name, "自定义分布荷载1土压力");
    EXPECT_TRUE(Stored(r, HeZai::TYL_FenBu, 0, 3, 0).KeyPts.empty());
}

TEST(EtHostClosedForms, CoulombAboveAndBelowTheSlabTop) {
    HostRun r;
    ASSERT_EQ(r.Go(), 1);
    // Extreme low water −0.6: 6.7 below the top, γ 18 above it.
    const TYLProfile& p = r.result.backfill[CTuYaLiToolRes::BackfillIndex(3, 1)];
    ASSERT_EQ(p.size(), 6u);
    // Above the slab top (depth 3.6) no wall friction: k_a = tan²(45° − 15°)
    // = 1/3, e_aH = 18·3.6/3 = 21.6.
    EXPECT_NEAR(p[1].Depth, 3.6, 1e-9);
    EXPECT_NEAR(p[1].k[0], 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(p[1].eH[0], 21.6, 1e-4);
    // Below it δ = 10°: k_a = cos²φ / (cos δ (1 + √(sin(φ+δ) sin φ / cos δ))²)
    // = 0.75 / (0.984808·(1 + √(0.642788·0.5/0.984808))²) = 0.308466;
    // at the water table Σγh = 18·6.7 = 120.6: e_aH = k_a cos δ Σγh = 36.636,
    // e_aV = k_a sin δ Σγh = 6.460.
    EXPECT_NEAR(p[3].Depth, 6.7, 1e-9);
    EXPECT_NEAR(p[3].k[0], 0.308466, 1e-6);
    EXPECT_NEAR(p[3].eH[0], 36.636, 1e-3);
    EXPECT_NEAR(p[3].eV[0], 6.460, 1e-3);
}

// The example the gravity-host harness runs is the builder's wharf,
// written by the gravity model's writers.
TEST(EtHostFixture, CommittedExampleIsTheBuildersWharf) {
    ettest::HostFixture host(2);
    const fs::path out = fs::temp_directory_path() / ("et_host_fixture_" + std::to_string(::getpid()));
    fs::create_directories(out);
    ASSERT_EQ(host.project.SaveData((out / "project.txt").string()), 1);
    {
        auto f = calcframe::TextFile::Open((out / "scheme.txt").string(), "wt");
        ASSERT_EQ(host.scheme.Save_Data(f.get()), 1);
    }
    for (const char* name : {"project.txt", "scheme.txt"})
        EXPECT_EQ(ettest::ReadBytes((out / name).string()), ettest::ReadBytes(ettest::Fixture(std::string("tyl-host/") + name)))
            << name;
    fs::remove_all(out);
}

// ---- the document ----

// The number after the first ':' of the first line starting with the text
// at or after the line `from`.
double ValueAfter(const std::vector<std::string>& lines, std::size_t from, const std::string& start) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return std::atof(lines[i].c_str() + lines[i].find(':') + 1);
    return NAN;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

TEST(EtHostDocument, UseReportWithResultants) {
    HostRun r;
    ASSERT_EQ(r.Go(), 1);
    CRTF writer;
    r.calc.CreateJss(0, &writer);
    const auto lines = ettest::Lines(writer);
    for (const char* text : {"假想墙背，外摩擦角取0", "墙后地层：", "墙前地层:", "2.4 极端低水位", " 2.4.1 墙后填料土压力",
                             " 2.4.2 局布荷载土压力", "  2.4.2.1 构件堆货2土压力", "  2.4.2.5 自定义分布荷载1土压力",
                             " 2.4.3 集中荷载土压力", "  2.4.3.1 自定义集中荷载2土压力", " 2.4.4 墙前被动土压力"})
        EXPECT_TRUE(ettest::Has(lines, text)) << text;
    // Extreme low water: the backfill's horizontal resultant down to the bed
    // bottom is the trapezoid sum of the key points checked above:
    // 21.6·3.6/2 + (19.685 + 24.059)·0.8/2 + (24.059 + 36.636)·2.3/2
    // + (36.636 + 86.456)·16.4/2 + (93.901 + 98.521)·1.0/2 = 1231.74 kN/m.
    const std::size_t backfill = IndexOf(lines, " 2.4.1 墙后填料土压力");
    ASSERT_LT(backfill, lines.size());
    EXPECT_NEAR(ValueAfter(lines, backfill, "水平土压力对基床底的合力"), 1231.74, 0.05);
    EXPECT_GT(ValueAfter(lines, backfill, "竖向土压力对前趾端部的合力"), 0.0);
    EXPECT_GT(ettest::CountContaining(lines, "土压力对前趾端部的合力"), 0);
    r.host.Section().BackFaceOption = 1;
    CRTF actual;
    r.calc.OutKnownConditions(&actual, 1);
    EXPECT_TRUE(ettest::Has(ettest::Lines(actual), "实际墙背，墙后趾上填料重不考虑"));
}

TEST(EtHostDocument, ConstructionNumbersAndSummary) {
    HostRun r;
    ASSERT_EQ(r.Go(), 1);
    CRTF construction;
    r.calc.CreateJss(1, &construction);
    const auto built = ettest::Lines(construction);
    // Levels 1, 2 and 4 of five, numbered in the order written.
    for (const char* text : {"2.1 设计高水位", "2.2 设计低水位", "2.3 自定义水位", "  2.1.2.1 施工期局部堆载1土压力"})
        EXPECT_TRUE(ettest::Has(built, text)) << text;
    EXPECT_FALSE(ettest::Has(built, "2.4 极端低水位"));

    CRTF summary;
    r.calc.CreateJss(2, &summary);
    const auto lines = ettest::Lines(summary);
    for (const char* text : {" 1. 使用期", " 1.1 胸墙底面以上", " 1.3 基床底面以上", " 2. 施工期", " 2.1 沉箱底面以上",
                             "分类", "永久作用", "可变作用", "墙后填料主动土压力", "基床前被动土压力",
                             "构件堆货荷载2主动土压力", "起重机荷载2主动土压力", "自定义分布荷载1主动土压力",
                             "堆货荷载1主动土压力", "注：表格中基床前被动土压力是乘系数0.3之后的值。"})
        EXPECT_TRUE(ettest::Has(lines, text)) << text;
    EXPECT_FALSE(ettest::Has(lines, " 2.2 胸墙底面以上"));
    // The passive row: 0.3 × the stored resultant at the bed bottom, "---"
    // for the vertical E.
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = r.host.Section();
    double E = 0.0, M = 0.0;
    section.GetTYLEAll(&section.HeZai.PassiveTYL[0], 2, 0, E, M);
    ASSERT_GT(E, 0.0);
    const std::size_t passive = IndexOf(lines, "基床前被动土压力");
    ASSERT_LT(passive + 2, lines.size());
    EXPECT_NEAR(std::atof(lines[passive + 1].c_str()), 0.3 * E, 0.001);
    EXPECT_EQ(lines[passive + 2], "---");
}

// ---- the exports in the headless shell ----

class EtHostEntry : public ::testing::Test {
protected:
    using HostEntry = int (*)(ui::Window*, gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*, const char*,
                              const char*);
    void SetUp() override {
        folder = (fs::temp_directory_path() / ("et_host_" + std::to_string(::getpid()))).string() + "/";
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(module.Load(EARTHTHRUST_MODULE)) << module.Error();
    }
    void TearDown() override {
        module.Free();
        fs::remove_all(folder);
    }
    HostEntry Entry(const char* name) { return reinterpret_cast<HostEntry>(module.Find(name)); }
    dialogshell::HeadlessRun Run(const char* name, ettest::HostFixture& host, bool cancel, const char* title = "") {
        HostEntry entry = Entry(name);
        EXPECT_NE(entry, nullptr) << name;
        dialogshell::RunOptions options;
        options.folder = folder;
        if (cancel)
            options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { d.Click(ui::IDCANCEL); }});
        return dialogshell::RunHeadless(
            [&] { return entry ? entry(nullptr, &host.project, &host.scheme, folder.c_str(), title) : -1; },
            std::move(options));
    }
    std::string folder;
    winport::Module module;
};

TEST_F(EtHostEntry, StaticRunWritesBackAndSaves) {
    ettest::HostFixture host(2, false);
    const auto run = Run("JiSuanTuYaLi", host, false);
    EXPECT_EQ(run.result, ui::IDOK) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "土压力计算");
    for (const char* name : {"JsTYL.dat", "JsTYL.res", "JsTYL_jt0.dxf", "JsTYL_jt1.dxf", "JsTYL_jt2.dxf",
                             "JsTYL_jss0.rtf", "JsTYL_jss1.rtf", "JsTYL_jss2.rtf"})
        EXPECT_TRUE(fs::exists(folder + name)) << name << "\n" << dialogshell::DescribeRun(run);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("TYLTmp"), std::string::npos);
    EXPECT_EQ(ettest::ReadBytes(folder + "JsTYL.res"), "TYLRes10\n");
    const HeZai& store = host.Section().HeZai;
    for (std::size_t w = 0; w < 5; ++w) {
        EXPECT_FALSE(store.FillTYL[2 * w + 1].KeyPts.empty()) << w;
        EXPECT_FALSE(store.PassiveTYL[w].KeyPts.empty()) << w;
    }
    EXPECT_FALSE(store.FillTYL[2 * 1].KeyPts.empty());  // construction, design high water
}

TEST_F(EtHostEntry, CancelStillSavesAndSeismicReturnsOne) {
    ettest::HostFixture host;
    const auto run = Run("JiSuanTuYaLi", host, true, "重力式码头 - 土压力");
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.record.tool, "重力式码头 - 土压力");
    EXPECT_TRUE(fs::exists(folder + "JsTYL.dat"));
    EXPECT_TRUE(host.Section().HeZai.FillTYL[1].KeyPts.empty());

    const auto seismic = Run("JiSuanTuYaLiDiZheng", host, true);
    EXPECT_EQ(seismic.result, 1);
    EXPECT_EQ(seismic.record.tool, "地震土压力计算");
    EXPECT_TRUE(fs::exists(folder + "DzTYL.dat"));
}

TEST_F(EtHostEntry, NoSoilRegionOrNoModel) {
    ettest::HostFixture host;
    host.Section().DiCeng.SoilDomain.Layers.clear();
    // The translation would rewrite the bed's soil records (δ = φ/3).
    const gravitymodel::CMTBZDC bed = host.Section().JiChuang.SoilA[0];
    ASSERT_NE(bed.DeltaAbove, host.Section().JiChuang.Material[0].FaiAbove / 3.0);
    for (const char* name : {"JiSuanTuYaLi", "JiSuanTuYaLiDiZheng"}) {
        const auto run = Run(name, host, false);
        EXPECT_EQ(run.result, 0) << name;
        EXPECT_FALSE(run.record.calculated);
    }
    EXPECT_EQ(host.Section().JiChuang.SoilA[0].Name, bed.Name);
    EXPECT_EQ(host.Section().JiChuang.SoilA[0].DeltaAbove, bed.DeltaAbove);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(Entry("JiSuanTuYaLi")(nullptr, nullptr, nullptr, folder.c_str(), ""), 0);
    EXPECT_EQ(Entry("JiSuanTuYaLiDiZheng")(nullptr, &host.project, nullptr, folder.c_str(), ""), 1);
}

}  // namespace

}  // namespace tyl_host_test
