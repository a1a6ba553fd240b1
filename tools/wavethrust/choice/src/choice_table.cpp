// The wave-force tool's choice tables.

#include "wavethrust/choice_table.h"

#include <calcframe/tab_input.h>
#include <gravitychecks/wave_texts.h>
#include <ui/messages.h>

namespace {

constexpr int kTitleRowHeight = 30;

// The widths come by value because the list is padded: {50, 50, 50, 100} becomes {0, 50, 50, 50,
// 100, -1}. The conversion and IniEasyTable get a bare pointer without a count, so the closing -1
// must stay. Give as many titles as widths; a null table returns 0.
int Layout(CBLLChoiceTable* table, std::vector<int> widths, const std::vector<std::string>& titles) {
    if (!table) return 0;
    table->ClearEasyTable();
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    table->IniEasyTable(1, 0, widths.data(), titles);
    table->m_nTitleHeight = kTitleRowHeight;
    return 1;
}

}  // namespace

int CBLLChoiceTable::ReSetCellData() {
    m_bHangMenu = false;
    return 1;
}

int InitWaveStateTable(CBLLChoiceTable* table) {
    return Layout(table, {50, 50, 50, 50, 50, 100}, {"d1/d", "d/H", "d1/H", "T*", "i", "波态"});
}

// The extra first column takes the level name, so rows for this layout need a non-empty name in
// AddChoiceRow; without one the ratios would slide into the level column.
int InitWaveStateTableByLevel(CBLLChoiceTable* table) {
    return Layout(table, {150, 50, 50, 50, 50, 50, 100}, {"水位", "d1/d", "d/H", "d1/H", "T*", "i", "波态"});
}

int InitGuiFanTable(CBLLChoiceTable* table) {
    return Layout(table, {50, 50, 50, 100}, {"d/H", "d/L", "H/L", "规范条文"});
}

int InitGuiFanTableByLevel(CBLLChoiceTable* table) {
    return Layout(table, {150, 50, 50, 50, 100}, {"水位", "d/H", "d/L", "H/L", "规范条文"});
}

// The order carries meaning: the position of a text is the number kept in the caller's variable,
// and the host calculation reads clause 0 as 8.1.2, 1 as 8.1.3 and anything else as 8.1.4.
std::vector<std::string> ChoiceOptions(ChoiceKind kind) {
    if (kind == ChoiceKind::WaveState) return {G_strWaveState.begin(), G_strWaveState.end()};
    return {"规范" + G_strJTS145Clause[jts145::k8_1_2], "规范" + G_strJTS145Clause[jts145::k8_1_3],
            "规范" + G_strJTS145Clause[jts145::k8_1_4]};
}

void AddChoiceRow(CBLLChoiceTable& table, int row, std::string_view levelName, const std::vector<double>& values,
                  int* choice, ChoiceKind kind) {
    // Columns count from 1. A named wave-state row has the name in 1, the five ratios in 2 to 6
    // and the choice in 7; unnamed, the ratios take 1 to 5 and the choice 6.
    int column = 1;
    if (!levelName.empty()) table.AddText(row, column++, "%s", std::string(levelName));
    for (double value : values) table.AddText(row, column++, "%.3f", value);
    const std::vector<std::string> options = ChoiceOptions(kind);
    std::vector<const char*> names;
    for (const std::string& option : options) names.push_back(option.c_str());
    table.AddInt(row, column, choice, static_cast<int>(names.size()), names.data());
}

void FillOneCaseRow(CBLLChoiceTable& table, const std::vector<double>& values, int* choice, ChoiceKind kind) {
    AddChoiceRow(table, 1, {}, values, choice, kind);
    table.m_nHangNum = 1;
}

int ShowChoiceTable(CBLLChoiceTable* table, std::string_view title, int a, int b) {
    if (!table) return 0;
    CDlgTabInput dialog(nullptr);
    table->ReSetCellData();
    if (!title.empty()) dialog.SetCaption(title);
    dialog.SetTable(table, a, b);
    return dialog.DoModal() == ui::IDOK ? 1 : 0;
}
