#pragma once
// The reading half of the XML stream: a tokenizer over a file or a byte
// buffer, read through a fixed-size buffer. One token is one element's
// start tag with its value (when it has one) or one end tag; tokens are
// handed out in UTF-8 with attributes and value still escaped.

#include "markupio/kx_strings.h"

#include "winport/text_file.h"

#include <string>
#include <vector>

namespace markupio {

class XmlReader {
public:
    enum : int { kChildren = 0x04, kEndTag = 0x100, kCData = 0x1000 };
    enum : int { kEndOfText = 16, kEndInEndTag = 17, kMismatchedEndTag = 18, kUnterminatedConstruct = 19 };

    XmlReader(winport::FilePtr file, int bufferSize);
    XmlReader(std::string bytes, int bufferSize);

    // Reads the next token into the current slot, or into the peek slot when
    // `peek` is set (a token already peeked stays there). 1, or 0 at the
    // end of the document or on an error.
    int NextToken(bool peek);

    const std::string& Token() const { return token_; }
    int Flags() const { return flags_; }
    bool HasPeek() const { return hasPeek_; }
    const std::string& PeekToken() const { return peekToken_; }
    int PeekFlags() const { return peekFlags_; }
    int Error() const { return error_; }

private:
    int ReadToken(std::string& raw, int& flags);
    int ReadEndTagName(std::string& name);
    bool SkipPast(std::string_view terminator);
    bool Fail(int code);

    // Byte source: bytes read ahead of the buffer (to match a marker across
    // a refill) come first, then the buffer.
    int Peek(std::size_t offset);
    void Skip(std::size_t count);
    bool Refill();
    bool Matches(std::string_view text);
    bool Append(std::string& raw, int byte);

    winport::FilePtr file_;
    std::string memory_;          // the document when reading from memory
    std::size_t memoryPos_ = 0;
    std::vector<char> buffer_;
    std::size_t cursor_ = 0;
    std::size_t end_ = 0;
    std::string lookahead_;
    std::size_t lookaheadPos_ = 0;

    std::string token_;
    int flags_ = 0;
    std::string peekToken_;
    int peekFlags_ = 0;
    bool hasPeek_ = false;
    kx::CStrings names_;          // open elements, innermost last (GBK)
    bool rootSeen_ = false;
    int error_ = 0;
};

}  // namespace markupio
