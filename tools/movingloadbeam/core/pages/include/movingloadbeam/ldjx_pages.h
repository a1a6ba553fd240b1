#pragma once
// The pages of the moving-load beam tool: the input page with its sketch
// and three tabs (geometry, loads, mobile machinery), the span-copy and
// load-copy dialogs, and the figure and table pages the shell shows after
// a calculation. The pages own no input: every value lives in the beam
// data, and the pages route refresh (0x1601), redraw (0x1610), selection
// (0x1611) and pick (0x1680) messages between grids, sketch and data.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>
#include <drawpens/pen_sgt.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <ui/controls.h>
#include <ui/dialog.h>

#include "movingloadbeam/ldjx_grids.h"
#include "movingloadbeam/ldjx_ji_suan.h"
#include "movingloadbeam/ldjx_tu_xing_grid.h"

class CBase_SGT;

namespace ldjxpage {
// Puts a colour-offset button with its tooltip in place of the template's
// button `id` (same place, text and id).
void ReplaceByColourButton(ui::Window& page, int id, CButtonST& button, const char* tooltip);
}  // namespace ldjxpage

// A choice of a range of spans "从 … 到 …" (0-based), shared by the two
// copy dialogs; a reversed range is refused (code 301) and the dialog
// stays open.
class CLdjxSpanRangeDialog : public ui::Dialog {
public:
    explicit CLdjxSpanRangeDialog(const ui::DialogTemplate& tmpl) : ui::Dialog(tmpl) {}
    bool OnInitDialog() override;
    void OnOK() override;

    int m_nKuaCount = 1;
    int m_nFrom = 0;
    int m_nTo = 0;
};

// Copy of the current span to a range of spans.
class CDlgLdjxCopyKua : public CLdjxSpanRangeDialog {
public:
    CDlgLdjxCopyKua();
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    int m_bLengthSection = 1;
    int m_bLoads = 1;
    int m_bLateral = 1;  // no effect
    int m_bSupport = 0;
    int m_nCurKua = 1;   // 1-based, for the title
};

// Copy of one load of the current span to a range of spans.
class CDlgLdjxCopyHeZai : public CLdjxSpanRangeDialog {
public:
    CDlgLdjxCopyHeZai();
    bool OnInitDialog() override;

    std::string m_strCaption;
};

// A tab of the input page. Its template is larger than the place the shell
// gives the input page: the controls are fitted to the tab (their places
// scaled from the template's layout, by one factor across and one down; the
// tables shrink, small controls keep their size), so none lies out of
// sight; tables smaller than their cells scroll.
class CLdjxInputTab : public CToolSubPage {
public:
    using CToolSubPage::CToolSubPage;

protected:
    void OnSize(ui::Size client) override;

private:
    std::vector<std::pair<ui::Window*, ui::Rect>> m_designed;  // the controls as laid out
};

// "几何信息": span count and ends, the span table, modulus and element length.
class CDlgLdjxJiHe : public CLdjxInputTab {
public:
    CDlgLdjxJiHe();
    bool OnInitDialog() override;
    void RefreshGrids();
    // The span-data copy through the copy dialog.
    void OnCopyKua();
    // The hidden test buttons: a data file chosen in the file dialog.
    void OnTestLoad();
    void OnTestSave();
    // 0x1611 of the span table: its row becomes the current span.
    void OnGridSelect(ui::LPARAM grid);
    void OnMouse(const ui::MouseEvent& event) override;

    CLdjxData* m_pData = nullptr;
    CTabLdjxZongKua m_spanCount;
    CTabLdjxKua m_spans;
    CTabLdjxZongKua m_leftEnd;
    CTabLdjxZongKua m_rightEnd;
    CTabLdjxFem m_fem;
    CButtonST m_copyButton;

private:
    ui::FileDialogRequest FileRequest(bool save) const;
};

// "荷载信息": load factors, the current span, its loads and their picture.
class CDlgLdjxHeZai : public CLdjxInputTab {
public:
    CDlgLdjxHeZai();
    bool OnInitDialog() override;
    // Refills the grids; each editable unless the input is locked.
    void RefreshGrids();
    // Steps the current span (line up: previous, line down: next).
    void OnSpanScroll(ui::ScrollCode code);
    // The popup of the ">>>" button: copy and delete of the selected load.
    void OnMenuButton();
    void OnCopyHeZai();
    void OnDeleteHeZai();
    // The picture of the selected load's type.
    void OnGridSelect();
    // The menu the ">>>" button shows.
    std::vector<ui::MenuItem> MenuItems() const;
    // The image the picture button shows.
    std::string PictureName() const;

    CLdjxData* m_pData = nullptr;
    CTabLdjxXiShu m_factors;
    CTabLdjxDangQianKua m_current;
    CTabLdjxHeZai m_loads;
    CButtonST m_menuButton;

private:
    CLdjxKua* CurrentSpan() const;
    int SelectedLoad() const { return m_loads.GetCurHang(); }
};

// "流动机械": the machines (mode 3) and their travel limits (mode 4).
class CDlgLdjxJiXie : public CLdjxInputTab {
public:
    CDlgLdjxJiXie();
    bool OnInitDialog() override;
    void RefreshGrids();

    CLdjxData* m_pData = nullptr;
    std::array<CTabLdjxJiXie, 2> m_grids;
    int m_nGrids = 0;
};

// The input page: the sketch above, the three tabs below.
class CDlgLdjxShuRu : public CToolInputPage {
public:
    CDlgLdjxShuRu();
    bool OnInitDialog() override;
    void RefreshAll() override;
    int Alive() override { return 1; }
    int Check() override { return 1; }
    void OnOK() override {}
    void OnCancel() override {}

    CLdjxData* Data() const { return static_cast<CLdjxData*>(m_pData); }
    // Refreshes every tab's grids and redraws.
    void ReadData();

    CDlgLdjxJiHe m_geometry;
    CDlgLdjxHeZai m_loads;
    CDlgLdjxJiXie m_machinery;

protected:
    int CreateSubPages() override;
    // Tabs 0 and 1 the beam with its current span highlighted, tab 2 the
    // machinery.
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    void OnSelChangeTab() override;
    // A pick inside a span makes it current.
    ui::LRESULT OnPick(ui::WPARAM wParam) override;
    // The sketch and the tabs take the page's width, the sketch its share
    // of the height, when the shell gives the page its place.
    void OnSize(ui::Size client) override;
};

// The figure page: a tab control over an empty sketch.
class CDlgLdjxTuXing : public CDlgBase {
public:
    CDlgLdjxTuXing();
    ~CDlgLdjxTuXing() override;
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    void RefreshAll() override { RedrawSketch(); }
    int LoadPrompt(int) override { return 1; }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}
    // A new empty pen canvas in the view.
    void RedrawSketch();

    CDxfWnd m_preview;
    std::unique_ptr<CPenSGT> m_pCanvas;
    std::array<ui::Window*, CToolInputPage::kMaxPages> m_pPages{};
    int m_nPageCount = 0;

private:
    CLdjxData* m_pData = nullptr;
    CLdjxJiSuan* m_pCalc = nullptr;
};

// The table page: the figure-settings and query grid.
class CDlgLdjxBiaoGe : public CDlgBase {
public:
    CDlgLdjxBiaoGe();
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    int PostCreate() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override;
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    void OnOK() override {}

    CTabLdjxTuXing m_grid;

private:
    CLdjxData* m_pData = nullptr;
    CLdjxJiSuan* m_pCalc = nullptr;
};
