// The input page: the sketch and the three tabs.

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <ui/dialog.h>
#include <toolframe/page_glue.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

namespace {

// The index follows the order of the RegisterPage calls in CreateSubPages, so a reordered tab
// needs this constant and the cases 0 and 1 changed as well.
constexpr int kLdjxMachineryTab = 2;
// The sketch's share of the page's height in the template (111 of 295).
constexpr int kLdjxSketchShare = 111;
constexpr int kLdjxPageHeight = 295;

}  // namespace

CDlgLdjxShuRu::CDlgLdjxShuRu()
    : CToolInputPage(ldjxpage::InputPageTemplate(), ldjxpage::kInputTabId, ldjxpage::kPreviewId) {
    // OnSize fits the tab pages with this same frame: left and top offsets, then what is taken off
    // the width and the height of the tab control's inside.
    m_pageFrame = {2, toolframe::kTabPageTopCompact, 4, 34};
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        ReadData();
        return 0;
    });
}

bool CDlgLdjxShuRu::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(10);
    // The figure settings are reset only when the calculation object is of this tool's type and
    // the data is present; any other type makes the cast null and is passed over.
    if (auto* calc = dynamic_cast<CLdjxJiSuan*>(m_pCalc); calc && Data()) calc->ResetFigureSettings();
    return true;
}

int CDlgLdjxShuRu::CreateSubPages() {
    CLdjxData* data = Data();
    if (!data) return 0;
    // The pointers must be set before Create, because each tab hands its m_pData on to its grids
    // while it initialises.
    m_geometry.m_pData = data;
    m_loads.m_pData = data;
    m_machinery.m_pData = data;
    // Pages are registered only when all three windows exist, so a failure never leaves a partial
    // set of tabs.
    if (!m_geometry.Create(this) || !m_loads.Create(this) || !m_machinery.Create(this)) return 0;
    RegisterPage("几何信息", &m_geometry);
    RegisterPage("荷载信息", &m_loads);
    RegisterPage("流动机械", &m_machinery);
    return 1;
}

void CDlgLdjxShuRu::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    switch (m_tab.GetCurSel()) {
        // Only the tab now shown is refilled, so it picks up changes made on another tab; the
        // sketch is redrawn because its content depends on the tab.
        case 0: m_geometry.RefreshGrids(); break;
        case 1: m_loads.RefreshGrids(); break;
        case kLdjxMachineryTab: m_machinery.RefreshGrids(); break;
        default: break;
    }
    DrawSketch();
}

void CDlgLdjxShuRu::ReadData() {
    m_geometry.RefreshGrids();
    m_loads.RefreshGrids();
    m_machinery.RefreshGrids();
    DrawSketch();
}

void CDlgLdjxShuRu::RefreshAll() { ReadData(); }

void CDlgLdjxShuRu::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    CLdjxData* data = Data();
    if (!data) return;
    const int tab = m_tab.GetCurSel();
    if (tab == 0 || tab == 1) {
        // The highlight flag is raised just for this drawing and lowered again, so whoever else
        // draws the same model gets it without the highlight.
        data->m_bHighlight = 1;
        data->DrawModel(&canvas, data->m_drawSketch);
        data->m_bHighlight = 0;
    } else if (tab == kLdjxMachineryTab) {
        data->DrawJiXie(&canvas, data->m_drawSketch);
    }
}

ui::LRESULT CDlgLdjxShuRu::OnPick(ui::WPARAM wParam) {
    CLdjxData* data = Data();
    // Only a pick message with wParam 1 is handled; its point is then read from the preview in
    // world coordinates.
    if (wParam != 1 || !data) return 0;
    float world[3] = {};
    m_preview.PickObject(world);
    const double x = world[0];
    // The spans end to end from 0 in millimetres, each an open interval.
    double start = 0;
    for (int i = 0; i < std::min(data->m_nKua, kLdjxMaxSpans); ++i) {
        // Lengths are held in metres and the sketch in millimetres. Spans of 6 and 8 give the
        // intervals 0 to 6000 and 6000 to 14000: x = 7500 selects span 2, while x = 6000 lies on
        // the joint and leaves the current span alone.
        const double end = start + 1000.0 * data->m_kua[static_cast<std::size_t>(i)].m_fL;
        if (x > start && x < end) {
            data->m_nCurKua = i + 1;
            ReadData();
            break;
        }
        start = end;
    }
    return 0;
}

void CDlgLdjxShuRu::OnSize(ui::Size client) {
    CToolInputPage::OnSize(client);
    // A size message can come before the sketch and the tab control are created, or with an empty
    // area; there is nothing to lay out then.
    if (!m_preview.IsCreated() || !m_tab.IsCreated() || client.cx <= 0 || client.cy <= 0) return;
    // Multiplying before dividing keeps the integer result exact enough: a height of 590 gives 590
    // * 111 / 295 = 222 for the sketch.
    const int sketchBottom = client.cy * kLdjxSketchShare / kLdjxPageHeight;
    m_preview.Move({0, 0, client.cx, sketchBottom});
    m_tab.Move({0, sketchBottom + 1, client.cx, client.cy});
    // The inside is measured after the tab control has moved, since the pages are fitted to its
    // new size.
    const ui::Rect inside = m_tab.ClientRect();
    for (int i = 0; i < GetPageCount(); ++i)
        if (ui::Window* page = GetPage(i))
            page->Move({m_pageFrame.left, m_pageFrame.top, m_pageFrame.left + inside.Width() - m_pageFrame.widthLess,
                        m_pageFrame.top + inside.Height() - m_pageFrame.heightLess});
    m_preview.All();
}

// Fits the children to the tab, always starting from the rectangles remembered in m_designed and
// not from the last fit. Repeated resizing therefore adds up no rounding, and a tab that grows
// back gets its layout back. The list holds plain window pointers, so a child must outlive the
// sizing of the tab.
void CLdjxInputTab::OnSize(ui::Size client) {
    CToolSubPage::OnSize(client);
    // Controls made since the last fit join with their layout as it stands.
    for (ui::Window* child : Children())
        if (std::none_of(m_designed.begin(), m_designed.end(), [child](const auto& d) { return d.first == child; }))
            m_designed.emplace_back(child, child->GetRect());
    const ui::Size designed = ui::DluToPixels(Template().size);
    if (designed.cx <= 0 || designed.cy <= 0 || client.cx <= 0 || client.cy <= 0) return;
    // The factors stop at 1, so a tab larger than its template leaves the controls at their
    // designed size and place.
    const double fx = std::min(1.0, static_cast<double>(client.cx) / designed.cx);
    const double fy = std::min(1.0, static_cast<double>(client.cy) / designed.cy);
    // A small control (one-row grids, buttons, the scroll bar) keeps its size,
    // kept inside the tab; larger ones (the tables) shrink with the tab.
    auto place = [](int low, int high, double f, bool keep, int limit) {
        // Works on one axis. With f = 0.8 a table from 100 to 300 becomes 80 to 240. A kept
        // control from 200 to 240 starts at 160 and ends at 200; if the limit is 190 it is pushed
        // back to 150 to 190. One wider than the limit starts at 0.
        int start = static_cast<int>(low * f + 0.5);
        const int size = keep ? high - low : static_cast<int>(high * f + 0.5) - start;
        if (start + size > limit) start = std::max(0, limit - size);
        return std::pair{start, start + size};
    };
    for (const auto& [child, rect] : m_designed) {
        // Both conditions must hold, and they are measured against the template size, so a control
        // stays in the same group however the tab is resized.
        const bool small = rect.Width() <= designed.cx / 4 && rect.Height() <= designed.cy / 8;
        const auto [left, right] = place(rect.left, rect.right, fx, small, client.cx);
        const auto [top, bottom] = place(rect.top, rect.bottom, fy, small, client.cy);
        child->Move({left, top, right, bottom}, false);
    }
}
