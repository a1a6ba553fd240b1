/*
 * Checks the geometry a scheme derives from its platforms, segments, axes and joints. The
 * platforms in ZT lie one behind the other in y with the joints of SSF between them, and within a
 * platform the segments follow each other in x in the same way. Most tests start from the default
 * scheme, change a few spacings or levels and compare the answers with sums worked out by hand.
 * Counts have to be set before the new segments are reached by index. The last tests draw the plan
 * and the ground lines on a canvas in memory and read back the entities.
 */
#include "piermodel/pdqw_fangan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "piermodel/pdqw_jiegouduan.h"

namespace scheme_test {

// Lets a test compare the number, the order and the names of the platforms in one check.
std::vector<std::string> Names(const CPDQWFAData& data) {
    std::vector<std::string> names;
    for (const auto& p : data.ZT) names.push_back(p->GetBH());
    return names;
}

TEST(PmScheme, NewSchemeHasTwoPlatformsAndOneJoint) {
    CPDQWFangAn scheme;
    EXPECT_EQ(scheme.tag, -1);
    EXPECT_EQ(scheme.SecondId, -1);
    EXPECT_EQ(scheme.Name, "方案xxx");
    EXPECT_EQ(scheme.GetFangAnFileName(), "-1--1.xml");
    scheme.tag = 7;
    scheme.SecondId = 3;
    // The file name puts SecondId before tag.
    EXPECT_EQ(scheme.GetFangAnFileName(), "3-7.xml");

    const CPDQWFAData& data = *scheme.Data;
    EXPECT_EQ(data.ZTLX, 1);
    EXPECT_EQ(Names(data), (std::vector<std::string>{"前桩台", "后桩台"}));
    EXPECT_EQ(data.ZT[0]->tag, 1);
    EXPECT_EQ(data.ZT[1]->tag, 2);
    EXPECT_EQ(data.ZT[0]->ZZX.m_bMaTouQianYan, 1);
    EXPECT_EQ(data.ZT[1]->ZZX.m_aJianJu, (std::vector<double>{1.8, 5.2, 5.2, 5.2}));
    EXPECT_EQ(data.SSF, (std::vector<double>{0.04}));
    // The depths of both platforms and the joint between them. The second platform therefore
    // starts at 29.6 + 0.04 = 29.64, a value the later tests build on.
    EXPECT_NEAR(data.GetDY(), 29.6 + 0.04 + 17.4, 1e-9);
    EXPECT_NEAR(data.GetZTYs(1), 29.64, 1e-9);
    EXPECT_NEAR(data.GetMenJiGuiJu(0), 26.0, 1e-9);
    EXPECT_EQ(data.GetMenJiGuiJu(2), 0);
    EXPECT_EQ(data.LJNum, 2);
    EXPECT_EQ(data.LJSGQNum, 2);
    EXPECT_EQ(data.JXM, 0.5);
    EXPECT_EQ(data.TRPM.Y0, 10.0);
    EXPECT_EQ(data.HTPM.DX[0], 20);
    EXPECT_EQ(data.HTPM.DY[0], 10);
}

TEST(PmScheme, PlatformTypeSetsPlatformsJointsAndNames) {
    CPDQWFAData data;
    // Type t stands for t + 1 platforms with t joints between them, and each platform's tag is its
    // position counted from 1.
    data.SetZTLX(2);
    EXPECT_EQ(Names(data), (std::vector<std::string>{"前桩台", "中桩台", "后桩台"}));
    EXPECT_EQ(data.ZT[2]->tag, 3);
    EXPECT_EQ(data.SSF, (std::vector<double>{0.04, 0.04}));
    data.SetZTLX(0);
    EXPECT_EQ(Names(data), (std::vector<std::string>{"前桩台"}));
    EXPECT_TRUE(data.SSF.empty());
    EXPECT_EQ(data.ZTLX, 0);
    // A type outside 0 … 2 changes nothing.
    for (int t : {-1, 3, 9}) {
        data.SetZTLX(t);
        EXPECT_EQ(data.ZT.size(), 1u);
        EXPECT_EQ(data.ZTLX, 0);
    }
    data.ClearZT();
    EXPECT_EQ(data.GetDY(), 0);
    // Without platforms the length is a tiny positive number, not 0, so a comparison with exactly
    // 0 does not find an empty scheme.
    EXPECT_GT(data.GetDX(), 0);
    EXPECT_LT(data.GetDX(), 1e-300);
}

TEST(PmScheme, ExtentFollowsTheLongestPlatform) {
    CPDQWFAData data;
    data.ZT[1]->JGD[0]->HZX.m_aJianJu = {10, 10, 10, 10, 10};
    EXPECT_NEAR(data.GetDX(), 50, 1e-9);
    CPDQWFangAn scheme;
    scheme.Data->ZT[1]->JGD[0]->HZX.m_aJianJu = {10, 10, 10, 10, 10};
    scheme.Data->BottomLevel = -14;
    scheme.Data->TopLevel = 4;
    float v[9] = {};
    // The low corner, the high corner and the middle, three values each. The middle elevation v[8]
    // is (-14 + 4) / 2 = -5.
    scheme.GetExtent3D(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    EXPECT_FLOAT_EQ(v[3], 50);
    EXPECT_FLOAT_EQ(v[4], 47.04f);
    EXPECT_FLOAT_EQ(v[2], -14);
    EXPECT_FLOAT_EQ(v[8], -5);

    const CFRect rear = data.GetJGDExtent(1, 0);
    EXPECT_FLOAT_EQ(rear.y1, 29.64f);
    EXPECT_FLOAT_EQ(rear.x2, 50);
    EXPECT_FLOAT_EQ(rear.y2, 47.04f);
    // There is no third platform here, so the rectangle comes back empty.
    const CFRect none = data.GetJGDExtent(2, 0);
    EXPECT_EQ(none.x2, 0);
    double x = -1, y = -1;
    // Axis 2 lies 1.8 + 5.2 = 7.0 into the rear platform in y, and axis 3 lies 3 · 10 = 30 along
    // it in x.
    EXPECT_EQ(data.GetXYZhouXianJiaoDian(1, 0, 2, 3, &x, &y), 1);
    EXPECT_NEAR(x, 30, 1e-9);
    EXPECT_NEAR(y, 29.64 + 7.0, 1e-9);
    EXPECT_EQ(data.GetXYZhouXianJiaoDian(1, 1, 0, 0, &x, &y), 0);
}

TEST(PmScheme, GroundElevationsAndImaginarySurface) {
    CPDQWFAData data;
    data.KWPM.Y0 = -3;
    double n = 0, e = 0, b = 0, imaginary = 0;
    // x -1 is left of the ground lines and gets their start elevations.
    data.GetNMBG(-1, &n, &e, &b, &imaginary);
    EXPECT_EQ(n, 10.0);
    EXPECT_EQ(e, -3);
    EXPECT_EQ(b, 0);
    data.BottomLevel = -14;
    // Outputs that are not wanted may be null. The imaginary surface lies midway between the
    // bottom level and b: (-14 + 0) / 2 = -7, and further down (-14 + 10) / 2 = -2.
    data.GetNMBG(-1, nullptr, nullptr, &b, &imaginary);
    EXPECT_NEAR(imaginary, -7, 1e-12);
    data.GetNMBG(20, &n, nullptr, &b, &imaginary);
    EXPECT_NEAR(n, 16, 1e-9);  // 10 + 15 · 20/50
    EXPECT_NEAR(b, 10, 1e-9);
    EXPECT_NEAR(imaginary, -2, 1e-9);
}

TEST(PmScheme, SectionAxisOnAnotherPlatformMidwayGoesHigher) {
    CPDQWFAData data;
    // The axes stand at x 0, 1, 2 and 2.25. On the other platform, set up next, the first segment
    // covers 0 … 2 and the second starts at 2.5, after the joint of 0.5.
    data.ZT[0]->JGD[0]->HZX.m_aJianJu = {1, 1, 0.25};
    data.ZT[1]->SetJGDNum(2);
    data.ZT[1]->SSF = {0.5};
    data.ZT[1]->JGD[0]->HZX.m_aJianJu = {2};
    data.ZT[1]->JGD[1]->HZX.m_aJianJu = {2};
    int seg = -1, axis = -1;
    data.GetDuanMianZhouXian(0, 1, 1, &seg, &axis);  // x 1: between 0 and 2
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(axis, 1);
    // 2.25 is just as far from 2 as from 2.5, and the tie goes to the higher x even across the
    // joint.
    data.GetDuanMianZhouXian(0, 3, 1, &seg, &axis);  // x 2.25: past the segment end, the next one's axis 0
    EXPECT_EQ(seg, 1);
    EXPECT_EQ(axis, 0);
    data.GetDuanMianZhouXian(0, 2, 1, &seg, &axis);  // x 2: on axis 1
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(axis, 1);
    // On its own platform the axis keeps its number, with no search by x.
    data.GetDuanMianZhouXian(0, 3, 0, &seg, &axis);
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(axis, 3);
}

TEST(PmScheme, PileDistanceFromTheFrontLine) {
    CPDQWFAData data;
    CPDQWJieGouDuan& seg = *data.ZT[1]->JGD[0];
    ASSERT_NE(seg.AddZhuangMao(1, 1, nullptr), nullptr);
    CPDQWZhuang* pile = seg.AddZhuang(0, nullptr);
    // The steps below write through this pointer, so the test has to end here if no pile was made.
    ASSERT_NE(pile, nullptr);
    pile->YOFF = 0.2;
    pile->XOFF = 0.3;
    float d1 = 0, z1 = 0, d2 = 0, z2 = 0;
    // Vertical: the pile top, which holds the cap's and the pile's offsets in y.
    pile->ZZ = 1;
    // Platform start 29.64, 1.8 to the cap's axis 1 and the pile's YOFF. XOFF stays out for a
    // vertical pile, and top and toe share one distance.
    EXPECT_NEAR(data.GetDisToMTQYX(1, 0, 0, &d1, &z1, &d2, &z2), 29.64 + 1.8 + 0.2, 1e-6);
    EXPECT_FLOAT_EQ(d1, 31.64f);
    EXPECT_FLOAT_EQ(d2, 31.64f);
    EXPECT_FLOAT_EQ(z1, 1.6f);
    EXPECT_FLOAT_EQ(z2, -28.0f);
    // Raking towards +y: run sin 90° · (1.6 + 28) / 4 = 7.4; the result adds
    // XOFF and half the run.
    pile->ZZ = 0;
    pile->ALFA = 90;
    EXPECT_NEAR(data.GetDisToMTQYX(1, 0, 0, &d1, &z1, &d2, &z2), 31.64 + 0.3 + 3.7, 1e-6);
    // The toe distance holds the run but not XOFF: 31.64 + 7.4 = 39.04.
    EXPECT_NEAR(d2, 39.04f, 1e-4);
    // No positive batter: no run.
    pile->PB = 0;
    // PB divides in the run, so 0 has to be caught and taken as no run. XOFF still counts, because
    // the pile is not marked vertical.
    EXPECT_NEAR(data.GetDisToMTQYX(1, 0, 0, &d1, &z1, &d2, &z2), 31.64 + 0.3, 1e-6);
    EXPECT_FLOAT_EQ(d2, 31.64f);
    // Every index that names nothing gives 0 and leaves the outputs alone.
    d1 = -5;
    // Each index in turn is one past the end or -1 while the other two are valid, so every bound
    // is tried alone.
    for (auto [zt, s, p] : {std::tuple{2, 0, 0}, {-1, 0, 0}, {1, 1, 0}, {1, -1, 0}, {1, 0, 1}, {1, 0, -1}})
        EXPECT_EQ(data.GetDisToMTQYX(zt, s, p, &d1, &z1, &d2, &z2), 0);
    EXPECT_EQ(d1, -5);
}

TEST(PmScheme, SelectablePlanNumbersSegmentsFromOne) {
    CPDQWFAData data;
    data.ZT[0]->SetJGDNum(2);
    data.ZT[0]->SetJGDZZX();
    auto canvas = CBase_SGT::NewMemDxf();
    data.DrawSelZongTu(canvas.get());
    std::set<int> ids;
    std::set<std::string> texts;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = canvas->GetEntity(i);
        ids.insert(e->GetGJIndex());
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) texts.insert(t->text);
    }
    // Many entities share an id, hence the set. The numbering runs on across the platforms: 1 and
    // 2 in front, 3 behind.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
    // A platform with a single segment shows its name without a segment number.
    EXPECT_EQ(texts, (std::set<std::string>{"前桩台-结构段1", "前桩台-结构段2", "后桩台"}));
    // The current id is back at 0; otherwise whatever is drawn next would carry the last segment's
    // number.
    EXPECT_EQ(canvas->GetCurEntityID(), 0);
}

TEST(PmScheme, GroundLinesRegisterTheDashedType) {
    CPDQWFAData data;
    auto canvas = CBase_SGT::NewMemDxf();
    data.DrawNMX(canvas.get(), 0, 0);
    const DXF_LTYPE* dashed = canvas->GetLTypeDef("DASHED");
    ASSERT_NE(dashed, nullptr);
    std::set<std::string> texts;
    for (int i = 0; i < canvas->GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i))) texts.insert(t->text);
    // The texts are in a set, so 1 means that the label is there, not that it was drawn just once.
    for (const char* label : {"天然面", "开挖面", "回填面", "假想地表面"}) EXPECT_EQ(texts.count(label), 1u) << label;
}

}  // namespace scheme_test
