// The demo's script reader on any bytes, and the parsed commands run on a
// control (members that read or write files, and the about box, left out).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include <sketchcontrol/sketch_control.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "script.h"

namespace {

bool TouchesFiles(int dispid) {
    switch (dispid) {
    case 5: case 120: case 122: case 123: case 128: case 130: case -552: return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sketch::DispatchTable& table = sketch::DispatchTable::Instance();
    sketch::ParsedScript script =
        sketch::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), table);
    if (script.errorLine) return 0;
    std::erase_if(script.commands, [](const sketch::ScriptCommand& c) { return TouchesFiles(c.dispid); });
    ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(backend);
    CSketchControlCtrl control;
    control.Create(nullptr, {0, 0, 320, 240});
    std::ostringstream out;
    sketch::RunScript(script.commands, control, table, out);
    return 0;
}
