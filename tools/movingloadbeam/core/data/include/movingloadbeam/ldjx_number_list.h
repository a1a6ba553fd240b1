#pragma once
// Number-list texts of the machinery input: items separated by blanks and
// commas, each a number or a repetition k*v (k copies of v). Only digits,
// "*", ".", the blank and the comma are allowed. A repetition with k ≤ 0 is
// dropped. These rules differ on purpose from the slab tool's number lists.

#include <string>
#include <vector>

// Most items an expansion may give; more make the text invalid.
inline constexpr std::size_t kLdjxMaxNumberItems = 10000;

// 0 with the character message at the first character outside the set.
int CheckNumberChars(const std::string& text, std::string& message);

// The items of the text, repetitions expanded (k read as atoi reads it,
// saturating). 0 for a null text, an item with "*" first or last (the array
// keeps what it holds) or more than kLdjxMaxNumberItems items.
int ExpandNumberString(const char* text, std::vector<std::string>& items);
// The same on a string; 0 for an empty one.
int ExpandNumberCString(const std::string& text, std::vector<std::string>& items);

// Converts the items (atof of each); 0 with a message for no items, an item
// with two or more ".", or (range switch on) a value outside min … max by
// more than 1e-6.
int StringsToFloats(const std::vector<std::string>& items, std::vector<float>& values, std::string& message,
                    int rangeOn, float minimum, float maximum);

// count strings prefix + (first + i); none for a count of 0 or less.
int MakeNumberedStrings(int first, int count, const std::string& prefix, std::vector<std::string>& out);

// Strips trailing carriage returns and line feeds.
void TrimLineEnd(std::string& text);
