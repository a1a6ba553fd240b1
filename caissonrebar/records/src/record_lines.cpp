// Line helpers of the caisson record blocks.

#include "record_lines.h"

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <quaytables/trim.h>
#include <winport/encoding.h>

namespace caissonrebar {

std::optional<std::string> NextLine(calcframe::TextFile* f, int size) {
    std::string line;
    if (fgets_skip_comment(line, size, f) == 0) return std::nullopt;
    return line;
}

std::optional<int> NextVersion(calcframe::TextFile* f) {
    const auto line = NextLine(f);
    if (!line) return std::nullopt;
    int version = 0;
    calcframe::vsscanf(*line, "%d", &version);
    return version;
}

std::optional<int> NextCount(calcframe::TextFile* f) {
    const auto line = NextLine(f, kMemberLineSize);
    if (!line) return std::nullopt;
    int n = 0;
    calcframe::vsscanf(*line, "%d", &n);
    return n < 0 ? 0 : n;
}

std::optional<std::string> NextText(calcframe::TextFile* f, std::size_t maxBytes) {
    auto line = NextLine(f, kTextLineSize);
    if (!line) return std::nullopt;
    // Cut first: a cut may end on a carriage return, which a written line
    // would lose as its line ending when read back.
    std::string text = winport::CutToGbkBytes(*line, maxBytes);
    TrimRight(text, '\n');
    TrimRight(text, '\r');
    return text;
}

void PutText(calcframe::TextFile* f, std::string_view text) {
    f->Printf("%s\n", calcframe::EscapeLineStart(text));
}

}  // namespace caissonrebar
