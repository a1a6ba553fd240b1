#pragma once
// CTabLdjxTuXing: the figure-settings grid of the table page. Its rows
// belong to the figure tab shown (the id of the data's current figure tab):
// dimension switch, title and annotation factors, the curve scale of the
// diagram figures and, on the query figure, the query of the result.

#include <toolframe/tool_tables.h>

#include "movingloadbeam/ldjx_ji_suan.h"

class CTabLdjxTuXing : public CToolTable<CLdjxData> {
public:
    // Nothing (0) for a figure tab id outside the settings.
    int ReSetCellData() override;
    // On the query figure the calculation evaluates the query again.
    void AfterDataChange(int row, int column) override;
    // The id of the current figure tab, or −1.
    int CurrentFigureId() const;

    CLdjxJiSuan* m_pJiSuan = nullptr;  // not owned; its result holds the query

private:
    int AddQueryRows(int row);
};
