// Tables: grid, centred multi-line cells, circled columns, column widths.

#include <gtest/gtest.h>

#include <calcframe/globals.h>

#include <string>
#include <vector>

#include "workdraw/work_probe.h"
#include "quaydraw/work_draw.h"

namespace {

using namespace quaydraw_test;
using quaydraw::CMTWorkDraw;
using Cells = std::vector<std::vector<std::string>>;

class QdWorkTables : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = G_strWorkPath;
        G_strWorkPath.clear();
        // The row positions below are worked out from this text height, so it is fixed here
        // instead of being taken from the settings.
        wd_.GetDXFPtr()->m_fTableTextHight = 3.5f;
    }
    void TearDown() override { G_strWorkPath = saved_; }
    const DXF& Drawn() const { return *wd_.GetDXFPtr(); }
    std::string saved_;
    CMTWorkDraw wd_{1};
};

TEST_F(QdWorkTables, MultiLineCellsAreCentredInTheirRow) {
    const Cells cells = {{"编号", "根数"}, {"上\n下", "12"}};
    wd_.DrawTable(0, 100, {10, 10}, {30, 20}, cells, nullptr);
    const Anchor up = AnchorOf(Drawn(), *FindText(Drawn(), "上"), "MC");
    const Anchor down = AnchorOf(Drawn(), *FindText(Drawn(), "下"), "MC");
    const double top = 90;
    EXPECT_NEAR(up.y, top - 2.9, 1e-3);
    EXPECT_NEAR(down.y, top - 7.1, 1e-3);
    EXPECT_NEAR(up.x, 15, 1e-3);
    EXPECT_NEAR(AnchorOf(Drawn(), *FindText(Drawn(), "12"), "MC").y, top - 5, 1e-3);
    EXPECT_EQ(FindText(Drawn(), "12")->style, "YQ_GJWZ");
    // Top and two row lines, left edge and two column edges.
    const auto lines = All<ACAD_LINE>(Drawn(), DXF_LINE);
    // Row lines are drawn before column lines: index 2 is the bottom edge at 80 and index 5 the
    // right edge at 30 + 20 = 50.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NEAR(lines[2]->p1.y, 80, 1e-4);
    EXPECT_NEAR(lines[5]->p1.x, 50, 1e-4);
    EXPECT_NEAR(lines[5]->p2.y, 80, 1e-4);
}

TEST_F(QdWorkTables, CircledColumnsAndShortRows) {
    const Cells cells = {{"1", "甲"}, {"2\n3", "乙"}, {"  ", "丙"}, {"孤"}};
    // Column numbers count from 1. Each line of a cell gets its own circle, so "2\n3" alone
    // accounts for both circles.
    const std::vector<int> circled = {1};
    wd_.DrawTable(0, 0, {10, 10, 10, 10}, {20, 20}, cells, &circled);
    const auto circles = All<ACAD_CIRCLE>(Drawn(), DXF_CIRCLE);
    ASSERT_EQ(circles.size(), 2u) << "not the header, not a blank cell, not column 2";
    EXPECT_NEAR(circles[0]->center.x, 10, 1e-3);
    EXPECT_NEAR(circles[0]->radius, wd_.GetLeaderDimDia() / 2, 1e-4);
    EXPECT_EQ(FindText(Drawn(), "孤"), nullptr) << "a row of the wrong cell count gets no texts";
    // The grid is drawn in full even for the short row: the top, four row lines and three column
    // lines.
    EXPECT_EQ(All<ACAD_LINE>(Drawn(), DXF_LINE).size(), 1u + 4u + 3u);

    CMTWorkDraw mismatch(1);
    mismatch.DrawTable(0, 0, {10}, {20, 20}, cells, nullptr);
    EXPECT_TRUE(mismatch.GetDXFPtr()->m_aEntity.empty()) << "row count differs from the heights";
}

TEST_F(QdWorkTables, ColumnWidthsFromTheCells) {
    const Cells cells = {{"aa", "bbbb"}, {"cccccc"}, {"d", "ee"}};
    // Measured in the style the cells are drawn with, so the widths compare exactly.
    const auto w = [&](const std::string& s) { return wd_.GetTextWidth(s, "YQ_GJWZ"); };
    for (int margin : {0, 1, 2}) {
        // A margin below 1 counts as 1, so 0 and 1 give the same widths.
        const std::string pad(margin < 1 ? 1 : margin, ' ');
        const std::vector<double> widths = wd_.GetAutoColw(cells, margin);
        ASSERT_EQ(widths.size(), 2u);
        EXPECT_DOUBLE_EQ(widths[0], w(pad + "cccccc" + pad)) << margin;
        EXPECT_DOUBLE_EQ(widths[1], w(pad + "bbbb" + pad)) << "a row without the column is skipped";
    }
    EXPECT_TRUE(wd_.GetAutoColw({}, 1).empty());

    // Without given widths the table sizes its own columns, with one space on either side of the
    // longest text, and returns them. The short row still widens the first column although its
    // text is not drawn.
    const std::vector<double> used = wd_.DrawTable(0, 0, 8, cells);
    ASSERT_EQ(used.size(), 2u);
    EXPECT_DOUBLE_EQ(used[0], w("cccccc") + w("  "));
    EXPECT_DOUBLE_EQ(used[1], w("bbbb") + w("  "));
    EXPECT_NE(FindText(Drawn(), "ee"), nullptr);
    EXPECT_EQ(FindText(Drawn(), "cccccc"), nullptr);
    EXPECT_TRUE(wd_.DrawTable(0, 0, 8, Cells{}).empty());
}

}  // namespace
