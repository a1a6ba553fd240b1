// The crane table without a window: rows of the short and full forms,
// opened legs, limits, tips, rebuilding checks and the copy buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>
#include <ui/window.h>

#include "piermodel/pdqw_menji_table.h"

namespace pdqw_menji_table_test {

using Texts = std::vector<std::string>;

// Rows and columns count from 1, and column 1 holds the caption, so the caption of row r ends up
// at index r − 1.
Texts Captions(CPDQWMenJiTable& t) {
    Texts captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

// Returns 0 when no row has the caption. As rows start at 1, that cannot be mistaken for a row.
int RowOf(CPDQWMenJiTable& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption) return r;
    return 0;
}

// The owner window, recording what the table sends.
struct Page : ui::Window {
    // One handler is registered for each message, and msg is captured by value so that each stores
    // its own code. The handlers hold this, so a Page has to stay where it was constructed.
    Page() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgCellButton})
            OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                sent.push_back({msg, w, l});
                return 0;
            });
    }
    struct Sent {
        unsigned msg;
        ui::WPARAM wParam;
        ui::LPARAM lParam;
    };
    std::vector<Sent> sent;
};

// ReSetCellData returns the number of rows. The short form has four crane rows plus one for each
// of the two closed legs, 6 in all; the full form adds two rows after the first, giving 8. Without
// a crane there are none.
TEST(PmCraneTable, ShortAndFullFormRows) {
    CPDQWMenJi crane;
    crane.ZhiTuiShu = 2;
    CPDQWMenJiTable t;
    t.m_pMenJi = &crane;
    EXPECT_EQ(t.ReSetCellData(), 6);
    EXPECT_EQ(Captions(t), (Texts{"岸边起重机代号", "自重(t)", "轨距(m)", "基距(m)", "支腿A", "支腿B"}));
    EXPECT_EQ(t.ColumnWidth(1), 160);
    EXPECT_EQ(t.ColumnWidth(2), 110);
    EXPECT_EQ(t.GetHangLieString(2, 2), "115.000");
    // The upper limit is the largest finite float written as a double, so in practice only
    // negative entries are ruled out.
    const auto limits = t.GetCell(3, 2)->Limits();
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->first, 0);
    EXPECT_EQ(limits->second, 3.4028234663852886e38);
    EXPECT_EQ(t.GetHangLieString(5, 2), "+");
    EXPECT_TRUE(t.GetCell(5, 2)->RefillsTable());

    t.m_bJianHua = 0;
    EXPECT_EQ(t.ReSetCellData(), 8);
    EXPECT_EQ(Captions(t)[1], "最大起重量(t)");
    EXPECT_EQ(Captions(t)[2], "最大幅度(m)");
    t.m_pMenJi = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
}

// The opened leg's rows follow its heading legB: +1 to +3 are the loads, +4 the wheel count, and
// from +5 one spacing row per wheel. All the row numbers below build on this layout.
TEST(PmCraneTable, OpenLegRowsRebuildAndCopyButton) {
    Page page;
    CPDQWMenJi crane;
    crane.ZhiTui[1].LunShu = 3;
    CPDQWMenJiTable t;
    t.m_pMenJi = &crane;
    t.m_nLunTiShiBmp = 77;
    ASSERT_TRUE(t.Create({0, 0, 300, 300}, &page, 1600));
    t.UpdateTable();
    const int legB = RowOf(t, "支腿B");
    ASSERT_GT(legB, 0);
    ASSERT_TRUE(t.Toggle(legB, 2));  // opens the leg and rebuilds
    EXPECT_EQ(t.m_bZhiTuiOpen[1], 1);
    EXPECT_EQ(t.GetHangLieString(legB, 2), "-");
    const Texts captions = Captions(t);
    // legB counts from 1 and the vector from 0, so begin() + legB is already the row after the
    // heading. Seven rows follow: three loads, the wheel count and three spacings.
    const Texts opened(captions.begin() + legB, captions.begin() + legB + 7);
    EXPECT_EQ(opened, (Texts{"支腿荷载(最大腿压)(kN)", "支腿荷载(工作状态)(kN)", "支腿荷载(非工作状态)(kN)", "  B轮数",
                             "     轮1间距(m)", "     轮2间距(m)", "     轮3间距(m)"}));
    EXPECT_EQ(t.GetHangLieString(legB + 5, 2), "0.177");
    const CETCell* load = t.GetCell(legB + 1, 2);
    // The button code is a base plus the leg's index, here 1 for ZhiTui[1], so the page can tell
    // from the code which leg is to be filled.
    EXPECT_EQ(load->ButtonCode(), CPDQWMenJiTable::kCopyLegButton + 1);
    EXPECT_EQ(load->TipText(), "点击右侧按钮，可从其他支腿复制信息");
    const CETCell* wheels = t.GetCell(legB + 4, 2);
    EXPECT_EQ(wheels->Limits()->second, 20);
    EXPECT_EQ(wheels->TipBitmap(), 77);
    EXPECT_TRUE(wheels->RefillsTable());

    // Earlier messages are dropped so that the last one recorded is known to come from this button
    // press.
    page.sent.clear();
    ASSERT_TRUE(t.PressButton(legB + 2, 2));
    ASSERT_FALSE(page.sent.empty());
    EXPECT_EQ(page.sent.back().msg, ui::kMsgCellButton);
    EXPECT_EQ(page.sent.back().lParam, static_cast<ui::LPARAM>(20110408 + 1));

    page.sent.clear();
    // Row legB + 4 stays valid after the rebuild because the rows that vanish lie below it.
    ASSERT_TRUE(t.CommitText(legB + 4, 2, "1"));  // fewer wheels: the table follows
    EXPECT_EQ(crane.ZhiTui[1].LunShu, 1);
    EXPECT_EQ(RowOf(t, "     轮2间距(m)"), 0);
    EXPECT_FALSE(t.CommitText(legB + 4, 2, "21"));  // beyond the wheels a leg holds
    EXPECT_EQ(crane.ZhiTui[1].LunShu, 1);
    // The list was cleared before the two commits, so its first entry shows that the accepted
    // change was reported to the page.
    ASSERT_FALSE(page.sent.empty());
    EXPECT_EQ(page.sent.front().msg, ui::kMsgDataChanged);
}

}  // namespace pdqw_menji_table_test
