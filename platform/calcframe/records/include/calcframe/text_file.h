#pragma once
// The text file of the record readers and writers. The whole file is held in
// memory as its stored bytes (GBK): readers walk the bytes, writers collect
// them and commit them atomically on Close. Text passed in and out of the
// typed calls is UTF-8; lines are written with LF.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "calcframe/typed_format.h"

#include "calcframe_export.h"

namespace calcframe {

// Receives what a sink-backed text file writes, as UTF-8 (a document
// writer turns it into escaped text).
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view utf8) = 0;
};

class CALCFRAME_EXPORT TextFile {
public:
    // Largest file that is read or written.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    // mode "rt" (or "r"): read an existing file; "wt" ("w"): write a new
    // file; "at" ("a"): append to the file (created when missing). Null when
    // the file cannot be read, is too large, or its folder does not exist.
    static std::unique_ptr<TextFile> Open(const std::string& path, std::string_view mode);
    // A reader over the given stored bytes.
    static std::unique_ptr<TextFile> FromBytes(std::string bytes);
    // A writer that keeps its bytes in memory (Bytes()).
    static std::unique_ptr<TextFile> ToMemory();
    // A writer that hands every write to the sink (which must outlive it)
    // and keeps no bytes.
    static std::unique_ptr<TextFile> ToSink(TextSink& sink);

    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();  // commits like Close()

    bool IsReader() const { return !writing_; }
    // The sink of a sink-backed writer, else null.
    TextSink* Sink() const { return sink_; }

    // Writing. Printf formats typed arguments in the C locale; both return
    // the number of bytes stored (0 on a reader or after Close).
    template <class... Args>
    int Printf(std::string_view format, const Args&... args) {
        // Formatted into a buffer the file keeps: no string per line.
        line_.clear();
        AppendFormatTyped(line_, format, args...);
        return Puts(line_);
    }
    int Puts(std::string_view utf8);
    // Stored bytes as they are (no conversion).
    int WriteBytes(std::string_view bytes);

    // Writes a file writer's bytes to its path atomically; false when that
    // fails. Later calls return the first result.
    bool Close();

    // Reading. The next line's stored bytes including its line end ("\n" or
    // "\r\n"; none for a last line without one); false at the end.
    bool ReadPhysicalLine(std::string& bytes);
    // The same as a view into the bytes held (valid while the reader lives):
    // no copy per line.
    bool ReadPhysicalLine(std::string_view& bytes);
    // Up to n stored bytes.
    std::string ReadBytes(std::size_t n);
    std::size_t BytesLeft() const { return writing_ ? 0 : bytes_.size() - pos_; }
    // Line ends before the read position: the lines a reader has taken.
    std::size_t LinesRead() const;

    // The bytes held: a reader's content or what a writer has written.
    const std::string& Bytes() const { return bytes_; }

private:
    TextFile(std::string bytes, bool writing, std::string path);

    std::string bytes_;
    std::size_t pos_ = 0;
    bool writing_;
    std::string path_;  // empty for memory files
    std::string line_;  // the line Printf formats
    TextSink* sink_ = nullptr;
    bool closed_ = false;
    bool closeResult_ = true;
};

}  // namespace calcframe
