#pragma once
// The next data line of a text record (300 bytes a line, "##" lines
// skipped), and the notes of a record cut short, which name the line.

#include <string>
#include <string_view>

#include <calcframe/line_reader.h>
#include <calcframe/typed_format.h>

#include "piermodel/read_check.h"

namespace pier {

inline constexpr int kRecordLineBytes = 300;

// false at the end of the file, noted "<what>记录不完整：缺少第N行".
inline bool ReadRecordLine(calcframe::TextFile* f, std::string& line, std::string_view what,
                           int lineBytes = kRecordLineBytes) {
    if (fgets_skip_comment(line, lineBytes, f)) return true;
    NoteReadFault(calcframe::FormatTyped("%s记录不完整：缺少第%d行", what, static_cast<int>(f->LinesRead()) + 1));
    return false;
}

// Notes "<what>记录不完整：第N行" for the line just read, which lacks
// fields; false.
inline bool IncompleteRecord(calcframe::TextFile* f, std::string_view what) {
    NoteReadFault(calcframe::FormatTyped("%s记录不完整：第%d行", what, static_cast<int>(f->LinesRead())));
    return false;
}

}  // namespace pier
