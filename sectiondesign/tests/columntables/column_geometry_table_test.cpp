// Column geometry, force and axis tables: rows by member type and shape,
// the consistency rules, the sign rules and the axis labels.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/column_tables.h>

#include "support/grid_snapshot.h"

namespace column_geometry_table_test {

using Rows = std::vector<std::string>;

Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

int RowOf(const CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1); c && c->Text() == caption) return r;
    return -1;
}

TEST(SdColumnTableGeometry, RowsByShapeAndMemberType) {
    const struct {
        int type, shape;
        Rows captions;
    } cases[] = {
        {0, 0, {"构件类型", "截面形式", "b(mm)", "h(mm)"}},
        {0, 1, {"构件类型", "截面形式", "D(mm)"}},
        {0, 2, {"构件类型", "截面形式", "D(mm)", "d(mm)"}},
        {0, 3, {"构件类型", "截面形式", "b(mm)", "h(mm)", "D(mm)"}},
        {0, 4, {"构件类型", "截面形式"}},
        {1, 0, {"构件类型", "截面形式", "D(mm)"}},
    };
    for (const auto& c : cases) {
        CZhuJMData d;
        d.nGouJianType = c.type;
        d.nJMType = c.shape;
        CTabJiHeZhu t;
        t.m_pData = &d;
        t.UpdateTable();
        EXPECT_EQ(Captions(t), c.captions) << c.type << "/" << c.shape;
        if (c.type == 1) {
            EXPECT_EQ(d.nJMType, c.shape);  // shown round, kept as given
            EXPECT_EQ(t.GetCell(2, 2)->GetType(), CETCell::Type::Text);
            EXPECT_EQ(t.GetCell(2, 2)->Text(), "圆形");
        } else {
            EXPECT_EQ(t.GetCell(2, 2)->GetType(), CETCell::Type::Choice);
        }
    }
    CTabJiHeZhu empty;
    EXPECT_EQ(empty.ReSetCellData(), 1);
    EXPECT_EQ(empty.m_nHangNum, 0);
}

// A fill keeps the sizes as given (the run fits and rounds them); only the
// sketch's axis places, which are not stored, follow the section.
TEST(SdColumnTableGeometry, SizesKeptAsGivenAxesInside) {
    CZhuJMData ring;
    ring.nJMType = 2;
    ring.fD = 500;
    ring.fd = 450;
    CTabJiHeZhu t;
    t.m_pData = &ring;
    t.UpdateTable();
    EXPECT_EQ(ring.fd, 450.0f);

    CZhuJMData hole;
    hole.nJMType = 3;
    hole.fB = 400;
    hole.fH = 1000;
    hole.fD = 350;
    t.m_pData = &hole;
    t.UpdateTable();
    EXPECT_EQ(hole.fB, 400.0f);
    EXPECT_EQ(hole.fH, 1000.0f);

    CZhuJMData rect;
    rect.fB = 800;
    rect.fH = 600;
    rect.fAxisYPos = 900;
    rect.fAxisXPos = 600;  // equal: stays (strict test)
    t.m_pData = &rect;
    t.UpdateTable();
    EXPECT_EQ(rect.fAxisYPos, 400.0f);
    EXPECT_EQ(rect.fAxisXPos, 600.0f);
    rect.fAxisYPos = 800;
    t.UpdateTable();
    EXPECT_EQ(rect.fAxisYPos, 800.0f);

    rect.fB = 612.7f;
    t.UpdateTable();
    EXPECT_EQ(rect.fB, 612.7f);
    ASSERT_TRUE(t.CommitText(RowOf(t, "h(mm)"), 2, "733.9"));
    t.UpdateTable();
    EXPECT_EQ(rect.fH, 733.9f);

    // An edit that makes the pile cast-in-place makes it round.
    CZhuJMData pile;
    t.m_pData = &pile;
    t.UpdateTable();
    ASSERT_TRUE(t.Choose(1, 2, 1));
    EXPECT_EQ(pile.nGouJianType, 1);
    EXPECT_EQ(pile.nJMType, 1);
    EXPECT_FALSE(t.CommitText(RowOf(t, "b(mm)"), 2, "59"));
}

// A fill shows the forces of the shape and writes none: the others stay as
// given.
TEST(SdColumnTableForces, SignTipsAndShearsKept) {
    CZhuJMData d;
    d.fM2 = 5;
    d.fV1 = 300;
    d.fV2 = 200;
    CTabHeZaiZhu t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"轴力设计值 N (kN)", "弯矩设计值 M(kN.m)", "剪力设计值 V(kN)"}));
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "输入正值表示受压，输入负值表示受拉\n");
    EXPECT_EQ(t.GetCell(2, 2)->TipText(), "使上部受拉为正,下部受拉为负\n");
    EXPECT_EQ(t.GetCell(3, 2)->BoundAddress(), &d.fV2);
    EXPECT_EQ(t.GetTableState(), 1);
    EXPECT_EQ(d.fM2, 5.0f);
    EXPECT_EQ(d.fV1, 300.0f);
    EXPECT_EQ(d.fV2, 200.0f);

    d.nJMType = 1;  // the circle's shear is asked for
    d.fV1 = 100;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"轴力设计值 N (kN)", "弯矩设计值 M (kN.m)", "剪力设计值 V (kN)"}));
    EXPECT_EQ(t.GetCell(2, 2)->TipText(), "使下部受拉为正,上部受拉为负\n");
    EXPECT_EQ(t.GetCell(3, 2)->BoundAddress(), &d.fV1);
    EXPECT_EQ(d.fV2, 200.0f);
    EXPECT_EQ(d.fV1, 100.0f);

    d.nJMType = 2;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 2);
    EXPECT_EQ(d.fV1, 100.0f);
    const auto limits = t.GetCell(1, 2)->Limits();
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->first, -1000000);
}

TEST(SdColumnTableAxes, OffsetsLockAndLabels) {
    CZhuJMData d;
    d.szAxisX = "a";
    d.szAxisY = "a";
    CTabDingWei t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"b1(mm)", "h1(mm)", "X轴号", "Y轴号"}));
    EXPECT_EQ(d.szAxisX, "A");
    EXPECT_EQ(d.szAxisY, "a");
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(1, 2)->BoundAddress(), &d.fAxisYPos);
    EXPECT_EQ(t.GetCell(3, 2)->TipText(), "绘图参数，0:画圈不标号，空:不画圈也不标号");
    EXPECT_EQ(t.GetCell(3, 2)->ChoiceTexts().size(), 14u);

    d.nAxisLock = 0;
    d.szAxisX = "轴b12345678";  // 11 GBK bytes: cut on a character boundary
    t.UpdateTable();
    EXPECT_NE(t.GetCell(1, 2)->GetState(), 2);
    EXPECT_EQ(d.szAxisX, "轴B123456");
    ASSERT_TRUE(t.CommitText(4, 2, "c"));
    EXPECT_EQ(d.szAxisY, "c");
}

}  // namespace column_geometry_table_test
