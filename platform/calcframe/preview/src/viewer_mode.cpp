// Viewer mode: Show_DXF opens a modal preview dialog.
#include <ui/dialog.h>
#include <ui/messages.h>

#include "calcframe/dxf_wnd.h"
#include "calcframe/show_dxf.h"

namespace {

constexpr int kPreviewId = 1001;

// Built field by field: GCC 12 misreads the nested aggregate initializer.
ui::DialogTemplate PreviewTemplate() {
    ui::DialogTemplate t;
    t.id = 26100;
    t.caption = "图形预览";
    t.size = {400, 300};
    t.font.face = "宋体";
    t.font.points = 9;
    t.style = ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame;
    // Only a placeholder: CreateDxfWnd hides it and gives its rectangle and id to the view.
    t.controls.push_back({kPreviewId, ui::Kind::Static, "", {5, 5, 390, 268}, ui::style::Border});
    t.controls.push_back({ui::IDOK, ui::Kind::PushButton, "确定", {345, 279, 50, 14}, ui::style::Default});
    return t;
}

// Holds the drawing by reference and the field by pointer, so both must outlive the dialog.
class PreviewDialog : public ui::Dialog {
public:
    PreviewDialog(const DXF& dxf, const CChang* field) : ui::Dialog(PreviewTemplate()), dxf_(dxf), field_(field) {}
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        CreateDxfWnd(this, &view_, kPreviewId, 5);
        view_.SetDxf(&dxf_);
        view_.m_pChang = field_;
        // Comes after the drawing and the field are set, because the fit reads both.
        view_.All();
        return true;
    }

private:
    const DXF& dxf_;
    const CChang* field_;
    CDxfWnd view_;
};

}  // namespace

namespace calcframe {

void EnableDxfViewerMode() {
    // The dialog lives on the stack and DoModal returns only once it is closed, so the caller's
    // drawing and field need to last just for this call. A negative result becomes 0, any other 1.
    SetDxfViewer([](const DXF& dxf, const CChang* field) {
        PreviewDialog dialog(dxf, field);
        return dialog.DoModal() >= 0 ? 1 : 0;
    });
}

}  // namespace calcframe
