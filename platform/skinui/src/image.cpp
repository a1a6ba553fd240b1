// Image descriptions.

#include "skinui/image.h"

namespace skinui {
namespace {

// Turns an image description into an ImageDesc: text without '=' is a bare file name with its
// outer blanks trimmed, anything else is read as key='value' pairs from left to right.
void SkipBlanks(std::string_view text, size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

}  // namespace

ImageDesc ParseImageDesc(std::string_view text) {
    ImageDesc desc;
    if (text.find('=') == std::string_view::npos) {
        size_t begin = 0;
        SkipBlanks(text, begin);
        size_t end = text.size();
        while (end > begin && text[end - 1] == ' ') --end;
        desc.file = std::string(text.substr(begin, end - begin));
        return desc;
    }
    size_t i = 0;
    while (i < text.size()) {
        SkipBlanks(text, i);
        const size_t keyBegin = i;
        while (i < text.size() && text[i] != '=' && text[i] != ' ') ++i;
        const std::string key(text.substr(keyBegin, i - keyBegin));
        SkipBlanks(text, i);
        // A malformed pair ends the reading but keeps the earlier ones: "file='a.png' dest" yields
        // the file and no dest.
        if (i >= text.size() || text[i] != '=') break;
        ++i;
        SkipBlanks(text, i);
        if (i >= text.size() || text[i] != '\'') break;
        // The value runs to the next quote, so it may hold blanks and '=' but no quote.
        const size_t valueEnd = text.find('\'', i + 1);
        if (valueEnd == std::string_view::npos) break;
        const std::string value(text.substr(i + 1, valueEnd - i - 1));
        i = valueEnd + 1;
        // Unknown keys are skipped, and a repeated key overwrites the earlier value.
        if (key == "file") desc.file = value;
        else if (key == "source") desc.source = ParseRect(value);
        else if (key == "dest") desc.dest = ParseRect(value);
    }
    return desc;
}

}  // namespace skinui
