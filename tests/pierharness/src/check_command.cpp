// check [--gui] <fixture-dir>: reads pier.xml and shows every check message
// in the check dialog, as the design program does before a calculation:
// in batch a script ticks "忽略警告" and confirms when it may, else cancels;
// with --gui in a real Qt window for the engineer. Exit 0 when the dialog
// ends with "确定".

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include <piermodel/dlg_check.h>
#include <piermodel/pdqw_fangan.h>
#include <qtui/qtui.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "pierharness/registry.h"
#include "pier_fixture.h"
#include "scheme_checks.h"

namespace pierharness {

namespace {

int RunDialog(CDlgCheck& dialog, bool gui, std::ostream& err) {
    if (gui) {
        if (!ui::qt::HasDisplay()) {
            err << "pierharness: no display: set DISPLAY, or run under xvfb-run\n";
            return -1;
        }
        static int argc = 1;
        static char name[] = "pierharness";
        static char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        ui::qt::Install(app);
        return dialog.DoModal();
    }
    ui::ScriptBackend script;
    ui::ScopedBackend installed(script);
    script.OnDialog(CDlgCheck::kTemplateId, [](ui::ScriptDialog& d) {
        d.Check(CDlgCheck::kIdIgnoreWarnings, true);
        d.Click(d.IsEnabled(ui::IDOK) ? ui::IDOK : ui::IDCANCEL);
    });
    return dialog.DoModal();
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool gui = !args.empty() && args[0] == "--gui";
    if (args.size() != (gui ? 2u : 1u)) {
        err << "usage: pierharness check [--gui] <fixture-dir>\n";
        return 2;
    }
    const std::string path = args.back() + "/pier.xml";
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWFAData data;
    if (data.LoadData(path.c_str()) != 1) {
        for (const auto& box : boxes.Shown()) err << box.text << "\n";
        if (boxes.Shown().empty()) err << "no project file " << path << "\n";
        return 1;
    }
    SetPierLevels(data);
    std::string info;
    bool onlyWarnings = true;
    for (const CPDQWCheckMsg& m : SchemeChecks(data)) {
        info += m.text + "\n";
        onlyWarnings = onlyWarnings && m.tag != 0;
    }
    if (info.empty()) info = "数据检查通过。\n";
    out << info;
    CDlgCheck dialog;
    dialog.SetInfo(info);
    dialog.m_bOnlyWarn = onlyWarnings ? 1 : 0;
    const int result = RunDialog(dialog, gui, err);
    out << (result == ui::IDOK ? "确定\n" : dialog.m_bReturn ? "返回\n" : "取消\n");
    return result == ui::IDOK ? 0 : 1;
}

const RegisterCommand kCheck("check", "[--gui] <fixture-dir>", Check);

}  // namespace

}  // namespace pierharness
