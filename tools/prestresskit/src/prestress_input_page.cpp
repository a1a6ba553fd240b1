// The input page of the prestressed member tools.

#include "prestresskit/prestress_input_page.h"

#include <sectionkit/section_picture.h>
#include <tendoncalc/wanqu_result.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

namespace prestresskit {

// Runs a page of four tabs beside a section sketch and a section picture, where the derived tool
// supplies two tabs and the drawing through virtual methods. CreateSubPages gives the kit's tabs
// their data, creates all four and registers them in the order RefreshTab counts them. A refresh
// message redraws the tabs, picture and sketch, while OnDataChanged leaves the tabs alone.
const ui::DialogTemplate& InputPageTemplate() {
    namespace st = ui::style;
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kInputPageId, "", {450, 290}, ui::DialogFont{"宋体", 10}, st::Child,
        {{kSketchId, ui::Kind::PushButton, "DXF", {2, 2, 200, 161}, st::Hidden},
         {kTabId, ui::Kind::Static, "Tab1", {204, 0, 246, 289}},
         {kPictureId, ui::Kind::PushButton, "IDC_BTN_WMF", {2, 174, 200, 115}, st::Hidden}}});
    return tmpl;
}

}  // namespace prestresskit

CPrestressInputPage::CPrestressInputPage(std::string pictureResource)
    : CToolInputPage(prestresskit::InputPageTemplate(), prestresskit::kTabId, prestresskit::kSketchId),
      m_strPicture(std::move(pictureResource)) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshTabs();
        ShowPicture();
        DrawSketch();
        return 0;
    });
}

// Members are destroyed in reverse order, so m_wmf goes before m_picture; the window lets go of
// its drawing before that happens.
CPrestressInputPage::~CPrestressInputPage() { m_picture.SetDxf(nullptr); }

bool CPrestressInputPage::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(10);
    // Gives the result the same data as the page. Nothing happens when the result is missing or of
    // another type.
    if (auto* result = dynamic_cast<CWanQuResult*>(m_pResult)) result->m_pData = m_pData;
    return true;
}

int CPrestressInputPage::PostCreate() {
    // Created ahead of the base step, because ShowPicture does nothing until this window exists.
    CreateDxfWnd(this, &m_picture, prestresskit::kPictureId, 5);
    const int made = CToolInputPage::PostCreate();
    RefreshTabs();
    return made;
}

int CPrestressInputPage::CreateSubPages() {
    CWanQuData* data = Data();
    // Also stops here when the data object is not a CWanQuData, as Data() casts dynamically.
    if (!data) return 0;
    m_prestress.m_pData = data;
    m_other.m_pData = data;
    // Stops at the first tab that cannot be made, so none is registered unless all exist.
    if (!CreateToolTabs(*this) || !m_prestress.Create(this) || !m_other.Create(this)) return 0;
    // The order must match the cases 0 to 3 in RefreshTab.
    RegisterPage("基本信息", &BasicTab());
    RegisterPage("预应力参数", &m_prestress);
    RegisterPage("配筋信息", &SteelTab());
    RegisterPage("其它信息", &m_other);
    return 1;
}

void CPrestressInputPage::RefreshTab(int index) {
    switch (index) {
        case 0: RefreshBasicTab(); break;
        case 1: m_prestress.Refresh(); break;
        case 2: RefreshSteelTab(); break;
        case 3: m_other.Refresh(); break;
        default: break;
    }
}

void CPrestressInputPage::RefreshTabs() {
    for (int i = 0; i < 4; ++i) RefreshTab(i);
}

void CPrestressInputPage::RefreshAll() {
    RefreshTabs();
    DrawSketch();
    ShowPicture();
}

void CPrestressInputPage::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    // Only the tab that has come to the front needs fresh values here.
    RefreshTab(m_tab.GetCurSel());
    OnDataChanged();
}

void CPrestressInputPage::OnDataChanged() {
    ShowPicture();
    DrawSketch();
}

void CPrestressInputPage::ShowPicture() {
    if (m_picture.IsCreated()) sectionkit::ShowSectionPicture(m_picture, m_wmf, m_strPicture);
}

// The load group, position and scale are ignored; DrawSection receives only the canvas.
void CPrestressInputPage::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) { DrawSection(canvas); }
