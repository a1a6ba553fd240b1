// The input page: the section sketch, the section picture, the prompt and
// the two tabs.

#include <calcframe/base_sgt.h>
#include <sectionkit/section_picture.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_templates.h"

// Keeps the sketch, the section picture and both tabs in step with one member data object. A
// refresh message, RefreshAll and the end of PostCreate each refresh the two tabs and then go
// through OnDataChanged, which redraws the sketch and the picture. CreateSubPages must hand the
// data to the tabs before creating them, since their tables are built from it.
CDlgZhuJMInput::CDlgZhuJMInput()
    : CToolInputPage(zjmpage::InputPageTemplate(), zjmpage::kTabId, zjmpage::kSketchId) {
    m_pageFrame = {2, toolframe::kTabPageTopCompact, 4, 34};
    // A refresh reaches both tabs; their refresh sends the data change
    // back, which draws the sketch and the picture.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_design.RefreshGrids();
        m_selection.RefreshGrids();
        OnDataChanged();
        return 0;
    });
}

// Members are destroyed in reverse order, so m_wmf goes before m_picture; the window lets go of
// its drawing while both still exist.
CDlgZhuJMInput::~CDlgZhuJMInput() { m_picture.SetDxf(nullptr); }

bool CDlgZhuJMInput::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(10);
    if (auto* result = dynamic_cast<CZhuJMResult*>(m_pResult)) result->AttachData(Data());
    return true;
}

int CDlgZhuJMInput::PostCreate() {
    // ShowPicture does nothing until this window exists, so it is created before ReadData asks for
    // the picture.
    CreateDxfWnd(this, &m_picture, zjmpage::kPictureId, 5);
    const int made = CToolInputPage::PostCreate();
    ReadData();
    return made;
}

int CDlgZhuJMInput::CreateSubPages() {
    CZhuJMData* data = Data();
    if (!data) return 0;
    m_design.m_pData = data;
    m_design.m_pCalc = dynamic_cast<CZhuJMJiSuan*>(m_pCalc);
    m_selection.m_pData = data;
    // If either page fails to be created, neither is registered.
    if (!m_design.Create(this) || !m_selection.Create(this)) return 0;
    // The order of registration fixes the tab indices that OnSelChangeTab tests: 0 for design, 1
    // for selection.
    RegisterPage(" 设计信息", &m_design);
    RegisterPage(" 选筋信息", &m_selection);
    return 1;
}

void CDlgZhuJMInput::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    if (m_tab.GetCurSel() == 0) m_design.RefreshGrids();
    if (m_tab.GetCurSel() == 1) m_selection.RefreshGrids();
    OnDataChanged();
}

void CDlgZhuJMInput::OnDataChanged() {
    DrawSketch();
    ShowPicture();
}

void CDlgZhuJMInput::ReadData() {
    m_design.RefreshGrids();
    m_selection.RefreshGrids();
    OnDataChanged();
}

void CDlgZhuJMInput::RefreshAll() { ReadData(); }

void CDlgZhuJMInput::ShowPicture() {
    const CZhuJMData* data = Data();
    if (!m_picture.IsCreated()) return;
    // Without data, or for a shape code outside 0 to 3, the name passed on is empty.
    sectionkit::ShowSectionPicture(m_picture, m_wmf, data ? zjmpage::PictureName(*data) : std::string());
}

void CDlgZhuJMInput::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    if (CZhuJMData* data = Data()) data->DrawJianTu(&canvas);
}

int CDlgZhuJMInput::LoadPrompt(int clear) {
    // The leading :: is needed because the member of the same name hides the free function.
    return ::LoadPrompt(dynamic_cast<ui::RichText*>(GetDlgItem(zjmpage::kPromptId)), clear);
}
