#include "xml_reader.h"

#include "winport/encoding.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

namespace markupio {

namespace {

// A token longer than an int32 block can hold is an allocation failure.
constexpr std::size_t kMaxTokenBytes = std::numeric_limits<std::int32_t>::max() - 64;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Element names run over the bytes from '0' upward other than '>'.
bool IsNameByte(int c) { return c >= 0x30 && c != '>'; }

}  // namespace

XmlReader::XmlReader(winport::FilePtr file, int bufferSize)
    : file_(std::move(file)), buffer_(static_cast<std::size_t>(std::max(bufferSize, 1))) {}

XmlReader::XmlReader(std::string bytes, int bufferSize)
    : memory_(std::move(bytes)), buffer_(static_cast<std::size_t>(std::max(bufferSize, 1))) {}

bool XmlReader::Refill() {
    cursor_ = 0;
    end_ = 0;
    if (file_) {
        end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    } else {
        end_ = std::min(buffer_.size(), memory_.size() - memoryPos_);
        std::copy_n(memory_.data() + memoryPos_, end_, buffer_.data());
        memoryPos_ += end_;
    }
    return end_ > 0;
}

int XmlReader::Peek(std::size_t offset) {
    for (;;) {
        const std::size_t ahead = lookahead_.size() - lookaheadPos_;
        if (offset < ahead) return static_cast<unsigned char>(lookahead_[lookaheadPos_ + offset]);
        if (offset - ahead < end_ - cursor_)
            return static_cast<unsigned char>(buffer_[cursor_ + offset - ahead]);
        // Keep what the buffer still holds ahead of the refill.
        if (lookaheadPos_ == lookahead_.size()) {
            lookahead_.clear();
            lookaheadPos_ = 0;
        }
        lookahead_.append(buffer_.data() + cursor_, end_ - cursor_);
        if (!Refill()) return -1;
    }
}

void XmlReader::Skip(std::size_t count) {
    while (count > 0) {
        const std::size_t ahead = lookahead_.size() - lookaheadPos_;
        if (ahead > 0) {
            const std::size_t n = std::min(count, ahead);
            lookaheadPos_ += n;
            count -= n;
            if (lookaheadPos_ == lookahead_.size()) {
                lookahead_.clear();
                lookaheadPos_ = 0;
            }
        } else if (cursor_ < end_) {
            const std::size_t n = std::min(count, end_ - cursor_);
            cursor_ += n;
            count -= n;
        } else if (!Refill()) {
            return;
        }
    }
}

bool XmlReader::Matches(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Peek(i) != static_cast<unsigned char>(text[i])) return false;
    return true;
}

bool XmlReader::Append(std::string& raw, int byte) {
    if (raw.size() >= kMaxTokenBytes) return Fail(kEndOfText);
    raw += static_cast<char>(byte);
    return true;
}

bool XmlReader::Fail(int code) {
    error_ = code;
    return false;
}

// Skips past the terminator; false at the end of the text.
bool XmlReader::SkipPast(std::string_view terminator) {
    for (;;) {
        if (Peek(0) < 0) return false;
        if (Matches(terminator)) {
            Skip(terminator.size());
            return true;
        }
        Skip(1);
    }
}

// After "</": the name, then everything up to and including '>'.
// 1 when the name closes the innermost open element.
int XmlReader::ReadEndTagName(std::string& name) {
    while (IsBlank(Peek(0))) Skip(1);
    for (int c = Peek(0); IsNameByte(c); c = Peek(0)) {
        if (!Append(name, c)) return 0;
        Skip(1);
    }
    const int open = names_.GetCount();
    if (open == 0 || name != names_.GetString(static_cast<unsigned>(open - 1))) {
        // An end tag cut off by the end of the text is reported as such.
        if (Peek(0) < 0) return Fail(kEndInEndTag);
        return Fail(kMismatchedEndTag);
    }
    if (!SkipPast(">")) return Fail(kEndInEndTag);
    names_.Pop();
    return 1;
}

int XmlReader::ReadToken(std::string& raw, int& flags) {
    // Up to the next tag, passing over text, comments, "<!" and "<?"
    // constructs.
    for (;;) {
        while (Peek(0) >= 0 && Peek(0) != '<') Skip(1);
        if (Peek(0) < 0) {
            if (names_.GetCount() > 0) return Fail(kEndInEndTag);
            if (!rootSeen_) return Fail(kEndOfText);
            return 0;  // clean end of the document
        }
        Skip(1);
        if (Matches("!--")) {
            Skip(3);
            if (!SkipPast("-->")) return Fail(kUnterminatedConstruct);
        } else if (Peek(0) == '!') {
            if (!SkipPast(">")) return Fail(kUnterminatedConstruct);
        } else if (Peek(0) == '?') {
            if (!SkipPast("?>")) return Fail(kUnterminatedConstruct);
        } else {
            break;
        }
    }
    while (IsBlank(Peek(0))) Skip(1);

    if (Peek(0) == '/') {
        Skip(1);
        if (!ReadEndTagName(raw)) return 0;
        flags = kEndTag;
        return 1;
    }

    // Start tag: name, a blank, the byte that ended the name, the rest of
    // the tag up to the first '>'.
    std::string name;
    for (int c = Peek(0); IsNameByte(c); c = Peek(0)) {
        if (!Append(name, c)) return 0;
        Skip(1);
    }
    const int open = names_.GetCount();
    names_.Add(name.data(), static_cast<unsigned>(name.size()));
    if (names_.GetCount() == open) return Fail(kEndOfText);  // could not allocate
    rootSeen_ = true;
    raw = name;
    raw += ' ';
    for (;;) {
        const int c = Peek(0);
        if (c < 0) return Fail(kEndOfText);
        if (!Append(raw, c)) return 0;
        Skip(1);
        if (c == '>') break;
    }
    std::size_t last = raw.size() - 1;  // the '>'
    while (last > name.size() && IsBlank(static_cast<unsigned char>(raw[last - 1]))) --last;
    if (last > 0 && raw[last - 1] == '/') {
        names_.Pop();
        return 1;
    }

    // The value: leading blanks dropped, CDATA sections taken as they are.
    while (IsBlank(Peek(0))) Skip(1);
    for (;;) {
        const int c = Peek(0);
        if (c < 0) return Fail(kEndOfText);
        if (c == '<') {
            if (!Matches("<![CDATA[")) break;
            Skip(9);
            for (;;) {
                if (Peek(0) < 0) return Fail(kUnterminatedConstruct);
                if (Matches("]]>")) break;
                if (!Append(raw, Peek(0))) return 0;
                Skip(1);
            }
            Skip(3);
            flags |= kCData;
            continue;
        }
        if (!Append(raw, c)) return 0;
        Skip(1);
    }

    // At the '<' that ends the value: a child follows, or the end tag.
    std::size_t k = 1;
    while (IsBlank(Peek(k)) || Peek(k) == '<') ++k;
    if (Peek(k) < 0) return Fail(kEndOfText);
    if (Peek(k) == '/') {
        Skip(k + 1);
        std::string endName;
        return ReadEndTagName(endName);
    }
    Skip(k - 1);
    flags |= kChildren;
    return 1;
}

int XmlReader::NextToken(bool peek) {
    if (error_) return 0;
    if (hasPeek_) {
        if (peek) return 1;
        token_ = std::move(peekToken_);
        flags_ = peekFlags_;
        peekToken_.clear();
        hasPeek_ = false;
        return 1;
    }
    if (!peek) {
        flags_ = 0;
        token_.clear();
    }
    std::string raw;
    int flags = 0;
    std::string text;
    try {
        if (!ReadToken(raw, flags)) return 0;
        text = winport::GbkToUtf8(raw).text;
    } catch (const std::bad_alloc&) {
        error_ = kEndOfText;
        return 0;
    }
    if (peek) {
        peekToken_ = std::move(text);
        peekFlags_ = flags;
        hasPeek_ = true;
    } else {
        token_ = std::move(text);
        flags_ = flags;
    }
    return 1;
}

}  // namespace markupio
