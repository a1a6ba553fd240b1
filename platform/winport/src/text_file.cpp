#include "winport/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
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
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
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

// Our temporary files are ".<name>.qbtmp.<6 letters or digits>".
constexpr const char* kTemporaryMark = ".qbtmp.";

bool IsTemporaryName(const std::string& entry) {
    const std::size_t mark = entry.rfind(kTemporaryMark);
    if (entry.size() < 2 || entry[0] != '.' || mark == std::string::npos || mark == 0) return false;
    if (entry.size() - mark != std::string_view(kTemporaryMark).size() + 6) return false;
    for (std::size_t i = entry.size() - 6; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

std::string TemporaryName(const std::string& folder, const std::string& name) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::string out = folder + "/." + name + kTemporaryMark;
    for (int i = 0; i < 6; ++i) out += kLetters[random() % (sizeof kLetters - 1)];
    return out;
}

// When this library was loaded, early in the process's start (as a
// wall-clock time, like file times). A temporary file last written before
// it was left by an earlier process. The start time the kernel keeps for a
// process counts in clock ticks (10 ms) and would take a file left a few
// milliseconds before this process began for one of its own.
timespec Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}
const timespec kLoadTime = Now();

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes the temporary files of our writers that a killed process left in
// the folder: regular files of our name pattern last written before this
// library was loaded and locked by no one (a live writer holds its lock).
void RemoveLeftoverTemporaries(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string entryName = entry->d_name;
        if (!IsTemporaryName(entryName)) continue;
        const std::string full = folder + "/" + entryName;
        FileDescriptor fd(::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || !Before(info.st_mtim, kLoadTime))
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(full.c_str());
    }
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

    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones.
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();

    // An unnamed file first: a process killed while writing it leaves
    // nothing behind. It gets a name only for the moment of the rename.
    // Either file is locked while it is ours, so that the clean-up of other
    // writers (RemoveLeftoverTemporaries) never takes a file still in use.
    FileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    std::string temporary;
    if (fd.get() >= 0) {
        if (::flock(fd.get(), LOCK_EX) != 0 || !WriteAll(fd.get(), bytes) || ::fchmod(fd.get(), mode) != 0 ||
            ::fsync(fd.get()) != 0)
            return false;
        const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
        for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
            std::string candidate = TemporaryName(folder, name);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporary = std::move(candidate);
            else if (errno != EEXIST)
                break;
        }
        if (temporary.empty()) return false;
    } else {
        // File systems without unnamed files: a named one, which a killed
        // process leaves behind for the next write to remove.
        temporary = folder + "/." + name + kTemporaryMark + "XXXXXX";
        fd.Reset(::mkstemp(temporary.data()));
        if (fd.get() < 0) return false;
        if (::flock(fd.get(), LOCK_EX) != 0 || !WriteAll(fd.get(), bytes) || ::fchmod(fd.get(), mode) != 0 ||
            ::fsync(fd.get()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (!fd.Close()) return false;
    SyncFolder(folder);
    RemoveLeftoverTemporaries(folder);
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
