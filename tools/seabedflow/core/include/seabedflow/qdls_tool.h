#pragma once
// The bottom-flow tool: the maximum wave-induced bottom velocity in front
// of a wharf or breakwater from six values typed into one table, with a
// short calculation document. No figure, no host mode.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_table_page.h>
#include <toolframe/tool_tables.h>

namespace seabedflow {

inline constexpr int kInputTemplate = 1000;
inline constexpr int kTablePlaceholder = 1000;

enum BreakwaterType { kVertical = 0, kSloping = 1 };
enum WaveType { kStanding = 0, kFarBreaking = 1, kNearBreaking = 2 };

class CQianDiLiuSuData : public CToolData {
public:
    // "1" and "type,wave,d,H,L,g". 1, or 0 for a null file.
    int WriteTo(calcframe::TextFile* f) const;
    // 1 for the version line and the whole value line; 0 for a null file, a
    // version of 0 or less or one newer than this program writes (nothing
    // more read), or a value line missing or short.
    int ReadFrom(calcframe::TextFile* f);

    // Whether the calculation uses L: every case but the far-breaking wave
    // at a vertical breakwater.
    bool UsesWaveLength() const { return m_nType == kSloping || m_nWaveType != kFarBreaking; }

    int m_nType = kVertical;      // breakwater type
    int m_nWaveType = kStanding;  // wave type in front of a vertical breakwater
    double m_dD = 7.0;            // water depth in front of the structure (m)
    double m_dH = 4.0;            // design wave height (m)
    double m_dL = 55.0;           // wavelength (m)
    double m_dG = 9.81;           // gravity acceleration (m/s²)

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// Fills the descriptor of a new data object.
void DescribeQianDiLiuSu(CQianDiLiuSuData& data);

// The input table: the breakwater type, the wave type (vertical only), d,
// H, L (where the calculation uses it) and g; every edit sends 0x1601 to
// the page, which refills it.
class CTabQianDiLiuSu : public CToolTable<CQianDiLiuSuData> {
public:
    int ReSetCellData() override;
};

class CDlgQianDiLiuSu : public CToolTablePage<CTabQianDiLiuSu> {
public:
    CDlgQianDiLiuSu();
    void RefreshAll() override { m_table.UpdateTable(); }
};

// The result: V in memory; the file holds only the tag "QDLSToolRes10".
class CQianDiLiuSuResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "QDLSToolRes10";

    int bModified() override { return 0; }
    // 1 only when the file opens and carries the tag.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;

    double m_dV = 0.0;  // maximum bottom velocity (m/s)
};

class CQianDiLiuSuJiSuan : public CJiSuanBase {
public:
    CQianDiLiuSuData& Data() const { return *static_cast<CQianDiLiuSuData*>(m_pData); }
    CQianDiLiuSuResult& Result() const { return *static_cast<CQianDiLiuSuResult*>(m_pResult); }

    // Every value the case's formula reads finite, within the tables' range
    // and above zero; else a message naming the field and 0.
    int CheckData() override;
    // V by the case's formula into the result. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int CreateJt(int, CBase_SGT*, CChang* = nullptr) override { return 1; }
    // The calculation document (the tool has one report). 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }
};

// Vs = πH / sqrt(πL/g · sinh(4πd/L)), the bottom velocity of a progressive wave.
double ProgressiveBottomVelocity(double d, double H, double L, double g);
// V of the data's case and the clause it follows ("4.2.19", "5.2.17.1..3").
double BottomVelocity(const CQianDiLiuSuData& data);
const char* BottomVelocityClause(const CQianDiLiuSuData& data);

// The stand-alone run (the plug-in's export calls it): 1 whatever the
// shell returned.
int RunQianDiLiuSu(const char* workPath, const char* title);

}  // namespace seabedflow
