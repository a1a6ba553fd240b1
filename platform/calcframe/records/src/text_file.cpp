/*
 * Holds a whole text file in memory as bytes, with a read position for reading and an append-only
 * buffer for writing. Open loads existing content up front for reading and appending, and when
 * writing or appending nothing reaches the disk until Close, which the destructor also calls.
 * FromBytes and ToMemory work without a path, and ToSink passes text on as it is written instead
 * of buffering it. Puts takes UTF-8 and stores GBK, whereas WriteBytes expects GBK already.
 */
#include "calcframe/text_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include <winport/encoding.h>
#include <winport/paths.h>
#include <winport/text_file.h>

namespace calcframe {
namespace {

enum class OpenMode { Read, Write, Append, Invalid };

OpenMode ParseMode(std::string_view mode) {
    if (mode == "rt" || mode == "r") return OpenMode::Read;
    if (mode == "wt" || mode == "w") return OpenMode::Write;
    if (mode == "at" || mode == "a") return OpenMode::Append;
    return OpenMode::Invalid;
}

bool FitsInMemory(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size <= TextFile::kMaxBytes;
}

// A file can be written there: its folder exists and is writable, and the
// path is not a folder itself.
bool CanCreate(const std::string& path) {
    if (path.empty() || winport::FolderExists(path)) return false;
    std::string folder = winport::FolderOf(path);
    // An empty folder part stands for the current folder.
    if (folder.empty()) folder = "./";
    return winport::FolderExists(folder) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

TextFile::TextFile(std::string bytes, bool writing, std::string path)
    : bytes_(std::move(bytes)), writing_(writing), path_(std::move(path)) {}

TextFile::~TextFile() { Close(); }

std::unique_ptr<TextFile> TextFile::Open(const std::string& path, std::string_view mode) {
    std::string bytes;
    switch (ParseMode(mode)) {
    case OpenMode::Read:
        if (!winport::FileExists(path) || !FitsInMemory(path) || !winport::ReadFileBytes(path, bytes))
            return nullptr;
        return std::unique_ptr<TextFile>(new TextFile(std::move(bytes), false, {}));
    case OpenMode::Write:
        if (!CanCreate(path)) return nullptr;
        // Existing content is left alone here; Close replaces it.
        return std::unique_ptr<TextFile>(new TextFile({}, true, path));
    case OpenMode::Append:
        if (!CanCreate(path)) return nullptr;
        if (winport::FileExists(path) && (!FitsInMemory(path) || !winport::ReadFileBytes(path, bytes)))
            return nullptr;
        return std::unique_ptr<TextFile>(new TextFile(std::move(bytes), true, path));
    case OpenMode::Invalid:
        break;
    }
    return nullptr;
}

std::unique_ptr<TextFile> TextFile::FromBytes(std::string bytes) {
    if (bytes.size() > kMaxBytes) return nullptr;
    return std::unique_ptr<TextFile>(new TextFile(std::move(bytes), false, {}));
}

std::unique_ptr<TextFile> TextFile::ToMemory() {
    return std::unique_ptr<TextFile>(new TextFile({}, true, {}));
}

std::unique_ptr<TextFile> TextFile::ToSink(TextSink& sink) {
    std::unique_ptr<TextFile> file(new TextFile({}, true, {}));
    // Only the address is kept, so the sink must outlive the writes made through this file.
    file->sink_ = &sink;
    return file;
}

int TextFile::Puts(std::string_view utf8) {
    // The sink takes UTF-8, so the text skips the GBK conversion that WriteBytes would have to
    // undo.
    if (sink_ && writing_ && !closed_) {
        sink_->Write(utf8);
        return static_cast<int>(utf8.size());
    }
    // Plain ASCII is stored as it is: no converted copy.
    if (winport::IsAscii(utf8)) return WriteBytes(utf8);
    return WriteBytes(winport::Utf8ToGbk(utf8).text);
}

int TextFile::WriteBytes(std::string_view bytes) {
    if (!writing_ || closed_) return 0;
    if (sink_) {
        sink_->Write(winport::GbkToUtf8(bytes).text);
        return static_cast<int>(bytes.size());
    }
    // Comparing with the space left avoids an overflowing sum. closeResult_ stays false from here
    // on, so Close skips the write and the file on disk keeps its former content.
    if (bytes.size() > kMaxBytes - bytes_.size()) {  // the commit will report the loss
        closeResult_ = false;
        return 0;
    }
    bytes_.append(bytes);
    return static_cast<int>(bytes.size());
}

bool TextFile::Close() {
    // A second call, such as the destructor's after an explicit Close, returns the first result
    // without writing again.
    if (closed_) return closeResult_;
    closed_ = true;
    if (writing_ && !path_.empty() && closeResult_) closeResult_ = winport::WriteFileAtomic(path_, bytes_);
    return closeResult_;
}

bool TextFile::ReadPhysicalLine(std::string& bytes) {
    std::string_view line;
    const bool read = ReadPhysicalLine(line);
    bytes.assign(line);
    return read;
}

bool TextFile::ReadPhysicalLine(std::string_view& bytes) {
    bytes = {};
    if (BytesLeft() == 0) return false;
    const std::size_t end = bytes_.find('\n', pos_);
    const std::size_t next = end == std::string::npos ? bytes_.size() : end + 1;
    // The view includes the '\n' and points into bytes_, so it must not be used after the TextFile
    // is gone. For "a\nb" the first call yields "a\n" and the second "b".
    bytes = std::string_view(bytes_).substr(pos_, next - pos_);
    pos_ = next;
    return true;
}

std::string TextFile::ReadBytes(std::size_t n) {
    const std::size_t count = std::min(n, BytesLeft());
    std::string out = bytes_.substr(pos_, count);
    pos_ += count;
    return out;
}

std::size_t TextFile::LinesRead() const {
    if (writing_) return 0;
    // Counts the newlines passed, so a last line without one is not included: "a\nb" read to the
    // end gives 1.
    return static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), '\n'));
}

}  // namespace calcframe
