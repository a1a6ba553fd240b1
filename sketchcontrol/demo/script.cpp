/*
 * Parses a whole script into commands before any of them runs, then plays them on the control.
 * ParseScript cuts the text into lines, and ParseLine reads each through a LineParser and resolves
 * its member to a dispid. The first bad line ends the parse with its number and message. RunScript
 * looks the dispids up again without testing for null, so it needs the table that the script was
 * parsed with. Results and fired events go to the same stream in the order they happen.
 */
#include "script.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include <sketchcontrol/events.h>
#include <sketchcontrol/sketch_control.h>
#include <ui/user_input.h>

namespace sketch {

namespace {

// A cursor that only moves forward over one line. It holds a view, so the text must outlive it. A
// failed read does not put the position back, so callers give up on the line at the first failure.
class LineParser {
public:
    explicit LineParser(std::string_view text) : s_(text) {}

    // Commas count as blanks, so "1,2", "1, 2" and "1 2" read the same.
    void SkipBlanks() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == ',')) ++p_;
    }
    bool AtEnd() {
        SkipBlanks();
        return p_ >= s_.size();
    }
    char Peek() { return AtEnd() ? '\0' : s_[p_]; }
    // Stops at '=' as well, so "Name=5" yields "Name" and leaves the sign for Eat. The word can be
    // empty.
    std::string_view Word() {
        SkipBlanks();
        const std::size_t start = p_;
        while (p_ < s_.size() && s_[p_] != ' ' && s_[p_] != '\t' && s_[p_] != '=' && s_[p_] != ',') ++p_;
        return s_.substr(start, p_ - start);
    }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++p_;
        return true;
    }
    // A number; false when there is none.
    bool Number(double& value, bool& real) {
        SkipBlanks();
        const std::size_t start = p_;
        while (p_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[p_]) != std::string_view::npos) ++p_;
        // strtod needs a terminated string, which a view does not promise.
        const std::string token(s_.substr(start, p_ - start));
        if (token.empty()) return false;
        char* end = nullptr;
        errno = 0;
        value = std::strtod(token.c_str(), &end);
        real = token.find_first_of(".eE") != std::string::npos;
        // The whole token must be used up: "1-2" is gathered as one token, but strtod stops at the
        // minus and it is refused. errno catches overflow such as 1e999.
        return end == token.c_str() + token.size() && errno == 0;
    }
    bool Argument(Variant& v, std::string& error) {
        const char c = Peek();
        if (c == '"') {
            ++p_;
            std::string text;
            // Reads the bytes directly, not through Peek, which would drop blanks and commas
            // inside the string.
            while (p_ < s_.size() && s_[p_] != '"') {
                // The byte after a backslash is taken as it stands, so \n gives a plain n, not a
                // line break.
                if (s_[p_] == '\\' && p_ + 1 < s_.size()) ++p_;
                text += s_[p_++];
            }
            if (p_ >= s_.size()) return (error = "unterminated string", false);
            ++p_;
            v = Variant::Str(text);
            return true;
        }
        if (c == '[') {
            ++p_;
            std::vector<float> values;
            // Eat skips blanks and commas first, so "[]" gives an empty array and "[1 2]" two
            // values.
            while (!Eat(']')) {
                if (AtEnd()) return (error = "unterminated array", false);
                if (values.size() >= kMaxArrayValues) return (error = "array over 1000000 values", false);
                double x = 0;
                bool real = false;
                if (!Number(x, real)) return (error = "bad array value", false);
                values.push_back(static_cast<float>(x));
            }
            v = Variant::Floats(std::move(values));
            return true;
        }
        double x = 0;
        bool real = false;
        if (!Number(x, real)) return (error = "bad argument", false);
        // The range is tested before the cast, since converting a double that does not fit is
        // undefined. 2147483648 is refused, but 2147483648.0 passes as R4.
        if (real) v = Variant::R4(static_cast<float>(x));
        else if (x < -2147483648.0 || x > 2147483647.0) return (error = "integer out of range", false);
        else v = Variant::I4(static_cast<std::int32_t>(x));
        return true;
    }
    bool Integer(long& out) {
        double x = 0;
        bool real = false;
        // Takes signed 32-bit values and also unsigned ones up to 4294967295; "5.0" is refused
        // because of its point.
        if (!Number(x, real) || real || x < -2147483648.0 || x > 4294967295.0) return false;
        out = static_cast<long>(x);
        return true;
    }

private:
    std::string_view s_;
    std::size_t p_ = 0;
};

// A member by name or "#dispid"; 0 and false when unknown.
bool Resolve(std::string_view word, const DispatchTable& table, int& dispid) {
    if (!word.empty() && word.front() == '#') {
        const std::string digits(word.substr(1));
        char* end = nullptr;
        const long id = std::strtol(digits.c_str(), &end, 10);
        // Refuses a bare "#" and trailing text as in "#12x". strtol accepts a sign, so negative
        // dispids can be written too.
        if (digits.empty() || *end != '\0' || !table.Find(static_cast<int>(id))) return false;
        dispid = static_cast<int>(id);
        return true;
    }
    dispid = table.GetIDsOfNames(word);
    return dispid != kUnknownName;
}

// Returns the error text, empty on success; blank and comment lines succeed with empty set, and
// the caller then drops cmd.
std::string ParseLine(std::string_view text, const DispatchTable& table, ScriptCommand& cmd, bool& empty) {
    LineParser p(text);
    empty = false;
    // AtEnd comes first because substr would throw on a line of blanks, where no position is
    // found. Two signs are needed, as a single '#' starts a dispid.
    if (p.AtEnd() || text.substr(text.find_first_not_of(" \t")).starts_with("##")) {
        empty = true;
        return {};
    }
    if (p.Eat('?')) {
        cmd.kind = ScriptCommand::Kind::Get;
        if (!Resolve(p.Word(), table, cmd.dispid)) return "unknown member";
        return p.AtEnd() ? "" : "text after the name";
    }
    if (p.Eat('!')) {
        const std::string_view word = p.Word();
        if (word == "notify") cmd.kind = ScriptCommand::Kind::Notify;
        else if (word == "click") cmd.kind = ScriptCommand::Kind::Click;
        else return "unknown action";
        if (!p.Integer(cmd.a) || !p.Integer(cmd.b) || !p.AtEnd()) return "two integers expected";
        return {};
    }
    if (!Resolve(p.Word(), table, cmd.dispid)) return "unknown member";
    if (p.Eat('=')) {
        cmd.kind = ScriptCommand::Kind::Put;
        Variant v;
        std::string error;
        if (!p.Argument(v, error)) return error;
        cmd.args.push_back(std::move(v));
        // "Name = [1, 2]" is one value and passes; "Name = 1, 2" leaves a second one and fails.
        return p.AtEnd() ? "" : "one value expected";
    }
    cmd.kind = ScriptCommand::Kind::Call;
    // Ends because each pass either moves past an argument or returns an error.
    while (!p.AtEnd()) {
        Variant v;
        std::string error;
        if (!p.Argument(v, error)) return error;
        cmd.args.push_back(std::move(v));
    }
    return {};
}

std::string Hex(std::uint32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", code);
    return buf;
}

}  // namespace

ParsedScript ParseScript(std::string_view text, const DispatchTable& table) {
    ParsedScript parsed;
    int number = 0;
    while (!text.empty()) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers as an
        // editor shows them.
        ++number;
        const std::size_t eol = text.find('\n');
        // On a last line without a newline eol is npos, and substr then takes the rest.
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Measured before the carriage return is removed, so that byte counts towards the limit.
        if (line.size() > kMaxScriptLine) {
            parsed.errorLine = number;
            parsed.error = "line over 4096 bytes";
            return parsed;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ScriptCommand cmd;
        cmd.line = number;
        bool empty = false;
        std::string error = ParseLine(line, table, cmd, empty);
        if (!error.empty()) {
            parsed.errorLine = number;
            parsed.error = std::move(error);
            return parsed;
        }
        if (!empty) parsed.commands.push_back(std::move(cmd));
    }
    return parsed;
}

std::string ResultLine(const Member& member, std::uint32_t code, const Variant& result) {
    std::string line = std::to_string(member.dispid) + " " + member.name + " = ";
    if (code != kOk) return line + "error " + Hex(code);
    return line + (result.type == VarType::Empty ? "(none)" : result.ToString());
}

void RunScript(const std::vector<ScriptCommand>& commands, CSketchControlCtrl& control, const DispatchTable& table,
               std::ostream& out, const std::function<void()>& afterCommand) {
    // The handler holds references to out and table, so it must be unsubscribed before they go
    // away.
    const int cookie = control.Advise([&out, &table](int dispid, const std::vector<Variant>& args) {
        std::string line = "event " + table.FindEvent(dispid)->name + "(";
        for (std::size_t k = 0; k < args.size(); ++k) line += (k ? ", " : "") + args[k].ToString();
        out << line << ")\n";
    });
    for (const ScriptCommand& cmd : commands) {
        Variant result;
        switch (cmd.kind) {
        case ScriptCommand::Kind::Call:
        case ScriptCommand::Kind::Get: {
            const Member& m = *table.Find(cmd.dispid);
            // The member's kind decides, not the script's form: a property named without '=' is
            // read, and "? Name" on a method calls it.
            const InvokeKind kind = m.kind == MemberKind::Property ? InvokeKind::PropertyGet : InvokeKind::Method;
            const std::uint32_t code = table.Invoke(control, cmd.dispid, kind, cmd.args, &result);
            out << ResultLine(m, code, result) << "\n";
            break;
        }
        case ScriptCommand::Kind::Put: {
            const Member& m = *table.Find(cmd.dispid);
            const std::uint32_t code = table.Invoke(control, cmd.dispid, InvokeKind::PropertyPut, cmd.args, nullptr);
            // args[0] exists because ParseLine stores exactly one value for a put. The line echoes
            // the value given, not one read back from the control.
            out << std::to_string(m.dispid) << " " << m.name << " := "
                << (code == kOk ? cmd.args[0].ToString() : "error " + Hex(code)) << "\n";
            break;
        }
        case ScriptCommand::Kind::Notify: {
            // Written before sending, so events fired meanwhile appear between this line and the
            // answer.
            out << "notify " << cmd.a << " " << cmd.b << "\n";
            const ui::LRESULT answer =
                control.Send(kMsgViewNotify, static_cast<ui::WPARAM>(cmd.a), static_cast<ui::LPARAM>(cmd.b));
            out << "answer " << answer << "\n";
            break;
        }
        case ScriptCommand::Kind::Click: {
            const ui::Point at{static_cast<int>(cmd.a), static_cast<int>(cmd.b)};
            out << "click " << cmd.a << " " << cmd.b << "\n";
            ui::UserInput::Mouse(control.View(), {ui::MouseAction::Down, ui::MouseButton::Left, at});
            ui::UserInput::Mouse(control.View(), {ui::MouseAction::Up, ui::MouseButton::Left, at});
            break;
        }
        }
        // Tested because the default is an empty function, and calling one throws.
        if (afterCommand) afterCommand();
    }
    control.Unadvise(cookie);
}

}  // namespace sketch
