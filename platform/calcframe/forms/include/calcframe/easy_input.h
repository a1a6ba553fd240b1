#pragma once
// CEasyInput: an input form of label and value rows, built by Add calls and
// edited with DoInput (1 when confirmed).

#include <string>
#include <string_view>
#include <vector>

#include <calcframe/easy_table.h>

#include "calcframe_export.h"

class CALCFRAME_EXPORT CEasyInput : public CEasyTableWnd {
public:
    // Widths of the label and the value column.
    CEasyInput(int labelWidth = 150, int valueWidth = 100);

    // Each appends a row and returns its value cell (prompts, prompt
    // pictures and limits are set on it).
    CETCell* AddText(std::string_view label, std::string_view text);
    CETCell* AddCString(std::string_view label, std::string* value);
    CETCell* AddDouble(std::string_view label, double* value, std::string_view format = "%g");
    // With choices: a drop list of them storing the chosen index.
    CETCell* AddInt(std::string_view label, int* value, const std::vector<std::string>& choices = {});
    CETCell* AddCheck(std::string_view label, int* value);
    // Read-only form (values shown, not editable).
    void SetReadOnly(bool readOnly) { SetTableState(readOnly ? 2 : 1); }

    // The rows are the form's own: a refill only repaints them.
    void UpdateTable() override;

private:
    int NextRow(std::string_view label);
};
