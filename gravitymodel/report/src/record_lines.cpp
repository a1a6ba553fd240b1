#include "gravitymodel/record_lines.h"

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <quaytables/trim.h>
#include <winport/encoding.h>

namespace gravitymodel {

bool ReadRecordLine(calcframe::TextFile* f, int cap, std::string& line) {
    line.clear();
    return f && fgets_skip_comment(line, cap, f) != 0;
}

bool ReadTextLine(calcframe::TextFile* f, int cap, std::size_t maxBytes, std::string& text) {
    std::string line;
    if (!ReadRecordLine(f, cap, line)) return false;
    TrimRight(line, '\n');
    text = winport::CutToGbkBytes(line, maxBytes);
    return true;
}

std::string LineText(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

std::string TextLine(std::string_view text) { return calcframe::EscapeLineStart(LineText(text)); }

int ReadIntLine(calcframe::TextFile* f, int cap) {
    std::string line;
    int value = 0;
    if (ReadRecordLine(f, cap, line)) calcframe::vsscanf(line, "%d", &value);
    return value;
}

bool SkipRecordLines(calcframe::TextFile* f, int cap, int n) {
    std::string line;
    for (int i = 0; i < n; ++i)
        if (!ReadRecordLine(f, cap, line)) return false;
    return true;
}

}  // namespace gravitymodel
