// The earth-pressure input page.

#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/tyl_pages.h"

using namespace earththrust;

namespace {

using ui::Kind;

// Hosts the sketch and the tabbed sub-pages, which all edit one CTuYaLiData. CreateSubPages picks
// the set of tabs from standAlone and hands each page the data pointer before creating it, because
// the page's OnInitDialog passes that pointer on to its tables. Pages outside the chosen set are
// never created, so refreshes shared by both modes test IsCreated first. Each refresh ends by
// redrawing the sketch, so the tables and the picture show the same data.
const ui::DialogTemplate kInputTemplate{
    kInputPageId, "", {373, 311}, {"宋体", 10}, ui::style::Child,
    {{kGroup1RadioId, Kind::Radio, "工艺1", {10, 4, 40, 10}, ui::style::Group},
     {kGroup2RadioId, Kind::Radio, "工艺2", {60, 4, 40, 10}},
     {kGroupFrameId, Kind::GroupBox, "", {2, 0, 369, 16}},
     {kPreviewId, Kind::Static, "", {3, 18, 367, 156}},
     {kTabId, Kind::Static, "", {3, 180, 367, 126}}}};

}  // namespace

CDlgTYLInput::CDlgTYLInput() : CToolInputPage(kInputTemplate, kTabId, kPreviewId) {
    auto pickGroup = [this] {
        auto* second = dynamic_cast<ui::Button*>(GetDlgItem(kGroup2RadioId));
        // Only the second radio is read: checked means load group index 1, anything else index 0.
        m_nLoadGroup = second && second->GetCheck() ? 1 : 0;
        DrawSketch();
    };
    OnCommand(kGroup1RadioId, pickGroup);
    OnCommand(kGroup2RadioId, pickGroup);
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgTYLInput::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    // The order of the tests matters: the seam is called only once the data, host mode and the
    // seam pointer are known to be there. Stand-alone mode therefore counts as one group.
    const bool twoGroups = m_pData && Data().standAlone == 0 && Data().hostSeam &&
                           Data().hostSeam->HostLoadGroupCount(Data()) == 2;
    if (auto* first = dynamic_cast<ui::Button*>(GetDlgItem(kGroup1RadioId))) first->SetCheck(1);
    if (!twoGroups) {
        // One load group: no radios, the preview grows up to their top.
        const int radioTop = GetDlgItem(kGroupFrameId)->GetRect().top;
        for (int id : {kGroup1RadioId, kGroup2RadioId, kGroupFrameId}) GetDlgItem(id)->Show(ui::ShowCmd::Hide);
        if (ui::Window* preview = GetDlgItem(kPreviewId)) {
            ui::Rect r = preview->GetRect();
            // Only the top edge moves; in template units it goes from 18 to 0, over the space of
            // the hidden radios.
            r.top = radioTop;
            preview->Move(r, true);
        }
    }
    return true;
}

int CDlgTYLInput::CreateSubPages() {
    if (!m_pData) return 0;
    CTuYaLiData* data = &Data();
    if (data->standAlone) {
        m_jiBen.m_pData = data;
        m_tianLiao.m_pData = data;
        m_chaoZai.m_pData = data;
        // All pages are created before the first is registered, so a failure returns 0 with no tab
        // added.
        if (!m_jiBen.Create(this) || !m_tianLiao.Create(this) || !m_chaoZai.Create(this)) return 0;
        RegisterPage("基本信息", &m_jiBen);
        RegisterPage("墙后填料", &m_tianLiao);
        RegisterPage("地面超载", &m_chaoZai);
    } else {
        m_tianLiao.m_pData = data;
        m_qianTuCeng.m_pData = data;
        if (!m_tianLiao.Create(this) || !m_qianTuCeng.Create(this)) return 0;
        RegisterPage("墙后地层", &m_tianLiao);
        RegisterPage("墙前地层", &m_qianTuCeng);
    }
    return 1;
}

void CDlgTYLInput::DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) {
    Data().DrawSketch(&canvas, loadGroup, x0, y0, scale);
}

void CDlgTYLInput::OnDataChanged() {
    // The basic page exists only in stand-alone mode; in host mode just the sketch is redrawn.
    if (m_jiBen.IsCreated()) m_jiBen.ShowSeismicTable();
    DrawSketch();
}

void CDlgTYLInput::RefreshAll() {
    if (m_jiBen.IsCreated()) m_jiBen.Refresh();
    if (m_chaoZai.IsCreated()) m_chaoZai.Refresh();
    if (m_tianLiao.IsCreated()) m_tianLiao.Refresh();
    if (m_qianTuCeng.IsCreated()) m_qianTuCeng.Refresh();
    DrawSketch();
}

int CDlgTYLInput::GetDataFromModel() {
    if (!m_pData || Data().standAlone || !Data().hostSeam) return 0;
    // Loading replaces the edited layers, so any answer but yes returns 0 with the data unchanged.
    if (ui::MessageBox(nullptr, "从模型获取数据，会将当前的土层数据覆盖，是否继续？", "提示", ui::MB_YESNO) != ui::IDYES)
        return 0;
    SetFocus();
    Data().hostSeam->GetLayersFromModel(Data());
    // These are the two pages created in host mode, and both show layers that were just replaced.
    m_tianLiao.Refresh();
    m_qianTuCeng.Refresh();
    DrawSketch();
    return 1;
}
