#pragma once
// Reads the member records line by line as a fixed buffer of the format's
// size would hold them, without the old fixed-buffer faults: an over-long
// line is consumed whole (later lines never shift) and yields the part that
// fits the buffer; the first read past the end marks the reader as short,
// and every later read fails as well.

#include <string>
#include <string_view>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

namespace sectiondesign::detail {

// The buffer size of most member records' lines.
inline constexpr int kLineBuffer = 490;

class RecordReader {
public:
    RecordReader(calcframe::TextFile* f, int bufferSize) : file_(f), size_(bufferSize) {}

    // The next data line, without its line end; false at the end.
    bool Next();
    // Next() and scans the line into the targets; false at the end.
    template <class... T>
    bool Scan(std::string_view format, T*... out) {
        if (!Next()) return false;
        calcframe::vsscanf(line_, format, out...);
        return true;
    }
    // A count line: the value, bounded below by 0 (0 at the end).
    int Count();
    // A count line whose value must lie within low…high: the value, or low
    // when the reader stops (the count out of range is the fault).
    int Count(int low, int high);
    // Whether `value`, field `field` (from 1) of the line just read, lies
    // within low…high; otherwise the reader stops with line and field named.
    bool Within(int value, int field, int low, int high);
    // Stops the reader with `fault`: this and every later read fail.
    void Refuse(std::string fault);
    // Why the reader stopped before the end of its record, or "".
    const std::string& Fault() const { return fault_; }
    calcframe::TextFile& File() const { return *file_; }

    const std::string& Line() const { return line_; }
    // Whether the last line was longer than the buffer holds.
    bool WasCut() const { return cut_; }
    // False once a read found the end of the file.
    bool Complete() const { return complete_; }

private:
    calcframe::TextFile* file_;
    int size_;
    std::string line_;
    bool cut_ = false;
    bool complete_ = true;
    std::string fault_;
};

// A whole-number field of the line a reader over `file` has just taken that
// lies outside low…high, naming the line and the field (from 1).
std::string FieldOutOfRangeText(const calcframe::TextFile& file, int field, long long value, long long low,
                                long long high);

// A version (field 1 of the line a reader over `file` has just taken)
// outside oldest…newest: the newer-version text naming the line when it is
// above newest, else the field out of range; "" within.
std::string VersionFaultText(const calcframe::TextFile& file, int version, int oldest, int newest);

// The text with every line break turned into a blank, so a stored text stays
// on its own line.
std::string OnOneLine(std::string_view text);

// The text as a comma-separated field stores it: on one line, and without the
// leading blanks a field read skips, so the field reads back as written.
std::string AsField(std::string_view text);

}  // namespace sectiondesign::detail
