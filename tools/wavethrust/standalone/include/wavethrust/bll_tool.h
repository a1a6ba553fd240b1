#pragma once
// The stand-alone wave-force tool: one wave at one vertical wall, typed into
// one table, decided (wave state, clause, with the engineer's choice where
// the code's rules give none), computed into a wave-force load, drawn with
// a sheet of resultants and written as a calculation document.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitymodel/mt_load_kinds.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_table_page.h>
#include <toolframe/tool_tables.h>
#include <toolframe/tool_values.h>
#include <calcframe/easy_table.h>

#include "wavethrust/gravity_acceleration.h"

namespace wavethrust {

inline constexpr int kBllInputTemplate = 26008;
inline constexpr int kBllTablePlaceholder = 26000;
using toolframe::kLargestToolValue;

class CBoLangLiToolData : public CToolData {
public:
    // d1* of the calculation: d2 over a shoulder block, else d1.
    double BedDepth() const { return m_nShoulderBlock ? m_dD2 : m_dD1; }

    // "1", "H,T,L,d,d1", "flag,d2,i,reserved,γ". 1, or 0 for a null file.
    int WriteFile(calcframe::TextFile* f) const;
    // 1 for the version line and both value lines whole; 0 for a null file,
    // a version of 0 or less or newer than this program writes, or a value
    // line missing or short.
    int ReadFile(calcframe::TextFile* f);

    double m_dH = 2.0;    // wave height at the structure (m)
    double m_dT = 5.0;    // mean wave period (s)
    double m_dL = 36.0;   // wave length (m), recomputed by every calculation
    double m_dD = 10.0;   // water depth in front of the wall (m)
    double m_dD1 = 8.0;   // water depth above the foundation bed (m)
    int m_nShoulderBlock = 0;  // a shoulder block protects the bed: d2 replaces d1
    double m_dD2 = 7.0;   // water depth above the shoulder block (m)
    double m_dI = 0.0;    // sea-bed slope in front of the wall
    double m_dReserved = 8.0;  // kept in the file only
    double m_dGamma = 10.25;   // unit weight of water (kN/m³)

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteFile(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFile(&file); }
};

// The descriptor fields both modes share (code, caption, the framework
// words), with the mode's file stem and dialog title.
void DescribeBoLangLi(CJsDataBase& data, const char* fileStem, const char* fullName);
// Fills the descriptor of a new stand-alone data object.
void BoLangLiDescriptor(CBoLangLiToolData& data);

// The input table: 8 rows, 9 with the shoulder-block depth.
class CBLLToolTable : public CToolTable<CBoLangLiToolData> {
public:
    int ReSetCellData() override;
};

// The single input page of the stand-alone tool; the sub-page call
// refreshes the table.
class CDlgBLLToolInput : public CToolTablePage<CBLLToolTable> {
public:
    CDlgBLLToolInput();
    void RefreshAll() override { m_table.UpdateTable(); }
    int LoadPrompt(int) override { return 1; }
};

// The result: one wave-force load, stored after the tag "BLLToolRes10".
class CBoLangLiToolRes : public CJsResultBase {
public:
    static constexpr const char* kTag = "BLLToolRes10";

    int bModified() override { return 0; }
    // 0 when the file cannot be opened or has another tag (load unchanged).
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;

    gravitymodel::CMTBoLangLi m_load;
};

class CBoLangLiToolJiSuan : public CJiSuanBase {
public:
    CBoLangLiToolData& Data() const { return *static_cast<CBoLangLiToolData*>(m_pData); }
    gravitymodel::CMTBoLangLi& Load() const { return static_cast<CBoLangLiToolRes*>(m_pResult)->m_load; }

    // Every value a table value in its range, d > 1e-5 and H ≥ 1e-5,
    // T* = T√(g/d) at most 100 and the bed depth (d2 over a shoulder block,
    // else d1) at most d + L/2; else a message box naming the cell, and 0.
    int CheckData() override;
    // The wave length from T and d (stored in the data), the wave state and
    // clause, the crest and trough profiles into the result's load. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Figure 0: the two profiles and the sheet of resultants. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // Report 0: the calculation document. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // Decides the wave state and, for a standing wave, the clause (asking
    // the engineer where the rules give none) and stores them in both
    // profiles with the two user-choice flags.
    void DecideWave(double H, double T, double L, double d, double d1, double i);

private:
    // The clause operation of the stored state and clause; with a writer it
    // only writes its steps.
    void RunClause(CRTF* writer);
    void WriteDocument(CRTF& writer);
};

// Force and moment about zb of a profile, as the resultant sheet shows
// them: F = F1 + F2, M = (z1 − zb)·F1 − (zb − z2)·F2 with (F1, z1) the
// resultant from the profile's top down to zb and (F2, z2) the part below
// zb. false for a profile without points.
bool SheetResultant(const gravitymodel::CBLOneResData& profile, double zb, double& force, double& moment);

// The stand-alone run (the plug-in's export calls it).
int RunBoLangLiTool(const char* workPath, const char* title);

}  // namespace wavethrust
