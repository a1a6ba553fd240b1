#pragma once
// The demo's script: one command a line, names resolved once to dispids.
//   <Name|#dispid> args...   a method call
//   Name = value             a property put
//   ? Name                   a property get (or a call without arguments)
//   !notify <code> <lParam>  a view notification (message 0x1680)
//   !click <x> <y>           a left click on the view
//   ## ...                   a comment
// Arguments: numbers (with a point or an exponent R4, else I4), "quoted
// UTF-8" strings (\" and \\ escaped), [a, b, ...] float arrays. Lines over
// 4096 bytes and arrays over 10^6 values are refused.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <sketchcontrol/automation.h>

class CSketchControlCtrl;

namespace sketch {

inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr std::size_t kMaxArrayValues = 1000000;

struct ScriptCommand {
    enum class Kind { Call, Put, Get, Notify, Click };
    Kind kind = Kind::Call;
    int line = 0;
    int dispid = 0;
    std::vector<Variant> args;
    long a = 0;  // notify: code, click: x
    long b = 0;  // notify: lParam, click: y
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: parsed
    std::string error;
};

ParsedScript ParseScript(std::string_view text, const DispatchTable& table);

// Runs the commands on the control, writing a line for each result and
// each event the control fires.
// afterCommand runs after each command (the demo prints the boxes shown).
void RunScript(const std::vector<ScriptCommand>& commands, CSketchControlCtrl& control, const DispatchTable& table,
               std::ostream& out, const std::function<void()>& afterCommand = {});

// "<dispid> <name> = <result>" (an automation error as its code).
std::string ResultLine(const Member& member, std::uint32_t code, const Variant& result);

}  // namespace sketch
