// The caisson cross-section: its file, placement update, toe walks, back-face
// x, wave levels, materials, soil-model nodes and structure regions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/duanmian.h"
#include "section_test_support.h"

namespace duanmian_test {

namespace {

using namespace gravitymodel;

// A section whose protected steps the tests call directly.
class Section : public CGRQWDuanMian_ChenXiang {
public:
    Section() { CreateZTJieGou(CX_JuXing); }
    using CGRQWDuanMianBase::JiSuanJiChuangXYLR;
    using CGRQWDuanMianBase::UpdateKWX_QY;
};

using section_test::Saved;

TEST(GmSection, FileRoundTripAndReview) {
    Section s;
    s.TopLevel = 4;
    s.SeabedLevel = -12;
    s.BedTopLevel = -14;
    s.BackFaceOption = 1;
    s.UpdateDuanMianModel();
    const std::string bytes = Saved(s);
    Section back;
    auto f = calcframe::TextFile::FromBytes(bytes);
    EXPECT_EQ(back.Load_Data(f.get()), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.BackFaceOption, 1);

    const std::filesystem::path file = std::filesystem::path(GRAVITYMODEL_REVIEW_DIR) / "default_section.txt";
    std::filesystem::create_directories(file.parent_path());
    Section fresh;
    ASSERT_EQ(fresh.SaveData(file), 1);
    Section reread;
    ASSERT_EQ(reread.LoadData(file), 1);
    EXPECT_EQ(Saved(reread), Saved(fresh));
    EXPECT_EQ(reread.LoadData(file.string() + ".missing"), 0);
}

TEST(GmSection, FailedHeaderLeavesSlabAndCaisson) {
    Section s;
    s.GaiBan.Width = 7;
    s.ChenXiang->m_B = 15;
    Section other;
    other.GaiBan.Width = 3;
    other.ChenXiang->m_B = 9;
    std::string bytes = Saved(other);
    bytes.replace(0, bytes.find('\n'), "0,0");
    auto f = calcframe::TextFile::FromBytes(bytes);
    EXPECT_EQ(s.Load_Data(f.get()), 0);
    EXPECT_DOUBLE_EQ(s.GaiBan.Width, 7);
    EXPECT_DOUBLE_EQ(s.ChenXiang->m_B, 15);

    CGRQWDuanMian_ChenXiang empty;  // no caisson: nothing read or written
    auto g = calcframe::TextFile::FromBytes(Saved(other));
    EXPECT_EQ(empty.Load_Data(g.get()), 0);
    EXPECT_EQ(Saved(empty), "");
    EXPECT_EQ(empty.GetTYLX(0), 0);
    std::vector<double> levels{1};
    EXPECT_EQ(empty.GetBoLangLiExtPos(levels), 1);
    empty.UpdateDuanMianModel();  // the base steps only
}

TEST(GmSection, FrontExcavationEndsAtTheSeabed) {
    struct Case {
        double top, seabed;
        std::vector<std::pair<double, double>> segments;
        int count;
        double run, rise;  // of the last segment
    };
    const Case cases[] = {
        {0, -2, {{1, 1}}, 0, 0, 0},             // bed bottom −1 above the seabed
        {-1, 0, {}, 1, 2, 2},                   // 2 m below, no segment
        {-4, 0, {{2, 1}, {3, 3}}, 2, 4, 4},     // 5 m below: rise 5 − 1, slope kept
        {-4, 0, {{2, 1}, {0, 3}}, 2, 0, 4},     // a vertical last segment keeps its run
    };
    for (const Case& c : cases) {
        Section s;
        s.BedTopLevel = c.top;
        s.SeabedLevel = c.seabed;
        s.JiChuang.Top = c.top;
        s.FrontExcavation.SegCount = 0;
        for (auto [dx, dy] : c.segments) s.FrontExcavation.AddSection(dx, dy);
        s.UpdateKWX_QY();
        ASSERT_EQ(s.FrontExcavation.SegCount, c.count) << c.top;
        if (c.count == 0) continue;
        EXPECT_NEAR(s.FrontExcavation.Dx[c.count - 1], c.run, 1e-12) << c.top;
        EXPECT_NEAR(s.FrontExcavation.Dy[c.count - 1], c.rise, 1e-12) << c.top;
    }
}

TEST(GmSection, ToeWalks) {
    // Caisson front x 1, toe 1 m: L = 0, B = 13.4; bed 1 m, shoulders 2.
    Section s;
    s.ChenXiang->FrontX = 1;
    s.BedTopLevel = -5;
    s.SeabedLevel = -6;  // the bed bottom on the seabed: no walk at the front
    s.UpdateDuanMianModel();
    EXPECT_NEAR(s.JiChuang.FrontToe.x, -2.5, 1e-9);  // GetLXD − s1·t1, not the slope corner −3
    EXPECT_NEAR(s.JiChuang.FrontToe.y, -6, 1e-9);

    // 6 m trench: the front line (run 6, rise 6 from (−1.5, −6)) meets the
    // layer slope from (−2, −5) to (−3, −6) at (−2.25, −5.25).
    s.SeabedLevel = 0;
    s.UpdateDuanMianModel();
    EXPECT_NEAR(s.JiChuang.FrontToe.x, -2.25, 1e-5);
    EXPECT_NEAR(s.JiChuang.FrontToe.y, -5.25, 1e-5);
    // The back line from (13.9, −6) rises 4 over 4: it reaches the bed top
    // level at x = 14.9, within the top's test segment (0 … 15.4), which is
    // tested first.
    EXPECT_NEAR(s.JiChuang.BackToe.x, 14.9, 1e-5);
    EXPECT_NEAR(s.JiChuang.BackToe.y, -5, 1e-5);
}

TEST(GmSection, SecondWalksKeepTheirTestSegments) {
    // Lines that cross the top level only where the second walks' segments,
    // as the section has always drawn them, do not reach: the toes fall back
    // to the bed's own corners.
    Section s;
    s.ChenXiang->FrontX = 1;
    s.JiChuang.Top = 0;
    s.JiChuang.StructLeftX = 0;
    s.JiChuang.StructWidth = 13.4;
    s.FrontExcavation.X0 = 14.5;  // would cross the top within L + B + a_l
    s.FrontExcavation.Y0 = -1;
    s.FrontExcavation.SegCount = 0;
    s.FrontExcavation.AddSection(0, 2);
    s.BackExcavation.X0 = -1;  // would cross it within L − a_s
    s.BackExcavation.Y0 = -1;
    s.BackExcavation.SegCount = 0;
    s.BackExcavation.AddSection(0, 2);
    s.SeabedLevel = 5;
    s.JiSuanJiChuangXYLR();
    EXPECT_NEAR(s.JiChuang.FrontToe.x, -3, 1e-9);
    EXPECT_NEAR(s.JiChuang.FrontToe.y, -1, 1e-9);
    EXPECT_NEAR(s.JiChuang.BackToe.x, 16.4, 1e-9);
    EXPECT_NEAR(s.JiChuang.BackToe.y, -1, 1e-9);
}

TEST(GmSection, BackFaceAndWaveLevels) {
    Section s;
    s.BedTopLevel = -14;
    s.UpdateDuanMianModel();
    CDPtArray pts;
    s.ChenXiang->GetGouJianJiaoDian(pts);  // corner points
    EXPECT_NEAR(s.GetTYLX(-20), 12.4, 1e-12);  // the box's back face
    s.GaiBan.FrontX = 5;
    s.GaiBan.Width = 9;
    EXPECT_NEAR(s.GetTYLX(-20), 12.4, 1e-12);
    EXPECT_NEAR(s.GetTYLX(5), 14, 1e-12);  // above the top the slab's back edge
    s.GaiBan.Width = 0;
    s.ChenXiang->m_bNT_HB = 1;
    s.ChenXiang->GetGouJianJiaoDian(pts);
    EXPECT_NEAR(s.GetTYLX(-20), 12.65, 1e-12);
    s.BackFaceOption = 1;
    EXPECT_NEAR(s.GetTYLX(-20), 12.4, 1e-12);

    std::vector<double> levels;
    EXPECT_EQ(s.GetBoLangLiExtPos(levels), 2);
    EXPECT_NEAR(levels[0], -14 + 18.7, 1e-12);
    EXPECT_NEAR(levels[1], -14 + 0.7 + 1.5 * 3.7, 1e-12);
}

TEST(GmSection, Materials) {
    Section s;
    CMTMaterial_GJ concrete;
    concrete.Name = std::string(30, 'a') + "混凝土混凝土混凝土混凝土";  // 30 + 24 bytes
    concrete.GamaAbove = 25;
    s.SetMaterialGJ(1, 3, &concrete);
    EXPECT_EQ(s.GetMatIndexGJ(1), 3);
    EXPECT_EQ(s.GaiBan.Material.Name, std::string(30, 'a') + "混凝土混凝土混凝土");  // 48 of 49 GBK bytes
    EXPECT_DOUBLE_EQ(s.GaiBan.Material.GamaAbove, 25);
    s.SetMaterialGJ(2, 4, &concrete);
    EXPECT_EQ(s.GetMatIndexGJ(2), 4);
    EXPECT_EQ(s.GetMatIndexGJ(7), -1);
    CMTMaterial_TL stone;
    stone.FaiAbove = 45;
    s.SetMaterialTL(0, 1, 2, &stone);
    EXPECT_EQ(s.GetMatIndexTL(0, 1), 2);
    EXPECT_DOUBLE_EQ(s.JiChuang.Material[1].FaiAbove, 45);
    s.DiCeng.SoilDomain.Layers.resize(1);
    s.SetMaterialTL(1, 0, 5, &stone);
    EXPECT_EQ(s.GetMatIndexTL(1, 0), 5);
    EXPECT_DOUBLE_EQ(s.DiCeng.SoilDomain.Layers[0].FaiAbove, 45);
    EXPECT_EQ(s.GetMatIndexTL(2, 0), -1);
}

TEST(GmSection, NodesAndRegions) {
    Section s;
    int id = 1;
    CDMDiCeng model;
    s.Add_DomainKPt_One(&model, 1, 2, 0, 3, id);
    s.Add_DomainKPt_One(&model, 1, 3.002, 0, 3, id);   // 2 mm above: dropped
    s.Add_DomainKPt_One(&model, 1, 3.0005, 0, 3, id);  // 0.5 mm above: kept
    ASSERT_EQ(model.SoilDomain.NodesFix.size(), 2u);
    EXPECT_EQ(model.SoilDomain.NodesFix[0].No, 0);
    EXPECT_EQ(model.SoilDomain.NodesFix[1].No, -1);

    s.BedTopLevel = -14;
    s.SeabedLevel = -12;
    s.UpdateDuanMianModel();
    EXPECT_GT(s.DiCeng.SoilDomain.NodesFix.size(), 5u);
    EXPECT_EQ(s.DiCeng.SoilDomain.NodesFix.front().No, 0);

    s.Regions.resize(5);
    EXPECT_EQ(s.Form_DomainGouJian(), 1);
    ASSERT_EQ(s.Regions.size(), 3u);
    // Region [1]: the caisson outline lifted by its top (4.7), the slab on
    // its front 12.4 m raised by 0.8 (flush with the back face).
    const CDPtArray& main = s.Regions[1].Outline;
    ASSERT_EQ(main.GetSize(), 6);
    EXPECT_EQ(main[0], CDPoint(0, 4.7 + 0.8, 0));
    EXPECT_EQ(main[1], CDPoint(12.4, 4.7 + 0.8, 0));
    EXPECT_EQ(main[2], CDPoint(12.4, -14, 0));
    EXPECT_EQ(main[4], CDPoint(-1, -14 + 0.4, 0));
    EXPECT_DOUBLE_EQ(s.Regions[1].GamaAbove, 24);
    EXPECT_GT(s.Regions[2].Outline.GetSize(), 4);
}

TEST(GmSection, SlabPointsBesideTheWall) {
    Section s;
    s.BedTopLevel = -14;
    s.UpdateDuanMianModel();
    // The wall stands on the caisson in front of the slab, whose back edge
    // is flush with the caisson's back face: three slab points.
    s.XiongQiang.FrontX = -1;
    s.XiongQiang.m_b = 2;
    s.GaiBan.FrontX = 2;
    s.GaiBan.Width = 10.4;
    s.UpdateDuanMianModel();
    CDPtArray slab, all;
    EXPECT_EQ(s.Get_KeyPt_DMTuCeng_GaiBan(slab), 4);
    s.Get_KeyPt_DMTuCeng_ZhuTi(all);
    EXPECT_EQ(all[0], CDPoint(2, -0.8, 0));
    EXPECT_EQ(all[2], CDPoint(12.4, 0, 0));
    EXPECT_EQ(all[3], CDPoint(12.4, -0.8, 0));  // the caisson's first point after its corner
}

}  // namespace

}  // namespace duanmian_test
