// Column grade and option, bar range and other-settings tables: rows by
// prestress, shape, member type, seismic switch, axial force and shears.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/column_tables.h>

#include "support/grid_snapshot.h"

namespace column_grade_table_test {

using Rows = std::vector<std::string>;

// Reads column 1 from row 1 to m_nHangNum, as table indices start at 1. Rows without a cell there
// are skipped, so the list can be shorter than the row count.
Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

// Needs the full caption to match, units included; part of a caption is not found.
bool Shows(const CEasyTableWnd& t, const std::string& caption) {
    for (const std::string& c : Captions(t))
        if (c == caption) return true;
    return false;
}

// Googletest builds a new fixture for each test, so each one starts with edition 2011 and
// user-defined materials off, whatever an earlier test did to these globals.
class SdColumnTableGrades : public ::testing::Test {
protected:
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::Scoped<int> custom{G_bCustomRC, 0};
};

TEST_F(SdColumnTableGrades, RowsOfADefaultColumn) {
    CZhuJMData d;
    d.fV1 = d.fV2 = 0.0005f;  // within the tolerance: no shear span row
    CTabDengJiZhu t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"混凝土等级", "纵筋级别", "箍筋级别", "是否考虑抗震", "计算长度(m)",
                                 "初始附加偏心距(mm)", "小偏压计算选项"}));
    EXPECT_EQ(t.GetNeedWidth(), 322);

    // One shear above the tolerance is enough for the shear span row, as fV1 stays at 0.0005. The
    // seismic switch brings in its factor, member type 1 the construction factor, and the round
    // shape drops the small-eccentricity option.
    d.fV2 = 10;
    d.bKangZhen = 1;
    d.nGouJianType = 1;
    d.nJMType = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"混凝土等级", "纵筋级别", "箍筋级别", "是否考虑抗震", "抗震调整系数", "计算长度(m)",
                                 "初始附加偏心距(mm)", "施工工艺系数", "计算剪跨比"}));
}

// Hidden factors are not shown and stay as given.
TEST_F(SdColumnTableGrades, HiddenFactorsKept) {
    CZhuJMData d;
    d.nGouJianType = 1;
    d.nJMType = 1;
    d.fSGGYXS = 0.8f;
    d.fKangZhenXS = 0.75f;
    d.fN = -10;  // tension: no construction factor
    CTabDengJiZhu t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_FALSE(Shows(t, "施工工艺系数"));
    EXPECT_FALSE(Shows(t, "抗震调整系数"));
    EXPECT_EQ(d.fSGGYXS, 0.8f);
    EXPECT_EQ(d.fKangZhenXS, 0.75f);

    // Zero is the boundary and does not count as tension, so the construction factor row returns
    // with the value it held while hidden.
    d.fN = 0;
    d.fSGGYXS = 0.8f;
    t.UpdateTable();
    EXPECT_TRUE(Shows(t, "施工工艺系数"));
    EXPECT_EQ(d.fSGGYXS, 0.8f);
    d.nGouJianType = 0;  // a precast pile
    t.UpdateTable();
    EXPECT_FALSE(Shows(t, "施工工艺系数"));
    EXPECT_EQ(d.fSGGYXS, 0.8f);
}

// Prestress removes the longitudinal bar rows of shape 0 but not those of shape 1. Shapes 2 and 4
// have no stirrup rows, and shape 1 keeps the stirrup diameter without the legs.
TEST_F(SdColumnTableGrades, PrestressAndShapeDecideTheBarRows) {
    const struct {
        int shape, prestressed;
        bool barGrade, stirrupGrade, option;
        Rows ranges;
    } cases[] = {
        {0, 0, true, true, true, {"纵筋直径1(mm)", "纵筋直径2(mm)", "箍筋直径(mm)", "箍筋肢数"}},
        {0, 1, false, true, true, {"箍筋直径(mm)", "箍筋肢数"}},
        {1, 1, true, true, false, {"纵筋直径1(mm)", "纵筋直径2(mm)", "箍筋直径(mm)"}},
        {2, 0, true, false, false, {"纵筋直径1(mm)", "纵筋直径2(mm)"}},
        {3, 0, true, true, true, {"纵筋直径1(mm)", "纵筋直径2(mm)", "箍筋直径(mm)", "箍筋肢数"}},
        {4, 0, true, false, true, {"纵筋直径1(mm)", "纵筋直径2(mm)"}},
    };
    for (const auto& c : cases) {
        CZhuJMData d;
        d.nJMType = c.shape;
        d.bYYL = c.prestressed;
        // Differs from the two legs of a circle, so a fill that wrote the legs back would show up
        // in the last check of the loop.
        d.nGJZhiShu = 6;
        CTabDengJiZhu grades;
        grades.m_pData = &d;
        grades.UpdateTable();
        EXPECT_EQ(Shows(grades, "纵筋级别"), c.barGrade) << c.shape << "/" << c.prestressed;
        EXPECT_EQ(Shows(grades, "箍筋级别"), c.stirrupGrade) << c.shape;
        EXPECT_EQ(Shows(grades, "小偏压计算选项"), c.option) << c.shape;
        CTabGJFanWeiZhu ranges;
        ranges.m_pData = &d;
        ranges.UpdateTable();
        EXPECT_EQ(Captions(ranges), c.ranges) << c.shape << "/" << c.prestressed;
        EXPECT_EQ(d.nGJZhiShu, 6) << c.shape;  // a circle's two legs are the run's
    }
}

TEST_F(SdColumnTableGrades, LegsCellAndUserDefinedBarGrade) {
    // Overrides the fixture's 0 for this test; the user-defined bar set further down is meant to
    // count with this switch on.
    calcframe::Scoped<int> on(G_bCustomRC, 1);
    CZhuJMData d;
    CTabGJFanWeiZhu t;
    t.m_pData = &d;
    t.UpdateTable();
    // Row 4 holds the stirrup legs for a default column, after the two bar diameters and the
    // stirrup diameter.
    const CETCell* legs = t.GetCell(4, 2);
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->TipText(), "箍筋肢数选择");
    // Asserted because the next line dereferences the optional.
    ASSERT_TRUE(legs->Limits().has_value());
    EXPECT_EQ(legs->Limits()->second, 20);
    EXPECT_FALSE(t.CommitText(4, 2, "21"));
    // Kept as a copy, since the next fill rebuilds the rows and the old choices are needed for the
    // comparison.
    const std::vector<std::string> grade3 = t.GetCell(1, 2)->ChoiceTexts();

    d.CustomRC.m_bCustomZJ[0] = 1;
    d.CustomRC.m_ZJProp[0].n = 1;  // the user-defined bar keeps grade 1
    t.UpdateTable();
    // Requires only that the diameter choices change with the bar grade; it does not fix which
    // ones are offered.
    EXPECT_NE(t.GetCell(1, 2)->ChoiceTexts(), grade3);
}

TEST_F(SdColumnTableGrades, OtherSettings) {
    CZhuJMData d;
    d.bFullMinPJ = 1;
    CTabGJQiTaZhu t;
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"正截面拉压计算", "斜截面受剪计算", "as(mm)", "全截面ρmin(%)"}));
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(4, 2)->TipText(), "全截面最小配筋率(%)");
    EXPECT_EQ(d.bFullMinPJ, 1);

    // The shear and minimum ratio rows go although bFullMinPJ is still 1. Shape and prestress
    // change together here, so the test does not tell which of them hides which row.
    d.nJMType = 2;
    d.bYYL = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"正截面拉压计算", "as(mm)"}));
}

}  // namespace column_grade_table_test
