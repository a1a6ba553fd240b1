// Grade, bar-range and other-settings tables, and the float limits of the
// grid cells.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/beam_tables.h>

#include "support/grid_snapshot.h"

namespace beam_grade_table_test {

namespace {

using Rows = std::vector<std::string>;

// Rows without a cell in the column are skipped, so a position in the result is not necessarily a
// row number.
Rows Captions(const CEasyTableWnd& t, int column = 1) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, column)) out.push_back(c->Text());
    return out;
}

// Finds the first row whose column 1 text matches exactly. Rows count from 1, so -1 cannot be
// mistaken for a row, and callers check for a result above 0 where a missing row would spoil later
// steps.
int RowOf(const CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1); c && c->Text() == caption) return r;
    return -1;
}

// Googletest builds a new fixture for each test, so each one starts with edition 2011 and custom
// materials off, whatever an earlier test had set.
class SdBeamTableGrade : public ::testing::Test {
protected:
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::Scoped<int> custom{G_bCustomRC, 0};
};

TEST_F(SdBeamTableGrade, GradeRowsByMember) {
    CLiangJMData d;
    CTabDengJiLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"混凝土等级", "上部纵筋级别", "下部纵筋级别", "箍筋级别", "配筋计算方式"}));
    EXPECT_EQ(t.GetCell(5, 2)->GetType(), CETCell::Type::Check);

    d.m_nKind = 0;
    d.m_nBeamType = 1;
    // Load form 1 adds the load distance row, which pushes the span down to row 8. With the
    // default form the span is in row 7.
    d.m_nLoadForm = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"混凝土等级", "上部纵筋级别", "下部纵筋级别", "分布筋级别", "配筋计算方式", "荷载形式",
                                 "荷载距离(m)", "计算跨度(m)", "计算部位"}));
    EXPECT_EQ(t.GetCell(5, 2)->Text(), "单筋");
    const CETCell* span = t.GetCell(8, 2);
    // The limits are optional, so their presence has to be asserted before the next line
    // dereferences them.
    ASSERT_TRUE(span->Limits().has_value());
    EXPECT_EQ(span->Limits()->second, 100);
    EXPECT_EQ(span->ChoiceTexts().size(), 19u);

    CLiangJMData composite;
    composite.m_nKind = 1;
    composite.m_bYYL = 1;
    composite.m_nLoadForm = 1;
    // The same table is pointed at another member. The deep beam's load rows must vanish even
    // though this member also has load form 1.
    t.m_pData = &composite;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"预制砼等级", "现浇砼等级", "顶部纵筋级别", "上部纵筋级别", "下部纵筋级别", "箍筋级别"}));
    EXPECT_EQ(composite.m_nLoadForm, 1);  // kept: the run takes none

    CLiangJMData cap;
    cap.m_nKind = 4;
    t.m_pData = &cap;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"混凝土等级", "上部纵筋级别", "下部纵筋级别", "配筋计算方式"}));
}

TEST_F(SdBeamTableGrade, SteelGradeChangeResetsDiameterRanges) {
    CLiangJMData d;
    d.m_nZJGrade[0] = 1;  // bottom group already grade 1
    CTabDengJiLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    const int upper = RowOf(t, "上部纵筋级别");
    ASSERT_GT(upper, 0);
    const CETCell* cell = t.GetCell(upper, 2);
    const auto& texts = cell->ChoiceTexts();
    // The choice is looked up by its text, so the test does not depend on where HPB300 stands in
    // the list.
    const auto hpb = std::find(texts.begin(), texts.end(), "HPB300");
    ASSERT_NE(hpb, texts.end());
    ASSERT_TRUE(t.Choose(upper, 2, static_cast<int>(hpb - texts.begin())));
    EXPECT_EQ(d.m_nZJGrade[1], 1);
    // The three numbers are minimum, chosen and maximum diameter. Each group follows its own
    // grade: groups 1 and 0 have grade 1 and get 8, 10, 10, while group 2 keeps another grade and
    // has 12, 14, 32.
    EXPECT_EQ((std::vector<int>{d.m_nZJDMin[1], d.m_nZJD[1], d.m_nZJDMax[1]}), (std::vector<int>{8, 10, 10}));
    EXPECT_EQ((std::vector<int>{d.m_nZJDMin[0], d.m_nZJD[0], d.m_nZJDMax[0]}), (std::vector<int>{8, 10, 10}));
    EXPECT_EQ((std::vector<int>{d.m_nZJDMin[2], d.m_nZJD[2], d.m_nZJDMax[2]}), (std::vector<int>{12, 14, 32}));

    t.UpdateTable();
    const int stirrup = RowOf(t, "箍筋级别");
    // Zeroed first, so the diameters checked below can only come from the AfterDataChange call.
    // That call is made directly, without a choice in the grid.
    d.m_nGJD[0] = d.m_nGJD[1] = d.m_nGJD[2] = 0;
    d.m_nGJGrade = 3;
    t.AfterDataChange(stirrup, 2);
    EXPECT_EQ((std::vector<int>{d.m_nGJD[0], d.m_nGJD[1], d.m_nGJD[2]}), (std::vector<int>{12, 14, 32}));
    d.m_nGJGrade = 1;
    t.AfterDataChange(stirrup, 2);
    EXPECT_EQ((std::vector<int>{d.m_nGJD[0], d.m_nGJD[1], d.m_nGJD[2]}), (std::vector<int>{8, 10, 10}));
    // Other rows and columns reset nothing.
    d.m_nZJD[1] = 22;
    t.AfterDataChange(RowOf(t, "混凝土等级"), 2);
    t.AfterDataChange(upper, 1);
    EXPECT_EQ(d.m_nZJD[1], 22);
}

TEST_F(SdBeamTableGrade, CustomMaterialRowsResetNothing) {
    // Lives inside the test body, so it takes effect after the fixture's own setting of 0 and ends
    // before it.
    calcframe::Scoped<int> on(G_bCustomRC, 1);
    CLiangJMData d;
    // One concrete, one bar group and the stirrups are custom, which is why three buttons and
    // three library rows are expected below.
    d.m_CustomRC.m_bCustomCon[0] = d.m_CustomRC.m_bCustomZJ[1] = d.m_CustomRC.m_bCustomGJ = 1;
    CTabDengJiLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    std::vector<int> buttons;
    // Scans row by row, so the button codes are collected from top to bottom and their order is
    // checked too.
    for (int r = 1; r <= t.m_nHangNum; ++r)
        for (int c = 1; c <= 3; ++c)
            if (const CETCell* cell = t.GetCell(r, c); cell && cell->HasButton()) buttons.push_back(cell->ButtonCode());
    EXPECT_EQ(buttons, (std::vector<int>{20120518, 20120619 + 1, 20141014}));
    d.m_nZJD[1] = 22;
    int libraryRows = 0;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetCell(r, 1) && t.GetCell(r, 1)->Text().find("材料号") != std::string::npos) {
            ++libraryRows;
            t.AfterDataChange(r, 2);
        }
    // Without this count the test would pass even if no caption matched and AfterDataChange had
    // never been called.
    EXPECT_EQ(libraryRows, 3);
    EXPECT_EQ(d.m_nZJD[1], 22);
}

// This grid holds two caption and value pairs per row, in columns 1 and 2 and columns 3 and 4, so
// captions are read from columns 1 and 3.
TEST_F(SdBeamTableGrade, BarRangeRows) {
    CLiangJMData d;
    CTabGJFanWeiLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(t.m_nInt[0], 25);
    EXPECT_EQ(Captions(t), (Rows{"上部纵筋直径(mm)", "箍筋直径(mm)"}));
    EXPECT_EQ(Captions(t, 3), (Rows{"下部纵筋直径(mm)", "箍筋肢数"}));
    const CETCell* legs = t.GetCell(2, 4);
    EXPECT_EQ(legs->BoundAddress(), &d.m_nGJLegs);
    EXPECT_EQ(legs->TipText(), "箍筋肢数选择");
    EXPECT_EQ(legs->Limits()->first, 2);
    // Comparing with an optional tells an explicit colour 0 from no colour at all.
    EXPECT_EQ(t.GetCell(1, 3)->TextColour(), std::optional<ui::Colour>(0));

    d.m_nKind = 1;
    d.m_bYYL = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"顶部纵筋直径(mm)", "上部纵筋直径(mm)", "下部纵筋直径(mm)", "箍筋直径(mm)"}));
    EXPECT_EQ(Captions(t, 3), (Rows{"顶部纵筋根数", "上部纵筋根数", "下部纵筋根数", "箍筋肢数"}));
    // The top bars need at least 2, while the bottom bars, in row 3 and bound to index 0, may be
    // 0.
    EXPECT_EQ(t.GetCell(1, 4)->Limits()->first, 2);
    EXPECT_EQ(t.GetCell(3, 4)->Limits()->first, 0);
    EXPECT_EQ(t.GetCell(3, 4)->BoundAddress(), &d.m_nZJNum[0]);

    // Without prestress the bottom bar row goes and the top count cell becomes blank, though it
    // must still exist.
    d.m_bYYL = 0;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"顶部纵筋直径(mm)", "上部纵筋直径(mm)", "箍筋直径(mm)"}));
    EXPECT_EQ(t.GetCell(1, 4)->Text(), "");

    d.m_nKind = 0;
    d.m_nBeamType = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"上部纵筋直径(mm)", "水平筋直径(mm)"}));
    EXPECT_EQ(t.GetCell(2, 2)->Limits()->second, 50);
    // The beam type is still 1 from the step above, so this also shows that kind 4 takes
    // precedence over it.
    d.m_nKind = 4;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"上部纵筋直径(mm)"}));
}

TEST_F(SdBeamTableGrade, OtherSettingsRows) {
    CLiangJMData d;
    d.m_fT = 0;
    CTabGJQiTaLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"正截面抗弯计算", "斜截面抗剪计算", "as下(mm)", "as上(mm)"}));
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
    // The torque shows the torsion rows; the switch stays as given (the
    // run derives it).
    d.m_fT = 20;
    t.UpdateTable();
    EXPECT_EQ(d.m_bTorsion, 0);
    EXPECT_EQ(Captions(t), (Rows{"正截面抗弯计算", "斜截面抗剪计算", "抗扭计算", "as下(mm)", "as上(mm)", "抗扭计算ζ值"}));
    EXPECT_EQ(t.GetCell(3, 2)->Text(), "√");
    // ζ: the single-precision bounds accept their own decimal texts.
    for (const char* ok : {"0.6", "1.7", "1.2"}) EXPECT_TRUE(t.CommitText(6, 2, ok)) << ok;
    for (const char* bad : {"0.59", "1.71"}) EXPECT_FALSE(t.CommitText(6, 2, bad)) << bad;

    CLiangJMData slab;
    slab.m_nKind = 2;
    // A negative moment puts the tension side at the top, and the lower as cell then has state 0.
    slab.m_fM = -10;
    t.m_pData = &slab;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"正截面抗弯计算", "as下(mm)", "as上(mm)"}));
    EXPECT_EQ(t.GetCell(2, 2)->GetState(), 0);

    CLiangJMData cap;
    cap.m_nKind = 4;
    t.m_pData = &cap;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"正截面抗弯计算", "as(mm)"}));

    CLiangJMData composite;
    composite.m_nKind = 1;
    composite.m_dT2Q = 3;
    t.m_pData = &composite;
    t.UpdateTable();
    EXPECT_EQ(RowOf(t, "抗扭计算"), 3);  // from the spare stage values
    EXPECT_EQ(composite.m_bTorsion, 0);
    EXPECT_EQ(RowOf(t, "as现浇(mm)"), 6);

    CLiangJMData deep;
    deep.m_nBeamType = 1;
    t.m_pData = &deep;
    t.UpdateTable();
    const int asv = RowOf(t, "竖向分布筋Asv");
    ASSERT_GT(asv, 0);
    EXPECT_FALSE(t.CommitText(asv, 2, "abc"));
    EXPECT_TRUE(t.CommitText(asv, 2, "")) << t.LastRefusal();
    EXPECT_EQ(deep.m_strAsv, "D14@100");
}

// Uses a bare grid without a table class, so the row count is set by hand after the cell is added.
TEST(SdBeamTableCells, FloatLimitsCompareTheStoredFloat) {
    CEasyTableWnd grid;
    float value = 1.0f;
    CETCell* cell = grid.AddFloat(1, 1, &value, "%.2f");
    // As a double, 0.6f is about 0.60000002, slightly above 0.6. Comparing the typed text as a
    // double would refuse the lower bound itself, so the text has to become a float first.
    cell->SetLimit(0.6f, 1.7f);
    grid.m_nHangNum = 1;
    std::string reason;
    EXPECT_TRUE(cell->Parse("0.6", reason).has_value());
    EXPECT_TRUE(cell->Parse("1.7", reason).has_value());
    EXPECT_FALSE(cell->Parse("0.59", reason).has_value());
    EXPECT_FALSE(cell->Parse("1.71", reason).has_value());
    EXPECT_EQ(cell->Format(), "%.2f");
    EXPECT_EQ(cell->BoundAddress(), &value);
    EXPECT_EQ(grid.AddText(1, 2, "x")->BoundAddress(), nullptr);
    EXPECT_FALSE(grid.GetCell(1, 2)->Limits().has_value());
}

}  // namespace

namespace {

// Golden rows of the other-settings table of an ordinary beam under torsion
// and of a deep beam.
TEST_F(SdBeamTableGrade, OtherSettingsGoldenRows) {
    CLiangJMData d;
    d.m_fT = 20;
    CTabGJQiTaLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    // The torsion switch is listed here, yet its cell comes out as @?, so the check is bound to
    // some other variable. That is how it can show a tick while m_bTorsion keeps its given value.
    const sdtest::Bindings names = {{&d.m_bFlexure, "flexure"}, {&d.m_bShear, "shear"}, {&d.m_bTorsion, "torsion"},
                                    {&d.m_dAs[0], "as0"},       {&d.m_dAs[1], "as1"},   {&d.m_fZeta, "zeta"},
                                    {&d.m_strAsv, "asv"}};
    const std::string as = "{5;8;10;12;15;20;25;30;35;40;50;60;70;80;90;200}";
    EXPECT_EQ(sdtest::DetailedSnapshot(t, names, 2),
              (Rows{"1,1:text:正截面抗弯计算||||1||", "1,2:check:√|@flexure|||2||",
                    "2,1:text:斜截面抗剪计算||||1||", "2,2:check:√|@shear|||2||",
                    "3,1:text:抗扭计算||||1||", "3,2:check:√|@?|||2||",
                    "4,1:text:as下(mm)||||1||",
                    "4,2:double:60|@as0|%.0f|[5,200]|1|" + as + "|截面下部钢筋合力点至截面边缘的距离(mm)",
                    "5,1:text:as上(mm)||||1||",
                    "5,2:double:60|@as1|%.0f|[5,200]|1|" + as + "|截面上部钢筋合力点至截面边缘的距离(mm)",
                    "6,1:text:抗扭计算ζ值||||1||",
                    "6,2:float:1.20|@zeta|%.2f|[0.6,1.7]|1|{0.6;0.7;0.8;0.9;1.0;1.1;1.2;1.3;1.4;1.5;1.6;1.7}|"
                    "抗扭计算ζ值\n  为受扭构件纵向钢筋与箍筋的配筋强度比值,\n对于纯扭构件要求 0.6<=ζ<=1.7, 通常取1.2。"}));

    CLiangJMData deep;
    deep.m_nBeamType = 1;
    t.m_pData = &deep;
    t.UpdateTable();
    const Rows rows = sdtest::Snapshot(t, 2);
    // Stops the test before rows 8 and 9 are indexed. Five rows of two cells make ten entries, so
    // index 8 is row 5, column 1.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[8], "5,1:text:竖向分布筋Asv");
    EXPECT_EQ(rows[9], "5,2:string:D14@100:    为深梁抗剪计算时预先假定的竖向分布钢筋。\n    按两肢计算。\n");
}

TEST_F(SdBeamTableGrade, DeepBeamGradeGoldenRows) {
    // The load form is left at its default here, so there is no distance row and the table has
    // eight rows instead of nine.
    CLiangJMData d;
    d.m_nBeamType = 1;
    CTabDengJiLiang t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(sdtest::Snapshot(t, 2),
              (Rows{"1,1:text:混凝土等级", "1,2:choice:C25", "2,1:text:上部纵筋级别", "2,2:choice:HRB400",
                    "3,1:text:下部纵筋级别", "3,2:choice:HRB400", "4,1:text:分布筋级别", "4,2:choice:HPB300",
                    "5,1:text:配筋计算方式", "5,2:text:单筋", "6,1:text:荷载形式", "6,2:check:均布荷载",
                    "7,1:text:计算跨度(m)", "7,2:float:6.00:    深梁的计算跨度，应小于5倍的截面高度。",
                    "8,1:text:计算部位", "8,2:check:跨中:支座：指连续的深梁中间支座截面；\n跨中：指简支和连续的深梁跨中截面。"}));
}

}  // namespace

}  // namespace beam_grade_table_test
