#pragma once
// Number-list texts: items separated by blanks or commas; "n*v" stands for
// n items v.

#include <string>
#include <string_view>
#include <vector>

// Most items a text may expand to; a longer expansion is refused.
inline constexpr std::size_t kMaxNumberListItems = 10000;

// Splits and expands the text into the list (emptied first). 0 for an
// item with "*" first or last, a repeat count below 1, or an expansion
// beyond kMaxNumberListItems (the list keeps what it holds then); else 1.
int ParseNumberList(std::string_view text, std::vector<std::string>& list);
// Rebuilds the text from the trimmed items, runs of equal items as "n*v ",
// single ones as "v ". 0 (text unchanged) when an item is empty; an empty
// list leaves the text unchanged. Else 1.
int JoinNumberList(const std::vector<std::string>& list, std::string& text);
// count names "<prefix><first + i>"; none for count ≤ 0.
std::vector<std::string> MakeNumberedNames(int first, int count, const std::string& prefix);
