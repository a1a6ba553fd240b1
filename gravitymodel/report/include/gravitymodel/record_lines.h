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
// bytes on a character boundary. false (text unchanged) at the end. A text
// that is as a whole a number that is not finite is noted to the thread's
// calcframe::NonFiniteWatch, as a number field would be.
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

// Whether `version`, field `field` of the line just read, is one that the
// record's format defines (oldest..newest). One above newest is a record of a
// newer program, noted (calcframe::NoteReadFault) in the newer-version text
// with the line named; one below oldest is noted with the line and field.
GRAVITYMODEL_EXPORT bool RecordVersionKnown(const calcframe::TextFile& f, int version, int oldest, int newest,
                                            int field);

// Whether `value`, the flag at field `field` of the line just read, is one
// of low..high that the format defines; else noted with the line and field.
GRAVITYMODEL_EXPORT bool RecordFlagKnown(const calcframe::TextFile& f, int value, int low, int high, int field);

// A record's version line (one number on a line of its own): false when the
// line is missing or holds no number, or its version is not oldest..newest
// (RecordVersionKnown).
GRAVITYMODEL_EXPORT bool ReadVersionLine(calcframe::TextFile* f, int cap, int oldest, int newest, int& version);

// Skips n data lines; false when the file ends first.
bool SkipRecordLines(calcframe::TextFile* f, int cap, int n);

}  // namespace gravitymodel
