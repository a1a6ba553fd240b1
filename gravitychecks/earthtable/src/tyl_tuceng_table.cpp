// The earth-pressure layer grid.

#include "gravitychecks/tyl_tuceng_table.h"

#include <cfloat>
#include <utility>

#include <ui/messages.h>

namespace {

constexpr const char* kFrictionTip = "当采用库仑理论计算黏性土的土压力时，请输入等代内摩擦角。";
constexpr const char* kWallFrictionTip =
    "即墙背外摩擦角，包括与实际墙背或假想墙背。\n墙背外摩擦角δ的标准值可按以下规定取值：\n"
    "(1)仰斜的混凝土或砌体墙背采用φ/2~2φ/3；阶梯形墙背采用2φ/3；\n"
    "(2)垂直的混凝土或砌体墙背采用φ/3~φ/2；卸荷板以下墙背采用φ/3；\n"
    "(3)俯斜的混凝土或砌体墙背采用φ/3；\n";

}  // namespace

CTYLTuCengTable::CTYLTuCengTable() {
    m_nCountFlag = 1;
    EnableRowMenu("层");
}

// Rebuilds the whole grid. The cells are bound to addresses inside list->layers, so whatever adds
// or removes a layer makes them stale, and this has to run again before the grid is used.
int CTYLTuCengTable::ReSetCellData() {
    if (!list) return 0;
    ClearEasyTable();
    const int n = static_cast<int>(list->layers.size());
    if (frictionColumns) {
        // Nine widths stand between the leading 0 and the closing -1, one for each title below. A
        // new column needs an entry in both arrays and an AddDouble call with a matching column
        // number.
        int widths[] = {0, 35, 100, 55, 65, 65, 76, 76, 70, 70, -1};
        CEasyTableWnd::LieWid2LiePos(widths);
        const char* titles[] = {"层号",
                                "土层名称",
                                "层厚(m)",
                                "水上重度\n(kN/m3)",
                                "水下重度\n(kN/m3)",
                                "水上内摩擦\n角标准值(°)",
                                "水下内摩擦\n角标准值(°)",
                                "水上与墙背\n摩擦角(°)",
                                "水下与墙背\n摩擦角(°)"};
        IniEasyTable(1, 0, widths, titles);
    } else {
        int widths[] = {0, 35, 100, 55, 65, 65, 75, 75, 76, 76, -1};
        CEasyTableWnd::LieWid2LiePos(widths);
        const char* titles[] = {"层号",
                                "土层名称",
                                "层厚(m)",
                                "水上重度\n(kN/m3)",
                                "水下重度\n(kN/m3)",
                                "水上粘聚力\n标准值(kPa)",
                                "水下粘聚力\n标准值(kPa)",
                                "水上内摩擦\n角标准值(°)",
                                "水下内摩擦\n角标准值(°)"};
        IniEasyTable(1, 0, widths, titles);
    }
    for (int row = 1; row <= n; ++row) {
        // Must stay a reference: a copy would bind the cells to a temporary and edits would not
        // reach the list.
        CStdTuCeng& layer = list->layers[static_cast<std::size_t>(row - 1)];
        AddText(row, 1, "%d", row)->SetState(2);
        AddCString(row, 2, &layer.Name);
        AddDouble(row, 3, &layer.thickness, "%.3f")->SetLimit(0, DBL_MAX);
        CETCell* soil[4] = {AddDouble(row, 4, &layer.GamaAbove, "%.3f"), AddDouble(row, 5, &layer.GamaBelow, "%.3f"),
                            nullptr, nullptr};
        soil[0]->SetLimit(0, DBL_MAX);
        soil[1]->SetLimit(0, DBL_MAX);
        // The friction angles take columns 6 and 7 beside the wall-friction set. In the cohesion
        // set they move to 8 and 9, because cohesion fills 6 and 7.
        const int faiColumn = frictionColumns ? 6 : 8;
        soil[2] = AddDouble(row, faiColumn, &layer.FaiAbove, "%.3f");
        soil[3] = AddDouble(row, faiColumn + 1, &layer.FaiBelow, "%.3f");
        for (CETCell* cell : {soil[2], soil[3]}) {
            cell->SetLimit(0, 90);
            cell->SetTiShi(kFrictionTip);
        }
        if (frictionColumns) {
            for (auto [column, value] : {std::pair{8, &layer.DeltaAbove}, std::pair{9, &layer.DeltaBelow}}) {
                CETCell* cell = AddDouble(row, column, value, "%.3f");
                cell->SetLimit(0, 90);
                cell->SetTiShi(kWallFrictionTip);
            }
        } else {
            AddDouble(row, 6, &layer.CAbove, "%.3f")->SetLimit(0, DBL_MAX);
            AddDouble(row, 7, &layer.CBelow, "%.3f")->SetLimit(0, DBL_MAX);
        }
        // Runs after all four soil entries are filled, since two of them start as null. Name,
        // thickness, cohesion and wall friction stay editable under the lock.
        if (lockSoilCells)
            for (CETCell* cell : soil) cell->SetState(2);
    }
    m_nHangHeight = 35;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = n;
    SetIfInvalidate(1);
    return 1;
}

void CTYLTuCengTable::NotifyChanged() {
    if (ui::Window* owner = Owner()) owner->Send(ui::kMsgDataChanged, 0, 0);
}

int CTYLTuCengTable::DealMenuCmdAdd() {
    SetFocus();
    if (!list) return 0;
    list->AddTuCeng();
    NotifyChanged();
    return 1;
}

// The last remaining layer is kept: the command then returns 1 without a change or a notice. That
// test comes before the row check, so with one layer row 5 also returns 1.
int CTYLTuCengTable::DealMenuCmdDel(int row) {
    SetFocus();
    if (row <= 0 || !list) return 0;
    std::vector<CStdTuCeng>& layers = list->layers;
    if (layers.size() <= 1) return 1;
    if (!LayerOfRow(row)) return 0;
    layers.erase(layers.begin() + (row - 1));
    NotifyChanged();
    return 1;
}

// The new layer takes the given row and starts as a copy of the row above it. With three layers,
// row 3 gives above = 2, copies layers[1] and pushes the old third layer down to row 4. Row 1 has
// nothing above it and gets a default layer.
int CTYLTuCengTable::DealMenuCmdIns(int row) {
    SetFocus();
    if (row <= 0 || !list) return 0;
    std::vector<CStdTuCeng>& layers = list->layers;
    const std::size_t above = static_cast<std::size_t>(row - 1);
    const CStdTuCeng inserted = row == 1 || above > layers.size() ? CStdTuCeng() : layers[above - 1];
    // A row beyond the end is reached by filling the gap with default layers: three layers and row
    // 6 grow to five, then the insert makes six.
    if (layers.size() < above) layers.resize(above);
    layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(above), inserted);
    NotifyChanged();
    return 1;
}

// The pointer is good only until the vector next changes size, so callers use it at once and don't
// keep it.
CStdTuCeng* CTYLTuCengTable::LayerOfRow(int row) const {
    if (row <= 0 || !list || static_cast<std::size_t>(row) > list->layers.size()) return nullptr;
    return &list->layers[static_cast<std::size_t>(row - 1)];
}

int CTYLTuCengTable::DealMenuCmdCopy(int row) {
    SetFocus();
    const CStdTuCeng* layer = LayerOfRow(row);
    if (!layer) return 0;
    // Held by value, so the copied layer outlives deletion of its row or a change of list.
    clipLayer = *layer;
    return 1;
}

// Overwrites the row in place and leaves the layer count as it is. Before the first Copy,
// clipLayer is a default layer, and that is what gets pasted.
int CTYLTuCengTable::DealMenuCmdPaste(int row) {
    SetFocus();
    CStdTuCeng* layer = LayerOfRow(row);
    if (!layer) return 0;
    *layer = clipLayer;
    NotifyChanged();
    return 1;
}
