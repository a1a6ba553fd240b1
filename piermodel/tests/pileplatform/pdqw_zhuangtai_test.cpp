// The pile platform: defaults, segments and joints, positions along the
// wharf, and the ZT element.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "segment/segment_support.h"

namespace {

std::string PlatformXml(CPDQWZhuangTai& zt) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { zt.SaveData(&xml); });
}

// Reads the document under a check; the check's first fault.
std::string Load(CPDQWZhuangTai& zt, const std::string& bytes) {
    const pm_test::ScopedFileVersion version(5);
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    EXPECT_EQ(zt.LoadData(&xml), 1);
    return check.First();
}

TEST(PmPlatform, NewPlatform) {
    CPDQWZhuangTai zt;
    EXPECT_EQ(zt.tag, 1);
    EXPECT_EQ(zt.jgdNum, 1);
    ASSERT_EQ(zt.JGD.size(), 1u);
    EXPECT_EQ(zt.JGD[0]->BH, "JGD1");
    EXPECT_EQ(zt.JGD[0]->tag, 1);
    EXPECT_EQ(zt.JGD[0]->platformId, 1);
    EXPECT_TRUE(zt.SSF.empty());
    EXPECT_EQ(zt.yzxNum, 8);
    EXPECT_EQ(zt.ZZX.m_aJianJu, (std::vector<double>{1.8, 5.2, 5.2, 5.2, 5.2, 5.2, 1.8}));
    EXPECT_EQ(zt.MCH, 0.02);
    EXPECT_EQ(zt.MHCH, 0.02);
    EXPECT_EQ(zt.MCG, 24.0);
    EXPECT_EQ(zt.MHCG, 24.0);
    EXPECT_DOUBLE_EQ(zt.GetDY(), 29.6);
    EXPECT_DOUBLE_EQ(zt.GetDX(), 39.0);
}

TEST(PmPlatform, SegmentsAndJoints) {
    CPDQWZhuangTai zt;
    zt.tag = 4;
    zt.SetJGDNum(3);
    ASSERT_EQ(zt.JGD.size(), 3u);
    EXPECT_EQ(zt.JGD[1]->BH, "JGD2");
    EXPECT_EQ(zt.JGD[2]->BH, "JGD3");
    EXPECT_EQ(zt.JGD[2]->tag, 3);
    EXPECT_EQ(zt.JGD[2]->platformId, 4);
    EXPECT_EQ(zt.SSF, (std::vector<double>{0.02, 0.02}));
    zt.SetJGDNum(1);
    EXPECT_EQ(zt.JGD.size(), 1u);
    EXPECT_TRUE(zt.SSF.empty());
    zt.ClearJGD();
    EXPECT_EQ(zt.jgdNum, 1);
    EXPECT_EQ(zt.GetDX(), 0);
    zt.SetJGDNum(2);
    EXPECT_EQ(zt.SSF.size(), 1u);  // one fewer than the segments

    CPDQWZhuangTai axes;
    axes.SetYZXNum(6);
    axes.SetJGDNum(2);
    EXPECT_EQ(axes.JGD[1]->yzxNum, 8);  // new segments wait for SetJGDZZX
    axes.SetJGDZZX();
    EXPECT_EQ(axes.JGD[1]->yzxNum, 6);
    EXPECT_EQ(axes.JGD[1]->ZZX.m_aJianJu, axes.ZZX.m_aJianJu);
}

TEST(PmPlatform, SegmentStarts) {
    CPDQWZhuangTai zt;
    zt.SetJGDNum(2);
    zt.SSFS = 0.5;
    zt.JGD[0]->HZX.m_aJianJu = {2, 8, 8, 2};
    zt.JGD[1]->HZX.m_aJianJu = {3, 12, 12, 3};
    EXPECT_DOUBLE_EQ(zt.GetJGDXs(0), 0.5);
    EXPECT_DOUBLE_EQ(zt.GetJGDXs(1), 0.5 + 20.02);
    EXPECT_DOUBLE_EQ(zt.GetJGDXs(2), 0.5 + 50.02);
    EXPECT_DOUBLE_EQ(zt.GetDX(), 50.02);

    CPDQWZhuangTai one;
    auto drawn = CBase_SGT::NewMemDxf();
    one.DrawJGD(drawn.get(), 100, 200, 1);
    auto axes = CBase_SGT::NewMemDxf();
    one.JGD[0]->DrawZhouXian(axes.get(), 100, 200, 1, 1);
    EXPECT_GT(drawn->GetEntityCount(), 0);
    EXPECT_EQ(drawn->GetEntityCount(), axes->GetEntityCount());
    EXPECT_EQ(drawn->GetFRect().x1, axes->GetFRect().x1);
}

TEST(PmPlatform, EmptyJointTextHoldsNoJoints) {
    CPDQWZhuangTai zt;
    zt.SetJGDNum(3);
    std::string bytes = PlatformXml(zt);
    const std::string joints = "<SSF NUM=\"2\">0.020000,0.020000</SSF>";
    ASSERT_NE(bytes.find(joints), std::string::npos) << bytes.substr(bytes.find("<SSF"), 60);
    bytes.replace(bytes.find(joints), joints.size(), "<SSF NUM=\"7\"></SSF>");
    CPDQWZhuangTai back;
    EXPECT_EQ(Load(back, bytes), "");
    EXPECT_TRUE(back.SSF.empty());
    EXPECT_EQ(back.JGD.size(), 3u);
}

TEST(PmPlatform, GoldenRoundTrip) {
    const std::string path = std::string(PIERMODEL_FIXTURES) + "/segment/platform.xml";
    std::string golden;
    ASSERT_TRUE(winport::ReadFileBytes(path, golden));
    CPDQWZhuangTai zt;
    EXPECT_EQ(Load(zt, golden), "");
    EXPECT_EQ(zt.JGD.size(), 2u);
    EXPECT_EQ(PlatformXml(zt), golden);
}

TEST(PmPlatform, PileTopsOnThePlatformsAxes) {
    // Six longitudinal axes of other spacings than a new segment's: the
    // pile tops after loading follow the platform's axes, and loading and
    // saving leaves the file as it was.
    CPDQWZhuangTai zt;
    zt.SetYZXNum(6);
    zt.ZZX.m_aJianJu = {2.0, 6.5, 6.5, 6.5, 2.0};
    zt.SetJGDZZX();
    CPDQWJieGouDuan& seg = *zt.JGD[0];
    pm_test::FrameSegment(seg);
    const std::string bytes = PlatformXml(zt);
    CPDQWZhuangTai back;
    EXPECT_EQ(Load(back, bytes), "");
    const CPDQWJieGouDuan& read = *back.JGD[0];
    ASSERT_EQ(read.Z.size(), 24u);
    EXPECT_DOUBLE_EQ(read.Z[1]->Y, 2.0 + 6.5);  // the cap on axis B
    EXPECT_DOUBLE_EQ(read.Z[3]->Y, 2.0 + 6.5 * 3);
    EXPECT_EQ(PlatformXml(back), bytes);

    // A segment read alone computes at the end of its own reading.
    CPDQWJieGouDuan alone;
    const pm_test::ScopedFileVersion version(5);
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    alone.LoadData(&xml);
    EXPECT_DOUBLE_EQ(alone.Z[1]->Y, 1.8 + 5.2);
}

// Pile tops stored where the platform's axes do not put them: loading
// places them on the axes again, as the platform's segments were built.
TEST(PmLoadedPlatformAxes, StoredPileTopsGiveWayToTheAxes) {
    CPDQWZhuangTai zt;
    zt.SetYZXNum(6);
    zt.ZZX.m_aJianJu = {2.0, 6.5, 6.5, 6.5, 2.0};
    zt.SetJGDZZX();
    CPDQWJieGouDuan& seg = *zt.JGD[0];
    pm_test::FrameSegment(seg);
    const std::string bytes = PlatformXml(zt);
    std::string moved = bytes;
    for (const char* stored : {R"((<Z\s[^>]*\sX=")[^"]*")", R"((<Z\s[^>]*\sY=")[^"]*")"})
        moved = std::regex_replace(moved, std::regex(stored), "$1-77\"");
    ASSERT_NE(moved, bytes);
    CPDQWZhuangTai back;
    EXPECT_EQ(Load(back, moved), "");
    const CPDQWJieGouDuan& read = *back.JGD[0];
    ASSERT_EQ(read.Z.size(), seg.Z.size());
    ASSERT_EQ(read.Z.size(), 24u);
    for (std::size_t i = 0; i < seg.Z.size(); ++i) {
        EXPECT_DOUBLE_EQ(read.Z[i]->X, seg.Z[i]->X) << i;
        EXPECT_DOUBLE_EQ(read.Z[i]->Y, seg.Z[i]->Y) << i;
    }
    EXPECT_DOUBLE_EQ(read.Z[3]->Y, 2.0 + 6.5 * 3);
    EXPECT_EQ(PlatformXml(back), bytes);
}

TEST(PmPlatform, DamagedFilesAreNoted) {
    CPDQWZhuangTai zt;
    zt.SetJGDNum(2);
    pm_test::FrameSegment(*zt.JGD[1]);
    const std::string bytes = PlatformXml(zt);
    const std::size_t second = bytes.find("<JGD ID=\"2\"");
    ASSERT_NE(second, std::string::npos);
    const std::string cut = bytes.substr(0, bytes.find("<ZL ", second));
    CPDQWZhuangTai back;
    EXPECT_EQ(Load(back, cut), "缺少元素ZL");
    EXPECT_EQ(back.JGD.size(), 2u);  // the cut one with what it held

    // A million segments claimed: those in the file are made.
    std::string many = bytes;
    const std::string count = "<JGDS NUM=\"2\"";
    many.replace(many.find(count), count.size(), "<JGDS NUM=\"1000000\"");
    CPDQWZhuangTai claimed;
    EXPECT_EQ(Load(claimed, many), "缺少元素JGD");
    EXPECT_EQ(claimed.JGD.size(), 2u);

    // More than 20 longitudinal axes: the platform keeps its own.
    CPDQWZhuangTai wide;
    wide.SetYZXNum(21);
    CPDQWZhuangTai target;
    EXPECT_EQ(Load(target, PlatformXml(wide)), "元素ZZX的纵轴线超过20根");
    EXPECT_EQ(target.yzxNum, 8);
    EXPECT_EQ(target.JGD[0]->yzxNum, 8);

    CPDQWZhuangTai none;
    EXPECT_EQ(Load(none, "<SCHEME></SCHEME>"), "缺少元素ZT");
    EXPECT_EQ(none.JGD.size(), 1u);
    EXPECT_EQ(none.LoadData(nullptr), 0);
    EXPECT_EQ(none.SaveData(nullptr), 0);
}

}  // namespace
