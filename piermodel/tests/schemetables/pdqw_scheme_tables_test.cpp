// The scheme tables without a window of their own: rows, captions, the
// rail clamp, the strata columns and the segment-count limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>
#include <ui/window.h>

#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/pdqw_scheme_tables.h"

namespace scheme_tables_test {

// Parent window that records the LPARAM of each refresh message it receives. The handler captures
// this, so a Page must stay where it was constructed.
struct Page : ui::Window {
    Page() {
        Create(nullptr, {0, 0, 600, 400});
        OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM l) -> ui::LRESULT {
            refreshes.push_back(l);
            return 0;
        });
    }
    // In order of arrival, so back() is the latest refresh.
    std::vector<ui::LPARAM> refreshes;
};

// Reads one column from top to bottom, which lets a test compare captions and row count in a
// single check.
std::vector<std::string> Column(CMTTable& t, int column) {
    std::vector<std::string> texts;
    for (int r = 1; r <= t.m_nHangNum; ++r) texts.push_back(t.GetHangLieString(r, column));
    return texts;
}

TEST(PmSchemeTables, PlatformNamesFollowTheLayout) {
    CPDQWFAData data;
    CPDQWFATable t;
    t.m_pFAData = &data;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"前桩台", "后桩台"}));
    EXPECT_EQ(Column(t, 2), (std::vector<std::string>{"---", "40.0"}));
    EXPECT_EQ(t.GetCell(1, 3)->ButtonCode(), CPDQWFATable::kAxisButton);
    // The layout changes in the data only, so ReSetCellData() has to run again before the table
    // shows the third platform.
    data.SetZTLX(2);
    t.ReSetCellData();
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"前桩台", "中桩台", "后桩台"}));

    Page page;
    ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1600));
    // Rows count from 1 and platforms from 0, so row 2 edits ZT[1]. Column 4 sets the number of
    // segments, column 3 the number of axes.
    EXPECT_TRUE(t.CommitText(2, 4, "3"));
    EXPECT_EQ(data.ZT[1]->JGD.size(), 3u);
    EXPECT_TRUE(t.CommitText(3, 3, "6"));
    EXPECT_EQ(data.ZT[2]->ZZX.GetNum(), 6);
    EXPECT_FALSE(t.CommitText(3, 3, "21"));
    // Without data there is nothing to build, and ReSetCellData() reports 0 instead of 1.
    t.m_pFAData = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
}

TEST(PmSchemeTables, BaysAxesAndSegments) {
    CPDQWFAData data;
    CPDQWJieGouDuan& seg = *data.ZT[0]->JGD[0];
    // Eight axes bound seven bays: the left cantilever, five inner bays 1-2 to 5-6, and the right
    // cantilever.
    ASSERT_EQ(seg.xzxNum, 8);
    CPDQWHZXTable bays;
    bays.m_pJGD = &seg;
    ASSERT_EQ(bays.ReSetCellData(), 1);
    EXPECT_EQ(Column(bays, 1),
              (std::vector<std::string>{"左悬臂：", "1-2：", "2-3：", "3-4：", "4-5：", "5-6：", "右悬臂："}));
    // The cantilever row has no tip, while the inner bay below it has one.
    EXPECT_TRUE(bays.GetCell(1, 2)->TipText().empty());
    EXPECT_FALSE(bays.GetCell(2, 2)->TipText().empty());

    CPDQWZTTable axes;
    // The table gets a plain pointer. The platform still belongs to data, which must outlive the
    // table's use of it.
    axes.m_pZT = data.ZT[0].get();
    ASSERT_EQ(axes.ReSetCellData(), 1);
    EXPECT_EQ(axes.m_nHangNum, 7);
    EXPECT_EQ(axes.GetHangLieString(1, 1), "码头前沿线-A：");
    EXPECT_EQ(axes.GetHangLieString(1, 2), "1.800");

    CPDQWJGDTable segments;
    segments.m_pZT = data.ZT[0].get();
    ASSERT_EQ(segments.ReSetCellData(), 1);
    // One segment makes two rows, because a closing row follows the last segment. That row has no
    // count of its own and shows "---".
    EXPECT_EQ(Column(segments, 1), (std::vector<std::string>{"结构段1", "结束端"}));
    EXPECT_EQ(segments.GetHangLieString(2, 3), "---");
    Page page;
    ASSERT_TRUE(segments.Create({0, 0, 300, 300}, &page, 1600));
    EXPECT_TRUE(segments.CommitText(1, 3, "5"));
    EXPECT_EQ(seg.HZX.GetNum(), 5);
    ASSERT_FALSE(page.refreshes.empty());
    // The refresh message carries the address of the table that changed, so a page with several
    // tables can tell them apart.
    EXPECT_EQ(page.refreshes.back(), reinterpret_cast<ui::LPARAM>(&segments));
}

TEST(PmSchemeTables, RailsBeyondTheInnerAxesAreBroughtBack) {
    CPDQWFAData data;
    // Of six axes the four inner ones, A to D, can carry a rail. The front rail at 9 and the rear
    // rail at 6 therefore both end at 4.
    data.ZT[0]->SetYZXNum(6);
    data.MJState[0].GDHQ = 9;
    CPDQWMJStateTable t;
    t.m_pFAData = &data;
    // The clamp is part of building the rows and writes to the project data itself, not just to
    // the texts shown.
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(t.m_nHangNum, 6);
    EXPECT_EQ(data.MJState[0].GDHQ, 4);
    EXPECT_EQ(data.MJState[0].GDHH, 4);  // 6 as constructed
    EXPECT_EQ(Column(t, 1), (std::vector<std::string>{"岸边起重机1", "  前轨道号", "  后轨道号", "岸边起重机2",
                                                      "  前轨道号", "  后轨道号"}));
    EXPECT_EQ(t.GetCell(2, 2)->ChoiceTexts(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(t.GetHangLieString(1, 2), "参与");
    Page page;
    ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1600));
    // Choice index 1 is "B", the second inner axis. The data stores axis number 2, not the
    // position in the list.
    EXPECT_TRUE(t.Choose(2, 2, 1));
    EXPECT_EQ(data.MJState[0].GDHQ, 2);  // the axis index its value text holds
}

TEST(PmSchemeTables, StrataColumnsAndSegmentLimits) {
    CPDQWFAData data;
    // Three fixed columns plus one for each stratum make six, so the strata titles "1" to "3"
    // start at column 4.
    data.TRPM.SetDiCengNum(3);
    CPDQWDMXTable_KZD strata;
    strata.m_pKZD = &data.TRPM;
    ASSERT_EQ(strata.ReSetCellData(), 1);
    EXPECT_EQ(strata.m_nHangNum, 3);
    EXPECT_EQ(strata.ColumnCount(), 6);
    EXPECT_EQ(strata.ColumnTitle(4), "1");
    EXPECT_EQ(strata.ColumnTitle(6), "3");
    EXPECT_EQ(strata.GetHangLieString(2, 3), "层厚(m)");

    CPDQWDiCengTable soils;
    soils.m_pKZD = &data.TRPM;
    ASSERT_EQ(soils.ReSetCellData(), 1);
    // One row more than the number of strata, the first being the backfill.
    EXPECT_EQ(soils.m_nHangNum, 4);
    EXPECT_EQ(soils.GetHangLieString(1, 2), "回填土");

    Page page;
    struct Case {
        CPDQWDMX* line;
        const char* most;
        const char* beyond;
    };
    // The two lines differ in their limit: 19 segments for TRPM and 20 for KWPM.
    for (const Case c : {Case{&data.TRPM, "19", "20"}, Case{&data.KWPM, "20", "21"}}) {
        CPDQWDMXTable_Num t;
        t.m_pDMX = c.line;
        ASSERT_EQ(t.ReSetCellData(), 1);
        ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1600));
        // The value past the limit is tried first, so that NUM still being 2 shows a refused text
        // changes nothing.
        EXPECT_FALSE(t.CommitText(3, 2, c.beyond));
        EXPECT_EQ(c.line->NUM, 2);
        EXPECT_TRUE(t.CommitText(3, 2, c.most));
        EXPECT_EQ(c.line->NUM, std::stoi(c.most));
        EXPECT_NE(t.GetCell(3, 2)->TipText().find(std::string("最多") + c.most + "段"), std::string::npos);
    }
    CPDQWDMXTable_Num fixed;
    fixed.m_pDMX = &data.HTPM;
    // Clearing m_bEditX locks the first row only; the second stays editable.
    fixed.m_bEditX = 0;
    fixed.ReSetCellData();
    EXPECT_FALSE(fixed.IsCellEditable(1, 2));
    EXPECT_TRUE(fixed.IsCellEditable(2, 2));
}

}  // namespace scheme_tables_test
