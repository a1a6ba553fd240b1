// The input page of the multi-case hoisting tool.

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/shx.h>
#include <pilehoistkit/hoist_kit.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "pilehoistcases/lddm_tool.h"

namespace pilehoistcases {

namespace {

using ui::Kind;

// Builds a page with one picture and three grids that all work on the same data object.
// OnInitDialog prepares the fonts and the picture; PostCreate binds the grids, creates them over
// their placeholders and fills them, so the data must be set by then. The empty function here
// serves only for its address, which marks the module this code lives in.
void PileHoistCasesPageModuleAnchor() {}

constexpr int kPictureStatic = 0;

const ui::DialogTemplate kInputPageTemplate{
    kInputTemplate, "", {384, 290}, {"宋体", 9}, ui::style::Child,
    // The tables are as wide as their columns (270 pixels) and the count
    // table one row high, so every row shows whole; the picture keeps the
    // rest of the width.
    {{kPictureStatic, Kind::Static, "", {5, 7, 170, 276}},
     {kParamPlaceholder, Kind::Static, "IDC_BTN_TABPARAM", {178, 7, 199, 180}},
     {kCountPlaceholder, Kind::Static, "IDC_BTN_TABGKNUM", {178, 190, 199, 20}},
     {kCasePlaceholder, Kind::Static, "IDC_BTN_TABGK", {178, 213, 199, 70}},
     {ui::IDOK, Kind::PushButton, "OK", {220, 284, 10, 4}, ui::style::Hidden},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {232, 284, 10, 4}, ui::style::Hidden}}};

}  // namespace

CDlg6DDMGKInput::CDlg6DDMGKInput() : CDlgBase(kInputPageTemplate) {
    // Refills the case table alone; the other two keep what they show until RefreshAll runs.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_caseTable.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgPicked, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

void CDlg6DDMGKInput::SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
    m_pData = data;
    m_pCalc = calc;
    m_pResult = result;
}

bool CDlg6DDMGKInput::OnInitDialog() {
    CDlgBase::OnInitDialog();
    // The font calls below read G_strExePath, so the path is settled from this module first.
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&PileHoistCasesPageModuleAnchor));
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    G_HightText = 1.0f;
    pilehoistkit::RegisterHoistPicture(kPageBitmap);
    // The image name is the registered bitmap number written as decimal text; if the control is
    // missing, the page simply opens without a picture.
    if (auto* picture = dynamic_cast<ui::Static*>(GetDlgItem(kPictureStatic)))
        picture->SetImage(std::to_string(kPageBitmap));
    return true;
}

int CDlg6DDMGKInput::PostCreate() {
    // Binding comes before creation and filling. Without data the tables are still created, but
    // unbound.
    if (Data()) {
        pilehoistkit::SetTableMembers(m_paramTable, *Data(), true, pilehoistkit::kPageWallLimit);
        m_countTable.m_pData = Data();
        m_caseTable.m_pData = Data();
    }
    CreateEasyTable(this, &m_paramTable, kParamPlaceholder, 5);
    CreateEasyTable(this, &m_countTable, kCountPlaceholder, 5);
    CreateEasyTable(this, &m_caseTable, kCasePlaceholder, 5);
    RefreshAll();
    return 1;
}

void CDlg6DDMGKInput::RefreshAll() {
    m_paramTable.UpdateTable();
    m_countTable.UpdateTable();
    m_caseTable.UpdateTable();
}

}  // namespace pilehoistcases
