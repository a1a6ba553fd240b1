#pragma once
// The skin's text markup, parsed into styled runs:
//   {x n}…{/x}       the enclosed text starts n pixels further right
//   {c #rrggbb}…{/c} the enclosed text in that colour
//   {f n}…{/f}       the enclosed text in font n of the window
// Tags nest; an unknown or unclosed '{' is plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skinui/types.h"

#include "skinui_export.h"

namespace skinui {

struct TextRun {
    std::string text;
    int font = -1;                 // -1: the control's font
    std::optional<ARGB> colour;    // empty: the control's text colour
    int indent = 0;                // pixels of space before the run
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

SKINUI_EXPORT std::vector<TextRun> ParseMarkup(std::string_view text);
// The text without its tags.
SKINUI_EXPORT std::string PlainText(std::string_view text);

}  // namespace skinui
