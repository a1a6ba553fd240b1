// A refused value text is told at the cell: one box, owned by the grid's
// window, naming the cell, the reason, the allowed range and the text typed.

#include <gtest/gtest.h>

#include <cfloat>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>
#include <winport/message_box.h>

#include "grid_test_support.h"

namespace grid_refusal_box_test {

// A titled layer table: the row title in column 1, a thickness (0.1 to
// 20 m) and a count without limits.
class LayerTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        int pos[] = {0, 60, 60, 60, -1};
        LieWid2LiePos(pos);
        const char* titles[] = {"土层", "厚度\n(m)", ""};
        IniEasyTable(1, 0, pos, titles);
        AddText(1, 1, "粘土");
        AddDouble(1, 2, &thickness, "%.2f")->SetLimit(0.1, 20);
        AddInt(1, 3, &count);
        AddDouble(2, 2, &second, "%.2f");
        m_nHangNum = 2;
        return 1;
    }
    double thickness = 2.5;
    int count = 3;
    double second = 1;
};

TEST(GridRefusalBox, RefusedEditIsToldOnceNamingTheCell) {
    cfgrid_test::RecordingPage page;
    LayerTable table;
    ASSERT_TRUE(table.Create({0, 0, 200, 60}, &page, 1104));
    table.UpdateTable();
    struct Case {
        int row, column;
        const char* typed;
        std::vector<std::string> said;  // every part is in the one box
        bool range;                     // whether a range is stated
    };
    const Case cases[] = {
        {1, 2, "-1.5", {"粘土 / 厚度 (m): ", "允许范围[0.1, 20]", "输入的值: \"-1.5\""}, true},
        {1, 2, "abc", {"粘土 / 厚度 (m): ", "不是数值", "允许范围[0.1, 20]", "输入的值: \"abc\""}, true},
        // Untitled column, no limits: numbers name it and no range is claimed.
        {1, 3, "x", {"粘土 / 第3列: ", "不是整数", "输入的值: \"x\""}, false},
        // No row title: the row number names it.
        {2, 2, "1e", {"第2行 / 厚度 (m): ", "不是数值", "输入的值: \"1e\""}, false},
    };
    for (const Case& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend installed(&boxes);
        calcframe::ResetMessageState();
        EXPECT_FALSE(table.CommitText(c.row, c.column, c.typed)) << c.typed;
        const std::vector<winport::MessageBoxRequest> shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 1u) << c.typed;
        const std::string& text = shown.front().text;
        EXPECT_EQ(shown.front().owner, static_cast<const ui::Window*>(&table)) << c.typed;
        for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(text.find("范围") != std::string::npos, c.range) << text;
        // The information window tells the same, once.
        ASSERT_EQ(calcframe::Messages().size(), 1u) << c.typed;
        EXPECT_EQ(calcframe::Messages().front().text, text);
    }
    EXPECT_EQ(table.thickness, 2.5);
    EXPECT_EQ(table.count, 3);
    // An accepted edit shows nothing.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    EXPECT_TRUE(table.CommitText(1, 2, "3"));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(table.thickness, 3);
}

// Titles in the tables' notation are told in plain words, and a limit at
// a float's largest magnitude is no bound: the range is one-sided.
class NotationTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        int pos[] = {0, 80, 60, -1};
        LieWid2LiePos(pos);
        const char* titles[] = {"项目", "数值"};
        IniEasyTable(1, 0, pos, titles);
        AddText(1, 1, "f`y~(N/mm^2~)");
        AddDouble(1, 2, &strength, "%.1f")->SetLimit(0, FLT_MAX);
        AddText(2, 1, "重度(kN/m^3~)");
        AddDouble(2, 2, &weight, "%.1f")->SetLimit(-FLT_MAX, 30);
        m_nHangNum = 2;
        return 1;
    }
    double strength = 360;
    double weight = 25;
};

TEST(GridPlainRefusal, NoMarkupAndNoFloatLimitInTheBox) {
    cfgrid_test::RecordingPage page;
    NotationTable table;
    ASSERT_TRUE(table.Create({0, 0, 200, 60}, &page, 1105));
    table.UpdateTable();
    const struct {
        int row;
        const char* typed;
        const char* said;
    } cases[] = {
        {1, "-1", "fy(N/mm²) / 数值: 超出允许范围(≥0); 输入的值: \"-1\""},
        {2, "31", "重度(kN/m³) / 数值: 超出允许范围(≤30); 输入的值: \"31\""},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend installed(&boxes);
        EXPECT_FALSE(table.CommitText(c.row, 2, c.typed));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown().front().text, c.said);
    }
}

}  // namespace grid_refusal_box_test
