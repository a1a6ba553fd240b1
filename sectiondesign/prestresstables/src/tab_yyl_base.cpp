// The prestress option rows, the tendon diameter cell and the crack-control
// rows both member families share.

#include <iterator>
#include <string>

#include "sectiondesign/prestress_tables.h"

namespace {

// Supplies the prestress rows that the beam and column tabs put at the head of their grids, and
// the anticrack rows they add later. SetYYLData goes from the content choice to the steel kind,
// and that kind selects the category, class and diameter lists. The row counter is passed by
// reference and left on the last row written, so a caller simply carries on from it. Everything is
// read through m_pYYLData, which the derived tab has to set before it calls in. The lists are
// matched to stored values by position, so their order is part of the data.
const char* const kColumnContents[] = {"计算普通钢筋", "计算普通钢筋和预应力钢筋"};
// A column stores 5, not 1, for its second choice. Beam contents run from 0 to 4, so the two
// meanings cannot be confused in the shared field.
const char* const kColumnContentCodes[] = {"0", "5"};
const char* const kBeamContents[] = {"计算普通钢筋", "计算非预应力钢筋", "计算预应力钢筋", "计算As下、Ap上", "计算As上、Ap下"};
const char* const kTensioningMethods[] = {"先张法", "后张法"};
// The position is m_nSteelKind. It also indexes the kinds table in SetYYLData and the switch that
// picks the diameter list.
const char* const kPrestressSteelKinds[] = {"钢绞线", "消除应力钢丝", "钢棒", "螺纹钢筋", "冷拉HRB400钢筋"};

const char* const kStrandCategories[] = {"1×2", "1×3", "1×3 I", "1×7", "(1×7) C"};
const char* const kStrandStrengths[] = {"1470", "1570", "1670", "1720", "1770", "1820", "1860", "1960"};
const char* const kWireCategories[] = {"光圆", "螺旋肋", "刻痕"};
const char* const kWireStrengths[] = {"1470", "1570", "1670", "1770", "1860"};
// Serves as both the category and the class list of steel kind 2. The diameter list follows the
// class, not the category.
const char* const kBarSorts[] = {"光圆", "螺旋槽", "螺旋肋", "带肋"};
const char* const kThreadedSorts[] = {"PSB785", "PSB830", "PSB930", "PSB1080"};

// The entry counts of these lists are written out as numbers where the cells are made, 19 for this
// one, so adding a diameter means changing both places.
const char* const kStrandDiameters[] = {"5",   "5.8",  "6.2",  "6.5", "8",  "8.6",  "8.74", "9.5",  "10", "10.8",
                                        "11.1", "12",  "12.7", "12.9", "15.2", "15.7", "17.8", "18", "21.6"};
const char* const kWireDiameters[] = {"4", "4.8", "5", "6", "6.25", "7", "8", "9", "10", "12"};
const char* const kPlainBarDiameters[] = {"6", "7", "8", "10", "11", "12", "13", "14", "16"};
const char* const kGroovedBarDiameters[] = {"7.1", "9", "10.7", "12.6"};
const char* const kSpiralBarDiameters[] = {"6", "7", "8", "10", "12", "14"};
const char* const kRibbedBarDiameters[] = {"6", "8", "10", "12", "14", "16"};
const char* const kThreadedDiameters[] = {"18", "25", "32", "40", "50"};
const char* const kColdDrawnDiameters[] = {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40"};

constexpr double kMaxSettingValue = 1000000;

constexpr const char* kControlStressTip =
    "依据规范表6.1.2\n"
    "张拉控制应力值\n"
    "┌──────────────┬────────────┐\n"
    "│                            │        张拉方法        │\n"
    "│            钢种            ├──────┬─────┤\n"
    "│                            │  先张法    │  后张法  │\n"
    "├──────────────┼──────┼─────┤\n"
    "│消除应力钢丝、钢绞线        │0.75fptk    │0.75fptk  │\n"
    "│钢棒、螺纹钢筋              │0.70fptk    │0.65fptk  │\n"
    "│冷拉热轧钢筋                │0.90fpyk    │—        │\n"
    "└──────────────┴──────┴─────┘\n"
    "注：消除应力钢丝、钢绞线、钢棒及螺纹钢筋的张拉控制应力值不应小于0.4fptk；\n"
    "    冷拉热轧钢筋的张拉控制应力值不宜小于0.5fpyk。";

// A choice cell that rebuilds the grid when it changes.
CETCell* AddRebuildingChoice(CEasyTableWnd& t, int row, int* value, int n, const char* const* names,
                             const char* const* codes = nullptr) {
    CETCell* cell = t.AddInt(row, 2, value, n, names, nullptr, codes, 0);
    // These choices decide which rows or lists come next, so the grid has to be built again after
    // a change.
    cell->AddReact(4, 0, 0, 0);
    return cell;
}

// The control-stress coefficient row of one tendon group.
void AddControlStressRow(CEasyTableWnd& t, int& row, const char* place, double* coefficient, double upper) {
    ++row;
    // The place is a prefix: beams pass the side of the section, a column passes an empty string
    // and gets the bare caption.
    t.AddText(row, 1, "%s张拉控制应力系数", place);
    CETCell* coef = t.AddDouble(row, 2, coefficient, "%.2f", 0, nullptr, 0);
    // The least value the tip names is accepted ("0.4"), a smaller one not.
    coef->SetLimit(0.4, upper);
    coef->SetSelectList("0.65, 0.70, 0.75, 0.9");
    coef->SetTiShi(kControlStressTip);
}

// The total-loss row of one tendon group.
void AddTotalLossRow(CEasyTableWnd& t, int& row, const char* place, double* totalLoss) {
    ++row;
    t.AddText(row, 1, "%s总的预应力损失(N/mm^2~)", place);
    t.AddDouble(row, 2, totalLoss, "%.2f", 0, nullptr, 0)->SetLimit(0, kMaxSettingValue);
}

}  // namespace

// The column argument is a flag for the member family, not a grid column. The row is raised before
// each use, so a caller starting at 0 gets the content choice in row 1, which the beam and column
// AfterDataChange handlers count on.
void CTabYYLBase::SetYYLData(int editable, int column, int& row) {
    if (!m_pYYLData) return;
    CYYLDataBase& p = *m_pYYLData;
    ++row;
    AddText(row, 1, "配筋计算内容");
    CETCell* content = nullptr;
    if (column) {
        content = AddRebuildingChoice(*this, row, &p.m_nContent, 2, kColumnContents, kColumnContentCodes);
        content->SetTiShi("计算普通钢筋：不配置预应力钢筋\n计算普通钢筋和预应力钢筋：已知普通钢筋与预应力钢筋的面积比");
    } else {
        content = AddRebuildingChoice(*this, row, &p.m_nContent, 5, kBeamContents);
        content->SetTiShi("计算普通钢筋：不配置预应力钢筋\n计算非预应力钢筋：已知配置的预应力钢筋面积\n"
                          "计算预应力钢筋：已知配置的非预应力钢筋面积");
    }
    // A member that may not be edited shows its content choice, locked, and none of the settings
    // below.
    if (!editable) {
        content->SetState(2);
        return;
    }
    // Codes 1 and 2 come from the beam list and 5 from the column list. Content 0 uses no tendons
    // and so has no settings to show.
    if (p.m_nContent != 1 && p.m_nContent != 2 && p.m_nContent != 5) return;

    ++row;
    AddText(row, 1, "张拉类型");
    AddCheck(row, 2, &p.m_nMethod, kTensioningMethods)->SetState(2);
    ++row;
    AddText(row, 1, "预应力钢筋类别");
    AddRebuildingChoice(*this, row, &p.m_nSteelKind, 5, kPrestressSteelKinds);

    // One entry for each steel kind from 0 to 3. Threaded bars have no category list, and
    // cold-drawn bars, kind 4, have neither list and no entry.
    const struct {
        const char* const* categories;
        int categoryCount;
        const char* classCaption;
        const char* const* classes;
        int classCount;
    } kinds[] = {
        {kStrandCategories, 5, "  强度标准值fptk(N/mm^2~)", kStrandStrengths, 8},
        {kWireCategories, 3, "  强度标准值fptk(N/mm^2~)", kWireStrengths, 5},
        {kBarSorts, 4, "  种类", kBarSorts, 4},
        {nullptr, 0, "  种类", kThreadedSorts, 4},
    };
    // The test keeps the index inside the four entries, so kind 4 or a stray stored value adds no
    // rows here.
    if (p.m_nSteelKind >= 0 && p.m_nSteelKind <= 3) {
        const auto& kind = kinds[p.m_nSteelKind];
        if (kind.categories) {
            ++row;
            AddText(row, 1, "  类别");
            AddRebuildingChoice(*this, row, &p.m_nCategory, kind.categoryCount, kind.categories);
        }
        ++row;
        AddText(row, 1, "%s", kind.classCaption);
        AddRebuildingChoice(*this, row, &p.m_nClass, kind.classCount, kind.classes);
    }

    ++row;
    AddText(row, 1, "指定预应力钢筋直径");
    AddCheck(row, 2, &p.m_bDiameterGiven)->AddReact(4, 0, 0, 0);
    if (p.m_bDiameterGiven) {
        ++row;
        AddText(row, 1, "  预应力钢筋直径(mm)");
        // The caption is already in column 1; the call adds just the value cell next to it.
        ReSetCellData_YYL_D_2011(nullptr, row, 2, &p.m_dDiameter);
    }
    if (column) {
        // The casts guard against a record of the other family: the coefficient and loss rows are
        // then left out.
        if (auto* record = dynamic_cast<CColuYYLData*>(m_pYYLData)) {
            AddControlStressRow(*this, row, "", &record->m_dConCoef, 1.0);
            AddTotalLossRow(*this, row, "", &record->m_dTotalLoss);
        }
    } else if (auto* record = dynamic_cast<CBeamYYLData*>(m_pYYLData)) {
        // Index 0 is the lower side of the precast section and 1 the upper, in the coefficients
        // and the losses alike.
        AddControlStressRow(*this, row, "预制截面下侧", &record->m_dConCoef[0], 1.0);
        AddControlStressRow(*this, row, "预制截面上侧", &record->m_dConCoef[1], 0.8);
        AddTotalLossRow(*this, row, "预制截面下侧", &record->m_dTotalLoss[0]);
        AddTotalLossRow(*this, row, "预制截面上侧", &record->m_dTotalLoss[1]);
    }
}

// Adds one cell at the given place and no caption. The result is 1 on every path, so it does not
// tell whether a cell was made.
int CTabYYLBase::ReSetCellData_YYL_D_2011(CETCell*, int row, int column, double* diameter) {
    if (!m_pYYLData || !diameter) return 1;
    const struct {
        const char* const* texts;
        int count;
        const char* list;  // proposals with a range of 1 to 50, or none
    } bars[] = {
        {kPlainBarDiameters, 9, "6,7,8,10,11,12,13,14,16"},
        {kGroovedBarDiameters, 4, "7.1,9,10.7,12.6"},
        {kSpiralBarDiameters, 6, "6,7,8,10,12,14"},
        {kRibbedBarDiameters, 6, "6,8,10,12,14,16"},
    };
    switch (m_pYYLData->m_nSteelKind) {
    // Strand and wire lists hold sizes such as 8.74 and 6.25, which need two decimals. The bar
    // sizes, such as 10.7, need no more than one.
    case 0: AddDouble(row, column, diameter, "%.2f", 19, kStrandDiameters, 0); break;
    case 1: AddDouble(row, column, diameter, "%.2f", 10, kWireDiameters, 0); break;
    case 2: {
        const int sort = m_pYYLData->m_nClass;
        // Classes 0 to 2 pick their own entry; 3 and anything out of range, such as -1, fall back
        // to the ribbed bars.
        const auto& bar = bars[sort >= 0 && sort <= 2 ? sort : 3];
        CETCell* cell = AddDouble(row, column, diameter, "%.1f", bar.count, bar.texts, 0);
        cell->SetLimit(1, 50);
        cell->SetSelectList(bar.list);
        break;
    }
    case 3: AddDouble(row, column, diameter, "%.1f", 5, kThreadedDiameters, 0); break;
    case 4: AddDouble(row, column, diameter, "%.1f", 13, kColdDrawnDiameters, 0); break;
    // An unknown steel kind gets no value cell.
    default: break;
    }
    return 1;
}

// The values are shown locked because they belong to the tendon table, where CTabYYL offers cells
// for the same two fields. The limit coefficient appears for grade 1 alone.
void CTabYYLBase::SetAntiCrackData(int& row) {
    if (!m_pYYLData) return;
    const int grade = m_pYYLData->m_nCrackGrade;
    ++row;
    AddText(row, 1, "裂缝控制等级");
    // A stored grade other than 0 and 1 shows its number.
    if (grade == 0 || grade == 1) AddText(row, 2, "%s", grade == 0 ? "一级" : "二级")->SetState(2);
    else AddText(row, 2, "%d", grade)->SetState(2);
    if (grade == 1) {
        ++row;
        AddText(row, 1, "砼拉应力限制系数");
        AddText(row, 2, "%.1f", m_pYYLData->m_dAlphaCt)->SetState(2);
    }
}

