#pragma once
// Helpers of the ship-load tests: the lines of a written document and the
// committed example.

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "vesselloads/cbhz_data.h"

namespace vltest {

// Every paragraph of the document as plain text (marks removed), table
// cells included.
inline std::vector<std::string> Lines(const CRTF& writer) {
    return calcframe::doc::PlainTextLines(writer.GetDocument());
}

inline int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos;
    return n;
}

// The index of the first line holding the text from `from` on, or -1.
inline int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

// The index of the first line equal to the text, or -1.
inline int FindLine(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return static_cast<int>(i);
    return -1;
}

// The example: a 50000 t cargo ship (full state with the cargo-ship
// regression areas, 60000 t displacement) at the default berth.
inline std::unique_ptr<vesselloads::CChuanBoHeZaiData> Example() {
    auto data = std::make_unique<vesselloads::CChuanBoHeZaiData>();
    auto file = calcframe::TextFile::Open(std::string(VESSELLOADS_FIXTURES) + "/cbhz-default/ZadeZuz_CBHZ.dat", "rt");
    if (file) data->ReadFrom(file.get());
    return data;
}

}  // namespace vltest
