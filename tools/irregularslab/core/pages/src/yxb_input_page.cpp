// The input page of the irregular slab.

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "irregularslab/yxb_pictures.h"
#include "irregularslab/yxb_input_page.h"
#include "irregularslab/yxb_ji_suan.h"

namespace {

using ui::Kind;

constexpr int kYxbInputPictureId = 1006;
constexpr int kYxbInputSpareButtonId = 1008;  // no role

// The hidden statics are placeholders: the base page is given the tab and preview ids by the
// constructor, and PostCreate puts the switch grid on kYxbInputSwitchesId. The picture static is
// the one visible control here, since it shows its own image.
const ui::DialogTemplate kYxbInputLayout = toolframe::AtTenPointBase({
    kYxbInputTemplate, "", {431, 285}, {"宋体", 10}, ui::style::Child,
    {{kYxbInputTabId, Kind::Static, "Tab2", {221, 3, 209, 280}, ui::style::Hidden},
     {kYxbInputPreviewId, Kind::Static, "DXF", {0, 3, 219, 203}, ui::style::Hidden},
     {kYxbInputSwitchesId, Kind::Static, "TAB", {151, 208, 68, 75}, ui::style::Hidden},
     {kYxbInputPictureId, Kind::Static, "", {1, 208, 148, 74}, ui::style::Border},
     {kYxbInputSpareButtonId, Kind::PushButton, "", {0, 0, 1, 1}, ui::style::Hidden}}});

// Below a 23-pixel tab strip, x 2, the client size less 4 and 34.
constexpr toolframe::TabPageFrame kYxbTabFrame{2, toolframe::kTabPageTopCompact, 4, 34};

}  // namespace

CDlgYxbShuRu::CDlgYxbShuRu() : CToolInputPage(kYxbInputLayout, kYxbInputTabId, kYxbInputPreviewId) {
    m_pageFrame = kYxbTabFrame;
    // A refresh redraws the sketch and the switch grid but leaves the grids of the four tabs
    // alone. A caller that changed the slab data behind those grids needs RefreshAll.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        DrawSketch();
        m_switches.UpdateTable();
        return 0;
    });
}

// Gives null both when no data is attached and when m_pData points to another data class, so
// callers test the result before they use it.
CYxbData* CDlgYxbShuRu::Data() const { return dynamic_cast<CYxbData*>(m_pData); }

bool CDlgYxbShuRu::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    RegisterYxbPictures();
    // Stored results show with the records the slab has now.
    if (auto* calc = dynamic_cast<CYxbJiSuan*>(m_pCalc)) calc->BindResultForOutput();
    return true;
}

// The switch grid gets its data pointer before it is created and filled. The base PostCreate runs
// last, after the page's own controls are set up.
int CDlgYxbShuRu::PostCreate() {
    m_tab.SetMinTabWidth(10);
    m_switches.m_pData = Data();
    CreateEasyTable(this, &m_switches, kYxbInputSwitchesId, 5);
    m_switches.UpdateTable();
    if (auto* picture = dynamic_cast<ui::Static*>(GetDlgItem(kYxbInputPictureId))) picture->SetImage("142");
    return CToolInputPage::PostCreate();
}

// Returns 1 on success and 0 on failure. The tabs receive the data before Create because their
// OnInitDialog copies m_pData on to the grids. The || chain stops at the first tab that cannot be
// created, and no tab is registered unless all four exist.
int CDlgYxbShuRu::CreateSubPages() {
    CYxbData* data = Data();
    if (!data) return 0;
    m_jiHe.m_pData = m_heZai1.m_pData = m_heZai2.m_pData = m_canShu.m_pData = data;
    if (!m_jiHe.Create(this) || !m_heZai1.Create(this) || !m_heZai2.Create(this) || !m_canShu.Create(this)) return 0;
    RegisterPage("基本信息", &m_jiHe);
    RegisterPage("荷载信息1", &m_heZai1);
    RegisterPage("荷载信息2", &m_heZai2);
    RegisterPage("计算参数", &m_canShu);
    return 1;
}

// The case numbers are the order of the RegisterPage calls in CreateSubPages. Moving or inserting
// a tab there means renumbering here, or the wrong grids are rebuilt when a tab is chosen.
void CDlgYxbShuRu::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    switch (m_tab.GetCurSel()) {
    case 0: m_jiHe.RefreshGrids(); break;
    case 1: m_heZai1.RefreshGrids(); break;
    case 2: m_heZai2.RefreshGrids(); break;
    case 3: m_canShu.RefreshGrids(); break;
    default: break;
    }
}

void CDlgYxbShuRu::RefreshAll() {
    m_jiHe.RefreshGrids();
    m_heZai1.RefreshGrids();
    m_heZai2.RefreshGrids();
    m_canShu.RefreshGrids();
    DrawSketch();
}

// The highlighted item comes from the selection stored in the slab data, which tabs such as
// CDlgYxbHeZai1 write before they pass a change up. The scale arguments are not used, and without
// data nothing is drawn.
void CDlgYxbShuRu::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    if (CYxbData* data = Data()) data->DrawWithSelection(&canvas, &data->m_InputSet);
}
