// The skin's text markup.

#include "skinui/markup.h"

#include <cstdlib>

namespace skinui {
namespace {

// Splits marked-up text into runs that each carry a font, a colour and an indent. ReadTag
// recognises the tags x, c and f; ParseMarkup keeps a stack of Style levels whose top applies to
// the text being gathered, and cuts a run at each tag. Whatever ReadTag refuses stays in the text
// as written.
struct Style {
    int font = -1;
    std::optional<ARGB> colour;
    char tag = 0;  // the tag that opened this level
};

// Reads "{t arg}" or "{/t}" at `text[i]`; false when it is not a tag.
bool ReadTag(std::string_view text, size_t i, bool& closing, char& tag, std::string& arg, size_t& next) {
    const size_t end = text.find('}', i);
    // "{}" is refused here, which also guarantees that body.front() below has a character to read.
    if (end == std::string_view::npos || end < i + 2) return false;
    std::string_view body = text.substr(i + 1, end - i - 1);
    closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    if (body.empty()) return false;
    tag = body.front();
    if (tag != 'x' && tag != 'c' && tag != 'f') return false;
    body.remove_prefix(1);
    if (closing) {
        if (!body.empty()) return false;
    } else {
        // A blank must follow the letter: "{f 2}" is a tag, "{f2}" stays text.
        if (body.empty() || body.front() != ' ') return false;
        arg = std::string(body.substr(1));
    }
    next = end + 1;
    return true;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{}};
    int pendingIndent = 0;
    std::string current;
    auto flush = [&] {
        // No run is made without text, and the indent waits for the next one: "{x 4}{x 6}a" gives
        // a single run with indent 10.
        if (current.empty()) return;
        TextRun run;
        run.text = std::move(current);
        run.font = stack.back().font;
        run.colour = stack.back().colour;
        run.indent = pendingIndent;
        pendingIndent = 0;
        runs.push_back(std::move(run));
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        bool closing = false;
        char tag = 0;
        std::string arg;
        size_t next = 0;
        if (text[i] == '{' && ReadTag(text, i, closing, tag, arg, next)) {
            // The text gathered so far belongs to the style before this tag, so it goes out before
            // the stack changes.
            flush();
            if (closing) {
                // A closing tag that does not match the innermost level is dropped without effect.
                // The base level is never popped, so stack.back() stays valid.
                if (stack.size() > 1 && stack.back().tag == tag) stack.pop_back();
            } else {
                // Copying the current level lets nested tags add up: a colour inside a font tag
                // keeps that font.
                Style style = stack.back();
                style.tag = tag;
                if (tag == 'x') pendingIndent += std::atoi(arg.c_str());
                if (tag == 'f') style.font = std::atoi(arg.c_str());
                if (tag == 'c') style.colour = ParseColour(arg);
                stack.push_back(style);
            }
            i = next;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(text)) plain += run.text;
    return plain;
}

}  // namespace skinui
