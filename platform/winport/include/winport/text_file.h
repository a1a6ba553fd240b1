#pragma once
// Whole-file reads, atomic whole-file writes and line-wise text files.
// Paths are UTF-8. Readers accept LF and CRLF; writers write LF.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

enum class TextEncoding { Gbk, Utf8 };

// Reads the file's bytes; false (and `bytes` emptied) when it cannot be read.
WINPORT_EXPORT bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes the bytes to a temporary file in the same folder, flushes it and
// renames it over `path`, so a crash never leaves a half-written file.
WINPORT_EXPORT bool WriteFileAtomic(const std::string& path, std::string_view bytes);

struct WINPORT_EXPORT FileCloser {
    void operator()(std::FILE* f) const noexcept;
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// fopen by UTF-8 path; null on failure.
WINPORT_EXPORT FilePtr OpenFile(const std::string& path, const char* mode);

// Splits bytes into lines, converting each to UTF-8. The final line needs no
// line end; a trailing line end does not make an extra empty line.
class WINPORT_EXPORT TextLineReader {
public:
    explicit TextLineReader(std::string bytes, TextEncoding encoding = TextEncoding::Gbk);
    static bool Open(const std::string& path, TextEncoding encoding, TextLineReader& out);

    // Next line without its line end; false at end of text.
    bool ReadLine(std::string& line);
    bool AtEnd() const;
    // False once a line had bytes that did not decode.
    bool Lossless() const { return lossless_; }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    TextEncoding encoding_;
    bool lossless_ = true;
};

// Collects UTF-8 text and writes it in the file's encoding, atomically.
class WINPORT_EXPORT TextFileWriter {
public:
    explicit TextFileWriter(TextEncoding encoding = TextEncoding::Gbk);
    void Write(std::string_view utf8);
    void WriteLine(std::string_view utf8);  // appends "\n"
    // False when the file could not be written; `lossless` (if given) tells
    // whether every character was representable.
    bool Commit(const std::string& path, bool* lossless = nullptr) const;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    TextEncoding encoding_;
};

}  // namespace winport
