/*
 * Fills the grids for one operating-condition block and for one crane, handing each entry cell the
 * address of the model field it edits. A fill resets the columns first, stops there without a
 * model object, and otherwise adds the cells, sets the row count and asks for a redraw. The load
 * lists and the crane decide how many rows there are, so a changed count needs another fill. After
 * an edit, the AfterDataChange methods carry the new value to fields that have no cell of their
 * own: the second value of a yard load, and the wheel and state data of the other outriggers.
 */
#include "gravitymodel/condition_tables.h"

#include <algorithm>
#include <cfloat>

#include <ui/messages.h>
#include <winport/format.h>

#include "gravitymodel/table_fill.h"

namespace gravitymodel {

namespace {
constexpr double kLoadLimit = 1e8;
constexpr double kLengthLimit = 100000.0;
// The largest value a float can hold; as an upper limit it leaves zero as the bound that matters
// in practice.
constexpr double kFloatMax = 3.4028234663852886e38;
}  // namespace

// ---- operating conditions --------------------------------------------------

int CMTGongYiTiaoJianTable::ReSetCellData() {
    switch (m_nMode) {
        case 0:
        case 1: return ReSetCellData_DH();
        case 2:
        case 4: return ResetCellData_JZ();
        case 3:
        case 5: return ResetCellData_FB();
        default: return ResetCellData_QZ();
    }
}

int CMTGongYiTiaoJianTable::ReSetCellData_DH() {
    // The reset comes before the null check, so a table without its data ends up empty instead of
    // keeping cells that point into an earlier object.
    BeginTableFill(*this, {35, 70, 65, 65}, {"序号", "堆货荷载q\n(kPa)", "起始位置\n(m)", "布置长度\n(m)"});
    if (!m_pGongYi) return 0;
    m_nHangHeight = kTitledRowHeight;
    // The dispatcher sends only modes 0 and 1 here, so the second branch means mode 1.
    auto& list = m_nMode == 0 ? m_pGongYi->DuiHuo1 : m_pGongYi->DuiHuo2;
    // The stored count is held within the list's capacity before it is used as an index; a
    // negative count gives no rows.
    const int rows = std::clamp(list.Count, 0, list.kCapacity);
    for (int i = 0; i < rows; ++i) {
        // The cells take addresses inside this item, so the list must stay where it is for as long
        // as the grid shows it.
        CMTLoadDuiHuo& load = list.Items[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        AddDouble(row, 2, &load.q1, "%.3f")->SetLimit(0, kLoadLimit);
        AddDouble(row, 3, &load.StartX, "%.3f")->SetLimit(0, DBL_MAX);
        AddDouble(row, 4, &load.Length, "%.3f")->SetLimit(0, kLengthLimit);
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

int CMTGongYiTiaoJianTable::ResetCellData_JZ() {
    BeginTableFill(*this, {35, 95, 95}, {"序号", "荷载大小\n(kN/m)", "作用位置\n(m)"});
    if (!m_pGongYi) return 0;
    // Of the two modes sent here, 2 takes the first list and 4 the second.
    m_nHangHeight = kTitledRowHeight;
    auto& list = m_nMode == 2 ? m_pGongYi->JiZhong1 : m_pGongYi->JiZhong2;
    const int rows = std::clamp(list.Count, 0, list.kCapacity);
    for (int i = 0; i < rows; ++i) {
        CMTLoadJiZhong& load = list.Items[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        AddDouble(row, 2, &load.Value, "%.3f")->SetLimit(0, kLoadLimit);
        AddDouble(row, 3, &load.x, "%.3f")->SetLimit(0, DBL_MAX);
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

int CMTGongYiTiaoJianTable::ResetCellData_FB() {
    BeginTableFill(*this, {35, 65, 65, 65, 65},
                   {"序号", "荷载q1\n(kPa)", "荷载q2\n(kPa)", "起始位置\n(m)", "布置长度\n(m)"});
    if (!m_pGongYi) return 0;
    m_nHangHeight = kTitledRowHeight;
    auto& list = m_nMode == 3 ? m_pGongYi->FenBu1 : m_pGongYi->FenBu2;
    const int rows = std::clamp(list.Count, 0, list.kCapacity);
    for (int i = 0; i < rows; ++i) {
        CMTLoadFenBuShuXiang& load = list.Items[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        AddDouble(row, 2, &load.q1, "%.3f")->SetLimit(0, kLoadLimit);
        // Here q2 has its own cell, so the load may vary along its length and AfterDataChange
        // leaves these modes alone.
        AddDouble(row, 3, &load.q2, "%.3f")->SetLimit(0, kLoadLimit);
        AddDouble(row, 4, &load.StartX, "%.3f")->SetLimit(0, DBL_MAX);
        AddDouble(row, 5, &load.Length, "%.3f")->SetLimit(0, kLengthLimit);
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

int CMTGongYiTiaoJianTable::ResetCellData_QZ() {
    BeginTableFill(*this, {80, 45, 75, 35}, {});
    if (!m_pGongYi) return 0;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    AddText(1, 1, "前轨距离(m)");
    CETCell* rail = AddDouble(1, 2, &m_pGongYi->FrontRailDistance, "%.3f");
    // The distance is shown either way; only the flag decides whether it can be typed over.
    if (m_bEditFrontRail) {
        rail->SetTiShi("前轨距码头前沿距离");
        rail->SetLimit(0, kFloatMax);
    } else {
        rail->SetState(kReadOnly);
    }
    AddText(1, 3, "起重机个数")->SetTextColor(0);
    CETCell* count = AddInt(1, 4, &m_pGongYi->CraneCount);
    count->SetLimit(1, 2);
    count->SetTiShi("用于计算分布于单个结构上的轮数时参与的起重机个数，最多2个");
    m_nHangNum = 1;
    SetIfInvalidate(1);
    return 1;
}

void CMTGongYiTiaoJianTable::AfterDataChange(int row, int column) {
    // Only the yard-load modes have a q2 without a cell. Column 2 holds q1, so edits of position
    // or length need no copying.
    if (!m_pGongYi || column != 2 || (m_nMode != 0 && m_nMode != 1)) return;
    auto& list = m_nMode == 0 ? m_pGongYi->DuiHuo1 : m_pGongYi->DuiHuo2;
    // Uses the same clamp as the fill, so a row that was not filled from the list cannot reach an
    // item. Row 3, for example, maps to Items[2].
    if (row < 1 || row > std::clamp(list.Count, 0, list.kCapacity)) return;
    CMTLoadDuiHuo& load = list.Items[static_cast<std::size_t>(row - 1)];
    load.q2 = load.q1;
}

// ---- crane -----------------------------------------------------------------

int CMTMenJiTable::ReSetCellData() { return ResetCellDataGRQW(); }

int CMTMenJiTable::ResetCellDataGRQW() {
    BeginTableFill(*this, {160, 110}, {});
    if (!m_pMenJi) return 0;
    CMTMenJi& crane = *m_pMenJi;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    int row = 0;
    // Adds a labelled number on the next row. It advances the shared row counter, so the order of
    // the calls is the order of the rows.
    auto value = [&](const std::string& label, double* v) {
        ++row;
        AddText(row, 1, "%s", label);
        CETCell* cell = AddDouble(row, 2, v, "%.3f");
        cell->SetLimit(0, kFloatMax);
        return cell;
    };
    ++row;
    AddText(row, 1, "%s代号", "岸边起重机");
    AddChar(row, 2, &crane.Code, static_cast<int>(CMTMenJi::kNameBytes));
    if (!m_bShort) {
        value("最大起重量(t)", &crane.MaxLift);
        value("最大幅度(m)", &crane.MaxOutreach);
        value("自重(t)", &crane.SelfWeight);
    }
    value("轨距(m)", &crane.RailGauge);
    value("基距(m)", &crane.BaseDistance);

    // The first outrigger supplies the shared wheel and state data. It is read whatever
    // OutriggerCount says, so the array needs at least one element.
    CMTMenJiZhiTui& a = crane.Outriggers[0];
    ++row;
    AddText(row, 1, "支腿轮数");
    CETCell* wheels = AddInt(row, 2, &a.WheelCount);
    // The limit equals the array size, so a typed count cannot ask for more spacings than there is
    // room for.
    wheels->SetLimit(0, CMTMenJiZhiTui::kMaxWheels);
    wheels->AddReact(4, 0, 0, 0);
    wheels->SetTiShi(" 轮1间距为最左边的轮距离支腿的距离，\n其他轮的间距均为相对其左边相邻轮的间距");
    if (m_nTipBitmap) wheels->SetTiShi_BMP(m_nTipBitmap);
    // One row per wheel, so the rows below shift with the wheel count.
    for (int i = 0; i < std::clamp(a.WheelCount, 0, CMTMenJiZhiTui::kMaxWheels); ++i)
        value(winport::Format(" 轮%d间距(m)", i + 1), &a.Wheels[static_cast<std::size_t>(i)].Spacing);

    ++row;
    AddText(row, 1, "状态数");
    CETCell* states = AddInt(row, 2, &a.StateCount);
    states->SetLimit(1, CMTMenJiZhiTui::kMaxStates);
    states->AddReact(4, 0, 0, 0);
    states->SetTiShi("最少1个，最多10个");
    const int outriggers = std::clamp(crane.OutriggerCount, 0, CMTMenJi::kMaxOutriggers);
    for (int s = 0; s < std::clamp(a.StateCount, 0, CMTMenJiZhiTui::kMaxStates); ++s) {
        ++row;
        AddText(row, 1, "状态%d", s + 1);
        AddChar(row, 2, &a.StateNames[static_cast<std::size_t>(s)], static_cast<int>(CMTMenJiZhiTui::kNameBytes));
        // The state's name is edited once, on the first outrigger, but each outrigger has its own
        // load. In the short form with 3 wheels, 2 states and 2 outriggers, the state count is on
        // row 8 and the states add 2 × 3 rows, ending at row 14.
        for (int o = 0; o < outriggers; ++o) {
            CMTMenJiZhiTui& leg = crane.Outriggers[static_cast<std::size_t>(o)];
            value(winport::Format("  支腿%s荷载(kN)", leg.Name), &leg.StateLoads[static_cast<std::size_t>(s)]);
        }
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

void CMTMenJiTable::AfterDataChange(int row, int column) {
    if (!m_pMenJi || column != 2) return;
    // Row numbers move with the short form and the wheel and state counts, so the edited field is
    // recognised by its label.
    const std::string label = GetHangLieString(row, 1);
    CMTMenJi& crane = *m_pMenJi;
    const CMTMenJiZhiTui& a = crane.Outriggers[0];
    const int outriggers = std::clamp(crane.OutriggerCount, 0, CMTMenJi::kMaxOutriggers);
    // Starts at 1 because outrigger 0 is the source.
    for (int o = 1; o < outriggers; ++o) {
        CMTMenJiZhiTui& leg = crane.Outriggers[static_cast<std::size_t>(o)];
        if (label == "支腿轮数") leg.WheelCount = a.WheelCount;
        // Matches any wheel-spacing row and then copies all spacings in use; the gauge and base
        // labels do not contain this word.
        if (label.find("间距") != std::string::npos)
            for (int i = 0; i < std::clamp(leg.WheelCount, 0, CMTMenJiZhiTui::kMaxWheels); ++i)
                leg.Wheels[static_cast<std::size_t>(i)].Spacing = a.Wheels[static_cast<std::size_t>(i)].Spacing;
        // The state-count label also passes the next test. The count is therefore copied first, so
        // that the name loop runs over the new number of states.
        if (label == "状态数") leg.StateCount = a.StateCount;
        if (label.find("状态") != std::string::npos)
            for (int s = 0; s < std::clamp(leg.StateCount, 0, CMTMenJiZhiTui::kMaxStates); ++s)
                leg.StateNames[static_cast<std::size_t>(s)] = a.StateNames[static_cast<std::size_t>(s)];
    }
}

// Copies whole wheel and name arrays at once, whatever the counts, where AfterDataChange copies
// only what the edited row concerns. The state loads are left out, since they belong to the single
// outrigger.
void CMTMenJiTable::SetOtherZhiTuiData() {
    if (!m_pMenJi) return;
    CMTMenJi& crane = *m_pMenJi;
    const CMTMenJiZhiTui& a = crane.Outriggers[0];
    for (int o = 1; o < std::clamp(crane.OutriggerCount, 0, CMTMenJi::kMaxOutriggers); ++o) {
        CMTMenJiZhiTui& leg = crane.Outriggers[static_cast<std::size_t>(o)];
        leg.WheelCount = a.WheelCount;
        leg.StateCount = a.StateCount;
        leg.Wheels = a.Wheels;
        leg.StateNames = a.StateNames;
    }
}

}  // namespace gravitymodel
