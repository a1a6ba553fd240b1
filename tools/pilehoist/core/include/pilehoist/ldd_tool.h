#pragma once
// The six-point pile hoisting tool (LDD): one lifting position of a pile
// hung at six points over pulleys. The engineer enters the pile and the
// hoisting arrangement in one table, finds the pulley coordinates with a
// button and calculates the self-weight, the sling tensions, the six
// reactions and the largest moment and shear; two figures and a document.

#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <piercalc/six_point_data.h>
#include <piercalc/six_point_hoist.h>
#include <piercalc/six_point_tables.h>
#include <ui/dialog.h>

namespace pilehoist {

inline constexpr int kInputTemplate = 29000;
inline constexpr int kPreviewPlaceholder = 29001;
inline constexpr int kTablePlaceholder = 29002;
inline constexpr int kPictureBitmap = 29003;
inline constexpr int kPictureTemplate = 29004;
inline constexpr int kPictureButton = 29005;

inline constexpr const char* kNoCoordinatesText = "请先计算动滑轮吊点的坐标!";
inline constexpr const char* kCoordinatesFailedText = "坐标计算失败，请检查吊运参数是否合适!";

// Fills the descriptor of a new data object.
void Describe6DD(C6DDData& data);

// The result: the file holds only the tag "6DDRes10".
class C6DDResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "6DDRes10";

    int bModified() override { return 0; }
    // 1 only when the file opens and carries the tag.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
};

class C6DDJiSuan : public CJiSuanBase {
public:
    C6DDData& Data() const { return *static_cast<C6DDData*>(m_pData); }

    // The wall check, the hoisting arrangement's values, then whether the
    // pulley coordinates of the current state were found; a box and 0 at
    // the first that fails. Coordinates not found stop the run with
    // kNoCoordinatesText, the step to take first.
    int CheckData() override;
    // One lifting position of the data; 1 when its reactions were found.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Tab 0 the hoisting sketch, tab 1 the shear and moment diagrams. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* = nullptr) override;
    // The calculation document, with the sketch drawn afresh. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    CDiaoZhuangJS6 m_calc;
    double m_dM = 0;  // largest moment, kN·m
    double m_dV = 0;  // largest shear, kN
};

// Finds the pulley coordinates of the data's current state (tip in air or
// in water) for the sketch's centre of gravity and angle: 1 and the state's
// flag set; otherwise the box kCoordinatesFailedText and nothing changed.
int ComputePulleyCoordinates(C6DDData& data);

// "六点吊简图": the hoisting picture with "退出".
class CDlg6DDJianTu : public ui::Dialog {
public:
    CDlg6DDJianTu();
    bool OnInitDialog() override;
};

// The input page: the sketch beside the parameter table, the pulley button
// (1) and the picture button (29005).
class CDlg6DDInput : public CDlgBase {
public:
    CDlg6DDInput();
    ~CDlg6DDInput() override;

    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result);
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int) override { return 1; }

    bool OnInitDialog() override;
    int PostCreate() override;
    void RefreshAll() override;
    // The pulley coordinates for the current state; the page stays open.
    void OnOK() override;
    void RedrawSketch();
    const CBase_SGT* Sketch() const { return m_pSketch.get(); }

    CDxfWnd m_preview;
    CTab6DDParam m_table;

private:
    C6DDData* Data() const { return static_cast<C6DDData*>(m_pData); }

    std::unique_ptr<CBase_SGT> m_pSketch;
    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
};

// The stand-alone run (the plug-in's export calls it): the shell's result.
int RunPileHoist(const char* workPath, const char* title);

}  // namespace pilehoist
