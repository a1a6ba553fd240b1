#pragma once
// CDlgJiSuan: the modal calculation dialog. The tool entry puts its pages
// in the slots and sets the stand-alone flag (or the host integers), then
// runs DoModal. The shell takes the data, calculation and result objects
// from the input page and drives them:
//
//   open       stand-alone: LoadData(W + data file) (defaults when missing;
//              a damaged file is refused or kept, see data_file_open.h);
//              the pages are created, finished and refreshed; a result file
//              that loads (1) means a reopened example, recomputed quietly
//   calculate  page Check ≠ 0; JS_ERROR_CODE = 0 and the message state
//              reset; CheckData ≠ 1 stops; the last calculation's outputs
//              held out of the folder; JiSuan ≠ 1 stops;
//              JiSuan_AfterModify; figures; reports; CreatePrompt (1: the
//              prompt was written); data (stand-alone) and result saved,
//              the result last (it marks a finished run); LoadPrompt(0),
//              RefreshAll. An output, the data or the result that could
//              not be saved stops the run (no result file is written)
//   figures    per figure tab: CreateJt into a new canvas, written to
//              W + GetJtFileName(i) and shown in a preview tab (with the
//              field when the tool filled one); all before any report
//   reports    per report tab: CreateJss into a writer on W + GetJssFileName(j),
//              closed, and shown in a report tab; −1 means the calculation
//              wrote the document itself: it is shown as it stands
//   redraw     a figure tab shown again, or 0x1610 from a page while a
//              figure tab is shown: CreateJt again for the view only; a
//              figure tab shown becomes the data's current figure
//              (m_nCurJt) and the table page gets 0x1601
//   pages      the input page in the first tab; a figure page whose
//              template has a caption in the second tab, so titled (the
//              result tabs follow it); the table page in the figure area
//              beside the tabs (shown whole beside a tabbed figure page);
//              a figure page without a caption there only when there is
//              no table page
//   column     the panels on the right show only what they hold: the
//              figure area its page when that page shows a control, the
//              prompt the text the input page loaded, the info the
//              messages of a stopped run; with none of them the tab page
//              takes the whole width (the window grows when a panel comes)
//   stop       the messages are shown (or the shell's own, code 300); the
//              tabs of figures and reports go and the prompt view is
//              emptied; the outputs (GetOutputFileNames) are removed
//   cancel     the engineer ended the run (MarkRunCancelled): the last
//              finished calculation's files are put back and its tabs stay;
//              the info shows only the messages meant for the engineer
//              (code >= 100). A tool that cancels leaves its data and
//              result objects as that calculation left them.
//   close      stand-alone: the data is saved on OK; when it differs from
//              the data the outputs beside it were computed from (those the
//              last calculation saved, or the file read at the start), the
//              outputs are removed and a line (code 300) says so; Cancel
//              leaves the data file as the last calculation or OK wrote it
//
// W is G_strWorkPath. A null data or calculation object, or an empty work
// path when stand-alone, ends the dialog with IDCANCEL after a box, touching
// no file. A null result object is a tool that keeps no result file: no
// result is loaded, saved or removed (so nothing is reopened); the rest of
// the order is the same.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <ui/controls.h>
#include <ui/dialog.h>

#include <dialogshell/dlg_base.h>
#include <dialogshell/earlier_outputs.h>
#include <dialogshell/shell_controls.h>

#include "dialogshell_export.h"

inline constexpr int kDlgJiSuanId = 30200;
inline constexpr int kShellTabId = 1001;
inline constexpr int kShellPromptId = 1002;
inline constexpr int kShellInfoId = 1003;
inline constexpr int kShellHostNoteId = 1004;
inline constexpr int kShellFigureAreaId = 1005;
inline constexpr int kShellCalculateId = 1010;
// The view of tab n (figures, then reports, after the input page and a
// figure page's tab) has id kShellFirstViewId + n.
inline constexpr int kShellFirstViewId = 1100;

namespace dialogshell {
struct OutputTab;  // a figure or report tab with its view
namespace detail {
struct ShellColumn;  // what the column of panels on the right holds
}
}

class DIALOGSHELL_EXPORT CDlgJiSuan : public ui::Dialog {
public:
    // The client a 1280 x 800 screen holds with the window's frame and
    // title bar and a desktop panel: the most the window grows to for its
    // input page.
    static constexpr ui::Size kLargestClient{1260, 740};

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
    // The tab page takes what the window gains.
    void OnSize(ui::Size client) override;

private:
    // Runs the calculation; reopen: without the page check, quietly, writing
    // no data or result. 1 when it completed; whatever the tool's code
    // throws fails the run as a calculation that did not complete.
    int RunCalculation(bool reopen);
    int RunCalculationSteps(bool reopen);
    int Stop(const std::string& message, bool removeFiles);
    // The engineer ended the run (its files were put back): the window
    // stays as the last finished calculation left it. 0.
    int Cancelled();
    // The record of a run that stopped with `message`, quiet mode left. 0.
    int EndStopped(const std::string& message);
    // 1 when the data file was saved; else the file is noted unsaved.
    int SaveData();
    void SaveResult();
    // CreatePrompt; a prompt it could not write is noted unsaved.
    void WritePrompt();
    // Notes `path` among the files this calculation could not save and
    // tells the engineer `what` with it.
    void Unsaved(const std::string& what, const std::string& path);
    // Stops a calculation whose files were not all saved, naming them. 0.
    int StopUnsaved(bool reopen);
    // Removes the outputs from the work folder (the result file only for a
    // tool with a result object).
    void RemoveOutputs();
    // An output of the tool is in the work folder.
    bool HasOutputs();
    // The bytes of the data file in the work folder.
    std::optional<std::string> SavedBytesOfDataFile() const;
    // Takes the last finished calculation's result, figures and documents
    // out of the folder before a calculation: it may write fewer of them.
    void HoldEarlierOutputs();
    // Prompt and page refresh after the outputs are written.
    void ShowOutputs();
    // Every figure file exists before the first report is written: reports
    // embed them.
    void WriteFigures();
    void WriteReports();
    // Draws figure tab `tab` into a new canvas; 1 when CreateJt answered 1.
    int DrawFigure(dialogshell::OutputTab& tab);
    // The figure or report of tab `tabIndex`, or null.
    dialogshell::OutputTab* OutputAt(int tabIndex) const;
    // Shows the page or view of the selected tab (a figure is drawn again).
    void ShowCurrentTab();
    // Draws the figure of the selected tab again, for its view only.
    void RedrawShownFigure();
    void ClearOutputTabs();
    void PlacePages();
    // Shows the page the figure panel holds; the others beside it are held.
    void PlacePanelPages();
    // Widens the window so that the input page's template fits the tab page.
    void FitInputPage();
    // Grows the smallest client (taller and wider, up to kLargestClient)
    // for the height and width the input page's contents lack.
    void GrowForInputPage();

    // Places the shell's windows and pages for the client area.
    void LayOut();
    ui::Size TemplateClient() const;
    ui::Size LaidOutClient() const;  // the client area, at least m_minClient
    ui::Rect PageRect() const;
    bool HasFigurePanel() const;
    // The page the figure panel is for (the table page, else a figure page
    // without a tab of its own), or null.
    CDlgBase* FigurePanelPage() const;
    // The figure panel's size in pixels ({}: none, or its page shows no
    // control), enough to show its page whole.
    ui::Size FigurePanel() const;
    // What the column would hold now, and what it holds as laid out.
    dialogshell::detail::ShellColumn WantedColumn() const;
    dialogshell::detail::ShellColumn Column() const;
    // Takes the column as wanted: its panels shown or hidden, and when it
    // changed, the least client measured again (the window grows for it)
    // and the windows placed.
    void RefreshColumn();
    void ShowColumnPanels();
    // The input page's template size, and the figure page's when that is a
    // tab too.
    ui::Size TabPageWanted() const;
    // Grows the window (from its top left) to at least m_minClient.
    void GrowToMinClient();
    // The figure page is a tab of its own (its template has a caption).
    bool HasFigurePageTab() const;
    int FirstOutputTab() const;  // the tab of the first figure or report
    std::string WorkFile(const std::string& name) const;

    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
    bool m_bDefaultsOverDamaged = false;  // opened on the defaults in place of a damaged data file
    bool m_bDataFileRead = false;         // opened on the data file, read whole
    // The data file's bytes for the data the outputs in the folder were
    // computed from; none when they are of no data this window knows.
    std::optional<std::string> m_computedFrom;
    std::vector<std::unique_ptr<dialogshell::OutputTab>> m_outputs;  // tab n is m_outputs[n - 1]
    CEnTabCtrl m_tabs;
    ui::RichText m_prompt;
    ui::RichText m_info;
    ui::Window m_figureArea;
    ui::Size m_minClient;
    // The column as laid out (ShellColumn's fields).
    ui::Size m_columnFigure;
    bool m_bColumnPrompt = false;
    bool m_bColumnInfo = false;
    dialogshell::EarlierOutputs m_earlierOutputs;  // put back if the engineer cancels
};
