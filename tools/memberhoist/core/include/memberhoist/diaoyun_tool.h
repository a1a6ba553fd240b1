#pragma once
// The member hoisting tool (DY): the bar area each lifting ring of a
// precast member needs, A = 3F·1000 / (2·n·f_y), with a one-page document
// and a fixed sketch read from the plug-in's "wmf" folder.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_tables.h>

namespace memberhoist {

// The input table's limits, which CheckData holds a data file to as well.
inline constexpr int kMinRings = 1;
inline constexpr int kMaxRings = 100;
inline constexpr double kMinStrength = 0.001;
inline constexpr double kMaxStrength = 1000000.0;

// The fixed sketch and the input page's picture, beside the plug-in.
inline constexpr const char* kSketchFile = "wmf/DIAOYUN.dxf";
inline constexpr const char* kPictureFile = "wmf/DIAOYUN.wmf";

class CDiaoYunData : public CToolData {
public:
    // "n,F,r1,r2" and "r3,f_y". 1, or 0 for a null file.
    int WriteTo(calcframe::TextFile* f) const;
    // 1 when both lines were there and parsed whole; 0 for a null file or a
    // line missing or short (the caller then keeps the values as they were).
    int ReadFrom(calcframe::TextFile* f);

    int m_nRings = 4;           // 受力吊环数n
    float m_fF = 800.0f;        // total gravity design value of the member, kN
    float m_fReserved1 = 1.1f;  // stored and read back only
    float m_fReserved2 = 1.0f;
    float m_fReserved3 = 1.0f;
    float m_fFy = 360.0f;       // design tensile strength of the ring bar, N/mm²

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// Fills the descriptor of a new data object (the full name "吊运").
void DescribeDiaoYun(CDiaoYunData& data);

// The result file holds only the tag "DiaoKong_Result10".
class CDiaoYunResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "DiaoKong_Result10";

    int bModified() override { return 0; }
    // 1 only when the file opens and carries the tag.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
};

// The three input rows: n (1…100), F and f_y (0.001…1000000); every edit
// sends 0x1610 to the table's page.
class CTabDiaoYun : public CToolTable<CDiaoYunData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// The ring-bar area in single precision, as the document prints it.
float RingBarArea(const CDiaoYunData& data);

class CDiaoYunJiSuan : public CJiSuanBase {
public:
    CDiaoYunData& Data() const { return *static_cast<CDiaoYunData*>(m_pData); }

    // n within 1…100, f_y within 0.001…1000000 and F finite (as the table
    // holds them); else a box naming the row and 0.
    int CheckData() override;
    // A into m_fArea. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // The fixed sketch read into the canvas (left empty when the file is
    // missing). 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // The calculation document. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }
    int CreatePrompt() override { return 1; }

    float m_fArea = 0.0f;  // mm², 0 until computed
};

// The stand-alone run the plug-in's export calls: 1 whatever the shell
// returned.
int RunDiaoYun(const char* workPath, const char* title);

}  // namespace memberhoist
