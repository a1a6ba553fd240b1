// The spans, dead-load and crane sub-pages of the input page.

#include <algorithm>
#include <memory>
#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "elasticbedbeam/djl_pages.h"

using namespace elasticbedbeam;

namespace {

using ui::Kind;

// Builds three sub-pages that edit one shared CDJLData through embedded tables. The constructors
// only wire messages and buttons; OnInitDialog then hands m_pData to the tables, creates them and
// fills them. Adding or removing a span or load changes the record list first and calls
// RecordsChanged last, so the input page hears of it once the list and the current index agree.
// Table rows count from 1 and records from 0, hence the row - 1 conversions, and the current span
// and crane are kept as indices in the shared data.
constexpr unsigned kPlaceholder = ui::style::Hidden | ui::style::Disabled;

// The hidden statics carry the ids that OnInitDialog passes to CreateEasyTable, so an id changed
// here has to change there too. The same pairing holds for the two templates below.
const ui::DialogTemplate kBasicTemplate = toolframe::AtTenPointBase({
    kBasicPageTemplate, " 基本信息", {284, 134}, {"宋体", 10}, ui::style::Child,
    {{kTableId, Kind::Static, "", {2, 2, 280, 62}, kPlaceholder},
     {kAddId, Kind::PushButton, "+", {2, 66, 22, 12}},
     {kRemoveId, Kind::PushButton, "-", {26, 66, 22, 12}},
     {kLeftEndTableId, Kind::Static, "", {2, 80, 166, 52}, kPlaceholder},
     {kMaterialTableId, Kind::Static, "", {172, 66, 110, 66}, kPlaceholder},
     {kPageBitmapId, Kind::PushButton, "", {50, 66, 1, 1}, ui::style::Hidden}}});

const ui::DialogTemplate kDeadLoadTemplate = toolframe::AtTenPointBase({
    kDeadLoadPageTemplate, " 恒载信息", {284, 134}, {"宋体", 10}, ui::style::Child,
    {{kCurrentSpanTableId, Kind::Static, "", {2, 2, 138, 20}, kPlaceholder},
     {kSelfWeightTableId, Kind::Static, "", {144, 2, 138, 20}, kPlaceholder},
     {kUniformLoadTableId, Kind::Static, "", {2, 24, 138, 20}, kPlaceholder},
     {kTableId, Kind::Static, "", {2, 46, 206, 86}, kPlaceholder},
     {kLoadPictureId, Kind::PushButton, "荷载示意图", {212, 46, 70, 44}},
     {kAddId, Kind::PushButton, "+", {212, 94, 34, 14}},
     {kRemoveId, Kind::PushButton, "-", {248, 94, 34, 14}}}});

const ui::DialogTemplate kCraneTemplate = toolframe::AtTenPointBase({
    kCranePageTemplate, " 移动荷载", {284, 134}, {"宋体", 10}, ui::style::Child,
    {{kCraneCountTableId, Kind::Static, "", {2, 2, 90, 18}, kPlaceholder},
     {kTableId, Kind::Static, "", {2, 22, 90, 52}, kPlaceholder},
     // The spacing grid's columns are wider than it: it is tall enough
     // for its row above the sideways scroll bar.
     {kSpacingTableId, Kind::Static, "", {2, 76, 90, 24}, kPlaceholder},
     {kSwapId, Kind::PushButton, "...交换M1,M2数据", {2, 102, 90, 14}},
     {kWheelLabelId, Kind::Static, "M1 轮压信息", {96, 2, 96, 10}},
     {kWheelTableId, Kind::Static, "", {96, 14, 96, 118}, kPlaceholder},
     {kTravelLabelId, Kind::Static, "M1 移动范围", {196, 2, 86, 10}},
     {kTravelTableId, Kind::Static, "", {196, 14, 86, 80}, kPlaceholder},
     {kPageBitmapId, Kind::PushButton, "", {2, 116, 1, 1}, ui::style::Hidden}}});

// Data and kind are stored before the table is created, so that they are already in place if
// creation asks the table for its contents.
template <class Table>
void MakeTable(ui::Window* page, Table& table, CDJLData* data, int kind, int id) {
    table.m_pData = data;
    table.m_nKind = kind;
    CreateEasyTable(page, &table, id, 5);
}

// Skips a table that has no window yet, which lets the refresh methods run before OnInitDialog has
// created the tables.
void Refill(CEasyTableWnd& table) {
    if (table.IsCreated()) table.UpdateTable();
}

void EnableItem(ui::Window& page, int id, bool enable) {
    if (ui::Window* item = page.GetDlgItem(id)) item->Enable(enable);
}

// 0x1610 and 0x1601 to the input page: the sketch, then the pages.
void RecordsChanged(ui::Window* subPage) {
    ForwardToInputPage(subPage, ui::kMsgDataChanged, 0, 0);
    ForwardToInputPage(subPage, ui::kMsgRefresh, 0, 0);
}

}  // namespace

// ---- spans -------------------------------------------------------------------

CDJLBasicPage::CDJLBasicPage() : CToolSubPage(kBasicTemplate) {
    // Refreshes this page's own tables and stops there, unlike the dead-load and crane pages,
    // which pass the message on to the input page.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) { return OnValueChanged(this); });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) { return OnSectionButton(w, l); });
    OnCommand(kAddId, [this] { AddSpan(); });
    OnCommand(kRemoveId, [this] { RemoveSpan(); });
}

bool CDJLBasicPage::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_spans.m_pData = m_leftEnd.m_pData = m_material.m_pData = m_pData;
    m_spans.m_nKind = 0;
    m_leftEnd.m_nKind = 1;
    m_material.m_nKind = 2;
    CreateEasyTable(this, &m_spans, kTableId, 5);
    CreateEasyTable(this, &m_leftEnd, kLeftEndTableId, 5);
    CreateEasyTable(this, &m_material, kMaterialTableId, 5);
    Refresh();
    return true;
}

void CDJLBasicPage::Refresh() {
    Refill(m_spans);
    Refill(m_leftEnd);
    Refill(m_material);
    // Removal is offered from two spans upwards, so the beam keeps at least one; RemoveSpan itself
    // only turns away an empty list.
    EnableItem(*this, kRemoveId, m_pData && m_pData->NumKua() > 1);
}

// The high word of wParam is the table row. Row 0 is answered with 1 and opens nothing; for the
// others the section editor opens only on kSectionButtonCode, with row 3 editing the span at index
// 2.
ui::LRESULT CDJLBasicPage::OnSectionButton(ui::WPARAM wParam, ui::LPARAM lParam) {
    const int row = ui::HIWORD(wParam);
    if (row == 0) return 1;
    if (lParam != kSectionButtonCode) return 0;
    EditSpanSection(m_pData, row - 1, this);
    return 0;
}

void CDJLBasicPage::AddSpan() {
    if (!m_pData) return;
    auto span = std::make_unique<CDJLKua>();
    // A new span starts as a copy of the last one; with no spans yet it keeps its default values.
    if (!m_pData->m_aKua.empty()) span->CopyFrom(*m_pData->m_aKua.back());
    m_pData->m_aKua.push_back(std::move(span));
    RecordsChanged(this);
}

void CDJLBasicPage::RemoveSpan() {
    if (!m_pData || m_pData->m_aKua.empty()) return;
    const int row = m_spans.GetCurHang();
    const int count = m_pData->NumKua();
    if (row < 1 || row > count) return;
    m_pData->m_aKua.erase(m_pData->m_aKua.begin() + (row - 1));
    // After the erase the highest valid index is count - 2. With 3 spans and index 2 current, the
    // index drops to 1; max keeps it at 0 when the only span goes.
    if (m_pData->m_nCurKua >= count - 1) m_pData->m_nCurKua = std::max(count - 2, 0);
    RecordsChanged(this);
}

// ---- dead loads ----------------------------------------------------------------

CDJLDeadLoadPage::CDJLDeadLoadPage() : CToolSubPage(kDeadLoadTemplate) {
    // Redraws nothing itself: the message goes to the input page with both parameters unchanged.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) { return ForwardToInputPage(this, ui::kMsgRefresh, w, l); });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) { return OnValueChanged(this); });
    // Another load row may have another form, so the picture is chosen again after the change has
    // been reported.
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        OnValueChanged(this);
        SetPicture();
        return 0;
    });
    OnCommand(kAddId, [this] { AddLoad(); });
    OnCommand(kRemoveId, [this] { RemoveLoad(); });
}

bool CDJLDeadLoadPage::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    MakeTable(this, m_current, m_pData, 0, kCurrentSpanTableId);
    MakeTable(this, m_selfWeight, m_pData, 1, kSelfWeightTableId);
    MakeTable(this, m_uniform, m_pData, 2, kUniformLoadTableId);
    MakeTable(this, m_loads, m_pData, 3, kTableId);
    Refresh();
    return true;
}

void CDJLDeadLoadPage::Refresh() {
    Refill(m_current);
    Refill(m_selfWeight);
    Refill(m_uniform);
    Refill(m_loads);
    SetPicture();
    SetRemoveButton();
}

// Refills just the two tables that follow the current span, with the picture and the remove
// button; self-weight and uniform load belong to the whole beam and stay as they are.
void CDJLDeadLoadPage::RefreshSpan() {
    Refill(m_current);
    Refill(m_loads);
    SetPicture();
    SetRemoveButton();
}

void CDJLDeadLoadPage::SetRemoveButton() {
    // With no valid current span the button keeps its last state, because there is no load list to
    // look at.
    if (!m_pData || m_pData->m_nCurKua < 0 || m_pData->m_nCurKua >= m_pData->NumKua()) return;
    EnableItem(*this, kRemoveId, !m_pData->m_aKua[static_cast<std::size_t>(m_pData->m_nCurKua)]->m_aHeZai.empty());
}

// Picks the picture from the form of the selected load. Without a selected row the old picture
// stays; a row beyond the list, such as row 4 of 3 loads, shows form 0.
void CDJLDeadLoadPage::SetPicture() {
    auto* picture = dynamic_cast<ui::Button*>(GetDlgItem(kLoadPictureId));
    const int row = m_loads.GetCurHang();
    if (!picture || !m_pData || row < 1) return;
    int form = 0;
    const int span = m_pData->m_nCurKua;
    if (span >= 0 && span < m_pData->NumKua()) {
        const auto& loads = m_pData->m_aKua[static_cast<std::size_t>(span)]->m_aHeZai;
        if (row <= static_cast<int>(loads.size())) form = loads[static_cast<std::size_t>(row - 1)]->m_nType;
    }
    // The form indexes kLoadFormPictures, so a stored value outside 0 to 5 falls back to 0 before
    // the lookup.
    if (form < 0 || form > 5) form = 0;
    picture->SetImage(std::to_string(kLoadFormPictures[form]));
}

void CDJLDeadLoadPage::AddLoad() {
    if (!m_pData || m_pData->m_nCurKua < 0 || m_pData->m_nCurKua >= m_pData->NumKua()) return;
    auto& loads = m_pData->m_aKua[static_cast<std::size_t>(m_pData->m_nCurKua)]->m_aHeZai;
    auto load = std::make_unique<CDJLHeZai>();
    // Copies the values of the last load into the new record, so that later edits of one do not
    // touch the other.
    if (!loads.empty()) *load = *loads.back();
    loads.push_back(std::move(load));
    RecordsChanged(this);
}

void CDJLDeadLoadPage::RemoveLoad() {
    const int row = m_loads.GetCurHang();
    if (!m_pData || row < 1 || m_pData->m_aKua.empty()) return;
    // The test for an empty beam above has to come first: with no spans the upper bound would be
    // -1, below the lower bound 0, which std::clamp does not allow.
    m_pData->m_nCurKua = std::clamp(m_pData->m_nCurKua, 0, m_pData->NumKua() - 1);
    auto& loads = m_pData->m_aKua[static_cast<std::size_t>(m_pData->m_nCurKua)]->m_aHeZai;
    if (row > static_cast<int>(loads.size())) return;
    loads.erase(loads.begin() + (row - 1));
    RecordsChanged(this);
}

// ---- cranes --------------------------------------------------------------------

CDJLCranePage::CDJLCranePage() : CToolSubPage(kCraneTemplate) {
    // Updates the tables that depend on the sender before passing the message on: a new crane
    // count affects the list and the swap button, a change in the list affects the wheel table.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        // lParam carries the sending window; the pointer is only compared with the page's own
        // tables, not followed.
        auto* from = reinterpret_cast<ui::Window*>(l);
        if (from == &m_count) {
            Refill(m_list);
            ShowSwap();
        } else if (from == &m_list) {
            Refill(m_wheels);
        }
        return ForwardToInputPage(this, ui::kMsgRefresh, w, l);
    });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) { return OnValueChanged(this); });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        // Only the crane list selects a crane; row clicks in the other four tables are ignored.
        if (reinterpret_cast<ui::Window*>(l) == &m_list) SelectCrane(static_cast<int>(w));
        return 0;
    });
    OnCommand(kSwapId, [this] { SwapCranes(); });
}

bool CDJLCranePage::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    const int ids[5] = {kCraneCountTableId, kTableId, kWheelTableId, kTravelTableId, kSpacingTableId};
    CDJLCraneTable* tables[5] = {&m_count, &m_list, &m_wheels, &m_travel, &m_spacing};
    // k serves as both the position and the table kind, so the two arrays must keep the same
    // order: count, list, wheels, travel, spacing.
    for (int k = 0; k < 5; ++k) MakeTable(this, *tables[k], m_pData, k, ids[k]);
    Refresh();
    // Refresh leaves the swap button alone, so its first state is set separately.
    ShowSwap();
    return true;
}

void CDJLCranePage::Refresh() {
    for (CDJLCraneTable* table : {&m_count, &m_list, &m_wheels, &m_travel, &m_spacing}) Refill(*table);
}

void CDJLCranePage::ShowSwap() {
    if (ui::Window* swap = GetDlgItem(kSwapId))
        swap->Show(m_pData && m_pData->m_nNumMenJi > 1 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

void CDJLCranePage::SelectCrane(int row) {
    if (!m_pData || row < 1) return;
    // The index moves before the refills, so the wheel and travel tables are rebuilt for the newly
    // chosen crane.
    m_pData->m_nCurMenJi = row - 1;
    if (ui::Window* label = GetDlgItem(kWheelLabelId)) label->SetText(calcframe::FormatTyped("M%d 轮压信息", row));
    if (ui::Window* label = GetDlgItem(kTravelLabelId)) label->SetText(calcframe::FormatTyped("M%d 移动范围", row));
    // For a row without a crane record the labels and the index still change, but the tables are
    // not refilled.
    if (row <= static_cast<int>(m_pData->m_aMenJi.size())) {
        Refill(m_wheels);
        Refill(m_travel);
    }
}

void CDJLCranePage::SwapCranes() {
    if (!m_pData || m_pData->m_aMenJi.size() < 2) return;
    // A full copy is needed because the next line overwrites slot 0. The selected index stays put,
    // so the tables then show the other crane's data.
    const CDJLMenJi first = m_pData->m_aMenJi[0];
    m_pData->m_aMenJi[0] = m_pData->m_aMenJi[1];
    m_pData->m_aMenJi[1] = first;
    Refresh();
    OnValueChanged(this);
}
