#pragma once
// The pages of the hollow-core slab tool: the basic-information tab (236)
// with the slab table, the reinforcement tab (237) with its table and the
// steel-area estimate, and the input page over the kit's.

#include <string>

#include <prestresskit/prestress_input_page.h>
#include <toolframe/tool_sub_page.h>

#include "hollowslab/kxb_calc.h"
#include "hollowslab/kxb_tables.h"

namespace kxbpage {
inline constexpr int kBasicTabId = 236;
inline constexpr int kBasicGridId = 209;  // "IDC_BTN_KXB_JBCS"
inline constexpr int kSteelTabId = 237;
inline constexpr int kSteelGridId = 210;  // "IDC_BTN_KXB_PJCS"
const ui::DialogTemplate& BasicTabTemplate();
const ui::DialogTemplate& SteelTabTemplate();
}  // namespace kxbpage

// "基本信息".
class CDlgKXBJBCS : public CToolSubPage {
public:
    CDlgKXBJBCS();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void Refresh();

    CKXBData* m_pData = nullptr;
    CTabKXBJBCS m_table;
};

// "配筋信息".
class CDlgKXBPJCS : public CToolSubPage {
public:
    CDlgKXBPJCS();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void DoDataExchange(ui::DataExchange& dx) override;
    // The grid, then the estimate.
    void Refresh();
    void UpdateEstimate();

    CKXBData* m_pData = nullptr;
    CTabKXBPJCS m_table;
    std::string m_strEstimate;
};

class CDlgKXBInput : public CPrestressInputPage {
public:
    CDlgKXBInput();
    CKXBData* SlabData() const { return dynamic_cast<CKXBData*>(m_pData); }

    CDlgKXBJBCS m_basic;
    CDlgKXBPJCS m_steel;

protected:
    bool CreateToolTabs(ui::Window& page) override;
    ui::Window& BasicTab() override { return m_basic; }
    ui::Window& SteelTab() override { return m_steel; }
    void RefreshBasicTab() override { m_basic.Refresh(); }
    void RefreshSteelTab() override { m_steel.Refresh(); }
    void DrawSection(CBase_SGT& canvas) override;
};
