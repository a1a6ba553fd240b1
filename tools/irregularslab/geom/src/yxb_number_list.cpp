/*
 * Turns typed text such as "2*3000 1500" into a flat list of items and back, and makes numbered
 * names. Parsing splits the text first and then expands the repeats in place; joining folds equal
 * neighbours into repeats again. Items stay text throughout, so "3" and "3.0" are not folded
 * together.
 */
#include "yxbgeom/yxb_number_list.h"

#include <calcframe/typed_format.h>
#include <winport/format.h>

namespace {
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}
}  // namespace

// The list is cleared at once and expanded in place, so after a 0 its contents are not usable.
int ParseNumberList(std::string_view text, std::vector<std::string>& list) {
    list.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !IsSeparator(text[j])) ++j;
        list.emplace_back(text.substr(i, j - i));
        i = j;
    }
    for (std::size_t k = 0; k < list.size();) {
        std::string item = Trim(list[k]);
        const auto star = item.find('*');
        if (star == std::string::npos) {
            list[k] = std::move(item);
            ++k;
            continue;
        }
        // Refuses a repeat with no count or no value, such as "*5" or "3*".
        if (star == 0 || star + 1 == item.size()) return 0;
        const int n = winport::Atoi(std::string_view(item).substr(0, star));
        if (n <= 0) return 0;
        // The item itself is replaced, hence the minus one: 3 items with a repeat of 4 become 6.
        // Tested before the insert, so a huge repeat never allocates.
        if (list.size() - 1 + static_cast<std::size_t>(n) > kMaxNumberListItems) return 0;
        const std::string value = item.substr(star + 1);
        list[k] = value;
        // Adds n - 1 copies beside the one already stored, and k then steps over all n so that
        // none is parsed again.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(k), static_cast<std::size_t>(n - 1), value);
        k += static_cast<std::size_t>(n);
    }
    return 1;
}

// `text` is written only at the end: an empty list returns 1 and a blank item 0, both leaving it
// untouched.
int JoinNumberList(const std::vector<std::string>& list, std::string& text) {
    if (list.empty()) return 1;
    std::vector<std::string> items;
    items.reserve(list.size());
    for (const std::string& raw : list) {
        items.push_back(Trim(raw));
        if (items.back().empty()) return 0;
    }
    std::string out;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i + 1;
        while (j < items.size() && items[j] == items[i]) ++j;
        const int run = static_cast<int>(j - i);
        // Three items of 1500 become "3*1500 "; the trailing blank is a separator that
        // ParseNumberList skips.
        out += run >= 2 ? calcframe::FormatTyped("%d*%s ", run, items[i]) : calcframe::FormatTyped("%s ", items[i]);
        i = j;
    }
    text = std::move(out);
    return 1;
}

std::vector<std::string> MakeNumberedNames(int first, int count, const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(calcframe::FormatTyped("%s%d", prefix, first + i));
    return names;
}
