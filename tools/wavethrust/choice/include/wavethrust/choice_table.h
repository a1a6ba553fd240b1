#pragma once
// The choice tables of the wave-force tool: a row of the ratios the rules
// looked at and a choice cell, shown in the framework's modal table dialog
// when the wave state or the standing-wave clause cannot be decided.
//
//   CBLLChoiceTable table;
//   InitWaveStateTable(&table);
//   int state = 0;                      // preset: the first option
//   FillOneCaseRow(table, {d1 / d, d / H, d1 / H, Tx, i}, &state, ChoiceKind::WaveState);
//   ShowChoiceTable(&table, "请选择波态", 0, 1);
//   // state holds the choice (the preset when the engineer cancelled)

#include <string>
#include <string_view>
#include <vector>

#include <quaytables/mt_table.h>

class CBLLChoiceTable : public CMTTable {
public:
    // The rows are the caller's: the fill adds none and turns the row menu
    // off; 1.
    int ReSetCellData() override;
    // The window off and on.
    void Disable() { Enable(false); }
};

// The four layouts (one title row 30 high); each returns 1.
int InitWaveStateTable(CBLLChoiceTable* table);
int InitWaveStateTableByLevel(CBLLChoiceTable* table);
int InitGuiFanTable(CBLLChoiceTable* table);
int InitGuiFanTableByLevel(CBLLChoiceTable* table);

enum class ChoiceKind {
    WaveState,  // "立波", "远破波", "近破波"
    GuiFan,     // "规范8.1.2", "规范8.1.3", "规范8.1.4"
};
// The option texts of a choice cell.
std::vector<std::string> ChoiceOptions(ChoiceKind kind);

// Adds row `row`: the level name first when not empty, the values as
// "%.3f" texts, then the choice cell bound to `choice`.
void AddChoiceRow(CBLLChoiceTable& table, int row, std::string_view levelName, const std::vector<double>& values,
                  int* choice, ChoiceKind kind);
// The one row of a single case; the table then holds one row.
void FillOneCaseRow(CBLLChoiceTable& table, const std::vector<double>& values, int* choice, ChoiceKind kind);

// Fills the table and edits it in the modal table dialog (captioned `title`
// unless empty); 1 when closed with OK, else 0. The choice stays in the
// caller's variable either way.
int ShowChoiceTable(CBLLChoiceTable* table, std::string_view title, int a, int b);
