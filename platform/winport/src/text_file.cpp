#include "winport/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "utf8.h"
#include "winport/encoding.h"

namespace winport {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The mode a new file gets from open(): 0666 less the umask. The umask is
// read from /proc, since umask() can only be read by changing it, which
// would race with other threads creating files.
mode_t NewFileMode() {
    mode_t mask = 022;
    if (FilePtr status = OpenFile("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status.get())) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
    }
    return 0666 & ~mask;
}

// Makes the rename itself durable; failure here does not undo the write.
void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

void FileCloser::operator()(std::FILE* f) const noexcept {
    if (f) std::fclose(f);
}

FilePtr OpenFile(const std::string& path, const char* mode) { return FilePtr(std::fopen(path.c_str(), mode)); }

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    FilePtr file = OpenFile(path, "rb");
    if (!file) return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(file.get())) {
        bytes.clear();
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return false;
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string temporary = folder + "/." + name + ".XXXXXX";

    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) return false;

    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones instead of mkstemp's private 0600.
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();

    const bool written = WriteAll(fd.get(), bytes) && ::fchmod(fd.get(), mode) == 0 && ::fsync(fd.get()) == 0 &&
                         fd.Close() && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

TextLineReader::TextLineReader(std::string bytes, TextEncoding encoding)
    : bytes_(std::move(bytes)), encoding_(encoding) {
    // A UTF-8 byte order mark is not part of the first line.
    if (encoding_ == TextEncoding::Utf8 && bytes_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

bool TextLineReader::Open(const std::string& path, TextEncoding encoding, TextLineReader& out) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    out = TextLineReader(std::move(bytes), encoding);
    return true;
}

bool TextLineReader::ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    const auto newline = bytes_.find('\n', pos_);
    const std::size_t end = newline == std::string::npos ? bytes_.size() : newline;
    std::string_view raw(bytes_.data() + pos_, end - pos_);
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    pos_ = newline == std::string::npos ? bytes_.size() : newline + 1;

    if (encoding_ == TextEncoding::Gbk) {
        Converted converted = GbkToUtf8(raw);
        if (!converted.lossless) lossless_ = false;
        line = std::move(converted.text);
    } else {
        line = detail::SanitizeUtf8(raw, lossless_);
    }
    return true;
}

bool TextLineReader::AtEnd() const { return pos_ >= bytes_.size(); }

TextFileWriter::TextFileWriter(TextEncoding encoding) : encoding_(encoding) {}

void TextFileWriter::Write(std::string_view utf8) { text_.append(utf8); }

void TextFileWriter::WriteLine(std::string_view utf8) {
    text_.append(utf8);
    text_.push_back('\n');
}

bool TextFileWriter::Commit(const std::string& path, bool* lossless) const {
    bool allMapped = true;
    std::string bytes;
    if (encoding_ == TextEncoding::Gbk) {
        Converted converted = Utf8ToGbk(text_);
        allMapped = converted.lossless;
        bytes = std::move(converted.text);
    } else {
        bytes = detail::SanitizeUtf8(text_, allMapped);
    }
    if (lossless) *lossless = allMapped;
    return WriteFileAtomic(path, bytes);
}

}  // namespace winport
