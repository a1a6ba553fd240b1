// Grade cells: lists of each edition, stored numbers, diameters following
// the grade, values outside the list; the bar notation cell.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <materials/guifan_easy_table.h>

namespace {

using Texts = std::vector<std::string>;

// Row 1: concrete, longitudinal steel, its diameter, stirrup steel and
// seismic grade.
class GradeTable : public CGuiFanEasyTableWnd {
public:
    // The cells are bound to the addresses of the members below, so a choice writes straight into
    // them and the table must outlive its cells. The diameter cell is also given bar, because its
    // list depends on the steel grade.
    int ReSetCellData() override {
        int pos[] = {0, 60, 60, 60, 60, 60, -1};
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        Add_HunNingTu_JieBie(1, 1, &concrete);
        Add_ZongJin_JiBie(1, 2, &bar);
        Add_GangJin_ZhiJin(1, 3, &diameter, bar);
        Add_GuJin_JieBie(1, 4, &stirrup);
        Add_KangZhen_DengJi(1, 5, &seismic);
        m_nHangNum = 1;
        return 1;
    }
    // Each default is in the 2011 lists: steel code 3 is HRB400 and seismic 0 is 非抗震. Diameter 25
    // is a deformed size that plain bars lack, which the test of following diameters relies on.
    int concrete = 30, bar = 3, diameter = 25, stirrup = 1, seismic = 0;
};

// The same defaults are shown under both editions. The older one stops at C60, names its plain
// steel HPB235 and has no HRB500, while the diameters of code 3 stay the same.
TEST(MaterialCells, ListsFollowTheEdition) {
    const Texts deformed = {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40"};
    {
        // The braces end this setting and its table before the older edition is set, so the two
        // halves do not overlap.
        calcframe::Scoped<int> edition(G_guifan, 2011);
        GradeTable t;
        t.UpdateTable();
        EXPECT_EQ(t.GetCell(1, 1)->ChoiceTexts(),
                  (Texts{"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75",
                         "C80"}));
        EXPECT_EQ(t.GetCell(1, 2)->ChoiceTexts(), (Texts{"HPB300", "HRB335", "HRB400", "RRB400", "HRB500"}));
        EXPECT_EQ(t.GetCell(1, 3)->ChoiceTexts(), deformed);
        // RRB400 is missing here, so position and steel code part ways: HRB500 stands at position
        // 3 but has code 5.
        EXPECT_EQ(t.GetCell(1, 4)->ChoiceTexts(), (Texts{"HPB300", "HRB335", "HRB400", "HRB500"}));
        EXPECT_EQ(t.GetCell(1, 5)->ChoiceTexts(), (Texts{"非抗震", "一级", "二级", "三级", "四级"}));
        EXPECT_EQ(t.GetHangLieString(1, 1), "C30");
        EXPECT_EQ(t.GetHangLieString(1, 2), "HRB400");
        EXPECT_EQ(t.GetHangLieString(1, 3), "25");
    }
    calcframe::Scoped<int> edition(G_guifan, 98);
    GradeTable t;
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(1, 1)->ChoiceTexts(),
              (Texts{"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}));
    EXPECT_EQ(t.GetCell(1, 2)->ChoiceTexts(), (Texts{"HPB235", "HRB335", "HRB400", "RRB400"}));
    EXPECT_EQ(t.GetCell(1, 4)->ChoiceTexts(), (Texts{"HPB235", "HRB335", "HRB400"}));
    EXPECT_EQ(t.GetCell(1, 3)->ChoiceTexts(), deformed);
}

// The steps build on one another in a single table, so their order matters.
TEST(MaterialCells, ChoicesStoreNumbersAndDiametersFollowTheGrade) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    GradeTable t;
    t.UpdateTable();
    EXPECT_TRUE(t.CommitText(1, 1, "C40"));
    EXPECT_EQ(t.concrete, 40);
    // C33 is not in the list, so the text is refused and the 40 stored before stays.
    EXPECT_FALSE(t.CommitText(1, 1, "C33"));
    EXPECT_EQ(t.concrete, 40);
    // Choose takes a position counted from 0, not a number. For seismic grades the two agree; in
    // the next check position 3 stores 5.
    EXPECT_TRUE(t.Choose(1, 5, 2));
    EXPECT_EQ(t.seismic, 2);
    EXPECT_TRUE(t.Choose(1, 4, 3));
    EXPECT_EQ(t.stirrup, 5);  // HRB500, the fourth stirrup grade

    // No UpdateTable follows before the diameters are checked, so the choice of steel must itself
    // bring the new list.
    EXPECT_TRUE(t.Choose(1, 2, 0));  // HPB300
    EXPECT_EQ(t.bar, 1);
    // 25 mm is no plain-bar size: it is listed and shows as itself until
    // the engineer chooses.
    EXPECT_EQ(t.GetCell(1, 3)->ChoiceTexts(),
              (Texts{"6", "8", "10", "12", "14", "16", "18", "20", "22", "25"}));
    EXPECT_EQ(t.GetHangLieString(1, 3), "25");
    EXPECT_EQ(t.diameter, 25);
    EXPECT_TRUE(t.CommitText(1, 3, "12"));
    EXPECT_EQ(t.diameter, 12);
    // The extra 25 is listed only while it is the stored value. With 12 stored, the rebuilt list
    // falls from ten items to the nine plain-bar sizes.
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(1, 3)->ChoiceTexts().size(), 9u);
}

TEST(MaterialCells, ValuesOutsideTheListShowAsTheirNumber) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    GradeTable t;
    // The odd values are set before the first UpdateTable, so the cells are built around them: 33
    // lies between two grades, and 6 and 9 have no entry in this edition.
    t.concrete = 33;
    t.bar = 6;
    t.seismic = 9;
    t.UpdateTable();
    EXPECT_EQ(t.GetHangLieString(1, 1), "33");
    EXPECT_EQ(t.GetHangLieString(1, 2), "6");
    EXPECT_EQ(t.GetHangLieString(1, 5), "9");
    EXPECT_EQ(t.GetCell(1, 3)->ChoiceTexts(), (Texts{"25"}));  // no diameters for code 6
    // A second rebuild must not round or replace the stored 33; only the engineer's choice changes
    // it.
    t.UpdateTable();
    EXPECT_EQ(t.concrete, 33);
    EXPECT_TRUE(t.CommitText(1, 1, "C35"));
    EXPECT_EQ(t.concrete, 35);
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(1, 1)->ChoiceTexts().size(), 14u);  // the extra item is gone
}

TEST(MaterialCells, StaticFormsServeAnyGrid) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    // The grid gets no IniEasyTable call and no column positions, yet the static forms can place
    // cells in it.
    CEasyTableWnd grid;
    int grade = 25;
    int seismic = 1;
    CETCell* cell = CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(&grid, 1, 1, &grade);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text(), "C25");
    EXPECT_EQ(CGuiFanEasyTableWnd::Add_KangZhen_DengJi(&grid, 1, 2, &seismic)->Text(), "一级");
    // A null grid, or below a null variable, gives no cell.
    EXPECT_EQ(CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(nullptr, 1, 1, &grade), nullptr);
    EXPECT_EQ(CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(&grid, 1, 3, nullptr, 3), nullptr);
}

// Row 1: counted bars of grade 2, bars at a spacing of grade 3, stirrups of
// grade 1.
class NotationTable : public CGuiFanEasyTableWnd {
public:
    int ReSetCellData() override {
        int pos[] = {0, 80, 80, 80, -1};
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        Add_GangJin_String(1, 1, &counted, GJ_COUNTED, 2, 1);
        Add_GangJin_String(1, 2, &spaced, GJ_SPACED, 3, 1);
        Add_GangJin_String(1, 3, &stirrup, GJ_STIRRUP, 1, 1);
        m_nHangNum = 1;
        return 1;
    }
    std::string counted = "4D20", spaced = "E14@100", stirrup = "d8@200(2)";
    // Follows the column order of ReSetCellData; a column other than 1 or 2 gives the stirrup
    // text.
    std::string& Bound(int column) { return column == 1 ? counted : column == 2 ? spaced : stirrup; }
};

TEST(MaterialCells, NotationCellStoresThePrintedNotation) {
    struct Case {
        int column;
        const char* entered;
        const char* stored;
    };
    // A letter in the text outranks the cell's grade: D10@100(4) keeps its D although the stirrup
    // column was set up with grade 1. Empty text is accepted and clears the cell.
    const Case cases[] = {
        {1, "2D20", "2D20"},
        {1, " 4 D 20 + 2D18 ", "4D20+2D18"},
        {2, "14@150", "E14@150"},     // the cell's grade when the text has none
        {3, "8@200", "d8@200"},       // the cell's kind: a stirrup
        {3, "D10@100(4)", "D10@100(4)"},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // A fresh table for each case, so that no case starts from the text another one stored.
        NotationTable t;
        t.UpdateTable();
        EXPECT_TRUE(t.CommitText(1, c.column, c.entered));
        EXPECT_EQ(t.Bound(c.column), c.stored);
        EXPECT_EQ(t.GetHangLieString(1, c.column), c.stored);
    }
}

TEST(MaterialCells, NotationCellRefusesWhatIsNoNotation) {
    // In turn: no bar at all, two steel grades in one sum, a spacing mixed with a count, and a
    // spacing of 0.
    const std::pair<int, const char*> cases[] = {
        {1, "abc"}, {1, "2D20+3E18"}, {2, "D14@100+2D20"}, {3, "d8@0"}};
    for (const auto& [column, entered] : cases) {
        SCOPED_TRACE(entered);
        NotationTable t;
        t.UpdateTable();
        // This has to be a copy. Bound returns a reference, and holding that would compare the
        // string with itself after the commit.
        const std::string before = t.Bound(column);
        EXPECT_FALSE(t.CommitText(1, column, entered));
        EXPECT_EQ(t.Bound(column), before);
        EXPECT_EQ(t.LastRefusal(), std::string("不是钢筋标注: ") + entered);
    }
}

TEST(MaterialCells, NotationCellServesAnyGrid) {
    CEasyTableWnd grid;
    std::string bars = "3E25";
    CETCell* cell = CGuiFanEasyTableWnd::Add_GangJin_String(&grid, 1, 1, &bars, GJ_COUNTED, 3, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text(), "3E25");
    EXPECT_FALSE(grid.CommitText(1, 1, "2 25"));  // blanks dropped: "225", no count
    EXPECT_EQ(bars, "3E25");
    // Here dropping the blank leaves a full notation, 4E25, so the text is taken.
    EXPECT_TRUE(grid.CommitText(1, 1, "4 E25"));
    EXPECT_EQ(bars, "4E25");
    EXPECT_EQ(CGuiFanEasyTableWnd::Add_GangJin_String(&grid, 1, 2, nullptr, GJ_COUNTED, 3, 1), nullptr);
}

}  // namespace
