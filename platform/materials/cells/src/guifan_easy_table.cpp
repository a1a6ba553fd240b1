// Grade cells: choice lists from the current edition's tables, and the bar
// notation cell.

#include "materials/guifan_easy_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <materials/grade_tables.h>
#include <winport/format.h>

namespace {

// Fills grid cells that let the user pick a grade, steel or diameter, or type a bar notation. Each
// choice function collects Choice items, the text shown and the number stored, from the current
// edition's tables and passes them to AddChoice, which hands them to the grid's AddInt. The
// notation cell is a text cell with a check attached instead. The work is done in the static
// functions; the member functions pass their own window as the grid.
struct Choice {
    std::string text;
    int value;
};

// A choice cell storing the chosen item's number; a bound value outside
// the list gets an item of its own, its number, so it shows and stays.
CETCell* AddChoice(CEasyTableWnd* grid, int row, int column, int* value, std::vector<Choice> choices) {
    // A missing grid or target gives no cell, and callers must be ready for nullptr.
    if (!grid || !value) return nullptr;
    const bool listed =
        std::any_of(choices.begin(), choices.end(), [&](const Choice& c) { return c.value == *value; });
    // A bound 33 in a list of 30 and 35 adds an item "33" at the end. This also keeps the list
    // from being empty when the tables offer nothing.
    if (!listed) choices.push_back({winport::Format("%d", *value), *value});
    std::vector<std::string> values;
    for (const Choice& c : choices) values.push_back(winport::Format("%d", c.value));
    std::vector<const char*> names;
    std::vector<const char*> valueTexts;
    // The pointers taken here lead into choices and values, so both vectors must be complete by
    // now; a later push_back could move the strings and leave the pointers dangling.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        names.push_back(choices[i].text.c_str());
        valueTexts.push_back(values[i].c_str());
    }
    return grid->AddInt(row, column, value, static_cast<int>(choices.size()), names.data(), nullptr,
                        valueTexts.data());
}

// Asked anew on each call, so a cell added after a change of edition gets the new lists.
const materials::EditionTables& Current() { return materials::Tables(materials::CurrentEdition()); }

CETCell* AddSteel(CEasyTableWnd* grid, int row, int column, int* code, bool stirrup) {
    std::vector<Choice> choices;
    // The two flags are separate, so one steel can be offered for stirrups, for longitudinal bars
    // or for both.
    for (const materials::SteelGrade& s : Current().steel)
        if (stirrup ? s.stirrup : s.longitudinal) choices.push_back({s.name, s.prop.n});
    CETCell* cell = AddChoice(grid, row, column, code, std::move(choices));
    // This reaction makes a new steel grade refill the table. Without it the diameter cells would
    // go on offering the sizes of the old steel.
    if (cell) cell->AddReact(4, 0, 0, 0);
    return cell;
}

}  // namespace

CETCell* CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(CEasyTableWnd* grid, int row, int column, int* grade) {
    std::vector<Choice> choices;
    // An fcuk of 30 is shown as "C30" and stored as 30.
    for (const Con_Prop& p : Current().concrete) choices.push_back({winport::Format("C%d", p.fcuk), p.fcuk});
    return AddChoice(grid, row, column, grade, std::move(choices));
}

CETCell* CGuiFanEasyTableWnd::Add_ZongJin_JiBie(CEasyTableWnd* grid, int row, int column, int* code) {
    return AddSteel(grid, row, column, code, false);
}

CETCell* CGuiFanEasyTableWnd::Add_GuJin_JieBie(CEasyTableWnd* grid, int row, int column, int* code) {
    return AddSteel(grid, row, column, code, true);
}

CETCell* CGuiFanEasyTableWnd::Add_KangZhen_DengJi(CEasyTableWnd* grid, int row, int column, int* grade) {
    std::vector<Choice> choices;
    // The name is only shown; the bound int receives the grade number, for example 4 for "四级".
    for (const materials::SeismicGrade& g : Current().seismic) choices.push_back({g.name, g.grade});
    return AddChoice(grid, row, column, grade, std::move(choices));
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(CEasyTableWnd* grid, int row, int column, int* diameter,
                                                 int code) {
    std::vector<Choice> choices;
    // A steel code the edition does not know leaves the list empty, and AddChoice then shows just
    // the bound diameter.
    if (const materials::SteelGrade* steel = Current().Steel(code))
        for (int d : steel->diameters) choices.push_back({winport::Format("%d", d), d});
    return AddChoice(grid, row, column, diameter, std::move(choices));
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_String(CEasyTableWnd* grid, int row, int column, std::string* notation,
                                                 GANGJIN_TYPE kind, int code, int /*flag*/) {
    if (!grid || !notation) return nullptr;
    CETCell* cell = grid->AddCString(row, column, notation);
    if (!cell) return nullptr;
    // kind and code are captured by value because the check runs after this function has returned.
    // They stay as they were when the cell was added, so a new grade reaches the check only when
    // the cell is added again.
    cell->SetTextCheck([kind, code](std::string_view text, std::string& reason) -> std::optional<std::string> {
        CGangJin bars;
        // Kind and grade are set before parsing so that a text without a grade letter takes the
        // cell's own.
        bars.m_nType = kind;
        bars.m_nGrade = code;
        // Returning nullopt refuses the text, and reason tells the user why.
        if (bars.FromString(std::string(text)) == -1) {
            reason = "不是钢筋标注: " + std::string(text);
            return std::nullopt;
        }
        // The text is printed back from the parsed bars, so what is stored has one form: "14@100"
        // in a grade-3 cell becomes "E14@100".
        return bars.ToString(0);
    });
    return cell;
}

CETCell* CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(int row, int column, int* grade) {
    // Passing this as the first argument selects the static overload; without it the call would
    // come back to this function.
    return Add_HunNingTu_JieBie(this, row, column, grade);
}

CETCell* CGuiFanEasyTableWnd::Add_ZongJin_JiBie(int row, int column, int* code) {
    return Add_ZongJin_JiBie(this, row, column, code);
}

CETCell* CGuiFanEasyTableWnd::Add_GuJin_JieBie(int row, int column, int* code) {
    return Add_GuJin_JieBie(this, row, column, code);
}

CETCell* CGuiFanEasyTableWnd::Add_KangZhen_DengJi(int row, int column, int* grade) {
    return Add_KangZhen_DengJi(this, row, column, grade);
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(int row, int column, int* diameter, int code) {
    return Add_GangJin_ZhiJin(this, row, column, diameter, code);
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_String(int row, int column, std::string* notation, GANGJIN_TYPE kind,
                                                 int code, int flag) {
    // The flag is handed on only to match the signature; the static function ignores it.
    return Add_GangJin_String(this, row, column, notation, kind, code, flag);
}
