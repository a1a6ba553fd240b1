/*
 * Runs the check-result dialog against a scripted user interface and looks at what the engineer
 * sees, can press and leaves behind. Each test sets the dialog's members first, then
 * ShowCheckDialog opens it, records the opening state and hands control to the test's own clicks.
 * Those clicks must close the dialog, because DoModal returns only then. Afterwards the tests
 * compare the recorded state, the modal result and the flags the dialog wrote back to its members.
 */
#include "piermodel/dlg_check.h"

#include <gtest/gtest.h>

#include <string>

#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <winport/encoding.h>

namespace check_dialog_test {

// The flags and the text are taken before the engineer acts; result is filled in once the dialog
// has closed.
struct Shown {
    int result = 0;
    bool okEnabled = false;
    bool cancelVisible = false;
    bool returnVisible = false;
    std::string text;
};

// Opens the dialog; `act` plays the engineer after the state is read.
Shown ShowCheckDialog(CDlgCheck& dialog, const std::function<void(ui::ScriptDialog&)>& act) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(script);
    Shown shown;
    // The handler has to be registered before DoModal, which runs it while the dialog is open.
    script.OnDialog(CDlgCheck::kTemplateId, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "数检结果");
        shown.okEnabled = d.IsEnabled(ui::IDOK);
        shown.cancelVisible = d.Item(ui::IDCANCEL)->IsVisible();
        shown.returnVisible = d.Item(CDlgCheck::kIdReturn)->IsVisible();
        auto* view = dynamic_cast<ui::RichText*>(d.Item(CDlgCheck::kIdMessages));
        EXPECT_NE(view, nullptr);
        if (view) {
            shown.text = view->GetPlainText();
            EXPECT_TRUE(view->IsReadOnly());
        }
        // Comes last, since the clicks change the very state recorded above.
        act(d);
    });
    shown.result = dialog.DoModal();
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    return shown;
}

TEST(PmCheckDialog, OkOnlyForWarningsTheEngineerIgnores) {
    for (int onlyWarn : {0, 1}) {
        CDlgCheck dialog;
        dialog.m_bOnlyWarn = onlyWarn;
        bool afterTick = false;
        const Shown shown = ShowCheckDialog(dialog, [&](ui::ScriptDialog& d) {
            EXPECT_TRUE(d.Check(CDlgCheck::kIdIgnoreWarnings, true));
            afterTick = d.IsEnabled(ui::IDOK);
            // OK stays disabled when there are errors as well as warnings, so that run has to
            // leave by Cancel.
            if (afterTick) {
                EXPECT_TRUE(d.Check(CDlgCheck::kIdIgnoreWarnings, false));
                EXPECT_FALSE(d.IsEnabled(ui::IDOK));
                d.Check(CDlgCheck::kIdIgnoreWarnings, true);
                d.Click(ui::IDOK);
            } else {
                d.Click(ui::IDCANCEL);
            }
        });
        EXPECT_FALSE(shown.okEnabled);
        EXPECT_EQ(afterTick, onlyWarn == 1);
        EXPECT_EQ(shown.result, onlyWarn ? ui::IDOK : ui::IDCANCEL);
        // The tick is kept even when the dialog was left by Cancel, so callers have to look at the
        // modal result too.
        EXPECT_EQ(dialog.m_bIgnoreWarn, 1);
        EXPECT_EQ(dialog.m_bReturn, 0);
    }
}

TEST(PmCheckDialog, ButtonModesAndReturn) {
    for (int mode : {0, 1, 2}) {
        CDlgCheck dialog;
        dialog.m_nBtnMode = mode;
        const Shown shown = ShowCheckDialog(dialog, [&](ui::ScriptDialog& d) {
            if (mode != 2) d.Click(CDlgCheck::kIdReturn);
            else d.Click(ui::IDCANCEL);
        });
        EXPECT_EQ(shown.cancelVisible, mode != 1);
        EXPECT_EQ(shown.returnVisible, mode != 2);
        // Return closes the dialog with the same result as Cancel; only m_bReturn tells them
        // apart. Mode 0 shows both buttons, mode 1 Return alone and mode 2 Cancel alone.
        EXPECT_EQ(shown.result, ui::IDCANCEL);
        EXPECT_EQ(dialog.m_bReturn, mode != 2 ? 1 : 0);
    }
}

TEST(PmCheckDialog, InfoIsCutAt499BytesOnACharacter) {
    const std::string exact = std::string(497, 'a') + "桩";  // 497 + 2 GBK bytes
    CDlgCheck dialog;
    // The limit counts GBK bytes: this text is 499 of them, though 500 in the UTF-8 held in
    // memory, and it passes uncut.
    dialog.SetInfo(exact);
    EXPECT_EQ(dialog.GetInfo(), exact);
    const Shown shown = ShowCheckDialog(dialog, [](ui::ScriptDialog& d) { d.Click(ui::IDCANCEL); });
    EXPECT_EQ(shown.text, exact);

    std::string long_;
    for (int i = 0; i < 260; ++i) long_ += "桩";  // 520 GBK bytes
    dialog.SetInfo(long_);
    // 499 is odd and each character takes 2 bytes, so 249 characters fit in 498; the 250th would
    // be split and is dropped whole. In UTF-8 that is 249 · 3 bytes.
    EXPECT_EQ(winport::GbkLength(dialog.GetInfo()), 498u);
    EXPECT_EQ(dialog.GetInfo(), long_.substr(0, 249 * 3));
}

}  // namespace check_dialog_test
