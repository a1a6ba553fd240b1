// Where a number must not break.
#include "number_runs.h"

namespace calcframe::doc::detail {
namespace {

bool IsDigit(char16_t u) { return u >= '0' && u <= '9'; }
bool IsLatinLetter(char16_t u) { return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'); }

}  // namespace

bool IsMinusSign(const std::u16string& units, std::size_t i) {
    if (i >= units.size() || units[i] != '-' || i + 1 >= units.size()) return false;
    const char16_t next = units[i + 1];
    const bool numberFollows = IsDigit(next) || (next == '.' && i + 2 < units.size() && IsDigit(units[i + 2]));
    if (!numberFollows) return false;
    // A minus after a blank, a bracket or a Chinese character counts as a sign, because just ASCII
    // letters and digits before it make it a joining hyphen.
    return i == 0 || !(IsDigit(units[i - 1]) || IsLatinLetter(units[i - 1]));
}

bool IsUnitBlank(const std::u16string& units, std::size_t i) {
    // The neighbours on both sides must exist, so a blank at either end of the text fails. One
    // character after it decides: "3 bolts" passes like "3 kN".
    if (i == 0 || i + 1 >= units.size() || units[i] != ' ' || !IsDigit(units[i - 1])) return false;
    const char16_t next = units[i + 1];
    return IsLatinLetter(next) || next == '%' || next == u'°' || next == u'℃' || next == u'μ' ||
           next == u'‰';
}

}  // namespace calcframe::doc::detail
