// Beam type and design settings, reinforcement ranges, modulus and element
// length.

#include <calcframe/easy_table.h>
#include <materials/guifan_easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"

using ldjxgrid::AddChoice;
using ldjxgrid::SetColumns;

namespace {

// Fills the grids for beam type and design settings, for bar and stirrup ranges, and for modulus
// and element length. Each fill returns 0 without data; otherwise it clears the table, sets the
// columns, binds cells straight to fields of the shared beam data and ends with the row count.
// Which cells are active is worked out during the fill from the current values, so a change of
// beam type or seismic grade shows only after another fill. Only a beam-type edit is reported to
// the parent.
constexpr int kLdjxFrameMainBeam = 1;
constexpr ui::WPARAM kLdjxBeamTypeChanged = 0x20001;

}  // namespace

int CTabLdjxLiang::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    SetColumns(*this, {0, 130, 210});
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    const bool locked = d.m_nInputLocked != 0;
    // The drop list in row 1 stores the index of the chosen text, so 1 stands for its second
    // entry, the frame main beam.
    const bool frameMain = d.m_nBeamType == kLdjxFrameMainBeam;

    AddText(1, 1, "梁类型");
    CETCell* type = AddChoice(*this, 1, 2, &d.m_nBeamType, {"普通连续梁", "框架主梁", "框架次梁"});
    type->AddReact(4, 0, 0, 0);
    type->SetTiShi("注意：\n    梁类型影响配筋和施工图的绘制。\n普通连续梁和框架次梁不考虑抗震，框\n"
                   "架主梁考虑抗震。框架主梁考虑抗震时\n截面配筋为双筋。\n");

    AddText(2, 1, "抗震等级");
    CETCell* grade = CGuiFanEasyTableWnd::Add_KangZhen_DengJi(this, 2, 2, &d.m_nKangZhen);
    grade->AddReact(4, 0, 0, 0);
    if (!frameMain) grade->SetState(0);
    grade->SetTiShi("注意：\n    抗震等级影响最小配筋率以及\n承载力抗震调整系数。");

    // Row 3 holds one of two settings, each bound to its own field: the seismic-load switch when
    // IsKangZhen() holds, otherwise the choice of single or double reinforcement.
    if (d.IsKangZhen()) {
        AddText(3, 1, "荷载是否有水平地震力");
        CETCell* seismic = AddCheck(3, 2, &d.m_bSeismic);
        if (d.m_nKangZhen == 0 || locked || !frameMain) seismic->SetState(0);
        seismic->SetTiShi(std::string("    《规范》规定：荷载组合中有水平地震力时，\n") + "配筋计算时考虑承载力抗震调整系数。\n");
    } else {
        static const char* const kModes[2] = {"单筋", "双筋"};
        AddText(3, 1, "截面配筋方式");
        CETCell* mode = AddCheck(3, 2, &d.m_nReinforceMode, kModes);
        if (locked) mode->SetState(0);
    }

    AddText(4, 1, "砼强度等级");
    CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(this, 4, 2, &d.m_nConcrete);
    AddText(5, 1, "纵筋级别");
    CGuiFanEasyTableWnd::Add_ZongJin_JiBie(this, 5, 2, &d.m_nBarGrade);
    AddText(6, 1, "箍筋级别");
    CGuiFanEasyTableWnd::Add_GuJin_JieBie(this, 6, 2, &d.m_nStirrupGrade);
    AddText(7, 1, "上部保护层厚度(mm)");
    maker.AddCoverCell(7, 2, &d.m_nCoverTop);
    AddText(8, 1, "下部保护层厚度(mm)");
    maker.AddCoverCell(8, 2, &d.m_nCoverBottom);

    AddText(9, 1, "活载准永久值系数");
    CETCell* psi = maker.AddQuasiPermanentCell(9, 2, &d.m_fPsiQ, "%.3f");
    AddText(10, 1, "支座弯矩调幅系数(%%)");
    CETCell* redistribution = maker.AddRedistributionCell(10, 2, &d.m_fRedistribution, "%.1f");
    AddText(11, 1, "配筋调整系数");
    CETCell* adjust = maker.AddRebarAdjustCell(11, 2, &d.m_fAdjust, "%.1f");
    // Locked input also freezes these three design factors. The kit may return no cell, hence the
    // null test.
    if (locked)
        for (CETCell* cell : {psi, redistribution, adjust})
            if (cell) cell->SetState(0);
    AddText(12, 1, "面积归并率(%%)");
    maker.AddAreaMergeCell(12, 2, &d.m_fMergeRate, "%.1f");
    m_nHangNum = 12;
    return 1;
}

void CTabLdjxLiang::AfterDataChange(int row, int) {
    // Row 1 is the beam type; edits in other rows stay in the data without a message.
    if (row != 1) return;
    // The grid goes out as a ui::Window pointer inside the LPARAM, so the receiver has to cast it
    // back to ui::Window* first.
    if (ui::Window* owner = Owner())
        owner->Send(ui::kMsgRefresh, kLdjxBeamTypeChanged, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(this)));
}

int CTabLdjxPeiJin::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    SetColumns(*this, {0, 110, 180, 250, 320}, {"钢筋取值范围", "最小值", "最大值", "最优值"}, 20);
    // The ranges hold minimum, optimum and maximum; the columns show
    // minimum, maximum, optimum.
    constexpr int kColumnOf[3] = {2, 4, 3};
    AddText(1, 1, "纵筋直径(mm)");
    AddText(2, 1, "箍筋直径(mm)");
    for (int k = 0; k < 3; ++k) {
        // The diameter cells are built with the current bar and stirrup grades, so they follow a
        // grade change only after a refill.
        CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(this, 1, kColumnOf[k], &d.m_nBarDia[k], d.m_nBarGrade);
        CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(this, 2, kColumnOf[k], &d.m_nStirrupDia[k], d.m_nStirrupGrade);
    }
    AddText(3, 1, "箍筋间距(mm)");
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    // Spacing has no optimum cell: k = 0 goes to column 2 (minimum), k = 2 to column 3 (maximum),
    // and k = 1 is skipped.
    for (int k : {0, 2})
        if (CETCell* spacing = maker.AddStirrupSpacingCell(3, kColumnOf[k], &d.m_nStirrupSpacing[k]))
            spacing->SetTiShi("    箍筋间距选择范围:   ");
    AddText(3, 4, "");
    m_nHangNum = 3;
    return 1;
}

int CTabLdjxFem::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    // Both first positions are 0, so column 1 has no width, and labels and values alternate down
    // column 2.
    SetColumns(*this, {0, 0, 108});
    m_nTitleHeight = 20;
    AddText(1, 2, "梁弹性模量E(MPa)");
    AddFloat(2, 2, &d.m_fE, "%.3f")->SetLimit(0.001, 1e8);
    AddText(3, 2, "单元划分长度(m)");
    // The length belongs to the machinery data; mode 4 of the machinery grid shows the same field
    // as plain text.
    AddFloat(4, 2, &d.m_jiXie.m_fDivLen, "%.3f")->SetLimit(0.001, 1e6);
    m_nHangNum = 4;
    return 1;
}
