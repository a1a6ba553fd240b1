// The actions of one combination with their factors.

#include <string>
#include <vector>

#include "gravitychecks/action_tables.h"
#include "table_cells.h"

using namespace gcactiontables;

namespace {

// Editable factor cells of actions that do not take part, and (when the
// factors are locked) of every load but a user load, are read-only.
void LockFactor(CETCell* cell, const CMTAction& a, int factorsEditable) {
    // A cell in state 2 shows its value but takes no input. An action that does not take part is
    // locked whatever its load type, user loads included.
    if (a.participates == 0) cell->SetState(2);
    if (a.participates != 0 && a.loadType != mtload::kUserLoad && factorsEditable == 0) cell->SetState(2);
}

}  // namespace

// Rebuilds the whole table in one pass over the actions. Titles and widths are gathered first,
// then each row advances `column` under the same switches, so both halves must test the switches
// in the same order or the values land under the wrong titles.
int CMTActionTable::ReSetCellData() {
    if (!combination) return 0;
    ClearEasyTable();
    std::vector<int> widths{35, 170, 70};
    std::vector<std::string> titles{"编号", "名称", "作用类型"};
    // The comma operator keeps both pushes under the one condition, so widths and titles stay
    // equal in length.
    if (showDominant) widths.push_back(50), titles.push_back("主导");
    widths.push_back(50), titles.push_back("参与");
    if (showPartial) widths.push_back(70), titles.push_back("分项系数");
    if (showCombFactor) widths.push_back(70), titles.push_back("组合系数");
    if (showQuasiPerm) widths.push_back(85), titles.push_back("准永久值系数");
    const std::vector<int> positions = ColumnPositions(widths);
    IniEasyTable(1, 0, positions.data(), titles);

    const std::vector<std::string> typeNames(G_strActionType.begin(), G_strActionType.end());
    const CMTActionCombination& comb = *combination;
    // These carry the latest wave force down the list. An uplift that stands before any wave force
    // is not tied to one and keeps its own participation.
    bool waveSeen = false;
    int waveParticipates = 0;
    int row = 0;
    for (const auto& action : combination->actions) {
        CMTAction& a = *action;
        ++row;
        int column = 1;
        AddText(row, column++, "%d", row);
        AddText(row, column++, "%s", a.name);
        // Only the first three type names are offered, and the cell is display only.
        AddNameList(*this, row, column++, &a.actionType, typeNames, 3)->SetState(2);
        const bool upliftAfterWave = a.loadType == mtload::kWaveUplift && waveSeen;
        if (showDominant) {
            CETCell* cell = AddCheck(row, column++, &a.dominant);
            // A tied uplift is judged by the wave force's participation because its own member is
            // not updated until the next step. An uplift without a wave force before it is not
            // idle here, even when it does not take part.
            const bool idle = a.loadType != mtload::kWaveUplift ? a.participates == 0
                                                                 : upliftAfterWave && waveParticipates == 0;
            if (a.actionType == mtaction::kPermanent) cell->SetState(0);
            else if (idle) cell->SetState(2);
            else cell->AddReact(4, 0, 0, 0);
        }
        if (upliftAfterWave) {
            // This has to come before the factor columns, which test participates to choose
            // between editable and read-only cells.
            a.participates = waveParticipates;
            AddCheck(row, column++, &a.participates)->SetState(2);
        } else {
            AddCheck(row, column++, &a.participates)->AddReact(4, 0, 0, 0);
            if (a.loadType == mtload::kWaveForce) {
                waveSeen = true;
                waveParticipates = a.participates;
            }
        }
        if (showPartial) {
            if (a.participates != 0 && (a.loadType == mtload::kUserLoad || factorsEditable != 0))
                AddDouble(row, column++, &a.partialFactor, "%.3f");
            else
                AddText(row, column++, "%.3f", a.partialFactor);
        }
        if (showCombFactor) {
            CETCell* cell = nullptr;
            if (comb.combType == mtcomb::kSeismic) cell = AddDouble(row, column, &a.seismicCombFactor, "%.3f");
            else if (comb.combType == mtcomb::kPersistent && a.dominant != 0) AddText(row, column, "1.000");
            else cell = AddDouble(row, column, &a.combFactor, "%.3f");
            ++column;
            if (cell) {
                if (a.actionType == mtaction::kPermanent) cell->SetState(0);
                // Runs after the permanent-action rule, so a permanent action that does not take
                // part ends in state 2, not 0.
                LockFactor(cell, a, factorsEditable);
            }
        }
        if (showQuasiPerm) {
            CETCell* cell = AddDouble(row, column++, &a.quasiPermFactor, "%.3f");
            // Quasi-permanent factors are open only for non-permanent actions of a persistent
            // combination.
            if (comb.combType != mtcomb::kPersistent || a.actionType == mtaction::kPermanent) cell->SetState(0);
            LockFactor(cell, a, factorsEditable);
        }
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}
