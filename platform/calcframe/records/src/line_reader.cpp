#include "calcframe/line_reader.h"

#include <winport/encoding.h>

namespace calcframe {
namespace {

bool StartsWith(std::string_view bytes, const char* prefix) {
    return prefix && *prefix && bytes.starts_with(prefix);
}

// Splits the line end off the stored bytes; true when there was a "\n".
bool StripLineEnd(std::string_view& bytes) {
    const bool hadNewline = bytes.ends_with('\n');
    if (hadNewline) bytes.remove_suffix(1);
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    return hadNewline;
}

// Backslashes followed by "##" at the start: a text line escaped by
// EscapeLineStart (with at least one backslash) or a comment (none).
bool EscapedCommentStart(std::string_view bytes) {
    const std::size_t slashes = bytes.find_first_not_of('\\');
    return slashes != std::string_view::npos && bytes.substr(slashes).starts_with("##");
}

}  // namespace

bool ReadDataLineView(TextFile* f, std::string_view& bytes, const char* extraComment) {
    bytes = {};
    if (!f) return false;
    while (f->ReadPhysicalLine(bytes)) {
        if (StartsWith(bytes, "##") || StartsWith(bytes, extraComment)) continue;
        if (bytes.starts_with('\\') && EscapedCommentStart(bytes)) bytes.remove_prefix(1);
        return true;
    }
    bytes = {};
    return false;
}

bool ReadDataLineBytes(TextFile* f, std::string& bytes, const char* extraComment) {
    std::string_view line;
    const bool read = ReadDataLineView(f, line, extraComment);
    bytes.assign(line);
    return read;
}

std::string EscapeLineStart(std::string_view text) {
    std::string stored;
    if (EscapedCommentStart(text)) stored.push_back('\\');
    stored += text;
    return stored;
}

}  // namespace calcframe

int fgets_skip_comment(std::string& line, int size, calcframe::TextFile* f, const char* extraComment) {
    line.clear();
    std::string_view bytes;
    if (!calcframe::ReadDataLineView(f, bytes, extraComment)) return 0;
    const bool hadNewline = calcframe::StripLineEnd(bytes);
    const std::size_t limit = size > 2 ? static_cast<std::size_t>(size - 2) : 0;
    const bool tooLong = bytes.size() > limit;
    // Most record lines are plain ASCII: taken as they are, into the
    // caller's buffer, without a converted copy.
    if (bytes.size() <= calcframe::kMaxLineBytes && winport::IsAscii(bytes))
        line.assign(bytes);
    else
        line = winport::GbkToUtf8(bytes).text;
    if (bytes.size() > calcframe::kMaxLineBytes) line = winport::CutToGbkBytes(line, calcframe::kMaxLineBytes);
    if (hadNewline) line.push_back('\n');
    return tooLong ? 2 : 1;
}
