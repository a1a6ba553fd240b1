// The 3D viewer dialog behind Show_Dxf3D_OGL.

#include "spacekernel/viewer_dialog.h"

#include <ui/dialog.h>

#include "spacekernel/dxf_wnd_gl.h"

namespace {

// Whether the viewer has not been shown yet, and its rectangle when it was
// last closed (restored on the next show).
int g_bFirstShowDxf3D = 1;
ui::Rect g_rcLastDxf3D;

// A resizable dialog whose controls are all hidden. The disabled placeholder marks where the GL
// window is created.
ui::DialogTemplate ViewerTemplate() {
    ui::DialogTemplate t;
    t.id = kViewerDialogId;
    t.size = {265, 191};
    t.font = ui::DialogFont("宋体", 10);
    t.style = ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::Sizable;
    t.controls = {
        {ui::IDOK, ui::Kind::PushButton, "OK", {0, 0, 50, 14}, ui::style::Hidden | ui::style::Default},
        {ui::IDCANCEL, ui::Kind::PushButton, "Cancel", {0, 0, 50, 14}, ui::style::Hidden},
        {kViewerPlaceholderId, ui::Kind::PushButton, "IDC_BTN_DEBUG", {2, 3, 259, 183},
         ui::style::Hidden | ui::style::Disabled},
    };
    return t;
}

class ViewerDialog : public ui::Dialog {
public:
    ViewerDialog() : ui::Dialog(ViewerTemplate()) {}

    CDxfWndGL m_Wnd;
    // The drawing, field and title must be set before DoModal, because OnInitDialog reads them.
    DXF* m_pDxf = nullptr;
    CChang* m_pChang = nullptr;
    std::string m_strTitle;

protected:
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        CreateDxfWndGL(this, &m_Wnd, kViewerPlaceholderId, 1);
        // On the first show there is no saved rectangle to go back to.
        if (g_bFirstShowDxf3D) g_bFirstShowDxf3D = 0;
        else Move(g_rcLastDxf3D);
        // The field is handed over before the import, so it is in place when ImportDXF runs.
        m_Wnd.m_pChang = m_pChang;
        m_Wnd.ImportDXF(m_pDxf, nullptr);
        SetText(m_strTitle.empty() ? "澈衡3D显示窗口" : m_strTitle);
        CenterWindow();
        return true;
    }
    void OnSize(ui::Size client) override {
        ui::Dialog::OnSize(client);
        // A size message may arrive before OnInitDialog has created the GL window, hence the
        // check. After that the GL window fills the whole client area.
        if (m_Wnd.IsCreated()) m_Wnd.Move({0, 0, client.cx, client.cy});
    }
    void OnDestroying() override {
        ui::Dialog::OnDestroying();
        g_rcLastDxf3D = GetRect();
    }
};

}  // namespace

// Blocks until the dialog closes and then returns 1, however it was closed. Both pointers must
// stay valid during the call.
int Show_Dxf3D_OGL(DXF* dxf, CChang* field) {
    ViewerDialog dialog;
    dialog.m_pDxf = dxf;
    dialog.m_pChang = field;
    dialog.DoModal();
    return 1;
}
