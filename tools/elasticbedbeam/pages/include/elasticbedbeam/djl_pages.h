#pragma once
// The pages of the elastic-foundation beam in the calculation dialog shell:
// the input page with the beam sketch over four tabs (spans, dead loads,
// cranes, reinforcement), the figure page and the table page whose result
// table sets how the result figures are drawn.

#include <memory>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>

#include "elasticbedbeam/djl_dialogs.h"
#include "elasticbedbeam/djl_ji_suan.h"
#include "elasticbedbeam/djl_tables.h"

class CBase_SGT;
class CPenSGT;

namespace elasticbedbeam {

inline constexpr int kInputPageTemplate = 30004;
inline constexpr int kBasicPageTemplate = 30003;
inline constexpr int kDeadLoadPageTemplate = 30007;
inline constexpr int kCranePageTemplate = 30008;
inline constexpr int kFigurePageTemplate = 30005;
inline constexpr int kTablePageTemplate = 30006;
// Input page controls.
inline constexpr int kPromptId = 30008;
inline constexpr int kInputTabId = 30010;
inline constexpr int kInputPreviewId = 30013;
inline constexpr int kInputBitmapId = 30002;
// Sub-page controls.
inline constexpr int kPageBitmapId = 30011;
inline constexpr int kAddId = 30020;
inline constexpr int kRemoveId = 30021;
inline constexpr int kLeftEndTableId = 30022;
inline constexpr int kMaterialTableId = 30001;
inline constexpr int kCurrentSpanTableId = 30023;
inline constexpr int kSelfWeightTableId = 30024;
inline constexpr int kUniformLoadTableId = 30025;
inline constexpr int kLoadPictureId = 30013;
inline constexpr int kCraneCountTableId = 30029;
inline constexpr int kWheelTableId = 30001;
inline constexpr int kTravelTableId = 30030;
inline constexpr int kSpacingTableId = 30032;
inline constexpr int kWheelLabelId = 30031;
inline constexpr int kTravelLabelId = 30033;
inline constexpr int kSwapId = 30034;
// Figure and table page controls.
inline constexpr int kFigureTabId = 30009;
inline constexpr int kFigurePreviewId = 30007;
inline constexpr int kSliderId = 30035;
// Pictures of the load forms 0 … 5 on the dead-load page.
inline constexpr int kLoadFormPictures[6] = {2013, 3018, 3019, 3020, 3021, 3017};

}  // namespace elasticbedbeam

// " 基本信息": spans, the beam's left end, material and step.
class CDJLBasicPage : public CToolSubPage {
public:
    CDJLBasicPage();
    bool OnInitDialog() override;
    // Refills the three tables and sets "-".
    void Refresh();
    // "+": a copy of the last span, or a default span when there is none.
    void AddSpan();
    // "-": the span of the span table's current row; nothing without one.
    void RemoveSpan();

    CDJLData* m_pData = nullptr;
    CDJLSpanTable m_spans;
    CDJLSpanTable m_leftEnd;
    CDJLSpanTable m_material;

private:
    ui::LRESULT OnSectionButton(ui::WPARAM wParam, ui::LPARAM lParam);
    void ChangedUp();
};

// " 恒载信息": the current span, self-weight, uniform and local loads.
class CDJLDeadLoadPage : public CToolSubPage {
public:
    CDJLDeadLoadPage();
    bool OnInitDialog() override;
    // Refills the four tables, sets the picture and "-".
    void Refresh();
    // After a pick: the current-span and local-load tables, picture and "-".
    void RefreshSpan();
    // "+": the span's last load repeated, or the default load.
    void AddLoad();
    // "-": the load of the local-load table's current row.
    void RemoveLoad();
    // The picture of the form of the current row's load.
    void SetPicture();
    void SetRemoveButton();

    CDJLData* m_pData = nullptr;
    CDJLDeadLoadTable m_current;
    CDJLDeadLoadTable m_selfWeight;
    CDJLDeadLoadTable m_uniform;
    CDJLDeadLoadTable m_loads;

private:
    void ChangedUp();
};

// " 移动荷载": crane count, crane list, wheels, travel limits, spacing.
class CDJLCranePage : public CToolSubPage {
public:
    CDJLCranePage();
    bool OnInitDialog() override;
    // Refills the five tables.
    void Refresh();
    // A crane chosen in the crane list (1-based row).
    void SelectCrane(int row);
    // Swaps every value and wheel of M1 and M2.
    void SwapCranes();

    CDJLData* m_pData = nullptr;
    CDJLCraneTable m_count;
    CDJLCraneTable m_list;
    CDJLCraneTable m_wheels;
    CDJLCraneTable m_travel;
    CDJLCraneTable m_spacing;

private:
    void ShowSwap();
};

// The input page: the sketch of the current tab above the four tabs.
class CDJLInputPage : public CToolInputPage {
public:
    CDJLInputPage();
    void RefreshAll() override;
    int LoadPrompt(int) override { return 1; }
    void OnOK() override {}
    void OnCancel() override {}
    // A pick at drawing x: on the dead-load tab the span strictly holding x
    // becomes current. 1 when a span was chosen.
    int PickSpan(float x);

    CDJLBasicPage m_basic;
    CDJLDeadLoadPage m_deadLoad;
    CDJLCranePage m_crane;
    CDJLRebarPage m_rebar;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int, float, float, float) override;
    void OnSelChangeTab() override;

private:
    CDJLData* Data() const { return static_cast<CDJLData*>(m_pData); }
    void RefreshPages();
};

// The figure page: an empty pen canvas in its preview.
class CDJLFigurePage : public CDlgBase {
public:
    CDJLFigurePage();
    ~CDJLFigurePage() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override;
    void OnOK() override {}
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int) override { return 1; }

    CEnTabCtrl m_tab;
    CDxfWnd m_preview;
    std::unique_ptr<CPenSGT> m_pCanvas;
    CDJLData* m_pData = nullptr;
    CDJLJiSuan* m_pCalc = nullptr;
};

// The result query: text factor, and by the shown figure tab the force and
// extreme of the most unfavourable position or the crane position shown.
class CDJLResultTable : public CToolTable<CDJLData> {
public:
    int ReSetCellData() override;
};

class CDJLTablePage : public CDlgBase {
public:
    CDJLTablePage();
    ~CDJLTablePage() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override;
    // Enter: the text factor back to 2.0 and the figure redrawn.
    void OnOK() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }

    CDxfWnd m_preview;  // never created
    std::unique_ptr<CBase_SGT> m_pCanvas;
    CDJLResultTable m_table;
    CDJLData* m_pData = nullptr;
    CDJLJiSuan* m_pCalc = nullptr;
};
