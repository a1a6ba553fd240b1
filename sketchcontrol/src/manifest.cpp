/*
 * Renders the control's type library as IDL-like text and creates control objects by program
 * identifier. SketchControlManifest appends one line at a time to a single string: the enum, the
 * alias and the class block are literal text, while the property, method and event rows come from
 * the shared DispatchTable. Each table row passes through the small helpers, which quote strings
 * and join parameters. The two program identifier lines follow the closing brace of the library
 * and are not part of it.
 */
#include "sketchcontrol/manifest.h"

#include <algorithm>

#include "sketchcontrol/automation.h"
#include "sketchcontrol/sketch_control.h"

using namespace sketch;

namespace {

// Escapes newline, double quote and backslash so that the result stays one literal on one line:
// a"b becomes "a\"b". Other bytes are copied as they are, which keeps UTF-8 text whole, since its
// multi-byte sequences contain no ASCII bytes.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') (out += '\\') += c;
        else out += c;
    }
    return out + '"';
}

std::string ParamText(const Param& p) {
    std::string out;
    // The default is printed from its string field and always in quotes; a parameter without one
    // gets no attribute prefix.
    if (p.defaultValue) out += "[optional, defaultvalue(" + Quote(p.defaultValue->s) + ")] ";
    return out + p.typeName + " " + p.name;
}

std::string Signature(const Member& m) {
    std::string out = m.typeName + " " + m.name + "(";
    // The separator goes before every parameter but the first, so an empty list gives "()".
    for (std::size_t k = 0; k < m.params.size(); ++k) out += (k ? ", " : "") + ParamText(m.params[k]);
    return out + ");";
}

std::string Attributes(const Member& m) {
    return "[id(" + std::to_string(m.dispid) + "), helpstring(" + Quote(m.help) + ")]";
}

}  // namespace

std::string SketchControlManifest() {
    const DispatchTable& table = DispatchTable::Instance();
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    line(std::string("[uuid(") + kTypeLibGuid + "), version(1.0), lcid(0x409), helpstring(" +
         Quote("SketchControl ActiveX 控件模块") + "), helpfile(\"SketchControl.hlp\"), control, win32]");
    line("library SketchControlLib {");
    line("    importlib(\"stdole2.tlb\");  // IDispatch, OLE_COLOR, OLE_XPOS_PIXELS, OLE_YPOS_PIXELS");
    line("");
    line(std::string("    [uuid(") + kKeyStateFlagGuid + "), helpstring(" + Quote("用来检验鼠标事件中的键盘状态的常量") + ")]");
    line("    enum KeyStateFlag {");
    line("        [helpstring(\"Set if the CTRL key is down.\")] MK_CONTROL = 1,");
    line("        [helpstring(\"Set if the left mouse button is down.\")] MK_LBUTTON = 2,");
    line("        [helpstring(\"Set if the middle mouse button is down.\")] MK_MBUTTON = 4,");
    line("        [helpstring(\"Set if the right mouse button is down.\")] MK_RBUTTON = 8,");
    line("        [helpstring(\"Set if the SHIFT key is down.\")] MK_SHIFT = 16");
    line("    };");
    line("");
    line(std::string("    [uuid(") + kLpstrGuid + "), helpstring(\"alias1\")]");
    line("    typedef LPSTR lpstr;");
    line("");
    line(std::string("    [uuid(") + kDispatchGuid + "), helpstring(" + Quote("SketchControl Control 的调度接口") +
         "), hidden]");
    line("    dispinterface _DSketchControl {");
    // The count is written as a trailing IDL comment and comes from CountOf, not from the loop
    // below.
    line("    properties:  // " + std::to_string(table.CountOf(MemberKind::Property)));
    // The member list is walked twice, here for properties and later for methods, because a
    // dispinterface keeps them in separate sections.
    for (const Member& m : table.Members())
        if (m.kind == MemberKind::Property) line("        " + Attributes(m) + " " + m.typeName + " " + m.name + ";");
    line("    methods:  // " + std::to_string(table.CountOf(MemberKind::Method)));
    for (const Member& m : table.Members())
        if (m.kind == MemberKind::Method) line("        " + Attributes(m) + " " + Signature(m));
    line("    };");
    line("");
    line(std::string("    [uuid(") + kEventsGuid + "), helpstring(" + Quote("SketchControl Control 的事件接口") + ")]");
    line("    dispinterface _DSketchControlEvents {");
    line("    methods:  // " + std::to_string(table.CountOf(MemberKind::Event)));
    for (const Member& m : table.Events()) line("        [id(" + std::to_string(m.dispid) + ")] " + Signature(m));
    line("    };");
    line("");
    line(std::string("    [uuid(") + kControlGuid + "), helpstring(\"SketchControl Control\"), control]");
    line("    coclass SketchControl {");
    line("        [default] dispinterface _DSketchControl;");
    line("        [default, source] dispinterface _DSketchControlEvents;");
    line("    };");
    line("};");
    line("");
    line(std::string("progid ") + kControlProgId + " = " + kControlGuid + "  // \"SketchControl Control\"");
    line(std::string("progid ") + kPropPageProgId + " = " + kPropPageGuid + "  // \"SketchControl Property Page\"");
    return out;
}

std::unique_ptr<CSketchControlCtrl> CreateSketchControl(std::string_view progId) {
    // The match is exact, including case; any other name gives null. The caller owns the object
    // returned.
    if (progId != kControlProgId) return nullptr;
    return std::make_unique<CSketchControlCtrl>();
}
