// The hoisting picture opens as a window of its own with its caption bar
// and close box, as the window manager frames the tool's other dialogs.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/script_backend.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {
namespace {

TEST(LddFrames, PictureDialogHasItsCaptionBar) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    bool framed = false;
    std::string caption;
    script.OnDialog(kPictureTemplate, [&](ui::ScriptDialog& d) {
        framed = d.GetDialog().HasStyle(ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame);
        caption = d.Caption();
        d.Click(ui::IDCANCEL);
    });
    CDlg6DDJianTu picture;
    picture.DoModal();
    EXPECT_TRUE(framed);
    EXPECT_EQ(caption, "六点吊简图");
}

}  // namespace
}  // namespace pilehoist
