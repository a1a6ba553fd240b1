#pragma once
// Line-by-line reading of the deck-load records: a record is read into a
// scratch object and taken only when every line was there, every number
// finite and every count within its bound and the lines left.

#include <cstddef>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

namespace piercalc::deckloads {

// Line limits of the records.
inline constexpr int kShortLine = 300;  // additional force
inline constexpr int kLine = 490;
inline constexpr int kNameLine = 290;   // combination names

class RecordLines {
public:
    RecordLines(calcframe::TextFile* f, int limit) : f_(f), limit_(limit) {}

    // The next data line as stored, its line end removed; like the C
    // strings it was read into, it ends at a NUL byte.
    bool Line(std::string& out) {
        if (!ok_ || !fgets_skip_comment(out, limit_, f_)) return ok_ = false;
        if (const auto nul = out.find('\0'); nul != std::string::npos) out.erase(nul);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        return true;
    }
    template <class... T>
    bool Scan(const char* format, T*... out) {
        if (!Line(line_)) return false;
        calcframe::vsscanf(line_, format, out...);
        return true;
    }
    // A name alone on its line, up to a comma (an empty line is an empty
    // name), cut to `maxBytes` GBK bytes when given. Carriage returns that
    // end it would be written before the line feed and read back as the
    // line's end: they are no part of it.
    bool Name(std::string& name, std::size_t maxBytes = 0) {
        name.clear();
        if (!Scan("%s\n", &name)) return false;
        if (maxBytes > 0) name = winport::CutToGbkBytes(name, maxBytes);
        while (!name.empty() && name.back() == '\r') name.pop_back();
        return true;
    }
    // A count of records of at least `linesEach` lines each.
    bool Count(int n, int max, std::size_t linesEach = 1) {
        return ok_ = ok_ && n >= 0 && n <= max && static_cast<std::size_t>(n) * linesEach <= f_->BytesLeft();
    }
    // A nested record's result.
    bool Take(int result) { return ok_ = ok_ && result != 0; }
    bool ok() const { return ok_ && watch_.First().empty(); }

private:
    calcframe::TextFile* f_;
    int limit_;
    std::string line_;
    bool ok_ = true;
    calcframe::NonFiniteWatch watch_;
};

// Reads a record into a copy of the object, taking it only when whole.
template <class T, class ReadFn>
int LoadWhole(T& target, calcframe::TextFile* f, ReadFn read) {
    if (!f) return 0;
    T scratch(target);
    if (!read(scratch)) return 0;
    target = std::move(scratch);
    return 1;
}

}  // namespace piercalc::deckloads
