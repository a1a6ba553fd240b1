// The input page of the single-position tool and its picture dialog.

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/shx.h>
#include <pilehoistkit/hoist_kit.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {

namespace {

using ui::Kind;

// Builds the input page, a sketch beside a parameter table, and the picture dialog its button
// opens. PostCreate fills the table from the data given to SetObjects and draws the first sketch.
// After that a data-changed message, RefreshAll and a successful OnOK all end in RedrawSketch,
// which replaces the canvas that m_pSketch owns and m_preview shows. PileHoistPageModuleAnchor
// does nothing; its address tells OnInitDialog which module's path to take.
void PileHoistPageModuleAnchor() {}

// The pulley button carries IDOK, so a press arrives in OnOK. The two statics only hold the places
// of the preview and the table.
const ui::DialogTemplate kInputPageTemplate{
    kInputTemplate, "", {390, 292}, {"宋体", 9}, ui::style::Child,
    {{ui::IDOK, Kind::PushButton, "计算动滑轮吊点坐标", {288, 271, 95, 14}},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {333, 271, 50, 14}, ui::style::Hidden},
     {kPreviewPlaceholder, Kind::Static, "IDC_BTN_DXF", {7, 7, 206, 278}},
     {kTablePlaceholder, Kind::Static, "IDC_BTN_TAB", {216, 7, 167, 262}},
     {kPictureButton, Kind::PushButton, "吊运简图", {217, 271, 67, 14}}}};

constexpr int kPictureStatic = 1000;

const ui::DialogTemplate kPictureDialogTemplate{
    kPictureTemplate, "六点吊简图", {218, 238}, {"宋体", 9},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kPictureStatic, Kind::Static, "", {1, 1, 215, 214}},
     {ui::IDOK, Kind::PushButton, "OK", {2, 220, 50, 14}, ui::style::Hidden},
     {ui::IDCANCEL, Kind::PushButton, "退出", {84, 220, 50, 14}}}};

}  // namespace

CDlg6DDJianTu::CDlg6DDJianTu() : ui::Dialog(kPictureDialogTemplate) {}

bool CDlg6DDJianTu::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The picture has to be registered before SetImage names it by the same number.
    pilehoistkit::RegisterHoistPicture(kPictureBitmap);
    if (auto* picture = dynamic_cast<ui::Static*>(GetDlgItem(kPictureStatic)))
        picture->SetImage(std::to_string(kPictureBitmap));
    return true;
}

CDlg6DDInput::CDlg6DDInput() : CDlgBase(kInputPageTemplate) {
    OnCommand(kPictureButton, [] {
        CDlg6DDJianTu picture;
        picture.DoModal();
    });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RedrawSketch();
        return 0;
    });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
        return OnDxfPick(&m_preview, wParam);
    });
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

// Members are destroyed in reverse order, m_pSketch before m_preview, so the preview must let go
// of the canvas first.
CDlg6DDInput::~CDlg6DDInput() { m_preview.SetDxf(nullptr); }

void CDlg6DDInput::SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
    m_pData = data;
    m_pCalc = calc;
    m_pResult = result;
}

bool CDlg6DDInput::OnInitDialog() {
    CDlgBase::OnInitDialog();
    // The font calls below read G_strExePath, so the path is set before them.
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&PileHoistPageModuleAnchor));
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    G_HightText = 1.0f;
    return true;
}

int CDlg6DDInput::PostCreate() {
    CreateDxfWnd(this, &m_preview, kPreviewPlaceholder, 5);
    if (Data()) pilehoistkit::SetTableMembers(m_table, *Data(), true, pilehoistkit::kPageWallLimit);
    CreateEasyTable(this, &m_table, kTablePlaceholder, 5);
    m_table.UpdateTable();
    RedrawSketch();
    return 1;
}

void CDlg6DDInput::RefreshAll() {
    if (Data()) pilehoistkit::SetTableMembers(m_table, *Data(), true, pilehoistkit::kPageWallLimit);
    m_table.UpdateTable();
    RedrawSketch();
}

void CDlg6DDInput::RedrawSketch() {
    auto sketch = pilehoistkit::NewSketchCanvas();
    if (Data()) Data()->Draw_JianTu(sketch.get());
    // The preview moves to the new canvas before m_pSketch frees the old one; in the other order
    // it would point at a destroyed canvas for a moment.
    m_preview.SetDxf(sketch.get());
    m_pSketch = std::move(sketch);
    m_preview.All();
    m_preview.Invalidate();
}

void CDlg6DDInput::OnOK() {
    if (!Data()) return;
    // After a failure the box has already been shown, and the sketch stays as it is.
    if (ComputePulleyCoordinates(*Data()) == 1) RedrawSketch();
}

}  // namespace pilehoist
