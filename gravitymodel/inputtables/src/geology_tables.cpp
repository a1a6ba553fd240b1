/*
 * Fills the grids for soil layers, boreholes, nodes, display switches and fill regions, and
 * carries the user's edits back into the model. Each ReSetCellData lays out its columns first,
 * returns 0 if the model pointer is null, and otherwise adds rows, stores their number in
 * m_nHangNum and returns 1. Editable cells take the address of a value, while plain text cells
 * take the value itself. Two tables need a further step after an edit: the layer table runs
 * CopyDCFromFirstZK because it shows only Holes[0], and the region table parses its text back into
 * node numbers.
 */
#include "gravitymodel/geology_tables.h"

#include <algorithm>

#include <calcframe/field_scan.h>
#include <ui/messages.h>
#include <winport/encoding.h>

#include "gravitymodel/table_fill.h"

namespace gravitymodel {

namespace {
constexpr int kDomainRowHeight = 20;
constexpr int kNodeRowHeight = 32;
constexpr int kEditable = 1;
}  // namespace

// ---- strata --------------------------------------------------------------

CMTBZDCTable::CMTBZDCTable() { EnableRowMenu("层"); }

// Asks the owner window to refresh after the layer list has changed; with no owner, nothing is
// sent.
void CMTBZDCTable::ReRead() {
    if (ui::Window* owner = Owner()) owner->Send(ui::kMsgRefresh);
}

// Only the first hole supplies the rows. Its UsedLayers sets how many there are, and the cells in
// columns 2 to 4 point straight into its Layers array.
int CMTBZDCTable::ReSetCellData() {
    BeginTableFill(*this, {40, 80, 120, 80}, {"序号", "地层编号", "地层名称", "坡率(1:?)"});
    if (!m_pDiZhi) return 0;
    m_nHangHeight = kDomainRowHeight;
    CMTBZZK& first = m_pDiZhi->Holes[0];
    const int rows = first.UsedLayers();
    for (int i = 0; i < rows; ++i) {
        CMTBZDC& layer = first.Layers[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        AddChar(row, 2, &layer.LayerNo, static_cast<int>(CMTBZDCBase::kLayerNoBytes));
        AddChar(row, 3, &layer.Name, static_cast<int>(CMTBZDCBase::kNameBytes));
        AddDouble(row, 4, &layer.SlopeRatio, "%.3f")->SetTiShi("放坡坡率，即高宽比");
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

// Runs after any cell edit, whichever row or column it was, because the edit has reached Holes[0]
// alone.
void CMTBZDCTable::AfterDataChange(int, int) {
    if (m_pDiZhi) m_pDiZhi->CopyDCFromFirstZK();
}

int CMTBZDCTable::DealMenuCmdAdd() {
    // The limit is tested before AddDiCeng, so a full table is left unchanged and no refresh is
    // sent.
    if (!m_pDiZhi || m_pDiZhi->Holes[0].LayerCount >= kMaxTableLayers) return 0;
    m_pDiZhi->AddDiCeng();
    ReRead();
    return 1;
}

int CMTBZDCTable::DealMenuCmdDel(int row) {
    if (!m_pDiZhi) return 0;
    // Menu rows count from 1 and layer indexes from 0, so row 1 addresses layer 0.
    m_pDiZhi->DelteDiCeng(row - 1, this);
    ReRead();
    return 1;
}

int CMTBZDCTable::DealMenuCmdIns(int row) {
    if (!m_pDiZhi) return 0;
    CMTBZZK& first = m_pDiZhi->Holes[0];
    const int count = first.UsedLayers();
    // The shift below writes one slot past the last used layer, so a full table must be refused
    // here. The row must name an existing layer, which means this command inserts above a layer
    // and never appends after the last.
    if (count >= kMaxTableLayers || row < 1 || row > count) return 0;
    const int at = row - 1;
    auto layer = [&first](int i) -> CMTBZDC& { return first.Layers[static_cast<std::size_t>(i)]; };
    // Moves the layers down from the last one upward, so none is overwritten before it has been
    // copied. With 3 layers and row 2, layer 2 goes to slot 3, then layer 1 to slot 2. Slot 1
    // still holds the old layer, so the new one starts with its number, name and slope. Only the
    // bottom elevation is then changed: a top at 2.0 and a bottom at -4.0 give -1.0.
    for (int k = count - 1; k >= at; --k) layer(k + 1) = layer(k);
    // Halfway between the layer above (the mouth for the first) and the
    // one moved down.
    layer(at).BottomElev = (first.LayerTop(at) + layer(at + 1).BottomElev) / 2;
    ++first.LayerCount;
    // Comes after both the shift and the new count, so the copy starts from the finished first
    // hole.
    m_pDiZhi->CopyDCFromFirstZK();
    ReRead();
    return 1;
}

int CMTBZDCTable::DealMenuCmdCopy(int row) {
    if (!m_pDiZhi || row < 1 || row > m_pDiZhi->Holes[0].UsedLayers()) return 0;
    // Holds a copy of the layer, so later edits or deletions in the table do not alter what will
    // be pasted.
    m_Clipboard = m_pDiZhi->Holes[0].Layers[static_cast<std::size_t>(row - 1)];
    return 1;
}

int CMTBZDCTable::DealMenuCmdPaste(int row) {
    if (!m_pDiZhi) return 0;
    // The insert opens the slot and does the range checks for the paste. If it refuses the row,
    // the layers are still copied and the view refreshed, but the clipboard is not used.
    if (!DealMenuCmdIns(row)) {
        m_pDiZhi->CopyDCFromFirstZK();
        ReRead();
        return 0;
    }
    // Replaces the whole inserted layer, including the halfway elevation that the insert worked
    // out. The insert ran its own copy before this assignment, so a second one has to follow.
    m_pDiZhi->Holes[0].Layers[static_cast<std::size_t>(row - 1)] = m_Clipboard;
    m_pDiZhi->CopyDCFromFirstZK();
    return 1;
}

// ---- boreholes -----------------------------------------------------------

int CMTZKTable::ReSetCellData() {
    // A null model counts as zero holes, so the header can still be laid out with its label
    // column. The clamp keeps a bad HoleCount from running past the Holes array.
    const int holes = m_pDiZhi ? std::clamp(m_pDiZhi->HoleCount, 0, CMTDiZhi::kMaxHoles) : 0;
    std::vector<int> widths{112};
    std::vector<std::string> titles{"钻孔编号"};
    for (int h = 0; h < holes; ++h) {
        widths.push_back(60);
        titles.push_back("钻孔" + std::to_string(h + 1));
    }
    BeginTableFill(*this, widths, titles);
    if (!m_pDiZhi) return 0;
    SendChangeMessages(*this);
    m_nHangHeight = kDomainRowHeight;
    int row = 0;
    // Adds one labelled row with a cell for each hole. The field argument must return a reference
    // into the hole, because the address of its result is given to the cell. Hole h goes to column
    // h + 2, since column 1 holds the label.
    auto valueRow = [&](const std::string& label, auto field) {
        ++row;
        AddText(row, 1, "%s", label);
        for (int h = 0; h < holes; ++h) AddDouble(row, h + 2, &field(m_pDiZhi->Holes[static_cast<std::size_t>(h)]), "%.3f");
    };
    if (m_bShowPosition)
        valueRow(m_nPositionLabel == 0 ? "距码头前沿距离(m)" : "孔口X坐标(m)",
                 [](CMTBZZK& hole) -> double& { return hole.Position; });
    valueRow("孔口高程(m)", [](CMTBZZK& hole) -> double& { return hole.TopElev; });
    // The first hole decides the number of layer rows for all holes. With positions shown and 3
    // layers the table has 1 + 1 + 3 = 5 rows.
    for (int i = 0; i < m_pDiZhi->Holes[0].UsedLayers(); ++i)
        valueRow("第" + std::to_string(i + 1) + "层底高程(m)",
                 [i](CMTBZZK& hole) -> double& { return hole.Layers[static_cast<std::size_t>(i)].BottomElev; });
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- nodes ---------------------------------------------------------------

int CTabJieDian::ReSetCellData() {
    std::vector<int> widths;
    std::vector<std::string> titles;
    // Column numbers start at 1, so a 0 in numberCol or commentCol means that the column is not
    // shown. The fill loops test them for that.
    int column = 0, numberCol = 0, commentCol = 0;
    if (m_bShowRowNumber) {
        widths.push_back(40);
        titles.emplace_back("节点\n序号");
        numberCol = ++column;
    }
    // The three initialisers run from left to right, which keeps these numbers in step with the
    // widths and titles added below. With row numbers shown they are 2, 3 and 4; without, 1, 2 and
    // 3.
    const int noCol = ++column, xCol = ++column, yCol = ++column;
    widths.insert(widths.end(), {45, 75, 75});
    titles.insert(titles.end(), {"节点\n编号", "坐标X\n(m)", "坐标Y\n(m)"});
    if (m_bShowComment) {
        widths.push_back(155);
        titles.emplace_back("注释");
        commentCol = ++column;
    }
    BeginTableFill(*this, widths, titles);
    if (!m_pNodesAdd || !m_pNodesFix) return 0;
    SendChangeMessages(*this);
    // A selected row tells the page which node to mark.
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    m_nHangHeight = kNodeRowHeight;
    const bool pick = m_bPick && GetTableState() == kEditable;
    int row = 0;
    // Extra nodes come first, so row r is NodesAdd[r - 1]. Their coordinates are passed by address
    // and can be edited.
    for (CDMDiCeng_Node& node : *m_pNodesAdd) {
        ++row;
        if (numberCol) AddText(row, numberCol, "%d", row);
        AddText(row, noCol, "%d", node.No);
        for (auto [col, value] : {std::pair{xCol, &node.X}, std::pair{yCol, &node.Y}}) {
            CETCell* cell = AddDouble(row, col, value, "%.3f");
            if (pick) {
                cell->SetButton(1, kPickNodeCode);
                cell->SetTiShi("点击右侧按钮可用鼠标在简图中拾取坐标点");
            }
        }
        if (commentCol) AddText(row, commentCol, "附加节点 %d", node.No);
    }
    // Fixed nodes are plain text and carry on the row count: after 2 extra nodes the first fixed
    // one is row 3.
    for (const CDMDiCeng_Node& node : *m_pNodesFix) {
        ++row;
        if (numberCol) AddText(row, numberCol, "%d", row);
        AddText(row, noCol, "%d", node.No);
        AddText(row, xCol, "%.3f", node.X);
        AddText(row, yCol, "%.3f", node.Y);
        if (commentCol) AddText(row, commentCol, "固定节点 %d", node.No);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- display switches ------------------------------------------------------

int CTabQHTianLiao::ReSetCellData() {
    ClearEasyTable();
    // Reset before the null check, so that a table without a model reports no rows.
    m_nHangNum = 0;
    int positions[] = {0, 190, 390, -1};
    IniEasyTable(7, 0, positions, nullptr);
    if (!m_pDiCeng) return 0;
    SendChangeMessages(*this);
    int row = 0;
    // Returns the new cell so that a caller can chain a hint or a reaction to it.
    auto check = [&](const char* label, int* value) {
        ++row;
        AddText(row, 1, "%s", label);
        return AddCheck(row, 2, value);
    };
    check("是否开启捕捉功能", &m_pDiCeng->ModelFlag)
        ->SetTiShi("\t如果开启此功能，拾取附加点时，如果\n点靠近边界，将会捕捉到边界。");
    check("是否显示节点号", &m_pDiCeng->ShowNodes);
    // The fill switch shows only while the regions are shown.
    check("是否显示填料域", &m_pDiCeng->ShowLayers)->AddReact(4, 0, 0, 0);
    if (m_pDiCeng->ShowLayers) check("是否显示填充", &m_pDiCeng->HatchLayers);
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- fill regions ----------------------------------------------------------

CTabDomainTC::CTabDomainTC() : m_strNodeTexts(kMaxRows) {}

int CTabDomainTC::ReSetCellData() {
    BeginTableFill(*this, {m_nWidth[0], m_nWidth[1], m_nWidth[2]}, {m_strTitle1, m_strTitle2, "本区域边界节点编号"});
    if (!m_pDomain) return 0;
    SendChangeMessages(*this);
    // Must happen before the loop, because cells receive addresses of these strings and a later
    // growth of the vector could move them.
    m_strNodeTexts.resize(kMaxRows);
    const bool pick = m_bPick && GetTableState() == kEditable;
    const int rows = std::min(static_cast<int>(m_pDomain->Layers.size()), kMaxRows);
    for (int i = 0; i < rows; ++i) {
        CDomainTuCeng& region = m_pDomain->Layers[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        CETCell* name = AddChar(row, 2, &region.Name, static_cast<int>(CMTBZDCBase::kNameBytes));
        if (!m_bEditName) name->SetState(kReadOnly);
        std::string text;
        // Joins the numbers with a comma after each one, so 3, -1, 5 becomes "3,-1,5,".
        for (int no : region.NodeNos) text += std::to_string(no) + ",";
        std::string& shown = m_strNodeTexts[static_cast<std::size_t>(i)];
        shown = winport::CutToGbkBytes(text, kMaxTextBytes);
        // The cell edits this text and not NodeNos; AfterDataChange later turns it back into
        // numbers.
        CETCell* nodes = AddCString(row, m_nNodeColumn, &shown);
        if (pick) {
            nodes->SetButton(1, kPickRegionCode);
            nodes->SetTiShi(
                "输入区域时注意：\n1. 输入节点编号，而不是节点序号。\n2. 按顺时针或逆时针顺序输入节点编号。\n"
                "3. 同一区域节点编号不可重复。\n4. 一个区域最多为300个节点。\n5. 一个区域至少3个节点。\n"
                "  点击按钮可以从图中选取围域点。\n");
        }
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

void CTabDomainTC::AfterDataChange(int row, int column) {
    // Other columns need no parsing, and the row check protects the index into the text array.
    if (column != m_nNodeColumn || row < 1 || row > static_cast<int>(m_strNodeTexts.size())) return;
    m_bChanged = 1;
    std::string& text = m_strNodeTexts[static_cast<std::size_t>(row - 1)];
    // The typed text is cut to the same byte limit as on filling, so the stored text and the
    // parsed numbers agree.
    text = winport::CutToGbkBytes(text, kMaxTextBytes);
    Reset_Node_BianHao(row, text);
}

int CTabDomainTC::Reset_Node_BianHao(int row, const std::string& text) {
    if (!m_pDomain || row < 1 || row > static_cast<int>(m_pDomain->Layers.size())) return 1;
    std::vector<int>& numbers = m_pDomain->Layers[static_cast<std::size_t>(row - 1)].NodeNos;
    numbers.clear();
    // Accepted numbers run from 1 minus the fixed node count up to the extra node count. With 3
    // fixed and 2 extra nodes that is -2 to 2, so an entered 7 becomes 2 and -9 becomes -2. When
    // both lists are empty the range is 1 to 0, which std::clamp does not allow, and the region is
    // left with no numbers.
    const int lowest = 1 - static_cast<int>(m_pDomain->NodesFix.size());
    const int highest = static_cast<int>(m_pDomain->NodesAdd.size());
    if (highest < lowest) return 1;  // no node to refer to
    std::string_view rest = text;
    int value = 0;
    // Stops at the first failed read or after kMaxNumbers values, whichever comes first.
    for (int k = 0; k < kMaxNumbers && read_one_unit_from_string(rest, &value); ++k)
        numbers.push_back(std::clamp(value, lowest, highest));
    return 1;
}

}  // namespace gravitymodel
