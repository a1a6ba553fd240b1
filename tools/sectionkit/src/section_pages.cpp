// The figure and table pages of the section tools' calculation shell.

#include "sectionkit/section_pages.h"

#include <calcframe/base_sgt.h>
#include <calcframe/ji_suan_base.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

namespace sectionkit {

namespace {
using ui::Kind;
namespace st = ui::style;
// Builds the templates of the two result pages and runs the pages on them. Both pages borrow the
// data and calculation objects they are given and reach the result through the calculation. Each
// owns its canvas, while its CDxfWnd merely points at it, so the view has to let go before the
// canvas is destroyed. The figure page makes a new canvas on a tab change or a refresh message;
// the table page answers the refresh message with nothing and makes its canvas in RefreshAll.
const ui::DialogFont kSectionPageFont{"宋体", 10};
}  // namespace

const ui::DialogTemplate& FigurePageTemplate() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and the conversion by AtTenPointBase runs once.
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kFigurePageId, "", {325, 240}, kSectionPageFont, st::Child,
        {{kDrawingId, Kind::PushButton, "DXF", {0, 0, 160, 240}, st::Hidden},
         {kBitmapButtonId, Kind::PushButton, "BMP", {0, 1, 6, 6}, st::OwnerDraw},
         {kFigureTabId, Kind::TabControl, "Tab1", {165, 0, 160, 240}}}});
    return tmpl;
}

const ui::DialogTemplate& TablePageTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kTablePageId, "", {110, 160}, kSectionPageFont, st::Child,
        {{kDrawingId, Kind::PushButton, "DXF", {0, 0, 10, 10}, st::Hidden},
         {kBitmapButtonId, Kind::PushButton, "BMP", {0, 1, 6, 6}, st::OwnerDraw},
         {kUnusedTableId, Kind::PushButton, "TABLE", {5, 10, 100, 145}, st::Hidden}}});
    return tmpl;
}

}  // namespace sectionkit

CSectionFigurePage::CSectionFigurePage() : CDlgBase(sectionkit::FigurePageTemplate()) {
    OnNotify(sectionkit::kFigureTabId, ui::Notify::TabSelChanged,
             [this](const ui::Notification&) { RedrawSketch(); });
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
        OnMessage(msg, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            RedrawSketch();
            return 0;
        });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnPickPoint(&m_preview, w); });
}

CSectionFigurePage::~CSectionFigurePage() {
    // The view shows the canvas: it lets go first.
    m_preview.SetDxf(nullptr);
}

void CSectionFigurePage::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = data;
    m_pCalc = calc;
}

// Null until SetObjects has supplied a calculation object, so callers have to allow for it.
CJsResultBase* CSectionFigurePage::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CSectionFigurePage::PostCreate() {
    // The view is created first, so that the redraw after it has a window to invalidate.
    CreateDxfWnd(this, &m_preview, sectionkit::kDrawingId, 5);
    RedrawSketch();
    UpdateData(false);
    return 1;
}

void CSectionFigurePage::RedrawSketch() {
    auto canvas = std::make_unique<CPenSGT>();
    m_preview.SetDxf(canvas.get());
    m_preview.All();
    // The old canvas is freed here, after the view has already been switched to the new one.
    // Moving the unique_ptr keeps the object's address, so the pointer the view holds stays valid.
    m_pCanvas = std::move(canvas);
    m_preview.Invalidate();
}

CSectionTablePage::CSectionTablePage() : CDlgBase(sectionkit::TablePageTemplate()) {
    InstallTablePageForwarder(*this);
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnPickPoint(&m_view, w); });
}

// m_pCanvas is declared after m_view and is therefore destroyed first; without this call the view
// would still point at the freed canvas.
CSectionTablePage::~CSectionTablePage() { m_view.SetDxf(nullptr); }

void CSectionTablePage::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = data;
    m_pCalc = calc;
}

CJsResultBase* CSectionTablePage::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CSectionTablePage::PostCreate() {
    UpdateData(false);
    return 1;
}

void CSectionTablePage::RefreshAll() { CreatePageCanvas(m_pCanvas, &m_view); }
