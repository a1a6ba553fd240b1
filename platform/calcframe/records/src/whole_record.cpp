// The whole-record check of record readers.

#include "calcframe/whole_record.h"

#include <string_view>


namespace calcframe {

namespace {

// Data lines of stored bytes: every line but comment lines ("##").
int DataLines(std::string_view bytes) {
    int lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        if (bytes.substr(start, 2) != "##") ++lines;
        // A last line without '\n' is counted too: "a\n##b\nc" gives 2.
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool ReadWholeRecord(TextFile& f, const std::function<int(TextFile*)>& read,
                     const std::function<void(TextFile*)>& write) {
    if (f.BytesLeft() == 0) return false;
    const std::size_t start = f.Bytes().size() - f.BytesLeft();
    if (!read(&f)) return false;
    // With more data behind the record, the line comparison is skipped.
    if (f.BytesLeft() > 0) return true;
    const std::string_view taken = std::string_view(f.Bytes()).substr(start);
    auto copy = TextFile::ToMemory();
    write(copy.get());
    // The record reached the end of the file, so it is written again in memory and compared: 9
    // data lines taken where write yields 10 are refused, while extra lines are accepted.
    return DataLines(taken) >= DataLines(copy->Bytes());
}

}  // namespace calcframe
