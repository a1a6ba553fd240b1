// The pile editor and its property table.

#include <cfloat>
#include <utility>

#include <calcframe/easy_table.h>
#include <recordstore/record_store.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "shaftcatalog/pile_dialogs.h"
#include "shaftcatalog/pile_tables.h"

using namespace shaftcatalog;

namespace {

using ui::Kind;
namespace st = ui::style;

// Edits one pile in two tables, the section row on the left and the moment rows on the right, both
// bound to the record passed to the constructor. OnInitDialog connects the record before it
// creates and fills the tables, and a refresh message redraws the property table. OnOK closes only
// after the type name has been checked against the database. Nothing is written to the database
// here; that is left to the caller once the dialog returns OK.
const ui::DialogTemplate& EditTemplate() {
    // The two hidden, disabled buttons do not act as buttons; OnInitDialog passes their IDs to
    // CreateEasyTable for the two tables.
    static const ui::DialogTemplate tmpl = toolframe::AtSystemFontBase(ui::DialogTemplate{
        kPileEditTemplate, "编辑数据", {415, 193}, {"System", 10}, st::Caption | st::SysMenu | st::ModalFrame,
        {{ui::IDOK, Kind::PushButton, "确定", {7, 175, 50, 14}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取消", {358, 175, 50, 14}, st::TabStop},
         {0, Kind::Static, "桩规格", {7, 7, 60, 10}},
         {0, Kind::Static, "桩内力性能", {135, 7, 80, 10}},
         {kIdTypeTable, Kind::PushButton, "IDC_BTN_SPECIFIC", {7, 19, 125, 152}, st::Hidden | st::Disabled},
         {kIdPropertyTable, Kind::PushButton, "IDC_BTN_MEPROPERTY", {135, 19, 267, 152}, st::Hidden | st::Disabled}}});
    return tmpl;
}

}  // namespace

// Rebuilds the table from scratch. The titles come first, so without a usable record the method
// returns 0 with the header set up and no data rows.
int CTabPileProperty::ReSetCellData() {
    ClearEasyTable();
    int columns[] = {0, 80, 150, 150, 150, -1};
    CEasyTableWnd::LieWid2LiePos(columns);
    const char* const titles[] = {"轴力值(kN)", "不考虑混凝土抗拉强度的\n抗裂弯矩设计值(kN.m)",
                                  "考虑混凝土抗拉强度的\n抗裂弯矩设计值(kN.m)", "抗弯强度设计值(kN.m)"};
    IniEasyTable(0, 0, columns, titles);
    m_nTitleHeight = 40;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    if (!m_pData) return 0;
    CPileRecord& r = *m_pData;
    const std::size_t rows = r.nu.size();
    // The loop below indexes all four vectors with the same i, so unequal lengths would read past
    // an end.
    if (r.mu.size() != rows || r.mcr.size() != rows || r.mcrftk.size() != rows) return 0;
    for (std::size_t i = 0; i < rows; ++i) {
        // Data rows count from 1, so nu[0] goes to row 1.
        const int row = static_cast<int>(i) + 1;
        AddDouble(row, 1, &r.nu[i].value, "%.2f")->SetState(2);
        // This order must match the last three titles: c = 0, 1, 2 fills columns 2, 3, 4. The
        // cells receive addresses inside the vectors, which therefore must not be resized while
        // the table is in use.
        CValueData* moments[] = {&r.mcr[i], &r.mcrftk[i], &r.mu[i]};
        for (int c = 0; c < 3; ++c) {
            CETCell* cell = AddDouble(row, c + 2, &moments[c]->value, "%.2f");
            cell->SetLimit(0, FLT_MAX);
            // No value in the database: shown inactive, never written.
            if (moments[c]->has == 0) cell->SetState(0);
        }
    }
    m_nHangNum = static_cast<int>(rows);
    return 1;
}

// The database and the record are kept as plain pointers, so both must outlive the dialog.
CDlgPileEdit::CDlgPileEdit(ui::Window* parent, CLocalData* db, std::string path, std::string previousType,
                           std::string title, CPileRecord* record)
    : ui::Dialog(EditTemplate(), parent),
      m_pDB(db),
      m_strPath(std::move(path)),
      m_strPreviousType(std::move(previousType)),
      m_strTitle(std::move(title)),
      m_pRecord(record) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // The handler is registered before OnInitDialog creates the table, hence the test.
        if (m_propertyTable.IsCreated()) m_propertyTable.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgPileEdit::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_typeTable.m_pPile = m_pRecord ? &m_pRecord->typeRow : nullptr;
    m_typeTable.m_bShowType = 1;
    m_typeTable.m_bEditable = 1;
    m_typeTable.SetWidth(160, 90);
    CreateEasyTable(this, &m_typeTable, kIdTypeTable, 5);
    m_propertyTable.m_pData = m_pRecord;
    CreateEasyTable(this, &m_propertyTable, kIdPropertyTable, 5);
    m_typeTable.UpdateTable();
    m_propertyTable.UpdateTable();
    if (!m_strTitle.empty()) SetText(m_strTitle);
    return true;
}

void CDlgPileEdit::OnOK() {
    if (!m_pDB || !m_pRecord) return;
    const std::string messages[] = {"请填写管桩型号！", "该管桩型号已经存在！"};
    // The previous name goes along so that a pile keeping its own name is not taken for a
    // duplicate; a new pile passes an empty one. Only a result of 0 closes the dialog.
    const int valid = IsValid(*m_pDB, m_strPath, TablesOf(m_pRecord->typeRow.kind).types, "Type",
                              m_pRecord->typeRow.type, m_strPreviousType, messages);
    if (valid == 0) EndDialog(ui::IDOK);
}
