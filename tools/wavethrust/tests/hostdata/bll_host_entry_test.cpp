// The host model reader on the committed default project and scheme, and
// the host entry sequence with a page and a calculation of the test's own.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>

#include "wavethrust/bll_host_entry.h"
#include "wt_host_model.h"

namespace {

using namespace wavethrust;
namespace fs = std::filesystem;

using wt_test::HostModel;

TEST(WtHdataHostModel, NullPointersAndNoSectionReadNothing) {
    HostModel host;
    CBLSectionData record;
    EXPECT_EQ(ReadHostModel(nullptr, &host.scheme, &record), 0);
    EXPECT_EQ(ReadHostModel(&host.project, nullptr, &record), 0);
    EXPECT_EQ(ReadHostModel(&host.project, &host.scheme, nullptr), 0);
    gravitymodel::CGRQWFangAn empty;  // no cross-section made
    EXPECT_EQ(ReadHostModel(&host.project, &empty, &record), 0);
    for (auto* link : record.m_links) EXPECT_EQ(link, nullptr);
    EXPECT_EQ(record.m_dCaissonBottom, -14.1);
}

// The levels, elevations and density come from the project, the structure
// from the caisson, and the own loads start as the stored ones with the
// level and the caisson bottom set in every profile.
TEST(WtHdataHostModel, ReadsTheDefaultProjectAndScheme) {
    HostModel host;
    host.project.ShuiLiu.Values[0] = 1.03;
    auto& stored = host.Stored();
    ASSERT_GE(stored.size(), 15u);
    stored[3 * 2 + 1].Crest.Elevations = {4.0, 0.0, -9.0};  // design low, non-working
    stored[3 * 2 + 1].Crest.Pressures = {0.0, 25.0, 12.0};
    stored[3 * 2 + 1].Crest.n = 3;

    CBLSectionData record;
    ASSERT_EQ(ReadHostModel(&host.project, &host.scheme, &record), 1);
    const auto* caisson = host.scheme.DuanMian->GetMainGouJianPtr();
    ASSERT_NE(caisson, nullptr);
    EXPECT_EQ(record.m_dCaissonBottom, caisson->BottomY);
    EXPECT_EQ(record.m_dCaissonTop, caisson->GetTopBG());
    EXPECT_EQ(record.m_dBaseWidth, caisson->GetB());
    EXPECT_EQ(record.m_dWharfTop, host.project.BaseInfo.WharfTop);
    EXPECT_EQ(record.m_dMudline, host.project.BaseInfo.FrontBottom);
    EXPECT_DOUBLE_EQ(record.Gamma(), 10.3);
    EXPECT_EQ(record.m_nBedType, host.scheme.DuanMian->JiChuang.GetJCType());
    EXPECT_EQ(record.m_nStructureType, 2);
    EXPECT_EQ(record.m_nCarriedFlag, 0);  // not the structure type 0
    EXPECT_EQ(record.m_nStatus, 0);

    const double bottom = static_cast<float>(caisson->BottomY);
    for (std::size_t w = 0; w < kWaterLevels; ++w) {
        EXPECT_EQ(record.m_levels[w].Elevation, host.project.ShuiWei[w].Elevation) << w;
        EXPECT_EQ(record.m_links[w], &stored[3 * w]) << w;
        for (std::size_t c = 0; c < kConditions; ++c) {
            const auto& load = stored[3 * w + c];
            for (const auto* p : {&load.Crest, &load.Trough}) {
                EXPECT_EQ(p->CurrentTopElev, host.project.ShuiWei[w].Elevation);
                EXPECT_EQ(p->CurrentBottomElev, bottom);
            }
            EXPECT_EQ(record.m_loads[w][c].Crest.Elevations, load.Crest.Elevations);
            EXPECT_EQ(record.m_loads[w][c].Trough.CurrentTopElev, load.Trough.CurrentTopElev);
        }
    }
    EXPECT_EQ(record.m_loads[2][1].Crest.Pressures, (std::vector<double>{0.0, 25.0, 12.0}));
    // The own loads are copies: changing one leaves the section's alone.
    record.m_loads[2][1].Crest.Pressures[1] = 99.0;
    EXPECT_EQ(stored[7].Crest.Pressures[1], 25.0);
}

// Without a main member the levels and links are read and nothing more.
TEST(WtHdataHostModel, NoMainMemberStopsAfterTheLinks) {
    HostModel host;
    host.scheme.DuanMian->ChenXiang.reset();
    CBLSectionData record;
    EXPECT_EQ(ReadHostModel(&host.project, &host.scheme, &record), 0);
    EXPECT_EQ(record.m_links[4], &host.Stored()[12]);
    EXPECT_EQ(record.m_levels[1].Elevation, host.project.ShuiWei[1].Elevation);
    EXPECT_EQ(record.m_dCaissonBottom, -14.1);
    EXPECT_EQ(record.m_dDensity, 1.025);

    CBoLangLiHostData data;
    data.m_pDuanMian = host.scheme.DuanMian.get();
    ReadHostSection(data);
    EXPECT_FALSE(data.m_bHasMainMember);
}

TEST(WtHdataHostModel, SectionExtrasAndBase) {
    HostModel host;
    CBoLangLiHostData data;
    ReadHostSection(data);  // no section: nothing
    EXPECT_TRUE(data.m_extraElevations.empty());
    data.m_pDuanMian = host.scheme.DuanMian.get();
    ReadHostSection(data);
    const auto* caisson = host.scheme.DuanMian->GetMainGouJianPtr();
    ASSERT_TRUE(data.m_bHasMainMember);
    EXPECT_EQ(data.m_dMainBaseX1, caisson->FrontX);
    EXPECT_DOUBLE_EQ(data.m_dMainBaseX2 - data.m_dMainBaseX1, caisson->GetB());
    // The caisson section adds at least the caisson top.
    ASSERT_FALSE(data.m_extraElevations.empty());
    EXPECT_NEAR(data.m_extraElevations.front(), caisson->GetTopBG(), 1e-9);
}

// What the entry handed to the page, seen when the shell shows it.
struct Seen {
    int figures = -1, reports = -1;
    std::string title;
    const void* section = nullptr;
    const void* link = nullptr;
    bool calcWired = false;
};
Seen g_seen;

class PageDouble : public CToolInputPage {
public:
    PageDouble() : CToolInputPage(kTemplate, -1, -1) {}
    bool OnInitDialog() override {
        const bool ok = CToolInputPage::OnInitDialog();
        const auto* data = dynamic_cast<CBoLangLiHostData*>(m_pData);
        if (data) {
            g_seen.figures = data->m_nNumJt;
            g_seen.reports = data->m_nNumJss;
            g_seen.title = data->m_strFullName;
            g_seen.section = data->m_pDuanMian;
            g_seen.link = data->m_section.m_links[0];
            g_seen.calcWired = m_pCalc && m_pCalc->m_pData == data && m_pResult;
        }
        return ok;
    }

protected:
    int CreateSubPages() override { return 1; }
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    inline static const ui::DialogTemplate kTemplate{
        26990, "", {100, 80}, {"宋体", 9}, ui::style::Child, {{1001, ui::Kind::Static, "", {2, 2, 90, 70}}}};
};

class CalcDouble : public CJiSuanBase {};

class WtHdataEntry : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = {};
        std::string pattern = (fs::temp_directory_path() / "bll-host-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The entry with the shell closed by the button.
    int Run(HostModel& host, const char* title, int button) {
        dialogshell::RunOptions options;
        options.folder = folder;
        options.handlers.push_back({kDlgJiSuanId, [button](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(button)); }});
        const auto run = dialogshell::RunHeadless(
            [&] {
                return RunWaveHostEntry(
                    &host.project, &host.scheme, folder.c_str(), title,
                    [] { return std::make_unique<PageDouble>(); }, [] { return std::make_unique<CalcDouble>(); });
            },
            std::move(options));
        return run.result;
    }

    std::string folder;
};

TEST_F(WtHdataEntry, FirstRunTabsByTheProjectFlagAndTheFileSavedOnCancel) {
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    for (int flag : {0, 1}) {
        HostModel host;
        host.project.BaseInfo.Ints[0] = flag;
        fs::remove(folder + "BoLangLi.dat");
        g_seen = {};
        EXPECT_EQ(Run(host, "", ui::IDCANCEL), 1);
        EXPECT_EQ(g_seen.figures, flag ? 3 : 2);
        EXPECT_EQ(g_seen.reports, 3);
        EXPECT_EQ(g_seen.title, "波浪力计算");
        EXPECT_EQ(g_seen.section, host.scheme.DuanMian.get());
        EXPECT_EQ(g_seen.link, &host.Stored()[0]);
        EXPECT_TRUE(g_seen.calcWired);
        EXPECT_EQ(G_strWorkPath, "/earlier/");
        ASSERT_TRUE(fs::exists(folder + "BoLangLi.dat")) << flag;
    }
}

// The saved flag outranks the project's on the next run; a title replaces
// the name; OK returns 1 as well.
TEST_F(WtHdataEntry, SavedFileOutranksTheProjectAndTitleIsShown) {
    HostModel host;
    host.project.BaseInfo.Ints[0] = 1;
    EXPECT_EQ(Run(host, "", ui::IDOK), 1);
    host.project.BaseInfo.Ints[0] = 0;
    EXPECT_EQ(Run(host, "某码头波浪力", ui::IDOK), 1);
    EXPECT_EQ(g_seen.figures, 3);
    EXPECT_EQ(g_seen.title, "某码头波浪力");
}

}  // namespace
