// The pile list: the records of one kind, and the add, edit and delete
// commands over the database the caller opened.

#include <utility>

#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/requests.h>
#include <winport/format.h>

#include "shaftcatalog/pile_dialogs.h"
#include "shaftcatalog/pile_operations.h"

using namespace shaftcatalog;

namespace {

using ui::Kind;
namespace st = ui::style;

// Shows the piles of one kind and carries out add, edit and delete on them. Row n of the list is
// element n of m_records, and the commands rely on that match, so a change to the vector is
// followed by FillList. Add and edit run the editor on a copy first, then write inside a
// transaction and refresh the list. The caller must set m_pDB and m_strPath before the dialog is
// initialised, since the records are loaded there.
const ui::DialogTemplate& ListTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kPileListTemplate, "大管桩", {362, 223}, {"宋体", 10}, st::Caption | st::SysMenu | st::ModalFrame,
        {{kIdPileList, Kind::ListView, "", {7, 21, 348, 174}, st::Border | st::GridLines | st::TabStop},
         {0, Kind::Static, "桩型列表", {7, 7, 60, 10}},
         {kIdAdd, Kind::PushButton, "增加", {8, 204, 44, 12}, st::TabStop},
         {kIdDelete, Kind::PushButton, "删除", {63, 204, 44, 12}, st::TabStop},
         {kIdEdit, Kind::PushButton, "编辑", {118, 204, 44, 12}, st::TabStop},
         {ui::IDOK, Kind::PushButton, "确定", {174, 204, 44, 12}, st::Default | st::TabStop},
         {kIdRestore, Kind::PushButton, "恢复默认", {230, 204, 44, 12}, st::Hidden | st::Disabled},
         {ui::IDCANCEL, Kind::PushButton, "取消", {311, 204, 44, 12}, st::TabStop}}});
    return tmpl;
}

// Commits the transaction when the write succeeded, else rolls it back.
void EndTransaction(CLocalData& db, const std::string& path, bool succeeded) {
    if (succeeded)
        db.CommitTransaction(path);
    else
        db.RollbackTransaction(path);
}

}  // namespace

CDlgPileList::CDlgPileList(ui::Window* parent, int kind, int mode, std::string title)
    : ui::Dialog(ListTemplate(), parent), m_nKind(kind), m_nMode(mode), m_strTitle(std::move(title)) {}

// Gives null when the control is absent or of another type; the callers test for it.
ui::ListView* CDlgPileList::List() const { return dynamic_cast<ui::ListView*>(GetDlgItem(kIdPileList)); }

bool CDlgPileList::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    LoadRecords();
    if (ui::ListView* list = List())
        for (const PileListColumn& column : PileListColumnsOf(m_nKind)) list->InsertColumn(-1, column.title, column.width);
    SetText(PileListTitleOf(m_nKind));
    FillList();
    OnCommand(kIdAdd, [this] { OnAdd(); });
    OnCommand(kIdEdit, [this] { OnEdit(); });
    OnCommand(kIdDelete, [this] { OnDelete(); });
    OnCommand(kIdRestore, [this] { OnRestore(); });
    // Mode 1 is for maintaining the data rather than choosing a pile, so OK is hidden and Cancel
    // is relabelled as the way out.
    if (m_nMode == 1) {
        if (ui::Window* ok = GetDlgItem(ui::IDOK)) ok->Show(ui::ShowCmd::Hide);
        if (ui::Window* cancel = GetDlgItem(ui::IDCANCEL)) cancel->SetText("退出");
    }
    // Comes after the kind's title so that a title given by the caller wins.
    if (!m_strTitle.empty()) SetText(m_strTitle);
    return true;
}

void CDlgPileList::LoadRecords() {
    // Cleared before the checks, so a missing database or a failed listing leaves an empty list
    // instead of old rows.
    m_records.clear();
    std::vector<int> ids;
    if (!m_pDB || !ListPileIds(*m_pDB, m_strPath, m_nKind, ids)) return;
    for (int id : ids) {
        CPileRecord record;
        record.typeRow.kind = m_nKind;
        // A pile that cannot be read is left out, so a row number is an index into m_records and
        // not into ids.
        if (ReadPile(*m_pDB, m_strPath, m_nKind, id, record, kBoth)) m_records.push_back(std::move(record));
    }
}

void CDlgPileList::FillList() {
    ui::ListView* list = List();
    if (!list) return;
    list->DeleteAllItems();
    for (const CPileRecord& record : m_records) {
        const std::vector<std::string> texts = PileListTexts(record);
        const int row = list->InsertItem(-1, texts[0]);
        for (std::size_t c = 1; c < texts.size(); ++c) list->SetItemText(row, static_cast<int>(c), texts[c]);
    }
}

// The upper bound guards the callers, which use the result directly as an index into m_records.
int CDlgPileList::SelectedRow() const {
    const ui::ListView* list = List();
    const int row = list ? list->GetSelectedRow() : -1;
    return row >= 0 && row < static_cast<int>(m_records.size()) ? row : -1;
}

int CDlgPileList::EditRecord(CPileRecord& record, bool isNew) {
    const std::string title = isNew ? std::string("编辑新增数据") : m_strTitle + " - 编辑数据";
    // The editor changes its record even if the user then cancels, so it gets a copy that is taken
    // over only after OK.
    CPileRecord working = record;
    CDlgPileEdit editor(this, m_pDB, m_strPath, isNew ? std::string() : record.typeRow.type, title, &working);
    if (editor.DoModal() != ui::IDOK) return 0;
    record = working;
    return 1;
}

void CDlgPileList::OnAdd() {
    if (!m_pDB) return;
    CPileRecord record = CPileRecord::NewPile(m_nKind);
    if (EditRecord(record, true) == 0) return;
    // The transaction starts after the editor has closed, so it is not held open while the user
    // types.
    m_pDB->BeginTransaction(m_strPath);
    const int id = AddPile(*m_pDB, m_strPath, m_nKind, record);
    EndTransaction(*m_pDB, m_strPath, id > 0);
    if (id <= 0) return;
    // The new rows' IDs, which an edit right after is keyed on.
    record.typeRow.id = id;
    ReadPile(*m_pDB, m_strPath, m_nKind, id, record, kBoth);
    // The new pile goes to the end without reloading the others.
    m_records.push_back(std::move(record));
    FillList();
}

void CDlgPileList::OnEdit() {
    const int row = SelectedRow();
    if (!m_pDB || row < 0) return;
    m_nSelected = row;
    // A reference into the vector, so an accepted edit is in m_records before the database is
    // written; the ID passed to UpdatePile comes from the same record.
    CPileRecord& record = m_records[static_cast<std::size_t>(row)];
    if (EditRecord(record, false) == 0) return;
    m_pDB->BeginTransaction(m_strPath);
    const int updated = UpdatePile(*m_pDB, m_strPath, m_nKind, record.typeRow.id, record);
    EndTransaction(*m_pDB, m_strPath, updated == 1);
    // A failed update keeps the edited values in memory; the list shows the
    // database's.
    if (updated == 1) FillList();
}

void CDlgPileList::OnDelete() {
    const int row = SelectedRow();
    if (!m_pDB || row < 0) return;
    m_nSelected = row;
    const CPileRecord& record = m_records[static_cast<std::size_t>(row)];
    const std::string question =
        winport::Format("请确认是否要删除桩%s?\n若该桩型正在被使用,删除后需在对应位置重新布置。", record.typeRow.type);
    if (ui::MessageBox(this, question, "警告", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES) return;
    // The row leaves memory only when the deletion reports 1, which keeps the list in step with
    // the database.
    if (DeletePile(*m_pDB, m_strPath, m_nKind, record.typeRow.id) != 1) return;
    // Later rows move up by one: after deleting row 2, the former row 3 is row 2. The reference
    // record must not be used from here on.
    m_records.erase(m_records.begin() + row);
    FillList();
}

void CDlgPileList::OnRestore() {
    if (ui::MessageBox(this, "是否要恢复到默认的数据?", "询问", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
    const bool restored = RestoreDefaults(m_strPath, m_nKind, StandardDatabasePath()) == 1;
    if (restored) {
        // Everything is read again because the restored piles need not match the rows or IDs in
        // memory; after a failure the present list stays.
        LoadRecords();
        FillList();
    }
    ui::MessageBox(this, restored ? "恢复默认成功!" : "恢复默认失败!", "提示", ui::MB_OK);
}

// The row is stored before closing so that the caller can look it up in Records(). On cancel
// m_nSelected may still hold the row of an earlier edit or delete, so the dialog's result has to
// be checked first.
void CDlgPileList::OnOK() {
    const int row = SelectedRow();
    if (row < 0) {
        EndDialog(ui::IDCANCEL);
        return;
    }
    m_nSelected = row;
    EndDialog(ui::IDOK);
}
