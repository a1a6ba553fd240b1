// The figure page, the table page and its result table.

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>
#include <drawpens/pen_sgt.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "elasticbedbeam/djl_pages.h"

using namespace elasticbedbeam;

namespace {

using ui::Kind;

// Shows the results: a figure page holding an empty pen canvas, and a table page whose rows set
// how the figures are drawn. The shell gives both pages their data and calculation through
// SetObjects, and the result is reached through the calculation. The table is rebuilt by
// ReSetCellData according to the current figure tab in m_nCurJt, and its cells are bound to fields
// of the shared data. OnOK on the table page resets the text factor there and tells the parent
// window that data changed.
constexpr unsigned kHiddenItem = ui::style::Hidden | ui::style::Disabled;

const ui::DialogTemplate kFigureTemplate = toolframe::AtTenPointBase({
    kFigurePageTemplate, "", {200, 160}, {"宋体", 10}, ui::style::Child,
    {{kFigureTabId, Kind::Static, "", {2, 2, 196, 14}, kHiddenItem},
     {kFigurePreviewId, Kind::Static, "", {2, 18, 196, 140}},
     {kPageBitmapId, Kind::PushButton, "", {0, 0, 1, 1}, kHiddenItem}}});

const ui::DialogTemplate kTableTemplate = toolframe::AtTenPointBase({
    kTablePageTemplate, "", {200, 160}, {"宋体", 10}, ui::style::Child,
    {{kTableId, Kind::Static, "", {2, 2, 196, 120}, kHiddenItem},
     {kSliderId, Kind::ScrollBar, "", {2, 126, 196, 10}, ui::style::Hidden},
     {kPageBitmapId, Kind::PushButton, "", {0, 0, 1, 1}, kHiddenItem},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenItem},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenItem}}});

constexpr const char* kZiGaoChoices = "0.1,0.2,0.4,0.5,0.8,1.0,1.2,1.5,2.0,2.5,3.0,5.0,7.5,10.0";

}  // namespace

// ---- figure page -------------------------------------------------------------

CDJLFigurePage::CDJLFigurePage() : CDlgBase(kFigureTemplate) {
    OnNotify(kFigureTabId, ui::Notify::TabSelChanged,
             [this](const ui::Notification&) { ShowSelectedTabPage(m_tab, {}); });
    // Both messages lead to the same full refresh, which replaces the canvas.
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
        OnMessage(msg, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            RefreshAll();
            return 0;
        });
    OnMessage(ui::kMsgPicked, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

CDJLFigurePage::~CDJLFigurePage() { m_preview.SetDxf(nullptr); }

// The casts are unchecked: the caller must pass the beam's own data and calculation types.
void CDJLFigurePage::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = static_cast<CDJLData*>(data);
    m_pCalc = static_cast<CDJLJiSuan*>(calc);
}

CJsResultBase* CDJLFigurePage::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CDJLFigurePage::PostCreate() {
    CreateDxfWnd(this, &m_preview, kFigurePreviewId, 5);
    RefreshAll();
    return 1;
}

void CDJLFigurePage::RefreshAll() {
    auto canvas = std::make_unique<CPenSGT>();
    // The preview is given the new canvas before the assignment below destroys the old one, so it
    // is not left pointing at a deleted canvas.
    m_preview.SetDxf(canvas.get());
    m_pCanvas = std::move(canvas);
    if (m_preview.IsCreated()) m_preview.All();
}

// ---- result table ------------------------------------------------------------

int CDJLResultTable::ReSetCellData() {
    // Rebuilds the rows from scratch and keeps m_nHangNum equal to the number of rows added.
    // Without data nothing is touched and 0 is returned.
    if (!m_pData) return 0;
    CDJLData& d = *m_pData;
    ClearEasyTable();
    int columns[] = {0, 120, 200, -1};
    IniEasyTable(1, 0, columns, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddText(1, 1, "字高系数");
    CETCell* zigao = AddFloat(1, 2, &d.m_fZiGao, "%.2f");
    zigao->SetSelectList(kZiGaoChoices);
    zigao->SetTiShi(std::string(23, ' '));
    m_nHangNum = 1;
    const int positions = static_cast<int>(d.m_vPos.size());
    // Tab 2 offers force and extreme, tab 3 the crane position if any was calculated; other tabs
    // keep the text factor row alone.
    if (d.m_nCurJt == 2) {
        const char* forces[] = {"弯矩", "剪力"};
        const char* extremes[] = {"最大值", "最小值"};
        AddText(2, 1, "内力类型");
        AddInt(2, 2, &d.m_nNeiLiType, 2, forces);
        AddText(3, 1, "最大最小");
        AddInt(3, 2, &d.m_nMaxMin, 2, extremes);
        m_nHangNum = 3;
    } else if (d.m_nCurJt == 3 && positions > 0) {
        // The strings are all in place before their pointers are taken, since a growing vector
        // moves its strings and would leave earlier pointers dangling.
        std::vector<std::string> numbers;
        for (int i = 1; i <= positions; ++i) numbers.push_back(calcframe::FormatTyped("%d", i));
        std::vector<const char*> pointers;
        for (const std::string& n : numbers) pointers.push_back(n.c_str());
        AddText(2, 1, "门机位置");
        // The labels count from 1, while m_nCurPos indexes m_vPos from 0.
        AddInt(2, 2, &d.m_nCurPos, positions, pointers.data())->AddReact(4, 0, 0, 0);
        m_nHangNum = 2;
        // A position outside the last calculation's (an earlier run's, a
        // file's −1) is not read.
        if (d.m_nCurPos >= 0 && d.m_nCurPos < positions) {
            // The cells below get addresses inside m_vPos, so the table has to be rebuilt whenever
            // that vector is replaced. With two cranes, 12 positions and m_nCurPos at 4 there are
            // four rows; at −1 there are two.
            auto& at = d.m_vPos[static_cast<std::size_t>(d.m_nCurPos)];
            if (!d.m_aMenJi.empty()) {
                AddText(3, 1, "门机M`1~位置(m)");
                AddFloat(3, 2, &at.first, "%.3f")->SetState(2);
                m_nHangNum = 3;
            }
            if (d.m_aMenJi.size() >= 2) {
                AddText(4, 1, "门机M`2~位置(m)");
                AddFloat(4, 2, &at.second, "%.3f")->SetState(2);
                m_nHangNum = 4;
            }
        }
    }
    return 1;
}

// ---- table page --------------------------------------------------------------

CDJLTablePage::CDJLTablePage() : CDlgBase(kTableTemplate) {
    // The shell sends 0x1601 when another figure tab is shown: the rows
    // follow the current figure.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (m_table.IsCreated()) m_table.UpdateTable();
        return 0;
    });
    InstallTablePageForwarder(*this);
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnDxfPick(&m_preview, w); });
}

CDJLTablePage::~CDJLTablePage() { m_preview.SetDxf(nullptr); }

void CDJLTablePage::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = static_cast<CDJLData*>(data);
    m_pCalc = static_cast<CDJLJiSuan*>(calc);
}

CJsResultBase* CDJLTablePage::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CDJLTablePage::PostCreate() {
    // The table gets its data pointer only here, so SetObjects must come before PostCreate; a
    // later SetObjects does not reach the table.
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kTableId, 5);
    m_table.UpdateTable();
    return 1;
}

void CDJLTablePage::RefreshAll() {
    CreatePageCanvas(m_pCanvas, nullptr);
    // Attached again on each refresh, as CreatePageCanvas may have changed what m_pCanvas holds.
    m_preview.SetDxf(m_pCanvas.get());
    if (m_table.IsCreated()) m_table.UpdateTable();
}

// The factor is written first, so that whatever the parent redraws on the message already uses
// 2.0.
void CDJLTablePage::OnOK() {
    if (m_pData) m_pData->m_fZiGao = 2.0f;
    if (ui::Window* parent = GetParent()) parent->Send(ui::kMsgDataChanged, 0, 0);
}
