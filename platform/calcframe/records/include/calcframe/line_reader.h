#pragma once
// The data-line reader of every text record format.

#include <string>
#include <string_view>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

namespace calcframe {

// Longest line fgets_skip_comment hands back; longer lines are cut there.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// The next line whose bytes do not start with "##" (nor extraComment),
// as stored, without its line end; false at the end of the file. No cap.
// A line of backslashes followed by "##" loses its first backslash (see
// EscapeLineStart).
CALCFRAME_EXPORT bool ReadDataLineBytes(TextFile* f, std::string& bytes, const char* extraComment = nullptr);
// The same as a view into the file's bytes (valid while the file lives).
CALCFRAME_EXPORT bool ReadDataLineView(TextFile* f, std::string_view& bytes, const char* extraComment = nullptr);

// A user text that starts a stored line, in the form the line reader hands
// back unchanged: a text of backslashes (none or more) followed by "##"
// gets one more backslash in front, so its line is no comment; every other
// text stays as it is, so files without such texts keep their bytes.
CALCFRAME_EXPORT std::string EscapeLineStart(std::string_view text);

}  // namespace calcframe

// Reads the next data line into `line` (UTF-8): lines starting "##" (and
// extraComment, when given) are skipped, empty lines are lines, "\r\n" comes
// back as "\n" and the "\n" is kept as fgets keeps it. Returns 1 for a line,
// 2 for a line longer than size - 2 GBK bytes (returned whole, at most
// kMaxLineBytes), 0 at the end of the file or for a null file.
CALCFRAME_EXPORT int fgets_skip_comment(std::string& line, int size, calcframe::TextFile* f,
                       const char* extraComment = nullptr);
