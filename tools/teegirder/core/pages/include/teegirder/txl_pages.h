#pragma once
// The pages of the T-beam tool: the basic-information tab (236) with the
// T-beam table, the reinforcement tab (217) with the kinds of steel, the
// rows of the chosen kind and the steel-area estimate, and the input page
// over the kit's.

#include <string>

#include <prestresskit/prestress_input_page.h>
#include <tendoncalc/wanqu_tables.h>
#include <toolframe/tool_sub_page.h>

#include "teegirder/txl_calc.h"
#include "teegirder/txl_tables.h"

namespace txlpage {
inline constexpr int kBasicTabId = 236;
inline constexpr int kBasicGridId = 209;  // "IDC_BTN_TXL_JBCS"
inline constexpr int kSteelTabId = 217;
inline constexpr int kKindsGridId = 1019;
inline constexpr int kRowsGridId = 1104;
const ui::DialogTemplate& BasicTabTemplate();
const ui::DialogTemplate& SteelTabTemplate();
}  // namespace txlpage

// "基本信息".
class CDlgTXLJBCS : public CToolSubPage {
public:
    CDlgTXLJBCS();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void Refresh();

    CTXLData* m_pData = nullptr;
    CTabTXLJBCS m_table;
};

// "配筋信息".
class CDlgTXLPeiJin : public CToolSubPage {
public:
    CDlgTXLPeiJin();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void DoDataExchange(ui::DataExchange& dx) override;
    // Both grids, then the estimate.
    void Refresh();
    void UpdateEstimate();

    CTXLData* m_pData = nullptr;
    CTabWQPeiJin1 m_kinds;
    CTabWQPeiJin2 m_rows;
    std::string m_strEstimate;
};

class CDlgTXLInput : public CPrestressInputPage {
public:
    CDlgTXLInput();
    CTXLData* BeamData() const { return dynamic_cast<CTXLData*>(m_pData); }

    CDlgTXLJBCS m_basic;
    CDlgTXLPeiJin m_steel;

protected:
    bool CreateToolTabs(ui::Window& page) override;
    ui::Window& BasicTab() override { return m_basic; }
    ui::Window& SteelTab() override { return m_steel; }
    void RefreshBasicTab() override { m_basic.Refresh(); }
    void RefreshSteelTab() override { m_steel.Refresh(); }
    void DrawSection(CBase_SGT& canvas) override;
};
