#pragma once
// The line reader of the ship-load data file: every record line is read
// into a 300-byte line buffer and parsed field by field.

#include <string>

#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

namespace vesselloads::detail {

inline constexpr int kRecordLineBytes = 300;

// The next data line; false for a null file or at its end.
inline bool ReadRecordLine(calcframe::TextFile* f, std::string& line) {
    return f != nullptr && fgets_skip_comment(line, kRecordLineBytes, f) != 0;
}

}  // namespace vesselloads::detail
