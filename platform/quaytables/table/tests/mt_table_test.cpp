// CMTTable's row menu: texts, 1-based rows, refills and messages.

#include <gtest/gtest.h>

#include <quaytables/mt_table.h>
#include <ui/messages.h>
#include <ui/user_input.h>

namespace {

// Drives the row menu through a small table of layer names whose handlers log each call and edit
// the layers vector. The fixture puts that table on a page that counts refresh messages, so the
// tests can compare handler calls, refills and refreshes for the same commands.
class LayerTable : public CMTTable {
public:
    LayerTable() { EnableRowMenu("层"); }
    int ReSetCellData() override {
        ++fills;
        int pos[] = {0, 80, -1};
        IniEasyTable(1, 0, pos, nullptr);
        for (std::size_t i = 0; i < layers.size(); ++i) AddCString(static_cast<int>(i) + 1, 1, &layers[i]);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        // RowMenuItems greys by this count, so it has to follow the vector at each fill; a stale
        // count would offer or refuse the wrong rows.
        m_nHangNum = static_cast<int>(layers.size());
        return 1;
    }
    int DealMenuCmdAdd() override {
        calls.push_back("add");
        // At three layers the 0 tells RowMenu that nothing changed: it skips the reactions but
        // still returns true.
        if (layers.size() >= 3) return 0;
        layers.push_back("新层");
        return 1;
    }
    int DealMenuCmdDel(int row) override {
        calls.push_back("del " + std::to_string(row));
        // Row 3 erases index 2. RowMenu has already refused rows outside 1 to m_nHangNum, so the
        // handlers index without checking.
        layers.erase(layers.begin() + (row - 1));
        return 1;
    }
    int DealMenuCmdIns(int row) override {
        calls.push_back("ins " + std::to_string(row));
        layers.insert(layers.begin() + (row - 1), "插入层");
        return 1;
    }
    int DealMenuCmdCopy(int row) override {
        calls.push_back("copy " + std::to_string(row));
        clip = layers[row - 1];
        return 1;
    }
    int DealMenuCmdPaste(int row) override {
        calls.push_back("paste " + std::to_string(row));
        layers[row - 1] = clip;
        return 1;
    }
    std::vector<std::string> layers{"砂", "黏土"};
    std::string clip;
    std::vector<std::string> calls;
    int fills = 0;
};

class QtbTable : public ::testing::Test {
protected:
    void SetUp() override {
        page.Create(nullptr, {0, 0, 400, 300});
        page.OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            ++refreshes;
            return 0;
        });
        table.Create({0, 0, 200, 100}, &page, 1103);
        table.UpdateTable();
        // Start from zero so that the tests count only the fills their commands cause.
        table.fills = 0;
    }
    ui::Window page;
    LayerTable table;
    int refreshes = 0;
};

TEST_F(QtbTable, MenuTextsAndGreyedItems) {
    std::vector<ui::MenuItem> items = table.GetSource()->RowMenu(1);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "增加一层");
    EXPECT_EQ(items[1].text, "插入一层");
    EXPECT_EQ(items[2].text, "删除");
    EXPECT_EQ(items[3].text, "复制");
    EXPECT_EQ(items[4].text, "粘贴");
    for (const ui::MenuItem& item : items) EXPECT_FALSE(item.greyed);
    items = table.GetSource()->RowMenu(3);  // below the rows: only add
    EXPECT_FALSE(items[0].greyed);
    EXPECT_TRUE(items[2].greyed);
    // The greyed item is refused before DealMenuCmdDel runs, so erase never sees a position past
    // the end.
    EXPECT_FALSE(table.RowMenu(3, CMTTable::kCmdDel));

    LayerTable plain;
    plain.m_strHangUnit.clear();  // switch on, no word: no menu
    EXPECT_TRUE(plain.GetSource()->RowMenu(1).empty());
    CMTTable off;
    EXPECT_TRUE(off.RowMenuItems(1).empty());
    // Add is never greyed, yet it is refused here because the empty list holds no command at all.
    EXPECT_FALSE(off.RowMenu(1, CMTTable::kCmdAdd));
}

TEST_F(QtbTable, CommandsGetOneBasedRowsAndRefill) {
    EXPECT_TRUE(table.RowMenu(2, CMTTable::kCmdCopy));
    EXPECT_EQ(table.fills, 0);  // copy changes nothing shown
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(table.RowMenu(1, CMTTable::kCmdPaste));
    EXPECT_TRUE(table.RowMenu(1, CMTTable::kCmdIns));
    // Row 3 exists only because the insert before it grew the table from two rows to three and the
    // refill raised the count.
    EXPECT_TRUE(ui::UserInput::TableRowMenu(table, 3, CMTTable::kCmdDel));  // the view's path
    EXPECT_TRUE(table.RowMenu(1, CMTTable::kCmdAdd));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"copy 2", "paste 1", "ins 1", "del 3", "add"}));
    // From 砂, 黏土: the paste gives 黏土, 黏土; the insert puts 插入层 in front; the delete drops the
    // third; the add appends 新层.
    EXPECT_EQ(table.layers, (std::vector<std::string>{"插入层", "黏土", "新层"}));
    // One fill each for paste, insert, delete and add.
    EXPECT_EQ(table.fills, 4);
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(table.GetHangLieString(3, 1), "新层");
    EXPECT_TRUE(table.HasFocus());

    EXPECT_TRUE(table.RowMenu(1, CMTTable::kCmdAdd));  // refused by the table: no refill
    EXPECT_EQ(table.fills, 4);
    EXPECT_EQ(refreshes, 4);
}

}  // namespace
