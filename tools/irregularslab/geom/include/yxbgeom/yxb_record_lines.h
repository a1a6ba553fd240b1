#pragma once
// The line reader of the slab records: the next data line (comment lines
// skipped) without its line end. Lines are taken whole, however long.

#include <string>

namespace calcframe {
class TextFile;
}

// Record lines hold at most this many characters in files the tool writes.
inline constexpr int kYxbLineSize = 290;

bool ReadRecordLine(calcframe::TextFile* file, std::string& line);
