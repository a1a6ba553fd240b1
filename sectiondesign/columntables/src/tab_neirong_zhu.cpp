// The calculation content of a column: crack width and its parameters.

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/column_tables.h"

namespace {

// Fills the table of crack settings: the crack switch with its limit, quasi-permanent forces and
// factors for an ordinary column, or the anti-crack data for a prestressed one. PrestressedRecord
// decides between the two. Shape and member type then decide whether the crack switch can be
// edited and whether its parameter rows follow.
constexpr double kMaxContentForce = 1000000;

}  // namespace

int CTabNeiRongZhu::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pZhuData, 9, {0, 124, 182}, {ui::kMsgRefresh})) return 1;
    SetTableState(1);
    CZhuJMData& d = *m_pZhuData;
    // A column marked prestressed without its record counts as ordinary.
    const bool prestressed = PrestressedRecord() != nullptr;
    int row = 0;
    // When m_nAntiCrackInContent is 0, a prestressed column leaves this table with no rows,
    // because the blocks below are for ordinary columns.
    if (m_nAntiCrackInContent && prestressed) SetAntiCrackData(row);
    // The switch of a section without the check stays as given (the run
    // takes it off): its box is not editable and its rows are not shown.
    const bool crackable = (d.nJMType == 0 && d.nGouJianType == 0) || (d.nJMType == 1 && d.nGouJianType == 1);
    if (!prestressed) {
        ++row;
        AddText(row, 1, "裂缝宽度计算");
        CETCell* crack = AddCheck(row, 2, &d.bLieFeng);
        crack->SetTiShi("是否进行裂缝宽度计算\n");
        crack->AddReact(4, 0, 0, 0);
        if (!crackable) crack->SetState(2);
    }
    // The stored switch alone is not enough: a precast ring with bLieFeng set shows the locked box
    // and none of these rows.
    if (!prestressed && crackable && d.bLieFeng) {
        // Captures row by reference, so each call moves the shared count on. It returns the cell
        // so that a caller can add a select list, and a null tip leaves the cell without one.
        auto addRow = [this, &row](const char* caption, float* value, const char* format, double low, double high,
                                   const char* tip) {
            ++row;
            AddText(row, 1, "%s", caption);
            CETCell* cell = AddFloat(row, 2, value, format, 0, nullptr, 0);
            cell->SetLimit(low, high);
            if (tip) cell->SetTiShi(tip);
            return cell;
        };
        addRow("最大裂缝宽限值(mm)", &d.fWLim, "%.3f", 0, 1,
               "    用于检查裂缝宽度是否超出规范限值\n(规范JTJ267-98 第3.3.2条)")
            ->SetSelectList("0.4, 0.3, 0.2");
        addRow("砼保护层厚度(mm)", &d.fCover, "%.0f", 5, 200, nullptr);
        // The two quasi-permanent actions accept both signs; the limit, cover and factors do not
        // go below zero.
        addRow("轴力准永久值N`q~(kN)", &d.fNq, "%.2f", -kMaxContentForce, kMaxContentForce,
               "输入正值表示受压，输入负值表示受拉\n(此参数正负号应与轴力设计值对应)\n");
        addRow("弯矩准永久值M`q~(kN.m)", &d.fMq, "%.2f", -kMaxContentForce, kMaxContentForce,
               "裂缝计算的荷载效应准永久组合弯矩\n(此参数正负号应与弯矩设计值对应)");
        addRow("构件受力特征系数", &d.fAlfa1, "%.3f", 0.5, 10,
               "根据混凝土结构设计规范\n    对受弯构件，取1.0。\n    对大偏心受压，取0.95。\n    对偏心受拉，取1.1。\n"
               "    对轴心受拉，取1.2。\n根据《港口工程灌注桩设计与施工规范》\n    对大偏心受压，取0.9。");
        addRow("钢筋形状影响系数", &d.fAlfa2, "%.3f", 1, 10,
               "根据混凝土结构设计规范\n对光面钢筋，取1.4。\n对变形钢筋，取1.0。");
        addRow("荷载影响系数", &d.fAlfa3, "%.3f", 1, 10,
               "根据混凝土结构设计规范\n    考虑作用的准永久组合或重复荷载影响的系数，取1.5。\n"
               "    对于短暂状况的正常使用极限状态作用组合，取1.0～1.2。\n    对施工期，取1.0。\n"
               "根据《港口工程灌注桩设计与施工规范》\n    对长期效应组合或重复荷载，取1.5。");
        ++row;
        AddText(row, 1, "裂缝反算配筋");
        AddCheck(row, 2, &d.bLieFengPJ);
    }
    m_nHangNum = row;
    return 1;
}
