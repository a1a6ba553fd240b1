// The input page: the section sketch, the section picture, the prompt and
// the two tabs.

#include <calcframe/base_sgt.h>
#include <sectionkit/section_picture.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_templates.h"

CDlgLiangJMInput::CDlgLiangJMInput() : CToolInputPage(ljmpage::InputPageTemplate(), ljmpage::kTabId, ljmpage::kSketchId) {
    m_pageFrame = {2, toolframe::kTabPageTopCompact, 4, 34};
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        ReadData();
        return 0;
    });
}

// m_wmf is declared after m_picture and is therefore destroyed first; the window lets go of its
// drawing here, while both still exist.
CDlgLiangJMInput::~CDlgLiangJMInput() { m_picture.SetDxf(nullptr); }

bool CDlgLiangJMInput::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(10);
    if (auto* result = dynamic_cast<CLiangJMResult*>(m_pResult)) result->AttachData(Data());
    return true;
}

int CDlgLiangJMInput::PostCreate() {
    // Must come before ReadData, because ShowPicture returns without drawing as long as this
    // window is not created.
    CreateDxfWnd(this, &m_picture, ljmpage::kPictureId, 5);
    const int made = CToolInputPage::PostCreate();
    ReadData();
    return made;
}

int CDlgLiangJMInput::CreateSubPages() {
    CLiangJMData* data = Data();
    if (!data) return 0;
    auto* calc = dynamic_cast<CLiangJMJiSuan*>(m_pCalc);
    // The pointers are handed over before Create, since the design tab makes no tables when its
    // dialog starts without data.
    m_design.m_pData = data;
    m_design.m_pCalc = calc;
    m_selection.m_pData = data;
    m_selection.m_pCalc = calc;
    m_selection.m_pResult = dynamic_cast<CLiangJMResult*>(m_pResult);
    // If either page fails, neither is registered and the caller gets 0.
    if (!m_design.Create(this) || !m_selection.Create(this)) return 0;
    RegisterPage(" 设计信息", &m_design);
    RegisterPage(" 选筋信息", &m_selection);
    return 1;
}

void CDlgLiangJMInput::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    // The indexes follow the order of the RegisterPage calls: 0 is the design tab, 1 the selection
    // tab. Changing that order means changing these tests.
    if (m_tab.GetCurSel() == 0) m_design.RefreshGrids();
    if (m_tab.GetCurSel() == 1) m_selection.RefreshGrids();
    OnDataChanged();
}

void CDlgLiangJMInput::OnDataChanged() {
    DrawSketch();
    ShowPicture();
}

void CDlgLiangJMInput::ReadData() {
    m_design.RefreshGrids();
    m_selection.RefreshGrids();
    OnDataChanged();
}

void CDlgLiangJMInput::RefreshAll() { ReadData(); }

void CDlgLiangJMInput::ShowPicture() {
    const CLiangJMData* data = Data();
    if (!m_picture.IsCreated()) return;
    // Without data the name is empty, the same as for a member that has no picture.
    sectionkit::ShowSectionPicture(m_picture, m_wmf, data ? ljmpage::PictureName(*data) : std::string());
}

// The load group, origin and scale are ignored; DrawJianTu gets the canvas alone.
void CDlgLiangJMInput::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    if (CLiangJMData* data = Data()) data->DrawJianTu(&canvas);
}

int CDlgLiangJMInput::LoadPrompt(int clear) {
    // The leading :: picks the global function; without it the name would find this method.
    return ::LoadPrompt(dynamic_cast<ui::RichText*>(GetDlgItem(ljmpage::kPromptId)), clear);
}
