#pragma once
// The next data line of a text record (300 bytes a line, "##" lines
// skipped); a missing line is noted "<what>记录不完整".

#include <string>
#include <string_view>

#include <calcframe/line_reader.h>

#include "piermodel/read_check.h"

namespace pier {

inline constexpr int kRecordLineBytes = 300;

inline bool ReadRecordLine(calcframe::TextFile* f, std::string& line, std::string_view what) {
    if (fgets_skip_comment(line, kRecordLineBytes, f)) return true;
    NoteReadFault(std::string(what) + "记录不完整");
    return false;
}

// Notes "<what>记录不完整" and gives false: a line without all its fields.
inline bool IncompleteRecord(std::string_view what) {
    NoteReadFault(std::string(what) + "记录不完整");
    return false;
}

}  // namespace pier
