// The wave-force override dialog.

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <gravitymodel/option_lists.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>
#include <ui/types.h>

#include "wavethrust/bll_modify.h"

namespace wavethrust {

namespace {

const ui::DialogTemplate kModifyTemplate = toolframe::AtTenPointBase({
    kBllModifyTemplate, "波浪力修改", {415, 317}, {"宋体", 10},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kBllModifyPreview, ui::Kind::PushButton, "IDC_BTN_TU", {7, 7, 190, 281}},
     // The two tables 2 units wider than drawn: their columns fill 361
     // and 360 pixels and the table's frame takes 1 a side; a scroll bar
     // would hide the selector's only row.
     {kBllModifySelector, ui::Kind::PushButton, "IDC_BTN_BLSELECT", {201, 7, 209, 28}},
     {kBllModifyValues, ui::Kind::PushButton, "IDC_BTN_TAB", {201, 40, 209, 247}},
     {1, ui::Kind::PushButton, "确定", {115, 296, 50, 14}, ui::style::Default | ui::style::TabStop},
     {2, ui::Kind::PushButton, "取消", {206, 296, 50, 14}, ui::style::TabStop}}});

constexpr ui::Colour kGrey = ui::RGB(100, 100, 100);

// Returns a reference into the load, not a copy, so the load must outlive its use. Any value other
// than 0 selects the trough.
const gravitymodel::CBLOneResData& ProfileOf(const gravitymodel::CMTBoLangLi& load, int trough) {
    return trough ? load.Trough : load.Crest;
}

// Every edit of a table reaches the dialog as both messages.
void ReactToEdits(CMTTable& table) {
    // OnRefresh hands the value table the pointers that SelectCase sets in OnDataChanged, so the
    // data message is registered ahead of the refresh.
    table.AddReact(5, ui::kMsgDataChanged, 0, 0);
    table.AddReact(5, ui::kMsgRefresh, 0, 0);
}

}  // namespace

// Rebuilding can also change the selection: a condition or level that is not on offer is moved,
// through the pointers, to one that is. A null pointer drops its column, and the level then takes
// column 2.
int CBLLCaseTable::ReSetCellData() {
    static const char* const kAllConditions[] = {"施工期", "使用期非工作状态", "使用期工作状态"};
    static const char* const kServiceConditions[] = {"使用期非工作状态", "使用期工作状态"};
    // The values stored for the entries, since list position and condition number differ here: the
    // first entry stands for condition 1, not 0.
    static const char* const kServiceValues[] = {"1", "2"};
    static const char* const kConstructionValues[] = {"1", "2", "4"};
    ClearEasyTable();
    int positions[] = {0, 1, 180, 180, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    const char* titles[] = {"", "工况", "水位"};
    IniEasyTable(1, 0, positions, titles);
    m_nHangHeight = 22;
    m_nTitleHeight = 22;
    m_bHangMenu = false;
    ReactToEdits(*this);
    AddText(1, 1, "");
    int column = 2;
    if (m_pCondition) {
        if (m_nConstruction == 1) {
            AddInt(1, column, m_pCondition, 3, kAllConditions);
        } else {
            // Condition 0 is missing from the shorter list, so the selection is moved before the
            // cell is made.
            if (*m_pCondition == 0) *m_pCondition = 1;
            AddInt(1, column, m_pCondition, 2, kServiceConditions, nullptr, kServiceValues);
        }
        ++column;
    }
    if (m_pLevel) {
        // Built once and kept for the program's run. They hold c_str pointers into G_strShuiWei,
        // whose strings must therefore stay unchanged after the first call.
        static std::vector<const char*> allLevels, constructionLevels;
        if (allLevels.empty()) {
            for (const std::string& name : gravitymodel::G_strShuiWei) allLevels.push_back(name.c_str());
            for (std::size_t i : {1u, 2u, 4u}) constructionLevels.push_back(gravitymodel::G_strShuiWei[i].c_str());
        }
        if (!m_pCondition || *m_pCondition != 0) {
            AddInt(1, column, m_pLevel, kWaterLevels, allLevels.data());
        } else {
            // The same shifts as in SelectCase, so table and dialog agree on the level whichever
            // runs first.
            if (*m_pLevel == 0) *m_pLevel = 1;
            if (*m_pLevel == 3) *m_pLevel = 2;
            AddInt(1, column, m_pLevel, 3, constructionLevels.data(), nullptr, kConstructionValues);
        }
    }
    m_nHangNum = 1;
    ReSetLieXu({1, 2, 3});
    return 1;
}

// Row 1 holds the crest or trough switch, row 2 the headings, and the points follow from row 3.
// Without both loads the table stays empty and the result is 0.
int CBLLModifyTable::ReSetCellData() {
    static const char* const kSwitch[] = {"波峰", "波谷"};
    ClearEasyTable();
    int positions[] = {0, 90, 90, 90, 90, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(0, 0, positions, nullptr);
    m_nHangHeight = 20;
    m_bHangMenu = false;
    ReactToEdits(*this);
    if (!m_pComputed || !m_pAdopted) return 0;
    AddText(1, 1, "波浪状态");
    AddCheck(1, 2, &m_nTrough, kSwitch);
    AddText(1, 3, "");
    AddText(1, 4, "");
    const char* heads[] = {"计算高程(m)", "计算值(kPa)", "干预高程(m)", "干预值(kPa)"};
    for (int c = 0; c < 4; ++c) AddText(2, c + 1, heads[c])->SetTextColor(0);
    const gravitymodel::CBLOneResData& computed = ProfileOf(*m_pComputed, m_nTrough);
    // Not const, because the cells keep the addresses of its elements and edits write straight
    // into them. The adopted lists must not be resized while the table shows them.
    gravitymodel::CBLOneResData& adopted = m_nTrough ? m_pAdopted->Trough : m_pAdopted->Crest;
    // Points are paired by index, so the shorter profile sets the number of rows: 5 computed and 4
    // adopted points show 4.
    const int points = std::min(computed.PointCount(), adopted.PointCount());
    for (int j = 0; j < points; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        const int row = j + 3;
        AddText(row, 1, "%.3f", computed.Elevations[k])->SetTextColor(kGrey);
        AddText(row, 2, "%.3f", computed.Pressures[k]);
        CETCell* z = AddDouble(row, 3, &adopted.Elevations[k], "%.3f");
        CETCell* p = AddDouble(row, 4, &adopted.Pressures[k], "%.3f");
        if (j + 1 == points) {
            z->SetState(2);
            p->SetState(2);
        }
    }
    // Four points fill rows 3 to 6, giving 6 rows; with no points the switch and the headings
    // remain.
    m_nHangNum = points + 2;
    return 1;
}

CDlgBLLModify::CDlgBLLModify(ui::Window* parent) : ui::Dialog(kModifyTemplate, parent) {
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        OnDataChanged();
        return 1;
    });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        OnRefresh();
        return 1;
    });
}

CDlgBLLModify::~CDlgBLLModify() {
    // The preview shows the drawing: it lets go first.
    m_preview.SetDxf(nullptr);
}

// Loads are stored level by level, so level 2 with condition 1 is element 7. Condition 0 is
// skipped when construction is not offered, and its loads alone do not keep the dialog open.
int CDlgBLLModify::HasProfiles() const {
    for (int c = m_nConstruction == 1 ? 0 : 1; c < kConditions; ++c)
        for (int w = 0; w < kWaterLevels; ++w) {
            const gravitymodel::CMTBoLangLi& load = m_computed[static_cast<std::size_t>(w * kConditions + c)];
            if (load.Crest.PointCount() > 0 || load.Trough.PointCount() > 0) return 1;
        }
    return 0;
}

// Condition 0 with level 3 moves to level 2 and so selects element 6.
void CDlgBLLModify::SelectCase() {
    if (m_nCondition == 0) {
        if (m_nLevel == 0) m_nLevel = 1;
        if (m_nLevel == 3) m_nLevel = 2;
    }
    // The clamps protect only the index; the two members keep their values.
    const std::size_t index = static_cast<std::size_t>(std::clamp(m_nLevel, 0, kWaterLevels - 1) * kConditions +
                                                       std::clamp(m_nCondition, 0, kConditions - 1));
    // Both point into the dialog's own arrays, so edits in the value table land in m_adopted,
    // where the caller reads them.
    m_pComputed = &m_computed[index];
    m_pAdopted = &m_adopted[index];
}

// The caller must have filled both arrays and m_nConstruction before this runs, as the tables are
// built from them here.
bool CDlgBLLModify::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (!HasProfiles()) EndDialog(ui::IDCANCEL);
    m_nCondition = 0;
    // Condition 0 has no level 0, so the first selection starts at level 1.
    m_nLevel = 1;
    m_caseTable.m_pCondition = &m_nCondition;
    m_caseTable.m_pLevel = &m_nLevel;
    m_caseTable.m_nConstruction = m_nConstruction;
    CreateEasyTable(this, &m_caseTable, kBllModifySelector, 5);
    // Updated before SelectCase because building the table can move condition 0 to 1, and the
    // loads must be picked for the corrected selection.
    m_caseTable.UpdateTable();
    SelectCase();
    m_valueTable.m_pComputed = m_pComputed;
    m_valueTable.m_pAdopted = m_pAdopted;
    CreateEasyTable(this, &m_valueTable, kBllModifyValues, 5);
    m_valueTable.UpdateTable();
    CreateDxfWnd(this, &m_preview, kBllModifyPreview, 5);
    DrawPreview();
    return true;
}

void CDlgBLLModify::OnDataChanged() {
    SelectCase();
    DrawPreview();
}

// The value table keeps its own copies of the two pointers, so they are handed over again before
// it is rebuilt; otherwise it would go on showing the previous case.
void CDlgBLLModify::OnRefresh() {
    m_caseTable.UpdateTable();
    m_valueTable.m_pComputed = m_pComputed;
    m_valueTable.m_pAdopted = m_pAdopted;
    m_valueTable.UpdateTable();
}

// Draws the computed profile at the origin, measures it, and places the adopted one to its right
// by that width plus 5. The crest or trough choice is read from the value table.
void CDlgBLLModify::DrawPreview() {
    CBase_SGT* canvas = CreatePageCanvas(m_pDrawing, nullptr);
    canvas->SetCurStyle("HZ");
    canvas->Add_Default_LineType();
    canvas->SetCurColor(4);
    // Set before the early return, so the preview refers to the current canvas even when no load
    // is selected.
    m_preview.SetDxf(canvas);
    if (!m_pComputed || !m_pAdopted) return;
    const int trough = m_valueTable.m_nTrough;
    ProfileOf(*m_pComputed, trough).Draw_BoLangLi(0.0, 0.0, canvas, 1, 1.0);
    // Measured before the adopted profile is added, so xc is the centre of the computed one alone:
    // edges at -2 and 4 give 1.
    const CFRect computed = canvas->GetFRect();
    const float xc = (computed.x1 + computed.x2) * 0.5f;
    // Both captions depend on the adopted profile being drawn; without it the computed one stands
    // uncaptioned.
    if (ProfileOf(*m_pAdopted, trough).Draw_BoLangLi(computed.Width() + 5.0, 0.0, canvas, 1, 1.0) > 0) {
        const CFRect both = canvas->GetFRect();
        canvas->SetBiLiChi(0.05f);
        const float y = both.y1 - 1.7f * canvas->m_fTextH;
        canvas->Draw_TuMing(xc, y, "计算值", 1, 1);
        canvas->Draw_TuMing(both.x2 - 0.5f, y, "干预值", 1, 1);
    }
    m_preview.All();
}

}  // namespace wavethrust
