// The sea-ice load tool's two dialogs are top-level windows of their own
// (the tool runs in no calculation shell): each comes with its caption bar
// and close box, as the window manager frames them.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/script_backend.h>

#include "floeload/ice_dialogs.h"

namespace floeload {
namespace {

constexpr unsigned kFramed = ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame;

TEST(BhzFrames, BothDialogsHaveTheirCaptionBar) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    CBingHeZaiJiSuan calc;
    CDlgBingHeZai dialog;
    dialog.m_pCalc = &calc;
    bool mainFramed = false, selectionFramed = false;
    std::string selectionCaption;
    script.OnDialog(kSelectionTemplate, [&](ui::ScriptDialog& d) {
        selectionFramed = d.GetDialog().HasStyle(kFramed);
        selectionCaption = d.Caption();
        d.Click(ui::IDCANCEL);
    });
    script.OnDialog(kMainTemplate, [&](ui::ScriptDialog& d) {
        mainFramed = d.GetDialog().HasStyle(kFramed);
        d.Table(kMainGridPlaceholder).Press(9, 2);  // opens the selection
        d.Click(ui::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(mainFramed);
    EXPECT_TRUE(selectionFramed);
    EXPECT_EQ(selectionCaption, "海冰荷载计算参数");
}

}  // namespace
}  // namespace floeload
