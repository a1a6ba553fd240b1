#pragma once
// Image descriptions of the skin: a bare file name, or key='value' pairs
// with blanks allowed around '=':
//   file='icon.png' source='0,0,32,32' dest = '44,20,76,52'
// source is the part of the file to draw (empty: all of it), dest the
// rectangle inside the control (empty: the whole control).

#include <optional>
#include <string>
#include <string_view>

#include "skinui/types.h"

#include "skinui_export.h"

namespace skinui {

struct ImageDesc {
    std::string file;
    std::optional<RECT> source;
    std::optional<RECT> dest;
    friend bool operator==(const ImageDesc&, const ImageDesc&) = default;
};

// Empty file when the text names none.
SKINUI_EXPORT ImageDesc ParseImageDesc(std::string_view text);

}  // namespace skinui
