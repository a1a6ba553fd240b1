/*
 * Writes a tag as a line of its own and checks for it on reading. CheckTagLine consumes one
 * physical line even when it does not match, and the three-argument form also reports a higher
 * number on the same tag.
 */
#include "calcframe/tag_line.h"

#include <winport/encoding.h>

namespace calcframe {

namespace {

// At most 18 digits, so that the number fits a long long.
constexpr std::size_t kMaxTagDigits = 18;

std::size_t TrailingDigits(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[text.size() - 1 - digits] >= '0' && text[text.size() - 1 - digits] <= '9')
        ++digits;
    return digits;
}

long long NumberOf(std::string_view digits) {
    long long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

int WriteTagLine(TextFile* f, std::string_view tag) {
    if (!f) return 0;
    f->Puts(tag);
    f->Puts("\n");
    return 1;
}

int CheckTagLine(TextFile* f, std::string_view tag) {
    long long newer = 0;
    return CheckTagLine(f, tag, newer);
}

int CheckTagLine(TextFile* f, std::string_view tag, long long& newer) {
    newer = 0;
    std::string line;
    if (!f || !f->ReadPhysicalLine(line)) return 0;
    if (line.ends_with('\n')) line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
    // The line holds raw file bytes, so the tag is converted to GBK before the two are compared.
    const std::string stored = winport::Utf8ToGbk(tag).text;
    if (line == stored) return 1;
    const std::size_t tagDigits = TrailingDigits(stored);
    const std::size_t lineDigits = TrailingDigits(line);
    if (tagDigits == 0 || lineDigits == 0 || lineDigits > kMaxTagDigits || tagDigits > kMaxTagDigits) return 0;
    const std::string_view family(stored.data(), stored.size() - tagDigits);
    if (std::string_view(line).substr(0, line.size() - lineDigits) != family) return 0;
    const long long number = NumberOf(std::string_view(line).substr(line.size() - lineDigits));
    // With tag WharfKXB_V10, a line WharfKXB_V12 has the same family and sets newer to 12, while
    // WharfKXB_V9 leaves it 0; both return 0, as neither matches exactly.
    if (number > NumberOf(std::string_view(stored).substr(family.size()))) newer = number;
    return 0;
}

long long TagVersion(std::string_view tag) {
    const std::size_t digits = TrailingDigits(tag);
    // A result of 0 also stands for a tag without a usable number.
    return digits == 0 || digits > kMaxTagDigits ? 0 : NumberOf(tag.substr(tag.size() - digits));
}

}  // namespace calcframe
