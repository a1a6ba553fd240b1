#include "sectiondesign/detail/record_reader.h"

#include <calcframe/line_reader.h>
#include <winport/encoding.h>

namespace sectiondesign::detail {

bool RecordReader::Next() {
    line_.clear();
    cut_ = false;
    if (!complete_) return false;
    const int rc = fgets_skip_comment(line_, size_, file_);
    if (rc == 0) {
        complete_ = false;
        return false;
    }
    if (!line_.empty() && line_.back() == '\n') line_.pop_back();
    if (rc == 2) {
        // What fgets would have put in the buffer: size - 1 bytes.
        line_ = winport::CutToGbkBytes(line_, static_cast<std::size_t>(size_ - 1));
        cut_ = true;
    }
    return true;
}

int RecordReader::Count() {
    int n = 0;
    Scan("%d", &n);
    return n < 0 ? 0 : n;
}

std::string OnOneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string AsField(std::string_view text) {
    std::string out = OnOneLine(text);
    out.erase(0, out.find_first_not_of(" \t"));
    return out;
}

}  // namespace sectiondesign::detail
