// A value text a cell refuses is said in a message, whatever the reason.

#include <gtest/gtest.h>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>

#include "grid_test_support.h"

namespace grid_refusal_test {

// One row: a depth (0 to 50 m) and a count.
class DepthTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        int pos[] = {0, 60, 60, -1};
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        // Both limits are finite, so 80 is a readable number refused only for its size.
        AddDouble(1, 1, &depth, "%.2f")->SetLimit(0, 50);
        AddInt(1, 2, &count);
        m_nHangNum = 1;
        return 1;
    }
    double depth = 12.5;
    int count = 3;
};

TEST(GridRefusalMessage, EveryRefusedValueIsSaid) {
    cfgrid_test::RecordingPage page;
    DepthTable table;
    ASSERT_TRUE(table.Create({0, 0, 200, 60}, &page, 1103));
    table.UpdateTable();
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    // The reasons differ by cell: 2.5 is a valid number but not for the integer count, and 12x
    // fails although it starts with digits.
    const Case cases[] = {
        {1, "abc", "不是数值: abc"},
        {1, "12x", "不是数值: 12x"},
        {2, "2.5", "不是整数: 2.5"},
        {1, "80", "超出允许范围"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a size of 1 proves that this one commit wrote exactly one
        // message.
        calcframe::ResetMessageState();
        EXPECT_FALSE(table.CommitText(1, c.column, c.text)) << c.text;
        ASSERT_EQ(calcframe::Messages().size(), 1u) << c.text;
        EXPECT_EQ(calcframe::Messages().front().code, 101) << c.text;
        // Only a part is compared, because the message may hold more than the reason.
        EXPECT_NE(calcframe::Messages().front().text.find(c.message), std::string::npos) << c.text;
    }
    EXPECT_EQ(table.depth, 12.5);
    EXPECT_EQ(table.count, 3);
    // The last refused case left its message behind; without this reset the accepted 20 could not
    // be shown to add none.
    calcframe::ResetMessageState();
    EXPECT_TRUE(table.CommitText(1, 1, "20"));
    EXPECT_TRUE(calcframe::Messages().empty());
}

}  // namespace grid_refusal_test
