#pragma once
// Line helpers of the caisson record blocks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <calcframe/text_file.h>

namespace caissonrebar {

// Line buffers of the blocks: value lines and text lines.
inline constexpr int kValueLineSize = 290;
inline constexpr int kTextLineSize = 300;

// The next data line (line end kept), or nothing at the end of the file.
std::optional<std::string> NextLine(calcframe::TextFile* f, int size = kValueLineSize);

// The version of the next line; nothing at the end of the file, 0 for a
// line that holds no number.
std::optional<int> NextVersion(calcframe::TextFile* f);

// A count line read with the member blocks' buffer; nothing at the end
// of the file. Negative counts are 0.
inline constexpr int kMemberLineSize = 490;
std::optional<int> NextCount(calcframe::TextFile* f);

// Whether n records of at least two bytes each fit in what is left.
inline bool CountFits(const calcframe::TextFile& f, std::size_t n) { return n <= f.BytesLeft() / 2; }

// The next line as a text: its line end dropped and cut to maxBytes GBK
// bytes; nothing at the end of the file.
std::optional<std::string> NextText(calcframe::TextFile* f, std::size_t maxBytes);

// Writes a text on a line of its own, its start escaped so that it reads
// back whole.
void PutText(calcframe::TextFile* f, std::string_view text);

}  // namespace caissonrebar
