// The mesh-division dialog of the irregular slab.

#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "irregularslab/yxb_mesh_dialog.h"

namespace {

using ui::Kind;

constexpr int kYxbMeshNoteId = 1104;  // the static text of the limits

const ui::DialogTemplate kYxbMeshTemplate = toolframe::AtTenPointBase({
    kYxbMeshDialogTemplate, "划分单元", {151, 97}, {"宋体", 10},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kYxbMeshGridId, Kind::Static, "TABLE0", {7, 7, 137, 14}, ui::style::Hidden},
     {kYxbMeshNoteId, Kind::Static,
      "单元划分长度不能大于如下长度：\n   (1)边界和洞口的最小长度；\n   (2)局部均布荷载作用边最小长度；\n   "
      "(3)局部线性荷载的作用边长度。 ",
      {7, 26, 137, 46}},
     {ui::IDOK, Kind::PushButton, "确定", {22, 77, 50, 14}, ui::style::Default | ui::style::TabStop},
     {ui::IDCANCEL, Kind::PushButton, "取消", {80, 77, 50, 14}, ui::style::TabStop}}});

}  // namespace

// The dialog edits the slab data it is given and keeps no copy; restoring the old length after a
// cancel is left to RunYxbMeshDivision.
CDlgYxbHuaFen::CDlgYxbHuaFen(CYxbData* data, ui::Window* parent)
    : ui::Dialog(kYxbMeshTemplate, parent), m_pData(data) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_table.UpdateTable();
        return 0;
    });
    // Changes and row choices stop here instead of going on to the input page, since the new
    // length counts only once OK is accepted.
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgYxbHuaFen::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kYxbMeshGridId, 5);
    m_table.UpdateTable();
    return true;
}

// A refused length shows the reason and returns before the base OnOK, so the dialog stays open and
// the user can correct the value. Without data there is nothing to check and the dialog closes.
void CDlgYxbHuaFen::OnOK() {
    std::string message;
    if (m_pData && !m_pData->CheckMeshSize(message)) {
        tell_error1(301, "%s", message);
        return;
    }
    ui::Dialog::OnOK();
}

// Runs the dialog and returns its result, or 0 without opening it when there is no data. The edges
// are divided on OK alone.
int RunYxbMeshDivision(CYxbData* data, ui::Window* parent) {
    if (!data) return 0;
    // The grid writes straight into m_fElementLength, so the old value must be saved before the
    // dialog opens. If 0.5 is changed to 2.0 and the dialog is cancelled, 0.5 is put back and the
    // existing division still matches the stored length.
    const float length = data->m_fElementLength;
    CDlgYxbHuaFen dialog(data, parent);
    const int result = dialog.DoModal();
    if (result == ui::IDOK)
        data->DivideEdges();
    else
        data->m_fElementLength = length;
    return result;
}
