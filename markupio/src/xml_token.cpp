/*
 * Picks the name, attributes and value out of one reader token by scanning its text afresh on each
 * call. The start tag ends at the first '>', as it does in XmlReader, so a '>' inside an attribute
 * value must be escaped. ElementName and AttributeName return views into the token and are valid
 * only while it is unchanged; the text functions return strings of their own.
 */
#include "xml_token.h"

#include "xml_text_codec.h"

namespace markupio {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view StartTag(std::string_view token) {
    return token.substr(0, token.find('>'));
}

// Position of quotation mark number `n` in the start tag, or npos.
std::size_t Quote(std::string_view tag, int n) {
    std::size_t at = std::string_view::npos;
    for (int k = 0; k <= n; ++k) {
        at = tag.find('"', at == std::string_view::npos ? 0 : at + 1);
        if (at == std::string_view::npos) break;
    }
    return at;
}

}  // namespace

std::string_view ElementName(std::string_view token) {
    std::size_t n = 0;
    while (n < token.size() && static_cast<unsigned char>(token[n]) >= 0x30 && token[n] != '>') ++n;
    return token.substr(0, n);
}

int AttributeCount(std::string_view token) {
    const std::string_view tag = StartTag(token);
    int quotes = 0;
    for (char c : tag)
        if (c == '"') ++quotes;
    // An unpaired quotation mark is ignored: five marks make two attributes.
    return quotes / 2;
}

std::string_view AttributeName(std::string_view token, int i) {
    if (i < 0) return {};
    const std::string_view tag = StartTag(token);
    const std::size_t open = Quote(tag, 2 * i);
    if (open == std::string_view::npos || Quote(tag, 2 * i + 1) == std::string_view::npos) return {};
    // Walks back from the opening quote over blanks and '='. Stopping at a quote as well separates
    // a="1"b="2".
    std::size_t p = open;
    while (p > 0 && IsBlank(tag[p - 1])) --p;
    if (p > 0 && tag[p - 1] == '=') --p;
    while (p > 0 && IsBlank(tag[p - 1])) --p;
    const std::size_t end = p;
    while (p > 0 && !IsBlank(tag[p - 1]) && tag[p - 1] != '"') --p;
    return tag.substr(p, end - p);
}

std::string AttributeText(std::string_view token, int i) {
    if (i < 0) return {};
    const std::string_view tag = StartTag(token);
    const std::size_t open = Quote(tag, 2 * i);
    const std::size_t close = Quote(tag, 2 * i + 1);
    if (open == std::string_view::npos || close == std::string_view::npos) return {};
    return DecodeMarkup(tag.substr(open + 1, close - open - 1));
}

std::string ValueText(std::string_view token, bool cdata) {
    const std::size_t close = token.find('>');
    // An end tag's token is the bare name without '>', so it has no value.
    if (close == std::string_view::npos) return {};
    std::size_t last = close;
    while (last > 0 && IsBlank(token[last - 1])) --last;
    if (last > 0 && token[last - 1] == '/') return {};
    const std::string_view value = token.substr(close + 1);
    return cdata ? std::string(value) : DecodeMarkup(value);
}

}  // namespace markupio
