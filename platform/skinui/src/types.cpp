// Parsing the skin's numbers and colours.

#include "skinui/types.h"

#include <cstdlib>
#include <vector>

namespace skinui {
namespace {

// Turns attribute text into rectangles, sizes and colours. Numbers collects decimal integers
// separated by blanks or commas, and ParseRect and ParseSize fill their fields from it in order,
// leaving fields without a number as constructed and ignoring extra numbers. ParseColour works on
// its own, in hexadecimal.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        while (*p == ' ' || *p == ',') ++p;
        if (*p == '\0') break;
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        // Nothing was read, so p would not advance and the loop would not end. "1,x,3" therefore
        // gives just 1.
        if (end == p) break;
        numbers.push_back(static_cast<int>(value));
        p = end;
    }
    return numbers;
}

}  // namespace

RECT ParseRect(const std::string& text) {
    const std::vector<int> n = Numbers(text);
    RECT rc;
    if (n.size() > 0) rc.left = n[0];
    if (n.size() > 1) rc.top = n[1];
    if (n.size() > 2) rc.right = n[2];
    if (n.size() > 3) rc.bottom = n[3];
    return rc;
}

SIZE ParseSize(const std::string& text) {
    const std::vector<int> n = Numbers(text);
    SIZE size;
    if (n.size() > 0) size.cx = n[0];
    if (n.size() > 1) size.cy = n[1];
    return size;
}

ARGB ParseColour(const std::string& text) {
    std::string digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
    if (!digits.empty() && digits.front() == '#') {
        digits.erase(0, 1);
    } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.erase(0, 2);
    }
    // "#2D6AB4" reads as 0x002D6AB4 and becomes 0xFF2D6AB4 below; eight digits keep the alpha they
    // state.
    const ARGB value = static_cast<ARGB>(std::strtoul(digits.c_str(), nullptr, 16));
    // Six digits: an opaque colour.
    return digits.size() == 6 ? (value | 0xFF000000u) : value;
}

}  // namespace skinui
