// The machine and wheel tables without a window: rows, limits, tips,
// headers and the messages sent after a change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>
#include <ui/window.h>

#include "piermodel/pdqw_liuji_table.h"

namespace pdqw_liuji_table_test {

// Drives the two machine tables through their cell functions and records what they tell their
// parent. Each test points a table at a record, has ReSetCellData build the rows and checks
// captions, widths, limits and tips. It then creates the table under a Page before committing
// text, and Page appends each data-changed or refresh message to its list, so the order of sending
// can be compared. Page is declared before the table in both tests and so outlives it.
struct Page : ui::Window {
    Page() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgRefresh})
            OnMessage(msg, [this, msg](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
                sent.push_back(msg);
                return 0;
            });
    }
    std::vector<unsigned> sent;
};

TEST(PmMachineTable, MachineRowsAndTheMessagesAfterAChange) {
    Page page;
    CPDQWLiuJi machine;
    CPDQWLiuJiTable t;
    t.m_pLiuJi = &machine;
    EXPECT_EQ(t.ReSetCellData(), 1);
    ASSERT_EQ(t.m_nHangNum, 6);
    std::vector<std::string> captions;
    for (int r = 1; r <= 6; ++r) captions.push_back(t.GetHangLieString(r, 1));
    EXPECT_EQ(captions, (std::vector<std::string>{"流动机械代号", "外轮廓长度(m)", "外轮廓宽度(m)", "纵向最近靠近距离(m)",
                                                  "横向最近靠近距离(m)", "车轮数"}));
    EXPECT_EQ(t.ColumnWidth(1), 150);
    EXPECT_EQ(t.ColumnWidth(2), 125);
    EXPECT_EQ(t.GetHangLieString(2, 2), "7.000");
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 1000000);
    // The cap of 100 on the wheel count keeps it within the wheel array, so 101 is refused below
    // and NLUN stays 6.
    EXPECT_EQ(t.GetCell(6, 2)->Limits()->second, 100);

    ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1600));
    EXPECT_TRUE(t.CommitText(6, 2, "6"));
    EXPECT_EQ(machine.NLUN, 6);
    // A new wheel count sends a refresh after the data-changed message, while the wheel edit in
    // the next test sends data-changed alone.
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    EXPECT_FALSE(t.CommitText(6, 2, "101"));
    EXPECT_EQ(machine.NLUN, 6);
    t.m_pLiuJi = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
}

TEST(PmMachineTable, WheelRowsUnderTheirHeaders) {
    Page page;
    CPDQWLiuJi machine;
    machine.NLUN = 3;
    CPDQWLiuJiLunTable t;
    t.m_pLiuJi = &machine;
    EXPECT_EQ(t.ReSetCellData(), 1);
    // The number of rows follows NLUN, not the size of the wheel array.
    EXPECT_EQ(t.m_nHangNum, 3);
    const std::vector<std::string> titles = {"轮号", "轮中心X(m)", "轮中心Y(m)", "轮着地宽(m)", "轮着地长(m)", "轮压(kN)"};
    const int widths[] = {60, 70, 70, 70, 70, 60};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(t.ColumnTitle(c), titles[static_cast<std::size_t>(c - 1)]);
        EXPECT_EQ(t.ColumnWidth(c), widths[c - 1]);
    }
    EXPECT_EQ(t.m_nTitleHeight, 30);
    EXPECT_EQ(t.GetHangLieString(3, 1), "C");
    // Row 2 is Lun[1], whose default Y is 2.15; rows and columns count from 1.
    EXPECT_EQ(t.GetHangLieString(2, 3), "2.150");
    EXPECT_EQ(t.GetHangLieString(1, 4), "0.250");
    EXPECT_EQ(t.GetCell(1, 4)->TipText(), "x方向");
    EXPECT_EQ(t.GetCell(1, 5)->TipText(), "y方向");
    EXPECT_FALSE(t.IsCellEditable(1, 1));

    ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1601));
    EXPECT_TRUE(t.CommitText(2, 6, "30"));
    EXPECT_EQ(machine.Lun[1].P, 30);
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgDataChanged}));
}

}  // namespace pdqw_liuji_table_test
