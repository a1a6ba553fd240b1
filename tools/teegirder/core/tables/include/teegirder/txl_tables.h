#pragma once
// The T-beam's basic-information table, bound to its data: the section and
// the loads. Filled without a window it is the document's table too.

#include <quaytables/mt_table.h>

#include "teegirder/txl_data.h"

class CTabTXLJBCS : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CTXLData* m_pData = nullptr;
};
