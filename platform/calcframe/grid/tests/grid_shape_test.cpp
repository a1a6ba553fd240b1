// What a grid tells its view about its shape: a title line high enough for
// its captions' lines, and a first column of fixed texts kept in view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>

#include "grid_test_support.h"

namespace grid_shape_test {

// Two rows of a label (or an editable name) and a value, with or without
// captions.
class TwoColumnTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        ClearEasyTable();
        int pos[] = {0, 80, 80, -1};
        LieWid2LiePos(pos);
        if (titles.empty())
            IniEasyTable(1, 0, pos, nullptr);
        else
            IniEasyTable(1, 0, pos, titles);
        for (int row = 1; row <= 2; ++row) {
            if (editableFirst)
                AddCString(row, 1, &names[static_cast<std::size_t>(row - 1)]);
            else
                AddText(row, 1, "标签%d", row);
            AddDouble(row, 2, &values[static_cast<std::size_t>(row - 1)], "%.3f");
        }
        m_nHangNum = 2;
        return 1;
    }
    std::vector<std::string> titles;
    bool editableFirst = false;
    std::string names[2] = {"a", "b"};
    double values[2] = {1, 2};
};

TEST(GridShape, AFirstColumnOfFixedTextsIsFrozen) {
    cfgrid_test::RecordingPage page;
    TwoColumnTable labels;
    ASSERT_TRUE(labels.Create({0, 0, 200, 80}, &page, 1101));
    labels.UpdateTable();
    ASSERT_NE(labels.GetSource(), nullptr);
    EXPECT_EQ(labels.GetSource()->FrozenColumns(), 1);

    TwoColumnTable names;
    names.editableFirst = true;
    ASSERT_TRUE(names.Create({0, 0, 200, 80}, &page, 1102));
    names.UpdateTable();
    EXPECT_EQ(names.GetSource()->FrozenColumns(), 0);
    // Shown in another order, the value column comes first: nothing frozen.
    labels.ReSetLieXu({2, 1});
    EXPECT_EQ(labels.GetSource()->FrozenColumns(), 0);
}

TEST(GridShape, TheTitleLineHoldsEveryCaptionLine) {
    TwoColumnTable table;
    table.UpdateTable();
    EXPECT_EQ(table.ShownTitleHeight(), 0);  // no captions, no title line
    table.titles = {"名称", "数值"};
    table.UpdateTable();
    EXPECT_EQ(table.ShownTitleHeight(), table.m_nTitleHeight);
    table.titles = {"名称", "水上内摩擦\n角标准值\n(°)"};
    table.UpdateTable();
    const int threeLines = 3 * CEasyTableWnd::kTitleLinePixels + CEasyTableWnd::kTitlePaddingPixels;
    EXPECT_EQ(table.ShownTitleHeight(), std::max(table.m_nTitleHeight, threeLines));
    EXPECT_GT(table.ShownTitleHeight(), table.m_nTitleHeight);
    EXPECT_EQ(table.TableArea().cy, 2 * table.m_nHangHeight + table.ShownTitleHeight() + 4);
}

}  // namespace grid_shape_test
