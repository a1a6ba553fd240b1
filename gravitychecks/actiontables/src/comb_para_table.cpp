// The parameters of one gravity-wharf combination.

#include <algorithm>

#include <gravitymodel/mt_load_kinds.h>
#include <gravitymodel/option_lists.h>
#include <ui/messages.h>

#include "gravitychecks/action_tables.h"
#include "table_cells.h"

using namespace gcactiontables;

namespace {

// The crane cases "工况1" … "工况N" of the crane's working conditions.
std::vector<std::string> CraneCaseNames(const gravitymodel::CMTMenJiLoad* crane) {
    static const gravitymodel::CMTMenJiLoad defaultCrane;
    const gravitymodel::CMTMenJiLoad& used = crane ? *crane : defaultCrane;
    // At least one case is named even when S1 is 0 or negative, and a count above kStates is cut
    // to it.
    const int count = std::clamp(used.S1, 1, gravitymodel::CMTMenJiLoad::kStates);
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("工况" + std::to_string(i));
    return names;
}

}  // namespace

// Adjusts the water level first, then fills two rows of three caption and value pairs. The second
// row and the choice of water levels depend on combType, so a change of type needs another call.
// The cells hold pointers into the combination, which must outlive them.
int CCombParaTable::ReSetCellData() {
    if (!combination) return 0;
    CGRQWActionCombination& c = *combination;
    const bool transient = c.combType == mtcomb::kTransient;
    if (transient) {
        // The transient water-level cell offers only the values 1, 2 and 4, so 0 or 3 would match
        // no entry. Level 0 becomes 1 and level 3 becomes 2; this must happen before the cell is
        // built.
        if (c.waterLevel == 0) c.waterLevel = 1;
        if (c.waterLevel == 3) c.waterLevel = 2;
    }
    ClearEasyTable();
    const std::vector<int> positions = ColumnPositions({70, 95, 80, 95, 80, 95});
    IniEasyTable(0, 0, positions.data(), nullptr);

    AddText(1, 1, "组合名称");
    AddCString(1, 2, &c.name);
    AddText(1, 3, "组合类型")->SetTextColor(0);
    AddCombTypeCell(*this, 1, 4, &c.combType)->AddReact(5, ui::kMsgCellButton, 0, 0);
    AddText(1, 5, "设计水位")->SetTextColor(0);
    AddWaterLevelCell(*this, 1, 6, &c.waterLevel, transient)->AddReact(5, ui::kMsgCellButton, 0, 0);

    // Both branches fill the same two cells: a transient combination shows the backfill, the
    // others the crane case.
    if (transient) {
        AddText(2, 1, "墙后填料");
        AddCheck(2, 2, &c.hasBackfill)->AddReact(5, ui::kMsgCellButton, 0, 0);
    } else {
        AddText(2, 1, "起重机工况");
        const std::vector<std::string> cases = CraneCaseNames(crane);
        AddNameList(*this, 2, 2, &c.craneCase, cases, static_cast<int>(cases.size()));
    }
    if (c.combType == mtcomb::kPersistent) {
        AddText(2, 3, "波浪力参数")->SetTextColor(0);
        const char* captions[] = {gravitymodel::G_aWaveParam[0].c_str(), gravitymodel::G_aWaveParam[1].c_str()};
        AddCheck(2, 4, &c.waveParam, captions);
    } else {
        // Blank texts take the place of the wave parameter, so the row has all six cells for every
        // type.
        AddText(2, 3, "");
        AddText(2, 4, "");
    }
    AddText(2, 5, "");
    AddText(2, 6, "");
    m_nHangNum = 2;
    return 1;
}
