// Filling a grid: column layout, titles, bound cells and shown texts.

#include <gtest/gtest.h>

#include <calcframe/easy_table.h>

namespace {

TEST(CfGridFill, WidthsBecomePositionsInPlace) {
    // The leading 0 is the left edge and each width is added to the position before it: 40 + 110 =
    // 150, then 150 + 240 = 390.
    int widths[] = {0, 40, 110, 240, -1};
    CEasyTableWnd::LieWid2LiePos(widths);
    EXPECT_EQ(std::vector<int>(widths, widths + 5), (std::vector<int>{0, 40, 150, 390, -1}));
    // With the end mark first there is nothing to add up, and the mark must survive.
    int empty[] = {-1};
    CEasyTableWnd::LieWid2LiePos(empty);
    EXPECT_EQ(empty[0], -1);
}

TEST(CfGridFill, ColumnsTitlesAndArea) {
    CEasyTableWnd grid;
    int pos[] = {0, 50, 50, 100, -1};
    CEasyTableWnd::LieWid2LiePos(pos);
    const char* titles[] = {"d/H", "d/L", "规范条文"};
    grid.IniEasyTable(7, 0, pos, titles);
    grid.m_nHangNum = 1;
    grid.m_nHangHeight = 25;
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.ColumnWidth(3), 100);
    EXPECT_EQ(grid.ColumnTitle(3), "规范条文");
    // Width is 50 + 50 + 100 plus 2; height is one row of 25, the title line of 30 and 4 more, 59
    // in all.
    EXPECT_EQ(grid.TableArea(), (ui::Size{202, 1 * 25 + 30 + 4}));

    // Null titles remove the 30 of the title line. The row count and row height set earlier still
    // hold, which leaves 29.
    grid.IniEasyTable(1, 0, pos, nullptr);  // no title line
    EXPECT_FALSE(grid.HasTitles());
    EXPECT_EQ(grid.TableArea().cy, 25 + 4);
}

TEST(CfGridFill, CellsShowTheirVariables) {
    CEasyTableWnd grid;
    // These are already positions, two columns of 100 each, so no conversion is called.
    int pos[] = {0, 100, 200, -1};
    grid.IniEasyTable(1, 0, pos, nullptr);
    int count = 7, choice = 1, grade = 30, check = 1, twoWay = 0;
    double length = 2.5;
    float ratio = 0.25f;
    std::string name = "层一";
    const char* names[] = {"立波", "远破波", "近破波"};
    const char* gradeNames[] = {"C25", "C30", "C35"};
    const char* yesNo[] = {"否", "是"};

    // The text is formatted as by printf, while the marks ` and ~ pass through unchanged.
    EXPECT_EQ(grid.AddText(1, 1, "`d~%d/%s", 1, "H")->Text(), "`d~1/H");  // markup kept
    grid.AddInt(1, 2, &count);
    grid.AddInt(2, 1, &choice, 3, names);
    grid.AddInt(2, 2, &grade, 3, gradeNames, nullptr, gradeNames, 0);
    grid.AddDouble(3, 1, &length, "%.3f")->SetDisplayFactor(1000);
    grid.AddFloat(3, 2, &ratio, "%.2f");
    grid.AddCheck(4, 1, &check);
    grid.AddCheck(4, 2, &twoWay, yesNo);
    grid.AddCString(5, 1, &name);

    // The last entry, row 6, has no cell and must read as an empty text.
    const std::vector<std::pair<std::pair<int, int>, std::string>> shown = {
        {{1, 2}, "7"},  {{2, 1}, "远破波"}, {{2, 2}, "C30"}, {{3, 1}, "2500.000"},
        {{3, 2}, "0.25"}, {{4, 1}, "√"},   {{4, 2}, "否"},  {{5, 1}, "层一"}, {{6, 1}, ""}};
    for (const auto& [place, text] : shown)
        EXPECT_EQ(grid.GetHangLieString(place.first, place.second), text) << place.first << "," << place.second;

    // No refill is needed because the cell keeps the variable's address: 0.125 times 1000 shows as
    // 125.000. The variable must therefore outlive its use by the grid.
    length = 0.125;  // cells read their variables live
    EXPECT_EQ(grid.GetHangLieString(3, 1), "125.000");
}

TEST(CfGridFill, ShownColumnsAndClear) {
    CEasyTableWnd grid;
    int pos[] = {0, 10, 20, 30, -1};
    grid.IniEasyTable(1, 0, pos, std::vector<std::string>{"a", "b", "c"});
    // Column 9 does not exist and is dropped; column 2 is not listed and so is hidden.
    grid.ReSetLieXu({3, 1, 9});
    EXPECT_EQ(grid.GetLieXu(), (std::vector<int>{3, 1}));
    grid.AddText(1, 3, "x");
    grid.m_nHangNum = 1;
    // The view counts columns in shown order, so its column 1 is the grid's column 3, where the
    // text was added.
    ui::TableSource* view = grid.GetSource();
    EXPECT_EQ(view->ColumnCount(), 2);
    EXPECT_EQ(view->ColumnTitle(1), "c");
    EXPECT_EQ(view->CellText(1, 1), "x");

    grid.AddReact(5, 0x1610, 0, 0);
    grid.ClearEasyTable();
    EXPECT_EQ(grid.GetCell(1, 3), nullptr);
    EXPECT_FALSE(grid.HasTitles());
}

class TwoRowTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        ++fills;
        // Returning before IniEasyTable leaves no cells, so the missing pointer is never bound.
        if (!data) return 0;
        int pos[] = {0, 60, -1};
        IniEasyTable(1, 0, pos, nullptr);
        AddDouble(1, 1, data, "%g");
        m_nHangNum = 1;
        return 1;
    }
    double* data = nullptr;
    int fills = 0;
};

TEST(CfGridFill, FillWithoutDataLeavesTheGridEmpty) {
    TwoRowTable table;
    table.UpdateTable();
    EXPECT_EQ(table.fills, 1);
    EXPECT_EQ(table.GetCell(1, 1), nullptr);
    double value = 4;
    table.data = &value;
    // Setting the pointer changes nothing by itself; the cell is bound only by this second fill.
    table.UpdateTable();
    EXPECT_EQ(table.GetHangLieString(1, 1), "4");
}

}  // namespace
