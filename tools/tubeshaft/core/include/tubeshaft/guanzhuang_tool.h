#pragma once
// The PHC and large tubular pile tool (PHC, DGZ): one standard pile type of
// the pile database checked against an axial force and a bending moment,
// with design values (bearing capacity, the type's Mu) and characteristic
// values (crack resistance, Mcr or Mcrftk). The verdict goes into
// "Prompt.txt" of the work folder; there is no sketch, no document and no
// result file.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <dialogshell/dlg_base.h>
#include <piermodel/pile_specification.h>
#include <piermodel/pile_specification_table.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_tables.h>

namespace tubeshaft {

inline constexpr int kLargePile = 0;
inline constexpr int kPhcPile = 1;

inline constexpr const char* kDataTag = "CylinderPile20";
inline constexpr const char* kPromptFile = CJsDataBase::kPromptFileName;

// Dialog 2000 and its controls.
inline constexpr int kPageTemplate = 2000;
inline constexpr int kSectionTableId = 2000;
inline constexpr int kLoadTableId = 2001;
inline constexpr int kTypeTableId = 2003;
inline constexpr int kPromptId = 1005;

class CGuanZhuangData : public CToolData {
public:
    explicit CGuanZhuangData(int kind = kPhcPile) : m_nKind(kind) {}

    // The tag line, the record count 1, the type name and
    // "flag,N_d,M_d,N_k,M_k". 1, or 0 for a null file.
    int WriteTo(calcframe::TextFile* f) const;
    // 1 for a whole file. 0 for a null file, another tag (a newer one of
    // the family noted as such), a count other than the one record the
    // file holds (noted with its line), or a line missing or short.
    int ReadFrom(calcframe::TextFile* f);

    std::string m_strType;  // 名称: the pile type chosen from the database
    int m_bTensile = 0;     // 1: the crack check counts the concrete's tensile strength
    int m_nKind;            // kLargePile or kPhcPile
    double m_dNk = 0;       // axial force, characteristic value, kN (compression > 0)
    double m_dMk = 0;       // bending moment, characteristic value, kN·m
    double m_dNd = 0;       // axial force, design value, kN
    double m_dMd = 0;       // bending moment, design value, kN·m

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// Fills the descriptor of the data's kind.
void DescribeGuanZhuang(CGuanZhuangData& data);

class CGuanZhuangJiSuan : public CJiSuanBase {
public:
    CGuanZhuangJiSuan();
    CGuanZhuangData& Data() const { return *static_cast<CGuanZhuangData*>(m_pData); }

    // The forces finite and the moments not below zero (as the load table
    // holds them); else a box naming the row and 0.
    int CheckData() override;
    // Reads the type's property rows from the pile database. 0, with the
    // database's message, when the database cannot answer (missing,
    // locked, damaged, empty); in a batch run also for a type the database
    // does not hold, which no one can pick again. Else 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int CreateJt(int, CBase_SGT*, CChang* = nullptr) override { return 1; }
    int CreateJss(int, CRTF*) override { return 1; }
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }
    // The verdict document "Prompt.txt" of the work folder: 1, or 0 when it
    // could not be written.
    int CreatePrompt() override;
    // The verdict on the rows JiSuan read into an open writer (CreatePrompt's
    // body): a type without rows is one the database does not hold.
    void WriteVerdict(CRTF& rtf) const;

    // The property rows of the type, entry i of each list of the same row.
    struct PileRows {
        std::vector<CValueData> nu, mu, mcr, mcrftk;
    };
    PileRows m_rows;

    std::string m_strDatabase;          // the pile database the host names
    std::function<std::tm()> m_Clock;  // the heading's time of day (tests fix it)
};

// The type row: "名称" with the kind's type names as its drop list.
class CTabGuanZhuangType : public CToolTable<CGuanZhuangData> {
public:
    int ReSetCellData() override;
    std::vector<std::string> m_types;
};

// The five force rows; the moments are limited to 0 … the largest float.
class CTabGuanZhuangLoad : public CToolTable<CGuanZhuangData> {
public:
    int ReSetCellData() override;
};

// The tool's only page: the type, the type's section (read-only) and the
// forces on the left, the verdict on the right. 0x1601 reads the section of
// the chosen type again and refills the three tables.
class CDlgGuanZhuang : public CDlgBase {
public:
    CDlgGuanZhuang();
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result);
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    int PostCreate() override { return 1; }
    // Sends 0x1601 to the page.
    void RefreshAll() override;
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return nullptr; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int clear) override;

    CGuanZhuangData* m_pData = nullptr;
    CGuanZhuangJiSuan* m_pCalc = nullptr;
    CTabGuanZhuangType m_typeTable;
    CTabGuanZhuangLoad m_loadTable;
    CPileSpecificationTable m_sectionTable;
    CPileSpecification m_section;

private:
    ui::LRESULT OnRefresh();
};

// The entries' run for a kind: the shell's result (the host ignores it).
int RunGuanZhuang(int kind, const char* workPath, const char* database, const char* title);

}  // namespace tubeshaft
