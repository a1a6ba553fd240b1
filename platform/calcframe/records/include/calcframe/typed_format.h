#pragma once
// printf-style formatting for record writers and messages. Arguments are
// typed (winport::FormatArg) and formatted in the C locale. A conversion
// that has no argument left is written out literally, so a format never
// reads past the arguments it was given.

#include <span>
#include <string>
#include <string_view>

#include <winport/format.h>

#include "calcframe_export.h"

namespace calcframe {

CALCFRAME_EXPORT std::string FormatTypedArgs(std::string_view format, std::span<const winport::FormatArg> args);
// The same, appended to `out`.
CALCFRAME_EXPORT void AppendFormatTypedArgs(std::string& out, std::string_view format, std::span<const winport::FormatArg> args);

template <class... Args>
std::string FormatTyped(std::string_view format, const Args&... args) {
    const winport::FormatArg list[] = {winport::FormatArg(args)..., winport::FormatArg(0)};
    return FormatTypedArgs(format, std::span<const winport::FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
void AppendFormatTyped(std::string& out, std::string_view format, const Args&... args) {
    const winport::FormatArg list[] = {winport::FormatArg(args)..., winport::FormatArg(0)};
    AppendFormatTypedArgs(out, format, std::span<const winport::FormatArg>(list, sizeof...(Args)));
}

}  // namespace calcframe
