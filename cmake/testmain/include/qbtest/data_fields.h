#pragma once
// A data file's text with fields of its comma-separated lines replaced, for
// tests that hand a tool a file differing from an example in a few fields.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace qbtest {

// One field of a line, both counted from 1, and the text it takes.
struct FieldEdit {
    int line;
    int field;
    std::string text;
};

// `text` with every edit applied; an edit of a line or field the text does
// not have changes nothing.
inline std::string WithFields(std::string text, const std::vector<FieldEdit>& edits) {
    for (const FieldEdit& edit : edits) {
        std::size_t start = 0;
        for (int n = 1; n < edit.line && start != std::string::npos; ++n) {
            start = text.find('\n', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos || start >= text.size()) continue;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t from = start;
        for (int f = 1; f < edit.field && from != std::string::npos; ++f) {
            from = text.find(',', from);
            if (from != std::string::npos && from < end) ++from;
            else from = std::string::npos;
        }
        if (from == std::string::npos) continue;
        const std::size_t to = std::min(text.find(',', from), end);
        text.replace(from, to - from, edit.text);
    }
    return text;
}

}  // namespace qbtest
