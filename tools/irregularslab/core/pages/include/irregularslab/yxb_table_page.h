#pragma once
// The irregular slab's table page: the display settings of the shown figure
// tab; a change goes to the shell (0x1610), which redraws the figure.

#include <dialogshell/dlg_base.h>

#include "irregularslab/yxb_display_grids.h"

inline constexpr int kYxbTablePageTemplate = 917;
inline constexpr int kYxbTablePageGridId = 1103;

class CDlgYxbBiaoGe : public CDlgBase {
public:
    CDlgYxbBiaoGe();

    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    void OnOK() override {}
    // The grid on the kind of the shown figure tab.
    int PostCreate() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    // The shown figure tab's kind into the grid, then its rows again.
    void RefreshGrid();

    CTabYxbTuXing m_grid;
    CYxbData* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
};
