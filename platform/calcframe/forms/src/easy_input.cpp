// CEasyInput: label and value rows.

#include "calcframe/easy_input.h"

// Builds a two-column form row by row: each Add call takes a new row from NextRow, which writes
// the label in column 1, and then fills column 2 with text or a cell bound to the caller's
// variable. The column positions are running sums, so widths 120 and 80 give 0, 120, 200, and -1
// closes the list.
CEasyInput::CEasyInput(int labelWidth, int valueWidth) {
    int positions[] = {0, labelWidth, labelWidth + valueWidth, -1};
    IniEasyTable(1, 0, positions, nullptr);
}

int CEasyInput::NextRow(std::string_view label) {
    // Raised before use, so rows count from 1.
    const int row = ++m_nHangNum;
    CEasyTableWnd::AddText(row, 1, "%s", label);
    return row;
}

CETCell* CEasyInput::AddText(std::string_view label, std::string_view text) {
    const int row = NextRow(label);
    return CEasyTableWnd::AddText(row, 2, "%s", text);
}

CETCell* CEasyInput::AddCString(std::string_view label, std::string* value) {
    return CEasyTableWnd::AddCString(NextRow(label), 2, value);
}

CETCell* CEasyInput::AddDouble(std::string_view label, double* value, std::string_view format) {
    return CEasyTableWnd::AddDouble(NextRow(label), 2, value, format);
}

CETCell* CEasyInput::AddInt(std::string_view label, int* value, const std::vector<std::string>& choices) {
    // These pointers borrow the strings in choices; an empty list passes a count of 0.
    std::vector<const char*> names;
    names.reserve(choices.size());
    for (const std::string& choice : choices) names.push_back(choice.c_str());
    return CEasyTableWnd::AddInt(NextRow(label), 2, value, static_cast<int>(names.size()), names.data());
}

CETCell* CEasyInput::AddCheck(std::string_view label, int* value) {
    return CEasyTableWnd::AddCheck(NextRow(label), 2, value);
}

void CEasyInput::UpdateTable() { Repaint(); }
