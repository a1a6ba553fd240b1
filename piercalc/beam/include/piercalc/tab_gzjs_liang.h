#pragma once
// The editing grid of a beam calculation. Its mode picks one of its
// views: 0 beam options, 1 spans, 2 slab options, 3 slab panels, 5 pile-cap
// unit weight, 6 pile caps (or berthing members), 7 piles, 8 the section
// of one span; any other mode builds an empty table.

#include <quaytables/mt_table.h>

#include "piercalc/js_base_liang.h"
#include "piercalc_export.h"

class PIERCALC_EXPORT CTab_GzJs_Liang : public CMTTable {
public:
    ~CTab_GzJs_Liang() override;

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    int ReSetCellData_Liang();
    int ReSetCellData_LiangKua();
    int ReSetCellData_Ban();
    int ReSetCellData_BanKua();
    int ReSetCellData_ZM_control();
    int ReSetCellData_ZhuangMao();
    int ReSetCellData_KaoChuan();
    int ReSetCellData_Zhuang();
    int ReSetCellData_LiangJM();

    int m_nMode = 0;
    int m_bShowAllZM = 0;           // pile view: every support, else the current one
    CJsBase_Liang* m_pData = nullptr;  // not owned
    CPDQWLiang* m_pLiang = nullptr;    // the span of the section view, not owned
    int m_nJMType = 0;
    int m_nCurZM = 1;               // 1-based support of the pile view
    int m_nSpare = 0;

private:
    // Clears the table and lays out the columns from their widths.
    void Begin(std::vector<int> widths, const std::vector<std::string>& titles = {});
    // Read-only when the data is built from the model.
    CETCell* Model(CETCell* cell) const;
    CETCell* Caption(int row, int column, const std::string& text);
    // Sends `msg` to the window holding the table's page.
    void SendToPageHolder(unsigned msg);
};
