/*
 * Lists the design forces of a beam or slab and keeps the values that depend on them consistent
 * after an edit. A whole fill picks either the ordinary rows or the three groups of a composite
 * member, which share one running row number. Each part fill can also be called alone, and
 * m_bWholeFill tells the two uses apart. AfterDataChange identifies cells by row number, so the
 * order of the rows matters to it.
 */
#include <cmath>
#include <type_traits>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
constexpr double kForceLimit = 1000000;
const char* const kMomentTip = "下部受拉为正,上部受拉为负\n";
}  // namespace

template <class T>
CETCell* CTabHeZaiLiang::AddForce(int& row, const char* caption, T* value, const char* tip) {
    ++row;
    AddText(row, 1, "%s", caption);
    CETCell* cell = nullptr;
    // Chosen at compile time, because a float pointer cannot be passed where AddDouble expects a
    // double pointer, nor the reverse.
    if constexpr (std::is_same_v<T, float>) cell = AddFloat(row, 2, value, "%.2f", 0, nullptr, 0);
    else cell = AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
    if (tip) cell->SetTiShi(tip);
    cell->SetLimit(-kForceLimit, kForceLimit);
    return cell;
}

int CTabHeZaiLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 6, {0, 120, 180}, {ui::kMsgRefresh}))
        return 1;
    int row = 0;
    // Hides the second moment rows through SecondMoments. It must be cleared again after the part
    // fills, or a later direct call to one of them would leave those rows out as well.
    m_bWholeFill = true;
    if (m_pData->IsComposite()) {
        // The composite groups take 4, 2 and 2 rows, so the whole fill ends at row 8.
        ReSetCellData_ZZ(row, {}, nullptr);
        ReSetCellData_YZ(row, {}, nullptr);
        ReSetCellData_DH(row, {}, nullptr);
    } else {
        ReSetCellData_PT(row, {}, nullptr);
    }
    m_bWholeFill = false;
    m_nHangNum = row;
    return 1;
}

int CTabHeZaiLiang::ReSetCellData_PT(int& row, std::string, CETCell*) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    // M has to stay the first row, since AfterDataChange takes an edit in row 1 as an edit of M.
    AddForce(row, "弯矩设计值M(kN.m)", &d.m_fM, kMomentTip);
    if (SecondMoments()) AddForce(row, "弯矩设计值M1(kN.m)", &d.m_fM1, kMomentTip);
    if (d.m_nKind >= 0 && d.m_nKind <= 3)
        AddForce(row, "剪力设计值V(kN)", &d.m_fV, "剪力向下为正,向上为负    \n(计算时不考虑正负)");
    if (!d.m_bYYL && d.m_nKind == 0 && d.m_nBeamType == 0 && d.m_nShape != 4 && d.m_nShape != 5) {
        AddForce(row, "扭矩设计值T(kN.m)", &d.m_fT, nullptr);
        // Remembered for AfterDataChange, because the row varies: M, V and T give row 3 in a whole
        // fill, and row 4 in a part fill from row 0 that also shows M1.
        m_nTorqueRow = row;
    }
    return 1;
}

int CTabHeZaiLiang::ReSetCellData_ZZ(int& row, std::string, CETCell*) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    const bool shear = d.IsComposite();
    AddForce(row, "自重产生M`1G~值(kN.m)", &d.m_dM1G[0],
             "预制构件自重、搁置其上的预制板自重和叠合层等\n自重设计值在计算截面产生的弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负\n");
    // A part fill can be called for a member that is not composite; the shear rows are then
    // dropped and the moments close up.
    if (shear)
        AddForce(row, "    └V`1G~值(kN)", &d.m_dV1G[0],
                 "预制构件自重、搁置其上的预制板自重和叠合层等\n自重设计值在计算截面产生的剪力设计值(kN)。\n向下为正,向上为负。(计算时不考虑正负)\n");
    AddForce(row, "自重产生M`2G~值(kN.m)", &d.m_dM2G,
             "面层等自重设计值在计算截面产生的弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负");
    if (shear)
        AddForce(row, "    └V`2G~值(kN)", &d.m_dV2G,
                 "面层等自重设计值在计算截面产生的剪力设计值(kN)。\n向下为正,向上为负。(计算时不考虑正负)");
    return 1;
}

int CTabHeZaiLiang::ReSetCellData_YZ(int& row, std::string, CETCell*) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddForce(row, "预制截面M`1Q~值(kN.m)", &d.m_dM1Q[0],
             "第一阶段施工荷载在计算截面产生的弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负\n");
    // Edits the same field as the M1 row of ordinary members, while the composite section's second
    // moment has its own field, m_fM1c.
    if (SecondMoments())
        AddForce(row, "预制截面M1值(kN.m)", &d.m_fM1, "弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负\n");
    if (d.IsComposite())
        AddForce(row, "    └V`1Q~值(kN)", &d.m_dV1Q[0],
                 "第一阶段施工可变荷载设计值在计算截面产生的剪力设计值(kN)。\n向下为正,向上为负。(计算时不考虑正负)\n");
    return 1;
}

int CTabHeZaiLiang::ReSetCellData_DH(int& row, std::string, CETCell*) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddForce(row, "叠合截面M`2Q~值(kN.m)", &d.m_dM2Q,
             "第二阶段荷载可变荷载产生的弯矩设计值(kN.m))，\n取本阶段施工可变荷载或使用阶段可变荷载在计算截面产生的弯\n矩设计值中的较大值。\n"
             "下部受拉为正,上部受拉为负\n");
    if (SecondMoments())
        AddForce(row, "叠合截面M1'值(kN.m)", &d.m_fM1c, "弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负\n");
    if (d.IsComposite())
        AddForce(row, "    └V`2Q~值(kN)", &d.m_dV2Q,
                 "第二阶段荷载效应组合中的可变荷载设计值产生的剪力设计值(kN)，\n取本阶段施工可变荷载或使用阶段可变荷载在计算截面产生的剪力设计\n"
                 "值中的较大值。\n向下为正,向上为负。(计算时不考虑正负)\n");
    return 1;
}

// If M is changed from 50 to -60 while Mq is 40, the product is negative and Mq becomes -40. With
// M within 0.0001 of zero, Mq keeps its sign.
void CTabHeZaiLiang::AfterDataChange(int row, int column) {
    if (!m_pData) return;
    CLiangJMData& d = *m_pData;
    // Mq follows the sign of M; values of the same sign are left alone
    // however small their product.
    if (row == 1 && column == 2 && d.m_fM * d.m_fMq < 0 && std::fabs(d.m_fM) > 0.0001f) d.m_fMq = -d.m_fMq;
    // With m_bYYL set, an edit of any cell clears the torsion switch. Otherwise just the torque
    // cell decides, by size and not by sign: -12 turns it on and 0.00005 turns it off.
    if (d.m_bYYL) {
        d.m_bTorsion = 0;
    } else if (!d.IsComposite() && row == m_nTorqueRow && column == 2) {
        d.m_bTorsion = std::fabs(d.m_fT) >= 0.0001f ? 1 : 0;
    }
}
