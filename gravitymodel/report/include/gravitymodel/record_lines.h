#pragma once
// Line access of the data model's text records: the next data line (lines
// starting "##" skipped) under a line cap, and a text that stands on a line
// of its own (names, numbers) cut at a GBK byte count.

#include <cstddef>
#include <string>
#include <string_view>

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

// The line caps of the records: most records' lines, the long lines of the
// soil domains and the wall openings, the short lines of the layer, load
// kind and wave records.
inline constexpr int kRecordLineCap = 300;
inline constexpr int kLongRecordLineCap = 490;
inline constexpr int kShortRecordLineCap = 290;

// The next data line with its line end; an over-long line comes back whole.
// false at the end of the file or for a null file (line emptied).
GRAVITYMODEL_EXPORT bool ReadRecordLine(calcframe::TextFile* f, int cap, std::string& line);

// The next data line as a text: its line end removed, cut to maxBytes GBK
// bytes on a character boundary. false (text unchanged) at the end.
GRAVITYMODEL_EXPORT bool ReadTextLine(calcframe::TextFile* f, int cap, std::size_t maxBytes, std::string& text);

// A text to be written inside a line: every CR or LF becomes a blank, so
// the text stays one line.
std::string LineText(std::string_view text);

// A text to be written on a line of its own (or at the start of a line):
// LineText, and escaped where it would read as a comment line, so that
// ReadTextLine returns it unchanged.
GRAVITYMODEL_EXPORT std::string TextLine(std::string_view text);

// The integer of the next data line (a record's version or count line);
// 0 when the line is missing or holds no number.
int ReadIntLine(calcframe::TextFile* f, int cap);

// Skips n data lines; false when the file ends first.
bool SkipRecordLines(calcframe::TextFile* f, int cap, int n);

}  // namespace gravitymodel
