#pragma once
// The host-mode input page: only the tool's own four inputs (shoulder
// block and its height, the bed slope, the override switch) in one table.

#include "wavethrust/bll_host_data.h"
#include "wavethrust/bll_tool.h"

namespace wavethrust {

inline constexpr int kBllHostTemplate = 26000;
inline constexpr int kBllHostPlaceholder = 26001;

// 3 rows, 4 with the shoulder-block height (row 2); every edit sends
// 0x1601 to the page.
class CBLLHostTable : public CToolTable<CBoLangLiHostData> {
public:
    int ReSetCellData() override;
};

// Refreshing loads nothing: the table edits the data directly.
class CDlgBLLHostInput : public CToolTablePage<CBLLHostTable> {
public:
    CDlgBLLHostInput();
    void RefreshAll() override {}
    int LoadPrompt(int) override { return 1; }
};

}  // namespace wavethrust
