// The geology and soil-domain tables, edited the way the grid edits them
// (commits, toggles, row-menu commands) on an owner page that records the
// messages.

#include <gtest/gtest.h>

#include <winport/message_box.h>

#include "gravitymodel/geology_tables.h"
#include "table_page.h"

namespace geology_tables_test {

using namespace gravitymodel;
using gm_test::ColumnTexts;
using Texts = std::vector<std::string>;

namespace {

// The default geology (mouth −5; "淤泥" −14, "细砂" −20, "卵石" −25) with a
// second borehole at x 10.
CMTDiZhi TwoHoles() {
    // The added borehole comes with the same mouth and layers as the first. Only its position and
    // first bottom are changed here, so its elevations read -5, -15, -20, -25 against -5, -14,
    // -20, -25 in the first.
    CMTDiZhi g;
    g.AddZK();
    g.Holes[1].Position = 10;
    g.Holes[1].Layers[0].BottomElev = -15;
    return g;
}

// ASSERT_TRUE returns from the function it stands in, so the helper has to be void, and a failed
// Create ends Place but not the test that called it.
template <class Table>
void Place(Table& t, gm_test::TablePage& page) {
    ASSERT_TRUE(t.Create({0, 0, 400, 300}, &page, 1100));
}

}  // namespace

// Boreholes share one layer sequence: names and layer counts have to agree in each of them, while
// bottom elevations are their own. The test therefore edits through the table and looks at both
// holes. The steps build on one another, so a changed step shifts the row numbers and counts after
// it.
TEST(GmInputTableStrata, RowsEditsAndRowMenu) {
    gm_test::TablePage page;
    CMTDiZhi g = TwoHoles();
    CMTBZDCTable t;
    Place(t, page);
    t.m_pDiZhi = &g;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnTitle(4), "坡率(1:?)");
    EXPECT_EQ(t.m_nHangHeight, 20);
    EXPECT_EQ(ColumnTexts(t, 3), (Texts{"淤泥", "细砂", "卵石"}));
    EXPECT_EQ(t.GetCell(1, 4)->TipText(), "放坡坡率，即高宽比");
    ASSERT_TRUE(t.CommitText(2, 3, "中砂")) << t.LastRefusal();
    EXPECT_EQ(g.Holes[1].Layers[1].Name, "中砂");  // shared with the other boreholes

    // Insert at row 1: halfway between the mouth −5 and −14.
    page.sent.clear();
    ASSERT_TRUE(t.RowMenu(1, CMTTable::kCmdIns)) << t.LastRefusal();
    ASSERT_EQ(g.Holes[0].LayerCount, 4);
    EXPECT_DOUBLE_EQ(g.Holes[0].Layers[0].BottomElev, -9.5);
    // The new layer takes index 0 and pushes the old first layer to index 1, in both boreholes.
    EXPECT_EQ(g.Holes[0].Layers[1].Name, "淤泥");
    EXPECT_EQ(g.Holes[1].LayerCount, 4);
    EXPECT_EQ(g.Holes[1].Layers[1].Name, "淤泥");
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgRefresh}));
    EXPECT_EQ(t.m_nHangNum, 4);  // refilled

    // Copy refuses rows outside the layers and keeps the clipboard.
    t.m_Clipboard.Name = "空";
    // There are four layers now, so 0 and 5 are the nearest rows outside. The marker name put in
    // the clipboard beforehand would be lost if either call wrote to it.
    EXPECT_EQ(t.DealMenuCmdCopy(0), 0);
    EXPECT_EQ(t.DealMenuCmdCopy(5), 0);
    EXPECT_EQ(t.m_Clipboard.Name, "空");
    ASSERT_TRUE(t.RowMenu(4, CMTTable::kCmdCopy));
    EXPECT_EQ(t.m_Clipboard.Name, "卵石");
    ASSERT_TRUE(t.RowMenu(2, CMTTable::kCmdPaste));
    ASSERT_EQ(g.Holes[0].LayerCount, 5);
    // Paste inserts above the given row and overwrites nothing: the copy of row 4 becomes row 2
    // and the old rows 2 to 4 become 3 to 5. The first name shows that the layer inserted earlier
    // was also called "淤泥".
    EXPECT_EQ(ColumnTexts(t, 3), (Texts{"淤泥", "卵石", "淤泥", "中砂", "卵石"}));
    EXPECT_EQ(g.Holes[1].Layers[1].Name, "卵石");

    // Add below the last, then the 19-layer limit.
    ASSERT_TRUE(t.RowMenu(1, CMTTable::kCmdAdd));
    // The menu was opened on row 1, yet the layer goes to the end: the sixth one, 5 m below the
    // lowest bottom of -25.
    EXPECT_EQ(g.Holes[0].Layers[5].BottomElev, -30);
    while (g.Holes[0].LayerCount < CMTBZDCTable::kMaxTableLayers) ASSERT_EQ(t.DealMenuCmdAdd(), 1);
    // At the limit the three ways to gain a layer each return 0 and leave the count at 19.
    EXPECT_EQ(t.DealMenuCmdAdd(), 0);
    EXPECT_EQ(t.DealMenuCmdIns(1), 0);
    EXPECT_EQ(t.DealMenuCmdPaste(1), 0);
    EXPECT_EQ(g.Holes[0].LayerCount, 19);

    // Delete asks first.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    // The answer has to be queued before the command, because the question is asked and answered
    // inside RowMenu.
    boxes.QueueAnswer(winport::IDYES);
    ASSERT_TRUE(t.RowMenu(1, CMTTable::kCmdDel));
    EXPECT_EQ(g.Holes[0].LayerCount, 18);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The number in the question is the table row, counted from 1.
    EXPECT_EQ(boxes.Shown()[0].text, "请确认是否要删除序号为1的地层!");

    CMTBZDCTable empty;
    // With no geology attached, filling and adding return 0 and do not touch the missing data.
    EXPECT_EQ(empty.ReSetCellData(), 0);
    EXPECT_EQ(empty.DealMenuCmdAdd(), 0);
}

// The table is turned on its side: each borehole is a column, hole i in column i + 2. Row 1 is the
// position, row 2 the mouth and row n + 2 the bottom of layer n, so the commit to row 3, column 3
// reaches Holes[1].Layers[0].
TEST(GmInputTableBoreholes, ColumnsPerBoreholeAndLabels) {
    gm_test::TablePage page;
    CMTDiZhi g = TwoHoles();
    CMTZKTable t;
    Place(t, page);
    t.m_pDiZhi = &g;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnTitle(3), "钻孔2");
    EXPECT_EQ(t.ColumnWidth(1), 112);
    EXPECT_EQ(ColumnTexts(t, 1),
              (Texts{"距码头前沿距离(m)", "孔口高程(m)", "第1层底高程(m)", "第2层底高程(m)", "第3层底高程(m)"}));
    EXPECT_EQ(ColumnTexts(t, 3), (Texts{"10.000", "-5.000", "-15.000", "-20.000", "-25.000"}));
    ASSERT_TRUE(t.CommitText(3, 3, "-16.5"));
    EXPECT_EQ(g.Holes[1].Layers[0].BottomElev, -16.5);
    // The order matters to the page: it hears of the changed data first and is told to refresh
    // after that.
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));

    t.m_nPositionLabel = 1;
    t.UpdateTable();
    EXPECT_EQ(t.GetHangLieString(1, 1), "孔口X坐标(m)");
    t.m_bShowPosition = 0;
    t.UpdateTable();
    // Hiding the position moves the other rows up by one, so code that addresses rows by number
    // must take this switch into account.
    EXPECT_EQ(t.GetHangLieString(1, 1), "孔口高程(m)");
}

// Extra nodes fill the first rows and fixed nodes follow, so row 3 here is NodesFix[0]. Extra
// nodes are numbered from 1 upward and fixed ones from 0 downward, which keeps the two sets of
// numbers apart.
TEST(GmInputTableNodes, ExtraThenFixedNodesAndPickButtons) {
    gm_test::TablePage page;
    CSoilLayerDomain d;
    d.NodesAdd = {{1, 2.5, -3}, {2, 4, -3}};
    d.NodesFix = {{0, 0, 0}, {-1, 10, 0}};
    CTabJieDian t;
    Place(t, page);
    t.m_pNodesAdd = &d.NodesAdd;
    t.m_pNodesFix = &d.NodesFix;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangHeight, 32);
    EXPECT_EQ(t.ColumnTitle(1), "节点\n序号");
    EXPECT_EQ(ColumnTexts(t, 2), (Texts{"1", "2", "0", "-1"}));
    EXPECT_EQ(ColumnTexts(t, 5), (Texts{"附加节点 1", "附加节点 2", "固定节点 0", "固定节点 -1"}));
    EXPECT_EQ(t.GetCell(3, 3)->GetType(), CETCell::Type::Text);  // fixed nodes are shown only
    EXPECT_FALSE(t.GetCell(1, 3)->HasButton());
    ASSERT_TRUE(t.CommitText(2, 4, "-7.25"));
    EXPECT_EQ(d.NodesAdd[1].Y, -7.25);
    // A commit also reports its row as selected, after the two data messages.
    EXPECT_EQ(page.Messages(),
              (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgRowSelected}));
    // A selected row goes to the page with the row and the table.
    page.sent.clear();
    ASSERT_TRUE(t.SelectRow(3));
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].msg, ui::kMsgRowSelected);
    EXPECT_EQ(page.sent[0].wParam, 3u);
    // The pointer is cast to Window before it becomes a number. A receiver that reads it back as a
    // Window needs that base address, which need not equal the address of the table object.
    EXPECT_EQ(page.sent[0].lParam, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&t)));

    // Picking offered by the page: buttons while the table is editable.
    t.m_bPick = 1;
    t.UpdateTable();
    ASSERT_TRUE(t.GetCell(2, 4)->HasButton());
    // The button carries a code that comes back in lParam, so the page can tell what is to be
    // picked.
    EXPECT_EQ(t.GetCell(2, 4)->ButtonCode(), kPickNodeCode);
    EXPECT_EQ(t.GetCell(2, 4)->TipText(), "点击右侧按钮可用鼠标在简图中拾取坐标点");
    page.sent.clear();
    ASSERT_TRUE(t.PressButton(2, 3));
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].msg, ui::kMsgCellButton);
    // PressButton takes the row first, but the message packs the column first.
    EXPECT_EQ(page.sent[0].wParam, ui::MAKEWPARAM(3, 2));  // column, row
    EXPECT_EQ(page.sent[0].lParam, static_cast<ui::LPARAM>(kPickNodeCode));
    t.SetTableState(2);
    t.UpdateTable();
    // m_bPick is still 1 here; the table state alone takes the buttons away.
    EXPECT_FALSE(t.GetCell(2, 4)->HasButton());

    t.m_bShowRowNumber = 0;
    t.m_bShowComment = 0;
    t.SetTableState(1);
    t.UpdateTable();
    EXPECT_EQ(t.ColumnCount(), 3);
    // With the row number column gone, X moves from column 3 to column 2.
    EXPECT_EQ(t.GetHangLieString(1, 2), "2.500");
}

// The fill switch depends on the region switch: its row exists while ShowLayers is on. Toggle
// refills the table itself, so the rows can be checked at once.
TEST(GmInputTableDisplay, FillSwitchOnlyWhileRegionsShow) {
    gm_test::TablePage page;
    CDMDiCeng m;
    CTabQHTianLiao t;
    Place(t, page);
    t.m_pDiCeng = &m;
    t.UpdateTable();
    EXPECT_EQ(ColumnTexts(t, 1), (Texts{"是否开启捕捉功能", "是否显示节点号", "是否显示填料域", "是否显示填充"}));
    EXPECT_EQ(t.ColumnWidth(1), 190);
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "\t如果开启此功能，拾取附加点时，如果\n点靠近边界，将会捕捉到边界。");
    ASSERT_TRUE(t.Toggle(3, 2));
    EXPECT_EQ(m.ShowLayers, 0);
    EXPECT_EQ(ColumnTexts(t, 1), (Texts{"是否开启捕捉功能", "是否显示节点号", "是否显示填料域"}));
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    ASSERT_TRUE(t.Toggle(3, 2));
    EXPECT_EQ(t.m_nHangNum, 4);
}

// Node numbers are typed as text and stored as a list. The allowed range follows from the node
// counts: the top is the number of extra nodes, 3, and the bottom is 1 minus the number of fixed
// nodes, 1 - 2 = -1.
TEST(GmInputTableFillRegions, NodeTextsNamesAndLimits) {
    gm_test::TablePage page;
    CSoilLayerDomain d;
    d.NodesAdd = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}};
    d.NodesFix = {{0, 5, 5}, {-1, 6, 5}};
    CDomainTuCeng region;
    region.Name = "回填块石";
    region.NodeNos = {1, 2, 3};
    d.Layers = {region, region};
    CTabDomainTC t;
    Place(t, page);
    t.m_pDomain = &d;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnTitle(1), "填料区\n域编号");
    EXPECT_EQ(t.ColumnTitle(3), "本区域边界节点编号");
    EXPECT_EQ(t.ColumnWidth(3), 240);
    // The written text ends in a comma, while the reader also takes a list without one, as in the
    // commit below.
    EXPECT_EQ(ColumnTexts(t, 3), (Texts{"1,2,3,", "1,2,3,"}));
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);  // names read-only
    EXPECT_FALSE(t.CommitText(1, 2, "碎石"));

    ASSERT_TRUE(t.CommitText(2, 3, "3,1,-1")) << t.LastRefusal();
    EXPECT_EQ(d.Layers[1].NodeNos, (std::vector<int>{3, 1, -1}));
    EXPECT_EQ(t.m_bChanged, 1);
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    // Held within −1 … 3: beyond the extra nodes → 3, below the fixed → −1.
    ASSERT_TRUE(t.CommitText(2, 3, "9,2,-7"));
    EXPECT_EQ(d.Layers[1].NodeNos, (std::vector<int>{3, 2, -1}));

    // A text longer than 1023 bytes is cut, at most 1000 numbers are read.
    std::string many;
    // 600 times "1," makes 1200 bytes, enough to pass the 1023 byte limit.
    for (int i = 0; i < 600; ++i) many += "1,";
    ASSERT_TRUE(t.CommitText(1, 3, many));
    EXPECT_EQ(t.m_strNodeTexts[0].size(), 1023u);
    EXPECT_EQ(d.Layers[0].NodeNos.size(), 512u);  // 511 whole "1," and a last "1"

    t.m_bEditName = 1;
    t.m_bPick = 1;
    t.UpdateTable();
    // The same edit was refused above; m_bEditName opens the column once the cells have been
    // refilled.
    ASSERT_TRUE(t.CommitText(1, 2, "碎石"));
    EXPECT_EQ(d.Layers[0].Name, "碎石");
    EXPECT_EQ(t.GetCell(1, 3)->ButtonCode(), kPickRegionCode);
    EXPECT_NE(t.GetCell(1, 3)->TipText().find("4. 一个区域最多为300个节点。\n"), std::string::npos);

    // No nodes at all: the range 1 … 0 is empty, nothing is taken.
    CSoilLayerDomain bare;
    bare.Layers = {region};
    t.m_pDomain = &bare;
    // The call returns 1 even though no number is kept, so the result doesn't tell whether the
    // region has nodes. The old list 1, 2, 3 is replaced by an empty one.
    EXPECT_EQ(t.Reset_Node_BianHao(1, "1,2,3"), 1);
    EXPECT_TRUE(bare.Layers[0].NodeNos.empty());
}

TEST(GmInputTableFillRegions, AtMostThreeHundredRowsAndAThousandNumbers) {
    CSoilLayerDomain d;
    // Five extra nodes make 2 a valid number, so the range check can't be what shortens the list
    // below.
    d.NodesAdd.assign(5, CDMDiCeng_Node());
    d.Layers.assign(320, CDomainTuCeng());
    CTabDomainTC t;
    t.m_pDomain = &d;
    ASSERT_EQ(t.ReSetCellData(), 1);
    // Regions 301 to 320 stay in the data but get no row.
    EXPECT_EQ(t.m_nHangNum, 300);
    std::string text;
    for (int i = 0; i < 1200; ++i) text += "2,";
    // Calling the reader directly passes all 2400 bytes, so the limit of 1000 numbers is what
    // stops it. Through CommitText the 1023 byte cut would come first, at 512 numbers.
    t.Reset_Node_BianHao(300, text);
    EXPECT_EQ(d.Layers[299].NodeNos.size(), 1000u);
}

}  // namespace geology_tables_test
