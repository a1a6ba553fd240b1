// Whitelists of the identifiers and types written into SQL text.

#include "localstore/identifiers.h"

#include <regex>

namespace localstore {

bool IsSafeIdentifier(std::string_view name) {
    if (name.empty()) return false;
    const auto isStart = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isStart(name.front())) return false;
    // Plain ASCII ranges keep the test independent of the locale.
    for (char c : name)
        if (!isStart(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::string QuoteIdentifier(std::string_view name) {
    // A name that passes cannot contain "]", so the brackets need no escaping.
    return IsSafeIdentifier(name) ? "[" + std::string(name) + "]" : std::string();
}

bool IsSafeTypeName(std::string_view type) {
    // Compiled once, and must match the whole text: "VARCHAR (50)" passes, "DOUBLE  PRECISION"
    // with two blanks does not.
    static const std::regex kType(
        R"([A-Za-z_][A-Za-z0-9_]*( [A-Za-z_][A-Za-z0-9_]*)* ?(\( *[0-9]+ *(, *[0-9]+ *)?\))?)");
    return type.empty() || std::regex_match(type.begin(), type.end(), kType);
}

}  // namespace localstore
