// The figure page (a tab control over an empty pen canvas) and the table
// page (the figure-settings and query grid).

#include <span>

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

CDlgLdjxTuXing::CDlgLdjxTuXing() : CDlgBase(ldjxpage::FigurePageTemplate()) {
    // Only the first m_nPageCount entries of the page array are passed on, so the empty ones
    // behind them are not offered as pages.
    OnNotify(ldjxpage::kFigureTabId, ui::Notify::TabSelChanged, [this](const ui::Notification&) {
        if (auto* tab = dynamic_cast<ui::TabControl*>(GetDlgItem(ldjxpage::kFigureTabId)))
            ShowSelectedTabPage(*tab, std::span<ui::Window* const>(m_pPages.data(), static_cast<std::size_t>(m_nPageCount)));
        RedrawSketch();
    });
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
        OnMessage(msg, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            RedrawSketch();
            return 0;
        });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnPickPoint(&m_preview, w); });
}

// Members are destroyed in reverse order, so m_pCanvas goes before m_preview. Without this call
// the view would still point to a freed canvas during its own destruction.
CDlgLdjxTuXing::~CDlgLdjxTuXing() {
    // The view shows the canvas: it lets go first.
    m_preview.SetDxf(nullptr);
}

// Objects of another type become null here, and GetResultObject then returns null as well.
void CDlgLdjxTuXing::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = dynamic_cast<CLdjxData*>(data);
    m_pCalc = dynamic_cast<CLdjxJiSuan*>(calc);
}

CJsResultBase* CDlgLdjxTuXing::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CDlgLdjxTuXing::PostCreate() {
    CreateDxfWnd(this, &m_preview, ldjxpage::kPreviewId, 5);
    RedrawSketch();
    UpdateData(false);
    return 1;
}

// The view is switched to the new canvas before the assignment to m_pCanvas frees the old one, so
// it never points to a deleted canvas. Moving the unique_ptr leaves the canvas at the same
// address, so the pointer given to the view stays valid.
void CDlgLdjxTuXing::RedrawSketch() {
    auto canvas = std::make_unique<CPenSGT>();
    m_preview.SetDxf(canvas.get());
    m_preview.All();
    m_pCanvas = std::move(canvas);
    m_preview.Invalidate();
}

CDlgLdjxBiaoGe::CDlgLdjxBiaoGe() : CDlgBase(ldjxpage::TablePageTemplate()) {
    InstallTablePageForwarder(*this);
    // The shell asks again after it showed another figure.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // The refresh may come before PostCreate has made the grid, hence the test.
        if (m_grid.IsCreated()) m_grid.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgPicked, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

void CDlgLdjxBiaoGe::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = dynamic_cast<CLdjxData*>(data);
    m_pCalc = dynamic_cast<CLdjxJiSuan*>(calc);
}

CJsResultBase* CDlgLdjxBiaoGe::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

// SetObjects has to run first: the grid receives its data and calculation pointers here, and a
// later SetObjects changes only the page's own pointers.
int CDlgLdjxBiaoGe::PostCreate() {
    m_grid.m_pData = m_pData;
    m_grid.m_pJiSuan = m_pCalc;
    CreateEasyTable(this, &m_grid, ldjxpage::kFigureGridId, 5);
    m_grid.UpdateTable();
    UpdateData(false);
    return 1;
}
