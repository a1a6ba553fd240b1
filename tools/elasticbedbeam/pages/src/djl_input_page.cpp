// The input page: the sketch of the current input tab above the four
// sub-pages.

#include <calcframe/base_sgt.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "elasticbedbeam/djl_pages.h"

using namespace elasticbedbeam;

namespace {

using ui::Kind;

// Hosts the four input tabs under a shared sketch of the beam. CreateSubPages hands one data
// object to the sub-pages, and the page keeps the selected tab and span in that object, where the
// sketch and the tables find them. A tab change stores the index, refills that tab and redraws; a
// pick in the sketch goes through PickSpan to choose the current span; a refresh message refills
// the tables without redrawing.
const ui::DialogTemplate kInputTemplate = toolframe::AtTenPointBase({
    kInputPageTemplate, "", {290, 230}, {"宋体", 10}, ui::style::Child,
    {{kInputPreviewId, Kind::Static, "", {2, 2, 286, 70}},
     {kInputTabId, Kind::Static, "", {2, 74, 286, 154}},
     // The prompt of this tool stays empty (LoadPrompt loads nothing).
     {kPromptId, Kind::RichText, "", {2, 228, 286, 1}, ui::style::ReadOnly | ui::style::MultiLine | ui::style::Hidden},
     {kInputBitmapId, Kind::PushButton, "", {0, 0, 1, 1}, ui::style::Hidden | ui::style::Disabled},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, ui::style::Hidden | ui::style::Disabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, ui::style::Hidden | ui::style::Disabled}}});

}  // namespace

CDJLInputPage::CDJLInputPage() : CToolInputPage(kInputTemplate, kInputTabId, kInputPreviewId) {
    m_pageFrame = toolframe::TabPageFrame{2, toolframe::kTabPageTopCompact, 4, 34};
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshPages();
        return 0;
    });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) -> ui::LRESULT {
        float world[3] = {};
        if (w != 1) return 0;
        m_preview.PickObject(world);
        PickSpan(world[0]);
        return 0;
    });
}

int CDJLInputPage::CreateSubPages() {
    CDJLData* data = Data();
    if (!data) return 0;
    // Set before Create, so that the pages already have their data while their windows are built.
    // The first page that fails ends the setup with nothing registered.
    m_basic.m_pData = m_deadLoad.m_pData = m_crane.m_pData = m_rebar.m_pData = data;
    if (!m_basic.Create(this) || !m_deadLoad.Create(this) || !m_crane.Create(this) || !m_rebar.Create(this)) return 0;
    // The order is fixed: OnSelChangeTab refreshes by tab index 0 to 3, and PickSpan takes index 1
    // for the dead loads.
    RegisterPage(" 基本信息", &m_basic);
    RegisterPage(" 恒载信息", &m_deadLoad);
    RegisterPage(" 移动荷载", &m_crane);
    RegisterPage(" 配筋信息", &m_rebar);
    return 1;
}

void CDJLInputPage::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    if (CDJLData* data = Data()) data->DrawInput(0.0f, 0.0f, &canvas, 0);
}

void CDJLInputPage::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    CDJLData* data = Data();
    if (!data) return;
    // Stored before the refresh and DrawSketch, so that both work with the new tab.
    data->m_nCurTab = m_tab.GetCurSel();
    switch (data->m_nCurTab) {
    case 0:
        m_basic.Refresh();
        break;
    case 1:
        m_deadLoad.Refresh();
        break;
    case 2:
        m_crane.Refresh();
        break;
    case 3:
        m_rebar.Refresh();
        break;
    default:
        break;
    }
    DrawSketch();
}

void CDJLInputPage::RefreshPages() {
    if (m_basic.IsCreated()) m_basic.Refresh();
    if (m_deadLoad.IsCreated()) m_deadLoad.Refresh();
    if (m_crane.IsCreated()) m_crane.Refresh();
    if (m_rebar.IsCreated()) m_rebar.Refresh();
}

void CDJLInputPage::RefreshAll() {
    RefreshPages();
    DrawSketch();
}

// Walks along the beam adding up scaled span lengths. With spans of 6 and 8 and a scale of 2 they
// cover 0 to 12 and 12 to 28, so x = 20 chooses index 1; x = 12, on the joint, chooses none and
// returns 0.
int CDJLInputPage::PickSpan(float x) {
    CDJLData* data = Data();
    if (!data || data->m_nCurTab != 1) return 0;
    float start = 0.0f;
    for (int i = 0; i < data->NumKua(); ++i) {
        const float end = start + data->m_fScale * data->m_aKua[static_cast<std::size_t>(i)]->m_fLen;
        if (start < x && x < end) {
            data->m_nCurKua = i;
            DrawSketch();
            m_deadLoad.RefreshSpan();
            return 1;
        }
        start = end;
    }
    return 0;
}
