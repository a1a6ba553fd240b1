// The reinforcement sub-page and the section dialog.

#include "elasticbedbeam/djl_dialogs.h"

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

using namespace elasticbedbeam;

namespace {

using ui::Kind;

// Shows the reinforcement table as a sub-page and runs the modal editing of one span's section.
// EditSpanSection copies the section into the dialog, whose table edits that copy while messages
// keep picture and sketch in step. Only OK carries the copy back to the span, or to it and all
// later ones, and then tells the page. The data object must outlive both windows, which hold plain
// pointers to it.
const ui::DialogTemplate kRebarTemplate{
    kRebarPageTemplate, " 配筋信息", {368, 116}, {"宋体", 10}, ui::style::Child,
    {{kTableId, Kind::Static, "", {4, 4, 200, 108}}}};

// The hidden statics only mark places: OnInitDialog passes their ids to CreateDxfWnd and
// CreateEasyTable.
const ui::DialogTemplate kSectionTemplate = toolframe::AtTenPointBase({
    kSectionDlgTemplate, "梁跨截面几何参数", {330, 196}, {"宋体", 10},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kSectionPreviewId, Kind::Static, "", {4, 4, 200, 150}, ui::style::Hidden},
     {kSectionPictureId, Kind::PushButton, "", {210, 4, 116, 70}},
     {kTableId, Kind::Static, "", {210, 78, 116, 76}, ui::style::Hidden},
     {kApplyNextId, Kind::CheckBox, "此跨后的截面参数统一修改", {4, 160, 200, 12}, ui::style::TabStop},
     {ui::IDOK, Kind::PushButton, "确定", {210, 176, 50, 14}, ui::style::Default | ui::style::TabStop},
     {ui::IDCANCEL, Kind::PushButton, "取消", {276, 176, 50, 14}, ui::style::TabStop}}});

// The five values a section carries between the span and the dialog.
void CopySection(const CDJLJieMian& from, CDJLJieMian& to) {
    to.m_nType = from.m_nType;
    for (int i = 0; i < 10; ++i) to.m_fDim[i] = from.m_fDim[i];
    to.m_fXiShu[0] = from.m_fXiShu[0];
    to.m_fXiShu[1] = from.m_fXiShu[1];
    to.m_fA = from.m_fA;
    to.m_fI = from.m_fI;
}

}  // namespace

// ---- reinforcement page -----------------------------------------------------

CDJLRebarPage::CDJLRebarPage() : CToolSubPage(kRebarTemplate) {}

// m_pData must be set before this runs, because the table receives the pointer here and does not
// follow a later change of the page's own.
bool CDJLRebarPage::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kTableId, 5);
    Refresh();
    return true;
}

void CDJLRebarPage::Refresh() { m_table.UpdateTable(); }

// ---- section dialog ---------------------------------------------------------

CDJLSectionDlg::CDJLSectionDlg(CDJLData* data, ui::Window* parent)
    : ui::Dialog(kSectionTemplate, parent), m_pData(data) {
    // A changed value alters the outline, so the sketch is drawn again; the table is not refilled
    // here.
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        DrawPicture();
        DrawSketch();
        return 0;
    });
    // Refilling the table brings its rows in line with the section kind, since each kind has its
    // own sizes.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_table.UpdateTable();
        DrawPicture();
        return 0;
    });
    // The switch goes straight into the data object, unlike the section, so it is remembered for
    // the next dialog however this one is closed.
    OnCommand(kApplyNextId, [this] {
        auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kApplyNextId));
        if (box && m_pData) m_pData->m_bApplyNext = box->GetCheck() ? 1 : 0;
    });
}

// m_pCanvas is declared after m_preview and so destroyed before it; without this the preview would
// still point to a deleted canvas.
CDJLSectionDlg::~CDJLSectionDlg() {
    // The preview shows the canvas: it lets go first.
    m_preview.SetDxf(nullptr);
}

bool CDJLSectionDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The table writes into the working copy, which EditSpanSection has filled before DoModal
    // brings the dialog here.
    m_table.m_pData = &m_cJieMian;
    CreateEasyTable(this, &m_table, kTableId, 5);
    m_table.UpdateTable();
    CreateDxfWnd(this, &m_preview, kSectionPreviewId, 5);
    if (auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kApplyNextId)))
        box->SetCheck(m_pData && m_pData->m_bApplyNext ? 1 : 0);
    // The preview window must exist by now, as DrawSketch hands it the canvas.
    DrawSketch();
    DrawPicture();
    return true;
}

void CDJLSectionDlg::DrawPicture() {
    auto* picture = dynamic_cast<ui::Button*>(GetDlgItem(kSectionPictureId));
    if (!picture) return;
    const bool tee = m_cJieMian.m_nType == CDJLJieMian::kInvertedT;
    picture->SetImage(std::to_string(tee ? kInvertedTPicture : kOtherSectionPicture));
    const int type = m_cJieMian.m_nType;
    // The kind is checked before it indexes the four names; a kind of 7 or -1 shows the name of
    // kind 0.
    const bool named = type >= 0 && type < static_cast<int>(G_strJieMianName.size());
    picture->SetTooltip(named ? G_strJieMianName[static_cast<std::size_t>(type)] : G_strJieMianName[0]);
}

void CDJLSectionDlg::DrawSketch() {
    // m_pCanvas owns the canvas and the preview only borrows it, so SetDxf has to follow each new
    // drawing.
    CBase_SGT* canvas = CreatePageCanvas(m_pCanvas, nullptr);
    canvas->SetCurStyle("HZ");
    m_cJieMian.DrawJianTu(0.0f, 0.0f, canvas);
    m_preview.SetDxf(canvas);
    m_preview.All();
}

// The dialog works on a copy because table cells write at once; on Cancel the copy is simply
// dropped and the page gets no message.
int EditSpanSection(CDJLData* data, int span, ui::Window* page) {
    if (!data || span < 0 || span >= data->NumKua()) return 0;
    CDJLJieMian& section = data->m_aKua[static_cast<std::size_t>(span)]->m_cJieMian;
    // Brings area and second moment in line with the sizes before they are copied.
    section.CalAI();
    CDJLSectionDlg dialog(data, page);
    CopySection(section, dialog.m_cJieMian);
    const int result = dialog.DoModal();
    if (result == ui::IDOK) {
        dialog.m_cJieMian.CalAI();
        // With four spans and span 1 edited, the switch makes the loop write spans 1, 2 and 3;
        // without it only span 1 is written.
        const int last = data->m_bApplyNext ? data->NumKua() - 1 : span;
        for (int i = span; i <= last; ++i)
            CopySection(dialog.m_cJieMian, data->m_aKua[static_cast<std::size_t>(i)]->m_cJieMian);
        if (page) {
            page->Send(ui::kMsgDataChanged, 0, 0);
            page->Send(ui::kMsgRefresh, 0, 0);
        }
    }
    return result;
}
