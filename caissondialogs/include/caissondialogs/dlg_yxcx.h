#pragma once
// "异型沉箱参数交互": the corbels, inverted-filter chambers, wall openings,
// opening sizes and individual partition thicknesses of a rectangular
// caisson, edited in place on the copy the caller hands over.

#include <gravitymodel/structure_tables.h>
#include <ui/dialog.h>

#include "caissondialogs/caisson_tables.h"

namespace gravitymodel {
class CGRQWChenXiang_JuXing;
}

class CDlgYXCX : public ui::Dialog {
public:
    explicit CDlgYXCX(ui::Window* owner = nullptr);
    bool OnInitDialog() override;

    gravitymodel::CGRQWChenXiang_JuXing* m_pChenXiang = nullptr;
    int m_bShowOpens = 1;
    gravitymodel::CGRQWChenXiangSetNTTable m_setNTTable;
    CNiuTuiTable m_niuTuiTable;
    CDaoLvQiangTable m_daoLvQiangTable;
    CKaiKongTable m_kaiKongTable;
    gravitymodel::CGRQWChenXiangOpensTable m_opensTable;
    gravitymodel::CGRQWChenXiangZGBHTable m_zgbhTable;

private:
    void CloseOpeningsGap();
    void OnWallButton(int row, int code);
    void OnOpeningSizes();
    void OnVaryPartitions();
};
