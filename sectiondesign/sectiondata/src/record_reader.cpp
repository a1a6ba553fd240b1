/*
 * Reads a record file line by line and remembers the first failure. After it, Next, Within and
 * both Count forms stop taking data, so callers can run a series of reads and check Complete once
 * at the end. A file that ends early leaves the fault text empty; Refuse is what sets it.
 */
#include "sectiondesign/detail/record_reader.h"

#include <algorithm>

#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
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

// A negative count becomes 0 without a fault, unlike in the form with bounds.
int RecordReader::Count() {
    int n = 0;
    Scan("%d", &n);
    return n < 0 ? 0 : n;
}

// Returns low on failure, which can also be a valid count: Count(3, 3) gives 3 either way. Callers
// must check Complete before they trust it.
int RecordReader::Count(int low, int high) {
    int n = 0;
    if (!Next()) return low;
    if (calcframe::vsscanf(line_, "%d", &n) != 1) {
        Refuse(calcframe::ReadStopText(*file_));
        return low;
    }
    if (n < low || n > high) {
        Refuse(calcframe::CountOutOfRangeText(*file_, n, low, high));
        return low;
    }
    return n;
}

bool RecordReader::Within(int value, int field, int low, int high) {
    if (!complete_) return false;
    if (value >= low && value <= high) return true;
    Refuse(FieldOutOfRangeText(*file_, field, value, low, high));
    return false;
}

// Later faults are dropped because they usually follow from the first.
void RecordReader::Refuse(std::string fault) {
    if (!complete_) return;
    complete_ = false;
    fault_ = std::move(fault);
}

std::string FieldOutOfRangeText(const calcframe::TextFile& file, int field, long long value, long long low,
                                long long high) {
    const std::size_t line = std::max<std::size_t>(file.LinesRead(), 1);
    return "第" + std::to_string(line) + "行第" + std::to_string(field) + "项的值" + std::to_string(value) + "不在" +
           std::to_string(low) + "…" + std::to_string(high) + "之内";
}

// An empty result means the version is within oldest and newest.
std::string VersionFaultText(const calcframe::TextFile& file, int version, int oldest, int newest) {
    if (version > newest)
        return "第" + std::to_string(std::max<std::size_t>(file.LinesRead(), 1)) + "行：" +
               calcframe::NewerVersionText(version, newest);
    if (version < oldest) return FieldOutOfRangeText(file, 1, version, oldest, newest);
    return "";
}

std::string OnOneLine(std::string_view text) {
    std::string out(text);
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string AsField(std::string_view text) {
    std::string out = OnOneLine(text);
    // For text of blanks only, the search finds nothing and the erase empties the string. Blanks
    // at the end stay.
    out.erase(0, out.find_first_not_of(" \t"));
    return out;
}

}  // namespace sectiondesign::detail
