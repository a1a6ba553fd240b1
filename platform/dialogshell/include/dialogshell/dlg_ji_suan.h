#pragma once
// CDlgJiSuan: the modal calculation dialog. The tool entry puts its pages
// in the slots and sets the stand-alone flag (or the host integers), then
// runs DoModal. The shell takes the data, calculation and result objects
// from the input page and drives them:
//
//   open       stand-alone: LoadData(W + data file) (defaults when missing);
//              the pages are created, finished and refreshed; a result file
//              that loads (1) means a reopened example, recomputed quietly
//   calculate  page Check ≠ 0; JS_ERROR_CODE = 0 and the message state
//              reset; CheckData ≠ 1 stops; JiSuan ≠ 1 stops;
//              JiSuan_AfterModify; data (stand-alone) and result saved;
//              figures; reports; CreatePrompt, LoadPrompt(0), RefreshAll
//   stop       the messages are shown (or the shell's own, code 300); the
//              tabs of figures and reports go; the result files are removed
//   close      stand-alone: the data is saved on OK and on Cancel
//
// W is G_strWorkPath. Null objects, or an empty work path when stand-alone,
// end the dialog with IDCANCEL after a box, touching no file.

#include <string>

#include <ui/controls.h>
#include <ui/dialog.h>

#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>

inline constexpr int kDlgJiSuanId = 30200;
inline constexpr int kShellTabId = 1001;
inline constexpr int kShellPromptId = 1002;
inline constexpr int kShellInfoId = 1003;
inline constexpr int kShellHostNoteId = 1004;
inline constexpr int kShellFigureAreaId = 1005;
inline constexpr int kShellCalculateId = 1010;

class CDlgJiSuan : public ui::Dialog {
public:
    explicit CDlgJiSuan(ui::Window* parent = nullptr);
    ~CDlgJiSuan() override;

    // IDOK or IDCANCEL.
    int DoModal();

    CDlgBase* m_pInputPage = nullptr;
    CDlgBase* m_pFigurePage = nullptr;
    CDlgBase* m_pTablePage = nullptr;
    CDlgBase* m_pSparePage[2] = {};
    int m_bStandAlone = 0;
    int m_nHost[4] = {};   // host mode; m_nHost[0] == 3: results go back to the host program
    int m_nHostExtra = 0;

    // The Calculate button (scripts click kShellCalculateId). 1 when the
    // calculation completed.
    int Calculate();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Runs the calculation; reopen: without the page check, quietly, writing
    // no data or result. 1 when it completed.
    int RunCalculation(bool reopen);
    int Stop(const std::string& message, bool removeFiles);
    void SaveData();
    void SaveResult();
    void ShowOutputs();
    void ClearOutputTabs();
    void PlacePages();
    std::string WorkFile(const std::string& name) const;

    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
    CEnTabCtrl m_tabs;
    ui::RichText m_prompt;
    ui::RichText m_info;
    ui::Window m_figureArea;
};
