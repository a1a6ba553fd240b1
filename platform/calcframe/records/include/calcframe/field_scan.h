#pragma once
// The field scanner of the text records. A line is split at every comma;
// each conversion of the format takes the next field. Conversions:
// %d %i %u %ld -> int, %f %e -> float, %g %lf %lg %le -> double,
// %s -> std::string (leading blanks skipped, up to the comma), %* skips a
// field; widths are ignored. Other format text only separates, and a comma
// of the format with no conversion before it skips a field.
//
// A present empty or blank field gives 0 or "" and counts; an absent field
// or text that does not parse keeps the target and does not count. Numbers
// skip leading blanks and take the longest valid prefix, in the C locale.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calcframe_export.h"

namespace calcframe {

class TextFile;

using ScanTarget = std::variant<int*, float*, double*, std::string*>;

// The fields of a line (its "\r\n" or "\n" removed); none for an empty line.
CALCFRAME_EXPORT std::vector<std::string_view> SplitFields(std::string_view line);

// One field into a number or text by the rules above; false when kept.
CALCFRAME_EXPORT bool ScanField(std::string_view field, int* out);
CALCFRAME_EXPORT bool ScanField(std::string_view field, float* out);
CALCFRAME_EXPORT bool ScanField(std::string_view field, double* out);
CALCFRAME_EXPORT bool ScanField(std::string_view field, std::string* out);

// Returns the number of targets assigned. A conversion whose target has the
// wrong type asserts (and is not assigned).
CALCFRAME_EXPORT int ScanFields(std::string_view line, std::string_view format, std::span<const ScanTarget> targets);

template <class... T>
int vsscanf(std::string_view line, std::string_view format, T*... out) {
    const ScanTarget targets[] = {ScanTarget(out)..., ScanTarget(static_cast<int*>(nullptr))};
    return ScanFields(line, format, std::span<const ScanTarget>(targets, sizeof...(T)));
}

// One value at a time (see sscanf_next).
CALCFRAME_EXPORT int ScanNext(std::string_view text, std::string_view format, const ScanTarget& target);

// While one is alive on a thread, the number fields scanned there that are
// not finite (nan, inf, or beyond the range of their float or double
// target, which then gets an infinity, or of their int target) are noted: a
// file reader refuses a file that holds one. Watches nest; the innermost
// notes. A watch over a file also notes where its reader stood, so that
// the refusal names the line.
class CALCFRAME_EXPORT NonFiniteWatch {
public:
    NonFiniteWatch();
    explicit NonFiniteWatch(const TextFile& file);
    ~NonFiniteWatch();
    NonFiniteWatch(const NonFiniteWatch&) = delete;
    NonFiniteWatch& operator=(const NonFiniteWatch&) = delete;

    // The first such field as it stood in the file, or "" for none.
    const std::string& First() const { return first_; }
    // The lines the watched file's reader had taken when the first field
    // was noted; none without a file or a field.
    std::optional<std::size_t> LinesReadAtFirst() const { return linesRead_; }
    void Note(std::string_view field);

private:
    NonFiniteWatch* outer_;
    const TextFile* file_ = nullptr;
    std::string first_;
    std::optional<std::size_t> linesRead_;
};

// While one is alive on a thread, the number fields scanned there that are
// not taken whole are noted: text that does not parse, a number followed by
// more than blanks ("1e308" or "1.5" for an int), or a whole number beyond
// an int. A reader that must not replace a value with another refuses a
// file that holds one. Watches nest; the innermost notes.
class CALCFRAME_EXPORT PartialFieldWatch {
public:
    PartialFieldWatch();
    ~PartialFieldWatch();
    PartialFieldWatch(const PartialFieldWatch&) = delete;
    PartialFieldWatch& operator=(const PartialFieldWatch&) = delete;

    // The first such field as it stood in the file, or "" for none.
    const std::string& First() const { return first_; }
    void Note(std::string_view field);

private:
    PartialFieldWatch* outer_;
    std::string first_;
};

}  // namespace calcframe

// Resets the thread's position for sscanf_next.
CALCFRAME_EXPORT void sscanf_next_begin();

// Takes the next value of `text` after the thread's position; values are
// separated by commas or blanks. 1 when a value was taken, 0 at the end (or
// when the value does not parse; the position moves past it).
template <class T>
int sscanf_next(std::string_view text, std::string_view format, T* out) {
    return calcframe::ScanNext(text, format, calcframe::ScanTarget(out));
}

// The next comma-separated integer of p (atoi rules); p moves past it.
// 0 when nothing is left.
CALCFRAME_EXPORT int read_one_unit_from_string(std::string_view& p, int* out);
