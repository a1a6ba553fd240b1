// sketchctl-demo <script> <out.dxf> [--show]: drives the drawing control
// from a script by dispid, prints every result and event, and writes drawing
// CurrDraw to the file (WriteDxf, dispid 122). Exit 1 on a script error
// (with its line number), 2 when the file is not written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>

#include <calcframe/globals.h>
#include <qtui/qtui.h>
#include <sketchcontrol/manifest.h>
#include <sketchcontrol/sketch_control.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "script.h"

namespace {

constexpr int kWriteDxf = 122;

int Usage() {
    std::cerr << "usage: sketchctl-demo <script> <out.dxf> [--show]\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    const bool show = argc == 4 && std::string(argv[3]) == "--show";
    if (argc == 4 && !show) return Usage();

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const sketch::DispatchTable& table = sketch::DispatchTable::Instance();
    const sketch::ParsedScript script = sketch::ParseScript(text.str(), table);
    if (script.errorLine) {
        std::cerr << argv[1] << ":" << script.errorLine << ": " << script.error << "\n";
        return 1;
    }

    // Fonts and data are read from the program's folder.
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&Usage));
    std::unique_ptr<QApplication> app;
    // Boxes are answered with their default button and printed.
    ui::ScriptBackend scripted(ui::ScriptBackend::Mode::Strict);
    std::unique_ptr<ui::ScopedBackend> installed;
    if (show) {
        if (!ui::qt::HasDisplay()) {
            std::cerr << "--show: no display\n";
            return 1;
        }
        std::cout << std::unitbuf;  // results show while boxes wait for the user
        static int qtArgc = 1;
        app = std::make_unique<QApplication>(qtArgc, argv);
        ui::qt::Install(*app);
    } else {
        installed = std::make_unique<ui::ScopedBackend>(scripted);
    }

    std::unique_ptr<CSketchControlCtrl> control = CreateSketchControl(sketch::kControlProgId);
    control->Create(nullptr, {0, 0, 800, 600}, 0, ui::style::Caption | ui::style::SysMenu | ui::style::Sizable,
                    "SketchControl");
    std::size_t shown = 0;
    sketch::RunScript(script.commands, *control, table, std::cout, [&] {
        for (; shown < scripted.Transcript().size(); ++shown) {
            const std::string& line = scripted.Transcript()[shown];
            if (line.starts_with("box ")) std::cout << line << "\n";
        }
    });

    sketch::Variant result;
    const std::uint32_t code = table.Invoke(*control, kWriteDxf, sketch::InvokeKind::Method,
                                            {sketch::Variant::Str(argv[2])}, &result);
    std::cout << sketch::ResultLine(*table.Find(kWriteDxf), code, result) << "\n";
    const bool written = code == sketch::kOk && result.i == 1;

    if (show) {
        control->ZoomAll();
        control->Show(ui::ShowCmd::Show);
        QApplication::exec();
        control.reset();
        ui::qt::Uninstall();
    }
    return written ? 0 : 2;
}
