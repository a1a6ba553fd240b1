// The pile tool's tables, its page and the entries' run.

#include <algorithm>
#include <cfloat>
#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <dialogshell/run_record.h>
#include <piermodel/pile_database.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <toolframe/tool_entry_run.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace tubeshaft {

namespace {

using ui::Kind;
namespace st = ui::style;
constexpr unsigned kPlaceholder = st::Hidden | st::Disabled;

const ui::DialogTemplate& PageTemplate() {
    // The tables' rows are 25 pixels high here: the type table is two units
    // taller than its row at the System font's base, and the three are one
    // unit wider, so that their 160 + 100 pixels of columns show whole.
    static const ui::DialogTemplate tmpl = toolframe::AtSystemFontBase(ui::DialogTemplate{
        kPageTemplate, "", {326, 199}, {"System", 10}, st::Child,
        {{kTypeTableId, Kind::PushButton, "IDC_BTN_PILETYPE", {8, 8, 132, 15}, kPlaceholder},
         {kSectionTableId, Kind::PushButton, "IDC_BTN_PILETAB", {8, 24, 132, 109}, kPlaceholder},
         {kLoadTableId, Kind::PushButton, "IDC_BTN_PARAMTAB", {8, 139, 132, 52}, kPlaceholder},
         {kPromptId, Kind::RichText, "", {147, 9, 171, 181}, st::MultiLine | st::ReadOnly | st::Border}}});
    return tmpl;
}

// The module holding this code, whose folder is the plug-in's.
void ModuleAnchor() {}

}  // namespace

int CTabGuanZhuangType::ReSetCellData() {
    ClearEasyTable();
    const int positions[] = {0, 160, 260, -1};
    IniEasyTable(1, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgRefresh, 0, 0);
    if (!m_pData) return 0;
    AddText(1, 1, "名称");
    CETCell* name = AddCString(1, 2, &m_pData->m_strType);
    if (!m_types.empty()) {
        std::string list;
        for (const std::string& type : m_types) list += (list.empty() ? "" : ",") + type;
        name->SetSelectList(list);
    }
    m_nHangNum = 1;
    return 1;
}

int CTabGuanZhuangLoad::ReSetCellData() {
    ClearEasyTable();
    const int positions[] = {0, 160, 260, -1};
    IniEasyTable(0, 0, positions, static_cast<const char* const*>(nullptr));
    if (!m_pData) return 0;
    CGuanZhuangData& d = *m_pData;
    AddText(1, 1, "轴力设计值(kN)");
    AddDouble(1, 2, &d.m_dNd, "%.2f");
    AddText(2, 1, "弯矩设计值(kN.m)");
    AddDouble(2, 2, &d.m_dMd, "%.2f")->SetLimit(0, FLT_MAX);
    AddText(3, 1, "考虑混凝土抗拉强度");
    AddCheck(3, 2, &d.m_bTensile);
    AddText(4, 1, "轴力标准值(kN)");
    AddDouble(4, 2, &d.m_dNk, "%.2f");
    AddText(5, 1, "弯矩标准值(kN.m)");
    AddDouble(5, 2, &d.m_dMk, "%.2f")->SetLimit(0, FLT_MAX);
    m_nHangNum = 5;
    return 1;
}

int RunGuanZhuang(int kind, const char* workPath, const char* database, const char* title) {
    toolframe::WorkPathGuard guard(workPath);
    auto data = std::make_unique<CGuanZhuangData>(kind);
    DescribeGuanZhuang(*data);
    if (title && *title) data->m_strFullName = title;
    Set_DialogShell_ForOcxUse(1);
    const std::string path = database ? database : "";
    return toolframe::RunToolShell<CDlgGuanZhuang, CGuanZhuangJiSuan, toolframe::NoResult>(
        std::move(data), guard, toolframe::ShellMode{}, [&](CGuanZhuangJiSuan& calc) { calc.m_strDatabase = path; });
}

CDlgGuanZhuang::CDlgGuanZhuang() : CDlgBase(PageTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) { return OnRefresh(); });
}

void CDlgGuanZhuang::SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase*) {
    m_pData = dynamic_cast<CGuanZhuangData*>(data);
    m_pCalc = dynamic_cast<CGuanZhuangJiSuan*>(calc);
}

bool CDlgGuanZhuang::OnInitDialog() {
    CDlgBase::OnInitDialog();
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&ModuleAnchor));
    if (!m_pData || !m_pCalc) return true;
    const std::string& db = m_pCalc->m_strDatabase;
    m_loadTable.m_pData = m_pData;
    CreateEasyTable(this, &m_loadTable, kLoadTableId, 5);
    m_typeTable.m_pData = m_pData;
    GetCylinderPileType(db, m_pData->m_nKind, m_typeTable.m_types);
    CreateEasyTable(this, &m_typeTable, kTypeTableId, 5);
    // A new file takes the database's first type. A stored type the
    // database does not list stays, and the engineer is told before the
    // list offers the others; a batch run refuses it in its calculation.
    const std::vector<std::string>& types = m_typeTable.m_types;
    const bool listed = std::find(types.begin(), types.end(), m_pData->m_strType) != types.end();
    if (m_pData->m_strType.empty()) {
        if (!types.empty()) m_pData->m_strType = types.front();
    } else if (!listed && !types.empty() && !dialogshell::IsBatchMode()) {
        ui::MessageBox(this, "数据文件中的桩型“" + m_pData->m_strType + "”不在桩数据库中，请在列表中另选桩型。");
    }
    if (!m_pData->m_strType.empty() && !types.empty())
        GetCylinderPile(db, m_pData->m_nKind, m_pData->m_strType, m_section);
    m_sectionTable.m_pPile = &m_section;
    m_sectionTable.SetWidth(160, 100);
    m_sectionTable.m_bShowType = 0;
    m_sectionTable.m_bEditable = 0;
    CreateEasyTable(this, &m_sectionTable, kSectionTableId, 5);
    return true;
}

ui::LRESULT CDlgGuanZhuang::OnRefresh() {
    if (!m_pData || !m_pCalc) return 0;
    if (!m_typeTable.m_types.empty()) {
        // A name the database does not hold shows no section, not the last one's.
        m_section = CPileSpecification();
        m_section.kind = m_pData->m_nKind;
        GetCylinderPile(m_pCalc->m_strDatabase, m_pData->m_nKind, m_pData->m_strType, m_section);
    }
    for (CEasyTableWnd* table : {static_cast<CEasyTableWnd*>(&m_typeTable), static_cast<CEasyTableWnd*>(&m_sectionTable),
                                 static_cast<CEasyTableWnd*>(&m_loadTable)})
        if (table->IsCreated()) table->UpdateTable();
    return 0;
}

void CDlgGuanZhuang::RefreshAll() { Send(ui::kMsgRefresh, 0, 0); }

int CDlgGuanZhuang::LoadPrompt(int clear) {
    return ::LoadPrompt(dynamic_cast<ui::RichText*>(GetDlgItem(kPromptId)), clear);
}

}  // namespace tubeshaft
