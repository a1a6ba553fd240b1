#pragma once
// The floating-stability tool's input page: a tab control with the caisson
// page "沉箱尺寸" and the calculation-information page "计算信息", and the
// preview of the caisson sketch beside them.

#include <gravitychecks/fuyou_param.h>
#include <gravitymodel/structure_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <ui/messages.h>

#include "floatcheck/fywd_tool.h"

namespace floatcheck {

inline constexpr int kMainPageId = 26000;
inline constexpr int kTabId = 26000;
inline constexpr int kPreviewId = 26001;
inline constexpr int kCaissonPageId = 26001;
inline constexpr int kBallastPageId = 26002;
// Caisson page controls.
inline constexpr int kSizeTableId = 26002;
inline constexpr int kInteractiveCheckId = 26003;
inline constexpr int kCellWidthTableId = 26004;
inline constexpr int kEqualWidthsButtonId = 1047;
inline constexpr int kIrregularButtonId = 1048;
// Calculation-information page controls.
inline constexpr int kParameterTableId = 26005;
inline constexpr int kBallastTableId = 26006;

// A table of the structure model or of the checks that tells its page of
// every edit: 0x1601 first when `kRefill` (the page refills its tables and
// the main page follows the cell count), then 0x1610 (a new sketch).
template <class Table, bool kRefill>
class CFuYouPageTable : public Table {
public:
    int ReSetCellData() override {
        const int filled = Table::ReSetCellData();
        if (kRefill) this->AddReact(5, ui::kMsgRefresh, 0, 0);
        this->AddReact(5, ui::kMsgDataChanged, 0, 0);
        return filled;
    }
};

class CDlgFuYouCaisson : public CToolSubPage {
public:
    CDlgFuYouCaisson();
    bool OnInitDialog() override;
    void RefreshTables();
    // The buttons' work (the check box, the equal division, the irregular
    // caisson dialog).
    void ToggleInteractiveWidths();
    void DivideCellsEqually();
    void EditIrregularCaisson();

    CFuYouToolData* m_pData = nullptr;
    int m_bInteractiveWidths = 0;  // not stored: off on every new page
    CFuYouPageTable<gravitymodel::CGRQWChenXiangTable, true> m_sizeTable;
    CFuYouPageTable<gravitymodel::CGRQWChenXiangHQTable, false> m_widthTable;

private:
    void SendUp(unsigned msg);
};

class CDlgFuYouBallast : public CToolSubPage {
public:
    CDlgFuYouBallast();
    bool OnInitDialog() override;
    void RefreshTables();

    CFuYouToolData* m_pData = nullptr;
    CFuYouPageTable<CGRQWFYWDCSTable, false> m_parameterTable;
    CFuYouPageTable<CGRQWFYWDYZTable, false> m_ballastTable;
};

class CDlgFuYouTool : public CToolInputPage {
public:
    CDlgFuYouTool();
    void RefreshAll() override;
    int LoadPrompt(int) override { return 1; }

    CDlgFuYouCaisson& CaissonPage() { return m_caisson; }
    CDlgFuYouBallast& BallastPage() { return m_ballast; }

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int, float, float, float) override;

private:
    CFuYouToolData* Data() const { return static_cast<CFuYouToolData*>(m_pData); }
    // The caisson's cell count into the parameters; the ballast table follows.
    void FollowCellCount();

    CDlgFuYouCaisson m_caisson;
    CDlgFuYouBallast m_ballast;
};

}  // namespace floatcheck
