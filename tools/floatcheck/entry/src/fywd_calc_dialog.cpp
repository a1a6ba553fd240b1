// The host-mode calculation dialog "计算浮游稳定".

#include <filesystem>
#include <string>
#include <system_error>
#include <stdlib.h>
#include <unistd.h>

#include <calcframe/easy_table.h>
#include <calcframe/file_utils.h>
#include <calcframe/globals.h>
#include <calcframe/rich_edit.h>
#include <calcframe/rtf.h>
#include <calcframe/show_dxf.h>
#include <gravitychecks/fuyou_jisuan.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <winport/process.h>

#include "floatcheck/fywd_entry.h"

namespace floatcheck {

namespace {

namespace fs = std::filesystem;

// Lets the engineer adjust the parameters in a table, run the check as often as needed and read
// the resulting document beside it. Each run rewrites the same file in the work path and, when the
// check succeeds, keeps the metacentric height, which the caller reads after the dialog has
// closed. Opening in a word processor works on a copy of that file, so it does nothing until a
// document exists.
const ui::DialogTemplate kCalcTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kCalcDialogId, "计算浮游稳定", {470, 300}, {"宋体", 10}, ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kCalcTableId, ui::Kind::PushButton, "IDC_BTN_FYCS", {5, 5, 200, 265}, ui::style::Hidden | ui::style::Disabled},
     {kCalcReportId, ui::Kind::RichText, "", {210, 5, 255, 265}, ui::style::ReadOnly | ui::style::MultiLine | ui::style::Border},
     {ui::IDOK, ui::Kind::PushButton, "计算", {250, 278, 60, 16}, ui::style::Default},
     {kOpenInWordId, ui::Kind::PushButton, "用Word打开", {320, 278, 65, 16}},
     {ui::IDCANCEL, ui::Kind::PushButton, "返回", {395, 278, 60, 16}}}});

constexpr const char* kReportName = "FYWDJS";

}  // namespace

CDlgFuYouCalc::CDlgFuYouCalc(CFuYouToolData* data) : ui::Dialog(kCalcTemplate), m_pData(data) {
    OnCommand(kOpenInWordId, [this] { OpenInWord(); });
}

bool CDlgFuYouCalc::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_table.m_pParam = m_pData ? &m_pData->m_Param : nullptr;
    // The pointer and the limited form are set before CreateEasyTable receives the table; the
    // calculation document uses the same table with m_bFull at 1.
    m_table.m_bFull = 0;
    CreateEasyTable(this, &m_table, kCalcTableId, 5);
    m_table.UpdateTable();
    return true;
}

ui::RichText* CDlgFuYouCalc::ReportView() const { return dynamic_cast<ui::RichText*>(GetDlgItem(kCalcReportId)); }

void CDlgFuYouCalc::OnOK() {
    if (!m_pData) return;
    const std::string path = G_strWorkPath + kReportName + ".rtf";
    CRTF writer;
    // A failed open does not stop the check: the height is still calculated and kept, and only the
    // view ends up empty.
    const bool opened = writer.Open(path) == 1;
    double m = 0.0;
    CGRQWFuYouWenDingJiSuan check(&m_pData->m_Param);
    // The height is taken over only on success, so a failed run leaves the value and the flag of
    // an earlier good one.
    if (check.JiSuanFuYou(&writer, &m) == 1) {
        m_dM = m;
        m_bCalculated = true;
    }
    // Close has to come before the view loads the file from disk, and it is skipped when the open
    // failed.
    const bool written = opened && writer.Close() == 1;
    if (ui::RichText* view = ReportView()) {
        if (written)
            LoadFileToRichEdit(view, path);
        else
            view->SetPlainText({});
    }
}

void CDlgFuYouCalc::OpenInWord() {
    const std::string folder = calcframe::RunTempFolder();
    const std::string document = G_strWorkPath + kReportName + ".rtf";
    if (folder.empty() || !fs::exists(document)) return;
    // The copies of earlier presses go first.
    std::error_code ec;
    // Only names that begin with the report's name are removed; other files in the run's folder
    // stay.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(kReportName, 0) == 0) fs::remove(entry.path(), ec);
    // mkstemp needs the six X at the very end and replaces them in this string, so the extension
    // can only be added afterwards.
    std::string name = folder + kReportName + "XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return;
    ::close(fd);
    fs::remove(name, ec);
    const std::string copy = ConfirmFileExt(name, "rtf");
    if (!fs::copy_file(document, copy, fs::copy_options::overwrite_existing, ec)) return;
    winport::StartDetached("xdg-open", {copy});
}

}  // namespace floatcheck
