// The prestress settings of a column and its anticrack rows.

#include <string>
#include <type_traits>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/prestress_tables.h"

namespace {

// Fills the prestress settings of a column: the shared option rows first, then the tendon
// distance, the anticrack forces and the area ratio. The option rows need just the record, while
// the later ones also need the column to be marked prestressed.
constexpr double kMaxAnticrackValue = 1000000;

}  // namespace

// Joins the mark and the record in one pointer, so callers need a single null test.
CColuYYLData* CTabYYLZhu::PrestressedRecord() const {
    return m_pZhuData && m_pZhuData->bYYL ? m_pZhuData->pYYLData : nullptr;
}

int CTabYYLZhu::ReSetCellData() {
    // Without its record a column gets no rows: the first one is bound to it.
    const CColuYYLData* record = m_pZhuData ? m_pZhuData->pYYLData : nullptr;
    if (!sectiondesign::BeginBeamTableFill(*this, record, 4, {0, 180, 313}, {ui::kMsgRefresh})) return 1;
    m_nInt[0] = 25;
    // Has to be set before SetYYLData, which reads the record through it.
    m_pYYLData = m_pZhuData->pYYLData;
    int row = 0;
    SetYYLData(1, 1, row);
    if (CColuYYLData* p = PrestressedRecord()) {
        ++row;
        AddText(row, 1, "a`p~(mm)");
        CETCell* ap = AddDouble(row, 2, &p->m_dap, "%.2f", 0, nullptr, 0);
        ap->SetLimit(0, kMaxAnticrackValue);
        ap->SetTiShi("纵向预应力钢筋合力作用点到边缘距离(mm)");
        if (m_nAntiCrackInContent == 0) SetAntiCrackData(row);
        ++row;
        AddText(row, 1, "普通钢筋与预应力钢筋的面积比");
        AddDouble(row, 2, &p->m_dAsApRatio, "%.2f", 0, nullptr, 0)->SetLimit(0, kMaxAnticrackValue);
    }
    m_nHangNum = row;
    return 1;
}

void CTabYYLZhu::SetAntiCrackData(int& row) {
    CColuYYLData* p = PrestressedRecord();
    // With bKangZhen set the column gets no anticrack rows, not even the grade.
    if (!p || m_pZhuData->bKangZhen) return;
    CZhuJMData& d = *m_pZhuData;
    m_pYYLData = p;
    CTabYYLBase::SetAntiCrackData(row);
    if (p->m_nCrackGrade != 0 && p->m_nCrackGrade != 1) return;
    // Chooses the cell type from the pointer at compile time, since the fields may be double or
    // float.
    auto addForce = [this, &row](const char* caption, auto* value, const char* tip) {
        ++row;
        AddText(row, 1, "%s", caption);
        CETCell* cell = nullptr;
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(value)>, double>)
            cell = AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
        else
            cell = AddFloat(row, 2, value, "%.2f", 0, nullptr, 0);
        cell->SetLimit(-kMaxAnticrackValue, kMaxAnticrackValue);
        cell->SetTiShi(tip);
    };
    addForce("轴力标准值N`k~(kN)", &p->m_dNk, "抗裂计算的荷载效应标准组合轴力\n(此参数正负号应与轴力设计值对应)");
    addForce("弯矩标准值M`k~(kN.m)", &p->m_dMk, "抗裂计算的荷载效应标准组合弯矩\n(此参数正负号应与弯矩设计值对应)");
    // Grade 1 adds the quasi-permanent pair, which lives in the column's own data and not in the
    // prestress record.
    if (p->m_nCrackGrade == 1) {
        addForce("轴力准永久值N`q~(kN)", &d.fNq, "抗裂计算的荷载效应准永久组合轴力\n(此参数正负号应与轴力设计值对应)");
        addForce("弯矩准永久值M`q~(kN.m)", &d.fMq,
                 "抗裂计算的荷载效应准永久组合弯矩\n(此参数正负号应与弯矩设计值对应)");
    }
}

void CTabYYLZhu::AfterDataChange(int row, int column) {
    // The handler steps aside when the anticrack rows are not part of this grid.
    if (!m_pZhuData || m_nAntiCrackInContent != 0) return;
    // The grade row has no fixed position and is recognised by its caption, so the text must stay
    // the same as in CTabYYLBase.
    if (row != 1 && GetHangLieString(row, column - 1) != "裂缝控制等级") return;
    const CColuYYLData* p = PrestressedRecord();
    if (p && p->m_nCrackGrade != 2) m_pZhuData->bLieFeng = 0;
}
