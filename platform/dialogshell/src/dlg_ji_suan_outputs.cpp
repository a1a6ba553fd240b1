// CDlgJiSuan: the figure and report tabs of a completed calculation.

#include <algorithm>

#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_data_base.h>
#include <calcframe/rich_edit.h>
#include <calcframe/rtf.h>
#include <calcframe/text_overlap.h>
#include <calcframe/text_size.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "dialogshell/dlg_ji_suan.h"
#include "dialogshell/run_record.h"
#include "output_tab.h"
#include "shell_layout.h"

using dialogshell::OutputTab;
using namespace dialogshell::detail;

namespace {

int TabCount(int count) { return std::clamp(count, 0, CJsDataBase::kMaxTabs); }

}  // namespace

int CDlgJiSuan::DrawFigure(OutputTab& tab) {
    // The preview keeps showing the old drawing until the new one is done.
    std::unique_ptr<CBase_SGT> canvas = CBase_SGT::NewMemDxf();
    tab.fill.Clear();
    const int drawn = m_pCalc->CreateJt(tab.index, canvas.get(), &tab.fill);
    // Texts too small to read where the figure is seen whole are raised,
    // then labels a figure placed on each other or on its strokes are moved
    // apart, in the file and the preview alike.
    calcframe::MakeLabelsReadable(*canvas);
    if (tab.preview) {
        tab.preview->SetDxf(canvas.get());
        tab.preview->m_pChang = tab.fill.m_aTri.empty() ? nullptr : &tab.fill;
        tab.preview->All();
        tab.preview->Invalidate();
    }
    tab.canvas = std::move(canvas);
    return drawn;
}

void CDlgJiSuan::WriteFigures() {
    const int count = TabCount(m_pData->m_nNumJt);
    for (int i = 0; i < count; ++i) {
        auto tab = std::make_unique<OutputTab>();
        tab->kind = OutputTab::Kind::Figure;
        tab->index = i;
        Step("CreateJt(" + std::to_string(i) + ")=" + std::to_string(DrawFigure(*tab)));

        const std::string path = WorkFile(m_pData->GetJtFileName(i));
        if (tab->canvas->Write_MemDxf_To_File(path) == 1)
            dialogshell::MutableRunRecord().files.push_back(FileName(path));
        else
            Unsaved("图形文件保存失败：", path);

        const int tabIndex = m_tabs.InsertItem(-1, m_pData->m_strJtTitle[i]);
        tab->preview = std::make_unique<CDxfWnd>();
        tab->preview->Create(PageRect(), this, kShellFirstViewId + tabIndex);
        tab->preview->Show(ui::ShowCmd::Hide);
        tab->preview->SetDxf(tab->canvas.get());
        tab->preview->m_pChang = tab->fill.m_aTri.empty() ? nullptr : &tab->fill;
        tab->preview->All();
        m_outputs.push_back(std::move(tab));
    }
}

void CDlgJiSuan::WriteReports() {
    const int count = TabCount(m_pData->m_nNumJss);
    for (int j = 0; j < count; ++j) {
        const std::string name = m_pData->GetJssFileName(j);
        CRTF writer;
        writer.Open(WorkFile(name));
        const int written = m_pCalc->CreateJss(j, &writer);
        Step("CreateJss(" + std::to_string(j) + ")=" + std::to_string(written));
        if (written == -1) {
            // The calculation wrote this document itself; keep its file.
            writer.Discard();
        } else if (writer.Close() == 1) {
            dialogshell::MutableRunRecord().files.push_back(name);
        } else {
            Unsaved("计算书保存失败：", WorkFile(name));
        }

        auto tab = std::make_unique<OutputTab>();
        tab->kind = OutputTab::Kind::Report;
        tab->index = j;
        const int tabIndex = m_tabs.InsertItem(-1, m_pData->m_strJssTitle[j]);
        tab->report = std::make_unique<ui::RichText>();
        tab->report->Create(this, PageRect(), kShellFirstViewId + tabIndex,
                            ui::style::MultiLine | ui::style::ReadOnly | ui::style::Border);
        tab->report->Show(ui::ShowCmd::Hide);
        // A batch run shows no view: rendering the document (its pictures
        // to PNG) would be work for no one.
        if (!dialogshell::IsBatchMode()) LoadFileToRichEdit(tab->report.get(), name);
        m_outputs.push_back(std::move(tab));
    }
}

OutputTab* CDlgJiSuan::OutputAt(int tabIndex) const {
    const int n = tabIndex - FirstOutputTab();
    return n >= 0 && n < static_cast<int>(m_outputs.size()) ? m_outputs[static_cast<std::size_t>(n)].get() : nullptr;
}

void CDlgJiSuan::ShowCurrentTab() {
    const int index = m_tabs.GetCurSel();
    if (m_pInputPage && m_pInputPage->IsCreated())
        m_pInputPage->Show(index == 0 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    if (HasFigurePageTab() && m_pFigurePage->IsCreated())
        m_pFigurePage->Show(index == 1 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    const OutputTab* shown = OutputAt(index);
    for (const auto& output : m_outputs)
        output->View()->Show(output.get() == shown ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    // The figure shown is the tool's current one; the table page, whose
    // rows follow it, reads the data again.
    if (shown && shown->kind == OutputTab::Kind::Figure) {
        m_pData->m_nCurJt = shown->index;
        if (m_pTablePage && m_pTablePage->IsCreated()) m_pTablePage->Send(ui::kMsgRefresh, 0, 0);
    }
    RedrawShownFigure();
}

void CDlgJiSuan::RedrawShownFigure() {
    OutputTab* tab = OutputAt(m_tabs.GetCurSel());
    if (tab && tab->kind == OutputTab::Kind::Figure)
        Step("CreateJt(" + std::to_string(tab->index) + ") view=" + std::to_string(DrawFigure(*tab)));
}

void CDlgJiSuan::ClearOutputTabs() {
    while (m_tabs.GetItemCount() > FirstOutputTab()) m_tabs.DeleteItem(m_tabs.GetItemCount() - 1);
    m_tabs.SetCurSel(0);
    m_outputs.clear();
    ShowCurrentTab();
}
