// The markup reader shared by the document writer, the grids and the
// drawing preview.
#include "calcframe/markup.h"

namespace calcframe::markup {
namespace {

constexpr char kColourMark = '\x01';
constexpr int kBareColourMark = 6;  // a colour mark without its two digits

bool IsMarkDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Splits text at its marks and hands each piece over without them, together with the state in
// force. The state belongs to the caller and outlives the call, so a format left open goes on in
// the next text.
void Scan(std::string_view text, State& state, const std::function<void(std::string_view, const State&)>& onText,
          const std::function<void()>& onLineEnd) {
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        // Runs before a mark changes the state, so the piece gets the format it was written under;
        // empty pieces are not reported.
        if (end > start) onText(text.substr(start, end - start), state);
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        std::size_t next = i + 1;
        switch (c) {
        case '\n':
            flush(i);
            // Formats end with the line, whether or not they were closed.
            state = {};
            onLineEnd();
            break;
        case '`':
        case '^':
            flush(i);
            state.script = c == '`' ? Script::Sub : Script::Super;
            break;
        case '~':
            flush(i);
            // Closes one level at a time, script before colour. In colour 4, "a^2~b~c" gives a
            // raised 2, then b still in colour 4, then c without colour.
            if (state.script != Script::Normal) state.script = Script::Normal;
            else state.colour = 0;
            break;
        case kColourMark: {
            flush(i);
            int code = kBareColourMark;
            // Both digits must be there: "12" after the mark gives 12 and skips three bytes, while
            // "1x" leaves the bare code and stays as text.
            if (i + 2 < text.size() && IsMarkDigit(text[i + 1]) && IsMarkDigit(text[i + 2])) {
                code = (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
                next = i + 3;
            }
            // Codes 0 and 1 both mean no colour of their own, the same value '~' returns to.
            state.colour = code <= 1 ? 0 : code;
            break;
        }
        default:
            // An ordinary byte leaves start where it is, so the piece keeps growing.
            i = next;
            continue;
        }
        i = next;
        start = next;
    }
    flush(text.size());
}

// Returns at least one line, and a final '\n' adds an empty one.
std::vector<std::vector<Run>> Lines(std::string_view text) {
    std::vector<std::vector<Run>> lines(1);
    State state;
    Scan(
        text, state,
        [&](std::string_view piece, const State& at) {
            auto& line = lines.back();
            // A mark that changes nothing still splits the piece, so neighbours with equal state
            // are joined again.
            if (line.empty() || line.back().state != at) line.push_back({std::string(piece), at});
            else line.back().text += piece;
        },
        [&] { lines.emplace_back(); });
    return lines;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    State state;
    Scan(
        text, state, [&](std::string_view piece, const State&) { plain += piece; }, [&] { plain += '\n'; });
    return plain;
}

namespace {

// The superscript form of a character a superscript run may hold, or null.
const char* SuperscriptOf(char c) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    if (c == '-') return "⁻";
    if (c == '+') return "⁺";
    return nullptr;
}

}  // namespace

// Keeps superscripts readable in plain text: "m^3~" becomes "m³". Subscripts and characters
// without a raised form stay as they are.
std::string ShownText(std::string_view text) {
    std::string shown;
    State state;
    Scan(
        text, state,
        [&](std::string_view piece, const State& at) {
            if (at.script != Script::Super) {
                shown += piece;
                return;
            }
            for (char c : piece) {
                if (const char* raised = SuperscriptOf(c))
                    shown += raised;
                else
                    shown += c;
            }
        },
        [&] { shown += '\n'; });
    return shown;
}

}  // namespace calcframe::markup
