/*
 * Turns comma-separated record lines into typed values. ScanFields walks a scanf-like format and
 * the line side by side: ParseScanConversion classifies a conversion, FieldCursor finds the field
 * it takes, and Assign hands that to the ScanField overload for the target's type. ScanNext
 * instead takes one token per call and resumes at a thread-local position, so sscanf_next_begin
 * has to run before a new text is started. While converting, ScanField reports odd numbers to the
 * watch installed on the thread, if there is one.
 */
#include "calcframe/field_scan.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include <winport/format.h>

#include "calcframe/text_file.h"

namespace calcframe {
namespace {

// The innermost live watch of this thread, null when none is installed. Each watch keeps the one
// it replaced in outer_, so nested watches form a stack.
thread_local NonFiniteWatch* g_nonFiniteWatch = nullptr;
thread_local PartialFieldWatch* g_partialFieldWatch = nullptr;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The field without its blanks on either side.
std::string_view Trimmed(std::string_view field) {
    field = SkipBlanks(field);
    while (!field.empty() && (IsBlank(field.back()) || field.back() == '\r')) field.remove_suffix(1);
    return field;
}

// Notes `field` to the partial-field watch unless the number ended at
// `end` of `text` with only blanks after it.
void NoteUnlessWhole(std::string_view field, const std::string& text, const char* end) {
    if (!g_partialFieldWatch) return;
    // `end` points into text's own buffer, so the difference is the count of characters the number
    // used. "12abc" gives 2 and leaves "abc", which is noted; "12 " leaves a blank, which is not.
    // A count of 0 means there was no number at all.
    const std::size_t taken = static_cast<std::size_t>(end - text.c_str());
    if (taken == 0 || !Trimmed(std::string_view(text).substr(taken)).empty()) g_partialFieldWatch->Note(field);
}

bool IsBlankField(std::string_view field) { return SkipBlanks(field).empty(); }

enum class Kind { Int, Float, Double, Text, Skip, Unknown };

// The conversion at format[start] == '%' (not "%%"): its kind and length.
Kind ParseScanConversion(std::string_view format, std::size_t start, std::size_t& length) {
    std::size_t i = start + 1;
    // Reads past the end give '\0', so a format that stops in the middle of a conversion ends as
    // Unknown instead of running over.
    auto at = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
    bool skip = false;
    if (at(i) == '*') {
        skip = true;
        ++i;
    }
    while ((at(i) >= '0' && at(i) <= '9') || at(i) == '.') ++i;
    bool isLong = false;
    // Only l and L matter, and only for f and e: "%f" wants a float target, "%lf" a double one.
    // "%ld" still wants an int, and "%g" wants a double without any prefix.
    while (at(i) == 'l' || at(i) == 'h' || at(i) == 'L') {
        isLong = isLong || at(i) == 'l' || at(i) == 'L';
        ++i;
    }
    Kind kind = Kind::Unknown;
    switch (at(i)) {
    case 'd': case 'i': case 'u': kind = Kind::Int; break;
    case 'f': case 'e': kind = isLong ? Kind::Double : Kind::Float; break;
    case 'g': kind = Kind::Double; break;
    case 's': kind = Kind::Text; break;
    default: break;
    }
    // An unknown letter is left out of the length, so the caller resumes on it. That also makes a
    // bare "%*" work: in "%*,%d" the length is 2 and the comma is still seen as a separator.
    if (kind != Kind::Unknown) ++i;
    length = i - start;
    if (skip) return Kind::Skip;  // "%*" with or without a conversion letter
    return kind;
}

// True when the field was stored. The target must hold exactly the pointer type of the conversion;
// a mismatch asserts in debug builds and otherwise returns false with nothing written.
bool Assign(Kind kind, std::string_view field, const ScanTarget& target) {
    switch (kind) {
    case Kind::Int:
        if (auto* p = std::get_if<int*>(&target)) return ScanField(field, *p);
        break;
    case Kind::Float:
        if (auto* p = std::get_if<float*>(&target)) return ScanField(field, *p);
        break;
    case Kind::Double:
        if (auto* p = std::get_if<double*>(&target)) return ScanField(field, *p);
        break;
    case Kind::Text:
        if (auto* p = std::get_if<std::string*>(&target)) return ScanField(field, *p);
        break;
    case Kind::Skip:
    case Kind::Unknown:
        return false;
    }
    assert(!"vsscanf: the target's type does not match the conversion");
    return false;
}

// Where ScanNext goes on in its text. It is an offset with no tie to a particular string, and it
// is separate for each thread.
thread_local std::size_t g_nextPosition = 0;

// The fields of a line as SplitFields gives them, walked in order without
// building the list (the scan of every record line would allocate it).
class FieldCursor {
public:
    explicit FieldCursor(std::string_view line) {
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        rest_ = line;
        present_ = !line.empty();
    }
    // The field numbered `index` (never below one asked before); false
    // when the line has fewer fields.
    bool At(std::size_t index, std::string_view& field) {
        // Moves forward only and remembers where it stopped, so scanning a whole line passes over
        // it once. Empty fields count: in "a,,b" field 1 is present and empty, field 2 is "b".
        // Once the commas run out, present_ stays false for later calls.
        while (present_ && index_ < index) {
            const std::size_t comma = rest_.find(',');
            if (comma == std::string_view::npos) {
                present_ = false;
                break;
            }
            rest_.remove_prefix(comma + 1);
            ++index_;
        }
        if (!present_) return false;
        field = rest_.substr(0, rest_.find(','));
        return true;
    }

private:
    std::string_view rest_;  // from the field numbered index_ on
    std::size_t index_ = 0;
    bool present_ = false;
};

}  // namespace

// "a,,b\n" gives "a", "" and "b"; "a," gives "a" and ""; an empty line gives no fields. The views
// point into the caller's line and are valid only as long as its characters are.
std::vector<std::string_view> SplitFields(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields;
    if (line.empty()) return fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// A blank field is a valid 0. Text that does not start with a number returns false and leaves *out
// as it was; a number with a tail, such as "12abc", stores 12 and returns true.
bool ScanField(std::string_view field, double* out) {
    if (!out) return false;
    if (IsBlankField(field)) {
        *out = 0;
        return true;
    }
    // The number parser needs zero-terminated text, and a view into the line does not end at the
    // field, hence the copy.
    const std::string text(SkipBlanks(field));
    char* end = nullptr;
    const double value = winport::StrToDouble(text.c_str(), &end);
    // Runs before the check for a missing number, so that a field like "abc" is noted as well.
    NoteUnlessWhole(field, text, end);
    if (end == text.c_str()) return false;
    if (!std::isfinite(value) && g_nonFiniteWatch) g_nonFiniteWatch->Note(field);
    *out = value;
    return true;
}

// Converts through the double overload, which already notes infinities and NaN. The range check
// comes before the cast because casting a finite double outside the float range is undefined: 1e39
// is stored as infinity.
bool ScanField(std::string_view field, float* out) {
    double value = 0;
    if (!out || !ScanField(field, &value)) return false;
    // A double beyond the float range has no float value: infinity, noted.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        if (g_nonFiniteWatch) g_nonFiniteWatch->Note(field);
        *out = std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value > 0 ? 1 : -1));
        return true;
    }
    *out = static_cast<float>(value);
    return true;
}

// Watches must be destroyed in the reverse order of their creation, on the same thread, as locals
// in nested scopes are; otherwise outer_ would restore the wrong one.
NonFiniteWatch::NonFiniteWatch() : outer_(g_nonFiniteWatch) { g_nonFiniteWatch = this; }

// Only the address is kept, so the file has to outlive the watch; Note asks it for the line count.
NonFiniteWatch::NonFiniteWatch(const TextFile& file) : NonFiniteWatch() { file_ = &file; }

NonFiniteWatch::~NonFiniteWatch() { g_nonFiniteWatch = outer_; }

void NonFiniteWatch::Note(std::string_view field) {
    field = SkipBlanks(field);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    // Only the first noted field is kept, together with the number of lines read at that moment,
    // so a later one cannot move the reported place.
    if (!first_.empty()) return;
    first_ = std::string(field);
    if (file_) linesRead_ = file_->LinesRead();
}

PartialFieldWatch::PartialFieldWatch() : outer_(g_partialFieldWatch) { g_partialFieldWatch = this; }

PartialFieldWatch::~PartialFieldWatch() { g_partialFieldWatch = outer_; }

void PartialFieldWatch::Note(std::string_view field) {
    if (first_.empty()) first_ = std::string(Trimmed(field));
}

// Takes the leading whole number and clamps it to the int range: "2.5" stores 2 and is noted as
// partial. Blank fields are 0, as for the other numbers.
bool ScanField(std::string_view field, int* out) {
    if (!out) return false;
    if (IsBlankField(field)) {
        *out = 0;
        return true;
    }
    const std::string text(SkipBlanks(field));
    // A number no int holds ("nan", "1e308", 1e12) is no whole number of
    // the record: noted, not taken for the digits that lead it or clamped.
    if (g_nonFiniteWatch) {
        char* realEnd = nullptr;
        const double real = winport::StrToDouble(text.c_str(), &realEnd);
        // The comparison is negated so that NaN, which fails every comparison, is noted too.
        if (realEnd != text.c_str() && !(std::fabs(real) <= INT_MAX)) g_nonFiniteWatch->Note(field);
    }
    char* end = nullptr;
    const long value = winport::StrToLong(text.c_str(), &end, 10);
    NoteUnlessWhole(field, text, end);
    if (end == text.c_str()) return false;
    // NoteUnlessWhole sees nothing wrong with "3000000000", since all its digits were used. The
    // clamping is therefore noted here.
    if ((value < INT_MIN || value > INT_MAX) && g_partialFieldWatch) g_partialFieldWatch->Note(field);
    *out = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    return true;
}

// Only leading blanks go. Blanks inside and after the text stay, unlike with the standard "%s",
// and a blank field stores "" and counts as stored.
bool ScanField(std::string_view field, std::string* out) {
    if (!out) return false;
    out->assign(SkipBlanks(field));
    return true;
}

// Returns how many targets were stored. Unlike sscanf it does not stop at a field that fails to
// convert.
int ScanFields(std::string_view line, std::string_view format, std::span<const ScanTarget> targets) {
    FieldCursor fields(line);
    std::size_t field = 0;
    std::size_t target = 0;
    bool segmentUsed = false;  // a conversion took a field since the last comma
    int assigned = 0;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == ',') {
            // A format segment without a conversion still passes over one field. With "%d,,%f" and
            // the line "1,2,3.5", the second comma skips field 1, so the float gets 3.5.
            if (!segmentUsed) ++field;
            segmentUsed = false;
            ++i;
            continue;
        }
        if (c != '%' || (i + 1 < format.size() && format[i + 1] == '%')) {
            i += c == '%' ? 2 : 1;
            continue;
        }
        std::size_t length = 0;
        const Kind kind = ParseScanConversion(format, i, length);
        i += length;
        if (kind == Kind::Unknown) {
            assert(!"vsscanf: unsupported conversion");
            continue;
        }
        segmentUsed = true;
        std::string_view text;
        const bool present = fields.At(field, text);
        ++field;
        if (kind == Kind::Skip) continue;
        if (target >= targets.size()) break;
        if (present && Assign(kind, text, targets[target])) ++assigned;
        // Advances even when the field was missing or bad, which keeps later targets on their own
        // fields: "1,x,3" with "%d,%d,%d" fills the first and third and returns 2.
        ++target;
    }
    return assigned;
}

// Commas, blanks and line ends all separate tokens, and a run of them counts as one, so "1,,2"
// gives 1 and then 2 with no empty field between. Returns 0 at the end of the text.
int ScanNext(std::string_view text, std::string_view format, const ScanTarget& target) {
    auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = g_nextPosition;
    while (begin < text.size() && isSeparator(text[begin])) ++begin;
    if (begin >= text.size()) {
        g_nextPosition = text.size();
        return 0;
    }
    std::size_t end = begin;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    // The token is used up before conversion, so a failed one is not offered again on the next
    // call.
    g_nextPosition = end;
    const std::size_t percent = format.find('%');
    if (percent == std::string_view::npos) return 0;
    std::size_t length = 0;
    const Kind kind = ParseScanConversion(format, percent, length);
    return Assign(kind, text.substr(begin, end - begin), target) ? 1 : 0;
}

}  // namespace calcframe

void sscanf_next_begin() { calcframe::g_nextPosition = 0; }

// Cuts the first field off p and returns 1, or returns 0 once only blanks are left. "5,,7" yields
// three units because the empty middle field counts, while "5," yields one. A null `out` just
// skips the field.
int read_one_unit_from_string(std::string_view& p, int* out) {
    if (calcframe::SkipBlanks(p).empty()) {
        p = {};
        return 0;
    }
    const std::size_t comma = p.find(',');
    const std::string_view field = p.substr(0, comma);
    p = comma == std::string_view::npos ? std::string_view{} : p.substr(comma + 1);
    if (out) *out = winport::Atoi(field);
    return 1;
}
