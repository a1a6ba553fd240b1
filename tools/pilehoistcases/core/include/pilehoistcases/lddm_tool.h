#pragma once
// The multi-case six-point pile hoisting tool (LDDM): the pile lifted
// through its range of angles at each of up to 20 hoisting heights; per
// angle the weight, the centre of gravity and the moments at the stations
// along the pile, over all of them the largest moment and shear and their
// envelope diagrams.

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <piercalc/six_point_data.h>
#include <piercalc/six_point_sweep.h>
#include <piercalc/six_point_tables.h>

namespace pilehoistcases {

inline constexpr int kInputTemplate = 17001;
inline constexpr int kPageBitmap = 17000;
inline constexpr int kDocumentBitmap = 17007;
inline constexpr int kParamPlaceholder = 17001;
inline constexpr int kCountPlaceholder = 17002;
inline constexpr int kCasePlaceholder = 17000;

inline constexpr const char* kRunFailedText = "桩吊点反力计算失败!";

void Describe6DDM(C6DDDataMGK& data);

// The result: the file holds only the tag "6DDMGKRes10".
class C6DDMGKResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "6DDMGKRes10";

    int bModified() override { return 0; }
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
};

class C6DDMGKJiSuan : public CJiSuanBase {
public:
    C6DDDataMGK& Data() const { return *static_cast<C6DDDataMGK*>(m_pData); }

    // The wall check, then the shared arrangement's values and the cases'
    // (a step not above 0 would never end the sweep); a box and 0 at the
    // first that fails.
    int CheckData() override;
    // The sweep over every case. 1 when it ran.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Tab 0 the shear and moment envelopes. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* = nullptr) override;
    // The multi-case document. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    CDiaoZhuangJS6MGK m_calc;
    double m_dM = 0;  // largest moment over all cases, kN·m
    double m_dV = 0;  // largest shear, kN
};

// The moment the document prints for a station: the one just right of it
// when its magnitude exceeds the moment just left of it taken with its
// sign, else the one just left of it.
double PrintedMoment(const tag_KPt_DZ& station);

// The input page: the hoisting picture beside the parameter table, the
// table of the number of hoisting heights and the table of the heights.
class CDlg6DDMGKInput : public CDlgBase {
public:
    CDlg6DDMGKInput();

    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result);
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int) override { return 1; }

    bool OnInitDialog() override;
    int PostCreate() override;
    void RefreshAll() override;

    CTab6DDParamBase m_paramTable;
    CTab6DDGKNum m_countTable;
    CTab6DDGK m_caseTable;

private:
    C6DDDataMGK* Data() const { return static_cast<C6DDDataMGK*>(m_pData); }

    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
};

int RunPileHoistCases(const char* workPath, const char* title);

}  // namespace pilehoistcases
