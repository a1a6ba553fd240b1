// Number-list texts of the machinery input.

#include "movingloadbeam/ldjx_number_list.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <calcframe/typed_format.h>

namespace {

// Turns typed number lists into floats for the machinery input. The callers' order is characters
// first, then expansion of repetitions such as 3*5, then conversion, each step relying on the one
// before. The character set has no signs and no exponents, so a text that passed holds no negative
// numbers. Failures return 0, and the expansion leaves the wording of its message to the caller.
bool IsNumberListChar(char c) { return (c >= '0' && c <= '9') || c == '*' || c == '.' || c == ' ' || c == ','; }
bool IsItemSeparator(char c) { return c == ' ' || c == ','; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string TrimWhite(const std::string& s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && IsWhite(s[a])) ++a;
    while (b > a && IsWhite(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// atoi's reading of the start of the text, saturating instead of
// overflowing.
long long RepeatCount(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    // The sign is consumed while it is tested, so the digits start at the next character.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long k = 0;
    // Capping at every digit keeps the product within long long however many digits follow:
    // 99999999999 gives 2147483647. Reading stops at the first other character, so 2.5 counts as
    // 2.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) k = std::min<long long>(k * 10 + (text[i] - '0'), INT_MAX);
    return negative ? -k : k;
}

}  // namespace

int CheckNumberChars(const std::string& text, std::string& message) {
    for (char c : text) {
        if (!IsNumberListChar(c)) {
            message = "输入字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!";
            return 0;
        }
    }
    return 1;
}

int ExpandNumberString(const char* text, std::vector<std::string>& items) {
    items.clear();
    if (!text) return 0;
    std::string item;
    for (const char* p = text;; ++p) {
        // Separators in a row give no empty items, so a comma followed by a space separates just
        // once.
        if (*p == '\0' || IsItemSeparator(*p)) {
            if (!item.empty()) items.push_back(std::move(item));
            // The string was moved from, so it is cleared to a known state before the next item.
            item.clear();
            if (*p == '\0') break;
        } else {
            item += *p;
        }
    }
    // Checked before expansion too, so that the subtraction of sizes further down cannot wrap
    // below zero.
    if (items.size() > kLdjxMaxNumberItems) return 0;
    std::size_t j = 0;
    while (j < items.size()) {
        items[j] = TrimWhite(items[j]);
        const std::size_t star = items[j].find('*');
        if (star == std::string::npos) {
            ++j;
            continue;
        }
        // A star needs something on both sides: *5 and 5* are refused.
        if (star == 0 || star + 1 == items[j].size()) return 0;
        const long long k = RepeatCount(items[j].substr(0, star));
        if (k <= 0) {
            // A count of 0 drops the item. The index stays, because the next item has moved into
            // this place.
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
            continue;
        }
        // An item repeated k times adds k - 1 entries. Testing this before the insertion keeps a
        // huge count from allocating memory.
        if (static_cast<unsigned long long>(k) - 1 > kLdjxMaxNumberItems - items.size()) return 0;
        items[j] = items[j].substr(star + 1);
        // For 3*5 7 the first item becomes 5 and two copies go in front of it, giving 5, 5, 5, 7.
        // The standard allows inserting an element of the same vector.
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(j), static_cast<std::size_t>(k - 1), items[j]);
        // Steps over all the copies, so they are not examined again.
        j += static_cast<std::size_t>(k);
    }
    return 1;
}

int ExpandNumberCString(const std::string& text, std::vector<std::string>& items) {
    // An empty text returns 0, whereas one with only separators returns 1 with no items;
    // StringsToFloats then refuses the empty list.
    if (text.empty()) {
        items.clear();
        return 0;
    }
    return ExpandNumberString(text.c_str(), items);
}

int StringsToFloats(const std::vector<std::string>& items, std::vector<float>& values, std::string& message,
                    int rangeOn, float minimum, float maximum) {
    if (items.empty()) {
        message = "没有有效数据!";
        return 0;
    }
    values.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::string& item = items[k];
        // The conversion would read 1.2.3 as 1.2 without complaint, so a second point is refused
        // here.
        if (std::count(item.begin(), item.end(), '.') >= 2) {
            message = calcframe::FormatTyped("数据%s是无效数值!", item);
            return 0;
        }
        values[k] = static_cast<float>(std::atof(item.c_str()));
        // The bounds count only when rangeOn is set, with a slack of 1e-6 for values on the edge.
        if (rangeOn && (values[k] < minimum - 1e-6 || values[k] > maximum + 1e-6)) {
            message = calcframe::FormatTyped("数据%s超出范围!\n应该在%f到%f之间!", item, minimum, maximum);
            return 0;
        }
    }
    return 1;
}

int MakeNumberedStrings(int first, int count, const std::string& prefix, std::vector<std::string>& out) {
    out.clear();
    // A first of 1, a count of 3 and the prefix S give S1, S2 and S3; a count of 0 or less gives
    // an empty list.
    for (int i = 0; i < count; ++i) out.push_back(calcframe::FormatTyped("%s%d", prefix, first + i));
    return 1;
}

// Takes off returns and newlines in any mix at the end; trailing spaces stay.
void TrimLineEnd(std::string& text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
}
