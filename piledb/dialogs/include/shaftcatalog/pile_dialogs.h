#pragma once
// The pile database's dialogs: the list of every pile type of one kind with
// its section data (add, edit, delete), and the editor of one pile's
// section and property rows. Both work on a database the caller opened;
// each add and edit runs in a transaction that is committed only when the
// write succeeded and rolled back otherwise.

#include <string>
#include <vector>

#include <localstore/local_data.h>
#include <piermodel/pile_specification_table.h>
#include <toolframe/tool_tables.h>
#include <ui/controls.h>
#include <ui/dialog.h>

#include "shaftcatalog/pile_record.h"

namespace shaftcatalog {

inline constexpr int kPileListTemplate = 4000;
inline constexpr int kPileEditTemplate = 4001;
inline constexpr int kIdAdd = 27000;
inline constexpr int kIdDelete = 27001;
inline constexpr int kIdEdit = 27002;
inline constexpr int kIdPileList = 27003;
inline constexpr int kIdRestore = 3;
inline constexpr int kIdTypeTable = 4000;
inline constexpr int kIdPropertyTable = 4001;

// The list's columns and title of a kind.
struct PileListColumn {
    const char* title;
    int width;
};
const std::vector<PileListColumn>& PileListColumnsOf(int kind);
const char* PileListTitleOf(int kind);
// The texts of a record's row, in the column order of its kind.
std::vector<std::string> PileListTexts(const CPileRecord& record);

}  // namespace shaftcatalog

// The property rows of the working record: Nu read-only, the three moments
// limited to 0 … the largest float and inactive where the database holds
// no value.
class CTabPileProperty : public CToolTable<CPileRecord> {
public:
    int ReSetCellData() override;
};

class CDlgPileEdit : public ui::Dialog {
public:
    // `record` is the working copy the editor changes in place.
    CDlgPileEdit(ui::Window* parent, CLocalData* db, std::string path, std::string previousType, std::string title,
                 CPileRecord* record);
    bool OnInitDialog() override;
    // Closes with OK only when the type name is filled and unique.
    void OnOK() override;

    CPileSpecificationTable m_typeTable;
    CTabPileProperty m_propertyTable;

private:
    CLocalData* m_pDB;
    std::string m_strPath;
    std::string m_strPreviousType;
    std::string m_strTitle;
    CPileRecord* m_pRecord;
};

class CDlgPileList : public ui::Dialog {
public:
    CDlgPileList(ui::Window* parent, int kind, int mode, std::string title);
    bool OnInitDialog() override;
    // With a record selected: closes with OK; else as Cancel.
    void OnOK() override;

    // Runs the editor on a copy of the record; 1 (the record then holds the
    // edited values) when it closed with OK, else 0 with the record unchanged.
    int EditRecord(CPileRecord& record, bool isNew);

    CLocalData* m_pDB = nullptr;
    std::string m_strPath;
    int m_nSelected = -1;
    const std::vector<CPileRecord>& Records() const { return m_records; }

private:
    void LoadRecords();
    void FillList();
    // The first selected row, or -1.
    int SelectedRow() const;
    ui::ListView* List() const;
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnRestore();

    int m_nKind;
    int m_nMode;
    std::string m_strTitle;
    std::vector<CPileRecord> m_records;
};
