// The quick coordinate input dialog of the irregular slab.

#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "irregularslab/yxb_pictures.h"
#include "irregularslab/yxb_coordinate_dialog.h"

namespace {

using ui::Kind;

// Edits one polygon of the slab as coordinate texts, working on a copy of the slab data.
// RunYxbRegionInput fills the copy, points the dialog at the same polygon inside it and runs the
// dialog modally. Each edit whose texts pass the check rebuilds the copied polygon and redraws the
// sketch. Only an IDOK end carries the texts back to the caller's polygon, which is then rebuilt
// from them. m_pQuYu and m_pZuoBiao must be set before DoModal, because OnInitDialog binds the
// coordinate grid to them.
const ui::DialogTemplate kYxbCoordinateTemplate = toolframe::AtTenPointBase({
    kYxbCoordinateDialogTemplate, "坐标快速输入", {414, 245}, {"宋体", 10},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kYxbCoordinateGridId, Kind::Static, "TABLE0", {223, 7, 184, 64}, ui::style::Hidden},
     {kYxbRelativePictureId, Kind::Static, "", {224, 89, 183, 131}},
     {kYxbPolarPictureId, Kind::Static, "", {224, 89, 183, 131}, ui::style::Hidden},
     {kYxbCoordinateViewId, Kind::Static, "DXF", {7, 7, 206, 217}, ui::style::Hidden},
     {kYxbCoordinateSwitchesId, Kind::Static, "TABLE1", {7, 224, 206, 14}, ui::style::Hidden},
     {ui::IDOK, Kind::PushButton, "确定", {296, 224, 50, 14}, ui::style::Default | ui::style::TabStop},
     {ui::IDCANCEL, Kind::PushButton, "取消", {357, 224, 50, 14}, ui::style::TabStop}}});

}  // namespace

CDlgYxbZuoBiao::CDlgYxbZuoBiao(ui::Window* parent) : ui::Dialog(kYxbCoordinateTemplate, parent) {
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        std::string message;
        // While the texts do not pass, the sketch keeps the last valid shape.
        if (m_pZuoBiao && m_pQuYu && m_pZuoBiao->CheckText(message)) {
            m_pZuoBiao->BuildQuYu(*m_pQuYu);
            RedrawSketch();
        }
        return 0;
    });
    // A new input mode changes the labels and tips of the grid as well as the picture, so both are
    // brought up to date together.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_coordTable.UpdateTable();
        ShowModePicture();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
        OnPickPoint(&m_view, wParam);
        return 0;
    });
}

// Takes the canvas away from the view first, so the view holds no drawing while the members are
// destroyed.
CDlgYxbZuoBiao::~CDlgYxbZuoBiao() { m_view.SetDxf(nullptr); }

bool CDlgYxbZuoBiao::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    RegisterYxbPictures();
    m_coordTable.m_pData = m_pZuoBiao;
    CreateEasyTable(this, &m_coordTable, kYxbCoordinateGridId, 5);
    m_coordTable.UpdateTable();
    m_switchTable.m_pData = &m_data;
    m_switchTable.m_nOneRow = 1;
    CreateEasyTable(this, &m_switchTable, kYxbCoordinateSwitchesId, 5);
    m_switchTable.UpdateTable();
    CreateDxfWnd(this, &m_view, kYxbCoordinateViewId, 5);
    if (auto* relative = dynamic_cast<ui::Static*>(GetDlgItem(kYxbRelativePictureId))) relative->SetImage("160");
    if (auto* polar = dynamic_cast<ui::Static*>(GetDlgItem(kYxbPolarPictureId))) polar->SetImage("161");
    RedrawSketch();
    ShowModePicture();
    return true;
}

// Uses the same text check as the edit handler, but here a failure shows its message and keeps the
// dialog open. IDOK therefore means that the texts passed, or that there was no coordinate record
// to check.
void CDlgYxbZuoBiao::OnOK() {
    std::string message;
    if (m_pZuoBiao && !m_pZuoBiao->CheckText(message)) {
        tell_error1(301, "%s", message);
        return;
    }
    ui::Dialog::OnOK();
}

void CDlgYxbZuoBiao::RedrawSketch() {
    CBase_SGT* canvas = CreatePageCanvas(m_pCanvas, nullptr);
    CYxbDrawSet& set = m_data.m_InputSet;
    // The slab is drawn first without corner numbers, then the edited polygon over it with numbers
    // and the outline colour. The one-row switch grid does not offer the corner number switch, so
    // writing the flag here overrides no visible choice.
    set.m_nCornerNo = 0;
    m_data.DrawWithSelection(canvas, &set);
    set.m_nCornerNo = 1;
    set.m_pEdgeColor = &set.m_strOutlineColor;
    if (m_pQuYu) m_pQuYu->DrawThick(canvas, &set);
    m_view.SetDxf(canvas);
    m_view.All();
}

void CDlgYxbZuoBiao::ShowModePicture() {
    if (!m_pZuoBiao) return;
    const int mode = m_pZuoBiao->m_nMode;
    if (mode != CYxbZuoBiao::kRelative && mode != CYxbZuoBiao::kPolar) return;
    const bool relative = mode == CYxbZuoBiao::kRelative;
    // Both pictures occupy the same rectangle of the template, so one is hidden whenever the other
    // is shown.
    if (ui::Window* picture = GetDlgItem(kYxbRelativePictureId))
        picture->Show(relative ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    if (ui::Window* picture = GetDlgItem(kYxbPolarPictureId))
        picture->Show(relative ? ui::ShowCmd::Hide : ui::ShowCmd::Show);
}

// regionOf runs once on the caller's data and once on the copy, so it must look the polygon up in
// the data it is handed. A null result from either call returns 0 without opening the dialog.
int RunYxbRegionInput(CYxbData* data, const std::function<CYxbQuYu*(CYxbData&)>& regionOf, ui::Window* parent) {
    CYxbQuYu* region = data ? regionOf(*data) : nullptr;
    if (!region) return 0;
    auto dialog = std::make_unique<CDlgYxbZuoBiao>(parent);
    dialog->m_data.Copy(*data);
    CYxbQuYu* copied = regionOf(dialog->m_data);
    if (!copied) return 0;
    // Both records are taken from the present edges, so the lists start from the current shape.
    // The caller's record keeps this even after a cancel.
    region->m_ZuoBiao.FromQuYu(*region);
    copied->m_ZuoBiao.FromQuYu(*copied);
    dialog->m_pQuYu = copied;
    dialog->m_pZuoBiao = &copied->m_ZuoBiao;
    dialog->m_data.m_nSelKind = kYxbSelNone;
    const int result = dialog->DoModal();
    if (result == ui::IDOK) {
        // Only the coordinate record goes back; display switches and other changes in the copy are
        // dropped with the dialog.
        region->m_ZuoBiao = copied->m_ZuoBiao;
        region->RebuildFromZuoBiao();
    }
    return result;
}

int RunYxbCoordinateInput(CYxbData* data, int polygon, ui::Window* parent) {
    return RunYxbRegionInput(
        data,
        [polygon](CYxbData& d) -> CYxbQuYu* {
            // The index is held against both the used count and the array's capacity. With 2
            // polygons, index 2 gives null and the call returns 0.
            if (polygon < 0 || polygon >= d.m_nPolygons || polygon >= CYxbData::kMaxPolygons) return nullptr;
            return &d.m_QuYu[static_cast<std::size_t>(polygon)];
        },
        parent);
}
