// CDlgJiSuan: the calculation dialog shell.

#include "dialogshell/dlg_ji_suan.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <memory>
#include <new>

#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_data_base.h>
#include <calcframe/js_result_base.h>
#include <calcframe/messages.h>
#include <ui/messages.h>
#include <ui/requests.h>
#include <ui/script_backend.h>
#include <winport/encoding.h>

#include "dialogshell/data_file_open.h"
#include "dialogshell/page_fit.h"
#include "dialogshell/run_record.h"
#include "data_snapshot.h"
#include "output_tab.h"
#include "shell_layout.h"

using namespace dialogshell::detail;

namespace {

constexpr int kStopCode = 300;
// Enough for a control that gains a tenth of each step to get within a
// pixel of a screen's height.
constexpr int kContentGrowthPasses = 40;
constexpr int kStalledPasses = 4;
const char* const kCheckStop = "数据检查未通过，计算终止!";
const char* const kCalcStop = "计算失败，计算终止!";
const char* const kCancelStop = "计算已取消，上次计算的结果文件保留。";
const char* const kCalcFault = "计算过程中出现内部错误，计算未能完成";
const char* const kSaveStop = "计算结果文件未能保存，计算终止：";
const char* const kStaleOutputs = "数据已修改，按原数据计算的结果文件已删除，请重新计算。";

// The regular files of a folder with their sizes and times: what a run
// wrote is what is new or changed after it.
using FolderState = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;

FolderState ReadFolderState(const std::string& folder) {
    FolderState state;
    std::error_code error;
    if (folder.empty()) return state;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code e;
        if (!entry.is_regular_file(e)) continue;
        state[entry.path().filename().string()] = {entry.file_size(e), entry.last_write_time(e)};
    }
    return state;
}

// Files the calculation wrote itself (documents, result side files) join
// the run's list, after those the shell wrote.
void RecordFilesWrittenBesideTheShell(dialogshell::RunRecord& record, const FolderState& before,
                                      const std::string& folder) {
    for (const auto& [name, now] : ReadFolderState(folder)) {
        const auto was = before.find(name);
        if (was != before.end() && was->second == now) continue;
        if (std::find(record.files.begin(), record.files.end(), name) == record.files.end())
            record.files.push_back(name);
    }
}

// The tool's title on a terminal line: it may come from a command line.
std::string ShownTitle(const std::string& title) { return winport::EscapeControlCharacters(title); }

const ui::DialogTemplate& ShellTemplate() {
    using ui::Kind;
    namespace st = ui::style;
    static const ui::DialogTemplate tmpl{
        kDlgJiSuanId, "计算", {520, 325}, {"宋体", 9},
        st::Caption | st::SysMenu | st::ModalFrame | st::Popup | st::Sizable,
        {{kShellHostNoteId, Kind::Static, "计算结果将返回主程序。", {7, 302, 260, 12}, st::Hidden},
         {kShellCalculateId, Kind::PushButton, "计算", {300, 300, 60, 16}, st::TabStop},
         {ui::IDOK, Kind::PushButton, "确定", {373, 300, 60, 16}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取消", {446, 300, 60, 16}, st::TabStop}}};
    return tmpl;
}

}  // namespace

CDlgJiSuan::CDlgJiSuan(ui::Window* parent) : ui::Dialog(ShellTemplate(), parent) {}

CDlgJiSuan::~CDlgJiSuan() = default;

std::string CDlgJiSuan::WorkFile(const std::string& name) const { return G_strWorkPath + name; }

int CDlgJiSuan::DoModal() {
    dialogshell::RunRecord& record = dialogshell::MutableRunRecord();
    record = {};
    if (m_pInputPage) {
        m_pData = m_pInputPage->GetDataObject();
        m_pCalc = m_pInputPage->GetJiSuanObject();
        m_pResult = m_pInputPage->GetResultObject();
    }
    if (!m_pData || !m_pCalc) {
        record.stop = "计算对象不完整，无法计算!";
        ui::MessageBox(GetOwner(), record.stop, kNotice, ui::MB_OK | ui::MB_ICONWARNING);
        return record.result = ui::IDCANCEL;
    }
    record.tool = m_pData->m_strFullName;
    if (m_bStandAlone && G_strWorkPath.empty()) {
        record.stop = "工作路径为空，无法计算!";
        ui::MessageBox(GetOwner(), record.stop, kNotice, ui::MB_OK | ui::MB_ICONWARNING);
        return record.result = ui::IDCANCEL;
    }

    // A data file that is there but cannot be read is kept, never replaced.
    m_bDefaultsOverDamaged = false;
    if (m_bStandAlone) {
        const dialogshell::DataFileOpen opened =
            dialogshell::OpenDataFile(*m_pData, WorkFile(m_pData->GetDataFileName(0)), GetOwner());
        Step("LoadData=" + std::to_string(static_cast<int>(opened)));
        if (opened == dialogshell::DataFileOpen::Refused) {
            if (dialogshell::IsBatchMode())
                std::fprintf(stderr, "dialogshell: %s: stopped: %s\n", ShownTitle(record.tool).c_str(),
                             record.stop.c_str());
            return record.result = ui::IDCANCEL;
        }
        m_bDefaultsOverDamaged = opened == dialogshell::DataFileOpen::Defaults;
        m_bDataFileRead = opened == dialogshell::DataFileOpen::Read;
    }

    // Batch: open, calculate and end on the script backend, the GUI's path.
    const bool batch = dialogshell::IsBatchMode();
    std::unique_ptr<ui::ScriptBackend> lenient;
    std::unique_ptr<ui::ScopedBackend> installed;
    if (batch) {
        auto* script = dynamic_cast<ui::ScriptBackend*>(ui::GetBackend());
        if (!script) {
            lenient = std::make_unique<ui::ScriptBackend>(ui::ScriptBackend::Mode::Lenient);
            // It shows no window: nothing is painted (what the run writes
            // never depends on it).
            lenient->SetPainting(false);
            installed = std::make_unique<ui::ScopedBackend>(*lenient);
            script = lenient.get();
        }
        script->OnDialog(kDlgJiSuanId, [](ui::ScriptDialog& d) {
            d.Click(kShellCalculateId);
            d.Click(dialogshell::LastRunRecord().calculated ? ui::IDOK : ui::IDCANCEL);
        });
    }

    const FolderState before = ReadFolderState(m_bStandAlone ? G_strWorkPath : std::string());
    int result = ui::Dialog::DoModal();
    if (result != ui::IDOK) result = ui::IDCANCEL;
    record.result = result;
    if (m_bStandAlone && record.calculated) RecordFilesWrittenBesideTheShell(record, before, G_strWorkPath);
    if (batch)
        std::fprintf(stderr, "dialogshell: %s: %s%s, %zu files written\n", ShownTitle(record.tool).c_str(),
                     record.calculated ? "completed" : (record.stopped ? "stopped: " : "not calculated"),
                     record.stopped && !record.calculated ? record.stop.c_str() : "",
                     dialogshell::FilesLeft(record, G_strWorkPath));
    return result;
}

bool CDlgJiSuan::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetText(m_pData->m_strFullName);
    // Placed, and shown as they hold something, once the pages are made.
    const ShellRects rects = ShellLayout(TemplateClient(), {});
    m_tabs.Create(this, rects.tab, kShellTabId, ui::style::TabStop);
    m_figureArea.Create(this, rects.figure, kShellFigureAreaId, ui::style::Hidden);
    const unsigned panel = ui::style::MultiLine | ui::style::ReadOnly | ui::style::Border | ui::style::Hidden;
    m_prompt.Create(this, rects.prompt, kShellPromptId, panel);
    m_info.Create(this, rects.info, kShellInfoId, panel);
    if (ui::Window* note = GetDlgItem(kShellHostNoteId)) note->Show(m_nHost[0] == 3 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    OnCommand(kShellCalculateId, [this] { Calculate(); });
    OnNotify(kShellTabId, ui::Notify::TabSelChanged, [this](const ui::Notification&) { ShowCurrentTab(); });
    // A page whose data changed asks for the shown figure to be drawn again.
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RedrawShownFigure();
        return 0;
    });

    for (CDlgBase* page : {m_pInputPage, m_pFigurePage, m_pTablePage, m_pSparePage[0], m_pSparePage[1]}) {
        if (!page) continue;
        page->SetPromptView(&m_prompt);
        page->CreatePage(this);
        page->PostCreate();
        page->RefreshAll();
    }
    FitInputPage();
    PlacePages();
    Step("Pages");

    // The results beside a damaged data file are not of the defaults. A batch
    // run calculates anyway: reopening first would make its output depend on
    // what the folder held.
    if (m_bStandAlone && !m_bDefaultsOverDamaged && !dialogshell::IsBatchMode() && m_pResult &&
        m_pResult->LoadData(WorkFile(m_pData->GetResFileName())) == 1) {
        Step("Reopen");
        RunCalculation(true);
    }
    // The outputs beside a data file that was read are of those data; beside
    // none (or the defaults) of no data this window knows.
    if (m_bStandAlone && m_bDataFileRead) m_computedFrom = dialogshell::detail::SavedDataBytes(*m_pData);
    return true;
}

void CDlgJiSuan::PlacePages() {
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(-1, "输入数据");
    if (HasFigurePageTab()) m_tabs.InsertItem(-1, m_pFigurePage->Template().caption);
    m_tabs.SetCurSel(0);
    LayOut();
    if (m_pInputPage && m_pInputPage->IsCreated()) m_pInputPage->Show(ui::ShowCmd::Show);
    if (HasFigurePageTab() && m_pFigurePage->IsCreated()) m_pFigurePage->Show(ui::ShowCmd::Hide);
    PlacePanelPages();
}

void CDlgJiSuan::PlacePanelPages() {
    // The figure area shows the table page, else a figure page without a
    // tab of its own, when that page shows a control. A page kept out of it
    // is held for its messages and never shown, which its being disabled
    // tells.
    CDlgBase* const inPanel = m_columnFigure.cy > 0 ? FigurePanelPage() : nullptr;
    if (m_pTablePage && m_pTablePage->IsCreated()) {
        m_pTablePage->Show(m_pTablePage == inPanel ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
        m_pTablePage->Enable(m_pTablePage == inPanel);
    }
    if (m_pFigurePage && m_pFigurePage->IsCreated() && !HasFigurePageTab()) {
        m_pFigurePage->Show(m_pFigurePage == inPanel ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
        m_pFigurePage->Enable(m_pFigurePage == inPanel);
    }
}

ui::Size CDlgJiSuan::TemplateClient() const { return ui::DluToPixels(Template().size); }

bool CDlgJiSuan::HasFigurePageTab() const { return m_pFigurePage && !m_pFigurePage->Template().caption.empty(); }

int CDlgJiSuan::FirstOutputTab() const { return HasFigurePageTab() ? 2 : 1; }

bool CDlgJiSuan::HasFigurePanel() const { return m_pTablePage || (m_pFigurePage && !HasFigurePageTab()); }

CDlgBase* CDlgJiSuan::FigurePanelPage() const {
    if (!HasFigurePanel()) return nullptr;
    return m_pTablePage ? m_pTablePage : m_pFigurePage;
}

ui::Size CDlgJiSuan::FigurePanel() const {
    // The panel shows its page whole.
    const CDlgBase* shown = FigurePanelPage();
    // A page that shows no control (placeholders, a view never made a
    // window) would be an empty area.
    if (!shown || !shown->IsCreated() || !dialogshell::ShowsAControl(*shown)) return {};
    return FigurePanelSize(ui::DluToPixels(shown->Template().size));
}

ShellColumn CDlgJiSuan::WantedColumn() const {
    using dialogshell::ShowsText;
    return {FigurePanel(), m_prompt.IsCreated() && ShowsText(m_prompt), m_info.IsCreated() && ShowsText(m_info)};
}

ShellColumn CDlgJiSuan::Column() const { return {m_columnFigure, m_bColumnPrompt, m_bColumnInfo}; }

void CDlgJiSuan::ShowColumnPanels() {
    const ShellColumn column = WantedColumn();
    m_columnFigure = column.figure;
    m_bColumnPrompt = column.prompt;
    m_bColumnInfo = column.info;
    const auto show = [](bool shown) { return shown ? ui::ShowCmd::Show : ui::ShowCmd::Hide; };
    m_figureArea.Show(show(column.figure.cy > 0));
    m_prompt.Show(show(column.prompt));
    m_info.Show(show(column.info));
}

void CDlgJiSuan::RefreshColumn() {
    const ShellColumn wanted = WantedColumn();
    if (wanted == Column()) return;
    const bool figureChanged = wanted.figure != m_columnFigure;
    ShowColumnPanels();
    if (figureChanged) PlacePanelPages();
    // The tab page narrows when a panel comes: the window grows to keep the
    // input page whole.
    m_minClient = ShellMinClient(TemplateClient(), TabPageWanted(), Column());
    GrowForInputPage();
    GrowToMinClient();
    LayOut();
}

ui::Size CDlgJiSuan::TabPageWanted() const {
    ui::Size page = m_pInputPage ? ui::DluToPixels(m_pInputPage->Template().size) : ui::Size{};
    if (HasFigurePageTab()) {
        const ui::Size figure = ui::DluToPixels(m_pFigurePage->Template().size);
        page = {std::max(page.cx, figure.cx), std::max(page.cy, figure.cy)};
    }
    return page;
}

void CDlgJiSuan::GrowToMinClient() {
    const ui::Rect client = ClientRect();
    if (client.Width() >= m_minClient.cx && client.Height() >= m_minClient.cy) return;
    const ui::Rect outer = GetRect();
    Move({outer.left, outer.top, outer.left + outer.Width() + std::max(0, m_minClient.cx - client.Width()),
          outer.top + outer.Height() + std::max(0, m_minClient.cy - client.Height())});
}

void CDlgJiSuan::FitInputPage() {
    // The tab page holds the input page's template, and the figure page's
    // when that is a tab too.
    ShowColumnPanels();
    m_minClient = ShellMinClient(TemplateClient(), TabPageWanted(), Column());
    GrowForInputPage();
    const ui::Rect client = ClientRect();
    if (client.Width() >= m_minClient.cx && client.Height() >= m_minClient.cy) return;
    GrowToMinClient();
    CenterWindow();
}

void CDlgJiSuan::GrowForInputPage() {
    if (!m_pInputPage || !m_pInputPage->IsCreated()) return;
    // The page passes some of its growth to what lacks it: measured again
    // after each step.
    ui::Size before{-1, -1};
    int stalled = 0;
    for (int pass = 0; pass < kContentGrowthPasses; ++pass) {
        LayOut();
        const int tallLacking = m_pInputPage->HeightLacking(), wideLacking = m_pInputPage->WidthLacking();
        // What gains only a share of each step may stall on a pixel for a
        // few; what gains nothing at all is blocked, and stops the growth.
        stalled = tallLacking == before.cy && wideLacking == before.cx ? stalled + 1 : 0;
        if (stalled >= kStalledPasses) break;
        before = {wideLacking, tallLacking};
        const int tall = std::min(tallLacking, kLargestClient.cy - m_minClient.cy);
        const int wide = std::min(wideLacking, kLargestClient.cx - m_minClient.cx);
        if (tall <= 0 && wide <= 0) break;
        m_minClient.cy += std::max(0, tall);
        m_minClient.cx += std::max(0, wide);
    }
}

ui::Rect CDlgJiSuan::PageRect() const { return ShellLayout(LaidOutClient(), Column()).page; }

ui::Size CDlgJiSuan::LaidOutClient() const {
    const ui::Rect client = ClientRect();
    return {std::max(client.Width(), m_minClient.cx), std::max(client.Height(), m_minClient.cy)};
}

void CDlgJiSuan::OnSize(ui::Size) {
    if (m_tabs.IsCreated()) LayOut();
}

void CDlgJiSuan::LayOut() {
    const ui::Size client = LaidOutClient();
    const ShellRects rects = ShellLayout(client, Column());
    m_tabs.Move(rects.tab);
    m_figureArea.Move(rects.figure);
    m_prompt.Move(rects.prompt);
    m_info.Move(rects.info);
    if (m_pInputPage && m_pInputPage->IsCreated()) m_pInputPage->Move(rects.page);
    if (m_pFigurePage && m_pFigurePage->IsCreated())
        m_pFigurePage->Move(HasFigurePageTab() ? rects.page : rects.figure);
    if (m_pTablePage && m_pTablePage->IsCreated()) m_pTablePage->Move(rects.figure);
    for (const auto& output : m_outputs) output->View()->Move(rects.page);
    // The template's own controls (the buttons' row and the host note) keep
    // to the bottom edge; those in its right half also to the right edge.
    const ui::Size base = TemplateClient();
    for (const ui::ControlTemplate& control : Template().controls) {
        ui::Window* window = GetDlgItem(control.id);
        if (!window) continue;
        const ui::Rect placed = ui::DluToPixels(control.rect);
        const int dx = placed.left * 2 >= base.cx ? client.cx - base.cx : 0;
        window->Move(placed.Offset(dx, client.cy - base.cy));
    }
}

int CDlgJiSuan::Calculate() { return RunCalculation(false); }

int CDlgJiSuan::RunCalculation(bool reopen) {
    // Whatever a tool's check or calculation throws ends this run as a
    // failed calculation: never as success, and never with the outputs of
    // an earlier run left beside the data.
    try {
        return RunCalculationSteps(reopen);
    } catch (const std::bad_alloc&) {
        tell_error(kStopCode, "内存不足，计算未能完成");
    } catch (...) {
        tell_error(kStopCode, kCalcFault);
    }
    m_earlierOutputs.Release();
    return Stop(kCalcStop, !reopen);
}

int CDlgJiSuan::RunCalculationSteps(bool reopen) {
    dialogshell::RunRecord& record = dialogshell::MutableRunRecord();
    if (!reopen) {
        const int checked = m_pInputPage ? m_pInputPage->Check() : 1;
        Step("Check=" + std::to_string(checked));
        if (checked == 0) return 0;
    }
    // A code left by an earlier run must not steer this one.
    JS_ERROR_CODE = 0;
    record.cancelled = false;
    record.missingStep.clear();
    record.unsaved.clear();
    calcframe::ResetMessageState();
    m_info.SetPlainText({});
    // The last calculation's tabs stay until this one has its own: a run the
    // engineer ends leaves them as they were.
    if (reopen) tell_error(-8888, "FALSE");

    const int checked = m_pCalc->CheckData();
    Step("CheckData=" + std::to_string(checked));
    if (checked != 1) return Stop(record.missingStep.empty() ? kCheckStop : record.missingStep, !reopen);
    // The result file marks a finished run: the old one goes before anything
    // is written (a calculation may write its own figures and documents) and
    // the new one comes last, after the figures, documents and data, so a run
    // cut short never leaves a result beside a data file it does not belong to.
    if (!reopen) HoldEarlierOutputs();
    const int computed = m_pCalc->JiSuan();
    Step("JiSuan=" + std::to_string(computed));
    // A run the engineer ended leaves the last finished calculation's files.
    if (computed != 1 && record.cancelled) {
        if (!reopen) m_earlierOutputs.Restore();
        return Cancelled();
    }
    m_earlierOutputs.Release();
    if (computed != 1) return Stop(kCalcStop, !reopen);
    Step("JiSuan_AfterModify=" + std::to_string(m_pCalc->JiSuan_AfterModify()));

    ClearOutputTabs();
    WriteFigures();
    WriteReports();
    WritePrompt();
    // The result file marks a finished run: it comes only after every other
    // output and the data were saved.
    if (!reopen && m_bStandAlone && SaveData() == 1) m_computedFrom = SavedBytesOfDataFile();
    if (!record.unsaved.empty()) return StopUnsaved(reopen);
    if (!reopen && m_pResult) {
        SaveResult();
        if (!record.unsaved.empty()) return StopUnsaved(reopen);
    }
    ShowOutputs();
    if (reopen) tell_error(-8888, "TRUE");
    if (reopen)
        record.reopened = true;
    else
        record.calculated = true;
    return 1;
}

void CDlgJiSuan::WritePrompt() {
    const int written = m_pCalc->CreatePrompt();
    Step("CreatePrompt=" + std::to_string(written));
    if (written != 1) Unsaved("提示文件保存失败：", WorkFile(CJsDataBase::kPromptFileName));
}

void CDlgJiSuan::Unsaved(const std::string& what, const std::string& path) {
    dialogshell::MutableRunRecord().unsaved.push_back(path);
    ui::MessageBox(this, what + path, kNotice, ui::MB_OK | ui::MB_ICONWARNING);
}

int CDlgJiSuan::StopUnsaved(bool reopen) {
    std::string names;
    for (const std::string& path : dialogshell::MutableRunRecord().unsaved)
        names += (names.empty() ? "" : "、") + FileName(path);
    const std::string text = kSaveStop + names;
    // Shown whatever else the calculation said.
    tell_error(kStopCode, text);
    return Stop(text, !reopen);
}

std::optional<std::string> CDlgJiSuan::SavedBytesOfDataFile() const {
    return dialogshell::detail::FileBytes(WorkFile(m_pData->GetDataFileName(0)));
}

void CDlgJiSuan::ShowOutputs() {
    if (m_pInputPage) m_pInputPage->LoadPrompt(0);
    for (CDlgBase* page : {m_pInputPage, m_pFigurePage, m_pTablePage, m_pSparePage[0], m_pSparePage[1]})
        if (page && page->IsCreated()) page->RefreshAll();
    RefreshColumn();
}

int CDlgJiSuan::Stop(const std::string& message, bool removeFiles) {
    std::vector<calcframe::Message> messages = calcframe::Messages();
    if (messages.empty()) {
        tell_error(kStopCode, message);
        messages = calcframe::Messages();
    }
    std::string shown;
    for (const calcframe::Message& m : messages) shown += m.text + "\n";
    m_info.SetPlainText(shown);
    ClearOutputTabs();
    // The prompt goes with the tabs: it was of the last calculation.
    if (m_pInputPage && m_pInputPage->IsCreated()) m_pInputPage->LoadPrompt(1);
    RefreshColumn();
    if (removeFiles) RemoveOutputs();
    return EndStopped(message);
}

int CDlgJiSuan::Cancelled() {
    // The tabs and files of the last finished calculation stay; the panel
    // shows what the calculation said to the engineer, not its trace.
    std::string shown;
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.code >= calcframe::kEngineerMessageCode) shown += m.text + "\n";
    m_info.SetPlainText(shown);
    RefreshColumn();
    return EndStopped(kCancelStop);
}

int CDlgJiSuan::EndStopped(const std::string& message) {
    dialogshell::RunRecord& record = dialogshell::MutableRunRecord();
    if (calcframe::QuietDepth() > 0) tell_error(-8888, "TRUE");
    record.stopped = true;
    record.calculated = false;
    record.stop = message;
    return 0;
}

void CDlgJiSuan::RemoveOutputs() {
    // A tool without a result object keeps no result file: its figures,
    // documents and prompt go, nothing else.
    if (m_pResult)
        m_pData->Remove_Result_Files(G_strWorkPath);
    else
        m_pData->RemoveOutputFiles(G_strWorkPath);
    Step("Remove_Result_Files");
}

bool CDlgJiSuan::HasOutputs() {
    for (const std::string& name : m_pData->GetOutputFileNames(m_pResult != nullptr))
        if (CJsDataBase::IsRegularFile(WorkFile(name))) return true;
    return false;
}

int CDlgJiSuan::SaveData() {
    const std::string path = WorkFile(m_pData->GetDataFileName(0));
    const int saved = m_pData->SaveData(path);
    Step("SaveData data=" + std::to_string(saved));
    if (saved == 1)
        dialogshell::MutableRunRecord().files.push_back(FileName(path));
    else
        Unsaved("数据文件保存失败：", path);
    return saved;
}

void CDlgJiSuan::HoldEarlierOutputs() {
    m_earlierOutputs.Hold(*m_pData, G_strWorkPath, m_pResult != nullptr);
    // What could not be held goes as before: this run may write fewer
    // figures and documents than the last.
    RemoveOutputs();
}

void CDlgJiSuan::SaveResult() {
    const std::string path = WorkFile(m_pData->GetResFileName());
    const int saved = m_pResult->SaveData(path);
    Step("SaveData result=" + std::to_string(saved));
    if (saved == 1)
        dialogshell::MutableRunRecord().files.push_back(FileName(path));
    else
        Unsaved("结果文件保存失败：", path);
}

void CDlgJiSuan::OnOK() {
    if (m_bStandAlone && SaveData() == 1) {
        // The outputs beside the data file are of other data when OK saved
        // what no calculation saw: they go, as a failed run's go.
        const std::optional<std::string> saved = SavedBytesOfDataFile();
        if ((!saved || saved != m_computedFrom) && HasOutputs()) {
            RemoveOutputs();
            tell_error(kStopCode, kStaleOutputs);
        }
    }
    EndDialog(ui::IDOK);
}

// Cancel leaves the data file as the last calculation or OK wrote it.
void CDlgJiSuan::OnCancel() { EndDialog(ui::IDCANCEL); }
