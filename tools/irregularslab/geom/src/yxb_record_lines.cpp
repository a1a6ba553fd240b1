/*
 * Reads one line of a text record and strips its newline, reporting failure through false.
 */
#include "yxbgeom/yxb_record_lines.h"

#include <calcframe/line_reader.h>

bool ReadRecordLine(calcframe::TextFile* file, std::string& line) {
    if (!file || fgets_skip_comment(line, kYxbLineSize, file) == 0) return false;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
}
