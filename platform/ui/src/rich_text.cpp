// ui::RichText: plain or HTML content, a plain-text selection and editing.

#include <algorithm>
#include <cctype>

#include "runtime.h"
#include "ui/controls.h"

namespace ui {
namespace {

using detail::RequireUiThread;

// Takes the text between the angle brackets and returns the bare name in lower case: /P gives p,
// br/ gives br, and DIV class=x gives div. An empty tag gives an empty name.
std::string LowerTagName(std::string_view tag) {
    std::string name;
    size_t i = (!tag.empty() && tag[0] == '/') ? 1 : 0;
    for (; i < tag.size() && tag[i] != ' ' && tag[i] != '/' && tag[i] != '\t' && tag[i] != '\n'; ++i)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
    return name;
}

// Works in one pass: tags vanish, newlines come from br and the listed closing tags, and known
// entities are decoded. A paragraph holding a, then b and a br, gives a, newline, b, newline. The
// output is not scanned again, so a doubly escaped less-than sign loses only one level of
// escaping.
std::string HtmlToPlain(std::string_view html) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string out;
    for (size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i);
            // An opening bracket without a closing one ends the result; whatever follows it is
            // dropped.
            if (close == std::string_view::npos) break;
            std::string_view tag = html.substr(i + 1, close - i - 1);
            std::string name = LowerTagName(tag);
            bool closing = !tag.empty() && tag[0] == '/';
            if (name == "br" || (closing && (name == "p" || name == "div" || name == "tr" || name == "li" ||
                                             name == "h1" || name == "h2" || name == "h3")))
                out += '\n';
            i = close + 1;
        } else if (c == '&') {
            bool matched = false;
            for (auto [entity, text] : kEntities) {
                if (html.substr(i, entity.size()) == entity) {
                    out += text;
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            // An unknown entity stays in the text: the ampersand is copied here and the rest
            // follows as ordinary characters.
            if (!matched) out += html[i++];
        } else if (c == '\r') {
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

void RichText::SetPlainText(std::string_view text) {
    RequireUiThread("RichText::SetPlainText");
    content_ = std::string(text);
    html_ = false;
    selStart_ = selEnd_ = 0;
    NotifyChanged(Change::Content);
}

void RichText::SetHtml(std::string_view html) {
    RequireUiThread("RichText::SetHtml");
    content_ = std::string(html);
    html_ = true;
    selStart_ = selEnd_ = 0;
    NotifyChanged(Change::Content);
}

std::string RichText::GetPlainText() const {
    RequireUiThread("RichText::GetPlainText");
    return html_ ? HtmlToPlain(content_) : content_;
}

void RichText::SetReadOnly(bool readOnly) {
    ModifyStyle(readOnly ? 0 : style::ReadOnly, readOnly ? style::ReadOnly : 0);
}

// Offsets count bytes of the plain text, also when the content is HTML. A negative or too large
// end means the end of the text, and a negative start means the same place as end. With 10 bytes,
// 0 and -1 select everything, -1 and -1 put an empty selection at 10, and 8 and 3 collapse to 3.
void RichText::SetSelection(int start, int end) {
    RequireUiThread("RichText::SetSelection");
    int length = static_cast<int>(GetPlainText().size());
    if (end < 0 || end > length) end = length;
    start = std::clamp(start < 0 ? end : start, 0, end);
    selStart_ = start;
    selEnd_ = end;
}

void RichText::GetSelection(int& start, int& end) const {
    RequireUiThread("RichText::GetSelection");
    start = selStart_;
    end = selEnd_;
}

void RichText::SelectAll() { SetSelection(0, -1); }

// Turns HTML into the same text GetPlainText returns, so the stored selection offsets still fit.
// It sends no notice; ReplaceSelection does so once its edit is done.
void RichText::MakePlain() {
    if (!html_) return;
    content_ = HtmlToPlain(content_);
    html_ = false;
}

// Removes the selected text, not the whole content. With nothing selected the text stays, though
// HTML still becomes plain.
void RichText::Clear() { ReplaceSelection(""); }

void RichText::ReplaceSelection(std::string_view text) {
    RequireUiThread("RichText::ReplaceSelection");
    MakePlain();
    int length = static_cast<int>(content_.size());
    int start = std::clamp(selStart_, 0, length);
    int end = std::clamp(selEnd_, start, length);
    content_.replace(start, end - start, text);
    // Leaves an empty selection just after the inserted text: replacing 1 to 3 of abcdef with XYZ
    // gives aXYZdef and offset 4.
    selStart_ = selEnd_ = start + static_cast<int>(text.size());
    NotifyChanged(Change::Content);
}

}  // namespace ui
