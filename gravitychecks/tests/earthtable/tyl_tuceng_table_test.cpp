// The earth-pressure layer grid: row-menu commands, the two column sets and
// the cell limits.

#include <gtest/gtest.h>

#include <ui/dialog.h>
#include <ui/messages.h>

#include "gravitychecks/tyl_tuceng_table.h"

namespace {

// The name tells rows apart after a command; the thickness shows whether a whole layer was carried
// over or just its name.
CStdTuCeng Named(const char* name, double thickness) {
    CStdTuCeng l;
    l.SetName(name);
    l.thickness = thickness;
    return l;
}

std::vector<std::string> Names(const CTuYaLiTuCeng& list) {
    std::vector<std::string> out;
    for (const CStdTuCeng& l : list.layers) out.push_back(l.Name);
    return out;
}

// A page holding the grid, counting the 0x1610 it receives.
struct Page {
    Page() {
        // The dialog and its handler are in place before the grid is created as its child, so no
        // notice from the grid can go uncounted.
        dialog.Create(nullptr);
        dialog.OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            ++notified;
            return 0;
        });
        table.Create({0, 0, 600, 200}, &dialog, 100);
        // A new list already holds one layer; it is removed so that each case starts from just the
        // rows it names.
        list.layers.clear();
        table.list = &list;
    }
    // Members are destroyed in reverse order, so the grid goes before the dialog it was created
    // on.
    ui::Dialog dialog{ui::DialogTemplate{1, "", {300, 200}, {"宋体", 9}, ui::style::Child, {}}};
    CTYLTuCengTable table;
    CTuYaLiTuCeng list;
    int notified = 0;
};

// Rows count from 1. Deleting the only layer succeeds but changes nothing and sends no notice. An
// insert copies the layer above the new row, or takes a default layer at row 1; past the end it
// pads with defaults, so row 6 on one layer gives six. Paste overwrites a row and refuses one
// beyond the list.
TEST(GcLayerTable, RowMenuCommands) {
    const std::string def = CStdTuCeng().Name;
    struct Case {
        const char* command;
        int row;
        std::vector<std::string> before, after;
        int result, notify;
    } cases[] = {
        {"del", 1, {"a"}, {"a"}, 1, 0},
        {"del", 2, {"a", "b", "c"}, {"a", "c"}, 1, 1},
        {"del", 0, {"a", "b"}, {"a", "b"}, 0, 0},
        {"ins", 1, {"a", "b"}, {def, "a", "b"}, 1, 1},
        {"ins", 3, {"a", "b", "c"}, {"a", "b", "b", "c"}, 1, 1},
        {"ins", 4, {"a", "b", "c"}, {"a", "b", "c", "c"}, 1, 1},
        {"ins", 6, {"a"}, {"a", def, def, def, def, def}, 1, 1},
        {"add", 0, {"a", "b"}, {"a", "b", "b"}, 1, 1},
        {"paste", 2, {"a", "b"}, {"a", def}, 1, 1},  // nothing copied yet
        {"copy", 1, {"a", "b"}, {"a", "b"}, 1, 0},
        {"paste", 3, {"a", "b"}, {"a", "b"}, 0, 0},
    };
    // A fresh page for each case keeps a copied layer or a notice count from reaching the next
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.row));
        Page page;
        for (const std::string& name : c.before) page.list.layers.push_back(Named(name.c_str(), 1.0));
        const std::string cmd = c.command;
        const int result = cmd == "del"    ? page.table.DealMenuCmdDel(c.row)
                           : cmd == "ins"  ? page.table.DealMenuCmdIns(c.row)
                           : cmd == "add"  ? page.table.DealMenuCmdAdd()
                           : cmd == "copy" ? page.table.DealMenuCmdCopy(c.row)
                                           : page.table.DealMenuCmdPaste(c.row);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Names(page.list), c.after);
        EXPECT_EQ(page.notified, c.notify);
    }

    Page page;  // copy then paste
    page.list.layers = {Named("a", 1.0), Named("b", 2.0)};
    page.table.DealMenuCmdCopy(2);
    // The list is replaced between copy and paste, so the pasted layer must come from the grid's
    // own copy and not from a row number or a pointer into the old list.
    page.list.layers = {Named("x", 1.0), Named("y", 1.0), Named("z", 1.0)};  // reloaded list
    EXPECT_EQ(page.table.DealMenuCmdPaste(1), 1);
    EXPECT_EQ(Names(page.list), (std::vector<std::string>{"b", "y", "z"}));
    EXPECT_DOUBLE_EQ(page.list.layers[0].thickness, 2.0);
}

TEST(GcLayerTable, ColumnSetsAndLimits) {
    Page page;
    page.list.layers = {Named("砂", 2.0), Named("黏土", 3.0)};
    ASSERT_EQ(page.table.ReSetCellData(), 1);
    EXPECT_EQ(page.table.m_nHangNum, 2);
    EXPECT_EQ(page.table.m_nHangHeight, 35);
    std::vector<std::string> friction, cohesion;
    // The titles are kept because the second column set replaces them further down.
    for (int c = 1; c <= 9; ++c) friction.push_back(page.table.ColumnTitle(c));
    EXPECT_EQ(page.table.ColumnWidth(6), 76);
    EXPECT_FALSE(page.table.CommitText(1, 6, "91"));  // friction 0…90
    EXPECT_TRUE(page.table.CommitText(1, 8, "12"));
    EXPECT_DOUBLE_EQ(page.list.layers[0].DeltaAbove, 12.0);
    EXPECT_FALSE(page.table.CommitText(2, 3, "-1"));  // thickness from 0
    EXPECT_TRUE(page.table.CommitText(2, 3, "4.5"));
    EXPECT_DOUBLE_EQ(page.list.layers[1].thickness, 4.5);
    // The two accepted edits each have to reach the page; refused ones leave the layer as it was.
    EXPECT_GE(page.notified, 2);
    EXPECT_FALSE(page.table.IsCellEditable(1, 1));

    // The column set changes when the grid is rebuilt, so the flag is followed by ReSetCellData.
    page.table.frictionColumns = 0;
    ASSERT_EQ(page.table.ReSetCellData(), 1);
    for (int c = 1; c <= 9; ++c) cohesion.push_back(page.table.ColumnTitle(c));
    // Index c is column c + 1: the first five columns are common to both sets and columns 6 to 9
    // differ.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(friction[c], cohesion[c]) << c;
    for (int c = 5; c < 9; ++c) EXPECT_NE(friction[c], cohesion[c]) << c;
    EXPECT_EQ(cohesion[5], "水上粘聚力\n标准值(kPa)");
    // Column 6 took a friction angle before; now the same cell writes the cohesion above water.
    EXPECT_TRUE(page.table.CommitText(1, 6, "15"));
    EXPECT_DOUBLE_EQ(page.list.layers[0].CAbove, 15.0);

    page.table.lockSoilCells = 1;
    page.table.ReSetCellData();
    // With the lock on, columns 4, 5, 8 and 9 become read-only, while thickness and columns 6 and
    // 7 stay open.
    for (int c : {4, 5, 8, 9}) EXPECT_FALSE(page.table.IsCellEditable(1, c)) << c;
    for (int c : {3, 6, 7}) EXPECT_TRUE(page.table.IsCellEditable(1, c)) << c;

    page.table.list = nullptr;
    EXPECT_EQ(page.table.ReSetCellData(), 0);
}

}  // namespace
