// The irregular slab's grids of drawing settings and results.

#include <cstddef>
#include <string>
#include <vector>

#include <ldjxkit/ldjx_cell_maker.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "irregularslab/yxb_display_grids.h"
#include "irregularslab/yxb_result.h"

namespace {

// Fills the grids for coordinate texts, drawing settings, display switches and reinforcement rows.
// Each ReSetCellData clears the table, lays out its columns and ties cells to fields by pointer,
// so an edit lands directly in the data. Those fields, including entries of the per-figure
// vectors, must stay in place while the cells exist. Without data the settings grids stop at zero
// rows, while the reinforcement grid still pads itself to its least row count.
constexpr int kYxbCellOff = 2;  // disabled cell state
const char* const kYxbModeTexts[2] = {"相对坐标", "极坐标"};

// A check cell shows its box and its text.
constexpr int kYxbCheckWidth = 38;
// The figure page's two rows of switches fill their 27 units.
constexpr int kYxbSwitchRowHeight = 20;

// The widths stand between a leading 0 and a closing -1. LieWid2LiePos converts the array in
// place, so it must be writable and converted before IniEasyTable reads it.
void LabelAndValue(CEasyTableWnd& grid, int label, int value) {
    int widths[] = {0, label, value, -1};
    CEasyTableWnd::LieWid2LiePos(widths);
    grid.IniEasyTable(0, 0, widths, static_cast<const char* const*>(nullptr));
}

// The cast to ui::Window* comes first because a receiver turns the number back into a ui::Window*.
// The address of a derived object can differ from that of its base, and a comparison with a grid
// would then fail.
ui::LPARAM GridTarget(CEasyTableWnd& grid) { return reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&grid)); }

// Entry k of a per-figure array, or null when the array is shorter.
template <class T>
T* EntryOf(std::vector<T>& entries, int k) {
    // A negative k is rejected before the cast, which would turn -1 into a huge index. With 4
    // entries, k = 3 gives the last one and k = 4 gives null.
    return k >= 0 && static_cast<std::size_t>(k) < entries.size() ? &entries[static_cast<std::size_t>(k)] : nullptr;
}

}  // namespace

int CTabYxbZuoBiao::ReSetCellData() {
    ClearEasyTable();
    LabelAndValue(*this, 100, 150);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, GridTarget(*this));
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbZuoBiao& z = *m_pData;
    AddText(1, 1, "%s", "起点坐标x0(m)");
    AddFloat(1, 2, &z.m_ptStart.x, "%.3f");
    AddText(2, 1, "%s", "起点坐标y0(m)");
    AddFloat(2, 2, &z.m_ptStart.y, "%.3f");
    AddText(3, 1, "%s", "坐标输入方式");
    AddCheck(3, 2, &z.m_nMode, kYxbModeTexts)->AddReact(5, ui::kMsgRefresh, 0x20003, GridTarget(*this));
    // Both modes share the two text fields, so the mode decides only the labels and tips of rows 4
    // and 5. The mode cell's refresh message has the grid rebuilt with the right ones.
    const bool polar = z.m_nMode == CYxbZuoBiao::kPolar;
    AddText(4, 1, "%s", polar ? "边长序列" : "dx序列");
    AddCString(4, 2, &z.m_strText1)
        ->SetTiShi(polar ? "输入各边的边长 ,输入个\n数等于边数减1,相邻边长\n相同时可以合并表示:\n2*1.0 2.0表示1.0 1.0 2.0"
                         : "输入各点的X坐标间隔dx \ndx个数等于点数减1,相邻\ndx相同时可以合并表示:\n2*1.0 2.0表示1.0 1.0 2.0");
    AddText(5, 1, "%s", polar ? "角度序列" : "dy序列");
    AddCString(5, 2, &z.m_strText2)
        ->SetTiShi(polar ? "输入各相邻边的内角 ,输入个\n数等于边数减1(第一个角度表示\n始边的方向),相邻角度相同时可\n以合并表示:\n0.0 "
                           "2*90.0表示0.0 90.0 90.0"
                         : "输入各点的Y坐标间隔dy \ndy个数等于点数减1,相邻\ndy相同时可以合并表示:\n2*1.0 2.0表示1.0 1.0 2.0");
    m_nHangNum = 5;
    return 1;
}

void CTabYxbZuoBiao::AfterDataChange(int row, int) {
    if (!m_pData || row != 3) return;
    // The cell wrote the new mode; the lists are still in the one before.
    const int wanted = m_pData->m_nMode;
    // With only two modes, the one before is the opposite of the wanted one. Choosing kPolar puts
    // kRelative back first, so SetMode(kPolar) starts from the mode the lists are written in
    // instead of finding the target already set.
    m_pData->m_nMode = wanted == CYxbZuoBiao::kPolar ? CYxbZuoBiao::kRelative : CYxbZuoBiao::kPolar;
    m_pData->SetMode(wanted);
}

// Rows are numbered as they are added, so a setting without an entry for this kind leaves no gap.
// With full arrays, kind 2 gets 3 rows and kind 5 gets 8, the five extra ones being for kinds 5 to
// 8 only.
int CTabYxbTuXing::ReSetCellData() {
    ClearEasyTable();
    LabelAndValue(*this, 140, 70);
    // A changed setting redraws the shown figure (through the table page).
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbDrawSet& s = m_pData->m_FigureSet;
    const int k = m_nKind;
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    int row = 0;
    // Returns null when the figure has no such entry, so a caller must test the cell before using
    // it.
    auto check = [&](const char* label, std::vector<int>& entries) -> CETCell* {
        int* entry = EntryOf(entries, k);
        if (!entry) return nullptr;
        AddText(++row, 1, "%s", label);
        return AddCheck(row, 2, entry);
    };
    auto factor = [&](const char* label, std::vector<float>& entries) {
        if (float* entry = EntryOf(entries, k)) {
            AddText(++row, 1, "%s", label);
            maker.AddDrawFactorCell(row, 2, entry, "%.2f");
        }
    };
    check("板边尺寸标注", s.m_aDim);
    factor("标题字体高度系数", s.m_aTitleFactor);
    factor("图中标注字体高度系数", s.m_aLabelFactor);
    if (k >= 5 && k <= 8) {
        check("有限单元网格", s.m_aMesh);
        check("网格点内力值", s.m_aPointValue);
        check("云图", s.m_aFill);
        CETCell* lines = check("等值线", s.m_aContour);
        // The interval row is enabled or disabled only while rows are built, so switching the
        // contour lines must also ask for a refresh.
        if (lines) lines->AddReact(5, ui::kMsgRefresh, 0, 0);
        if (float* interval = EntryOf(s.m_aInterval, k)) {
            AddText(++row, 1, "%s", "等值线间距");
            CETCell* cell = AddFloat(row, 2, interval, "%.2f");
            // The lower limit keeps the contour interval above zero.
            cell->SetLimit(0.0001, 1000000);
            const int* on = EntryOf(s.m_aContour, k);
            // A missing contour entry counts as switched off, which disables the interval as well.
            if (!on || *on == 0) cell->SetState(kYxbCellOff);
        }
    }
    m_nHangNum = row;
    return 1;
}

int CTabYxbJianTuXianShi::ReSetCellData() {
    ClearEasyTable();
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (m_nOneRow) {
        int widths[] = {0, 60, kYxbCheckWidth, 60, kYxbCheckWidth, 60, kYxbCheckWidth, -1};
        CEasyTableWnd::LieWid2LiePos(widths);
        IniEasyTable(0, 0, widths, static_cast<const char* const*>(nullptr));
    } else {
        LabelAndValue(*this, 78, kYxbCheckWidth);
    }
    if (!m_pData) return 1;
    CYxbDrawSet& s = m_pData->m_InputSet;
    struct Switch {
        const char* label;
        int* value;
    };
    const Switch switches[4] = {{"局部荷载", &s.m_nLoad}, {"板柱约束", &s.m_nRestraint}, {"边界标注", &s.m_nDim},
                                {"角点编号", &s.m_nCornerNo}};
    // The one-row form puts switch i into columns 2i + 1 and 2i + 2, so the third lands in 5 and
    // 6. Its layout has room for three pairs; the corner number switch appears only in the column
    // form.
    if (m_nOneRow) {
        for (int i = 0; i < 3; ++i) {
            AddText(1, 2 * i + 1, "%s", switches[i].label);
            AddCheck(1, 2 * i + 2, switches[i].value);
        }
        m_nHangNum = 1;
        return 1;
    }
    for (int i = 0; i < 4; ++i) {
        AddText(i + 1, 1, "%s", switches[i].label);
        AddCheck(i + 1, 2, switches[i].value);
    }
    m_nHangNum = 4;
    return 1;
}

int CTabYxbJieGuoXianShi::ReSetCellData() {
    ClearEasyTable();
    int widths[] = {0, 80, kYxbCheckWidth, 80, 50, 80, kYxbCheckWidth, -1};
    CEasyTableWnd::LieWid2LiePos(widths);
    IniEasyTable(0, 0, widths, static_cast<const char* const*>(nullptr));
    m_nHangHeight = kYxbSwitchRowHeight;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pSet) return 1;
    CYxbDrawSet& s = *m_pSet;
    const int k = m_nKind;
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    AddText(1, 1, "%s", "板边尺寸");
    // Positions are fixed in this grid: a missing entry leaves the label standing without its
    // switch, and nothing moves up.
    if (int* dim = EntryOf(s.m_aDim, k)) AddCheck(1, 2, dim);
    AddText(1, 3, "%s", "字体高度系数");
    if (float* label = EntryOf(s.m_aLabelFactor, k)) maker.AddDrawFactorCell(1, 4, label, "%.2f");
    const char* const labels[3] = {"边左配筋结果", "边中配筋结果", "边右配筋结果"};
    for (int i = 0; i < 3; ++i) {
        AddText(2, 2 * i + 1, "%s", labels[i]);
        if (int* on = EntryOf(s.m_aResult[static_cast<std::size_t>(i)], k)) AddCheck(2, 2 * i + 2, on);
    }
    m_nHangNum = 2;
    return 1;
}

// Mode 2 lists the mid-span records with two value columns, other modes list the edge records with
// three. Row r stands for record r - 1. Without a result no record is read.
int CTabYxbPeiJin::ReSetCellData() {
    ClearEasyTable();
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    AddReact(5, ui::kMsgRowSelected, 0, 0);  // a chosen edge row highlights its edge
    const bool midSpan = m_nMode == 2;
    std::vector<std::string> titles = {"编号"};
    if (midSpan)
        titles.insert(titles.end(), {"平行跨中\n配筋方向", "垂直跨中\n配筋方向"});
    else
        titles.insert(titles.end(), {"左", "中", "右"});
    // Within the tab's 130 and 94 units, beside the vertical scroll bar.
    std::vector<int> widths = {0, 36};
    for (std::size_t i = 1; i < titles.size(); ++i) widths.push_back(midSpan ? 55 : 56);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    IniEasyTable(1, 0, widths.data(), titles);
    const int values = midSpan ? 2 : 3;
    int records = 0;
    if (m_pResult)
        records = static_cast<int>(midSpan ? m_pResult->m_aMidSpan.size() : m_pResult->m_aEdge.size());
    for (int row = 1; row <= records; ++row) {
        AddText(row, 1, "%d", row);
        const CYxbBianPeiJin* edge =
            midSpan ? nullptr : &m_pResult->m_aEdge[static_cast<std::size_t>(row - 1)];
        // Only mode 1 disables cells, and only for edges whose restraint is not kYxbFree. A record
        // without an edge pointer counts as unrestrained, which the order of the tests ensures
        // before the pointer is followed.
        const bool restrained = m_nMode == 1 && edge && edge->edge && edge->edge->m_nEdgeRestraint != kYxbFree;
        for (int c = 0; c < values; ++c) {
            CETCell* cell = AddText(row, c + 2, "%s", "");
            if (restrained && cell) cell->SetState(kYxbCellOff);
        }
    }
    m_nHangNum = std::max(records, kLeastRows);
    // m_pSelEdge points at the draw set's highlighted edge, so an edge picked in the sketch
    // becomes the selected row at the next rebuild. The index is checked against the records and
    // not the padded rows, so a filler row is not selected; edge 0 is row 1.
    if (!midSpan && m_pSelEdge && *m_pSelEdge >= 0 && *m_pSelEdge < records) SelectRow(*m_pSelEdge + 1);
    return 1;
}
