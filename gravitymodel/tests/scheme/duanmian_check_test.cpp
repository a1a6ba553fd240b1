// Validation of a caisson section against itself and the project: one
// variant of the default project and section per finding.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/typed_format.h>

#include "../../scheme/tools/default_scheme.h"
#include "gravitymodel/option_lists.h"

namespace {

using namespace gravitymodel;

struct Findings {
    int code = -1;
    std::vector<std::string> errors, warnings;
    bool Has(const std::string& m) const {
        return std::find(errors.begin(), errors.end(), m) != errors.end() ||
               std::find(warnings.begin(), warnings.end(), m) != warnings.end();
    }
};

using Change = std::function<void(CGRQWGongCheng&, CGRQWDuanMian_ChenXiang&)>;

// The default project and scheme (section at the project's levels, up to
// date), changed, then checked with one message already in each list.
Findings Check(const Change& change) {
    calcframe::Scoped<std::string> exe(G_strExePath, GRAVITYMODEL_PLUGIN_DIR);
    CGRQWGongCheng project;
    CGRQWFangAn scheme;
    MakeDefaultScheme(project, scheme);
    change(project, *scheme.DuanMian);
    Findings f;
    f.errors = {"earlier"};
    f.warnings = {"earlier"};
    f.code = scheme.DuanMian->CheckData(project, f.errors, f.warnings);
    EXPECT_EQ(f.errors.front(), "earlier");
    EXPECT_EQ(f.warnings.front(), "earlier");
    f.errors.erase(f.errors.begin());
    f.warnings.erase(f.warnings.begin());
    return f;
}

TEST(GmSectionCheck, DefaultProjectAndSectionPass) {
    const Findings f = Check([](CGRQWGongCheng&, CGRQWDuanMian_ChenXiang&) {});
    EXPECT_EQ(f.code, 0);
    EXPECT_TRUE(f.errors.empty() && f.warnings.empty());
}

TEST(GmSectionCheck, OneVariantPerFinding) {
    struct Row {
        const char* what;
        Change change;
        std::string message;
        int code;
    };
    const std::string highWater = calcframe::FormatTyped("错误:%s应处于沉箱底与码头顶之间!", G_strShuiWei[0]);
    const Row rows[] = {
        // The caisson's front at 6 lies beyond the wall width 5.2.
        {"wall off the caisson", [](auto&, auto& s) { s.ChenXiang->FrontX = 6; }, "错误:胸墙未放置于沉箱之上!", 1},
        // Bed top −17 + bottom slab 0.7 above the wall bottom 2.5 − 19.
        {"wall through the bottom slab", [](auto&, auto& s) { s.XiongQiang.m_tInsert = 19; },
         "错误:胸墙不能嵌入到底板以下!", 1},
        // Embedded 1 m over the first cells: h = 18.7 − 1 − 0.7 = 17.
        {"service fill", [](auto&, auto& s) {
             s.XiongQiang.m_tInsert = 1;
             s.ChenXiang->m_TianLiao[0].ServiceHeight = {17.5, 0};
         }, "错误:横腔1内使用期填料高度不能高于胸墙嵌入沉箱部分的底部!", 1},
        {"construction fill", [](auto&, auto& s) {
             s.XiongQiang.m_tInsert = 1;
             s.ChenXiang->m_TianLiao[0].LayerCount = 2;
             s.ChenXiang->m_TianLiao[0].ConstructionHeight = {9, 8.5};
         }, "错误:横腔1内施工期填料高度不能高于胸墙嵌入沉箱部分的底部!", 1},
        {"front excavation too high", [](auto&, auto& s) { s.FrontExcavation.Y0 = 7; },
         "错误:前开挖线不能高于码头顶高程!", 1},
        {"back excavation too high", [](auto&, auto& s) { s.BackExcavation.Y0 = 6.2; },
         "错误:后开挖线不能高于码头顶高程!", 1},
        // The slab raised into the wall's bottom (2.0 … 2.8 against 2.5).
        {"wall and slab overlap", [](auto&, auto& s) { s.GaiBan.BottomY = 2.0; }, "错误:胸墙和盖板不能相交!", 1},
        {"soil layer in the structure", [](auto&, auto& s) {
             CSoilLayerDomain& d = s.DiCeng.SoilDomain;
             d.NodesAdd = {{901, 2, -10}, {902, 20, -10}, {903, 20, -5}, {904, 2, -5}};
             CDomainTuCeng layer;
             layer.NodeNos = {901, 902, 903, 904};
             d.Layers.push_back(layer);
         }, "错误:编号为1的地层与主体结构相交!", 1},
        {"bed below the front bottom", [](auto& p, auto&) { p.BaseInfo.FrontBottom = -30; },
         "错误:码头前沿底高程低于基床底高程!", 1},
        {"wall top off the wharf top", [](auto& p, auto&) { p.BaseInfo.WharfTop = 6.0; },
         "错误:胸墙顶高程不等于码头面高程!", 1},
        {"water level 0.001 above the wharf top", [](auto& p, auto&) { p.ShuiWei[0].Elevation = 6.101; }, highWater,
         1},
        {"water level below the bottom slab", [](auto& p, auto&) { p.ShuiWei[0].Elevation = -16.5; }, highWater, 1},
        {"backfill above the caisson", [](auto& p, auto&) { p.BackfillTop = 1.8; },
         "错误:施工期墙后填料高程应处于沉箱顶底之间!", 1},
        {"only a caisson warning", [](auto&, auto& s) { s.ChenXiang->m_ToeQ.m_HEnd = 1.0; },
         "警告:前趾根部高不应小于端部高!", 2},
        {"a warning and an error", [](auto& p, auto& s) {
             s.ChenXiang->m_ToeQ.m_HEnd = 1.0;
             p.BackfillTop = -18;
         }, "错误:施工期墙后填料高程应处于沉箱顶底之间!", 3},
    };
    for (const Row& row : rows) {
        const Findings f = Check(row.change);
        EXPECT_TRUE(f.Has(row.message)) << row.what;
        EXPECT_EQ(f.code, row.code) << row.what;
    }
}

TEST(GmSectionCheck, LevelsAtTheirLimitsPass) {
    // A water level exactly at the wharf top and one exactly at the bed top
    // plus the bottom slab pass; so does the backfill within the caisson.
    const Findings f = Check([](CGRQWGongCheng& p, CGRQWDuanMian_ChenXiang&) {
        p.ShuiWei[0].Elevation = 6.1;
        p.ShuiWei[3].Elevation = -16.3;
        p.ShuiWei[4].Elevation = -16.3;
        p.BackfillTop = 1.5;
    });
    EXPECT_EQ(f.code, 0);
}

TEST(GmSectionCheck, EmptyExcavationLinesAndTheGeology) {
    const Findings f = Check([](CGRQWGongCheng& p, CGRQWDuanMian_ChenXiang& s) {
        s.FrontExcavation.SegCount = 0;
        s.BackExcavation.SegCount = 0;
        s.FrontExcavation.Y0 = 7;
        // Boreholes whose tops lie far below the excavation.
        for (auto& hole : p.DiZhi.Holes) hole.TopElev = -60;
    });
    EXPECT_TRUE(f.Has("错误:前开挖线应至少有一段!"));
    EXPECT_TRUE(f.Has("错误:后开挖线应至少有一段!"));
    // The front line's start vertex is still tested.
    EXPECT_TRUE(f.Has("错误:前开挖线不能高于码头顶高程!"));
    EXPECT_TRUE(f.Has("错误:孔口连线在开挖线以下，原始土层信息不足，请重新定义孔口标高"));
    EXPECT_EQ(f.code, 1);
}

}  // namespace
