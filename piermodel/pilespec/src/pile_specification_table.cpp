// The table of one pile type record.

#include "piermodel/pile_specification_table.h"

#include <limits>

#include <ui/messages.h>

namespace {

// The largest single-precision value: the open upper bound of the cells.
constexpr double kLargest = std::numeric_limits<float>::max();

}  // namespace

void CPileSpecificationTable::SetWidth(int first, int second) {
    m_nWidth1 = first;
    m_nWidth2 = second;
}

int CPileSpecificationTable::ReSetCellData() {
    ClearEasyTable();
    int positions[] = {0, m_nWidth1, m_nWidth2, -1};
    LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    int result = 0;
    m_nHangNum = 0;
    // Without a record the table stays empty and the result is 0. A record of a kind other than 0
    // or 1 also gets no rows, but the result is 1.
    if (m_pPile) {
        int row = 0;
        // The fillers raise `row` before they use it, so the first row is 1 and the value left at
        // the end is the number of rows.
        if (m_pPile->kind == 0) ReSetCellData_LPILE(row);
        if (m_pPile->kind == 1) ReSetCellData_PHC(row);
        m_nHangNum = row;
        result = 1;
    }
    if (!m_bEditable) SetTableState(2);
    return result;
}

void CPileSpecificationTable::AfterDataChange(int, int) { UpdateTable(); }

void CPileSpecificationTable::ReSetCellData_LPILE(int& row) {
    CPileSpecification& p = *m_pPile;
    // The inner and hole diameters are limited by the outer diameter as it is now; an edit of the
    // outer diameter moves these limits only when the rows are built again.
    const double outer = p.outerD;
    // The cell is handed the address of the record's own field, not of a copy. `row` is captured
    // by reference so that the helpers and the direct AddText calls share one count.
    auto number = [this, &row](const char* caption, double* value, const char* format, double high) {
        AddText(++row, 1, "%s", caption);
        AddDouble(row, 2, value, format)->SetLimit(0, high);
    };
    // Holes and strands start at 1 here, while the bar count of a PHC pile may be 0.
    auto count = [this, &row](const char* caption, int* value) {
        AddText(++row, 1, "%s", caption);
        AddInt(row, 2, value)->SetLimit(1, kLargest);
    };
    // The type row is optional and shifts all rows after it: 12 rows with it, 11 without.
    if (m_bShowType) {
        AddText(++row, 1, "管桩型号");
        AddCString(row, 2, &p.type);
    }
    number("外径(mm)", &p.outerD, "%.2f", kLargest);
    number("内径(mm)", &p.innerD, "%.2f", outer);
    number("截面积(m^2~)", &p.area, "%.4f", kLargest);
    number("单位长度重量(kN/m)", &p.mass, "%.2f", kLargest);
    number("截面惯性矩(m^4~)", &p.inertia, "%.4f", kLargest);
    count("预留孔数", &p.holeNum);
    number("预留孔直径(mm)", &p.holeD, "%.2f", outer);
    count("钢绞线股数", &p.steelNum);
    number("单股钢绞线直径(mm)", &p.steelD, "%.2f", kLargest);
    number("钢绞线抗拉强度标准值(MPa)", &p.fptk, "%.2f", kLargest);
    number("混凝土有效压应力(MPa)", &p.sigmaPc, "%.2f", kLargest);
}

void CPileSpecificationTable::ReSetCellData_PHC(int& row) {
    CPileSpecification& p = *m_pPile;
    auto number = [this, &row](const char* caption, double* value, const char* format) {
        AddText(++row, 1, "%s", caption);
        AddDouble(row, 2, value, format)->SetLimit(0, kLargest);
    };
    if (m_bShowType) {
        AddText(++row, 1, "管桩型号");
        AddCString(row, 2, &p.type);
    }
    number("外径(mm)", &p.outerD, "%.2f");
    AddText(++row, 1, "型号");
    AddCString(row, 2, &p.model);
    number("壁厚(mm)", &p.thickness, "%.2f");
    number("主筋直径(mm)", &p.steelD, "%.2f");
    AddText(++row, 1, "主筋数量(根)");
    AddInt(row, 2, &p.steelNum)->SetLimit(0, kLargest);
    number("主筋中心位置圆直径(mm)", &p.steelDp, "%.2f");
    number("混凝土有效压应力(MPa)", &p.sigmaPc, "%.2f");
    // The field `mass` has a unit that depends on the kind: t/m here, kN/m for a large tubular
    // pile. Code that reads it must look at `kind` first.
    number("单位质量(t/m)", &p.mass, "%.3f");
    number("截面配筋率(%)", &p.roul, "%.2f");
}
