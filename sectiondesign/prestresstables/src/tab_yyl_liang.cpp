// The prestress settings of a beam or slab and its anticrack rows.

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/prestress_tables.h"

namespace {

// Fills the prestress settings of a beam or slab: the shared rows of CTabYYLBase first, then the
// tendon distances, the anticrack rows and the steel areas that the chosen content takes as known.
// The areas follow from the content code, and the row counter runs through all the helpers.
// AfterDataChange keeps the crack-width check off while the crack grade rules it out.
constexpr double kMaxBeamSettingValue = 1000000;

CETCell* AddBeamDouble(CEasyTableWnd& t, int& row, const char* caption, double* value, double low, const char* tip) {
    ++row;
    t.AddText(row, 1, "%s", caption);
    CETCell* cell = t.AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
    cell->SetLimit(low, kMaxBeamSettingValue);
    if (tip) cell->SetTiShi(tip);
    return cell;
}

}  // namespace

int CTabYYLLiang::ReSetCellData() {
    // Without its record a member gets no rows: the first one is bound to it.
    CBeamYYLData* record = m_pLiangData ? m_pLiangData->m_pYYLData : nullptr;
    if (!sectiondesign::BeginBeamTableFill(*this, record, 4, {0, 200, 313}, {ui::kMsgRefresh})) return 1;
    m_nInt[0] = 25;
    CLiangJMData& d = *m_pLiangData;
    // SetYYLData works through this pointer and adds nothing while it is null, so it has to be set
    // first.
    m_pYYLData = record;
    int row = 0;
    SetYYLData(d.m_nKind != 4 ? 1 : 0, 0, row);
    if (d.m_bYYL) {
        AddBeamDouble(*this, row, "ap下(mm)", &record->m_dap[0], 0, "下部纵向预应力钢筋合力作用点到边缘距离(mm)");
        AddBeamDouble(*this, row, "ap上(mm)", &record->m_dap[1], 0, "上部纵向预应力钢筋合力作用点到边缘距离(mm)");
        if (m_nAntiCrackInContent == 0) SetAntiCrackData(row);
        const int content = record->m_nContent;
        // The areas asked for are those not being calculated. Content 3, 计算As下、Ap上, therefore asks
        // for the lower tendons and the upper ordinary steel; content 4 asks for the opposite
        // pair.
        if (content == 1 || content == 4)
            AddBeamDouble(*this, row, "上部预应力钢筋面积(mm2)", &record->m_dAp[1], 0, nullptr);
        if (content == 1 || content == 3)
            AddBeamDouble(*this, row, "下部预应力钢筋面积(mm2)", &record->m_dAp[0], 0, nullptr);
        if (content == 2 || content == 3) {
            AddBeamDouble(*this, row, "上部非预应力钢筋面积(mm2)", &record->m_dAs[1], 0, nullptr);
            if (d.IsComposite())
                AddBeamDouble(*this, row, "现浇层上部非预应力钢筋面积(mm2)", &record->m_dAs[2], 0, nullptr);
        }
        if (content == 2 || content == 4)
            AddBeamDouble(*this, row, "下部非预应力钢筋面积(mm2)", &record->m_dAs[0], 0, nullptr);
    }
    m_nHangNum = row;
    return 1;
}

void CTabYYLLiang::SetAntiCrackData(int& row) {
    if (!m_pLiangData || !m_pLiangData->m_pYYLData) return;
    CBeamYYLData& p = *m_pLiangData->m_pYYLData;
    if (p.m_nContent <= 0) return;
    m_pYYLData = &p;
    CTabYYLBase::SetAntiCrackData(row);
    if (p.m_nCrackGrade != 0 && p.m_nCrackGrade != 1) return;
    // Shear and moment carry a sign, so the lower limit is negative here, unlike the areas and
    // distances.
    AddBeamDouble(*this, row, "剪力标准值V`k~(kN)", &p.m_dVk, -kMaxBeamSettingValue, nullptr);
    // CTabNeiRongLiang takes a composite member's moments stage by stage, so no single value is
    // asked for.
    if (m_pLiangData->IsComposite()) return;
    AddBeamDouble(*this, row, "弯矩标准值M`k~(kN.m)", &p.m_dMk, -kMaxBeamSettingValue,
                  "抗裂计算的荷载效应标准组合弯矩值\n下部受拉为正,上部受拉为负\n(此参数正负号应与弯矩设计值对应)");
}

void CTabYYLLiang::AfterDataChange(int row, int column) {
    if (!m_pLiangData) return;
    // Row 1 is the content choice. The grade row moves with the rows above it, so it is found by
    // the caption to its left, which must match the text set in CTabYYLBase exactly.
    if (row != 1 && GetHangLieString(row, column - 1) != "裂缝控制等级") return;
    const CBeamYYLData* p = m_pLiangData->m_pYYLData;
    if (p && p->m_nContent > 0 && p->m_nCrackGrade != 2) m_pLiangData->m_bCrack = 0;
}
