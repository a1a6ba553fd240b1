// The host translation on the builder's wharf: structure regions, lines,
// loads and crane loads; the host-mode entry's geology, route reset, save
// after Cancel, and the host's objects left as they were.

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/script_backend.h>

#include "host/zt_host_fixture.h"
#include "stabilityarc/ztwd_entry.h"
#include "zt_test_support.h"

namespace zt_host_translation_test {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string SchemeRecord(const gravitymodel::CGRQWFangAn& scheme, const std::string& path) {
    {
        auto f = calcframe::TextFile::Open(path, "wt");
        EXPECT_EQ(scheme.Save_Data(f.get()), 1);
    }
    return ReadBytes(path);
}

double Area(const std::vector<double>& xs, const std::vector<double>& ys) {
    double twice = 0.0;
    for (std::size_t i = 0, j = xs.size() - 1; i < xs.size(); j = i++) twice += xs[j] * ys[i] - xs[i] * ys[j];
    return std::fabs(twice) / 2.0;
}

// The data of a host run before the shell: the host's objects linked, the
// section's domain copied, the translation done.
struct Translated {
    explicit Translated(zttest::HostWharf& host) {
        data.m_bStandAlone = 0;
        data.m_pGongCheng = &host.project;
        data.m_pFangAn = &host.scheme;
        data.m_pDomain = &domain;
        domain = host.Section().DiCeng.SoilDomain;
        result = data.FromHost();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& layer : domain.Layers) names.push_back(layer.Name);
        return names;
    }
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    int result = 0;
};

TEST(ZtHostTranslation, StructureRegionsInOrderWithAndWithoutSlab) {
    zttest::HostWharf withSlab;
    Translated t(withSlab);
    ASSERT_EQ(t.result, 1);
    // The region without nodes is gone; the structure follows the backfill.
    EXPECT_EQ(t.Names(), (std::vector<std::string>{"回填块石", "胸墙", "盖板", "沉箱主体", "基床"}));
    EXPECT_EQ(t.data.m_GangXingQu, (std::vector<int>{1, 2, 3}));
    const gravitymodel::CDomainTuCeng& bed = t.domain.Layers[4];
    EXPECT_DOUBLE_EQ(bed.FaiAbove, withSlab.Section().JiChuang.Material[0].FaiAbove);
    EXPECT_DOUBLE_EQ(bed.CAbove, 10001.0);  // the bed has no cohesion of its own
    EXPECT_DOUBLE_EQ(t.domain.Layers[1].FaiBelow, 10001.0);

    zttest::HostWharf noSlab(3, false);
    noSlab.Section().JiChuang.TwoLayers = 1;
    noSlab.Section().JiChuang.Thickness = {1.0, 1.5};
    noSlab.Section().UpdateDuanMianModel();
    Translated u(noSlab);
    EXPECT_EQ(u.Names(), (std::vector<std::string>{"回填块石", "胸墙", "沉箱主体", "上基床", "下基床"}));
    EXPECT_EQ(u.data.m_GangXingQu, (std::vector<int>{1, 2}));
    ASSERT_EQ(u.domain.Layers.size(), 5u);
    // The two bed layers meet at the bed bottom plus the lower thickness.
    const double split = noSlab.Section().JiChuang.GetGCBottom() + 1.5;
    std::vector<double> xs, ys;
    u.domain.GetLayerNode(4, xs, ys);
    ASSERT_FALSE(ys.empty());
    EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), split, 1e-9);
    u.domain.GetLayerNode(3, xs, ys);
    ASSERT_FALSE(ys.empty());
    EXPECT_NEAR(*std::min_element(ys.begin(), ys.end()), split, 1e-9);
}

// Unit weight times the region's outline area gives back the member's weight.
TEST(ZtHostTranslation, UnitWeightTimesAreaIsTheMembersWeight) {
    zttest::HostWharf host;
    Translated t(host);
    std::vector<double> xs, ys;
    t.domain.GetLayerNode(1, xs, ys);
    gravitymodel::CGRQWXiongQiang wall = host.Section().XiongQiang;
    gravitymodel::CMTGouJianGravity dry;
    wall.GetGouJianW(0, 0.0, dry);
    ASSERT_GT(dry.W, 0.0);
    EXPECT_NEAR(t.domain.Layers[1].GamaAbove * Area(xs, ys), dry.W, 1e-6 * dry.W);

    t.domain.GetLayerNode(3, xs, ys);
    gravitymodel::CGRQWChenXiang_JuXing caisson = *host.Section().ChenXiang;
    gravitymodel::CMTGouJianGravity box, fill;
    caisson.GetGouJianW(0, 0.0, box);
    caisson.GetTianLiaoW(0, 0.0, 0, fill, nullptr);
    EXPECT_NEAR(t.domain.Layers[3].GamaAbove * Area(xs, ys), box.W + fill.W, 1e-6 * (box.W + fill.W));
    // New nodes of the structure have negative numbers after the section's.
    for (int no : t.domain.Layers[1].NodeNos) EXPECT_LE(no, 0);
}

TEST(ZtHostTranslation, GroundLineFromTheWallTopReversedAndExcavationFromBothSeabedLines) {
    zttest::HostWharf host;
    Translated t(host);
    const gravitymodel::CGRQWDuanMian_ChenXiang& s = host.Section();
    const gravitymodel::CMTGeoTerrain& walked = t.data.m_DiMianXianFan;
    EXPECT_DOUBLE_EQ(walked.X0, s.XiongQiang.FrontX + s.XiongQiang.m_b);
    EXPECT_DOUBLE_EQ(walked.Y0, s.XiongQiang.GetTopBG());
    EXPECT_DOUBLE_EQ(walked.Get_Xi(1), s.XiongQiang.FrontX);  // left by the wall's width
    CDPtArray front;
    s.Get_KeyPt_QiangQian(front);
    ASSERT_GT(front.GetSize(), 0);
    const CDPoint last = front[front.GetSize() - 1];
    EXPECT_NEAR(walked.Get_Xi(walked.SegCount), last.x, 1e-9);
    EXPECT_NEAR(walked.Get_Yi(walked.SegCount), last.y, 1e-9);
    // Reversed: from the sea to the wall top.
    const gravitymodel::CMTGeoTerrain& ground = t.data.m_DiMianXian;
    EXPECT_NEAR(ground.X0, last.x, 1e-9);
    EXPECT_NEAR(ground.Get_Xi(ground.SegCount), walked.X0, 1e-9);
    EXPECT_NEAR(ground.Get_Yi(ground.SegCount), walked.Y0, 1e-9);

    const gravitymodel::CMTGeoTerrain& excavation = t.data.m_KaiWaXian;
    EXPECT_EQ(excavation.SegCount, s.FrontExcavation.SegCount + 1 + s.BackExcavation.SegCount);
    EXPECT_NEAR(excavation.Get_Xi(excavation.SegCount), s.BackExcavation.Get_Xi(s.BackExcavation.SegCount), 1e-9);
    EXPECT_EQ(excavation.GroundStyle, 1);
    // The water line: level at the design water level from the ground's start.
    EXPECT_DOUBLE_EQ(t.data.m_ShuiWeiXian.X0, ground.X0);
    EXPECT_DOUBLE_EQ(t.data.m_ShuiWeiXian.Y0, host.project.ShuiWei[3].Elevation);
}

// A seabed line of 20 segments makes both lines longer than 20: each keeps
// its first 20 and the engineer is told.
TEST(ZtHostTranslation, LinesKeepTwentySegmentsAndSayIt) {
    zttest::HostWharf host;
    gravitymodel::CMTGeoTerrain& front = host.Section().FrontExcavation;
    gravitymodel::CMTGeoTerrain longer = front;
    longer.X0 = front.X0 - 19.0;
    longer.SegCount = 20;
    for (std::size_t i = 0; i < 19; ++i) {
        longer.Dx[i] = 1.0;
        longer.Dy[i] = 0.0;
    }
    longer.Dx[19] = front.Dx[0];
    longer.Dy[19] = front.Dy[0];
    front = longer;
    calcframe::ResetMessageState();
    Translated t(host);
    EXPECT_EQ(t.data.m_KaiWaXian.SegCount, 20);
    EXPECT_EQ(t.data.m_DiMianXian.SegCount, 20);
    int reports = 0;
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.text.find("超过20段") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 2);
}

TEST(ZtHostTranslation, LoadsOfBothRoutesWithTheirCraneLoads) {
    zttest::HostWharf host;
    Translated t(host);
    const CZhengTiWenDingData& d = t.data;
    const double wallTop = host.Section().XiongQiang.GetTopBG();
    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(d.m_nFenBuNum[r], 3);  // yard 1, yard 2, the crane's rear rail
        EXPECT_DOUBLE_EQ(d.m_FenBu[r][0].q1, 20.0 + 10.0 * static_cast<double>(r));
        EXPECT_DOUBLE_EQ(d.m_FenBu[r][1].StartX, 30.0);
        // Q/B over B from the rail's centre less B/2.
        const double rail = 16.0 + 2.0 * static_cast<double>(r);
        EXPECT_DOUBLE_EQ(d.m_FenBu[r][2].StartX, rail - 0.25);
        EXPECT_DOUBLE_EQ(d.m_FenBu[r][2].Length, 0.5);
        EXPECT_DOUBLE_EQ(d.m_FenBu[r][2].q1, 200.0 / 0.5);
        ASSERT_EQ(d.m_nJiZhongNum[r], 2);
        EXPECT_DOUBLE_EQ(d.m_JiZhong[r][0].x, 25.0);
        EXPECT_DOUBLE_EQ(d.m_JiZhong[r][0].y, wallTop);
        EXPECT_DOUBLE_EQ(d.m_JiZhong[r][1].x, 3.0);
        EXPECT_DOUBLE_EQ(d.m_JiZhong[r][1].y, wallTop);
        EXPECT_DOUBLE_EQ(d.m_JiZhong[r][1].Value, 250.0);
    }
    EXPECT_EQ(d.m_bMenJiFenBu, 1);
    EXPECT_EQ(d.m_bMenJiJiZhong, 1);
    ASSERT_EQ(d.m_nFenBuNumT, 1);
    EXPECT_DOUBLE_EQ(d.m_FenBuT[0].StartX, 15.0);

    // Two rails: one route only.
    zttest::HostWharf two(2);
    Translated u(two);
    EXPECT_EQ(u.data.m_nFenBuNum[1], 0);
}

TEST(ZtHostTranslation, CraneCaseChangeAndSectionsWithoutCraneCases) {
    zttest::HostWharf host;
    Translated t(host);
    CZhengTiWenDingData& d = t.data;
    d.m_nMenJiGK[0] = 1;
    d.AddMenJiHeZai(0, d.m_nJiZhongNum[0] - 1, d.m_nFenBuNum[0] - 1, 0);
    EXPECT_EQ(d.m_nFenBuNum[0], 3);
    EXPECT_DOUBLE_EQ(d.m_FenBu[0][2].q1, 150.0 / 0.5);
    EXPECT_DOUBLE_EQ(d.m_JiZhong[0][1].Value, 300.0);

    // No crane case, or empty lists with the last index −1: nothing written.
    zttest::HostWharf bare;
    for (auto& crane : bare.Section().HeZai.Crane) crane.Count = 0;
    Translated b(bare);
    EXPECT_EQ(b.data.m_bMenJiFenBu, 0);
    EXPECT_EQ(b.data.m_bMenJiJiZhong, 0);
    EXPECT_EQ(b.data.m_nFenBuNum[0], 2);
    CZhengTiWenDingData empty;
    empty.m_pFangAn = &host.scheme;
    empty.AddMenJiHeZai(0, -1, -1, 0);
    EXPECT_EQ(empty.m_bMenJiFenBu, 0);
    EXPECT_EQ(empty.m_bMenJiJiZhong, 0);
    EXPECT_EQ(empty.m_nFenBuNum[0], 0);
}

TEST(ZtHostTranslation, NothingStandAloneOrWithoutAScheme) {
    CZhengTiWenDingData d;
    gravitymodel::CSoilLayerDomain domain;
    d.m_pDomain = &domain;
    EXPECT_EQ(d.FromHost(), 0);
    d.m_bStandAlone = 0;
    EXPECT_EQ(d.FromHost(), 0);
    EXPECT_TRUE(domain.Layers.empty());
}

// The example the gravity-host harness runs is the builder's wharf, written
// by the gravity model's writers.
TEST(ZtHostFixture, CommittedExampleIsTheBuildersWharf) {
    zttest::HostWharf host;
    const fs::path out = fs::temp_directory_path() / ("zt_host_fixture_" + std::to_string(::getpid()));
    fs::create_directories(out);
    ASSERT_EQ(host.project.SaveData((out / "project.txt").string()), 1);
    SchemeRecord(host.scheme, (out / "scheme.txt").string());
    for (const char* name : {"project.txt", "scheme.txt"})
        EXPECT_EQ(ReadBytes((out / name).string()), ReadBytes(zttest::Fixture(std::string("ztwd-host/") + name)))
            << name;
    fs::remove_all(out);
}

class ZtHostEntry : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() / ("zt_host_entry_" + std::to_string(::getpid()))).string() + "/";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    dialogshell::HeadlessRun Run(zttest::HostWharf& host, bool cancel, const char* title = "") {
        dialogshell::RunOptions options;
        options.folder = folder;
        if (cancel)
            options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { d.Click(ui::IDCANCEL); }});
        return dialogshell::RunHeadless(
            [&] { return stabilityarc::RunHost(&host.project, &host.scheme, folder.c_str(), title); },
            std::move(options));
    }
    std::string folder;
};

TEST_F(ZtHostEntry, CancelSavesTheDataFileAndLeavesTheSchemeAsItWas) {
    zttest::HostWharf host;
    const std::string before = SchemeRecord(host.scheme, folder + "before.txt");
    const auto run = Run(host, true, "重力式码头 - 整体稳定");
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.record.tool, "重力式码头 - 整体稳定");
    EXPECT_TRUE(fs::exists(folder + "JiSuanZTWD.dat"));
    EXPECT_EQ(SchemeRecord(host.scheme, folder + "after.txt"), before);
}

// A data file with route 2 comes back with route 1 when the project has
// two crane rails; the first borehole keeps the file's soil values.
TEST_F(ZtHostEntry, RouteResetAndTheToolsSoilValuesKept) {
    zttest::HostWharf host(2);
    CZhengTiWenDingData saved;
    saved.m_nGongYi = 1;
    saved.m_DiZhi.Holes[0].Layers[0].CAbove = 33.0;
    saved.m_DiZhi.Holes[0].Layers[0].BottomElev = 99.0;
    ASSERT_EQ(saved.SaveData(folder + "JiSuanZTWD.dat"), 1);
    Run(host, true);
    CZhengTiWenDingData back;
    ASSERT_EQ(back.LoadData(folder + "JiSuanZTWD.dat"), 1);
    EXPECT_EQ(back.m_nGongYi, 0);
    EXPECT_DOUBLE_EQ(back.m_DiZhi.Holes[0].Layers[0].CAbove, 33.0);
    EXPECT_DOUBLE_EQ(back.m_DiZhi.Holes[0].Layers[0].BottomElev,
                     host.project.DiZhi.Holes[0].Layers[0].BottomElev);  // the host's boundary
    EXPECT_EQ(stabilityarc::RunHost(nullptr, &host.scheme, folder.c_str(), ""), 0);
}

}  // namespace zt_host_translation_test
