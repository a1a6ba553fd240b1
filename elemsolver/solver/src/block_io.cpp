/*
 * Moves blocks of S doubles between memory and either an open stream or numbered files in the work
 * folder, and finds single profile entries within such blocks. The stream routines seek to the
 * block's place before each transfer, while the numbered files go through the solver object or,
 * for part of a block, through a descriptor of their own. When a partial read fails, the whole
 * block is read instead, so buffers need room for S doubles even when few are asked for. An
 * in-place block must be read before it is written, because the read decides whether the write
 * covers a part or the whole.
 */
#include "block_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"

namespace elemsolver {
namespace {

bool SeekBlock(std::FILE* file, SkylineAddress S, int k) {
    // The widening to off_t comes before the multiplication, so large files do not overflow int.
    // Block 3 with S = 1000 starts at 2 * 1000 * 8 = 16000 bytes.
    const off_t offset = static_cast<off_t>(k - 1) * S * static_cast<off_t>(sizeof(double));
    return k >= 1 && fseeko(file, offset, SEEK_SET) == 0;
}

// pread or pwrite until all bytes are moved, an error or the end of file.
template <typename Byte, typename Move>
std::size_t MoveAt(int fd, Byte* at, std::size_t bytes, off_t offset, Move move) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t step = move(fd, at + done, bytes - done, offset + static_cast<off_t>(done));
        if (step < 0 && errno == EINTR) continue;
        // Zero means the end of the file on a read; the caller sees the short count.
        if (step <= 0) break;
        done += static_cast<std::size_t>(step);
    }
    return done;
}

}  // namespace

void BlockWriteFailed(const std::string& path) {
    // Saved first, since the message call may itself change errno.
    const int reason = errno;
    tell_js_msg(201, "写临时文件 %s 时出错（%s）!", path.c_str(), std::strerror(reason));
    ::unlink(path.c_str());
}

bool ReadFileBlock(std::FILE* file, double* buf, SkylineAddress S, int k) {
    return SeekBlock(file, S, k) &&
           std::fread(buf, sizeof(double), static_cast<std::size_t>(S), file) ==
               static_cast<std::size_t>(S);
}

// The flush makes an error in buffered data, such as a full disk, show up in this block's result
// and not at some later call.
bool WriteFileBlock(std::FILE* file, const double* buf, SkylineAddress S, int k) {
    return SeekBlock(file, S, k) &&
           std::fwrite(buf, sizeof(double), static_cast<std::size_t>(S), file) ==
               static_cast<std::size_t>(S) &&
           std::fflush(file) == 0;
}

// A numbered file holds a single block, so k matters only for the open stream.
bool ReadBlock(CFemFun& fun, std::FILE* file, int number, double* buf, SkylineAddress S, int k) {
    return file ? ReadFileBlock(file, buf, S, k) : fun.ReadStiffFile(buf, S, number) == 1;
}

// The fallback fills all of buf, so a caller must not keep values outside [from, to) that it
// cannot afford to lose.
bool ReadBlockPart(CFemFun& fun, std::FILE* file, int number, double* buf, SkylineAddress S, int k, SkylineAddress from,
                   SkylineAddress to) {
    if (from < 0 || to > S || from > to) return ReadBlock(fun, file, number, buf, S, k);
    const auto count = static_cast<std::size_t>(to - from);
    const auto offset = static_cast<off_t>(from) * static_cast<off_t>(sizeof(double));
    bool read = false;
    if (file) {
        // The second seek is relative to the block start that SeekBlock has just set.
        read = SeekBlock(file, S, k) && fseeko(file, offset, SEEK_CUR) == 0 &&
               std::fread(buf + from, sizeof(double), count, file) == count;
    } else {
        const std::string path = fun.WorkFolder().FilePath(FemBlockFileName(number));
        const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const auto bytes = count * sizeof(double);
            read = ReadAt(fd, buf + from, bytes, offset) == bytes;
            ::close(fd);
        }
    }
    return read || ReadBlock(fun, file, number, buf, S, k);
}

bool WriteBlock(CFemFun& fun, std::FILE* file, int number, const double* buf, SkylineAddress S, int k) {
    return file ? WriteFileBlock(file, buf, S, k) : fun.WriteStiffFile(buf, S, number) == S;
}

std::size_t ReadAt(int fd, void* buf, std::size_t bytes, off_t offset) {
    return MoveAt(fd, static_cast<char*>(buf), bytes, offset, ::pread);
}

std::size_t WriteAt(int fd, const void* buf, std::size_t bytes, off_t offset) {
    return MoveAt(fd, static_cast<const char*>(buf), bytes, offset, ::pwrite);
}

BlockInPlace::BlockInPlace(CFemFun& fun, std::FILE* file, int number, SkylineAddress S, int k)
    : fun_(fun), file_(file), number_(number), S_(S), k_(k) {
    if (file || S < 1) return;
    path_ = fun.WorkFolder().FilePath(FemBlockFileName(number));
    fd_ = path_.empty() ? -1 : ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    struct stat status {};
    // A length other than S doubles drops the descriptor, and both Read and Write then handle the
    // whole block.
    if (fd_ >= 0 && (::fstat(fd_, &status) != 0 ||
                     status.st_size != static_cast<off_t>(S) * static_cast<off_t>(sizeof(double)))) {
        ::close(fd_);
        fd_ = -1;
    }
}

BlockInPlace::~BlockInPlace() {
    if (fd_ >= 0) ::close(fd_);
}

// After a failed part read the descriptor is given up for good, so the later Write stores the
// whole block that was read here.
bool BlockInPlace::Read(double* buf, SkylineAddress count) {
    const auto bytes = static_cast<std::size_t>(count) * sizeof(double);
    if (fd_ >= 0 && count >= 0 && count <= S_ && ReadAt(fd_, buf, bytes, 0) == bytes) return true;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return ReadBlock(fun_, file_, number_, buf, S_, k_);
}

// count should not exceed the one given to Read: entries past it were never loaded into buf and
// would replace good ones in the file.
bool BlockInPlace::Write(const double* buf, SkylineAddress count) {
    if (fd_ < 0 || count < 0 || count > S_) return WriteBlock(fun_, file_, number_, buf, S_, k_);
    const auto bytes = static_cast<std::size_t>(count) * sizeof(double);
    if (WriteAt(fd_, buf, bytes, 0) == bytes) return true;
    BlockWriteFailed(path_);
    return false;
}

// Finds the first block whose last column is at least e. With b = {0, 3, 7}, equation 3 is in
// block 1, 4 and 7 are in block 2, and 8 gives 0.
int BlockOf(int e, const int* b, int B) {
    if (B < 1 || e <= b[0] || e > b[B]) return 0;
    return static_cast<int>(std::lower_bound(b + 1, b + B + 1, e) - b);
}

// Neighbouring columns mostly share a block, so a read happens only when the block changes. That
// holds as long as nothing else writes to buf between calls.
bool ProfileReader::Get(int r, int j, double& value) {
    const int k = BlockOf(j, b_, B_);
    if (k == 0) return false;
    if (k != loaded_) {
        if (!ReadFileBlock(file_, buf_, S_, k)) return false;
        loaded_ = k;
    }
    // m[j] is the 1-based place of the diagonal in the whole profile. With m[5] = 9 and 4 entries
    // before the block, entry (3, 5) is at 9 - 2 - 4 - 1 = 2.
    value = buf_[m_[j] - (j - r) - m_[b_[k - 1]] - 1];
    return true;
}

}  // namespace elemsolver
