/*
 * Reads record lines and checks the values on them. ReadRecordLine is the one place that takes a
 * line from the file; the text, integer, version and skip readers build on it. The version and
 * flag checks report against the line just read, so they must run before the next read.
 */
#include "gravitymodel/record_lines.h"

#include <charconv>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <quaytables/trim.h>
#include <winport/encoding.h>

namespace gravitymodel {

bool ReadRecordLine(calcframe::TextFile* f, int cap, std::string& line) {
    // Cleared first, so a false return never leaves the previous line in the buffer.
    line.clear();
    return f && fgets_skip_comment(line, cap, f) != 0;
}

bool ReadTextLine(calcframe::TextFile* f, int cap, std::size_t maxBytes, std::string& text) {
    std::string line;
    if (!ReadRecordLine(f, cap, line)) return false;
    // The line end goes before the cut, so it does not use up any of maxBytes.
    TrimRight(line, '\n');
    text = winport::CutToGbkBytes(line, maxBytes);
    // A text that is as a whole a number that is not finite ("nan", "inf",
    // "1e999": a layer number) is noted like such a number field, so that no
    // document or file of a run shows it.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Only a text consumed to its end counts as a number: "inf" does, while "12a" stops early and
    // stays plain text.
    if (!text.empty() && stop == end && (error == std::errc::result_out_of_range || !std::isfinite(value)))
        calcframe::ScanField(text, &value);
    return true;
}

std::string LineText(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

// Line breaks are replaced before escaping, so the escape judges the line start as it will be
// written.
std::string TextLine(std::string_view text) { return calcframe::EscapeLineStart(LineText(text)); }

int ReadIntLine(calcframe::TextFile* f, int cap) {
    std::string line;
    int value = 0;
    if (ReadRecordLine(f, cap, line)) calcframe::vsscanf(line, "%d", &value);
    return value;
}

bool RecordVersionKnown(const calcframe::TextFile& f, int version, int oldest, int newest, int field) {
    if (version > newest) {
        calcframe::NoteReadFault(calcframe::NewerRecordText(f, version, newest), true);
        return false;
    }
    if (version >= oldest) return true;
    calcframe::NoteReadFault(calcframe::FieldOutOfRangeText(f, field, "版本", version, oldest, newest));
    return false;
}

bool RecordFlagKnown(const calcframe::TextFile& f, int value, int low, int high, int field) {
    if (value >= low && value <= high) return true;
    calcframe::NoteReadFault(calcframe::FieldOutOfRangeText(f, field, "标志", value, low, high));
    return false;
}

bool ReadVersionLine(calcframe::TextFile* f, int cap, int oldest, int newest, int& version) {
    std::string line;
    // The conversion count tells a line without a number from a real version 0, which ReadIntLine
    // does not distinguish.
    if (!ReadRecordLine(f, cap, line) || calcframe::vsscanf(line, "%d", &version) != 1) return false;
    return RecordVersionKnown(*f, version, oldest, newest, 1);
}

bool SkipRecordLines(calcframe::TextFile* f, int cap, int n) {
    std::string line;
    // With n zero or negative nothing is read and the result is true.
    for (int i = 0; i < n; ++i)
        if (!ReadRecordLine(f, cap, line)) return false;
    return true;
}

}  // namespace gravitymodel
