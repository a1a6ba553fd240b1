// The run of the sea-ice load tool, in the window or in batch mode.

#include <cstdio>
#include <memory>

#include <calcframe/globals.h>
#include <dialogshell/run_record.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "floeload/ice_dialogs.h"

namespace floeload {

// Owns the calculation for the length of one modal dialog and returns that dialog's result. In
// batch mode a script clicks the buttons in place of a user, and afterwards the result text or the
// refusal is passed on. The script has to be registered before DoModal(), which returns only when
// the dialog has ended.
int RunBingHeZai(const char* title) {
    SetForOcxUse(1);
    auto calc = std::make_unique<CBingHeZaiJiSuan>();
    CDlgBingHeZai dialog(title ? title : "");
    dialog.m_pCalc = calc.get();

    // Batch: "计算" once, then "退出", on the script backend.
    const bool batch = dialogshell::IsBatchMode();
    // The scoped backend is declared after the script it installs, so it is destroyed first.
    std::unique_ptr<ui::ScriptBackend> lenient;
    std::unique_ptr<ui::ScopedBackend> installed;
    if (batch) {
        // A script backend that is already installed is reused; otherwise a lenient one is set up
        // here.
        auto* script = dynamic_cast<ui::ScriptBackend*>(ui::GetBackend());
        if (!script) {
            lenient = std::make_unique<ui::ScriptBackend>(ui::ScriptBackend::Mode::Lenient);
            installed = std::make_unique<ui::ScopedBackend>(*lenient);
            script = lenient.get();
        }
        script->OnDialog(kMainTemplate, [](ui::ScriptDialog& d) {
            d.Click(ui::IDOK);
            d.Click(ui::IDCANCEL);
        });
    }
    const int result = dialog.DoModal();
    if (batch) {
        if (dialog.m_bCalculated) std::fputs(calc->ResultText().c_str(), stdout);
        std::fflush(stdout);
        const std::string tool = title && *title ? title : "冰荷载计算";
        dialogshell::RecordDialogRun(tool, dialog.m_bCalculated,
                                     dialog.m_bCalculated ? std::string() : dialog.m_strRefusal);
    }
    return result;
}

}  // namespace floeload
