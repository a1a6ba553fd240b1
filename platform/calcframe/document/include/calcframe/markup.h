#pragma once
// The text markup of documents, grid cells and drawing overlays: "`" opens
// a subscript run, "^" a superscript run, "~" ends either and returns to
// normal text (a "~" with neither open ends the colour run); 0x01 and two
// ASCII digits open a colour run ("00"/"01" end it, a new mark replaces
// it, 0x01 without two digits means "06"); "\n" ends the line and closes
// every run. The one reader every renderer of marked-up text calls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe_export.h"

namespace calcframe::markup {

enum class Script { Normal, Sub, Super };

// The runs open at a point of the text; a writer that takes its text in
// several calls keeps it between them.
struct State {
    Script script = Script::Normal;
    int colour = 0;  // the colour index of the open colour run, 0 none

    bool operator==(const State&) const = default;
};

// Reads `text` from `state` (left as the text ends): each stretch of text
// under one state goes to `onText`, each "\n" to `onLineEnd`. Every byte
// that is no mark is passed on unchanged.
void Scan(std::string_view text, State& state, const std::function<void(std::string_view, const State&)>& onText,
          const std::function<void()>& onLineEnd);

struct Run {
    std::string text;
    State state;

    bool operator==(const Run&) const = default;
};

// The runs of each line of a text read from the normal state; neighbouring
// stretches of one state are one run.
CALCFRAME_EXPORT std::vector<std::vector<Run>> Lines(std::string_view text);

// The text without its marks (lines joined by "\n").
CALCFRAME_EXPORT std::string PlainText(std::string_view text);

// The text as a message shows it, in plain words: the marks dropped, and
// the digits and signs of a superscript run raised ("mm^2~" → "mm²",
// "f`y~" → "fy").
CALCFRAME_EXPORT std::string ShownText(std::string_view text);

}  // namespace calcframe::markup
